#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fcore/object/core/object.h"
#include "filler/document/fields/field_watch.h"
#include "filler/document/form/type_ids.h"

namespace vireo {

class FormState;

/// What a link refers to.
struct LinkSource {
    std::string service;
    std::string topic;
    std::string item;

    bool operator==(const LinkSource&) const = default;
};

/// Feeds a field from an item of another program. A filled form stores its links, but they lie idle until the user
/// has them updated.
class DDELINK : public Object {
public:
    VIREO_OBJECT(type::ddeLink);

    DDELINK() = default;
    DDELINK(FORMFIELD& field, LinkSource source);
    /// Stops the advise loop, unless another link needs it. It opens no conversation.
    ~DDELINK() override;

    /// Ignores case.
    bool MATCHLINK(const LinkSource& other) const;
    /// Enters a text into the field. While the field is in edit the text waits, so that it neither mixes with nor
    /// vanishes under what the user types, and is entered once the entry has ended.
    void SETVALUE(std::string_view text);
    /// Fetches the item and has the server send its changes from now on. A link without a field is skipped.
    void UPDATELINK();
    /// The second half of that, if the conversation is open.
    void startAdvice();

    void newwrite(File& file, uddword flags) const override;
    bool readAttrib(File& file, Tag tag) override;
    void read(File& file) override;

private:
    void findField(std::string name);

    friend void SETWAITINGDDELINKVALUES();

    FieldWatch field;
    /// What came last while the field was in edit.
    std::optional<std::string> waitingText;
    /// As it was read, so that a link survives a template that lacks its field.
    std::string storedFieldName;
    LinkSource source;
};

/// Hands data that has arrived to the matching links of the active form.
void SETDDELINKDATA(LinkSource source, std::string data);

/// Whether a link's value waits for an entry to end.
bool ddeLinkValuesWaitP();
/// Enters the values that wait, except those of a field that is in edit again, which go on waiting.
void SETWAITINGDDELINKVALUES();

/// Links the field that is being edited, or is selected, to the item on the clipboard. Beeps, and says why,
/// when either is missing.
void pasteLink(FormState& state);

}  // namespace vireo
