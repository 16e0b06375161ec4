#include "filler/document/graphics/popup_note.h"

#include <optional>
#include <string_view>
#include <utility>

#include "fcore/object/file/file.h"
#include "fcore/object/settings/help.h"
#include "fcore/object/strings/text.h"
#include "fcore/text/window/window_control.h"
#include "fcore/text/window/window_utilities.h"
#include "filler/document/form/form.h"
#include "filler/document/form/ribbon_item.h"
#include "filler/document/graphics/child_controls.h"
#include "filler/document/host/application.h"
#include "filler/document/host/commands.h"
#include "filler/document/host/form_view.h"
#include "platform/gui/dialog.h"

namespace vireo {
namespace {

namespace tag {
constexpr Tag noteText = 848;
constexpr Tag noteTitle = 849;
}  // namespace tag

constexpr int titleId = 101;
constexpr int textId = 102;
/// Leaves room, within the 16-bit length of a stored text, for a carriage return before every line feed.
constexpr int longestText = 32000;

constexpr platform::Size buttonPixels{25, 23};
constexpr platform::Size picturePixels{17, 15};

constexpr std::string_view pictureSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 17 15">
    <path d="M1.5.5h14v10l-4 4h-10z" fill="#ffec8b" stroke="#8a6d00"/>
    <path d="M15.5 10.5h-4v4M4 4.5h9M4 7.5h9M4 10.5h5" fill="none" stroke="#8a6d00"/></svg>)";

platform::Layout noteLayout() {
    using namespace platform::layout;
    return column(
        {edit(titleId).width(44).limit(longestText), multiLineEdit(textId).lines(9).limit(longestText), okCancel()});
}

void EPPOPUPNOTEDLGPROC(platform::Dialog& dialog, const POPUPNOTE& note) {
    dialog.help = [] { showItemHelp(generalHelp); };
    dialog[titleId].setText(note.noteTitle);
    dialog[textId].setText(note.noteText);
    dialog[textId].setFocus();
}

}  // namespace

POPUPNOTE::POPUPNOTE() = default;
POPUPNOTE::~POPUPNOTE() = default;

POPUPNOTE::POPUPNOTE(Superior* owner, Coord left, Coord top, std::string title)
    : RECT(owner, left, top, 0, 0), noteTitle(std::move(title)) {
    const SimpleWindow surface = _STATE ? _STATE->surface : SimpleWindow();
    width = surface.convertPixelstoLogical(buttonPixels.width);
    height = surface.convertPixelstoLogical(buttonPixels.height);
}

POPUPNOTE::POPUPNOTE(const POPUPNOTE& other) : RECT(other), noteText(other.noteText), noteTitle(other.noteTitle) {}

void POPUPNOTE::DISPLAY(SimpleWindow& window, Coord dx, Coord dy) {
    FormView* view = viewForControls(*this, window);
    if (!view) return;
    if (!button) button = makeOwned<MSWindowControl>(platform::ControlKind::ownerDrawnButton);
    button->makeMSControl(window, SETBUTTONPROC, {}, nullptr, dx + x, dy + y, width, height, *view);
}

bool POPUPNOTE::EDITPROPERTIES(const std::vector<GRAPHIC*>& /*others*/) {
    platform::Dialog dialog("EDITPOPUPNOTE", "Pop Up Note", noteLayout());
    EPPOPUPNOTEDLGPROC(dialog, *this);
    // The control may spell line ends in its own way, which is no change by the user.
    const std::string shownText = dialog[textId].text();

    // Another program may close the form while the dialog is open.
    const Form* form = GETFORM();
    const std::optional<FormWatch> formExists = form ? std::optional(FormWatch(*form)) : std::nullopt;
    if (!runDialogBox(dialog, _HMAINWND) || (formExists && !*formExists)) return false;

    const std::string title = dialog[titleId].text();
    const std::string text = dialog[textId].text();
    if (title != noteTitle || text != shownText) modifyActiveForm();
    noteTitle = title;
    if (text != shownText) noteText = strcpyAddLineFeeds(strcpyNoLineFeeds(text));
    return true;
}

bool POPUPNOTE::ownsControl(int id) const {
    return controlHasId(button.get(), id);
}

void POPUPNOTE::HANDLECONTROLMESSAGE(const platform::CommandEvent& /*event*/) {
    EDITPROPERTIES({});
}

const platform::Image& POPUPNOTE::picture() {
    static const platform::Image image = platform::Image::fromSvg(pictureSvg, picturePixels);
    return image;
}

void POPUPNOTE::HANDLEOWNERDRAW(const platform::DrawItemEvent& item) {
    static RIBBONITEMBITMAP _POPUPNOTEITEM(command::popupNoteTool, "POPUPNOTE", 1);
    _POPUPNOTEITEM.DISPLAY(item, item.pressed);
    if (item.pressed) _POPUPNOTEITEM.SETSTATUSLINE();
}

void POPUPNOTE::REMOVEMSWINDOWOBJECTS() {
    if (button) button->removeMSWindowObjects();
}

void POPUPNOTE::INVALIDATEBUTTON() {
    REMOVEMSWINDOWOBJECTS();
    REPAINT();
}

void POPUPNOTE::SETVISIBLEP(bool visible) {
    RECT::SETVISIBLEP(visible);
    INVALIDATEBUTTON();
}

void POPUPNOTE::newwrite(File& file, uddword flags) const {
    RECT::newwrite(file, flags);
    file.writeStringAttrib(tag::noteText, noteText);
    file.writeStringAttrib(tag::noteTitle, noteTitle);
}

bool POPUPNOTE::readAttrib(File& file, Tag tag) {
    switch (tag) {
    case tag::noteText: noteText = file.readString(); return true;
    case tag::noteTitle: noteTitle = file.readString(); return true;
    default: return RECT::readAttrib(file, tag);
    }
}

void POPUPNOTE::readOld(File& file, uint32_t flags) {
    RECT::readOld(file, flags);
    noteText = file.readString();
    noteTitle = file.readString();
}

}  // namespace vireo
