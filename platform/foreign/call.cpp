#include "platform/foreign/call.h"

#include <cstdint>

#include <ffi.h>

namespace platform {
namespace {

ForeignValue promoted(const ForeignValue& value) {
    if (value.type == ForeignType::int16) return ForeignValue::of(ForeignType::int32, int32_t(value.as<int16_t>()));
    if (value.type == ForeignType::real32) return ForeignValue::of(ForeignType::real64, double(value.as<float>()));
    return value;
}

}  // namespace

std::optional<ForeignValue> callForeign(void* function, ForeignType result, std::vector<ForeignValue> arguments,
                                        std::optional<size_t> fixedCount) {
    ffi_type* words[] = {&ffi_type_uint32, &ffi_type_uint32, &ffi_type_uint32, nullptr};
    ffi_type threeWords{0, 0, FFI_TYPE_STRUCT, words};
    ffi_type* const typeOf[] = {&ffi_type_void,  &ffi_type_sint16, &ffi_type_sint32,  &ffi_type_sint64,
                                &ffi_type_float, &ffi_type_double, &ffi_type_pointer, &threeWords};

    std::vector<ffi_type*> types;
    std::vector<void*> values;
    for (ForeignValue& argument : arguments) {
        if (fixedCount && types.size() >= *fixedCount) argument = promoted(argument);
        types.push_back(typeOf[size_t(argument.type)]);
        values.push_back(argument.bytes.data());
    }

    ffi_cif call;
    const auto count = unsigned(arguments.size());
    const ffi_status status = fixedCount
                                  ? ffi_prep_cif_var(&call, FFI_DEFAULT_ABI, unsigned(*fixedCount), count,
                                                     typeOf[size_t(result)], types.data())
                                  : ffi_prep_cif(&call, FFI_DEFAULT_ABI, count, typeOf[size_t(result)], types.data());
    if (status != FFI_OK) return std::nullopt;
    ForeignValue returned{result};
    ffi_call(&call, reinterpret_cast<void (*)()>(function), returned.bytes.data(), values.data());
    return returned;
}

}  // namespace platform
