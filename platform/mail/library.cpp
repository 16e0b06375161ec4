/*
 * Binds the entry points of libcurl at run time and keeps them in one table for the whole
 * namespace. start() fills the table once and then initialises the library, while stop() undoes
 * only the initialisation, so a later start() reuses the table. curl() hands the table out
 * unchecked and therefore needs one that has been filled.
 */
#include "platform/mail/library.h"

#include "platform/mail/curl.h"

namespace platform::mail {
namespace {

std::optional<Curl> loaded;
bool initialised = false;

std::optional<Curl> load() {
    const std::optional<Library> library = Library::load(Path("libcurl.so.4"));
    if (!library) return std::nullopt;
    Curl entries{*library};
    const auto bind = [&]<class Function>(Function*& entry, const char* name) {
        entry = library->function<Function>(name);
        return entry != nullptr;
    };
    // The chain stops at the first name that is missing, and the whole table is then given up, so
    // a loaded table has no null entry.
    const bool complete = bind(entries.globalInit, "curl_global_init") &&
                          bind(entries.globalCleanup, "curl_global_cleanup") && bind(entries.init, "curl_easy_init") &&
                          bind(entries.cleanup, "curl_easy_cleanup") && bind(entries.setOption, "curl_easy_setopt") &&
                          bind(entries.perform, "curl_easy_perform") && bind(entries.errorText, "curl_easy_strerror") &&
                          bind(entries.appendToList, "curl_slist_append") &&
                          bind(entries.freeList, "curl_slist_free_all");
    return complete ? std::optional(entries) : std::nullopt;
}

}  // namespace

const Curl& curl() {
    return *loaded;
}

std::optional<Status> start() {
    if (!loaded) loaded = load();
    if (!loaded) return std::nullopt;
    if (initialised) return Status{};
    const CURLcode result = loaded->globalInit(CURL_GLOBAL_DEFAULT);
    // After a failure the flag stays false, so that another start() tries again and stop() has
    // nothing to undo.
    initialised = result == CURLE_OK;
    return initialised ? Status{} : Status::failure(loaded->errorText(result));
}

void stop() {
    if (std::exchange(initialised, false)) loaded->globalCleanup();
}

}  // namespace platform::mail
