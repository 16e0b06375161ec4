#pragma once

#include <cstddef>
#include <vector>

#include "fcore/object/values/value.h"

namespace vireo {

using Values = std::vector<Ref<Value>>;

/// Several values as one, such as the choices of a list box. The user picks one through chooseValue
/// (choose_from_list.h).
class ListValue : public Value {
public:
    VIREO_OBJECT(type::listValue);

    explicit ListValue(Values values = {}) : values(std::move(values)) {}

    Ref<MultiParagraph> printInternal() const override;
    void printDBInternal(Stream& stream, bool quote) const override;
    bool EqlValue(const Value& other) const override;

    Values values;
};

/// A fixed number of places for values, such as a row from a database. It is never stored.
class ArrayValue : public Value {
public:
    VIREO_OBJECT(type::arrayValue);

    /// All places start as null, and the first `used` count as filled. Indexes start at `lowerBound`.
    explicit ArrayValue(size_t capacity, int lowerBound = 0, size_t used = 0);

    size_t count() const { return used; }
    /// Null outside the capacity.
    Value* getValue(int index) const;
    /// Does nothing outside the capacity.
    void setValue(Ref<Value> value, int index);
    /// Fills the next place. A full array shows "Programming Error".
    void npushend(Ref<Value> value);
    Value* lastValue() const;

    void reset() { cursor = 0; }
    /// The next of the filled places; null at the end.
    Value* next();

    Ref<MultiParagraph> printInternal() const override;
    void printDBInternal(Stream& stream, bool quote) const override;
    bool EqlValue(const Value& other) const override { return this == &other; }

    void newwrite(File& file, uddword flags) const override;
    void newread(File& file, uddword& flags) override;
    void read(File& file) override;

private:
    Values elements;
    size_t used;
    int lowerBound;
    size_t cursor = 0;
};

}  // namespace vireo
