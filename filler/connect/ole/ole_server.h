#pragma once

// The life of the OLE server, as the shell sees it. docs/integration.md describes what containers see.

#include <cstdint>

namespace vireo {

class Form;

/// Registers the program as the server of its class. False when it must not go on.
bool OMAPPINIT();
/// A program that was started for a container stays hidden, and ends when no container needs it any more.
void OMSVRCMDLINE(bool embedded);
/// Lets containers in. Until then, as during a required login, the bus holds their calls back.
void openToContainers();
/// Revokes the server and waits until its clients have released it.
void OMSVRSHUTDOWN();

/// How many bytes an embedded form last handed to its container.
uint64_t nativeDataSize(const Form& form);

}  // namespace vireo
