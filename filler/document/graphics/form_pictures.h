#pragma once

// A picture is stored once, in one of its form's two lists, and the graphics that show it store its position there.

#include "fcore/object/core/ref_object.h"

namespace vireo {

class File;
class Form;
class GRAPHIC;
class VFBitmap;

/// Reads a position and gives the picture that the form being read has there; null for none.
Ref<VFBitmap> readPicturePosition(File& file);
void writePicturePosition(File& file, Tag tag, const VFBitmap* picture);

/// Makes the picture one of the form's. False, after telling the user, when the form cannot hold another.
bool addPicture(Form& form, VFBitmap& picture);

/// Whether another graphic of the same form shows the picture.
bool BITMAPEXISTINFORM(const GRAPHIC& except, const VFBitmap& picture);

/// For a graphic that leaves its form: takes its picture, which may be null, along unless another graphic shows it.
void releasePicture(const GRAPHIC& leaving, const VFBitmap* picture);

}  // namespace vireo
