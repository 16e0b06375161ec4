#pragma once

// What a host needs of the script system services (libvrossw20.so). Plain C.
//
// Before VSIOPEN a host starts VAS_MEMORY, VAS_SAM, VAS_FILE, VAS_LIBRARY, VAS_STRING and VAS_PLATFORM; after
// VSICLOSE it ends them in the reverse order. Services belong to the thread that started them.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/// Four characters in memory order.
typedef uint32_t VasTag;
#define VAS_TAG(a, b, c, d) ((VasTag)(a) | (VasTag)(b) << 8 | (VasTag)(c) << 16 | (VasTag)(d) << 24)

enum {
    VAS_MEMORY = VAS_TAG('H', 'M', 'E', 'M'),
    VAS_SAM = VAS_TAG('S', 'A', 'M', ' '),
    VAS_LIBRARY = VAS_TAG('D', 'L', 'I', 'B'),
    VAS_FILE = VAS_TAG('F', 'I', 'L', 'E'),
    VAS_PLATFORM = VAS_TAG('P', 'L', 'A', 'T'),
    VAS_STRING = VAS_TAG('C', 'L', 'S', ' ')
};

typedef struct VasService VasService;
typedef VasService* (*VasCreateProc)(VasService* memory);

typedef struct VasServiceDesc {
    const char* name;
    uint16_t version;
    VasTag tag;
    VasCreateProc create;
} VasServiceDesc;

/// Starts a service for the calling task, and the memory service first if need be. Null on failure.
VasService* _VASSERVICEINIT(VasTag tag);
/// Drops one reference to a service and gives the count that remains.
int16_t _VASSERVICETERM(VasTag tag);
int16_t _VASSERVICEVERIFY(void);
/// Copies the descriptor of a service and gives 1, or gives 0 for an unknown tag.
int16_t _VASSERVICEIMPLEMENTS(VasTag tag, VasServiceDesc* descriptor);
VasService* _VASGETSAMHANDLE(void);
/// Stores the traps flag of a SAM service; a null handle is the calling task's.
void _VASSAMHANDLETRAPS(VasService* sam, uint16_t flag);

#ifdef __cplusplus
}
#endif
