#include "fcore/object/values/date_time_value.h"
#include "filler/connect/mail/mail.h"
#include "filler/connect/routing/route.h"
#include "filler/connect/scripting/classes/classes.h"
#include "filler/connect/scripting/form_hold.h"
#include "filler/connect/scripting/running.h"
#include "filler/connect/scripting/script_call.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/form/form.h"
#include "filler/shell/printing/printing.h"
#include "filler/shell/window/form_windows.h"
#include "filler/shell/window/pages.h"
#include "platform/system/files.h"

namespace vireo {
namespace {

using platform::Path;

Form& form(const ScriptCall& call) {
    return call.self<Form>();
}

bool activeP(const Form& shown) {
    return activeFormView() && &activeFormView()->form == &shown;
}

void getActive(ScriptCall& call) {
    call.answerInteger(activeP(form(call)));
}

void getChanged(ScriptCall& call) {
    call.answerInteger(form(call).modified);
}

void getCurrentlyOpen(ScriptCall& call) {
    call.answerInteger(1);
}

/// A form's dates reach scripts as days, without the time at which they were taken.
void answerDay(ScriptCall& call, uint32_t packed) {
    const Ref<DateTimeValue> date = GETPACKEDDATEVALUE(packed);
    date->parts = date->parts.at({});
    call.answerValue(date.get());
}

void getCreationDate(ScriptCall& call) {
    answerDay(call, form(call).createdDate);
}

void getModifiedDate(ScriptCall& call) {
    const uint32_t date = form(call).modifiedDate;
    answerDay(call, date != 0 ? date : form(call).createdDate);
}

void getDescription(ScriptCall& call) {
    call.answerText(form(call).description);
}

void getTemplateName(ScriptCall& call) {
    call.answerText(form(call).GETNAME());
}

void getFullName(ScriptCall& call) {
    call.answerText(form(call).fileName.stored());
}

void setFullName(ScriptCall& call) {
    const std::optional<std::string> name = call.text(0);
    if (!name) return;
    form(call).fileName = name->empty() ? Path() : platform::absolute(Path::fromStored(*name));
    ADJUSTWINDOWTITLES();
}

void getName(ScriptCall& call) {
    const Path& file = form(call).fileName;
    file.empty() ? call.answerValue(nullptr) : call.answerText(file.stem().stored());
}

void getPath(ScriptCall& call) {
    if (const Path folder = form(call).fileName.folder(); !folder.empty()) call.answerText(folder.stored());
}

void getRoleAddress(ScriptCall& call) {
    call.answerText("");
}

void setRoleAddress(ScriptCall& call) {
    if (const std::optional<std::string> address = call.text(0)) SETROLEADDRESS(form(call), *address);
}

void getRouteStopName(ScriptCall& call) {
    call.answerText(GETROUTESTOPNAME(form(call)).value_or(""));
}

void setNextRouteStopName(ScriptCall& call) {
    const std::optional<std::string> name = call.text(0);
    if (ROUTE* route = walkedRoute(form(call)); route && name) route->SETNEXTROUTESTOPNAME(*name);
}

void clear(ScriptCall& call) {
    const CurrentForm current(&form(call));
    form(call).CLEARFORMVALUES(true);
}

void close(ScriptCall& call) {
    closeAfterScript(form(call));
}

void field(ScriptCall& call) {
    call.answerObject(form(call).GETFIELD(call.text(0).value_or("")));
}

void gotoPage(ScriptCall& call) {
    if (activeP(form(call))) {
        HANDLEGOTOPAGE(call.integer(0));
    } else if (PAGE* page = form(call).GETPAGE(call.integer(0))) {
        form(call).SETCURRENT(page);
    }
}

void print(ScriptCall& call) {
    const CurrentForm current(&form(call));
    printForm(form(call));
}

void redraw(ScriptCall& call) {
    form(call).repaintWindow();
}

bool saveAndTitle(Form& saved) {
    const CurrentForm current(&saved);
    const bool stored = saved.NEWSAVEEXECUTIONFORMNF();
    ADJUSTWINDOWTITLES();
    return stored;
}

void save(ScriptCall& call) {
    saveAndTitle(form(call));
}

void saveAs(ScriptCall& call) {
    Path previousName = form(call).fileName;
    setFullName(call);
    if (saveAndTitle(form(call))) return;
    form(call).fileName = std::move(previousName);
    ADJUSTWINDOWTITLES();
}

void EVALVSFORMSEND(ScriptCall& call) {
    const CurrentForm current(&form(call));
    if (const std::optional<std::string> address = call.text(0)) SENDTHRUMAIL(form(call), *address);
}

void setActive(ScriptCall& call) {
    if (auto* state = as<FormState>(form(call).formState)) SETSTATEPROC(state);
}

}  // namespace

const ScriptClass& formClass() {
    using namespace scriptType;
    static const ScriptClass members{
        .name = "FORM",
        .id = ScriptClassId::form,
        .accepts = isA<Form>,
        .properties = {{"Active", 221, integer, getActive},
                       {"Author", 217, string, nullptr},
                       {"Changed", 220, integer, getChanged},
                       {"CreationDate", 218, string, getCreationDate},
                       {"CurrentlyOpen", 222, integer, getCurrentlyOpen},
                       {"Description", 216, string, getDescription},
                       {"FullName", 203, string, getFullName, setFullName},
                       {"ModifiedDate", 219, string, getModifiedDate},
                       {"Name", 202, string, getName},
                       {"Path", 215, string, getPath},
                       {"RoleAddress", 207, string, getRoleAddress, setRoleAddress},
                       {"RouteStopName", 209, string, getRouteStopName, setNextRouteStopName},
                       {"TemplateName", 225, string, getTemplateName},
                       {"Type", 223, integer, nullptr}},
        .methods = {{"Clear", 210, none, {}, clear},
                    {"Close", 206, none, {}, close},
                    {"Field", 211, object(ScriptClassId::field), {string}, field},
                    {"GotoPage", 224, none, {integer}, gotoPage},
                    {"Print", 214, none, {}, print},
                    {"Redraw", 212, none, {}, redraw},
                    {"Save", 205, none, {}, save},
                    {"SaveAs", 213, none, {string}, saveAs},
                    {"Send", 204, none, {string}, EVALVSFORMSEND},
                    {"SetActive", 208, none, {}, setActive}}};
    return members;
}

}  // namespace vireo
