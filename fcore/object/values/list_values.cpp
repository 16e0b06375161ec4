/*
 * Holds several values as one and prints them in brackets, separated by commas. Both kinds build
 * their display text from their database text, so the two share one layout. An array also keeps a
 * count of filled places, which limits printing and stepping, while access by index reaches the
 * whole capacity.
 */
#include "fcore/object/values/list_values.h"

#include <algorithm>
#include <span>

#include "fcore/object/settings/messages.h"
#include "fcore/object/strings/stream.h"
#include "fcore/text/rich/multi_paragraph.h"

namespace vireo {
namespace {

void printElements(std::span<const Ref<Value>> values, std::string_view brackets, Stream& stream, bool quote) {
    stream.write(brackets.front());
    for (const Ref<Value>& value : values) {
        // The address tells the first element apart, which takes no comma. An empty list prints
        // just its brackets.
        if (&value != values.data()) stream.write(", ");
        Value::printDB(value.get(), stream, quote);
    }
    stream.write(brackets.back());
}

Ref<MultiParagraph> printDatabaseText(const Value& value) {
    Stream stream;
    value.printDBInternal(stream, false);
    return makeRef<MultiParagraph>(stream.getString());
}

}  // namespace

Ref<MultiParagraph> ListValue::printInternal() const {
    return printDatabaseText(*this);
}

void ListValue::printDBInternal(Stream& stream, bool quote) const {
    printElements(values, "()", stream, quote);
}

bool ListValue::EqlValue(const Value& other) const {
    const Values& others = static_cast<const ListValue&>(other).values;
    // The lists must match in length and order, and the elements are compared by value.
    return std::equal(values.begin(), values.end(), others.begin(), others.end(),
                      [](const Ref<Value>& a, const Ref<Value>& b) { return Eql(a.get(), b.get()); });
}

ArrayValue::ArrayValue(size_t capacity, int lowerBound, size_t used)
    : elements(capacity), used(std::min(used, capacity)), lowerBound(lowerBound) {}

Value* ArrayValue::getValue(int index) const {
    // An index below the lower bound wraps around to a huge number, so the one comparison covers
    // both ends. With a lower bound of 1, index 1 is place 0 and index 0 is refused.
    const size_t place = index - lowerBound;
    return place < elements.size() ? elements[place].get() : nullptr;
}

void ArrayValue::setValue(Ref<Value> value, int index) {
    const size_t place = index - lowerBound;
    // The count stays as it is, so a value set beyond the filled places is not printed or returned
    // by next.
    if (place < elements.size()) elements[place] = std::move(value);
}

void ArrayValue::npushend(Ref<Value> value) {
    if (used == elements.size()) return DLLErrorMessage(libraryText::programmingError);
    elements[used++] = std::move(value);
}

Value* ArrayValue::lastValue() const {
    return used ? elements[used - 1].get() : nullptr;
}

Value* ArrayValue::next() {
    // The cursor stays at the end until reset. A filled place can itself hold null, so count is
    // the sure guide to how many calls to make.
    return cursor < used ? elements[cursor++].get() : nullptr;
}

Ref<MultiParagraph> ArrayValue::printInternal() const {
    return printDatabaseText(*this);
}

void ArrayValue::printDBInternal(Stream& stream, bool quote) const {
    printElements(std::span(elements).first(used), "{}", stream, quote);
}

void ArrayValue::newwrite(File&, uddword) const {
    // An array has no stored form, so writing and both ways of reading only show an error and
    // leave file and array untouched.
    DLLErrorMessage(libraryText::programmingError);
}

void ArrayValue::newread(File&, uddword&) {
    DLLErrorMessage(libraryText::programmingError);
}

void ArrayValue::read(File&) {
    DLLErrorMessage(libraryText::programmingError);
}

}  // namespace vireo
