/*
 * Carries font commands from the menus to text, and the font of the current text back to the menus
 * and status bar. Each command turns its choice into a `FontProcedure` and passes it to
 * `HANDLEFONTSETFONTPARAMETER`, which picks the target and frames the change as one undo step.
 * `SETUPFONTMENU` works the other way and remembers what it showed. The rest drops cached fonts
 * for a window.
 */
#include "filler/document/form/font_commands.h"

#include <algorithm>

#include "fcore/text/editor/editor.h"
#include "fcore/text/font/font_choices.h"
#include "fcore/text/font/font_list.h"
#include "filler/document/fields/text.h"
#include "filler/document/fields/text_undo.h"
#include "filler/document/form/form.h"
#include "filler/document/graphics/action_button.h"
#include "filler/document/host/application.h"
#include "filler/document/host/commands.h"
#include "filler/document/host/form_view.h"
#include "filler/document/host/menus.h"
#include "filler/document/host/messages.h"
#include "filler/document/host/status_line.h"

namespace vireo {
namespace {

void applyFace(int index) {
    // An index for which there is no face changes nothing.
    if (const std::string* face = getNthFontName(index)) HANDLEFONTSETFONTPARAMETER(setFontNameProc(*face));
}

}  // namespace

ShownFontAttributes lastFontAttributes;
std::string lastFontName;

void SELECTFONTFROMMENU() {
    const int index = chooseFontNameIndex(_HMAINWND, LOADRCSTRING(Msg::chooseFont), _HELPFILENAME);
    if (index >= 0) applyFace(index);
}

void HANDLEFONTNAME(int id) {
    applyFace(command::fontNames.indexOf(id));
}

void HANDLETEXTSTYLE(int id) {
    const FormView* view = activeFormView();
    // As an unsigned number a negative index becomes huge, so the one comparison with the size
    // refuses it too.
    const auto index = static_cast<size_t>(command::textStyles.indexOf(id));
    if (view && index < view->form.styles.size())
        HANDLEFONTSETFONTPARAMETER(setTextStyleProc(view->form.styles[index]));
}

void HANDLEFONTSIZE(int id) {
    if (id == command::otherFontSize) return HANDLEFONTSIZEINDEX(0);
    // Size commands are numbered by their size: `otherFontSize` + 12 stands for size 12.
    HANDLEFONTSETFONTPARAMETER(setFontSizeProc(static_cast<uint8_t>(id - command::otherFontSize)));
}

void HANDLEFONTSIZEINDEX(int index) {
    if (const std::optional<uint8_t> size = queryFontSize(_HMAINWND, index)) {
        HANDLEFONTSETFONTPARAMETER(setFontSizeProc(*size));
    }
}

void HANDLEFONTSETFONTPARAMETER(const FontProcedure& change) {
    FormView* view = activeFormView();
    if (!view) return;
    // The step has to be open before any text changes, because texts add their copies to it as
    // they change.
    SETUPSETFONTPARAMETERUNDO();
    const std::vector<GRAPHIC*> selected = view->selectedGraphics();
    if (view->activeEditor) {
        view->activeEditor->setFontParameter(change);
    } else {
        // A lone selected section counts as no selection, so the change also goes to the font for
        // new text.
        const bool nothingToChange = selected.empty() || (selected.size() == 1 && typep(selected[0], type::section));
        if (nothingToChange) change(view->font);
        for (GRAPHIC* graphic : selected) graphic->SETFONTPARAMETER(view->surface, change);
        view->SETSELECTEDFONT();
    }
    FINISHSETFONTPARAMETERUNDO();
}

void SETUPFONTMENU(const Font* shown) {
    const FormView* view = activeFormView();
    if (!view) return;
    // A null font is shown as the system font.
    const Font& font = Font::orSystem(shown);
    // `now` refers to the global itself, so the menu items below show exactly what is remembered.
    const ShownFontAttributes& now = lastFontAttributes = {.size = font.getSize(),
                                                           .bold = font.getBold(),
                                                           .italic = font.getItalic() == FontItalic::italic,
                                                           .underline = font.getUnderline() == FontSwitch::on,
                                                           .strikeOut = font.getStrike() == FontSwitch::on,
                                                           .reverse = font.getReverse() == FontSwitch::on};
    CHECKMENU(command::bold, now.bold);
    CHECKMENU(command::italic, now.italic);
    CHECKMENU(command::underline, now.underline);
    CHECKMENU(command::strikeOut, now.strikeOut);
    CHECKMENU(command::reverse, now.reverse);
    // Plain is checked only when none of the five attributes is on.
    CHECKMENU(command::plain, !(now.bold || now.italic || now.underline || now.strikeOut || now.reverse));

    lastFontName = font.getName().value_or("");
    SETSTATUSFONTINFO(lastFontName, now.size);
    const auto& styles = view->form.styles;
    const auto style = std::find(styles.begin(), styles.end(), font.getStyle());
    // The status bar gets the position of the style in the form's list, so 2 for the third, or -1
    // when the form has no such style.
    SETSTATUSFONTSTYLE(style == styles.end() ? -1 : static_cast<int>(style - styles.begin()));
}

// Visits every graphic, as the callback never ends the search. Texts and buttons drop their own
// fonts in addition to the script fonts that any graphic may hold, and the repaint comes after all
// are dropped.
void Form::DECACHEFONTS(SimpleWindow& window) {
    FINDGRAPHIC([&](GRAPHIC& graphic) {
        if (auto* text = as<TEXT>(&graphic)) text->DECACHEFONTS(window);
        if (auto* button = as<ACTIONBUTTON>(&graphic)) button->DECACHEFONTS(window);
        graphic.decacheScriptFonts(window);
        return FINDGRAPHICRESULT::goOn;
    });
    decacheScriptFonts(window);
    repaintWindow();
}

void REMOVEWINDOWFONTS(SimpleWindow& window) {
    FormView* view = activeFormView();
    if (!view) return;
    view->form.DECACHEFONTS(window);
    // The open editor holds fonts of its own, which the walk over the form does not drop.
    if (view->activeEditor) view->activeEditor->decacheFonts();
}

}  // namespace vireo
