// A library for scripts to DECLARE procedures from, with the control procedure of a class.

#include <ctype.h>
#include <stdint.h>
#include <string.h>

#include "script/vsi_requests.h"

typedef struct Point {
    int32_t x;
    int32_t y;
} Point;

// The last argument counts ten-thousandths: 25000 adds 2.5 to the sum.
double Weigh(int16_t a, int32_t b, float c, double d, int64_t currency) {
    return a + b + c + d + (double)currency / 10000;
}

void Double(int32_t* number) {
    *number *= 2;
}

// Changes the caller's buffer in place and returns its length, so the text must be writable.
int16_t Shout(char* text) {
    for (char* c = text; *c; ++c) *c = (char)toupper(*c);
    return (int16_t)strlen(text);
}

void ShoutBack(char** text) {
    Shout(*text);
}

// Points the caller at a constant, which must be neither freed nor written to.
void Replace(const char** text) {
    *text = "a much longer text";
}

const char* Greeting(void) {
    return "hello";
}

// The new point is complete before it is stored, so (1, 2) becomes (2, 1) without a temporary.
void Mirror(Point* point) {
    *point = (Point){point->y, point->x};
}

int16_t TypeOf(VSSVALUE value) {
    return value.type & VSS_DATA_TYPE_MASK;
}

void ChangeHandle(VSSHANDLE* object) {
    ++*object;
}

// Creation stores 40 in the instance, and reading a property gives 42 from it.
int GaugeControl(VSSINSTANCE session, int request, void* first, void* second) {
    (void)session;
    ADTINSTDESC* gauge = first;
    if (request == VSS_REQUEST_CREATE) gauge->handle = 40;
    if (request == VSS_REQUEST_GET_PROPERTY)
        ((VSSPROPERTYACCESS*)second)->value->value.longInteger = (int32_t)gauge->handle + 2;
    return 0;
}
