#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "filler/document/fields/form_field.h"
#include "filler/document/form/form.h"
#include "tests/support/filler.h"

namespace test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using vireo::samples::Template;

/// Scripts tell these tests what they see with PRINT, which shows a message.
class ScriptedFormTest : public FillerTest {
protected:
    void clickButton(std::string_view caption = "Go") { app.clickButton(app.display(), caption); }

    /// Opens a new form with a button that runs the statements, clicks it, and gives the messages.
    std::vector<std::string> run(const std::string& statements, Template design = Template("Test")) {
        app.newForm(design.button("Go", "Go", statements));
        clickButton();
        return app.takeMessages();
    }
};

}  // namespace test
