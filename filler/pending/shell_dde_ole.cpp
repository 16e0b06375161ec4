/*
 * Reports success when DDE and OLE are started, though nothing is set up, so a caller that checks
 * the result goes on.
 */
#include "filler/connect/dde/dde_service.h"
#include "filler/connect/ole/copy_form.h"
#include "filler/connect/ole/ole_server.h"
#include "filler/document/form/form.h"
#include "filler/document/host/object_clipboard.h"

namespace vireo {

bool startDde() {
    return true;
}
void DESTROYDDEMLCONNECTION() {}

bool OMAPPINIT() {
    return true;
}
void OMSVRSHUTDOWN() {}
// Zero bytes, whatever the form holds.
uint64_t nativeDataSize(const Form&) {
    return 0;
}
void Form::SETUPOLEMENU(bool) {}

void HANDLECOPYENTIREFORM(Form&) {}
void CLOSECOPYENTIREFORM() {}

}  // namespace vireo
