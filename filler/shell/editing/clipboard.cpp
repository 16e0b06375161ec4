/*
 * Cuts, clears, copies and pastes graphics through a clipboard of the program's own, _COPYOBJECTS,
 * while the system's clipboard only gets a format that announces the copy. Each command leaves one
 * undo step that holds what it needs to go back: the former clipboard, the removed graphics or the
 * former selection. Pasting takes two stages, as HANDLEPASTE arms a tool and the next mouse press
 * places the copies. The clipboard always holds copies, so later changes to the form do not reach
 * it.
 */
#include "filler/shell/editing/clipboard.h"

#include <algorithm>

#include "fcore/object/core/scoped.h"
#include "filler/document/fields/input_field.h"
#include "filler/document/fields/selection_item.h"
#include "filler/document/form/form.h"
#include "filler/document/form/page.h"
#include "filler/document/form/section.h"
#include "filler/document/graphics/bitmap_graphic.h"
#include "filler/document/graphics/form_pictures.h"
#include "filler/document/graphics/tools/drag.h"
#include "filler/document/host/cursors.h"
#include "filler/document/host/object_clipboard.h"
#include "filler/document/host/undo.h"
#include "filler/shell/editing/moving.h"
#include "filler/shell/editing/tools.h"
#include "filler/shell/info_box/info_box.h"
#include "filler/shell/window/form_state.h"
#include "platform/gui/clipboard.h"

namespace vireo {

// True only while replaceClipboard makes its copies.
bool _MAKINGCUTPASTECOPY = false;
// The distance that pasted copies move, set by COPYOBJECTS just while it copies.
Coord _COPYDELTAX = 0, _COPYDELTAY = 0;
Form* _FORMOWNINGCLIPBOARD = nullptr;

namespace {

using Graphics = std::vector<Owned<GRAPHIC>>;

/// The object clipboard. Its copies belong to no form.
Graphics _COPYOBJECTS;

void addToSection(SECTION& section, Owned<GRAPHIC> graphic) {
    // The graphic has been moved from here on, so the picture is reached through the returned
    // reference.
    GRAPHIC& added = section.ADDGRAPHIC(std::move(graphic), true, true);
    if (auto* picture = as<BITMAPGRAPHIC>(&added)) picture->UNDOCUT();
}

/// Undoing it brings back the clipboard as it was before a copy.
class UNDOCOPY : public UNDOITEM {
public:
    VIREO_OBJECT(147);

    explicit UNDOCOPY(Graphics previous) : previousClipboard(std::move(previous)) {}

    bool doUndo() override {
        _COPYOBJECTS = std::move(previousClipboard);
        return true;
    }
    // Only the clipboard changes, not the form.
    bool changesForm() const override { return false; }

private:
    Graphics previousClipboard;
};

/// Keeps what was cut or cleared, and for a cut the clipboard as it was before.
class UNDOCUT : public UNDOITEM {
public:
    VIREO_OBJECT(146);

    explicit UNDOCUT(SECTION& from) : section(from) {}

    bool doUndo() override {
        section.VERIFYCORRECTPAGE(_STATE);
        // The selection is emptied first, so that just the graphics put back end up selected.
        _STATE->clearSelectedObjects();
        // Ownership goes back to the section, and the exchange leaves the step's own list empty.
        for (Owned<GRAPHIC>& graphic : std::exchange(removed, {})) addToSection(section, std::move(graphic));
        // Not set after a clear, which leaves the clipboard alone. Set but empty means that the
        // clipboard was empty before the cut, and it becomes so again.
        if (previousClipboard) _COPYOBJECTS = std::move(*previousClipboard);
        return true;
    }

    Graphics removed;
    std::optional<Graphics> previousClipboard;

private:
    // A reference, so the section must outlive the undo step.
    SECTION& section;
};

/// Undoing it deletes what was pasted and selects what was selected before.
class UNDOPASTE : public UNDOITEM {
public:
    VIREO_OBJECT(148);

    UNDOPASTE(std::vector<GRAPHIC*> copies, std::vector<SelectableObject*> selected)
        : pasted(std::move(copies)), formerSelection(std::move(selected)) {}

    bool doUndo() override {
        // Takes the first graphic, so the step must never be made with an empty list;
        // HANDLEPASTEMOUSEDOWN sees to that.
        pasted.front()->VERIFYCORRECTPAGE(_STATE);
        // Comes before the removal, so that the selection no longer refers to the copies when they
        // go.
        _STATE->resetSelectedObjects(formerSelection);
        for (GRAPHIC* graphic : pasted) graphic->GETSECTION()->REMOVEGRAPHIC(*graphic);
        return true;
    }

private:
    // Pointers without ownership; the section owns the copies.
    std::vector<GRAPHIC*> pasted;
    std::vector<SelectableObject*> formerSelection;
};

/// Puts copies of the graphics on the clipboard and gives what it held before.
Graphics replaceClipboard(const std::vector<GRAPHIC*>& graphics) {
    const Scoped copying(_MAKINGCUTPASTECOPY, true);
    Graphics copies;
    for (const GRAPHIC* graphic : graphics) copies.push_back(Object::copy(graphic));
    // The new copies are complete before the old clipboard is given up, and the caller becomes the
    // owner of the old one.
    return std::exchange(_COPYOBJECTS, std::move(copies));
}

void announceCopy() {
    platform::ClipboardContents contents;
    contents.formats.emplace(_CFRUDOZIVER, "");
    platform::setClipboard(std::move(contents));
    _FORMOWNINGCLIPBOARD = nullptr;
}

// The centre of the box around the whole group, not an average of the graphics. A box from left
// 100 with width 40 has its centre at 120. Without a box the result comes from an empty region.
Point FINDCENTROID(const Graphics& graphics) {
    std::vector<GRAPHIC*> group;
    for (const auto& graphic : graphics) group.push_back(graphic.get());
    const Region box = GETGROUPREGION(group).value_or(Region{});
    return {box.left + box.width() / 2, box.top + box.height() / 2};
}

/// Adds moved copies of the clipboard to a section, selected, and gives them.
std::vector<GRAPHIC*> COPYOBJECTS(SECTION& section, Point offset) {
    Graphics copies;
    {
        const Scoped dx(_COPYDELTAX, offset.x);
        const Scoped dy(_COPYDELTAY, offset.y);
        for (const auto& graphic : _COPYOBJECTS) copies.push_back(Object::copy(graphic.get()));
    }
    std::vector<GRAPHIC*> placed;
    for (Owned<GRAPHIC>& copy : copies) {
        const auto* picture = as<BITMAPGRAPHIC>(copy.get());
        // A picture that the form does not accept is left out, and the other graphics are still
        // pasted.
        if (picture && picture->bitmap && !addPicture(*section.GETFORM(), *picture->bitmap)) continue;
        // The pointer is noted before the move empties the owner; the graphic itself stays where
        // it is in memory.
        placed.push_back(copy.get());
        addToSection(section, std::move(copy));
    }
    return placed;
}

}  // namespace

bool fillInObjectP(const GRAPHIC& graphic) {
    return graphic.GETFIELD() || graphic.GETTABLE() || as<INPUTFIELD>(&graphic) || as<SELECTIONITEM>(&graphic) ||
           typep(&graphic, type::tableRow) || typep(&graphic, type::tableColumn) || typep(&graphic, type::actionButton);
}

// Drops a graphic when one that contains it is also listed, since it goes along with its
// container: of a group, its member and a separate line, the group and the line remain. Table
// fields are dropped in any case. The order is kept.
std::vector<GRAPHIC*> NOINFERIORLIST(const std::vector<GRAPHIC*>& graphics) {
    std::vector<GRAPHIC*> outermost = graphics;
    std::erase_if(outermost, [&](const GRAPHIC* graphic) {
        const auto contains = [graphic](const GRAPHIC* other) { return other != graphic && graphic->ancestorP(other); };
        // Searches the full list that was passed in, because the one being thinned out is
        // changing.
        return typep(graphic, type::tableField) || std::any_of(graphics.begin(), graphics.end(), contains);
    });
    return outermost;
}

// An empty filter lets every graphic through. With clear set, the graphics are removed without
// being put on the clipboard.
void HANDLECUT(const std::function<bool(const GRAPHIC&)>& filter, bool clear) {
    FormState* state = activeFormState();
    if (!state) return;
    std::vector<GRAPHIC*> graphics = state->GETOBJECTSTOCUT();
    if (filter) std::erase_if(graphics, [&](const GRAPHIC* graphic) { return !filter(*graphic); });
    if (graphics.empty()) return;

    const WaitCursor wait;
    // All the graphics are taken out of the first one's section, so they must share it.
    SECTION& section = *graphics.front()->GETSECTION();
    auto step = makeOwned<UNDOCUT>(section);
    state->clearSelectedObjects();
    // The copies are made while the graphics are still in their section. The originals go to the
    // undo step, not to the clipboard.
    if (!clear) step->previousClipboard = replaceClipboard(graphics);
    for (GRAPHIC* graphic : graphics) step->removed.push_back(section.REMOVEGRAPHIC(*graphic));

    state->modify();
    ADDUNDO(std::move(step));
    announceCopy();
    SETUPINFOBOX(false);
}

// The form is not marked as modified, since only the clipboard changes.
void HANDLECOPY(FormState& state) {
    const std::vector<GRAPHIC*> graphics = state.GETOBJECTSTOCUT();
    if (graphics.empty()) return;
    const WaitCursor wait;
    ADDUNDO(makeOwned<UNDOCOPY>(replaceClipboard(graphics)));
    announceCopy();
}

void DELETECOPYOBJECTS() {
    // Former clipboards that undo steps hold are not affected.
    _COPYOBJECTS.clear();
}

bool objectsToPasteP() {
    return !_COPYOBJECTS.empty() && CHECKOBJECTSFORFILLERPASTE(_COPYOBJECTS);
}

void HANDLEPASTE() {
    if (!objectsToPasteP()) return;
    // Nothing is copied yet; that waits for the mouse press.
    SELECTTOOL(MouseMode::paste, false);
    SETCURRENTMOUSECURSOR(_COPYOBJECTCURSOR);
}

// Needs an active form window, as the state is used without a test.
void HANDLEPASTEMOUSEDOWN(const MouseInput& mouse) {
    FormState& state = *activeFormState();
    const Point click = pagePointOf(mouse);
    const Point centre = snapped(FINDCENTROID(_COPYOBJECTS));
    // Noted before the selection is cleared, for the undo step to restore.
    std::vector<SelectableObject*> formerSelection = state.getSelectedObjects();

    const WaitCursor wait;
    state.clearSelectedObjects();
    // Ends the paste tool, so one HANDLEPASTE gives one paste.
    selectPointerTool();
    const std::vector<GRAPHIC*> pasted =
        COPYOBJECTS(state.currentPage->GETSECTIONFORNEWGRAPHIC(), {click.x - centre.x, click.y - centre.y});
    // Happens when every graphic was a picture that the form did not accept; there is then nothing
    // to undo or drag.
    if (pasted.empty()) return;

    state.modify();
    ADDUNDO(makeOwned<UNDOPASTE>(pasted, std::move(formerSelection)));
    SETUPCOPYMOVE(pasted, click);
}

}  // namespace vireo
