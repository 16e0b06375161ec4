#pragma once

#include <cstdint>
#include <string>

#include "filler/document/fields/text.h"

namespace platform {
class Control;
}

namespace vireo {

class MSWindowControl;

/// Stored in files.
enum class INPUTFIELDCONTROLTYPE : uint8_t { textArea = 0, listBox = 1, comboBox = 2 };

/// How an input area looks and is edited. The values here are those of a new area.
struct InputOptions {
    INPUTFIELDCONTROLTYPE controlType = INPUTFIELDCONTROLTYPE::textArea;
    bool showOutline = false;
    /// Either rules the area; base lines lie right under the characters.
    bool leadingLines = false;
    bool baseLines = false;
    /// Whether an entry may grow beyond the area in that direction.
    bool horzScroll = false;
    bool vertScroll = false;
    bool wrapText = true;
    bool singleLine = true;
    bool sortedList = false;
    bool multipleSelection = false;
    /// A combo box also takes typed text.
    bool editableCombo = false;
};

/// The part of a field in which its value is shown and entered: a text area, a list box or a combo box.
///
/// Whatever sets the field's value runs scripts, which may change the list or close the form.
class INPUTFIELD : public TEXT, public InputOptions {
public:
    VIREO_OBJECT(type::inputField);

    INPUTFIELD();
    /// The field does not hold the area yet.
    INPUTFIELD(FORMFIELD& field, Coord left, Coord top, Coord boxWidth, Coord boxHeight);
    INPUTFIELD(const INPUTFIELD& other);
    ~INPUTFIELD() override;

    Owned<Object> copyObject() const override { return makeOwned<INPUTFIELD>(*this); }
    std::string getTypeName() const override { return "Input Field"; }
    /// Whether the area is a list box or a combo box.
    bool listP() const { return controlType != INPUTFIELDCONTROLTYPE::textArea; }

    Region getRegion(bool exact) const override { return RECT::getRegion(exact); }
    Region getRelativeRegion(bool exact) const override { return RECT::getRelativeRegion(exact); }
    /// The height of the first line.
    Coord GETDESIREDHEIGHT(bool withLeading) const;
    Coord GETLINEHEIGHTFORSINGLELINE() const { return GETDESIREDHEIGHT(true); }
    /// The y at which a title beside the area lines up with its text.
    Coord GETREALYTEXTPOS() const;

    /// On paper a list shows its chosen value as text.
    void DISPLAY(SimpleWindow& window, Coord dx, Coord dy) override;
    void DISPLAYVALUESONLY(SimpleWindow& window, Coord dx, Coord dy) override;
    /// Inverts the shown text as a selection, for a text that the next key replaces. `dx` and `dy` give the origin of
    /// the area's section.
    void DISPLAYVALUESELECTED(SimpleWindow& window, Coord dx, Coord dy) const;
    /// Shows a copy of a text in the area's fonts, and with `withParagraphInfo` in its justification and indents.
    void SETSTRING(const MultiParagraph& shown, bool withParagraphInfo);

    /// Opens the editor with the caret at a point of the section, or gives the control the keyboard.
    void EDITVALUE(Coord clickX, Coord clickY, bool selectAll);
    /// Checks the entry.
    bool FINISHEDIT(Ref<MultiParagraph> newText) override;
    /// Makes the entry the field's value, as one undo step with all that follows from it.
    bool HANDLEPOSTEDIT(bool cancelled, bool isNew) override;

    // The control of a list box or a combo box.

    /// Null until the area is drawn in a window.
    platform::Control* controlWindow() const;
    void SHOWCONTROLWINDOW(SimpleWindow& window, Coord dx, Coord dy);
    void FILLCONTROLWITHPOSSIBILITYLABELS();
    /// Selects the entry that stands for a value, or none.
    void SELECTVALUE(const Value* value);
    /// Lets the control be used only while the field may be edited.
    void updateControlState();
    /// Checks and stores what was typed into an editable combo box. False when it was refused.
    bool finishTypedEntry();
    /// Notes that the user types into the editable combo box, whose field becomes the selection.
    void startTypedEntry();
    bool ownsControl(int id) const override;
    void HANDLECONTROLMESSAGE(const platform::CommandEvent& event) override;
    void REMOVEMSWINDOWOBJECTS() override;
    void BEFOREREMOVE() override { REMOVEMSWINDOWOBJECTS(); }

    // The list as scripts see it. Entries count from 0 in the order of the field's data, also in a sorted control.
    // For a text area these do nothing, and answer 0 or null.

    /// -1 when nothing is selected; 0 without a control.
    int GETLISTBOXINDEX() const;
    /// The field's value stays as it is.
    void SETLISTBOXINDEX(int entry);
    int GETLISTBOXCOUNT() const;
    Ref<Value> GETLISTBOXVALUE(int entry) const;
    /// A position beyond the last entry appends.
    void ADDLISTBOXITEM(Ref<Value> value, int position);
    void REMOVELISTBOXITEM(int entry);
    void RESETLISTBOX();

    void newwrite(File& file, uddword flags) const override;
    void newread(File& file, uddword& flags) override;
    bool readAttrib(File& file, Tag tag) override;
    /// Empties the area: values come only from filled forms.
    void finishReading(File& file) override;
    void read(File& file) override;

private:
    void readOld(File& file, uint32_t flags) override;
    void adjustEditor(EditorSetup& setup) const override;
    void startEmpty();
    Coord overhang(const SimpleWindow& window) const;
    TextBox valueBox(SimpleWindow& window, Coord dx, Coord dy) const;
    void drawValue(SimpleWindow& window, Coord dx, Coord dy) const;
    void focusControl();
    void selectEntry(int entry);
    void storeChosenEntry();

    // An accepted entry, from `FINISHEDIT` until `HANDLEPOSTEDIT`.
    Ref<Value> checkedValue;
    Ref<MultiParagraph> typedText;
    Owned<MSWindowControl> control;
};

/// The combo box that holds typed text which is not stored yet; null when none does.
INPUTFIELD* comboBoxInEdit();

/// A walk's predicate that stops the automatic layout of every field that has an input area.
FINDGRAPHICRESULT FIXINPUTFIELD(GRAPHIC& graphic);

}  // namespace vireo
