/*
 * Maps a menu command to the number of its help topic. One table serves commands whose topic is
 * the same everywhere, a second those whose topic depends on the view, and the lookup goes through
 * them in that order. Both tables are compile-time constants, so a lookup changes nothing.
 */
#include "filler/shell/help/help_topics.h"

#include <array>

#include "filler/document/host/commands.h"

namespace vireo {
namespace {

struct CommandTopic {
    int command;
    uint32_t topic;
};

// Searched from the top by id, so the order of the rows is free as long as no id occurs twice; the
// later of two would never be found. Commands may share a topic: the field, radio button, check
// box, combo box and list box tools all lead to 1420.
constexpr CommandTopic fixedTopics[] = {
    {command::tile, 3000},
    {command::cascade, 3010},
    {command::closeAll, 3020},
    {command::saveAs, 1060},
    {command::print, 1090},
    {command::pageProperties, 1810},
    {command::printSetup, 1200},
    {command::closeForm, 1040},
    {command::exit, 1230},
    {command::newPage, 1410},
    {command::deletePage, 1840},
    {command::save, 1050},
    {command::newForm, 1020},
    {command::openForm, 1030},
    {command::docInfo, 1070},
    {command::selectAll, 1320},
    {command::bringToFront, 1340},
    {command::sendToBack, 1350},
    {command::group, 1300},
    {command::fieldTool, 1420},
    {command::tableTool, 1430},
    {command::buttonTool, 1440},
    {command::radioButtonTool, 1420},
    {command::checkBoxTool, 1420},
    {command::textTool, 1460},
    {command::rectangleTool, 1480},
    {command::lineTool, 1500},
    {command::ellipseTool, 1490},
    {command::splitFieldTool, 1310},
    {command::pictureTool, 1470},
    {command::comboBoxTool, 1420},
    {command::listBoxTool, 1420},
    {command::configureToolBar, 1220},
    {command::fitToWindow, 1940},
    {command::actualSize, 1930},
    {command::usingHelp, 4020},
    {command::howDoI, 4030},
    {command::zoomIn, 1910},
    {command::zoomOut, 1920},
    {command::preferences, 1210},
    {command::nextPage, 1820},
    {command::previousPage, 1825},
    {command::goToOtherPage, 1830},
    {command::firstGoToPage, 1830},
    {command::lastGoToPage, 1830},

    // Commands of the form designer, which a template may have put into its own menu.
    {701, 1450},
    {902, 1080},
    {908, 1330},
    {909, 1330},
    {915, 2040},
    {1022, 1835},
    {1040, 1020},
    {1042, 1030},
    {1115, 1330},
    {1116, 1330},
    {1117, 1330},
    {1118, 1330},
    {1119, 1330},
    {1120, 1330},
    {1121, 1330},
    {1360, 1690},
    {1427, 1610},
    {1501, 1960},
    {1502, 1965},
    {1503, 1970},
    {1504, 1975},
    {1505, 1980},
    {1511, 1990},
    {1512, 2010},
    {1513, 2000},
    {1519, 2020},
    {1523, 2030},
    {1711, 1985},
    {2108, 1955},
    {2110, 1620},
    {2142, 200110},
    {2143, 200120},
    {2144, 200150},
    {2146, 1700},
    {2158, 200140},
};

struct ViewTopics {
    int command;
    std::array<uint32_t, 4> topics;  // in the order of HelpView
};

// Each row needs all four topics. A shorter row would still compile, and its gap would be topic 0,
// returned as if it were a real one.
constexpr ViewTopics viewTopics[] = {
    {command::formView, {1947, 202115, 204145, 207145}},
    {command::editRoute, {1950, 202125, 204155, 207155}},
    {command::menuView, {1949, 202120, 204150, 207150}},
    {command::scriptView, {1955, 202130, 204160, 207160}},
    {command::checkScripts, {207165, 202135, 204165, 207165}},
    {727, {207170, 202140, 204170, 207170}},
    {command::cut, {1260, 201115, 204115, 207115}},
    {command::paste, {1280, 201125, 204125, 207125}},
    {command::copy, {1270, 201120, 204120, 207120}},
    {command::undo, {1250, 201110, 204110, 207110}},
    {command::clear, {1290, 201130, 204130, 207130}},
    {command::toggleTabs, {1945, 202110, 204140, 207140}},
};

}  // namespace

std::optional<uint32_t> topicOfCommand(int command, HelpView view) {
    // A command listed in both tables would get its fixed topic, whatever the view.
    for (const CommandTopic& entry : fixedTopics) {
        if (entry.command == command) return entry.topic;
    }
    for (const ViewTopics& entry : viewTopics) {
        // The enumerator's value is the index, and it isn't checked: cut in the menuEditor view is
        // index 2, which gives 204115. A fifth HelpView would need a fifth number in each row, or
        // this would read past the array.
        if (entry.command == command) return entry.topics[static_cast<size_t>(view)];
    }
    return std::nullopt;
}

}  // namespace vireo
