/*
 * Lets the user edit texts on the page and create new ones. A press goes to the open edit, to
 * another text, or into a rectangle that will become a new text block; `CREATETEXTINTERNAL` makes
 * the text from such a rectangle and opens it. The pointer tool comes in through
 * `HANDLEEDITSELECT`, which switches to this tool. As only one edit can be open, starting another
 * first ends the current one, which may fail.
 */
#include "filler/shell/editing/text_tool.h"

#include "fcore/text/editor/editor.h"
#include "fcore/text/window/message_box.h"
#include "filler/document/fields/text.h"
#include "filler/document/form/form.h"
#include "filler/document/form/page.h"
#include "filler/document/form/section.h"
#include "filler/document/graphics/tools/creation_tool.h"
#include "filler/shell/editing/quick_menus.h"
#include "filler/shell/editing/tools.h"
#include "filler/shell/window/form_state.h"

namespace vireo {
namespace {

TEXT* editableTextAt(const FormState& state, const MouseInput& mouse) {
    Hits found;
    state.currentPage->FINDGRAPHICFOREDIT(mouse.section, found, mouse.x, mouse.y);
    // Only the first hit counts, so a text behind another graphic is not found.
    return !found.empty() && typep(found.front(), type::text) ? as<TEXT>(found.front()) : nullptr;
}

void editWithTextTool(FormState& state, TEXT& text, Point point) {
    state.clearSelectedObjects();
    SELECTTOOL(MouseMode::editText, false);
    text.EDITSTRING(point.x, point.y, false, false);
}

void startTextBlock(MouseInput mouse) {
    SETUPCREATERECTANGLEOBJECT(TYPEMAKING::textBlock, _TEXTCURSOR);
    // `mouse` is a copy, so only the rectangle tool sees the press without Shift.
    mouse.shift = false;
    DRAWRECTANGLEMOUSEDOWN(mouse);
}

Owned<Font> fontForNewText(const FormState& state) {
    // A copy, so that adding the default style leaves the form's current font as it was.
    Owned<Font> font = state.font.copyFont();
    if (!font->getStyle()) font->setTextStyleOnly(state.form.GETSTYLE(LOADRCSTRING(Msg::defaultStyle)));
    return font;
}

}  // namespace

void EDITGRAPHICMOUSEDOWN(const MouseInput& mouse) {
    FormState& state = *activeFormState();
    Editor* editor = state.activeEditor;
    const TEXT* hit = editableTextAt(state, mouse);
    if (editor && hit && hit == editor->getEditedObject()) {
        const Point point = pagePointOf(mouse);
        return mouse.rightButton ? HANDLEEDITORRIGHTMOUSECLICK(state, point) : editor->moveCursorTo(point.x, point.y);
    }

    // Must be worked out before `endEdit`, which closes the editor. Unless the tool is locked, a
    // click beside the text only ends the edit; with a locked tool it goes on to the next text.
    const bool toolUsedUp = editor && !hit && _TOOLLOCKEDP == 0;
    // Goes on only if the edit did end and neither the form nor the tool has changed meanwhile.
    if (!state.endEdit() || _STATE != &state || _MOUSEMODE != MouseMode::editText) return;
    if (toolUsedUp) return selectPointerTool();

    // Ending the edit may have deleted a text, so the click is looked up again.
    if (TEXT* text = editableTextAt(state, mouse)) {
        text->EDITSTRING(mouse.x, mouse.y, false, false);
    } else if (mouse.leftButton) {
        startTextBlock(mouse);
    }
}

void EDITGRAPHICMOUSEMOVE(const MouseInput& mouse) {
    const FormState& state = *activeFormState();
    SETCURRENTMOUSECURSOR(editableTextAt(state, mouse) ? _IBEAMCURSOR : _TEXTCURSOR);
    const Point point = pagePointOf(mouse);
    if (state.activeEditor) state.activeEditor->handleMouseMove(mouse.buttonHeld, point.x, point.y);
}

void editorMouseUp(const MouseInput& mouse) {
    const Point point = pagePointOf(mouse);
    if (_STATE->activeEditor) _STATE->activeEditor->handleMouseUp(point.x, point.y);
}

void HANDLESTARTEDITOR(const MouseInput& mouse) {
    FormState& state = *activeFormState();
    const Point point = pagePointOf(mouse);
    if (state.activeEditor || HANDLEEDITSELECT(state, point)) return;

    Hits found;
    state.currentPage->findGraphicForSelect(found, point.x, point.y, false);
    if (!found.empty() && typep(found.front(), type::text)) editWithTextTool(state, *as<TEXT>(found.front()), point);
}

bool HANDLEEDITSELECT(FormState& state, std::optional<Point> point) {
    GRAPHIC* selected = state.firstSelected();
    // The count is tested before the type, so `selected` is not null by then.
    if (_MOUSEMODE != MouseMode::select || state.getSelectedObjects().size() != 1 || !typep(selected, type::text))
        return false;
    // Without a point the selected text is opened wherever the mouse is.
    if (point && !selected->insideP(point->x, point->y)) return false;

    const Region box = selected->getRegion(true);
    // The edit starts at the top left of the text, even if the click was elsewhere in it.
    editWithTextTool(state, *as<TEXT>(selected), {box.left, box.top});
    return true;
}

void CREATETEXTINTERNAL(SECTION& section, Coord x, Coord y, Coord width, Coord height) {
    constexpr int smallestPixels = 10;
    FormState* state = activeFormState();
    // Reset before any return, so a failed attempt still leaves the rectangle mode.
    _DRAWRECTANGLESTART = false;
    _MOUSEMODE = MouseMode::editText;
    if (!state || !state->endEdit()) return;

    const Coord smallest = state->surface.convertPixelstoLogical(smallestPixels);
    // If ten pixels are 150 units, 40 by 60 counts as a click and becomes 0 by 0, while 300 by 60
    // is neither click nor block and only beeps.
    if (width < smallest) width = 0;
    if (height < smallest) height = 0;
    if ((width == 0) != (height == 0)) return beep();

    Ref<MultiParagraph> empty = makeRef<MultiParagraph>("", fontForNewText(*state), state->justification);
    // The section owns the text from here on; the reference is only for opening it.
    TEXT& text = section.ADDGRAPHIC(makeOwned<TEXT>(&section, std::move(empty), x, y, width, height));
    text.EDITSTRING(x, y, true, false);
}

}  // namespace vireo
