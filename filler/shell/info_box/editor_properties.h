#pragma once

// The properties of the text in edit: those of its selection, or else at its caret. Both operations answer whether
// the editor has the property.

namespace vireo {

class Editor;
class FormView;
struct Property;

bool HANDLEGETPROPERTY(const Editor& editor, Property& property);
bool HANDLESETPROPERTY(Editor& editor, FormView& view, Property& property);

}  // namespace vireo
