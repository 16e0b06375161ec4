#pragma once

#include <curl/curl.h>

#include "platform/system/library.h"

namespace platform::mail {

/// The entry points of libcurl. It is loaded when mail is first needed, since it and all that it depends on would
/// slow down every start of the program.
struct Curl {
    Library library;
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_global_cleanup) globalCleanup = nullptr;
    decltype(&curl_easy_init) init = nullptr;
    decltype(&curl_easy_cleanup) cleanup = nullptr;
    decltype(&curl_easy_setopt) setOption = nullptr;
    decltype(&curl_easy_perform) perform = nullptr;
    decltype(&curl_easy_strerror) errorText = nullptr;
    decltype(&curl_slist_append) appendToList = nullptr;
    decltype(&curl_slist_free_all) freeList = nullptr;
};

/// Only between a successful start() and stop().
const Curl& curl();

}  // namespace platform::mail
