#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "fcore/object/core/object.h"
#include "fcore/object/core/ref_object.h"
#include "script/vsi_types.h"

namespace vireo {

class Value;

/// The run-time errors that the filler raises in scripts.
enum class ScriptError : uint16_t {
    illegalFunctionCall = 5,
    overflow = 6,
    outOfMemory = 7,
    outOfStringSpace = 14,
    outOfStackSpace = 28,
    objectNotSet = 91,
};

/// One use of a property, a method or a function by a script: its object, its arguments and its result.
class ScriptCall {
public:
    /// The object is null for a function or a constructor, the result for a call that has none.
    ScriptCall(Object* object, VSSVALUE* result, std::span<const VSSVALUE> arguments)
        : object(object), result(result), arguments(arguments) {}

    /// The object whose member is used, which its class has accepted.
    template <class T>
    T& self() const {
        return static_cast<T&>(*object);
    }

    // The arguments, counted from 0. One that is missing counts as empty.

    /// 0 for what is no number.
    double number(size_t index) const;
    /// The number without its fraction, held to the range of an int.
    int integer(size_t index) const;
    /// Nothing for what is no string.
    std::optional<std::string> text(size_t index) const;
    /// Null for what no field can hold.
    Ref<Value> value(size_t index) const;

    // The result. A call is answered once at most; without an answer it gives an empty value or no object.

    void answerInteger(int number);
    void answerLong(int32_t number);
    void answerReal(double number);
    void answerText(std::string_view text);
    /// Null is the script's NULL.
    void answerValue(const Value* value);
    /// An object that stays its owner's, or none. The owner calls `withdrawFromScripts` before it destroys the object;
    /// forms, their graphics and their menu items see to that themselves.
    void answerObject(Object* lent);
    /// An object that is destroyed when the scripts have dropped it.
    void answerNewObject(Owned<Object> given);

    /// The script gets the error when the body has returned.
    static void raise(ScriptError error);

private:
    VSSVALUE argument(size_t index) const;

    Object* object;
    VSSVALUE* result;
    std::span<const VSSVALUE> arguments;
};

}  // namespace vireo
