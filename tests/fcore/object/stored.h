/*
 * Base fixture for tests that store objects: it registers the value constructors and sets the
 * layout before each test body runs, then offers writing an object to a string of bytes and
 * reading one back. A type from outside the value classes must be registered by the test itself
 * before it is read.
 */
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "fcore/object/core/registry.h"
#include "fcore/object/file/records.h"
#include "tests/support/hex.h"
#include "tests/support/message_log.h"

namespace test {

/// For tests that write objects and read them back in the current layout.
class Stored : public testing::Test {
protected:
    Stored() {
        vireo::registerValueConstructors();
        vireo::setMemoryDLLSavedVersion(0, 11);
    }

    // Returns the raw bytes, so tests can compare two objects by their records or pin the layout
    // in hex.
    static std::string recordOf(const vireo::Object& object) {
        vireo::File file;
        vireo::newwriteObject(file, &object);
        return file.contents();
    }

    // The caller owns the result, which outlives the local `File`, and should check it before use.
    template <class T>
    static vireo::Owned<T> readBack(const std::string& record) {
        vireo::File file(record);
        return vireo::readRecord<T>(file);
    }

    MessageLog messages;
};

}  // namespace test
