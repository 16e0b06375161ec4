#include "filler/document/form/form_globals.h"

#include "filler/document/host/form_view.h"

namespace vireo {

Form* _FORMBEINGREAD = nullptr;
bool _LOADINGFILE = false;
bool _READINGEXECUTIONFORM = false;
bool _READINGFORMVALUES = false;
bool _INITIALIZEFORMDATA = false;
bool _COPYINGREGISTEREDFORMP = false;
bool readingForPreview = false;
bool _MAKINGCOMMENTPAGE = false;
bool _DELETINGFORM = false;

Coord _DISPLAYXOFFSET = 0, _DISPLAYYOFFSET = 0;

bool _USEVERTICALLEADINGGRID = false;
Coord _POINTSVERTICALRULER = 0;

float _LINE1THICKNESS = 0, _LINE2THICKNESS = 0, _LINE3THICKNESS = 0, _LINE4THICKNESS = 0, _LINE5THICKNESS = 0;
uint16_t _DEFAULTTHICKNESS = 0;

Form* currentForm() {
    if (_FORMBEINGREAD) return _FORMBEINGREAD;
    FormView* view = activeFormView();
    return view ? &view->form : nullptr;
}

}  // namespace vireo
