#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/gui/image.h"

namespace platform {

/// What one Copy offers. The functions are called when somebody pastes, until the clipboard is replaced.
struct ClipboardContents {
    std::optional<std::string> text;
    /// Private formats by name, such as "RudozIver", and others by their MIME type. The data may be empty.
    std::map<std::string, std::string> formats;
    std::map<std::string, std::function<std::string()>> delayedFormats;
    std::function<Image()> image;
};

/// Replaces all that the clipboard holds.
void setClipboard(ClipboardContents contents);
void clearClipboard();
/// Whether the clipboard still holds what this program put there last.
bool ownsClipboard();

/// With '\n' between lines.
std::optional<std::string> clipboardText();
bool clipboardHasText();
bool clipboardHas(std::string_view format);
std::optional<std::string> clipboardData(std::string_view format);
/// Null when there is none.
Image clipboardImage();

/// How a single line takes a pasted text, as other programs of the desktop take it: the line breaks at its end go, and
/// every other one ("\r\n" counts as one) becomes a space, so that nothing else of the text is lost.
std::string asOneLine(std::string_view text);

}  // namespace platform
