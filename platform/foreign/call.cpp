/*
 * Calls C functions through libffi, which is loaded at run time. The first call looks up the
 * library and its entry points, and the outcome is kept for all later calls. Each call then builds
 * a description of the argument and result types, has libffi check it, and only then runs the
 * function. Arguments and result pass as raw bytes in ForeignValue.
 */
#include "platform/foreign/call.h"

#include <cstdint>

#include <ffi.h>

#include "platform/system/library.h"

namespace platform {
namespace {

/// The entry points of libffi. It is loaded when a script first calls a DECLAREd procedure, since a start of the
/// program never needs it.
struct Ffi {
    Library library;
    decltype(&ffi_prep_cif) prepare = nullptr;
    decltype(&ffi_prep_cif_var) prepareVariadic = nullptr;
    decltype(&ffi_call) call = nullptr;
    /// In the order of `ForeignType`, but for the last.
    std::array<ffi_type*, 7> types{};
    // Kept apart from the types above, whose places follow ForeignType. It serves only to build
    // the structure of three words.
    ffi_type* word = nullptr;
};

std::optional<Ffi> load() {
    const std::optional<Library> library = Library::load(Path("libffi.so.8"));
    if (!library) return std::nullopt;
    Ffi entries{*library};
    // Takes its pointer type from the entry, so it serves functions and the type descriptions,
    // which are data, alike.
    const auto bind = [&]<class Entry>(Entry*& entry, const char* name) {
        entry = reinterpret_cast<Entry*>(library->symbol(name));
        return entry != nullptr;
    };
    const char* const typeNames[] = {"ffi_type_void",  "ffi_type_sint16", "ffi_type_sint32", "ffi_type_sint64",
                                     "ffi_type_float", "ffi_type_double", "ffi_type_pointer"};
    bool complete = bind(entries.prepare, "ffi_prep_cif") && bind(entries.prepareVariadic, "ffi_prep_cif_var") &&
                    bind(entries.call, "ffi_call") && bind(entries.word, "ffi_type_uint32");
    // The names stand in the order of ForeignType, so that its value can be used as the index in
    // typeOf.
    for (size_t type = 0; type < entries.types.size(); ++type)
        complete = complete && bind(entries.types[type], typeNames[type]);
    return complete ? std::optional(entries) : std::nullopt;
}

/// Null when libffi is not installed. Never unloaded, as if it were linked.
const Ffi* ffi() {
    // Tried once, and a failure is remembered as well. The object is left on the heap so that no
    // destructor unloads the library at exit.
    static const auto& loaded = *new std::optional<Ffi>(load());
    return loaded ? &*loaded : nullptr;
}

// C passes a short as int and a float as double where the prototype names no parameter, and a
// variadic function reads them so.
ForeignValue promoted(const ForeignValue& value) {
    if (value.type == ForeignType::int16) return ForeignValue::of(ForeignType::int32, int32_t(value.as<int16_t>()));
    if (value.type == ForeignType::real32) return ForeignValue::of(ForeignType::real64, double(value.as<float>()));
    return value;
}

}  // namespace

std::optional<ForeignValue> callForeign(void* function, ForeignType result, std::vector<ForeignValue> arguments,
                                        std::optional<size_t> fixedCount) {
    const Ffi* const library = ffi();
    if (!library) return std::nullopt;
    ffi_type* words[] = {library->word, library->word, library->word, nullptr};
    // Size and alignment start at 0, and libffi fills them in from the null-terminated list while
    // it prepares the call. That is why each call has its own description.
    ffi_type threeWords{0, 0, FFI_TYPE_STRUCT, words};
    const auto typeOf = [&](ForeignType type) {
        // The structure has no place in the array and must be picked out before the lookup.
        return type == ForeignType::threeWords ? &threeWords : library->types.at(size_t(type));
    };

    std::vector<ffi_type*> types;
    std::vector<void*> values;
    for (ForeignValue& argument : arguments) {
        // The number of types so far is the index of this argument. With one fixed argument out of
        // three, the first stays as it is and the other two are promoted.
        if (fixedCount && types.size() >= *fixedCount) argument = promoted(argument);
        types.push_back(typeOf(argument.type));
        // Points into the argument itself, so the vector must not grow or move before the call.
        values.push_back(argument.bytes.data());
    }

    ffi_cif call;
    const auto count = unsigned(arguments.size());
    const ffi_status status = fixedCount
                                  ? library->prepareVariadic(&call, FFI_DEFAULT_ABI, unsigned(*fixedCount), count,
                                                             typeOf(result), types.data())
                                  : library->prepare(&call, FFI_DEFAULT_ABI, count, typeOf(result), types.data());
    if (status != FFI_OK) return std::nullopt;
    // libffi writes a small integer result as a full register word, so the buffer must be wider
    // than the type. Its 16 bytes also hold the structure's twelve.
    ForeignValue returned{result};
    library->call(&call, reinterpret_cast<void (*)()>(function), returned.bytes.data(), values.data());
    return returned;
}

}  // namespace platform
