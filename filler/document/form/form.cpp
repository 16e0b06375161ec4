/*
 * Sets up a form, keeps its unsaved-changes flags, and takes it through closing. `QUERYCLOSE` only
 * answers whether the form may go; `CLOSE` then lets go of what ties it to the rest of the
 * program, and the destructor tears down what is left. Several steps work through globals shared
 * by all forms, such as `_FORMOWNINGCLIPBOARD` and the line presets, so those must be cleared or
 * set again when another form takes over.
 */
#include "filler/document/form/form.h"

#include "fcore/object/core/scoped.h"
#include "fcore/object/settings/international.h"
#include "fcore/object/settings/private_ini.h"
#include "fcore/text/drawing/vf_bitmap.h"
#include "fcore/text/font/font_style.h"
#include "fcore/text/window/mdi_container.h"
#include "fcore/text/window/message_box.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/form/form_fonts.h"
#include "filler/document/form/form_globals.h"
#include "filler/document/form/page.h"
#include "filler/document/host/application.h"
#include "filler/document/host/commands.h"
#include "filler/document/host/form_view.h"
#include "filler/document/host/menus.h"
#include "filler/document/host/messages.h"
#include "filler/document/host/object_clipboard.h"
#include "filler/document/host/ole.h"
#include "filler/document/host/undo.h"
#include "filler/document/signing/field_signature.h"

namespace vireo {
namespace {

// In inches, thinnest first. The first one also serves as the default for new graphics.
constexpr std::array<float, 5> defaultThicknesses = {0.016F, 0.032F, 0.064F, 0.096F, 0.128F};

// The ini entry counts only where the system's own setting is not metric; a metric user gets
// metric whatever the file says.
CoordinateSystem usersMeasurement() {
    if (getIntlMeasurementSystem() == 0) return CoordinateSystem::metric;
    return static_cast<CoordinateSystem>(ReadFromPrivateIni("Measurement", 0));
}

}  // namespace

Form::Form() {
    // Must come before `SETTHICKNESSES`, which converts the inches into this unit.
    measurement = usersMeasurement();
    SETTHICKNESSES(defaultThicknesses);
    createdDate = GETPACKEDDATE();
}

Form::~Form() {
    // From here on every `FormWatch` reports the form as gone, even to code that the steps below
    // may run.
    lifetime.reset();
    withdrawFromScripts(*this);
    if (_FORMOWNINGCLIPBOARD == this) _FORMOWNINGCLIPBOARD = nullptr;
    {
        // What points at graphics goes before they do.
        const Scoped deleting(_DELETINGFORM, true);
        // Cleared by hand because the members' own destruction would come only after
        // `_DELETINGFORM` has been set back.
        scriptModule.reset();
        queryResults.reset();
        undoList.clear();
        pendingChanges.discard();
        ddeLinks.clear();
        dbQuery.reset();
        // Emptied before the pages so that no lookup can answer with a field that has been
        // destroyed.
        fieldIndex = {};
        pages.clear();
        otherPages.clear();
    }
    // The clipboard and other forms' fonts may keep a style alive.
    for (const Ref<FontStyle>& style : styles) style->owner = nullptr;
}

std::optional<std::string> Form::getFullScriptName(int8_t kind) const {
    switch (static_cast<FormScript>(kind)) {
    case FormScript::open: return "FormOpenScript";
    case FormScript::save: return "FormSaveScript";
    case FormScript::close: return "FormCloseScript";
    case FormScript::declarations: return "FormDeclarationScript";
    default: return "FormNewScript";
    }
}

// The menu is touched only on the first change, but the autosave flag is set on each one, since
// `UNMODIFY` leaves it alone.
void Form::MODIFY() {
    if (!modified) ENABLEMENU(command::saveModified);
    modified = true;
    modifiedSinceAutosave = true;
}

void Form::UNMODIFY() {
    modified = false;
    if (formState) formState->modified = false;
    DISABLEMENU(command::saveModified);
}

void Form::UPDATEMODIFIEDDATE() {
    modifiedDate = GETPACKEDDATE();
}

std::string Form::GETWINDOWTITLE() const {
    if (embeddedP())
        return NEWRCSTRING(Msg::embeddedTitle, LOADRCSTRING(Msg::productName), oleDocumentName.value_or(""));
    const platform::Path& file = filledForm ? fileName : templateFileName;
    return file.empty() ? "Untitled" : file.fileName().text();
}

std::string Form::shownTitle() const {
    const platform::MdiChild* window = formState && formState->container ? formState->container->window() : nullptr;
    return window ? window->text() : GETWINDOWTITLE();
}

void Form::SETTHICKNESSES(const std::array<float, 5>& inches) {
    for (size_t i = 0; i < inches.size(); ++i) lineThicknesses[i] = convert_inches_to_coord(measurement, inches[i]);
}

void Form::SETUPLINETHICKNESSES() const {
    const auto inches = [this](size_t preset) { return convert_coord_to_inches(measurement, lineThicknesses[preset]); };
    _LINE1THICKNESS = inches(0);
    _LINE2THICKNESS = inches(1);
    _LINE3THICKNESS = inches(2);
    _LINE4THICKNESS = inches(3);
    _LINE5THICKNESS = inches(4);
    // Unlike the five presets above, this stays in the form's own unit, cut to a whole number.
    _DEFAULTTHICKNESS = static_cast<uint16_t>(coerceToInt(lineThicknesses[0]));
}

Form::Closing Form::QUERYCLOSE(bool force) {
    // Comes before the test of `force`, so a changed embedded form puts the question even when the
    // close is forced.
    if (modified && embeddedP()) return OLEQUERYUPDATEDIRTYOBJECT() ? Closing::allowed : Closing::refused;
    if (!modified || force) {
        EXECUTECLOSEFORMSCRIPT();
        return Closing::allowed;
    }
    if (const FORMFIELD* missing = filledForm ? CHECKFORREQUIREDFIELDS() : nullptr) {
        // Read before the dialog, during which the field may be destroyed. The message carries the
        // id for the same reason.
        const uint16_t id = missing->fieldId;
        if (userConfirmsLoss(Msg::closeWithoutRequiredFields)) return Closing::allowed;
        postFrameMessage(WM_DELAYEDEDIT, id);
        return Closing::refused;
    }
    const Closing answer = askAboutChanges();
    if (answer != Closing::refused) EXECUTECLOSEFORMSCRIPT();
    return answer;
}

Form::Closing Form::askAboutChanges() {
    const Msg question = filledForm ? Msg::saveFormBeforeClosing : Msg::saveTemplateBeforeClosing;
    switch (askQuestion(_HMAINWND, true, _SZAPPNAME, NEWRCSTRING(question, shownTitle()))) {
    // For a filled form, yes allows the close only if the save succeeded; a failed or cancelled
    // save keeps it open with its changes.
    case Answer::yes: return !filledForm || NEWSAVEEXECUTIONFORMNF() ? Closing::allowed : Closing::refused;
    case Answer::no: return Closing::discardingChanges;
    case Answer::cancel: break;
    }
    return Closing::refused;
}

void Form::CLOSE() {
    if (_FORMOWNINGCLIPBOARD == this) {
        CLOSECOPYENTIREFORM();
        _FORMOWNINGCLIPBOARD = nullptr;
    }
    // The module goes before the libraries that its scripts may use.
    CLOSESCRIPTMODULE();
    REGISTERSCRIPTLIBRARIES(false);
    for (const Owned<PAGE>& page : pages) page->REMOVEMSWINDOWOBJECTS();
    OMSVRCLOSEDOC(*this);
}

void DESTROYFORMDATA() {
    DESTROYFONTNAMES();
    DELETECOPYOBJECTS();
}

}  // namespace vireo
