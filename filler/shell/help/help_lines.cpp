/*
 * Finds the one-line description of a command and puts it in the status line. Page, recent file
 * and application commands come in runs of ids, so range tests catch them before a switch deals
 * with the single ids. An id that neither knows yields an empty view, which the status call
 * receives like any other line. Nothing is stored here: the answer depends on the id alone.
 */
#include "filler/document/host/commands.h"
#include "filler/document/host/status_line.h"
#include "filler/shell/help/help_topics.h"

namespace vireo {

// The views point at string literals, which live as long as the program, so a caller may keep one
// without copying it. A line put together at run time, say with a page number in it, can't be
// returned this way: the view would outlive a local string.
std::string_view helpLineOfCommand(int id) {
    // Both ends belong to the range, so the last id gets the line too. The ranges are tried before
    // the switch, so a single command whose id fell into one of them would never reach its case,
    // and the compiler wouldn't report it.
    if (id >= command::firstGoToPage && id <= command::lastGoToPage) return "Go to this page";
    if (id >= command::firstRecentFile && id <= command::lastRecentFile) return "Open this form again";
    if (id >= command::firstApplication && id <= command::lastApplication) return "Start this program";
    // Case labels must be distinct, so two listed commands with the same id stop the build here.
    // That includes the ids made by addition, such as firstJustification + 2.
    switch (id) {
    case command::tile: return "Arranges Windows to be tiled";
    case command::cascade: return "Arranges windows to cascade from the top left";
    case command::closeAll: return "Closes all forms;  prompts user to save changes";
    case command::formView: return "Show the layout of the form";
    case command::editRoute: return "Choose to whom the form is sent, and in what order";
    case command::toggleDescription: return "Show or hide the description window";
    case command::toggleTabs: return "Show or hide the view tabs";
    case command::newFormAtStart: return "Create a new form";
    case command::newForm: return "Create a new form from an existing template";
    case command::openAny: return "Open an existing Forms template or document";
    case command::openForm: return "Open an existing Forms document";
    case command::closeForm: return "Close the form;  prompts user to save changes";
    // Two ids share one return here, as saveAs and saveFormAs do below. A new case must not come
    // between the labels of a pair, or the first id would get the wrong line.
    case command::save:
    case command::saveForm: return "Save the form";
    case command::saveAs:
    case command::saveFormAs: return "Save the form under a new name";
    case command::update: return "Update the form in the document that contains it";
    case command::saveCopyAs: return "Save a copy of the embedded form as a file";
    case command::returnToContainer: return "Close the form and return to the document that contains it";
    case command::docInfo: return "Show the form's statistics and edit its description and keywords";
    case command::print: return "Print the form";
    case command::printSetup: return "Choose the printer to print current document";
    case command::pageProperties: return "Show the properties of the page";
    case command::preferences: return "Modify user preferences: rulers, dimensions, etc.";
    case command::configureToolBar: return "Customize the display of Tilebar";
    case command::floatToolBar: return "Float or dock the Tilebar";
    case command::nextToolBar: return "Show the next set of icons";
    case command::scriptDebugger: return "Step through the form's scripts";
    case command::terminal: return "Start a terminal";
    // Both ids get this line, though only exit has a topic in help_topics.cpp.
    case command::exit:
    case command::exitAndReturn: return "Exit Vireo Forms";
    case command::undo: return "Take back the last change";
    case command::cut: return "Move the selection to the clipboard";
    case command::copy: return "Copy the selection to the clipboard";
    case command::paste: return "Insert the contents of the clipboard";
    case command::clear: return "Delete the selection";
    case command::copyForm: return "Copy the whole form for use in another program";
    case command::pasteLink: return "Link the field to the item that another program has copied";
    case command::updateLinks: return "Bring the fields that are linked to other programs up to date";
    case command::clearForm: return "Clear the values of all fields";
    case command::properties: return "Show the properties of the selected object";
    case command::plain: return "Show the text in its style's plain font";
    case command::bold: return "Turn bold on or off";
    case command::italic: return "Turn italic on or off";
    case command::underline: return "Turn underlining on or off";
    case command::strikeOut: return "Turn strike-out on or off";
    case command::reverse: return "Turn reverse text on or off";
    // The four justifications are told apart by their distance from firstJustification: 0 is left,
    // 1 centered, 2 right and 3 filled. Their ids must stay consecutive and in this order, or a
    // command would be described as its neighbour.
    case command::firstJustification: return "Left justify the selected text";
    case command::firstJustification + 1: return "Center the selected text within appropriate boundaries";
    case command::firstJustification + 2: return "Right justify the selected text";
    case command::firstJustification + 3: return "Fill the text within appropriate boundaries";
    // Each step from firstRotation adds a quarter turn, so firstRotation + 3 is 3 times 90, or 270
    // degrees. The free angle has an id with a name of its own, otherRotation, and takes no part
    // in this reckoning.
    case command::firstRotation: return "Rotate text to normal";
    case command::firstRotation + 1: return "Rotate text 90 degrees";
    case command::firstRotation + 2: return "Rotate text 180 degrees";
    case command::firstRotation + 3: return "Rotate text 270 degrees";
    case command::otherRotation: return "Rotate text to a user specified amount";
    case command::chooseFont: return "Choose a font";
    case command::pointerTool: return "Select, move and shape objects";
    case command::textTool: return "Type a text anywhere on the page";
    case command::rectangleTool: return "Draw a rectangle;  hold Shift for a square";
    case command::roundRectangleTool: return "Draw a rectangle with round corners";
    case command::squareTool: return "Draw a square";
    case command::straightLineTool: return "Draw a horizontal or vertical line";
    case command::lineTool: return "Draw a line";
    case command::circleTool: return "Draw a circle";
    case command::ellipseTool: return "Draw an ellipse;  hold Shift for a circle";
    case command::polygonTool: return "Draw a polygon, corner by corner";
    case command::curveTool: return "Draw a freehand line";
    case command::redPenTool: return "Mark up the form with a red pen";
    case command::selectRegionTool: return "Select the annotations in a region";
    case command::pictureTool: return "Place a picture from a file on the page";
    case command::popupNoteTool: return "Attach a note that opens when it is clicked";
    case command::query: return "Look up database records that match the entries";
    case command::nextRecord: return "Show the next record of the query";
    case command::previousRecord: return "Show the previous record of the query";
    case command::sendToNextStop: return "Mail the form to the next stop of its route";
    case command::returnToPriorStop: return "Mail the form back to an earlier stop of its route";
    case command::verifiedSignatures: return "List the signatures that were verified";
    case command::previousZoom: return "Return to the previous magnification";
    case command::fitToWindow: return "Show the whole page in the window";
    case command::actualSize: return "Show the page at its actual size";
    case command::zoomIn: return "Show the page larger";
    case command::zoomOut: return "Show the page smaller";
    case command::newPage: return "Add a page for comments after this one";
    case command::deletePage: return "Delete this comment page";
    case command::nextPage: return "Go to the next page";
    case command::previousPage: return "Go to the previous page";
    // This one id lets the user choose the page, so it stands apart from the firstGoToPage range,
    // which is dealt with at the top.
    case command::goToOtherPage: return "Choose a page by its number";
    case command::helpSearch: return "Display the Help index";
    case command::helpBasics: return "Display Basic Help";
    case command::helpCommands: return "Display the Index of Menu Commands Help";
    case command::helpContents: return "Display the topics for Help";
    case command::helpDialogs: return "Display the Dialog Help index";
    case command::usingHelp: return "Display the information describing how to use Help";
    case command::helpKeyboard: return "Display the Help for using the keyboard";
    case command::howDoI: return "Display the How Do I? Help";
    case command::about: return "Display the release of Vireo Forms";
    // An unlisted id is no error. The view made here has length zero and a null data pointer, so
    // callers must go by its length and not treat it as a C string.
    default: return {};
    }
}

// Takes any id, listed or not, since the lookup can't fail.
void showCommandHelp(int command) {
    // The line is handed on without a test, so an id without a description passes an empty view.
    SETSTATUSSTRING(helpLineOfCommand(command));
}

}  // namespace vireo
