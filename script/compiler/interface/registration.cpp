// The host's constants, variables, procedures and classes, which become records of a registry module.

#include <cstring>
#include <span>

#include "script/compiler/interface/guard.h"
#include "script/compiler/session/host_classes.h"
#include "script/runtime/executor/module_runtime.h"
#include "script/runtime/objects/host_object.h"
#include "script/runtime/objects/host_values.h"
#include "script/runtime/objects/object_tables.h"

using namespace vss;

namespace {

void requireArgument(bool isValid) {
    if (!isValid) raiseResult(VSI_BAD_ARGUMENT);
}

/// Makes the records of one registration.
class Registrar {
public:
    explicit Registrar(Module& registry) : registry(registry) {}

    template <class Record>
    std::pair<SymbolOffset, Record&> make(const char* name, SymbolKind kind) {
        requireArgument(name && textOf(name).size() <= longestName);
        const SymbolOffset symbol = registry.allocate<Record>();
        auto& record = registry.at<Record>(symbol);
        record.kind = kind;
        record.flags = symbolFlag::isPublic;
        record.name = registry.names.NameInternText(name);
        record.owner = ownClass;
        return {symbol, record};
    }

    void enter(SymbolOffset symbol, ScopeTable& scope) {
        const SymbolRecord& record = registry.at(symbol);
        registry.SymEnter(symbol, record.name, record.kind, record.flags, scope);
    }

    SymbolOffset procedure(const char* name, SymbolKind kind, uint16_t flags, VSSSIGNATURE result,
                           std::span<const VSSSIGNATURE> parameters, uint32_t id) {
        requireArgument((flags & VSS_CALL_MASK) <= VSS_CALL_ARGUMENT_ARRAYS && parameters.size() <= mostParameters);
        const auto [symbol, record] = make<ExternalRecord>(name, kind);
        record.callingType = CallingType(flags & VSS_CALL_MASK);
        record.idLow = uint16_t(id);
        record.idHigh = uint16_t(id >> 16);
        setType(record, {uint16_t(result.type & ~VSS_TYPE_BYVAL), result.classId});
        SymbolOffset* link = &record.firstParameter;
        for (const VSSSIGNATURE& type : parameters) {
            const auto [parameter, variable] = make<VariableRecord>("", SymbolKind::variable);
            requireArgument(declared::base(type.type) != declared::noValue);
            setType(variable, type);
            variable.flags = symbolFlag::parameter;
            variable.owner = symbol;
            variable.storage = Storage::argument;
            variable.offset = record.hasResult() + record.parameterCount++;
            *std::exchange(link, &variable.next) = parameter;
        }
        return symbol;
    }

    SymbolOffset hostClass(const char* name, uint16_t id, const AdtIdEntry* parent) {
        const auto [symbol, record] = make<ClassRecord>(name, SymbolKind::hostClass);
        record.type = declared::hostObject;
        record.typeDetail = ownClass = symbol;
        record.classId = id;
        if (parent) record.parent = SymImport(parent->record, registry);
        return symbol;
    }

    void addMethod(const VSSMETHOD& method, const char* library) {
        requireArgument(method.signature);
        const std::span parameters(method.signature + 1, method.count);
        const SymbolOffset symbol = procedure(method.name, SymbolKind::hostMethod, method.flags, method.signature[0],
                                              parameters.subspan(!parameters.empty()), method.id);
        auto& record = registry.at<ExternalRecord>(symbol);
        if (record.callingType != CallingType::host) setEntry(record, library, method.id ? nullptr : method.name);
        if (method.flags & VSS_CONSTRUCTOR)
            classRecord().constructor = symbol;
        else
            enter(symbol, classRecord().members);
    }

    void addProperty(const VSSPROPERTY& property) {
        const auto [symbol, record] = make<HostPropertyRecord>(property.name, SymbolKind::hostProperty);
        setType(record, {property.type, property.classId});
        requireArgument(record.type <= declared::string || record.type == declared::hostObject);
        record.id = property.id;
        enter(symbol, classRecord().members);
    }

    void addEvents(std::span<const VSSEVENT> events) {
        SymbolOffset* link = &classRecord().firstEvent;
        for (const VSSEVENT& event : events) {
            requireArgument(event.count == 0 || event.signature);
            *link = procedure(event.name, SymbolKind::event, VSS_CALL_HOST, {VSS_TYPE_NONE},
                              {event.signature, event.count}, event.id);
            link = &registry.at(*link).next;
        }
    }

    /// Without a name, the record's id is the ordinal of the entry.
    void setEntry(ExternalRecord& record, const char* library, const char* exportedName) {
        requireArgument(library);
        record.library = registry.addLibrary(library);
        record.byOrdinal = !exportedName;
        if (exportedName) record.alias = registry.names.NameIntern(exportedName);
    }

    Module& registry;

private:
    ClassRecord& classRecord() { return registry.at<ClassRecord>(ownClass); }

    void setType(SymbolRecord& record, VSSSIGNATURE given) {
        const uint16_t type = given.type & ~VSS_TYPE_BYVAL;
        if (type != VSS_TYPE_OBJECT && type != declared::hostObject) {
            requireArgument(type <= VSS_TYPE_STRING || type == VSS_TYPE_ANY || type == VSS_TYPE_NONE);
            record.type = given.type;
            return;
        }
        record.type = declared::hostObject | (given.type & VSS_TYPE_BYVAL);
        const AdtIdEntry* known = registry.session.hostClasses->AdtLookup(given.classId);
        requireArgument(known || (ownClass && (given.classId == 0 || given.classId == classRecord().classId)));
        record.typeDetail = known ? SymImport(known->record, registry) : ownClass;
    }

    /// The class whose members are being made.
    SymbolOffset ownClass = 0;
};

/// Has the record made, in a new registry module if the current one turns out to be full, and enters it last of all.
template <class Make>
int registerName(VSSINSTANCE handle, const char* name, Scope scope, Make make) {
    if (!handle || !name || !*name || textOf(name).size() > longestName) return VSI_BAD_ARGUMENT;
    Session& session = sessionOf(handle);
    const auto attempt = [&] {
        for (Module* module : session.globalModules)
            if (module->isRegistry && module->SymLookup(canonicalName(name), module->scope(scope)))
                return VSI_DUPLICATE;
        Registrar registrar(*session.registryModule);
        registrar.enter(make(registrar), registrar.registry.scope(scope));
        return VSI_OK;
    };
    const auto isAnswer = [](int result) {
        return result == VSI_OK || result == VSI_DUPLICATE || result == VSI_BAD_ARGUMENT;
    };
    if (const int result = guarded(attempt); isAnswer(result)) return result;
    const int result = guarded([&] {
        session.ModNewRegistry();
        return attempt();
    });
    return isAnswer(result) ? result : VSI_NO_MEMORY;
}

uint8_t visibility(uint16_t flags) {
    return flags & VSS_PUBLIC ? symbolFlag::isPublic : 0;
}

template <class Request>
int withObject(VSSINSTANCE session, VSSHANDLE handle, Request request) {
    const Ref<ObjInstance> object(sessionOf(session).objects->ObjInstanceFind(handle));
    if (!object) return VSI_NOT_AVAILABLE;
    return guarded([&] {
        request(*object);
        return VSI_OK;
    });
}

}  // namespace

int VSICONSTREGISTER(VSSINSTANCE session, const char* name, uint16_t type, uint16_t flags, const void* value) {
    if (!value || ((type < VSS_TYPE_INTEGER || type > VSS_TYPE_STRING) && type != VSS_TYPE_TEXT))
        return VSI_BAD_ARGUMENT;
    return registerName(session, name, Scope::names, [&](Registrar& registrar) {
        const auto [symbol, record] = registrar.make<ConstantRecord>(name, SymbolKind::constant);
        record.flags = visibility(flags);
        record.type = declared::base(type);
        const DataType& stored = sessionOf(session).types[record.type];
        Cell cell = Cell::of(stored.cellType());
        if (record.type != declared::string) {
            std::memcpy(&cell, value, stored.size);
        } else if (type == VSS_TYPE_TEXT) {
            record.text = registrar.registry.names.NameIntern(static_cast<const char*>(value));
        } else {
            const auto& text = *static_cast<const VSSTEXT*>(value);
            record.text = registrar.registry.names.NameIntern({text.text, text.length});
        }
        std::memcpy(&record.cell, &cell, sizeof cell);
        return symbol;
    });
}

int VSIVARREGISTER(VSSINSTANCE session, const char* name, uint16_t type, uint16_t flags) {
    if (type > VSS_TYPE_STRING) return VSI_BAD_ARGUMENT;
    return registerName(session, name, Scope::names, [&](Registrar& registrar) {
        const auto [symbol, record] = registrar.make<VariableRecord>(name, SymbolKind::variable);
        record.flags = visibility(flags);
        record.type = type;
        record.storage = Storage::module;
        record.offset = registrar.registry.AreaDataAlloc(registrar.registry.elementSize(type, 0));
        return symbol;
    });
}

int VSIPROCREGISTER(VSSINSTANCE session, const char* name, const char* library, uintptr_t entry, uint16_t flags,
                    uint16_t count, const VSSSIGNATURE* signature) {
    if (!signature) return VSI_BAD_ARGUMENT;
    const int callingType = flags & VSS_CALL_MASK;
    const uint16_t result = declared::base(signature[0].type);
    const bool returnsPlainValue = result != declared::variant && result != declared::currency &&
                                   result != declared::string && result != declared::any;
    if ((callingType == VSS_CALL_RIGHT_TO_LEFT || callingType == VSS_CALL_VARIADIC) && !returnsPlainValue)
        return VSI_BAD_ARGUMENT;

    return registerName(session, name, Scope::names, [&](Registrar& registrar) {
        const bool byName = callingType != VSS_CALL_HOST && !(flags & VSS_BY_ORDINAL);
        const SymbolOffset symbol =
            registrar.procedure(name, SymbolKind::external, flags, signature[0], {signature + 1, size_t(count & 0xFF)},
                                byName ? 0 : uint32_t(entry));
        const char* exportedName = !byName ? nullptr : entry ? reinterpret_cast<const char*>(entry) : name;
        if (callingType != VSS_CALL_HOST)
            registrar.setEntry(registrar.registry.at<ExternalRecord>(symbol), library, exportedName);
        return symbol;
    });
}

int VSICLASSREGISTER(VSSINSTANCE handle, const char* name, uint16_t classId, uint16_t parentId, uintptr_t classValue,
                     uint16_t flags, uint16_t propertyCount, const VSSPROPERTY* properties, uint16_t methodCount,
                     const VSSMETHOD* methods, uint16_t eventCount, const VSSEVENT* events, const char* library,
                     const char* controlProcedure) {
    if (!handle || classId == 0 || (propertyCount && !properties) || (methodCount && !methods) ||
        (eventCount && !events))
        return VSI_BAD_ARGUMENT;
    Session& session = sessionOf(handle);
    AdtIdEntry* parent = session.hostClasses->AdtLookup(parentId);
    if (parentId && !parent) return VSI_NOT_FOUND;
    if (session.hostClasses->AdtLookup(classId)) return VSI_DUPLICATE;
    if (session.hostClasses->isFull()) return VSI_NO_MEMORY;

    return registerName(handle, name, Scope::types, [&](Registrar& registrar) {
        Module& registry = registrar.registry;
        const SymbolOffset symbol = registrar.hostClass(name, classId, parent);
        if (flags & VSS_CLASS_MARK) registry.at(symbol).flags |= symbolFlag::marked;
        for (const VSSMETHOD& method : std::span(methods, methodCount)) registrar.addMethod(method, library);
        for (const VSSPROPERTY& property : std::span(properties, propertyCount)) registrar.addProperty(property);
        registrar.addEvents({events, eventCount});

        const DataType& type = registry.runtime().typeOf(declared::hostObject, symbol);
        AdtIdEntry& added = session.hostClasses->AdtAdd(classId);
        added.parent = parent;
        added.value = classValue;
        added.record = {&registry, symbol};
        added.type = &type;
        if (library) added.library = std::make_unique<ExternalLibrary>(library);
        added.controlEntry = flags & VSS_BY_ORDINAL ? EntryPoint{{}, uint16_t(uintptr_t(controlProcedure))}
                                                    : EntryPoint{std::string(textOf(controlProcedure))};
        if (flags & VSS_CLASS_DEFAULT) session.defaultClass = added.record;
        return symbol;
    });
}

int VSIDEFAULTCLASSGET(VSSINSTANCE session) {
    const SymbolRef record = session ? sessionOf(session).defaultClass : SymbolRef{};
    return record ? record.module->at<ClassRecord>(record.symbol).classId : 0;
}

int VSIDEFAULTCLASSSET(VSSINSTANCE session, uint16_t classId) {
    if (!session) return VSI_BAD_ARGUMENT;
    const AdtIdEntry* hostClass = sessionOf(session).hostClasses->AdtLookup(classId);
    if (classId && !hostClass) return VSI_NO_RESOURCE;
    sessionOf(session).defaultClass = hostClass ? hostClass->record : SymbolRef{};
    return VSI_OK;
}

int VSIADTGETPROPERTY(VSSINSTANCE session, const ADTINSTDESC* object, uint16_t property, VSSVALUE* value) {
    if (!session || !object || !value) return VSI_BAD_ARGUMENT;
    return withObject(session, object->handle, [&](ObjInstance& found) {
        Cell result{};
        found.ObjPropertyGet(property, result);
        *value = *hostCells(&result);
    });
}

int VSIADTSETPROPERTY(VSSINSTANCE session, const ADTINSTDESC* object, uint16_t property, const VSSVALUE* value) {
    if (!session || !object || !value) return VSI_BAD_ARGUMENT;
    return withObject(session, object->handle,
                      [&](ObjInstance& found) { found.ObjPropertySet(property, *cellsOf(value)); });
}

int VSIADTDESTROYED(VSSINSTANCE session, const VSSHANDLE* object) {
    if (!session || !object) return VSI_BAD_ARGUMENT;
    return withObject(session, *object, [](ObjInstance& found) { found.ObjInstanceUnregister(); });
}
