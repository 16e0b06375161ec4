/*
 * Value types that wrap a string, a truth value, bytes or an object. What they hold is set at
 * construction and kept in const members, so code can read those directly and a different value
 * needs a new object.
 */
#pragma once

#include <string>
#include <string_view>

#include "fcore/object/values/value.h"

namespace vireo {

/// Plain text, as scripts and databases give it.
class StringValue : public Value {
public:
    VIREO_OBJECT(type::stringValue);

    // Copies the characters, so the viewed text may go away afterwards.
    explicit StringValue(std::string_view text) : text(text) {}

    Ref<MultiParagraph> printInternal() const override;
    void printDBInternal(Stream& stream, bool quote) const override;
    bool EqlValue(const Value& other) const override;
    bool Equal(const Value& other) const override;

    const std::string text;
};

/// Yes or no.
class LogicalValue : public Value {
public:
    VIREO_OBJECT(type::logicalValue);

    explicit LogicalValue(bool value) : value(value) {}

    Ref<MultiParagraph> printInternal() const override;
    void printDBInternal(Stream& stream, bool quote) const override;
    bool EqlValue(const Value& other) const override;

    const bool value;
};

/// The contents of a binary database column.
class BinaryValue : public Value {
public:
    VIREO_OBJECT(type::binaryValue);

    explicit BinaryValue(std::string_view bytes) : bytes(bytes) {}

    Ref<MultiParagraph> printInternal() const override;
    void printDBInternal(Stream& stream, bool quote) const override;
    bool EqlValue(const Value& other) const override;

    const std::string bytes;
};

/// Any object, carried as a value. It prints as nothing.
class ObjectValue : public Value {
public:
    VIREO_OBJECT(type::objectValue);

    // The caller keeps ownership and must keep the object alive for as long as this value may use
    // it.
    explicit ObjectValue(Object* borrowed = nullptr) : object(borrowed) {}
    // Members are initialised in the order of their declaration, so get() runs before given is
    // moved from. Declaring owned ahead of object would break this.
    explicit ObjectValue(Owned<Object> given) : object(given.get()), owned(std::move(given)) {}

    Ref<MultiParagraph> printInternal() const override;
    void printDBInternal(Stream& stream, bool quote) const override;
    bool EqlValue(const Value& other) const override;

    Object* const object;

private:
    // Empty for a borrowed object; otherwise it keeps alive what object points to.
    Owned<Object> owned;
};

}  // namespace vireo
