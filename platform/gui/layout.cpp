/*
 * Builds the tree of Layout values that describes a dialog; no window comes into being here. The
 * words, space aside, go through control for a single control or arrangement for a container.
 * Parts are moved in, so a finished tree owns what it holds. Presets such as stretching are made
 * with the same chained setters that the caller may use on the result, where a later call replaces
 * the preset.
 */
#include "platform/gui/layout.h"

namespace platform::layout {
namespace {

// In characters. A caller's paragraph(7, text).width(40) puts 40 in its place.
constexpr int paragraphWidth = 60;

Layout arrangement(Layout::Kind kind, std::vector<Layout> parts) {
    return {.kind = kind, .parts = std::move(parts)};
}

}  // namespace

Layout control(ControlKind kind, int id, std::string text) {
    return {.kind = Layout::Kind::control, .control = kind, .id = id, .text = std::move(text)};
}

Layout label(std::string text) {
    return label(0, std::move(text));
}
Layout label(int id, std::string text) {
    return control(ControlKind::label, id, std::move(text));
}

Layout paragraph(int id, std::string text) {
    // width returns a reference to the temporary label, so the result must be moved into an object
    // within this statement.
    Layout wrapped = label(id, std::move(text)).width(paragraphWidth);
    wrapped.isWrapped = true;
    return wrapped;
}

Layout picture(Image image, int id) {
    Layout shown = control(ControlKind::picture, id);
    shown.image = std::move(image);
    return shown;
}

Layout drawnArea(int id, Size size) {
    return control(ControlKind::ownerDrawnArea, id).size(size);
}
Layout button(int id, std::string text) {
    return control(ControlKind::pushButton, id, std::move(text));
}
Layout checkBox(int id, std::string text) {
    return control(ControlKind::checkBox, id, std::move(text));
}
Layout radioButton(int id, std::string text) {
    return control(ControlKind::radioButton, id, std::move(text));
}
Layout edit(int id) {
    return control(ControlKind::edit, id);
}
Layout password(int id) {
    return control(ControlKind::passwordEdit, id);
}
Layout multiLineEdit(int id) {
    return control(ControlKind::multiLineEdit, id).stretch();
}
Layout listBox(int id) {
    return control(ControlKind::listBox, id).stretch();
}
Layout dropDownList(int id) {
    return control(ControlKind::dropDownList, id);
}
Layout comboBox(int id) {
    return control(ControlKind::comboBox, id);
}

Layout row(std::vector<Layout> parts) {
    return arrangement(Layout::Kind::row, std::move(parts));
}
Layout column(std::vector<Layout> parts) {
    return arrangement(Layout::Kind::column, std::move(parts));
}
Layout grid(int columns, std::vector<Layout> parts) {
    return arrangement(Layout::Kind::grid, std::move(parts)).width(columns);
}

// Flattens the pairs for two columns: two fields give four parts, label, control, label, control.
// Each label stands directly before its control, which lets a '&' in it lead there.
Layout fields(std::vector<std::pair<std::string, Layout>> labelled) {
    std::vector<Layout> parts;
    for (auto& field : labelled) {
        parts.push_back(label(std::move(field.first)));
        parts.push_back(std::move(field.second));
    }
    return arrangement(Layout::Kind::fields, std::move(parts)).width(2);
}

// The box stays a control that also has parts, so code that walks a tree has to look at the parts
// of controls too.
Layout group(std::string title, std::vector<Layout> parts, int id) {
    Layout box = control(ControlKind::groupBox, id, std::move(title));
    box.parts = std::move(parts);
    return box;
}

Layout tabs(std::vector<std::pair<std::string, Layout>> pages) {
    std::vector<Layout> parts;
    for (auto& page : pages) {
        // The title goes on a column made for the page. Written on the page itself, it would
        // replace a text of its own, such as a group's title.
        parts.push_back(column({std::move(page.second)}));
        parts.back().text = std::move(page.first);
    }
    return arrangement(Layout::Kind::tabs, std::move(parts));
}

Layout space() {
    return {};
}

Layout buttons(std::vector<Layout> parts) {
    return arrangement(Layout::Kind::buttons, std::move(parts));
}
Layout okButton() {
    return button(idOk, "OK").asDefault();
}
Layout cancelButton() {
    return button(idCancel, "Cancel");
}
Layout okCancel() {
    return buttons({okButton(), cancelButton()});
}

}  // namespace platform::layout
