#pragma once

#include <string_view>

#include "fcore/text/rich/multi_paragraph.h"
#include "filler/document/host/messages.h"

namespace vireo {

class GRAPHIC;

/// A text in the named style of a graphic's form, or of the form that new objects belong to.
Ref<MultiParagraph> textInStyle(const GRAPHIC& graphic, Msg styleName, std::string_view characters);

}  // namespace vireo
