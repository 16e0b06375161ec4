#pragma once

#include <gmock/gmock.h>

#include "filler/document/form/form.h"
#include "tests/support/bus/container.h"
#include "tests/support/bus/private_bus.h"
#include "tests/support/filler.h"

namespace test {

/// A filler and a container on one bus.
class OleTest : public testing::Test {
protected:
    /// Has a container make a new embedded form in its document "Memo".
    void embed(const vireo::samples::Template& design, Container& into) {
        app.answerFileDialog(design.write(app.path(design.name() + ".VTM")).native());
        ASSERT_TRUE(into.obtain("Create", "Memo"));
        app.settle();
    }
    void embed(const vireo::samples::Template& design) { embed(design, container); }

    /// Sends File, Update, and gives the Native data that the container fetches.
    std::string update() {
        container.change([](Container::State& state) { state.native.clear(); });
        app.pick(vireo::command::update);
        EXPECT_TRUE(app.waitUntil([&] { return !container.state().native.empty(); }));
        return container.state().native;
    }

    PrivateBus bus;
    Filler app;
    Container container;
};

}  // namespace test
