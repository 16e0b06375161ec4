// No form is linked to a database yet.

#include "filler/document/host/database.h"

#include "filler/document/tables/table.h"

namespace vireo {

const Object* _DBTABLEBEINGSET = nullptr;

void registerDatabaseConstructors() {}
void SETDBDLLSAVEDVERSION(uint8_t) {}

bool isQuery(const Object&) {
    return false;
}

// Reads nothing and does not fail the file, so its position stays where it was.
Owned<Object> readOldQuery(File&) {
    return nullptr;
}

bool closeQuery(Object&) {
    return false;
}

Object* tableOfAttribute(Object&) {
    return nullptr;
}

// The field keeps its value; the new one is dropped.
void setAttributeValue(Object&, FORMFIELD&, Value*) {}

// Null stands for no value, whatever name is asked for.
Ref<Value> GETSOURCEVALUE(Object&, std::string_view) {
    return nullptr;
}

Possibilities sourcePossibilities(Object&) {
    return {};
}

int recordCount(const Object&) {
    return 0;
}

// Agrees with recordCount: there are 0 records, and the current one is 0.
int currentRecord(const Object&) {
    return 0;
}

void SETRECORDSINTOFIELDS(Object&, int) {}
void TABLE::CHECKNONLINKEDSCROLLTABLE(Form&) {}

}  // namespace vireo
