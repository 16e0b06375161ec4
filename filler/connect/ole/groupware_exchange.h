#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "filler/document/host/attachment.h"

namespace platform::bus {
class Connection;
}

namespace vireo {

class Form;

/// Trades a form's description, keywords, statistics and field values with the groupware document that contains it.
/// The caller keeps the form from closing during a call.
class FIELDEXCHDOCINFO : public Attachment {
public:
    FIELDEXCHDOCINFO(Form& form, std::shared_ptr<const platform::bus::Connection> connection, std::string container);
    /// Ends the exchange, if it has begun.
    ~FIELDEXCHDOCINFO() override;

    /// Begins the exchange that a block of document information describes, and reads the document into the form.
    bool UPDATEDOCINFOFROMQUORIN(std::string_view block);
    /// Writes the form, whose file has that many bytes, into the document. Does nothing unless the exchange has begun.
    void UPDATEQUORINFROMDOCINFO(size_t fileSize);

private:
    bool QUORINFRIENDLYINIT() const;

    Form& form;
    std::shared_ptr<const platform::bus::Connection> connection;
    std::string container;
    /// Set once the exchange has begun.
    std::optional<uint16_t> writeStore;
};

}  // namespace vireo
