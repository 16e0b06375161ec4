#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "fcore/object/core/object.h"
#include "fcore/text/drawing/simple_window.h"
#include "fcore/text/editor/editor_setup.h"
#include "fcore/text/editor/undo.h"
#include "fcore/text/rich/multi_paragraph.h"
#include "platform/gui/events.h"

namespace platform {
class Control;
struct Menu;
}  // namespace platform

namespace vireo {

class DisplayState;

/// Edits the rich text of one object in place, in the window that shows the object. There is one at most. The
/// window hands it its events; keys, characters and `finish` may end the edit, which deletes the editor.
class Editor : public Object {
public:
    VIREO_OBJECT(type::editor);

    /// The timer that blinks the caret, on the display's window.
    static constexpr int timerId = 1;
    static constexpr int horizontalScrollBarId = 2;
    static constexpr int verticalScrollBarId = 3;

    /// Use `starteditorDLL`.
    Editor(const EditorSetup& setup, const SimpleWindow& displaySurface, DisplayState& displayState);
    ~Editor() override;

    /// Ends the edit. False when the application refuses the text; the edit then goes on. `postResult` receives
    /// what `handlePostEdit` answers, or true when nothing was changed and there is no post flag.
    bool finish(bool cancel, bool* postResult = nullptr);
    /// Ends the edit of a state without a word to the application or a touch of the window; for a state or object that
    /// is being deleted.
    static void abandon(const DisplayState& state);

    /// The frame that marks an edit, around a region of the page; also for the place where the next edit begins.
    static void drawFrame(SimpleWindow& paintSurface, const Region& region);
    static void invalidateFrame(SimpleWindow& surface, const Region& region);

    // Events. Points are in the coordinates of the page.

    void handleKeyDown(const platform::KeyEvent& event);
    void handleKeyChar(char character);
    void handleTimer();
    /// The mouse button went down inside the edit.
    void moveCursorTo(Coord x, Coord y);
    void handleMouseMove(bool leftButtonDown, Coord x, Coord y);
    void handleMouseUp(Coord x, Coord y);
    /// A double click selects nothing.
    void handleMouseDouble() {}
    void handleVertScroll(platform::ScrollCode code, int position);
    void handleHorzScroll(platform::ScrollCode code, int position);
    void display(SimpleWindow& paintSurface);
    /// Whether a click belongs to the edit.
    bool insideP(Coord x, Coord y);

    // Commands.

    /// Removes the selection, and unless `deleteOnly` puts it on the clipboard.
    void cut(bool deleteOnly);
    void copy();
    void paste();
    /// Pastes the clipboard's plain text in the font at the caret.
    void pasteSpecial();
    /// Takes back the last change; there is one level.
    void handleUndoItem();
    /// Makes this the change that Undo takes back.
    void addUndoItem(Owned<UndoItemBase> item);
    /// Enables or disables one of the five edit commands; false for any other item.
    bool setStateOfMenuItem(platform::Menu& menu, int id, bool isPopup) const;
    /// Changes the fonts of the selection, or else the font for what is typed next.
    void setFontParameter(const FontProcedure& change);
    /// These two format the paragraphs of the selection, or else the caret's.
    void setTextJustify(Justification justification);
    void setIndentation(Indentation indentation);
    void setTextColor(TextColor color);
    /// Replaces the whole text by a copy of another, which first takes this one's base font. It cannot be undone.
    void insertNewString(MultiParagraph& newText);
    /// Moves the caret, if the line exists.
    void setCursorpos(int index, int line);

    // The place on screen.

    /// Follows a display that has scrolled or zoomed.
    void updateWindowData(const SimpleWindow* displaySurface);
    /// Follows an object that has moved or changed its size.
    void moveBox(const EditBox& newBox);
    /// Wraps the text at a new width of the box.
    void rejustify(Coord width);
    void decacheFonts();
    void drawCursor();
    void eraseCursor();
    /// The box's top left corner and the size of the text from there.
    Region getRegion();

    // The state of the edit.

    Object* getEditedObject() const { return editedObject; }
    const MultiParagraph& getText() const { return *text; }
    const EditBox& getBox() const { return box; }
    Cursorpos getCursor() const { return cursor; }
    bool changedP() const { return changed; }
    /// Two equal ends are no selection.
    bool selectionP() const;
    /// The earlier and the later end of the selection; the caret when there is none.
    Cursorpos selectionStart() const;
    Cursorpos selectionStop() const;
    /// The caret and the selection, for a later edit of the same text to begin there.
    TextPlace place() const;
    /// The font of the first selected character, or else the one in which typing goes on.
    const Font* getCurrentFont() const;

private:
    friend Editor* starteditorDLL(EditorSetup setup, const SimpleWindow& displaySurface, DisplayState& displayState);
    friend class UndoEditorCut;
    friend class UndoEditorPaste;
    friend class UndoEditorInsertChar;

    enum class KeyResult { goOn, accept, cancel };

    // Starting and ending.
    void adoptText(Ref<MultiParagraph> copy);
    void begin(const EditorSetup& setup);
    bool offerText();
    Region callerRegion() const;
    void invalidateFrame();
    void updateFontMenu(bool moved);

    // Keys and movement.
    KeyResult performKey(const platform::KeyEvent& event);
    KeyResult performCharacter(char character);
    KeyResult leaveIf(bool allowed, KeyResult way);
    void handleKey(const std::function<KeyResult()>& perform, unsigned key, bool updateMenus);
    void moveCaret(std::optional<Cursorpos> target, bool extend);
    void handleBeforeCursorMove(bool extend);
    void handleAfterCursorMove(Cursorpos previousCursor);
    KeyResult moveToLine(int line, bool extend);
    std::optional<Cursorpos> forwardChar() const;
    std::optional<Cursorpos> backwardChar() const;
    std::optional<Cursorpos> findWordEnd() const;
    Cursorpos backwardWord() const;
    TextHit hitTest(Coord x, Coord y);

    // Changes of the text.
    EditMode mode() const { return {options.singleLine, options.rewrap}; }
    void changeText(const std::function<void(const TextBox&)>& change);
    void typeCharacter(char character);
    void insertCharacter(char character);
    void ruboutCharacter();
    void deleteCharacter();
    void insertReturnsToCursor(Coord below);
    /// Takes away the empty paragraphs that a click below the text added, as far as they are still empty and last.
    void dropUnusedPadding();
    void noteChange() {
        changed = true;
        ++changes;
    }
    void pasteOverSelection(int length, const std::function<void(const TextBox&)>& insert);
    bool roomForP(int length) const;
    bool checkTooLarge(int lengthBefore, std::string_view why);
    bool tooLargeP();
    Ref<MultiParagraph> removeRange(Cursorpos from, Cursorpos to);
    void removeInsertion(int from, int to);
    Ref<MultiParagraph> removeSelection();
    void restoreText(int offset, const MultiParagraph& removed);
    void reformat(const std::function<void()>& change);
    int cursorOffset() const { return text->findPositionFromBegin(cursor); }
    Cursorpos positionAt(int offset) const;

    // The selection.
    void clearSelection();
    void extendSelection(Cursorpos end);
    void drawDeltaSelectedChars(Cursorpos previousEnd);

    // Drawing and scrolling.
    /// So many pixels of the screen in the units of the page.
    Coord pixels(int count) const;
    TextBox textBox();
    void getYPosition(Coord& y, Coord& height) const;
    CaretPlace caretPlace();
    bool focusedP() const;
    bool showsFormP() const;
    bool behindHangingBlankP();
    void invertCaret();
    void invalidateText();
    void settleView();
    void maybeScroll();
    void scrollToCaretLine();
    void scrollToCaretColumn();
    void scrollTo(int newFirstLine, Coord newXScroll);
    void createEditorScrollBars();
    void placeScrollBars();
    void verifyEditOnScreen();

    SimpleWindow surface;
    DisplayState& displayState;
    Object* editedObject;
    EditorCallbacks callbacks;
    EditorOptions options;
    EditBox box;
    bool postFlag;
    TextColor textColor;
    Ref<MultiParagraph> originalText;
    Ref<MultiParagraph> text;
    bool changed = false;
    /// Counts the changes, so that one can tell whether any came after another.
    int changes = 0;
    /// The empty paragraphs that clicks below the text have added to lead to the click. Only what is typed after them
    /// makes them part of the text.
    struct Padding {
        int returns = 0;
        int changesAfter = 0;
        bool changedBefore = false;
    };
    std::optional<Padding> padding;
    /// The application is being asked to accept the text.
    bool offering = false;
    /// Expires with the editor, which a callback may delete.
    std::shared_ptr<const bool> lifetime = std::make_shared<const bool>(true);

    Cursorpos cursor;
    /// The ends of the selection in the order in which they were made.
    Cursorpos selectionAnchor = Cursorpos::none();
    Cursorpos selectionEnd = Cursorpos::none();
    bool mouseSelecting = false;
    /// The caret's left edge on the page; none while it is not shown.
    std::optional<Region> caretShown;

    int firstLine = 0;
    Coord xScroll = 0;
    std::unique_ptr<platform::Control> horizontalScrollBar;
    std::unique_ptr<platform::Control> verticalScrollBar;

    Owned<UndoItemBase> undoItem;
    /// The last change was typing, which the next character extends.
    bool typingRun = false;
};

/// Starts an edit and makes it the state's active one. An edit that is still open is accepted first; when its text
/// is refused, nothing starts and the answer is null.
Editor* starteditorDLL(EditorSetup setup, const SimpleWindow& displaySurface, DisplayState& displayState);

/// Null while no edit is open.
Editor* theEditor();

bool shiftKeyDownP();
bool controlKeyDownP();
/// Whether a character ends a word.
bool delimiterCharP(char character);

}  // namespace vireo
