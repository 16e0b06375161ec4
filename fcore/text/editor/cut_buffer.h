#pragma once

// The clipboard carries plain text only. What was cut or copied here is also kept with its fonts, and is pasted in
// that form for as long as the clipboard holds the application's private format.

#include <string>
#include <string_view>

#include "fcore/text/rich/multi_paragraph.h"

namespace vireo {

/// Names the application's private clipboard format.
void setClipboardFormat(std::string_view format);

/// Offers a text to other programs, marked with the private format.
void placeOnClipboard(std::string_view text);

/// Keeps a rich text and offers its characters on the clipboard.
void setEditorCut(Ref<MultiParagraph> text);
/// What Paste inserts, or null. Another program's text comes in the default font, and ends what was kept.
Ref<MultiParagraph> fetchEditorCut();
bool pastePossibleP();
void releaseEditorCut();

}  // namespace vireo
