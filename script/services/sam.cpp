/*
 * Keeps a stack of assets to release, variables to restore and markers that open scopes. Ending a
 * scope removes entries down to the nearest marker, while an error runs them back to the nearest
 * handler, newest first. Raising unwinds before it throws, and HandlerFrame does the same for
 * exceptions thrown in other ways. Scopes and handlers share the stack, so they must be closed in
 * the reverse order of opening.
 */
#include "script/services/sam.h"

#include <exception>
#include <string>

namespace vss {
namespace {

// These share a field with the kinds that come from the flags, so they must differ from them.
constexpr uint8_t markerKind = 5;
constexpr uint8_t doneKind = 6;
/// The width of a marker that opens a handler frame, where that of a save scope is 0.
constexpr uint8_t handlerMark = 1;
constexpr uint32_t internalErrorCode = 51;

SamService* taskSam() {
    return static_cast<SamService*>(taskService(VAS_SAM));
}

SamService& service(SamService* handle) {
    return resolveService(handle, VAS_SAM);
}

// Records the variable's present value, to be written back later. The variable must live as long
// as its entry. The width follows from the caller, so width bits in the flags are dropped.
template <class T>
void saveVariable(SamService* sam, T* variable, uint16_t flags, uint16_t width) {
    service(sam).saveAsset(*variable, variable, (flags & asset::kindMask) | width);
}

}  // namespace

SamService::SamService() : VasService(VAS_SAM) {}

void SamService::saveAsset(uintptr_t value, void* target, uint16_t flags) {
    const auto kind = uint8_t(flags & asset::kindMask);
    if (kind != asset::unrecorded) entries.push_back({kind, uint8_t(flags & asset::widthMask), value, target});
}

void SamService::beginScope(uintptr_t value) {
    entries.push_back({markerKind, 0, value, nullptr});
}

// The frame belongs to the caller and is only linked in here, so it must stay in place until its
// scope ends.
void SamService::beginHandler(SamFrame& frame) {
    entries.push_back({markerKind, handlerMark, uintptr_t(&frame), &frame});
    frame.outer = innermost;
    innermost = &frame;
}

// After a normal end only scoped entries are run; the others are dropped, and what they recorded
// stays as it is. Without a marker this empties the stack and gives 0.
uintptr_t SamService::endScope() {
    while (!entries.empty() && entries.back().kind != markerKind) {
        if (entries.back().kind == asset::scoped)
            runTopEntry();
        else
            entries.pop_back();
    }
    if (entries.empty()) return 0;
    const SamEntry marker = entries.back();
    entries.pop_back();
    if (marker.width == handlerMark) innermost = innermost->outer;
    return marker.value;
}

void SamService::unwindToHandler() {
    while (!entries.empty()) {
        const SamEntry& top = entries.back();
        // The marker stays, because endScope still has to remove it and unlink the frame.
        // Unwinding a second time therefore does nothing.
        if (top.kind == markerKind && top.width == handlerMark) return;
        if (top.kind == markerKind || top.kind == doneKind)
            entries.pop_back();
        else
            runTopEntry();
    }
}

void SamService::runTopEntry() {
    // Copied and removed before it runs, since a release function may call back into this service,
    // and must not meet its own entry there.
    const SamEntry entry = entries.back();
    entries.pop_back();
    switch (entry.width) {
    case asset::byteWide: *static_cast<uint8_t*>(entry.target) = uint8_t(entry.value); break;
    case asset::wordWide: *static_cast<uint16_t*>(entry.target) = uint16_t(entry.value); break;
    case asset::longWide: *static_cast<uint32_t*>(entry.target) = uint32_t(entry.value); break;
    // Other widths mean an asset, whose target is the release function. Without a target there is
    // nothing to call.
    default:
        if (entry.target) reinterpret_cast<AssetRelease>(entry.target)(entry.value);
    }
}

void SamService::raise(uint32_t code) {
    unwindToHandler();
    // The marker survived the unwinding, so innermost is still the handler that will get this
    // code.
    if (innermost) innermost->code = code;
    throw Exception{code};
}

void SamService::replaceAsset(uintptr_t value, uintptr_t newValue, void* target) {
    // The search starts from the newest entry and changes just one, so an asset recorded twice
    // needs two calls.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (entry->kind == doneKind || entry->value != value || entry->target != target) continue;
        entry->value = newValue;
        // A retired entry stays in the stack, which leaves the order of the others alone, and goes
        // when its scope ends or unwinds.
        if (newValue == 0) entry->kind = doneKind;
        return;
    }
}

void recordAsset(uintptr_t value, AssetRelease release, uint16_t flags) {
    if (!asset::isRecorded(flags)) return;
    // Without width bits, the entry is later taken as an asset to release and not as a variable.
    if (SamService* sam = taskSam()) sam->saveAsset(value, reinterpret_cast<void*>(release), flags & asset::kindMask);
}

void moveAsset(uintptr_t value, uintptr_t newValue, AssetRelease release) {
    if (SamService* sam = taskSam()) sam->replaceAsset(value, newValue, reinterpret_cast<void*>(release));
}

HandlerFrame::HandlerFrame() : sam(taskSam()), exceptionsAtStart(std::uncaught_exceptions()) {
    if (sam) sam->beginHandler(frame);
}

HandlerFrame::~HandlerFrame() {
    if (!sam) return;
    // The counts are compared because a frame can be made while another exception is already in
    // flight: 1 at the start and 1 now is a normal end, but 2 now means that this block was left
    // by an exception.
    if (std::uncaught_exceptions() > exceptionsAtStart) sam->unwindToHandler();
    sam->endScope();
}

VasService* createSamService(VasService*) {
    return new SamService;
}

void _VASSAMASSETSAVE(SamService* sam, uintptr_t value, void* target, uint16_t flags) {
    service(sam).saveAsset(value, target, flags);
}

void _VASSAMSAVEBEGIN(SamService* sam, uintptr_t value) {
    service(sam).beginScope(value);
}

// The second argument is ignored: the answer is the value that was given when the scope began.
uintptr_t _VASSAMSAVEEND(SamService* sam, uintptr_t) {
    return service(sam).endScope();
}

void _VASSAMHANDLERBEGIN(SamService* sam, SamFrame* frame) {
    service(sam).beginHandler(*frame);
}

uintptr_t _VASSAMHANDLEREND(SamService* sam) {
    return service(sam).endScope();
}

void _VASSAMEXCEPTION(SamService* sam, uint32_t code) {
    service(sam).raise(code);
}

void _VASSAMSAVEBYTE(SamService* sam, uint8_t* variable, uint16_t flags) {
    saveVariable(sam, variable, flags, asset::byteWide);
}

void _VASSAMSAVEWORD(SamService* sam, uint16_t* variable, uint16_t flags) {
    saveVariable(sam, variable, flags, asset::wordWide);
}

void _VASSAMSAVELONG(SamService* sam, uint32_t* variable, uint16_t flags) {
    saveVariable(sam, variable, flags, asset::longWide);
}

void _VASSAMASSETREMOVED(SamService* sam, uintptr_t value) {
    service(sam).replaceAsset(value, 0, nullptr);
}

// Unwinds as raise does, but the frame's code is left alone and the details travel in the
// exception, in the form "file:12: condition".
void _VASSAMASSERTION(SamService* sam, const char* condition, const char* file, uint32_t line) {
    service(sam).unwindToHandler();
    throw Exception{internalErrorCode, std::string(file) + ':' + std::to_string(line) + ": " + condition};
}

}  // namespace vss

VasService* _VASGETSAMHANDLE() {
    return vss::taskSam();
}

void _VASSAMHANDLETRAPS(VasService* sam, uint16_t flag) {
    // Without a handle the task's own service is used, and without that the call has no effect.
    if (!sam) sam = vss::taskSam();
    if (sam) static_cast<vss::SamService*>(sam)->setTraps(flag);
}
