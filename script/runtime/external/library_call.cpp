/*
 * Calls a procedure of an external library with cells of the stack as its arguments. ExtCall finds
 * the function and wraps each cell in an Argument, which holds the converted value and the copies
 * that the library may change. After the call the result is turned into a cell, and changed
 * arguments are assigned back to the variables they came from. The values passed point into the
 * Arguments, so these must neither move nor end before that.
 */
#include "script/runtime/external/library_call.h"

#include <deque>
#include <string>
#include <vector>

#include "platform/foreign/call.h"
#include "script/compiler/module/module.h"
#include "script/compiler/session/host_classes.h"
#include "script/compiler/session/session.h"
#include "script/runtime/executor/module_runtime.h"
#include "script/runtime/objects/host_object.h"
#include "script/runtime/objects/host_values.h"
#include "script/runtime/objects/object_tables.h"

namespace vss {
namespace {

using Kind = DataType::Kind;
using platform::ForeignType;
using platform::ForeignValue;

/// By declared base type, from VARIANT to STRING.
constexpr ForeignType foreignTypes[] = {ForeignType::threeWords, ForeignType::int16,  ForeignType::int32,
                                        ForeignType::real32,     ForeignType::real64, ForeignType::int64,
                                        ForeignType::pointer};

void* ExtResolve(SymbolRef callee) {
    Module& module = *callee.module;
    const auto& record = module.at<ExternalRecord>(callee.symbol);
    if (!record.library) raise(Error::externalFunctionNotFound);
    ExternalLibrary& library = module.runtime().library(record.library);
    if (!library.load()) raise(Error::errorLoadingDll);

    // The ordinal is filled in either way, but find uses it only when the name is empty. An alias
    // takes precedence over the declared name.
    EntryPoint entry{{}, record.idLow};
    if (!record.byOrdinal) entry.name = module.names.text(record.alias ? record.alias : record.name);
    void* address = library.find(entry);
    if (!address) raise(Error::externalFunctionNotFound);
    return address;
}

/// One argument in the form that the library sees.
class Argument {
public:
    /// The parameter is empty for an argument beyond the declared ones, which goes by its own type.
    Argument(Session& session, SymbolRef parameter, const Cell& cell)
        : session(session), parameter(parameter), source(cell) {
        const uint16_t type = parameter ? parameter.module->at(parameter.symbol).type : declared::any;
        isVariant = declared::element(type) == declared::variant;
        // The mark on the cell counts only for a parameter of type any; otherwise the declaration
        // decides.
        byValue =
            (type & declared::byValueBit) || (declared::base(type) == declared::any && cell.has(cellFlag::byValueMark));
        value = Value(parameter ? valueForHost(parameter, cell) : valueOf(session, cell));
        lent = lendToHost(*value);
        // The library gets its own copy of the text, so that writing into it leaves the string of
        // the value as it was for the comparison in writeBack.
        text = value->text();
        textPointer = text.data();
    }
    // Pointers to `lent`, `textPointer` and the text are given to the library, and a copy would
    // not be what they point to.
    Argument(const Argument&) = delete;
    Argument& operator=(const Argument&) = delete;

    uint16_t typeCode() const { return uint16_t(lent.type()); }
    ForeignValue passed() { return byValue ? itself() : ForeignValue::of(ForeignType::pointer, address()); }

    ForeignValue itself() {
        const ValType type = lent.type();
        if (isVariant) return ForeignValue::of(ForeignType::threeWords, lent);
        if (type == ValType::string) return ForeignValue::of(ForeignType::pointer, textPointer);
        if (type == ValType::hostHandle || type == ValType::empty)
            return ForeignValue::of(ForeignType::int32, lent.hostHandle);
        if (!isNumber(type)) raise(Error::badExternalArgument);
        // The table goes by declared type, whose numbers are one below those of ValType. A date
        // has no entry and goes as a double.
        return ForeignValue::of(type == ValType::date ? ForeignType::real64 : foreignTypes[int(type) - 1],
                                lent.currency);
    }

    void* address() {
        // The library gets the variable's own storage, or an array's elements, and writes there
        // directly, so writeBack leaves this case out.
        if (hasPlace(*value)) {
            const Place place = placeOf(session, *value);
            if (place.type->kind == Kind::list) raise(Error::badExternalArgument);
            return place.type->isArray() ? arrayAt(place).data : place.data;
        }
        if (lent.type() == ValType::scriptObject) return Far<char>{lent.hostHandle}.get();
        // For a string this is the address of the pointer, so that the library can also put
        // another pointer there. A variant goes as the whole cell.
        return lent.type() == ValType::string && !isVariant ? static_cast<void*>(&textPointer) : &lent;
    }

    void writeBack() {
        if (byValue || !source.isReference() || hasPlace(*value) || lent.type() == ValType::scriptObject) return;
        if (isVariant) return OpAssign(session, source, Value(retained(adoptHostValue(lent))));
        if (value->isObject()) return writeBackHandle();
        if (value->type() != ValType::string) return OpAssign(session, source, Value(adoptHostValue(lent)));
        // Assigned only if the pointer or the text has changed. The new text ends at its first
        // zero: "abcd" cut off after two characters comes back as "ab", and a null pointer as an
        // empty string.
        if (textPointer != text.data() || text != value->text())
            OpAssign(session, source, Value(session.newString(textPointer ? textPointer : "")));
    }

private:
    void writeBackHandle() {
        // Lending the unchanged value again gives the handle that went in, to compare with the one
        // that came back.
        const VSSHANDLE before = lendToHost(*value).hostHandle;
        if (lent.hostHandle == before) return;
        if (lent.hostHandle == 0) return OpAssign(session, source, Value());
        if (before != 0) ObjCheckAlive<ObjInstance>(*value).rejectChangedHandle(lent.hostHandle);

        // A new handle needs a class for its object, which only a parameter declared with a host
        // class can name; an argument beyond the declared ones has none.
        if (!parameter || !(parameter.module->at(parameter.symbol).type & declared::hostClassBit))
            raise(Error::unknownHostClass);
        AdtIdEntry& hostClass =
            session.hostClasses->classOf(parameter.module->at(parameter.symbol).typeDetail, *parameter.module);
        OpAssign(session, source, Value(objectCell(session.objects->instanceFor(lent.hostHandle, hostClass))));
    }

    Session& session;
    SymbolRef parameter;
    const Cell& source;
    bool isVariant;
    bool byValue;
    Value value;
    /// A cell has no alignment of its own, but the library takes its address for that of a number.
    alignas(double) Cell lent;
    std::string text;
    char* textPointer;
};

ForeignType resultTypeOf(const ExternalRecord& record) {
    if (!record.hasResult()) return ForeignType::none;
    if (record.type == declared::hostObject) return ForeignType::int32;
    // This also keeps the type within the table below.
    if (record.type > declared::string) raise(Error::unsupportedReturnType);
    return foreignTypes[record.type];
}

Cell resultOf(SymbolRef callee, const ForeignValue& returned) {
    if (returned.type == ForeignType::none) return {};
    if (returned.type == ForeignType::pointer) {
        // The text is copied into a string of the session, and null counts as empty.
        const auto* text = returned.as<const char*>();
        return callee.module->session.newString(text ? text : "");
    }
    HostResult result(callee);
    result.cell = returned.type == ForeignType::threeWords ? returned.as<Cell>()
                                                           : Cell::with(result.cell.type(), returned.as<int64_t>());
    return result.take(Error::unsupportedReturnType);
}

}  // namespace

Cell ExtCall(SymbolRef callee, ObjInstance* object, std::span<Cell> cells) {
    Module& module = *callee.module;
    const auto& record = module.at<ExternalRecord>(callee.symbol);
    void* function = ExtResolve(callee);
    if (record.callingType > CallingType::argumentArrays) raise(Error::badCallingConvention);
    const std::vector<SymbolOffset> parameters = module.parametersOf(callee.symbol);
    // Ordinary conventions need exactly the declared number. With two parameters, three cells pass
    // only for the variadic convention and for argument arrays.
    if (record.callingType < CallingType::variadic ? cells.size() != parameters.size()
                                                   : cells.size() < parameters.size())
        raise(Error::compilerError);

    // A deque leaves its elements where they are when it grows, which the addresses gathered in
    // `values` depend on.
    std::deque<Argument> arguments;
    std::vector<ForeignValue> values;
    if (object) values.push_back(ForeignValue::of(ForeignType::int32, object->handle()));
    // The index is the number of Arguments made so far, read before the new one is added.
    for (const SymbolOffset parameter : parameters)
        values.push_back(
            arguments.emplace_back(module.session, SymbolRef{&module, parameter}, cells[arguments.size()]).passed());

    std::optional<size_t> fixedCount;
    // Counts the object's handle too, if there is one, as it has been put before the declared
    // arguments.
    if (record.callingType == CallingType::variadic) fixedCount = values.size();
    std::vector<void*> extraValues;
    std::vector<uint16_t> extraTypes;
    for (const Cell& cell : cells.subspan(parameters.size())) {
        Argument& extra = arguments.emplace_back(module.session, SymbolRef{}, cell);
        if (fixedCount) values.push_back(extra.itself());
        extraValues.push_back(extra.address());
        extraTypes.push_back(extra.typeCode());
    }
    // The addresses of the arrays are taken only now, since the vectors may have moved while they
    // grew.
    if (record.callingType == CallingType::argumentArrays)
        values.insert(values.end(), {ForeignValue::of(ForeignType::pointer, extraValues.data()),
                                     ForeignValue::of(ForeignType::pointer, extraTypes.data()),
                                     ForeignValue::of(ForeignType::int16, int16_t(extraValues.size()))});

    const std::optional<ForeignValue> returned =
        platform::callForeign(function, resultTypeOf(record), values, fixedCount);
    if (!returned) raise(Error::badCallingConvention);
    // The Value owns the result while the arguments are written back, so it is let go if one of
    // those assignments throws.
    Value result(resultOf(callee, *returned));
    for (Argument& argument : arguments) argument.writeBack();
    return result.take();
}

}  // namespace vss
