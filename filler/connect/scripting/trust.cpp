/*
 * Decides whether a form may run scripts and write to database tables. Both decisions look first
 * at where the template lies: a folder of the search path counts in its favour. Scripts run
 * without a question only if, besides, none were added to the form or its route; otherwise
 * `userAgrees` asks. Answers about tables are kept on the form, by source and table.
 */
#include "filler/connect/scripting/trust.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "fcore/object/strings/text.h"
#include "fcore/text/window/message_box.h"
#include "filler/connect/routing/route_scripts.h"
#include "filler/connect/scripting/form_parts.h"
#include "filler/connect/scripting/key_playback.h"
#include "filler/document/form/form.h"
#include "filler/document/form/form_files.h"
#include "filler/document/form/page.h"
#include "filler/document/host/application.h"
#include "filler/document/host/messages.h"
#include "platform/system/files.h"

namespace vireo {
namespace {

bool templateTrustedP(const Form& form) {
    if (form.tempTemplateFile || form.templateSource.empty()) return false;
    const platform::Path home = (platform::currentFolder() / form.templateSource).folder();
    const std::vector<platform::Path> folders = platform::splitSearchPath(_FORMSEARCHPATH);
    // The template must lie directly in one of the folders; a subfolder does not count.
    return std::any_of(folders.begin(), folders.end(), [&](const platform::Path& folder) {
        return platform::sameFile(platform::matchCase(folder), home);
    });
}

bool addedScriptsP(const FormParts& parts) {
    return std::any_of(parts.graphics.begin(), parts.graphics.end(), [](const GRAPHIC* graphic) {
        return graphic->anyScriptP() && (graphic->annotationP() || graphic->GETPAGE()->commentPage);
    });
}

/// A route that a user has edited travels with the form, and keeps the scripts of the template's.
bool foreignRouteScriptsP(const Form& form, const FormParts& parts) {
    if (!form.formRoute) return false;
    // With no template route to compare with, every script of the form's route counts as foreign.
    const std::vector<Script*> known = form.route ? routeScripts(*form.route) : std::vector<Script*>();
    return std::any_of(parts.routeScripts.begin(), parts.routeScripts.end(), [&](const Script* script) {
        // A script is run by its name, which could be that of any procedure.
        const auto same = [&](const Script* other) {
            // All three must match, so a script that keeps its name but has one line changed is
            // foreign.
            return other->name == script->name && other->kind == script->kind &&
                   sourceLines(*other) == sourceLines(*script);
        };
        return std::none_of(known.begin(), known.end(), same);
    });
}

/// By data source and table, as the question names them.
struct WritingAnswers : Attachment {
    using Table = std::pair<std::string, std::string>;
    std::map<Table, bool> answers;
};

bool userAgrees(std::string_view question) {
    // Lasts until the box is answered, so that keys sent by a script cannot press Yes.
    const ScriptKeysBarred realKeysOnly;
    // The second button, No, is the default, so a stray Enter refuses.
    constexpr uint16_t flags = messageBox::yesNo | messageBox::iconExclamation | messageBox::defaultButton2;
    return vireoMessageBox(_HMAINWND, question, _SZAPPNAME, flags, generalHelp, _HELPFILENAME) == MessageButton::yes;
}

}  // namespace

bool mayRunScripts(const Form& form, const FormParts& parts) {
    const bool trusted = templateTrustedP(form) && !addedScriptsP(parts) && !foreignRouteScriptsP(form, parts);
    // The answer is not stored here, so a further call asks again.
    return trusted || userAgrees(LOADRCSTRING(Msg::runForeignScripts));
}

bool templateMayWriteP(const Form& form) {
    return templateTrustedP(form) || form.scriptModule;
}

bool userAllowsWriting(Form& form, std::string_view dataSource, std::string_view table) {
    // The form holds only the base class, so the cast below requires that nothing but a
    // `WritingAnswers` be put here.
    if (!form.writingAnswers) form.writingAnswers = std::make_unique<WritingAnswers>();
    std::map<WritingAnswers::Table, bool>& answers = static_cast<WritingAnswers&>(*form.writingAnswers).answers;
    const WritingAnswers::Table key(dataSource, table);
    if (const auto known = answers.find(key); known != answers.end()) return known->second;

    // The form may close while the box is up, and `answers` goes with it, so the answer is stored
    // only if the form is still there. The caller gets it either way.
    const FormWatch alive(form);
    const bool allowed = userAgrees(fillIn(
        "This form comes from outside your forms folders. Let it change the table %s in %s?", table, dataSource));
    if (alive) answers[key] = allowed;
    return allowed;
}

}  // namespace vireo
