#pragma once

// What the form model is in the middle of, for the objects that behave differently meanwhile.

#include <cstdint>

#include "fcore/text/drawing/coordinates.h"

namespace vireo {

class Form;

/// The form that is being read or copied into. Records find their styles, pictures and fields in it.
extern Form* _FORMBEINGREAD;
/// A form file is being read.
extern bool _LOADINGFILE;
/// A filled form is being read, its template included.
extern bool _READINGEXECUTIONFORM;
/// Values are being loaded: they raise no messages and no events, and do not mark the form modified.
extern bool _READINGFORMVALUES;
/// Values that are set raise the after-edit event only in the fields that ask for it.
extern bool _INITIALIZEFORMDATA;
/// A whole form is being copied, so objects keep their ids and names.
extern bool _COPYINGREGISTEREDFORMP;
/// A form is being read for the open dialog, which must not be interrupted by messages or questions.
extern bool readingForPreview;
extern bool _MAKINGCOMMENTPAGE;
/// A form's pages and lists are being destroyed.
extern bool _DELETINGFORM;

/// The scroll position of a template's display.
extern Coord _DISPLAYXOFFSET, _DISPLAYYOFFSET;

/// The vertical leading grid of the current page's form.
extern bool _USEVERTICALLEADINGGRID;
extern Coord _POINTSVERTICALRULER;

/// The current form's line thickness presets in inches, and the first of them in form units.
extern float _LINE1THICKNESS, _LINE2THICKNESS, _LINE3THICKNESS, _LINE4THICKNESS, _LINE5THICKNESS;
extern uint16_t _DEFAULTTHICKNESS;

/// The form that new objects belong to: the one being read, else the active window's. Null when there is neither.
Form* currentForm();

}  // namespace vireo
