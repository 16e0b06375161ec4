/*
 * Builds the bar at the foot of the frame and keeps its cells in step with the active form window.
 * The bar pulls its texts: the functions at the end store a value or ask for a redraw, and
 * cellText works out what a cell says. Clicks turn the page, switch the comment cell, or open a
 * list whose items and effects come from statusListOf and chooseStatusItem. One bar exists at a
 * time, held by _STATUSWND, and the calls from outside do nothing while it is null.
 */
#include "filler/shell/bars/status_bar.h"

#include <memory>

#include "fcore/object/values/date_time_value.h"
#include "fcore/text/rich/multi_paragraph.h"
#include "filler/document/form/form.h"
#include "filler/document/host/status_line.h"
#include "filler/shell/bars/icon_catalog.h"
#include "filler/shell/bars/status_lists.h"
#include "filler/shell/frame/frame.h"
#include "filler/shell/info_box/info_box.h"
#include "filler/shell/window/form_state.h"
#include "filler/shell/window/pages.h"
#include "platform/bars/popup_list.h"
#include "platform/bars/status_bar.h"
#include "platform/system/files.h"

namespace vireo {
namespace {

constexpr int _COMMENTTIMER = 1;
// Ten seconds between redraws, so the time in the comment cell can lag by about that much.
constexpr int clockMilliseconds = 10'000;

constexpr IconDrawing _STATUSICONBARSBITMAP{.shapes = "M2.5 4.5h15v11h-15z",
                                            .tinted = "M2.5 4.5h15v4h-15zm5 0v4m5-4v4"};
constexpr IconDrawing _STATUSPAGEUPBITMAP{.marks = "m12 5.5-4.5 4.5 4.5 4.5"};
constexpr IconDrawing _STATUSPAGEDOWNBITMAP{.marks = "m8 5.5 4.5 4.5L8 14.5"};

/// What the comment cell shows; a click leads to the next.
enum class Comment { formName, dateAndTime, statusLine };

// Without a form window this gives the current folder. With one it gives the name of the filled
// form's file, or the template's name as long as the form is not a filled one.
std::string formNameText() {
    const FormState* state = activeFormState();
    if (!state) return platform::currentFolder().text();
    return (state->form.filledForm ? state->form.fileName : state->form.templateFileName).text();
}

// Reads the clock at each call and stores nothing, so a redraw of the cell is enough to bring the
// time up to date.
std::string dateAndTimeText() {
    return GETPACKEDDATEVALUE(GETPACKEDDATE())
        ->print(DateTimeRestrictType::numericDateTime12, DateSeparator::slash)
        ->plainText();
}

class FrameStatusBar : public platform::StatusBar {
public:
    explicit FrameStatusBar(Frame& frame) : StatusBar(frame) { BUILDSTATUSBAR(); }

    /// Follows a change of the active window or of its page.
    void followWindow() {
        // The state is null when no form window is active. The page is then 0, which by itself
        // switches off the previous-page cell; the other cells test the state.
        const FormState* state = activeFormState();
        const int page = state ? Form::GETCURRENTPAGENUMBER(state->currentPage) : 0;
        for (const int cell : {_FONTBUTTON, _POINTSIZEBUTTON, _SPACEBUTTON, _PAGENUMBERBUTTON}) {
            enableCell(cell, state);
        }
        // A form without text styles would open an empty list, so the cell is off for it.
        enableCell(_TAGBUTTON, state && !state->form.styles.empty());
        // On page 1 of 3 only the next-page cell is on, on page 2 both are, and on page 3 only the
        // previous-page cell.
        enableCell(_PAGEUPBUTTON, page > 1);
        enableCell(_PAGEDOWNBUTTON, state && page < state->form.GETTOTALPAGES());
        invalidate();
    }

    std::string cellText(int cell) override {
        const bool inForm = activeFormState() != nullptr;
        switch (cell) {
        case _TAGBUTTON: return textStyleName(font._CURRENTFONTSTYLEID);
        // An empty name stands for the default face and is shown as "Helv"; without a form window
        // the cell stays blank.
        case _FONTBUTTON: return !inForm ? "" : font._CURRENTFONTNAME.empty() ? "Helv" : font._CURRENTFONTNAME;
        case _POINTSIZEBUTTON: return inForm ? std::to_string(font._STATUSFONTSIZE) : "";
        case _COMMENTBUTTON: return commentText();
        // Needs no test for a form, since zoomPercent gives 100 without one.
        case _SPACEBUTTON: return std::to_string(zoomPercent()) + "%";
        case _PAGENUMBERBUTTON: return GETPAGESTRING();
        default: return {};
        }
    }

    // The comment and page arrow cells act at once. The others go to openList, which ignores a
    // cell that has no list to offer.
    void onCellClicked(int cell) override {
        switch (cell) {
        case _COMMENTBUTTON: return showNextComment();
        case _PAGEUPBUTTON:
        // Both arrows share one call; true means forward.
        case _PAGEDOWNBUTTON: HANDLEPAGEINCREMENT(cell == _PAGEDOWNBUTTON); return;
        default: return openList(cell);
        }
    }

    // One timer is in use, so its id is not looked at.
    void onTimer(int /*id*/) override { redraw(_COMMENTBUTTON); }

    // Public because SETSTATUSFONTINFO and SETSTATUSFONTSTYLE write to it directly; whoever
    // changes it must also redraw the cell concerned.
    StatusFont font;

private:
    void BUILDSTATUSBAR() {
        // The cells are added in the order of StatusCell, from left to right. Keep the two in step
        // when adding one.
        addCell({.id = _TAGBUTTON, .name = "Text style", .width = 90, .opensList = true});
        addCell({.id = _FONTBUTTON, .name = "Font", .width = 120, .opensList = true, .startsGroup = true});
        addCell({.id = _POINTSIZEBUTTON, .name = "Point size", .width = 25, .opensList = true, .startsGroup = true});
        addCell({.id = _COMMENTBUTTON,
                 .name = "Click for the file, the time or the status line",
                 .width = 250,
                 .stretches = true,
                 .startsGroup = true});
        addCell({.id = _SPACEBUTTON, .name = "Zoom", .width = 44, .opensList = true, .startsGroup = true});
        addCell({.id = _SIDEBARBUTTON,
                 .name = "Icon sets",
                 .width = 40,
                 .startsGroup = true,
                 .icon = _STATUSICONBARSBITMAP.icon()});
        addCell({.id = _PAGEUPBUTTON,
                 .name = "Previous page",
                 .width = 24,
                 .startsGroup = true,
                 .icon = _STATUSPAGEUPBITMAP.icon()});
        addCell({.id = _PAGENUMBERBUTTON, .name = "Page", .width = 67, .opensList = true});
        addCell({.id = _PAGEDOWNBUTTON, .name = "Next page", .width = 24, .icon = _STATUSPAGEDOWNBITMAP.icon()});
        // Comes after the cells are added, because it enables and disables them by id, and before
        // show, so that the bar first appears in the right state.
        followWindow();
        show();
    }

    // A busy text goes before everything, then a refusal, and only then what the user picked by
    // clicking. The pick itself is kept, so it shows again once the other two are over.
    std::string commentText() const {
        if (!busyStatus().empty()) return busyStatus();
        if (refusalShownP()) return _STATUSSTRING;
        switch (_CURCOMMENTSTATE) {
        case Comment::formName: return formNameText();
        case Comment::dateAndTime: return dateAndTimeText();
        default: return _STATUSSTRING;
        }
    }

    void showNextComment() {
        // Goes round in a circle: name, time, status line, and back to the name.
        _CURCOMMENTSTATE = _CURCOMMENTSTATE == Comment::formName      ? Comment::dateAndTime
                           : _CURCOMMENTSTATE == Comment::dateAndTime ? Comment::statusLine
                                                                      : Comment::formName;
        // The timer runs only while the time is the chosen comment, as the other texts do not
        // change by themselves with the clock.
        _CURCOMMENTSTATE == Comment::dateAndTime ? startTimer(_COMMENTTIMER, clockMilliseconds)
                                                 : stopTimer(_COMMENTTIMER);
        redraw(_COMMENTBUTTON);
    }

    void openList(int cell) {
        const StatusList list = statusListOf(cell, font);
        // Covers cells without a list as well as those about a form when no form window is active.
        if (list.items.empty()) return;
        // Captures the cell by value, because the choice is made after openList has returned. The
        // info box is set up again after the item has taken effect.
        const auto choose = [cell](int index) {
            chooseStatusItem(cell, index);
            SETUPINFOBOX(false);
        };
        // The member keeps the list alive beyond this call; opening another list replaces it.
        popup = std::make_unique<platform::PopupList>(*this, cellBounds(cell), list.items, list.current, choose);
    }

    Comment _CURCOMMENTSTATE = Comment::formName;
    std::unique_ptr<platform::PopupList> popup;
};

// Null before SETUPSTATUSBAR and after HANDLESTATUSCLOSE.
std::unique_ptr<FrameStatusBar> _STATUSWND;

}  // namespace

platform::StatusBar* theStatusBar() {
    return _STATUSWND.get();
}

void SETUPSTATUSBAR() {
    if (theFrame()) _STATUSWND = std::make_unique<FrameStatusBar>(*theFrame());
}

void HANDLESTATUSCLOSE() {
    _STATUSWND.reset();
}

void INVALIDATESTATUSCOMMENT() {
    if (_STATUSWND) _STATUSWND->redraw(_COMMENTBUTTON);
}

void INVALIDATESTATUSZOOMLEVEL() {
    if (_STATUSWND) _STATUSWND->redraw(_SPACEBUTTON);
}

// Does more than redraw the page number: the arrows and the other cells are enabled anew for the
// active window.
void INVALIDATESTATUSPAGE() {
    if (_STATUSWND) _STATUSWND->followWindow();
}

void SETSTATUSFONTINFO(std::string_view face, int size) {
    if (!_STATUSWND) return;
    StatusFont& font = _STATUSWND->font;
    // The exchange stores the new value and gives the old one, so a cell is redrawn only when its
    // value really changed.
    if (std::exchange(font._CURRENTFONTNAME, face) != face) _STATUSWND->redraw(_FONTBUTTON);
    if (std::exchange(font._STATUSFONTSIZE, size) != size) _STATUSWND->redraw(_POINTSIZEBUTTON);
}

void SETSTATUSFONTSTYLE(int position) {
    if (_STATUSWND && std::exchange(_STATUSWND->font._CURRENTFONTSTYLEID, position) != position) {
        _STATUSWND->redraw(_TAGBUTTON);
    }
}

}  // namespace vireo
