/*
 * Reports that no form can be queried and lets the database commands do nothing.
 */
#include "filler/connect/database/database_commands.h"

namespace vireo {

void INITIALIZEDBPROCS() {}
void setClosingAllForms(bool) {}
void shutDownDatabases() {}
bool canQueryP(const Form&) {
    return false;
}
void QUERYDBFORUSER(Form&) {}
void HANDLENEXTQUERY(Form&) {}
void HANDLEPREVIOUSQUERY(Form&) {}

}  // namespace vireo
