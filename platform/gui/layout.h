#pragma once

// The words in which a dialog is declared:
//
//     using namespace platform::layout;
//     column({fields({{"&Password:", password(101).limit(39)}}), okCancel()})

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/gui/control.h"
#include "platform/gui/image.h"

namespace platform {

constexpr int idOk = 1;
constexpr int idCancel = 2;

/// A control, or an arrangement of further layouts.
struct Layout {
    enum class Kind { control, row, column, grid, fields, buttons, tabs, space };

    Kind kind = Kind::space;
    ControlKind control = ControlKind::label;
    int id = 0;  ///< 0 for a control that is never asked for.
    std::string text;
    std::vector<Layout> parts;
    Image image;
    int columns = 0;  ///< Of a grid; of a control, its least width in characters.
    int rows = 0;
    Size pixels;
    int textLimit = 0;
    bool stretches = false;
    bool isDefault = false;
    bool isHidden = false;
    bool isReadOnly = false;
    bool isSorted = false;
    bool isWrapped = false;
    bool isHeading = false;

    /// At least this many characters wide. A wrapped label is at most this wide.
    Layout&& width(int characters) && {
        columns = characters;
        return std::move(*this);
    }
    /// At least this many lines high.
    Layout&& lines(int count) && {
        rows = count;
        return std::move(*this);
    }
    Layout&& size(Size exactly) && {
        pixels = exactly;
        return std::move(*this);
    }
    Layout&& limit(int characters) && {
        textLimit = characters;
        return std::move(*this);
    }
    /// Takes the spare room of its row or column. Lists and multi-line edits do so anyway.
    Layout&& stretch() && {
        stretches = true;
        return std::move(*this);
    }
    /// The button that Enter presses.
    Layout&& asDefault() && {
        isDefault = true;
        return std::move(*this);
    }
    Layout&& hidden(bool hide = true) && {
        isHidden = hide;
        return std::move(*this);
    }
    Layout&& readOnly() && {
        isReadOnly = true;
        return std::move(*this);
    }
    Layout&& sorted() && {
        isSorted = true;
        return std::move(*this);
    }
    /// Larger and bold.
    Layout&& heading() && {
        isHeading = true;
        return std::move(*this);
    }
};

namespace layout {

Layout control(ControlKind kind, int id, std::string text = {});

/// A label with '&' leads to the next control. One with an id shows its text as it stands.
Layout label(std::string text);
Layout label(int id, std::string text = {});
/// A label that wraps its text.
Layout paragraph(int id, std::string text = {});
Layout picture(Image image, int id = 0);
Layout drawnArea(int id, Size size);
Layout button(int id, std::string text);
Layout checkBox(int id, std::string text);
Layout radioButton(int id, std::string text);
Layout edit(int id);
Layout password(int id);
Layout multiLineEdit(int id);
Layout listBox(int id);
Layout dropDownList(int id);
Layout comboBox(int id);

Layout row(std::vector<Layout> parts);
Layout column(std::vector<Layout> parts);
/// Filled row by row.
Layout grid(int columns, std::vector<Layout> parts);
/// Labels at the left, each beside its control or row.
Layout fields(std::vector<std::pair<std::string, Layout>> labelled);
/// A column under a title.
Layout group(std::string title, std::vector<Layout> parts, int id = 0);
Layout tabs(std::vector<std::pair<std::string, Layout>> pages);
/// Empty room that pushes its neighbours apart.
Layout space();

/// The row of buttons at the foot of a dialog, at the right.
Layout buttons(std::vector<Layout> parts);
Layout okButton();
Layout cancelButton();
Layout okCancel();

}  // namespace layout
}  // namespace platform
