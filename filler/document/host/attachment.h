#pragma once

namespace vireo {

/// What a connector keeps for one form and the document does not look into. It is destroyed with the form.
class Attachment {
public:
    virtual ~Attachment() = default;
};

}  // namespace vireo
