#include "filler/document/form/form_fonts.h"

#include <algorithm>
#include <map>

#include "fcore/object/core/scoped.h"
#include "fcore/text/font/font_list.h"
#include "fcore/text/font/font_style.h"
#include "fcore/text/window/message_box.h"
#include "filler/document/form/font_commands.h"
#include "filler/document/form/form.h"
#include "filler/document/form/form_globals.h"
#include "filler/document/host/application.h"
#include "filler/document/host/messages.h"

namespace vireo {
namespace {

/// What the user answered for each missing face: its substitute, or none to keep it.
std::map<std::string, std::optional<std::string>, std::less<>> _UNKNOWNFONTS;

bool alikeButForColor(const FontStyle& a, const FontStyle& b) {
    FontAttributes recolored = a.attributes;
    recolored.color = b.attributes.color;
    return a.faceName == b.faceName && recolored == b.attributes;
}

std::optional<std::string> askForSubstitute(std::string_view face) {
    // Other forms are painted behind the question, and must not take the one being read for theirs.
    const Scoped noForm(_FORMBEINGREAD, nullptr);
    if (askQuestion(_HMAINWND, false, _SZAPPNAME, NEWRCSTRING(Msg::fontNotFound, face)) == Answer::no) return {};
    const int index = chooseFontNameIndex(_HMAINWND, NEWRCSTRING(Msg::replaceUnknownFont, face), _HELPFILENAME);
    const std::string* chosen = index < 0 ? nullptr : getNthFontName(index);
    return chosen ? std::optional(*chosen) : std::nullopt;
}

}  // namespace

FontStyle* Form::GETSTYLE(uint8_t number) const {
    return number >= 1 && number <= styles.size() ? styles[number - 1].get() : nullptr;
}

FontStyle* Form::GETSTYLE(std::string_view styleName) const {
    const auto named = [&](const Ref<FontStyle>& style) { return style->styleName == styleName; };
    const auto found = std::find_if(styles.begin(), styles.end(), named);
    return found == styles.end() ? nullptr : found->get();
}

bool Form::addStyle(Ref<FontStyle> style) {
    if (styles.size() >= maxNumbered) return false;
    style->owner = this;
    style->number = static_cast<uint8_t>(styles.size() + 1);
    styles.push_back(std::move(style));
    return true;
}

Ref<FontStyle> GETFORMFONTSTYLE(uint8_t number) {
    return _FORMBEINGREAD ? _FORMBEINGREAD->GETSTYLE(number) : nullptr;
}

Ref<FontStyle> GETCURRENTFORMFONTSTYLE(FontStyle& style) {
    Form* form = currentForm();
    if (!form || style.owner == form) return &style;
    // In the copy of a whole form each style has its twin, even where two of them look alike.
    if (_COPYINGREGISTEREDFORMP) return form->GETSTYLE(style.number);
    for (const Ref<FontStyle>& own : form->styles) {
        if (alikeButForColor(*own, style)) return own;
    }
    Ref<FontStyle> copy = style.copyFS();
    return form->addStyle(copy) ? copy : nullptr;
}

std::optional<std::string> VERIFYFONTNAME(std::string_view face) {
    if (face.empty() || fontNameExistP(face)) return std::nullopt;
    if (const auto known = _UNKNOWNFONTS.find(face); known != _UNKNOWNFONTS.end()) return known->second;
    if (readingForPreview) return std::nullopt;
    return _UNKNOWNFONTS[std::string(face)] = askForSubstitute(face);
}

void DESTROYFONTNAMES() {
    _UNKNOWNFONTS.clear();
    lastFontName.clear();
}

}  // namespace vireo
