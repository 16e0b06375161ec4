#include "fcore/text/editor/cut_buffer.h"

#include <utility>

#include "fcore/object/core/clients.h"
#include "platform/gui/clipboard.h"

namespace vireo {
namespace {

std::string privateFormat;
Ref<MultiParagraph> editorCut;

}  // namespace

void setClipboardFormat(std::string_view format) {
    privateFormat = format;
}

const std::string& getClipboardFormat() {
    return privateFormat;
}

void placeOnClipboard(std::string_view text) {
    platform::ClipboardContents contents;
    contents.text = text;
    if (!privateFormat.empty()) contents.formats[privateFormat] = std::string(1, '\0');
    platform::setClipboard(std::move(contents));
}

void setEditorCut(Ref<MultiParagraph> text) {
    placeOnClipboard(text->plainText());
    editorCut = std::move(text);
    releaseWithLastClient(releaseEditorCut);
}

Ref<MultiParagraph> fetchEditorCut() {
    if (editorCut && !privateFormat.empty() && platform::clipboardHas(privateFormat)) return editorCut;
    releaseEditorCut();
    const auto text = platform::clipboardText();
    return text ? makeRef<MultiParagraph>(*text) : nullptr;
}

bool pastePossibleP() {
    return editorCut || platform::clipboardHasText();
}

void releaseEditorCut() {
    editorCut.reset();
}

}  // namespace vireo
