#pragma once

#include <string>

#include "fcore/object/core/ref_object.h"

namespace vireo {

class MultiParagraph;
class Stream;

/// Whatever a field can hold. Values are shared, and the static operations accept null for "no value".
class Value : public RefObject {
public:
    /// The value as rich text for display; an empty text for null.
    static Ref<MultiParagraph> print(const Value* value);
    /// The same as plain text.
    static std::string printText(const Value* value);
    /// Appends the value's database text, or "NULL". `quote` tells that it will stand between single quotes.
    static void printDB(const Value* value, Stream& stream, bool quote);
    /// Exact equality, which tells whether a value has changed.
    static bool Eql(const Value* a, const Value* b);

    virtual Ref<MultiParagraph> printInternal() const = 0;
    virtual void printDBInternal(Stream& stream, bool quote) const = 0;
    /// `other` has the same type id.
    virtual bool EqlValue(const Value& other) const = 0;

    // Loose comparisons, also across kinds. Kinds that cannot be compared give false.
    virtual bool Greater(const Value& other) const;
    virtual bool Less(const Value& other) const;
    virtual bool Equal(const Value& other) const;
    virtual bool Matches(const Value& other) const { return Equal(other); }
};

/// False for null, the number 0, "no" and an empty list; true for anything else.
bool valueTrue(const Object* value);

}  // namespace vireo
