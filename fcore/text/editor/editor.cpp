// How an edit starts and ends, and what the editor tells the application.

#include "fcore/text/editor/editor.h"

#include <utility>

#include "fcore/text/window/display_state.h"
#include "platform/gui/control.h"

namespace vireo {
namespace {

constexpr int caretBlinkMilliseconds = 500;

Owned<Editor> _TheEditor;

}  // namespace

Editor* theEditor() {
    return _TheEditor.get();
}

Editor* starteditorDLL(EditorSetup setup, const SimpleWindow& displaySurface, DisplayState& displayState) {
    if (_TheEditor) _TheEditor->finish(false);
    // An editor is still here if the application refused the old text, or if its handlePostEdit
    // has opened another edit.
    if (_TheEditor) return nullptr;
    if (platform::Window* window = displaySurface.window) {
        if (setup.setFocus) window->setFocus();
        window->update();
        window->startTimer(Editor::timerId, caretBlinkMilliseconds);
    }
    _TheEditor = makeOwned<Editor>(setup, displaySurface, displayState);
    // begin calls back into the application, so theEditor() must already have its answer.
    _TheEditor->begin(setup);
    return _TheEditor.get();
}

bool DisplayState::finishedit(bool force) {
    if (viewType() != ViewType::formLayout || !activeEditor) return true;
    if (activeEditor->finish(false)) return true;
    // The second try cancels: it drops the refused text without offering it again, and so
    // succeeds.
    return force && activeEditor->finish(true);
}

Editor::Editor(const EditorSetup& setup, const SimpleWindow& displaySurface, DisplayState& displayState)
    : surface(displaySurface),
      displayState(displayState),
      editedObject(setup.editedObject),
      callbacks(setup.callbacks),
      options(setup.options),
      box(setup.box),
      postFlag(setup.postFlag),
      textColor(setup.textColor),
      originalText(setup.text) {
    // The editor works on a copy, so cancelling leaves the original characters alone. startText
    // goes before the original text, and with neither the edit begins empty.
    adoptText(setup.startText ? setup.startText->copyMP()
              : originalText  ? originalText->copyMP()
                              : makeRef<MultiParagraph>());
}

Editor::~Editor() = default;

void Editor::adoptText(Ref<MultiParagraph> copy) {
    text = std::move(copy);
    text->fillEmptyParagraphs();
    text->visible = true;
}

// Later choices override earlier ones: the click sets the caret, initialLine may move it,
// selectAll then spans the text, and a stored place replaces both caret and selection and ends the
// mouse drag.
void Editor::begin(const EditorSetup& setup) {
    const TextHit hit = text->findPositionFromXY(textBox(), setup.clickX, setup.clickY);
    cursor = hit.position;
    if (setup.insertReturnsToClick && hit.below > 0) insertReturnsToCursor(hit.below);
    if (setup.initialLine >= 0) setCursorpos(0, setup.initialLine);

    // The click that started the edit may go on to drag a selection.
    selectionAnchor = cursor;
    mouseSelecting = true;
    if (setup.selectAll && !text->emptyStringP()) {
        selectionAnchor = {};
        selectionEnd = text->endString();
    }
    if (setup.place) {
        cursor = positionAt(setup.place->caret);
        selectionAnchor = positionAt(setup.place->anchor);
        selectionEnd = cursor;
        mouseSelecting = false;
    }

    invalidateText();
    invalidateFrame();
    verifyEditOnScreen();
    drawCursor();
    updateFontMenu(true);
    // Set before setupEditorMenuBar is called, so that the callback finds the edit through the
    // state it is given.
    displayState.activeEditor = this;
    if (callbacks.setupEditorMenuBar) callbacks.setupEditorMenuBar(displayState);
    createEditorScrollBars();
}

bool Editor::finish(bool cancel, bool* postResult) {
    if (postResult) *postResult = false;
    // What the application does about an offered text may try to end the edit too. Only cancelling can succeed.
    if (offering && !cancel) return false;
    // This comes before the text is offered, so that the application does not receive unused empty
    // paragraphs that a click added.
    dropUnusedPadding();
    eraseCursor();
    if (changed && !cancel) {
        const std::weak_ptr<const bool> alive = lifetime;
        const bool accepted = offerText();
        // The callback has already ended this edit and deleted the editor, so no member may be
        // touched from here on.
        if (alive.expired()) return true;
        if (!accepted) return false;
    }

    invalidateText();
    invalidateFrame();
    if (surface.window) surface.window->stopTimer(timerId);
    // abandon deletes this editor, so whatever the calls after it need is copied to locals first.
    // handlePostEdit runs last, when the old edit is gone and a new one may begin.
    const EditorCallbacks application = callbacks;
    DisplayState& state = displayState;
    Object* const object = editedObject;
    const bool wasChanged = changed;
    const bool flag = postFlag;
    abandon(state);

    if (application.setupEditorMenuBar) application.setupEditorMenuBar(state);
    // An object that the edit was to give its first text is the application's to drop, changed or not.
    const bool result =
        (!wasChanged && !flag) || !application.handlePostEdit || application.handlePostEdit(object, cancel, flag);
    // With no change and no post flag the answer is true without asking. A cancelled change is
    // still reported, with `cancel` true.
    if (postResult) *postResult = result;
    return true;
}

bool Editor::offerText() {
    if (!callbacks.finishEdit) return true;
    // The object may take another size with its new text, and the frame was drawn around the present one.
    invalidateFrame();
    // The callback is copied because it may delete the editor, and with it the function object
    // that is running.
    const auto finishEdit = callbacks.finishEdit;
    const std::weak_ptr<const bool> alive = lifetime;
    offering = true;
    // The application gets a copy of its own, so after a refusal the edit can go on changing
    // `text`.
    const bool accepted = finishEdit(editedObject, text->copyMP());
    if (!alive.expired()) offering = false;
    return accepted;
}

void Editor::abandon(const DisplayState& state) {
    // A state without the open edit is left alone, so deleting one display does not end an edit in
    // another.
    if (!_TheEditor || &_TheEditor->displayState != &state) return;
    if (_TheEditor->originalText) _TheEditor->originalText->visible = true;
    // The state's pointer is cleared before the editor goes, or it would be left dangling.
    _TheEditor->displayState.activeEditor = nullptr;
    _TheEditor.reset();
}

Region Editor::callerRegion() const {
    Region region = {box.left, box.top, box.left + box.width, box.top + box.height};
    if (callbacks.getCallerRegion) callbacks.getCallerRegion(editedObject, region);
    return region;
}

const Font* Editor::getCurrentFont() const {
    return text->getFontAt(selectionP(), selectionStart());
}

void Editor::updateFontMenu(bool moved) {
    if (callbacks.setupJustificationMenu) callbacks.setupJustificationMenu(text->getJustificationAt(selectionStart()));
    const Font* font = getCurrentFont();
    // Without a font at the caret the font menu stays as it is.
    if (font && callbacks.setupFontMenu) callbacks.setupFontMenu(*font, moved);
}

void Editor::setTextColor(TextColor color) {
    textColor = color;
    // Ends the typing run, so that the next character does not extend the last change. The color
    // goes to the application at once and does not set `changed`, so a new color alone gives
    // finish no text to offer.
    typingRun = false;
    invalidateText();
    if (callbacks.setCallerTextColor) callbacks.setCallerTextColor(editedObject, color);
}

}  // namespace vireo
