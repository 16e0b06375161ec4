// The filler's side of the in-place editor: how an edit starts, and the calls that the editor makes back.

#include "fcore/text/editor/editor.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/fields/input_field.h"
#include "filler/document/fields/text_commands.h"
#include "filler/document/form/font_commands.h"
#include "filler/document/form/page.h"
#include "filler/document/host/dde.h"
#include "filler/document/host/tool.h"
#include "filler/shell/info_box/info_box.h"
#include "filler/shell/window/form_state.h"

namespace vireo {
namespace {

using platform::Key;

/// The editor works in the coordinates of the page, a graphic in those of its section.
Coord sectionTopOf(const GRAPHIC& graphic) {
    // A graphic that is on no page gets 0, so its section and page coordinates are taken as equal.
    // With a section that starts at 300, y 40 in the section is y 340 on the page: callers add
    // this value to go to the page and subtract it to come back.
    const PAGE* page = graphic.GETPAGE();
    return page ? page->GETSECTIONYOFFSET(graphic.GETSECTION()) : 0;
}

// The new text is moved on to the graphic, whose answer goes back to the editor. An object that is
// no graphic has nothing to store, so the edit counts as finished.
bool FINISHEDITCALLBACK(Object* object, Ref<MultiParagraph> newText) {
    auto* graphic = as<GRAPHIC>(object);
    return !graphic || graphic->FINISHEDIT(std::move(newText));
}

// Here an object that is no graphic gives false, the opposite of the default for finishing.
bool HANDLEPOSTEDITCALLBACK(Object* object, bool cancelled, bool isNew) {
    auto* graphic = as<GRAPHIC>(object);
    return graphic && graphic->HANDLEPOSTEDIT(cancelled, isNew);
}

void SETUPFONTMENUCALLBACK(const Font& font, bool /*moved*/) {
    SETUPFONTMENU(&font);
}

void SETUPINFOBOXCALLBACK(bool show) {
    SETUPINFOBOX(show);
}

void SETUPJUSTIFICATIONMENUCALLBACK(Justification justification) {
    SETJUSTIFICATIONMENU(justification);
}

// Leaves `region` as it was when the object is no graphic, so callers pass in one that is already
// initialized.
void GETCALLERREGIONCALLBACK(Object* object, Region& region) {
    const auto* graphic = as<GRAPHIC>(object);
    if (!graphic) return;
    // The area of an input field answers with the region of its whole field, if it has one; other
    // graphics answer with their own.
    const FORMFIELD* field = typep(graphic, type::inputField) ? graphic->GETFIELD() : nullptr;
    region = (field ? field : graphic)->getRegion(true).moved(0, sectionTopOf(*graphic));
}

// The editor asks with a point of the page, so the section's top is taken off y: 340 becomes 40 in
// a section that starts at 300.
bool INSIDEPFOREDITCALLBACK(Object* object, SimpleWindow& window, Coord x, Coord y) {
    const auto* graphic = as<GRAPHIC>(object);
    return graphic && graphic->INSIDEPFOREDIT(window, x, y - sectionTopOf(*graphic));
}

void SETCALLERTEXTCOLORCALLBACK(Object* object, TextColor color) {
    if (auto* graphic = as<GRAPHIC>(object)) graphic->setTextColor(color, true);
}

/// Without the post result the object may be gone.
void HANDLEAFTEREDITCALLBACK(bool finished, bool postResult, unsigned keyCode, Object* object) {
    if (!finished) return;
    const auto key = static_cast<Key>(keyCode);
    // `object` may be touched only inside this branch, because only a true post result vouches for
    // it.
    if (postResult && (key == Key::tab || key == Key::enter || key == Key::up || key == Key::down)) {
        auto* graphic = as<GRAPHIC>(object);
        // Ending the edit can bring another form to the front. The key then must not open an edit
        // in the form that was left.
        const bool stillActive = graphic && graphic->GETFORMSTATE() == _STATE;
        if (stillActive && !EDITFIELDMESSAGEEXISTP()) graphic->EDITNEXTITEM(key, shiftKeyDownP());
    }
    // An unlocked tool is given up after End or without a post result. After other keys it stays,
    // so that the edit opened by `EDITNEXTITEM` keeps its mode.
    if (_TOOLLOCKEDP == 0 && (!postResult || key == Key::end)) selectPointerTool();
}

void SETUPEDITORMENUBARCALLBACK(DisplayState& state) {
    if (auto* formState = as<FormState>(&state)) formState->SETTHEXXXMENU();
    SETUPINFOBOX(false);
    // Link values wait for as long as an edit is open, and this is where they are let in once it
    // has closed.
    if (!state.activeEditor) letWaitingLinkValuesIn();
}

EditorCallbacks editorCallbacks() {
    EditorCallbacks callbacks;
    callbacks.finishEdit = FINISHEDITCALLBACK;
    callbacks.handlePostEdit = HANDLEPOSTEDITCALLBACK;
    callbacks.setupFontMenu = SETUPFONTMENUCALLBACK;
    callbacks.setupInfoBox = SETUPINFOBOXCALLBACK;
    callbacks.setupJustificationMenu = SETUPJUSTIFICATIONMENUCALLBACK;
    callbacks.getCallerRegion = GETCALLERREGIONCALLBACK;
    callbacks.insidePForEdit = INSIDEPFOREDITCALLBACK;
    callbacks.setCallerTextColor = SETCALLERTEXTCOLORCALLBACK;
    callbacks.handleAfterEdit = HANDLEAFTEREDITCALLBACK;
    callbacks.setupEditorMenuBar = SETUPEDITORMENUBARCALLBACK;
    return callbacks;
}

/// Has the edit box follow a text that was justified anew.
void UPDATEXYPOSITION(Editor& editor) {
    if (!typep(editor.getEditedObject(), type::text)) return;
    EditBox box = editor.getBox();
    // The old width is kept because the next call writes into `box`. The box always moves, but the
    // lines are broken anew only if the width really changed.
    const Coord oldWidth = box.width;
    as<TEXT>(editor.getEditedObject())->GETXANDWIDTHFOREDIT(box.left, box.width);
    editor.moveBox(box);
    if (box.width != oldWidth) editor.rejustify(box.width);
}

}  // namespace

// Gives the input area that typing would fill next, or null. It needs the pointer tool, no open
// edit and a selection; lists, signatures and fields of another type than input have no such area.
INPUTFIELD* FormState::nextEntryArea() const {
    GRAPHIC* selected = firstSelected();
    if (_MOUSEMODE != MouseMode::select || activeEditor || !selected) return nullptr;
    // Either the field or its area may be selected, and both lead to the same area.
    auto* area = FIELDP(selected) ? selected->GETFIELD()->GETINPUTFIELD() : as<INPUTFIELD>(selected);
    const FORMFIELD* field = area ? area->GETFIELD() : nullptr;
    if (!field || field->fieldType != FIELDTYPE::input || area->listP() || field->SIGNATUREFIELDP()) return nullptr;
    return area;
}

void FormState::drawNextEntryFrame() {
    INPUTFIELD* area = nextEntryArea();
    if (!area || area->GETPAGE() != currentPage) return;
    Region region;
    // Asking through the editor's own callback puts this frame exactly where the frame of an open
    // edit would be.
    GETCALLERREGIONCALLBACK(area, region);
    Editor::drawFrame(surface, region);
    // What is typed there replaces the whole text.
    area->DISPLAYVALUESELECTED(surface, surface.pageOffset.x, surface.pageOffset.y + sectionTopOf(*area));
}

void FormState::invalidateEntryFrame(const GRAPHIC& graphic) {
    // Unlike `nextEntryArea`, this asks nothing about mouse mode, open edit or field type, so a
    // frame can still be wiped after the conditions for drawing it have ended. The cast only
    // serves the callback's parameter type; the area is just read.
    INPUTFIELD* area =
        FIELDP(&graphic) ? graphic.GETFIELD()->GETINPUTFIELD() : as<INPUTFIELD>(const_cast<GRAPHIC*>(&graphic));
    if (!area) return;
    Region region;
    GETCALLERREGIONCALLBACK(area, region);
    Editor::invalidateFrame(surface, region);
}

Editor* FormState::STARTEDITOR(EditorSetup setup) {
    // Null for anything but an input field. Such an object scrolls both ways and has no frame,
    // while an input field follows its own scroll settings.
    const auto* area = as<INPUTFIELD>(setup.editedObject);
    EditorOptions& options = setup.options;
    options.arrowsLeave = true;
    options.tabEscLeave = true;
    options.sizeCheck = true;
    options.verticalScroll = !area || area->vertScroll;
    options.horizontalScroll = !area || area->horzScroll;
    options.frame = area != nullptr;
    setup.callbacks = editorCallbacks();
    // The place and text to resume are taken out as they are used, so they apply to this one edit
    // and not to the next.
    setup.place = std::exchange(resumedPlace, std::nullopt);
    setup.startText = std::exchange(resumedText, nullptr);
    // Where the user edits now is where they go on on that page.
    const auto* graphic = as<GRAPHIC>(setup.editedObject);
    const PAGE* page = graphic ? graphic->GETPAGE() : nullptr;
    // Also drops entries whose field no longer exists, so the list does not fill up with dead
    // references.
    std::erase_if(keptEntries, [page](const KeptEntry& kept) {
        const FORMFIELD* field = kept.field.get();
        return !field || field->GETPAGE() == page;
    });
    // `options` refers into `setup`, so everything has to be written before it is moved away here.
    return starteditorDLL(std::move(setup), surface, *this);
}

// Needs an open edit. The editor is justified first, since the box is then worked out from the
// result.
void FormState::justifyEdit(Justification chosen) {
    activeEditor->setTextJustify(chosen);
    UPDATEXYPOSITION(*activeEditor);
    SETJUSTIFICATIONMENU(chosen);
}

}  // namespace vireo
