/*
 * Chooses the help for a command and passes it to the help viewer or to the one-line help. Menu
 * commands are looked up together with the kind of the active view, so that one command can lead
 * to different topics. The properties command goes by the selected graphic instead.
 */
#include "filler/shell/help/help_commands.h"

#include "fcore/object/core/selectable_object.h"
#include "fcore/object/settings/help.h"
#include "filler/document/form/type_ids.h"
#include "filler/document/host/application.h"
#include "filler/document/host/commands.h"
#include "filler/document/host/form_view.h"
#include "filler/shell/bars/tool_bar.h"
#include "filler/shell/frame/frame.h"
#include "filler/shell/help/help_topics.h"
#include "filler/shell/help/help_viewer.h"
#include "filler/shell/info_box/info_box.h"

namespace vireo {
namespace {

HelpView activeView() {
    if (!_STATE) return HelpView::other;
    switch (_STATE->viewType()) {
    case ViewType::formLayout: return HelpView::form;
    case ViewType::routing: return HelpView::routing;
    case ViewType::menuEdit: return HelpView::menuEditor;
    default: return HelpView::other;
    }
}

HelpId topicOfProperties() {
    switch (typeOf(GETCURRENTSELECTEDGRAPHIC())) {
    case type::routeStop: return topic::routeStopProperties;
    case type::role: return topic::roleProperties;
    default: return topic::contents;
    }
}

}  // namespace

void SHOWHELP(int id) {
    switch (id) {
    case command::helpSearch: showHelpSearch(); break;
    case command::usingHelp: showItemHelp(topic::usingHelp, _HELPFILENAME); break;
    case command::howDoI: showItemHelp(topic::howDoI, _HELPFILENAME); break;
    default: showItemHelp(topic::contents, _HELPFILENAME); break;
    }
}

void SHOWMAINMENUITEMHELP(int id) {
    // Search has no topic to look up, so it is taken out before the lookup, which would otherwise
    // decide what opens.
    if (id == command::helpSearch) return showHelpSearch();
    const HelpId found =
        id == command::properties ? topicOfProperties() : topicOfCommand(id, activeView()).value_or(topic::contents);
    showItemHelp(found, _HELPFILENAME);
}

bool SHOWMENUHELP(int id) {
    const std::string_view line = helpLineOfCommand(id);
    // On false, Frame::onMenuSelect clears the line, so that the help of the item highlighted
    // before does not stay.
    if (line.empty() || !theFrame()) return false;
    PAINTONELINEHELP(line);
    return true;
}

void CLEARMENUHELP() {
    INVALIDATEONELINEHELP();
}

}  // namespace vireo
