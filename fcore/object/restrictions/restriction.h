#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "fcore/object/settings/messages.h"
#include "fcore/object/values/date_time_text.h"
#include "fcore/object/values/value.h"

namespace vireo {

/// A restriction's answer: the value to store, or why there is none. Showing the message is up to the caller.
struct Verdict {
    Ref<Value> value;
    std::string message;

    static Verdict accept(Ref<Value> value) { return {std::move(value), {}}; }
    static Verdict refuse(std::string_view message) { return {nullptr, std::string(message)}; }
    static Verdict refuse(libraryText::Number message) { return refuse(loadMRCString(message)); }

    bool ok() const { return message.empty(); }
};

/// What a field accepts, and how it shows its value. The static operations take null for a field without one.
class Restriction : public Object {
public:
    /// Turns a typed or stored text into a value, which may be the text itself.
    virtual Verdict parse(MultiParagraph& text, TextSource source) const = 0;
    /// Null for a value that this kind cannot show.
    virtual Ref<MultiParagraph> printObject(const Value* value) const = 0;
    /// Checks, and perhaps converts, a value that a script or a database gives.
    virtual Verdict verifyValueVirtual(Value* value) const = 0;

    /// Rich text, such as a refused entry that the user kept, prints as it is under every restriction.
    static Ref<MultiParagraph> print(const Restriction* restriction, const Value* value);
    /// No value at all is always accepted.
    static Verdict verifyValue(const Restriction* restriction, Value* value);

    /// Writes a value as a filled form holds it: a record of the text that the user sees.
    static void newwriteValues(const Restriction* restriction, const Value* value, File& file);
    /// The same inside an attribute.
    static void newwriteValues(const Restriction* restriction, const Value* value, File& file, Tag tag);

    /// Takes over what does not depend on the kind.
    void copyInInfo(const Restriction& source) { allowOverride = source.allowOverride; }

    void newwrite(File& file, uddword flags) const override;
    void newread(File& file, uddword& flags) override;
    void read(File& file) override;

    /// Whether the user may keep a refused entry as text.
    bool allowOverride = false;
    /// The kind's format or option.
    uint8_t setting = 0;

protected:
    Restriction() = default;
    template <class Setting>
    explicit Restriction(Setting setting) : setting(static_cast<uint8_t>(setting)) {}

    /// The characters of a rich or a plain text; nothing for any other value.
    static std::optional<std::string> textOf(const Value* value);

private:
    using Object::newwriteValues;
};

/// The value of a text in a field without a restriction: a number when all of it is plainly one, else the text.
Ref<Value> parseGeneralValue(MultiParagraph& text);

}  // namespace vireo
