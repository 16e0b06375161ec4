#pragma once

// What every exported function does at the border: it checks handles, and lets no exception out.

#include <new>
#include <type_traits>

#include "script/compiler/module/module.h"
#include "script/compiler/session/session.h"
#include "script/services/sam.h"
#include "script/vsi.h"

namespace vss {

/// Gives the result of the work, or the id of the exception that ended it.
template <class Work>
int guarded(Work work) noexcept {  // NOLINT(bugprone-exception-escape): no other exception may unwind into a host
    try {
        const HandlerFrame frame;
        return work();
    } catch (const Exception& failure) {
        return failure.id();
    } catch (const std::bad_alloc&) {
        return int(Error::outOfMemory);
    }
}

/// Gives the result of the work, or the given one when an exception ended it.
template <class Work>
auto guarded(std::invoke_result_t<Work> onFailure, Work work) noexcept {
    guarded([&] {
        onFailure = work();
        return 0;
    });
    return onFailure;
}

/// Both give null for a handle that is not the session's.
inline Module* moduleOf(VSSINSTANCE session, VSSMODULE module) {
    return session && sessionOf(session).ModIsKnown(module) ? static_cast<Module*>(module) : nullptr;
}
Context* contextOf(VSSINSTANCE session, VSSTHREAD context);

inline std::string_view textOf(const char* text) {
    return text ? text : "";
}

}  // namespace vss
