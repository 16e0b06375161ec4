/*
 * Gives form tests a scratch folder, a message log and the way from a design to a reopened form.
 * newForm writes the template, makes a form from it and sets the file name; saveAndReopen saves to
 * that file and reads it again as a separate form. A message that a test does not take makes it
 * fail at the end.
 */
#pragma once

#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "fcore/text/rich/multi_paragraph.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/form/activation.h"
#include "filler/document/form/constructors.h"
#include "filler/document/form/form.h"
#include "filler/document/form/form_files.h"
#include "samples/template_builder.h"
#include "tests/support/message_log.h"
#include "tests/support/scratch_folder.h"

namespace test {

/// A folder in which forms are made, saved and opened again without a window.
class FormFolder : public ::testing::Test {
protected:
    FormFolder() { vireo::REGISTERCONSTRUCTORS(); }
    // The search path is global and would reach into the next test.
    ~FormFolder() override {
        vireo::_FORMSEARCHPATH.clear();
        EXPECT_THAT(messages.take(), ::testing::IsEmpty());
    }

    platform::Path path(std::string_view name) const { return platform::Path(folder.path(name)); }
    platform::Path write(std::string_view name, std::string_view bytes) const {
        return platform::Path(folder.write(name, bytes));
    }

    /// Writes the template under its name and makes a form from it, which Save writes to "filled.VFM".
    vireo::Owned<vireo::Form> newForm(const vireo::samples::Template& design) const {
        vireo::Owned<vireo::Form> form = vireo::makeFilledForm(design.write(path(design.name() + ".VTM")));
        // Thrown because a fatal assertion cannot be used in a function that returns a value.
        if (!form) throw std::runtime_error("The template does not open");
        form->fileName = path("filled.VFM");
        return form;
    }

    vireo::Owned<vireo::Form> openFilled() const {
        vireo::Owned<vireo::Form> form = vireo::readFilledForm(path("filled.VFM"));
        if (!form) throw std::runtime_error("The filled form does not open");
        return form;
    }

    vireo::Owned<vireo::Form> saveAndReopen(vireo::Form& form) const {
        EXPECT_TRUE(form.NEWSAVEEXECUTIONFORMNF());
        // A failed save is only noted above; if there is no readable file, this throws.
        return openFilled();
    }

    static vireo::FORMFIELD& field(const vireo::Form& form, std::string_view name) {
        vireo::FORMFIELD* found = form.GETFIELD(name);
        if (!found) throw std::runtime_error("No field " + std::string(name));
        return *found;
    }

    static void enter(const vireo::Form& form, std::string_view name, std::string_view text) {
        vireo::FORMFIELD& target = field(form, name);
        // The text goes through the field's own check before it is set, as SETVALUE takes the
        // checked value.
        target.SETVALUE(target.VERIFYINPUT(*vireo::makeRef<vireo::MultiParagraph>(text)));
    }

    static std::string shown(const vireo::Form& form, std::string_view name) {
        const vireo::FORMFIELD& source = field(form, name);
        // Gives the text as the field prints it, which can differ from what was entered.
        return source.PRINTVALUE(source.value.get())->plainText();
    }

    ScratchFolder folder;
    MessageLog messages;
};

}  // namespace test
