/*
 * Turns a template or a saved form into an open form window. Reading or copying yields an owned
 * form without a window; `activate` then gives it one, runs its scripts through `startForm`, and
 * reports and registers it only if it is still open. Scripts may close the form at several points,
 * so a `FormWatch` is asked before the form is touched again. The reading functions set global
 * flags through `Scoped`, which puts the former values back on return.
 */
#include "filler/document/form/activation.h"

#include "fcore/object/core/scoped.h"
#include "filler/document/form/form.h"
#include "filler/document/form/form_dialogs.h"
#include "filler/document/form/form_files.h"
#include "filler/document/form/form_globals.h"
#include "filler/document/host/application.h"
#include "filler/document/host/cursors.h"
#include "filler/document/host/database.h"
#include "filler/document/host/messages.h"
#include "filler/document/host/ole.h"
#include "filler/document/host/undo.h"
#include "platform/system/files.h"

namespace vireo {
namespace {

using platform::Path;

Owned<Form> startFilling(Owned<Form> form) {
    form->filledForm = true;
    form->RESETPASSWORD();
    return form;
}

Owned<Form> copyTemplate(const Form& cachedTemplate) {
    Owned<Form> form = makeOwned<Form>();
    cachedTemplate.COPYREGISTEREDFORM(*form);
    return startFilling(std::move(form));
}

/// Defaults are part of the blank form: they are no change to be undone, or to be saved before closing.
void takeDefaultValues(Form& form) {
    const Scoped noUndo(_DISABLEUNDOP, true);
    // Working out the defaults may close the form, and then the reference must not be used.
    const FormWatch alive(form);
    form.PROCESSFIELDDEFAULTVALUES();
    if (alive) form.UNMODIFY();
}

/// Null when one of its scripts closed the form.
Form* activate(Owned<Form> owned, bool isNew) {
    if (!owned) return nullptr;
    if (isNew) owned->uniqueId = GETFORMUNIQUEID();
    Form& form = openFormWindow(std::move(owned));
    // After a false answer the form is gone, so nothing below may touch it.
    if (!startForm(form, isNew)) return nullptr;

    form.ADDTRACKINGEVENT(isNew ? TRACKINGACTION::created : TRACKINGACTION::opened);
    OMSVRREGISTERDOC(form);
    postFrameMessage(WM_EDITFIRSTFIELD);
    return &form;
}

Form* openFilledForm(const Path& name) {
    // A form that already has a window is brought to the top instead of being read a second time.
    if (const Path found = locateFormFile(name); !found.empty()) {
        if (Form* shown = bringFormToTop(found)) return shown;
    }
    Owned<Form> form = readFilledForm(name);
    // Embedded forms are kept out of the list of last files.
    if (form && !form->embeddedP()) ADDALASTFILE(form->fileName);
    return activate(std::move(form), false);
}

}  // namespace

// The order matters: scripts are initialized first, then a new form takes its defaults, and last
// comes the script for a new or an opened form, which thus finds the values in place. Once the
// form is closed, the remaining steps are skipped.
bool startForm(Form& form, bool isNew) {
    const FormWatch alive(form);
    form.SETCURRENT(nullptr);
    if (!isNew && form.dbQuery) rememberShownRecords(*form.dbQuery);
    form.INITIALIZEVIREOSCRIPTS(false);
    if (alive && isNew) takeDefaultValues(form);
    if (alive) isNew ? form.EXECUTENEWFORMSCRIPT() : form.EXECUTEOPENFORMSCRIPT();
    return static_cast<bool>(alive);
}

Owned<Form> GETREGISTEREDDEVELOPMENTFORM(const Path& file) {
    const WaitCursor wait(LOADRCSTRING(Msg::cachingForm));
    // A second start may hand a template over while a message interrupts the reading of a filled form.
    const Scoped forItself(_READINGEXECUTIONFORM, false);
    Owned<Form> form = makeOwned<Form>();
    if (!form->NEWREADDEVELOPMENTFORM(file)) return nullptr;
    return form;
}

Owned<Form> makeFilledForm(const Path& templateFile) {
    const Scoped readingValues(_READINGFORMVALUES, true);
    const Scoped initializing(_INITIALIZEFORMDATA, true);
    // The saved form must find its template from any working folder.
    const Path name = platform::exists(templateFile) ? platform::absolute(templateFile) : templateFile;
    Owned<Form> form = GETREGISTEREDDEVELOPMENTFORM(name);
    return form ? startFilling(std::move(form)) : nullptr;
}

Owned<Form> readFilledForm(const Path& file) {
    Owned<Form> form = makeOwned<Form>();
    // The read call is given no path, so the name has to be set before it.
    form->fileName = file;
    if (!form->NEWREADEXECUTIONFORM(true)) return nullptr;
    return form;
}

Form* ACTIVATEEXECUTIONFORM(bool fromTemplate, const Path& name, const Form* cachedTemplate) {
    if (!CHECKSPACE()) return nullptr;
    // A cached template counts only when a new form is wanted, and it makes `name` irrelevant, so
    // the user is not asked.
    if (fromTemplate && cachedTemplate) return activate(copyTemplate(*cachedTemplate), true);

    const std::optional<Path> file = name.empty() ? queryFormToOpen(fromTemplate) : name;
    if (!file) return nullptr;
    return fromTemplate ? activate(makeFilledForm(*file), true) : openFilledForm(*file);
}

// A file with neither extension opens nothing and gives null.
Form* ACTIVATEINITIALFORM(const Path& file) {
    const bool isTemplate = file.hasExtension(templateExtension);
    return isTemplate || file.hasExtension(filledFormExtension) ? ACTIVATEEXECUTIONFORM(isTemplate, file) : nullptr;
}

}  // namespace vireo
