/*
 * Puts notes and pictures on the current page, either at a click with an armed tool or straight
 * from the bytes of a BMP file. A click handler runs its dialog first and only then looks up the
 * section for the new graphic, since the page may be gone when the dialog closes. Each graphic
 * added here is passed to `recordMadeGraphic`, so that the user can undo it. Both click handlers
 * end by releasing the tool, whether or not anything was placed.
 */
#include "filler/document/graphics/tools/placing_tools.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "fcore/object/file/file.h"
#include "fcore/object/values/date_time_text.h"
#include "fcore/text/drawing/vf_bitmap.h"
#include "fcore/text/window/file_dialog.h"
#include "filler/document/form/page.h"
#include "filler/document/form/section.h"
#include "filler/document/graphics/bitmap_graphic.h"
#include "filler/document/graphics/form_pictures.h"
#include "filler/document/graphics/popup_note.h"
#include "filler/document/graphics/tools/drag.h"
#include "filler/document/graphics/tools/undo_make_graphic.h"
#include "filler/document/host/application.h"
#include "filler/document/host/form_view.h"
#include "filler/document/host/import_filters.h"
#include "filler/document/host/messages.h"

namespace vireo {
namespace {

constexpr Point pastePosition{1000, 1000};

/// Null when no page is shown. The tools ask only after their dialogs, during which a form may have closed.
SECTION* annotationSection() {
    return _STATE && _STATE->currentPage ? &_STATE->currentPage->GETSECTIONFORNEWGRAPHIC() : nullptr;
}

/// Null when the user cancels or the file holds no picture.
Ref<VFBitmap> askForPicture() {
    const IMFILTERS filters(LOADRCSTRING(Msg::bitmapFilter));
    const std::optional<platform::Path> file =
        queryFileName(_HMAINWND, {}, FileDirection::read, filters.GETLIST(), {},
                      dialogOption::fileInformation | dialogOption::checkFileType);
    if (!file) return nullptr;

    // A file from which the filters get no image is not given up: it falls through to the BMP
    // reader below.
    if (const platform::Image imported = filters.GETBITMAP(*file)) {
        const WaitCursor wait;
        const auto picture = makeRef<VFBitmap>();
        return picture->readBMPFromHBITMAP(imported) ? picture : nullptr;
    }
    const auto picture = makeRef<VFBitmap>(*file);
    return picture->readBMPFile(_HMAINWND, _BITMAPDIRECTORY) ? picture : nullptr;
}

bool placePicture(const Ref<VFBitmap>& picture, Point point) {
    SECTION* section = annotationSection();
    // A picture that `addPicture` turns down gets no graphic and no undo step.
    if (!section || !addPicture(_STATE->form, *picture)) return false;
    recordMadeGraphic(section->ADDGRAPHIC(makeOwned<BITMAPGRAPHIC>(picture, section, point.x, point.y), true));
    return true;
}

}  // namespace

void SETUPPLACEPOPUPNOTE() {
    armTool(MouseMode::placePopupNote, _POPUPNOTECURSOR);
}

void PLACENOTEMOUSEDOWN(const MouseInput& mouse) {
    const Point point = pressPoint(mouse);
    // The note starts without a superior, because its section is looked up only after the dialog.
    // If the user cancels or no page is left, `note` still owns it and destroys it on return.
    auto note = makeOwned<POPUPNOTE>(nullptr, point.x, point.y, getCurrentDateTimeString());
    if (SECTION* section = note->EDITPROPERTIES({}) ? annotationSection() : nullptr) {
        recordMadeGraphic(section->ADDGRAPHIC(std::move(note), true));
    }
    releaseTool();
}

void SETUP_PLACEBITMAP() {
    armTool(MouseMode::placeBitmap, _BITMAPCURSOR);
}

void PLACEBITMAPMOUSEDOWN(const MouseInput& mouse) {
    if (const Ref<VFBitmap> picture = askForPicture()) placePicture(picture, pressPoint(mouse));
    releaseTool();
}

bool PASTEDIB(std::string_view bmpFile) {
    const auto picture = makeRef<VFBitmap>();
    // Also false when no page is shown or the form does not take the picture.
    return picture->readBMPFromBlock({reinterpret_cast<const uint8_t*>(bmpFile.data()), bmpFile.size()}) &&
           placePicture(picture, pastePosition);
}

}  // namespace vireo
