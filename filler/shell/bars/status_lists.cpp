/*
 * Supplies the lists that open from the status bar's cells and carries out what is chosen in them.
 * Both halves work by position: statusListOf builds the items in an order that chooseStatusItem
 * must read back the same way, so a change to one calls for a change to the other. The icon sets
 * work without a form window; the rest need an active one.
 */
#include "filler/shell/bars/status_lists.h"

#include "fcore/text/font/font_choices.h"
#include "fcore/text/font/font_list.h"
#include "fcore/text/font/font_style.h"
#include "filler/document/form/font_commands.h"
#include "filler/document/form/form.h"
#include "filler/document/host/commands.h"
#include "filler/shell/bars/status_bar.h"
#include "filler/shell/bars/tool_bar.h"
#include "filler/shell/frame/frame.h"
#include "filler/shell/window/form_state.h"
#include "filler/shell/window/pages.h"

namespace vireo {
namespace {

constexpr int zoomCount = 16;
constexpr int zoomPercentStep = 25;

// Calls textOf with 0 to count - 1. The current position is passed on unchecked, with -1 for no
// marked item.
template <class TextOf>
StatusList listOf(int count, int current, TextOf textOf) {
    StatusList list{{}, current};
    for (int index = 0; index < count; ++index) list.items.push_back(textOf(index));
    return list;
}

StatusList iconSetList() {
    StatusList list = listOf(GETNUMBERICONDESCRIPTIONS(), GETICONBARINDEX(), GETNTHICONDESCRIPTION);
    // This extra item comes after the sets, so its position equals their number; chooseIconSet
    // relies on that.
    if (ISICONBARVISIBLE()) list.items.emplace_back("Hide Tilebar");
    return list;
}

StatusList zoomList() {
    const int percent = zoomPercent();
    // At 150 percent the marked position is 150 / 25 - 1 = 5, whose text is (5 + 1) * 25 = 150. A
    // zoom between the steps, such as 110, marks nothing.
    return listOf(zoomCount, percent % zoomPercentStep == 0 ? percent / zoomPercentStep - 1 : -1,
                  [](int index) { return std::to_string((index + 1) * zoomPercentStep); });
}

StatusList pageList(const FormState& state) {
    const int page = Form::GETCURRENTPAGENUMBER(state.currentPage);
    const int total = state.form.GETTOTALPAGES();
    const int first = firstListedPage(page, total);
    // The positions count from the first listed page: with first at 5 and the form on page 7, item
    // 2 is marked.
    StatusList list = listOf(std::min(total, mostListedPages), page - first,
                             [first](int index) { return std::to_string(first + index); });
    // Stands at position mostListedPages, right after the full run of pages, where
    // chooseStatusItem looks for it. The first character of the string is left out.
    if (total > mostListedPages) list.items.emplace_back(LOADRCSTRING(Msg::otherPageItem).substr(1));
    return list;
}

// For the item that hides the bar, the index equals the number of sets: the bar is hidden, and the
// second call ignores the index as out of range.
void chooseIconSet(int index) {
    SHOWICONBAR(index < GETNUMBERICONDESCRIPTIONS());
    HANDLEICONBARCONFIGURATION(index);
}

}  // namespace

int zoomPercent() {
    // The scale is a float, which may lie just below the percentage that it was made from.
    constexpr double slack = 0.001;
    // The cast cuts off decimals. A scale of 0.7 held as a float gives 69.9999988, which would
    // become 69; with the slack it becomes 70.
    return activeFormState() ? static_cast<int>(activeFormState()->surface.zoom * 100.0 + slack) : 100;
}

std::string textStyleName(int position) {
    const FormState* state = activeFormState();
    if (!state || position < 0 || position >= std::ssize(state->form.styles)) return {};
    return state->form.styles[position]->styleName.value_or("");
}

StatusList statusListOf(int cell, const StatusFont& font) {
    if (cell == _SIDEBARBUTTON) return iconSetList();
    const FormState* state = activeFormState();
    if (!state) return {};
    switch (cell) {
    case _TAGBUTTON:
        return listOf(static_cast<int>(state->form.styles.size()), font._CURRENTFONTSTYLEID, textStyleName);
    case _FONTBUTTON: return {{fontNames().begin(), fontNames().end()}, FontExistP(font._CURRENTFONTNAME)};
    // No size is marked as current, whatever the font.
    case _POINTSIZEBUTTON: return listOf(getNumberFontSizes(), -1, [](int index) { return *getFontSizeString(index); });
    case _SPACEBUTTON: return zoomList();
    case _PAGENUMBERBUTTON: return pageList(*state);
    default: return {};
    }
}

void chooseStatusItem(int cell, int index) {
    if (cell == _SIDEBARBUTTON) return chooseIconSet(index);
    FormState* state = activeFormState();
    if (!state) return;
    // Lives until the function returns, so it spans the whole command.
    const FormState::Busy busy(*state);
    switch (cell) {
    case _TAGBUTTON: return HANDLETEXTSTYLE(command::textStyles.commandAt(index));
    case _FONTBUTTON: return HANDLEFONTNAME(command::fontNames.commandAt(index));
    case _POINTSIZEBUTTON: return HANDLEFONTSIZEINDEX(index);
    // Reverses zoomList: position 5 gives 6 * 25 / 100 = 1.5.
    case _SPACEBUTTON: return ZOOM(static_cast<float>((index + 1) * zoomPercentStep) / 100);
    case _PAGENUMBERBUTTON:
        // The command carries the position in the list, not the page number.
        return index == mostListedPages ? HANDLEPAGEGOTOOTHER()
                                        : theFrame()->onCommand({command::firstGoToPage + index});
    default: return;
    }
}

}  // namespace vireo
