#include "script/runtime/format/picture.h"

#include <algorithm>

#include "script/compiler/session/errors.h"
#include "script/runtime/format/date_format.h"

namespace vss {
namespace {

std::optional<PictureKind> kindAt(std::string_view picture) {
    const auto isOneOf = [&](std::string_view marks) { return marks.find(picture.front()) != std::string_view::npos; };
    if (isOneOf("#%.0Ee$")) return PictureKind::number;
    if (isOneOf("!&<>@")) return PictureKind::string;
    if (isOneOf("/:") || FmtDateToken(picture)) return PictureKind::date;
    return {};
}

}  // namespace

Picture FmtClassify(std::string_view text) {
    Picture picture;
    std::optional<PictureKind> kind;
    std::string_view rest = text;
    while (!rest.empty()) {
        if (takeLiteral(rest)) continue;
        if (!kind) kind = kindAt(rest);
        if (rest.front() == ';') {
            picture.sections.push_back(text.substr(0, text.size() - rest.size()));
            text = rest.substr(1);
        }
        rest.remove_prefix(1);
    }
    picture.sections.push_back(text);
    picture.kind = kind.value_or(PictureKind::number);
    if (picture.sections.size() > (picture.kind == PictureKind::string ? 2U : 4U)) raise(Error::illegalFunctionCall);
    return picture;
}

std::optional<std::string_view> takeLiteral(std::string_view& picture, char quote) {
    const char mark = picture.front();
    if (mark != quote && mark != '\\' && mark != '*') return {};
    const std::string_view literal = picture.substr(1, mark == quote ? picture.find(quote, 1) - 1 : 1);
    picture.remove_prefix(std::min(picture.size(), literal.size() + (mark == quote ? 2 : 1)));
    return mark == '*' ? "" : literal;
}

}  // namespace vss
