/*
 * Passes cut text through the clipboard as plain characters, while a kept copy preserves its
 * fonts. A paste takes the kept copy if the private format and the characters still match, and
 * otherwise drops it. The format must be named before a copy is made, since placeOnClipboard adds
 * no mark without it.
 */
#include "fcore/text/editor/cut_buffer.h"

#include <utility>

#include "fcore/object/core/clients.h"
#include "platform/gui/clipboard.h"

namespace vireo {
namespace {

std::string _cfForms;
Ref<MultiParagraph> _editorCut;

}  // namespace

void setClipboardFormat(std::string_view format) {
    _cfForms = format;
}

void placeOnClipboard(std::string_view text) {
    platform::ClipboardContents contents;
    contents.text = text;
    if (!_cfForms.empty()) contents.formats[_cfForms] = std::string(1, '\0');
    platform::setClipboard(std::move(contents));
}

void setEditorCut(Ref<MultiParagraph> text) {
    // The characters are read before `text` is moved from; it must not be null.
    placeOnClipboard(text->plainText());
    _editorCut = std::move(text);
    releaseWithLastClient(releaseEditorCut);
}

Ref<MultiParagraph> fetchEditorCut() {
    // Copied objects and other runs of the program set the private format too, so the characters must agree.
    const auto text = platform::clipboardText();
    if (_editorCut && platform::clipboardHas(_cfForms) && text == _editorCut->plainText()) return _editorCut;
    releaseEditorCut();
    return text ? makeRef<MultiParagraph>(*text) : nullptr;
}

bool pastePossibleP() {
    return _editorCut || platform::clipboardHasText();
}

void releaseEditorCut() {
    _editorCut.reset();
}

}  // namespace vireo
