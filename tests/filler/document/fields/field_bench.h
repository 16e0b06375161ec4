#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "fcore/text/window/window_utilities.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/fields/input_field.h"
#include "tests/filler/document/graphics/fixture.h"

namespace vireo {

/// A filled form whose fields are worked by name.
class FieldBench : public GraphicsTest {
protected:
    FieldBench() { DLLSetMemoryMainWnd(nullptr); }

    FORMFIELD& field(std::string_view name) const {
        FORMFIELD* found = form->GETFIELD(name);
        if (!found) throw std::runtime_error("No field " + std::string(name));
        return *found;
    }
    INPUTFIELD& area(std::string_view name) const { return *field(name).GETINPUTFIELD(); }
    std::string shown(std::string_view name) const { return area(name).text->plainText(); }

    /// Ends an edit of the field as the editor does. False when the text is refused.
    bool enter(std::string_view name, std::string_view text) const {
        INPUTFIELD& edited = area(name);
        return edited.FINISHEDIT(makeRef<MultiParagraph>(text)) && edited.HANDLEPOSTEDIT(false, false);
    }
};

}  // namespace vireo
