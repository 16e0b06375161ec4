/*
 * Copies the declaration of a name from the module that has it into the symbol area of a module
 * that uses it. SymImport follows the source to its declaring module and hands it to an Importer,
 * which reuses an earlier copy or makes a header, enters it in a scope and fills in the rest by
 * kind. Types that a record mentions go through SymImport again, so one name can bring in many.
 * Offsets of names and symbols hold only within their own module, so each has to be translated on
 * the way.
 */
#include "script/compiler/module/linker.h"
#include "script/compiler/module/module.h"
#include "script/runtime/executor/module_runtime.h"

namespace vss {
namespace {

// The header alone does not tell how long a record is, so the kind decides. A kind missing here
// would get only the space of a bare SymbolRecord, and filling its further fields would write past
// it.
size_t recordSize(SymbolKind kind) {
    switch (kind) {
    case SymbolKind::variable: return sizeof(VariableRecord);
    case SymbolKind::constant: return sizeof(ConstantRecord);
    case SymbolKind::function:
    case SymbolKind::sub: return sizeof(ProcedureRecord);
    case SymbolKind::property: return sizeof(PropertyRecord);
    case SymbolKind::external:
    case SymbolKind::hostMethod:
    case SymbolKind::event: return sizeof(ExternalRecord);
    case SymbolKind::hostProperty: return sizeof(HostPropertyRecord);
    default: return isClassKind(kind) ? sizeof(ClassRecord) : sizeof(SymbolRecord);
    }
}

/// Copies records from the module that declares them into one that uses them.
class Importer {
public:
    // Names from a registry module get origin 0, which makes findAtModuleLevel search the
    // session's registry modules. For others the origin is the USE entry of the provider.
    Importer(Module& from, Module& to) : from(from), to(to), origin(from.isRegistry ? 0 : useEntryFor(from, to)) {}

    SymbolOffset importName(SymbolOffset source) {
        const SymbolKind kind = from.at(source).kind;
        ScopeTable& scope = to.scope(isClassKind(kind) ? Scope::importedTypes : Scope::importedNames);
        const NameOffset name = importText(from.at(source).name);
        // Names are interned, so equal offsets in this module mean equal text. The origin must
        // match too: the same name from two providers needs two copies.
        for (const SymbolOffset known : to.recordsOf(scope))
            if (to.at(known).name == name && to.at(known).origin == origin && to.at(known).kind == kind) return known;

        // A class is entered before it is filled, because its members may mention it.
        const SymbolOffset copy = copyHeader(source, 0);
        enter(copy, scope);
        fill(copy, source);
        // The source is known here, so the copy is bound at once, and SymResolveExternal finds it
        // without a search or a comparison of signatures.
        to.runtime().bindings[copy] = {&from, source};
        return copy;
    }

private:
    // Offset 0 means no text and stays 0.
    NameOffset importText(NameOffset text) { return text ? to.names.NameIntern(from.names.text(text)) : 0; }
    // A missing type, such as the parent of a class without one, is 0 and comes back as 0.
    SymbolOffset importType(SymbolOffset type) { return SymImport({&from, type}, to); }

    // The header already has this name, kind and flags, so entering only adds the links of the
    // scope.
    void enter(SymbolOffset copy, ScopeTable& scope) {
        const SymbolRecord& record = to.at(copy);
        to.SymEnter(copy, record.name, record.kind, record.flags, scope);
    }

    // Makes the part that all kinds share. typeDetail is still the provider's value here and is
    // wrong for a type that names a symbol until fill translates it.
    SymbolOffset copyHeader(SymbolOffset source, SymbolOffset owner) {
        const SymbolRecord& original = from.at(source);
        const SymbolOffset copy = to.AreaSymAlloc(recordSize(original.kind));
        // The imported flag is what sends SymResolveExternal looking for the provider. Other flags
        // are kept, except that a copy is no forward declaration.
        const auto flags = uint8_t((original.flags & ~symbolFlag::forward) | symbolFlag::imported);
        to.at(copy) = {original.kind,       flags, 0,     0, importText(original.name), original.type,
                       original.typeDetail, owner, origin};
        return copy;
    }

    SymbolOffset copyRecord(SymbolOffset source, SymbolOffset owner, SymbolKind expected) {
        if (!source) return 0;
        // The kind selects the layout that fill reads. A reference to a record of another kind
        // would be read as something it is not.
        if (from.at(source).kind != expected) raise(Error::invalidModuleFile);
        const SymbolOffset copy = copyHeader(source, owner);
        fill(copy, source);
        return copy;
    }

    // Copies the records in order and links them through next. The link pointer starts at the
    // local head and then moves to the next field of the newest copy, so the first record needs no
    // special case.
    SymbolOffset copyChain(const std::vector<SymbolOffset>& sources, SymbolOffset owner, SymbolKind kind) {
        SymbolOffset first = 0;
        SymbolOffset* link = &first;
        for (const SymbolOffset source : sources) {
            *link = copyRecord(source, owner, kind);
            link = &to.at(*link).next;
        }
        return first;
    }

    void fill(SymbolOffset copy, SymbolOffset source) {
        // References into the symbol area stay valid while further records are allocated, because
        // the Module constructor reserves the whole area in advance.
        SymbolRecord& record = to.at(copy);
        // A class has to go first, since its typeDetail may name the class itself, which fillClass
        // handles without another import.
        if (isClassKind(record.kind)) return fillClass(copy, source);
        // For other types the detail is no symbol. A fixed string, type 0x1006, keeps its length
        // there, which must be copied unchanged.
        if (declared::namesSymbol(record.type)) record.typeDetail = importType(record.typeDetail);
        switch (record.kind) {
        case SymbolKind::variable: return fillVariable(to.at<VariableRecord>(copy), from.at<VariableRecord>(source));
        case SymbolKind::constant:
            to.at<ConstantRecord>(copy).cell = from.at<ConstantRecord>(source).cell;
            to.at<ConstantRecord>(copy).text = importText(from.at<ConstantRecord>(source).text);
            return;
        case SymbolKind::function:
        case SymbolKind::sub: return fillSignature(copy, source);
        case SymbolKind::property: return fillProperty(to.at<PropertyRecord>(copy), from.at<PropertyRecord>(source));
        case SymbolKind::external:
        case SymbolKind::hostMethod:
        case SymbolKind::event:
            fillSignature(copy, source);
            return fillExternal(to.at<ExternalRecord>(copy), from.at<ExternalRecord>(source));
        case SymbolKind::hostProperty:
            to.at<HostPropertyRecord>(copy).id = from.at<HostPropertyRecord>(source).id;
            return;
        default: return;
        }
    }

    void fillVariable(VariableRecord& copy, const VariableRecord& original) {
        copy.storage = original.storage;
        copy.dimensions = original.dimensions;
        copy.offset = original.offset;
        // Bounds are a separate record, so the copy needs its own; 0 stays 0 for a variable
        // without them.
        if (!original.bounds) return;
        copy.bounds = to.allocate<ArrayBounds>();
        to.at<ArrayBounds>(copy.bounds) = from.at<ArrayBounds>(original.bounds);
    }

    // Serves procedures and externals alike through the SignatureRecord view. The copied
    // parameters belong to the copied signature.
    void fillSignature(SymbolOffset copy, SymbolOffset source) {
        auto& signature = to.at<SignatureRecord>(copy);
        signature.parameterCount = from.at<SignatureRecord>(source).parameterCount;
        signature.firstParameter = copyChain(from.parametersOf(source), copy, SymbolKind::variable);
    }

    // Either half may be missing and then stays 0. Both get the property's owner, not the
    // property, as theirs.
    void fillProperty(PropertyRecord& copy, const PropertyRecord& original) {
        copy.getter = copyRecord(original.getter, copy.owner, SymbolKind::function);
        copy.setter = copyRecord(original.setter, copy.owner, SymbolKind::sub);
    }

    /// The library and the entry stay with the provider, where a call looks them up.
    static void fillExternal(ExternalRecord& copy, const ExternalRecord& original) {
        copy.callingType = original.callingType;
        copy.idLow = original.idLow;
        copy.idHigh = original.idHigh;
    }

    void fillClass(SymbolOffset copy, SymbolOffset source) {
        const auto& original = from.at<ClassRecord>(source);
        auto& record = to.at<ClassRecord>(copy);
        record.size = original.size;
        record.classId = original.classId;
        record.parent = importType(original.parent);
        // A class type names its own symbol, so the detail becomes the copy instead of the
        // provider's offset.
        if (declared::namesSymbol(record.type)) record.typeDetail = copy;
        for (const SymbolOffset member : from.recordsOf(original.members)) {
            // A class nested in another as a member is not accepted.
            if (isClassKind(from.at(member).kind)) raise(Error::invalidModuleFile);
            const SymbolOffset memberCopy = copyRecord(member, copy, from.at(member).kind);
            enter(memberCopy, record.members);
            // A constructor that is also a member must share the member's copy, or the class would
            // refer to a second, separate record.
            if (member == original.constructor) record.constructor = memberCopy;
            if (member == original.destructor) record.destructor = memberCopy;
        }
        // Constructors and destructors outside the member list are copied here without being
        // entered, so they can be reached only through the class record. The expected kind depends
        // on whether the class comes from the host.
        const SymbolKind special = record.kind == SymbolKind::hostClass ? SymbolKind::hostMethod : SymbolKind::sub;
        if (!record.constructor) record.constructor = copyRecord(original.constructor, copy, special);
        if (!record.destructor) record.destructor = copyRecord(original.destructor, copy, special);
        record.firstEvent = copyChain(from.chain(original.firstEvent), copy, SymbolKind::event);
    }

    Module& from;
    Module& to;
    SymbolOffset origin;
};

}  // namespace

SymbolOffset SymImport(SymbolRef source, Module& module) {
    if (!source || source.module == &module) return source.symbol;
    // The source may itself be a copy. Following it first means that copies are always taken from
    // the declaring module.
    source = SymResolveExternal(source.symbol, *source.module);
    // The trail can lead back home: a type of this module that another module mentions resolves to
    // the original, and no copy is made.
    return source.module == &module ? source.symbol : Importer(*source.module, module).importName(source.symbol);
}

}  // namespace vss
