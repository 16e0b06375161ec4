#pragma once

#include <cstdint>

namespace vireo {

class Form;

/// Registers the program as the server of its class. False when it must not go on.
bool OMAPPINIT();
/// Revokes the server and waits until its clients have released it.
void OMSVRSHUTDOWN();

/// How many bytes an embedded form last handed to its container.
uint64_t nativeDataSize(const Form& form);

}  // namespace vireo
