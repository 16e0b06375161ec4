/*
 * Sets up a script session for one input and takes it down again. The constructor starts the
 * services, three of them replaced by ones that refuse everything, and then opens the session and
 * registers the host class. The caller loads or compiles a module into `session` and hands it to
 * run. While scripts run, the session calls back into clientProc, which binds names and counts
 * polls.
 */
#pragma once

#include <cstdlib>

#include "script/services/file_service.h"
#include "script/services/library_service.h"
#include "script/services/platform_service.h"
#include "script/vsi.h"

namespace fuzz {

/// A session whose scripts reach no file, library or program, and are stopped when they run for long. It has a host
/// class FIELD, and a field for every name.
class ScriptSandbox {
public:
    ScriptSandbox() {
        _VASSERVICEINIT(VAS_MEMORY);
        _VASSERVICEINIT(VAS_SAM);
        vss::startService(VAS_FILE, create<NoFiles>);
        vss::startService(VAS_LIBRARY, create<NoLibraries>);
        _VASSERVICEINIT(VAS_STRING);
        vss::startService(VAS_PLATFORM, create<NoPrograms>);
        // The count is shared by all sandboxes, so each starts it afresh; two at once would use up
        // each other's polls.
        polls = 0;
        if (VSIOPEN("Fuzz", "Fuzz", clientProc, &session) != VSI_OK) std::abort();
        registerField();
    }

    ~ScriptSandbox() {
        // The session goes before the services it uses, and these end in the reverse of the order
        // in which they were started.
        VSICLOSE(session);
        for (const VasTag tag : {VAS_PLATFORM, VAS_STRING, VAS_LIBRARY, VAS_FILE, VAS_SAM, VAS_MEMORY})
            _VASSERVICETERM(tag);
    }

    ScriptSandbox(const ScriptSandbox&) = delete;
    ScriptSandbox& operator=(const ScriptSandbox&) = delete;

    /// Initialises the module, and calls its SUB Main if it has one.
    void run(VSSMODULE module) {
        VSSSYMBOL main = 0;
        VSIMODULEPROCFIND(session, module, "Main", &main);
        VSIRUN(session, module, main, 0, nullptr);
    }

    VSSINSTANCE session = nullptr;

private:
    struct NoFiles : vss::FileService {
        std::optional<platform::Path> locate(std::string_view) const override { return {}; }
    };
    struct NoLibraries : vss::LibraryService {
        void* load(const char*) override { return nullptr; }
    };
    struct NoPrograms : vss::PlatformService {
        int16_t shell(std::string_view) override { return vss::shellResult::failed; }
    };

    template <class Service>
    static VasService* create(VasService*) {
        return new Service;
    }

    static int clientProc(VSSINSTANCE, int request, void* first, void*) {
        // Every name gets the same handle, 1, without a look at the name itself.
        if (request == VSS_REQUEST_BIND) static_cast<ADTINSTDESC*>(first)->handle = 1;
        const bool polled = request >= VSS_REQUEST_POLL && request <= VSS_REQUEST_YIELD;
        // The first ten polls let the script go on; the eleventh and all later ones stop it, so an
        // endless loop ends.
        return polled && ++polls > mostPolls ? VSS_REPLY_STOP : VSS_REPLY_GO_ON;
    }

    void registerField() {
        const VSSPROPERTY value{"Value", 0, VSS_TYPE_VARIANT, 0, 1};
        const VSSSIGNATURE signature[] = {{VSS_TYPE_STRING, 0}, {VSS_TYPE_OBJECT, 0}, {VSS_TYPE_INTEGER, 0}};
        const VSSMETHOD item{"Item", signature, 0, 2, 2};
        const VSSEVENT formula{"Formula", 3, 0, nullptr};
        VSICLASSREGISTER(session, "Field", 1, 0, 0, VSS_CLASS_DEFAULT, 1, &value, 1, &item, 1, &formula, nullptr,
                         nullptr);
    }

    static constexpr int mostPolls = 10;
    // Static because clientProc is a plain callback without a sandbox object to count in.
    static inline int polls = 0;
};

}  // namespace fuzz
