/*
 * Prints nothing; the preview returns false and leaves the canvas untouched.
 */
#include "filler/document/host/form_view.h"
#include "filler/shell/printing/printing.h"

namespace vireo {

void PRINTERSETUP() {}
void printForm(Form&) {}
bool drawFormPreview(Form&, platform::Canvas&, platform::Rect) {
    return false;
}

}  // namespace vireo
