#include "filler/shell/info_box/info_box.h"

#include <memory>

#include "filler/document/form/form.h"
#include "filler/document/form/page.h"
#include "filler/document/form/section.h"
#include "filler/document/host/application.h"
#include "filler/document/host/form_view.h"
#include "filler/document/properties/property_ids.h"
#include "filler/shell/info_box/info_box_window.h"
#include "filler/shell/info_box/shown_properties.h"

namespace vireo {
namespace {

/// Made when it is first shown.
std::unique_ptr<InfoBoxWindow> _HWNDINFOBOX;
/// The object id of what `SHOWOBJECTINFO` was given, which is safe to keep when the object goes.
std::optional<uint32_t> _FORCEOBJECTINFOBOX;
platform::WindowWatch savedFocus;

bool infoBoxShownP() {
    return _HWNDINFOBOX && _HWNDINFOBOX->isShown();
}

bool anythingToShowP() {
    if (shownPanel() == panel::none) return false;
    return !_STATE->form.filledForm || editShownP() || _STATE->firstSelected() || _FORCEOBJECTINFOBOX;
}

void INITIALIZEINFOBOXES() {
    if (!_HWNDINFOBOX) _HWNDINFOBOX = std::make_unique<InfoBoxWindow>(*_HMAINWND);
}

void SHOWINFOBOX() {
    if (!_HMAINWND || !anythingToShowP()) return CLOSEINFOBOXES();
    INITIALIZEINFOBOXES();
    // An open info box may be the caller, whose controls must outlive the call.
    if (!infoBoxShownP()) _HWNDINFOBOX->followSelection();
    _HWNDINFOBOX->show();
    _HWNDINFOBOX->raise();
}

}  // namespace

void POSTCHANGEINFOBOXSELECTION() {
    if (infoBoxShownP() && !frameMessageWaits(WM_INFOBOXSELECTION)) postFrameMessage(WM_INFOBOXSELECTION);
}

void SETUPINFOBOX(bool show) {
    _FORCEOBJECTINFOBOX.reset();
    if (show) SHOWINFOBOX();
    POSTCHANGEINFOBOXSELECTION();
}

void OPENINFOBOX() {
    SETUPINFOBOX(true);
    if (infoBoxShownP()) _HWNDINFOBOX->takeKeyboard();
}

void SHOWOBJECTINFO(GRAPHIC& object) {
    _FORCEOBJECTINFOBOX = object.objectId;
    SHOWINFOBOX();
    POSTCHANGEINFOBOXSELECTION();
}

// Closing waits until now, since on the way from one field to the next there is a moment with neither in edit.
void CHANGEINFOBOXSELECTION() {
    if (!infoBoxShownP()) return;
    anythingToShowP() ? _HWNDINFOBOX->followSelection() : CLOSEINFOBOXES();
}

void ENABLEINFOBOX(bool enable) {
    if (!_HWNDINFOBOX) return;
    platform::Window* focus = platform::focusedWindow();
    if (!enable) savedFocus = focus ? platform::WindowWatch(*focus) : platform::WindowWatch();
    _HWNDINFOBOX->enable(enable);
    if (enable && savedFocus) savedFocus->setFocus();
}

void CLOSEINFOBOXES() {
    _FORCEOBJECTINFOBOX.reset();
    if (_HWNDINFOBOX) _HWNDINFOBOX->show(false);
}

void DISCONNECTINFOBOXES() {
    _HWNDINFOBOX.reset();
}

bool templateObjectP(const GRAPHIC& graphic) {
    const PAGE* page = graphic.GETPAGE();
    return page && !page->sections.empty() && graphic.GETSECTION() == page->sections.front().get();
}

SelectableObject* GETCURRENTSELECTEDGRAPHIC() {
    if (!_STATE) return nullptr;
    const Form& form = _STATE->form;
    if (_FORCEOBJECTINFOBOX) return form.FINDGRAPHIC(*_FORCEOBJECTINFOBOX);
    if (const auto& selection = _STATE->getSelectedObjects(); !selection.empty()) {
        const auto* graphic = as<GRAPHIC>(selection.front());
        return graphic && templateObjectP(*graphic) ? nullptr : selection.front();
    }
    if (_STATE->viewType() != ViewType::routing) return nullptr;
    return as<SelectableObject>(form.formRoute ? form.formRoute.get() : form.route.get());
}

}  // namespace vireo
