/*
 * Keeps the pictures of a form and turns them into the one-byte positions that files store, and
 * back. A position counts from 1 through `bitmaps` and then on through `addedBitmaps`, which takes
 * part only in a filled form. Reading looks the position up in the form being read, and writing
 * takes it from the picture itself. Adding and removing change `addedBitmaps` alone, and a removal
 * first checks that no other graphic still shows the picture.
 */
#include "filler/document/graphics/form_pictures.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "fcore/object/file/file.h"
#include "fcore/text/drawing/vf_bitmap.h"
#include "filler/document/form/form.h"
#include "filler/document/form/form_globals.h"
#include "filler/document/graphics/action_button.h"
#include "filler/document/graphics/bitmap_graphic.h"
#include "filler/document/host/messages.h"

namespace vireo {
namespace {

/// A file gives a picture's position in one byte, in which 0 stands for none.
constexpr size_t maxPictures = UINT8_MAX;

bool holds(const std::vector<Ref<VFBitmap>>& list, const VFBitmap& picture) {
    return std::any_of(list.begin(), list.end(), [&](const Ref<VFBitmap>& each) { return each.get() == &picture; });
}

bool shows(const GRAPHIC& graphic, const VFBitmap& picture) {
    if (const auto* bitmap = as<BITMAPGRAPHIC>(&graphic)) return bitmap->bitmap.get() == &picture;
    const auto* button = as<ACTIONBUTTON>(&graphic);
    return button && (button->upPicture.get() == &picture || button->downPicture.get() == &picture);
}

}  // namespace

Ref<VFBitmap> Form::GETBITMAP(uint8_t position) const {
    // With 3 pictures in `bitmaps` and 2 added ones, position 4 gives `addedBitmaps[0]`. Position
    // 9 is capped to 5 and gives the last added one. If both lists are empty, every position is
    // capped to 0 and gives null.
    const size_t capped = std::min<size_t>(position, bitmaps.size() + (filledForm ? addedBitmaps.size() : 0));
    if (capped == 0) return nullptr;
    return capped <= bitmaps.size() ? bitmaps[capped - 1] : addedBitmaps[capped - 1 - bitmaps.size()];
}

bool Form::ADDBITMAP(VFBitmap& picture) {
    // This comes before the limit, so a picture that the form already has is accepted even when
    // the form is full.
    if (!filledForm || holds(addedBitmaps, picture) || holds(bitmaps, picture)) return true;
    if (bitmaps.size() + addedBitmaps.size() >= maxPictures) return false;
    // The new picture goes in front, which moves those added earlier one position up.
    addedBitmaps.emplace(addedBitmaps.begin(), &picture);
    return true;
}

void Form::REMOVEBITMAP(const VFBitmap& picture) {
    if (filledForm) std::erase_if(addedBitmaps, [&](const Ref<VFBitmap>& each) { return each.get() == &picture; });
}

Ref<VFBitmap> readPicturePosition(File& file) {
    // The byte is read even when no form is being read, so that the file stands at the next value
    // either way.
    const auto position = file.read<uint8_t>();
    return _FORMBEINGREAD ? _FORMBEINGREAD->GETBITMAP(position) : nullptr;
}

void writePicturePosition(File& file, Tag tag, const VFBitmap* picture) {
    file.writeNumberAttrib<uint8_t>(tag, picture ? picture->formPosition : 0);
}

bool addPicture(Form& form, VFBitmap& picture) {
    if (form.ADDBITMAP(picture)) return true;
    ERRORMESSAGESTRING("A form cannot hold more than " + std::to_string(maxPictures) + " pictures.");
    return false;
}

bool BITMAPEXISTINFORM(const GRAPHIC& except, const VFBitmap& picture) {
    const Form* form = except.GETFORM();
    return form && form->FINDGRAPHIC([&](const GRAPHIC& graphic) {
        // `except` itself answers `goOn`, not `skipInner`, so graphics inside it still count as
        // others.
        return &graphic != &except && shows(graphic, picture) ? FINDGRAPHICRESULT::found : FINDGRAPHICRESULT::goOn;
    });
}

void releasePicture(const GRAPHIC& leaving, const VFBitmap* picture) {
    Form* form = leaving.GETFORM();
    // The form is found through the superiors, so this has to run while the graphic still lies on
    // its page.
    if (form && picture && !BITMAPEXISTINFORM(leaving, *picture)) form->REMOVEBITMAP(*picture);
}

}  // namespace vireo
