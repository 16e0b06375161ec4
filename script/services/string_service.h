#pragma once

// The string service. Texts are in Windows-1252, where every character is one byte and none is a lead byte.
// Its operations need no state, so they ignore their handle.

#include <cstdint>

#include "script/services/service.h"

namespace vss {

extern "C" {
/// Dictionary order.
int16_t _VASCLSSTRCMP(VasService* service, const char* first, const char* second);
int16_t _VASCLSSTRICMP(VasService* service, const char* first, const char* second);
/// Byte order, with the letters A to Z folded.
int16_t _VASCLSSTRNICMP(VasService* service, const char* first, const char* second, uint16_t count);
/// Byte order: -1, 0 or 1.
int16_t _VASCLSMEMCMP(VasService* service, const char* first, const char* second, uint16_t count);
int16_t _VASCLSMEMICMP(VasService* service, const char* first, const char* second, uint16_t count);

uint16_t _VASCLSSTRLEN(VasService* service, const char* text);
uint16_t _VASCLSCHARCOUNT(VasService* service, const char* text, uint16_t byteCount);
char* _VASCLSSTRCPY(VasService* service, char* destination, const char* source);
/// Fills what is left of the count with NULs.
char* _VASCLSSTRNCPY(VasService* service, char* destination, const char* source, uint16_t count);
const char* _VASCLSSTRCHR(VasService* service, const char* text, const char* character);
const char* _VASCLSSTRRCHR(VasService* service, const char* text, const char* character);

char _VASCLSTOLOWER(VasService* service, char character);
char _VASCLSTOUPPER(VasService* service, char character);
char* _VASCLSSTRLWR(VasService* service, char* text);
char* _VASCLSSTRUPR(VasService* service, char* text);
uint16_t _VASCLSMEMLWR(VasService* service, char* bytes, uint16_t count);
uint16_t _VASCLSMEMUPR(VasService* service, char* bytes, uint16_t count);

int16_t _VASCLSISLEADBYTE(VasService* service, char byte);
uint16_t _VASCLSCURRCHAR(VasService* service, const char* position);
/// These move the cursor by a character, and give 0 when it stood at a NUL.
int16_t _VASCLSNEXTCHAR(VasService* service, const char** cursor);
int16_t _VASCLSPREVCHAR(VasService* service, const char* start, const char** cursor);
}

}  // namespace vss
