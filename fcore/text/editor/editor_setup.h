#pragma once

// What the application hands over to start an edit.

#include <functional>
#include <optional>

#include "fcore/object/core/object.h"
#include "fcore/object/core/region.h"
#include "fcore/text/font/font_attributes.h"
#include "fcore/text/rich/multi_paragraph.h"
#include "fcore/text/rich/text_layout.h"

namespace vireo {

class DisplayState;
class Editor;

/// The editor's calls to the application. Any of them may be left empty. `object` is the edited object.
struct EditorCallbacks {
    /// Offers a copy of the changed text. False keeps the edit open.
    std::function<bool(Object* object, Ref<MultiParagraph> newText)> finishEdit;
    /// Follows an edit that changed the text, accepted or not, when the editor is gone. Its answer is the post result.
    std::function<bool(Object* object, bool cancelled, bool postFlag)> handlePostEdit;
    /// The font at the caret or at the start of the selection. `moved` is false after a change of font.
    std::function<void(const Font& font, bool moved)> setupFontMenu;
    /// A selection with the mouse has ended.
    std::function<void(bool show)> setupInfoBox;
    /// Comes just before `setupFontMenu`.
    std::function<void(Justification justification)> setupJustificationMenu;
    /// Sets the region, which starts as the edit box, to the one that the frame and the scroll bars surround.
    std::function<void(Object* object, Region& region)> getCallerRegion;
    /// Whether a point outside the text still belongs to the edit.
    std::function<bool(Object* object, SimpleWindow& window, Coord x, Coord y)> insidePForEdit;
    std::function<void(Object* object, TextColor color)> setCallerTextColor;
    /// Reserved for editors of scripts; it is not called.
    std::function<void(Editor& editor, DisplayState& state)> checkKeywords;
    /// Follows every key and character, also one that ended the edit. `finished` tells that it did so by accepting
    /// the text. `key` is the number of the key, or the character.
    std::function<void(bool finished, bool postResult, unsigned key, Object* object)> handleAfterEdit;
    /// Called once the editor exists, and again once it is gone.
    std::function<void(DisplayState& state)> setupEditorMenuBar;
};

/// In the coordinates of the page.
struct EditBox {
    Coord left = 0;
    Coord top = 0;
    /// Takes the place of `left` while any paragraph is justified.
    Coord justifiedLeft = 0;
    Coord width = 0;
    Coord height = 0;
};

struct EditorOptions {
    /// Enter ends the edit, and no paragraph can be typed.
    bool singleLine = false;
    bool rewrap = true;
    /// Up on the first line and Down on the last end the edit.
    bool arrowsLeave = false;
    /// Tab ends the edit and Esc cancels it.
    bool tabEscLeave = false;
    bool verticalScroll = false;
    bool horizontalScroll = false;
    /// What is typed or pasted has to fit into the box, in each direction in which it does not scroll.
    bool sizeCheck = false;
    /// A red frame surrounds the caller's region.
    bool frame = false;
};

/// A place in a text as character offsets: the caret, and the other end of the selection that runs to it.
struct TextPlace {
    int anchor = 0;
    int caret = 0;
};

struct EditorSetup {
    Object* editedObject = nullptr;
    /// The editor works on a copy. The caller hides this one; the editor shows it again unless it is replaced.
    Ref<MultiParagraph> text;
    EditBox box;
    /// The point that started the edit, relative to the box.
    Coord clickX = 0;
    Coord clickY = 0;
    /// Handed back to `handlePostEdit`, which is then asked even when nothing was changed.
    bool postFlag = false;
    TextColor textColor = noTextColor;
    EditorOptions options;
    bool selectAll = false;
    /// A click below the text appends empty lines down to it.
    bool insertReturnsToClick = false;
    /// Unless negative, the caret starts at the beginning of this line.
    int initialLine = -1;
    /// Where the caret and the selection start, in place of the click; for an edit that goes on from an earlier one.
    std::optional<TextPlace> place;
    /// What the edit starts with in place of a copy of `text`, which shows again if the edit is given up; for an edit
    /// that goes on in what was typed where the object shows it in its own format.
    Ref<MultiParagraph> startText;
    /// Gives the keyboard to the display's window first.
    bool setFocus = true;
    EditorCallbacks callbacks;
};

}  // namespace vireo
