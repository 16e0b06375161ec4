#pragma once

#include <memory>

namespace vireo {

class FORMFIELD;

/// A pointer to a field that turns null when the field is destroyed, as any script or dialog may cause.
class FieldWatch {
public:
    FieldWatch() = default;
    explicit FieldWatch(FORMFIELD& field);

    FORMFIELD* get() const { return alive.expired() ? nullptr : watched; }
    explicit operator bool() const { return get() != nullptr; }

private:
    FORMFIELD* watched = nullptr;
    std::weak_ptr<const void> alive;
};

}  // namespace vireo
