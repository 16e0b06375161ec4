#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/window.h"

namespace platform {

class Image;
struct FontSpec;

enum class ControlKind {
    label,
    picture,
    /// A push button whose face the parent draws in onDrawItem.
    ownerDrawnButton,
    /// An area that the parent draws in onDrawItem.
    ownerDrawnArea,
    pushButton,
    checkBox,
    radioButton,
    groupBox,
    edit,
    passwordEdit,
    multiLineEdit,
    listBox,
    multiSelectListBox,
    /// A combo box that only offers its items.
    dropDownList,
    /// A combo box that also takes typed text.
    comboBox,
    verticalScrollBar,
    horizontalScrollBar,
};

/// One of the desktop's standard controls. It reports to its parent's onCommand, onScroll and onDrawItem.
/// An operation that does not fit the control's kind does nothing, and answers as for an empty control.
class Control : public Window {
public:
    static constexpr int noSelection = -1;

    Control(Window& parent, ControlKind kind, int id, std::string_view text = {});
    ~Control() override;

    ControlKind kind() const { return controlKind; }
    int id() const { return controlId; }

    /// '&' marks the shortcut letter of a button or of a label that leads to a control.
    std::string text() const override;
    void setText(std::string_view text) override;
    void setFont(const FontSpec& font);
    void setTextColor(Color color);
    void setImage(const Image& image);

    /// Shows a control that lies on a drawn page; call it in every paint that draws the control's object.
    /// A paint of the whole parent hides the placed controls that it did not place again.
    void place(Rect outside);

    bool isChecked() const;
    /// Checking a radio button clears the others of its row, column or group.
    void setChecked(bool checked);

    void setTextLimit(int characters);
    /// A read-only list or drop-down list looks as it did, but takes no click and no key.
    void setReadOnly(bool readOnly);
    void selectAll();
    void selectText(int start, int length);
    /// How many characters stand before the caret.
    int caretPosition() const;

    /// Gives the item's index, which in a sorted list moves the later ones down. `data` stays with the item.
    int addItem(std::string_view text, int data = 0);
    void insertItem(int index, std::string_view text, int data = 0);
    void removeItem(int index);
    void clearItems();
    /// Replaces the items. The data of each is its index in `texts`.
    void setItems(const std::vector<std::string>& texts);
    /// Whether addItem and setItems keep the items in dictionary order.
    void setSorted(bool sorted) { sortedItems = sorted; }
    void setItemImage(int index, const Image& image);
    int itemCount() const;
    std::string itemText(int index) const;
    /// -1 when there is no such item.
    int itemData(int index) const;
    /// The first item with this text, whatever its case, or noSelection.
    int findItem(std::string_view text) const;
    int selection() const;
    std::vector<int> selections() const;
    /// An index that no item has clears the selection.
    void select(int index);
    Rect itemBounds(int index) const;

    // Scroll bars start with the range 0 to 100.
    void setRange(int minimum, int maximum, int page = 0);
    void setPosition(int position);
    int position() const;

    /// Sees each key before the control does, Tab included, and takes it by answering true.
    std::function<bool(const KeyEvent&)> keyFilter;
    /// Told, through the queue, when the control has got the focus and still has it.
    std::function<void()> focusHandler;
    /// Told of each press of a mouse button on an owner-drawn area, and of each move while one is down.
    std::function<void(const MouseEvent&)> mouseHandler;

private:
    ControlKind controlKind;
    int controlId;
    bool sortedItems = false;
};

/// The thickness of a scroll bar, in pixels.
int scrollBarThickness();

}  // namespace platform
