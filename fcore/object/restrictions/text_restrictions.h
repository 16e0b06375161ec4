/*
 * Declares two restrictions on text, one by length and one by pattern. The first keeps its case
 * conversion in the inherited setting byte; the second has no use for that byte and adds a string.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fcore/object/restrictions/restriction.h"

namespace vireo {

// The numeric values are stored in records as the setting, so reordering them would change what
// existing records mean.
enum class CaseConversion : uint8_t { none, capitalize, lower, upper };

/// A text between optional lengths. Parsing converts the case of the given text in place.
class StringRestrict : public Restriction {
public:
    VIREO_OBJECT(type::stringRestrict);

    // verifyLength treats a negative limit as none. Zero is a real limit, and as a maximum it
    // admits empty text alone.
    static constexpr int16_t noLimit = -1;

    explicit StringRestrict(CaseConversion conversion = CaseConversion::none) : Restriction(conversion) {}

    CaseConversion conversion() const { return static_cast<CaseConversion>(setting); }

    Verdict parse(MultiParagraph& text, TextSource source) const override;
    Ref<MultiParagraph> printObject(const Value* value) const override;
    Verdict verifyValueVirtual(Value* value) const override;

    Owned<Object> copyObject() const override;
    void newwrite(File& file, uddword flags) const override;
    bool readAttrib(File& file, Tag tag) override;
    void read(File& file) override;

    int16_t maximumLength = noLimit;
    int16_t minimumLength = noLimit;

private:
    // The caller supplies the length, since rich and plain text are measured differently.
    Verdict verifyLength(Value* value, size_t length) const;
};

/// A text that matches a pattern; see MultiParagraph::matchTemplate.
class TemplateRestrict : public Restriction {
public:
    VIREO_OBJECT(type::templateRestrict);

    explicit TemplateRestrict(std::string_view pattern = {}) : pattern(pattern) {}

    Verdict parse(MultiParagraph& text, TextSource source) const override;
    Ref<MultiParagraph> printObject(const Value* value) const override;
    Verdict verifyValueVirtual(Value* value) const override;

    Owned<Object> copyObject() const override;
    void newwrite(File& file, uddword flags) const override;
    bool readAttrib(File& file, Tag tag) override;
    void read(File& file) override;

    std::string pattern;
};

}  // namespace vireo
