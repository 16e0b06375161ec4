// A form's pages: their order, which one is shown, and how it is drawn.

#include <algorithm>

#include "filler/document/fields/form_field.h"
#include "filler/document/form/form.h"
#include "filler/document/form/form_globals.h"
#include "filler/document/form/page.h"
#include "filler/document/form/section.h"
#include "filler/document/host/drawing_state.h"
#include "filler/document/host/form_view.h"
#include "filler/document/host/messages.h"
#include "platform/gui/window.h"

namespace vireo {
namespace {

// Stands in for both width and height, so a form without pages still has a positive size to divide
// by when zooming.
constexpr Coord sizeWithoutPages = 10;
constexpr Color templateOutline = platform::rgb(255, 100, 255);

void drawPage(SimpleWindow& window, PAGE& page, Point at) {
    if (_PRINTINGFORM && !_PRINTBACKGROUND) {
        page.DISPLAYVALUESONLY(window, at.x, at.y);
    } else {
        page.DISPLAY(window, at.x, at.y);
    }
}

void fillAround(const SimpleWindow& window, const Region& page) {
    // Shifts the window's region into the coordinates of the page. With a page offset of 50
    // across, a region from 0 to 800 becomes -50 to 750.
    const Region all = window.getWindowRegion().moved(-window.pageOffset.x, -window.pageOffset.y);
    // The strips to the right and left run the full height and those below and above the full
    // width, so they overlap at the corners, which does not show in a single colour. For a window
    // from 0 to 100 and a page from 20 to 80, the side strips cover 80 to 100 and 0 to 20.
    const Region sides[] = {{page.right, all.top, all.right, all.bottom},
                            {all.left, page.bottom, all.right, all.bottom},
                            {all.left, all.top, page.left, all.bottom},
                            {all.left, all.top, all.right, page.top}};
    for (const Region& side : sides) {
        // A page that reaches past an edge of the window gives a strip of zero or negative size
        // there.
        if (side.width() > 0 && side.height() > 0) {
            window.drawFilledRectangle(side.left, side.top, side.right, side.bottom, platform::color::workspace);
        }
    }
}

}  // namespace

// The first page speaks for the whole form, whatever the sizes of the others.
Coord Form::getWidth() const {
    return pages.empty() ? sizeWithoutPages : pages.front()->width;
}

Coord Form::GETHEIGHT() const {
    return pages.empty() ? sizeWithoutPages : pages.front()->height;
}

Region Form::getRegion() const {
    return {0, 0, getWidth(), GETHEIGHT()};
}

void Form::ZOOMTOFIT() const {
    FormView* view = activeFormView();
    if (!view || getWidth() <= 0 || GETHEIGHT() <= 0) return;
    Coord width = 0, height = 0;
    view->surface.getWindowInsideSize(width, height);
    // The smaller ratio lets the page fit both ways: a window of 800 by 600 and a page of 400 by
    // 600 give 2 and 1, so the zoom is 1.
    ZOOM(std::min(static_cast<float>(width) / getWidth(), static_cast<float>(height) / GETHEIGHT()));
    if (view->surface.window) view->setNewScrollPosition(*view->surface.window, 0, 0);
}

// Numbers start at 1, and one out of range gives null, which callers rely on instead of checking
// the range themselves.
PAGE* Form::GETPAGE(int number) const {
    return number >= 1 && number <= GETTOTALPAGES() ? pages[number - 1].get() : nullptr;
}

int Form::GETCURRENTPAGENUMBER(const PAGE* page) {
    return page ? page->pageNumber : 1;
}

void Form::repaintWindow() const {
    if (formState && formState->surface.window) formState->surface.window->invalidate();
}

// The two globals take this form's grid before the page is shown. A null page means the first one.
void Form::SETCURRENT(PAGE* page) {
    _USEVERTICALLEADINGGRID = useVerticalLeadingGrid;
    _POINTSVERTICALRULER = verticalLeadingGrid;
    if (formState) formState->SETCURRENT(page ? page : GETPAGE(1));
    repaintWindow();
}

// Tells whether the page changed; an unknown number or the page already shown causes no repaint.
bool Form::SETPAGENUMBERED(const FormView& view, int number) {
    PAGE* page = GETPAGE(number);
    if (!page || page == view.currentPage) return false;
    SETCURRENT(page);
    return true;
}

// Must follow each change to the list, since inserting and deleting use a page's number to find
// its position.
void Form::renumberPages() {
    int16_t number = 0;
    for (const Owned<PAGE>& page : pages) page->pageNumber = ++number;
}

PAGE& Form::INSERTNEWPAGE(const PAGE* after, Owned<PAGE> page, bool makeCurrent) {
    // A page's number, counted from 1, is also the index just behind it: after page 2 the new page
    // goes to index 2 and becomes page 3. Without a page to follow, it goes to the front.
    PAGE& inserted = **pages.insert(pages.begin() + (after ? after->pageNumber : 0), std::move(page));
    inserted.form = this;
    renumberPages();
    if (!inserted.sections.empty()) FIXUPALLFIELDIDS(inserted.sections.front()->graphics);
    if (makeCurrent) SETCURRENT(&inserted);
    if (formState) formState->HANDLEUPDATEGOTOPAGEMENU();
    return inserted;
}

void Form::DELETEPAGE(PAGE& page) {
    if (pages.size() <= 1) return ERRORMESSAGE(Msg::cannotDeleteOnlyPage);
    // Editing and selection end while the page is still in place, as they may concern its
    // graphics.
    if (formState) {
        formState->finishedit(true);
        formState->clearSelectedObjects();
    }
    CLEARUNDO();
    pendingChanges.discard();

    const int index = page.pageNumber - 1;
    // Keeps the page alive for the clean-up below. It is destroyed on return, and the caller's
    // reference with it.
    const Owned<PAGE> removed = std::move(pages[index]);
    pages.erase(pages.begin() + index);
    renumberPages();
    // The index equals the number of the page before the removed one. Deleting page 3 shows page
    // 2, and deleting page 1 gives 0, which is raised to 1 for the new first page.
    SETCURRENT(GETPAGE(std::max(index, 1)));
    if (formState) formState->HANDLEUPDATEGOTOPAGEMENU();

    // The index of fields must let go of them before the page is destroyed.
    removed->FINDGRAPHIC([this](GRAPHIC& graphic) {
        if (const auto* field = as<FORMFIELD>(&graphic)) fieldIndex.remove(*field);
        return FINDGRAPHICRESULT::goOn;
    });
    removed->BEFOREREMOVE();
}

Form::SpecialPrintObjects Form::ANYSPECIALPRINTOBJECTS() const {
    SpecialPrintObjects found;
    FINDGRAPHIC([&](GRAPHIC& graphic) {
        found.popupNotes |= graphic.typeId() == type::popupNote;
        found.actionButtons |= graphic.typeId() == type::actionButton;
        return FINDGRAPHICRESULT::goOn;
    });
    return found;
}

void Form::DISPLAY(SimpleWindow& window, PAGE& page) const {
    const Point origin = page.GETFORMOFFSET();
    if (_PRINTINGFORM) return drawPage(window, page, origin);

    Region sheet = page.GETFORMCOORDINATES();
    if (!filledForm && !page.sections.empty()) {
        const SECTION& last = *page.sections.back();
        // A template's sheet ends with its last section, not with the page: origin 20, section
        // offset 500 and height 100 put the bottom at 620.
        sheet.bottom = origin.y + page.GETSECTIONYOFFSET(&last) + last.sectionHeight;
    }
    fillAround(window, sheet);
    drawPage(window, page, origin);
    if (!filledForm) {
        // The outline is drawn last, or the page would paint over it.
        const Coord outlineWidth = window.convertPixelstoLogical(1) + 2;
        window.drawRectangleOutline(sheet.left, sheet.top, sheet.right, sheet.bottom, outlineWidth, templateOutline);
    }
}

void Form::PRINT(SimpleWindow& window, int index) const {
    // The index counts from 0 and page numbers from 1. An index without a page prints nothing.
    if (PAGE* page = GETPAGE(index + 1)) drawPage(window, *page, {page->leftMargin, page->topMargin});
}

}  // namespace vireo
