#pragma once

#ifdef __cplusplus
extern "C" {
#endif

/// Takes a script through two interpreters, by way of the module file. Gives the log.
const char* runCHost(const char* moduleFile);

#ifdef __cplusplus
}
#endif
