/*
 * Gives the English text for a message id, one literal per case, so that the wording stands in one
 * place. Texts with `%s` or `%d` are patterns: `NEWRCSTRING` loads one here and passes it with two
 * values to `fillIn`, whereas a direct call of `LOADRCSTRING` hands out the pattern as it stands.
 * Beside messages, the table holds menu items, file filters, and names that serve as keys or are
 * built upon, so a change of wording can change behaviour.
 */
#include "filler/document/host/messages.h"

namespace vireo {

// The view points at a string literal, which lasts as long as the program, so callers may keep it
// without copying.
std::string_view LOADRCSTRING(Msg id) {
    switch (id) {
    case Msg::programmingError: return "Programming Error";
    // Yes to this question keeps the changes, while yes to `closeWithoutRequiredFields` gives them
    // up, so the two answers must not be handled alike.
    case Msg::saveFormBeforeClosing: return "Save Form %s before closing?";
    case Msg::missingVirtualFunction: return "Missing Virtual Function";
    case Msg::productName: return "Vireo Forms";
    case Msg::printJobName: return "Vireo Forms Print";
    case Msg::cannotEditRotatedText: return "You Cannot Edit Text while it is Rotated";
    case Msg::entryRefusedCaption: return "Vireo Forms";
    case Msg::unimplementedOperation: return "Unimplemented Operation";
    case Msg::noRecordsFound: return "No Records Found for Query";
    case Msg::fillTableWithRecords: return "More than one Record Found.  Fill table with greater than one record?";
    case Msg::memoryLow: return "Memory is Low, Close some Forms please.";
    case Msg::noDatabaseLinks: return "Cannot do Query - No Database Links to Last Field Edited";
    case Msg::notEnoughResources: return "Not enough System Resources - Close some Windows or Applications";
    case Msg::cannotCloseDuringEdit: return "Cannot close Vireo Forms during Edit";
    case Msg::cannotShowDialog: return "Low on Resources - Unable to bring up Dialog Box";
    case Msg::cannotRotateDuringEdit: return "Cannot set Rotation during Edit";
    case Msg::fontNotFound: return "Font %s was not found, do you want choose a replacement?";
    case Msg::editingField: return "Editing Field %s";
    case Msg::unsuccessfulWrite: return "Unsuccessful File Write (Probably ran out of disk space)";
    case Msg::unsuitableProcessor: return "Requires Protected Mode and at least a 386";
    case Msg::itemNeedsValue: return "Check Box or Option Button needs a value to select properly.";
    case Msg::clearAllValues: return "Do you really want to clear all values from the form?";
    case Msg::queryNeedsField: return "Cannot do Query - Need to Edit a Field First";
    case Msg::chooseRecord: return "More than One Record was found.  Choose from List?";
    // The 50 is part of the wording, so a caller's limit has to be changed along with it.
    case Msg::chooseAmongManyRecords:
        return "More than 50 records were found.  This may be too many for menu.  Still Choose?";
    case Msg::nextPageReady: return "Choose OK when ready with next Page in Printer";
    case Msg::updateLinks: return "Update Links to other Objects?";
    case Msg::requiredFieldsEmpty: return "Not all Required Fields are Filled in.  Aborting Close or Save";
    case Msg::closeWithoutRequiredFields:
        return "Required Fields not entered.  Close anyway, and lose changes to form or database?";
    case Msg::revisionsDiffer: return "Warning - The revisions of this Form and its template differ.";
    case Msg::saveTemplateBeforeClosing: return "Save Form Template %s before closing?";
    // The value is the last page: 12 gives "between 1 and 12". The lower bound is fixed in the
    // text.
    case Msg::badPageRange: return "The range of pages must be between 1 and %d.";
    case Msg::noOleInformation:
        // Adjacent literals are joined with nothing between them, so the space after "has" is what
        // keeps the words apart. The texts split over two lines further down depend on the same
        // space.
        return "Warning - No OLE information has been copied to the clipboard. This because this form's template has "
               "not yet been saved to a file.\nMetafile and bitmap formats are on the clipboard.";
    case Msg::confirmDeletePage: return "Are you sure you wish to delete this page?";
    // A filter is the text to show and then the pattern to match, each closed by a bar. The
    // closing bar lets another entry follow directly in a longer list.
    case Msg::formFilter: return "Form Files(*.VFM)|*.vfm|";
    case Msg::templateFilter: return "Template Files(*.VTM)|*.vtm|";
    case Msg::cannotOpenTemplate: return "Unable to open the Template file";
    // In menu items a single & marks the letter after it as the item's key, here the e.
    case Msg::updateItem: return "Updat&e";
    case Msg::saveCopyAsItem: return "Save Copy &As...";
    // The doubled & shows as one, so the item reads "Exit & Return to", with x as its key.
    case Msg::exitAndReturnItem: return "E&xit && Return to";
    case Msg::fileMenu: return "&File";
    case Msg::updateBeforeClosing: return "This Vireo Form has been modified. Do you wish to update %s before closing?";
    case Msg::otherPageItem: return "&Other...";
    case Msg::fieldMenu: return "Fie&ld";
    case Msg::textMenu: return "&Text";
    case Msg::pictureMenu: return "Pic&ture";
    case Msg::rectangleMenu: return "&Rectangle";
    case Msg::ellipseMenu: return "Ellip&se";
    case Msg::lineMenu: return "&Line";
    case Msg::redPenMenu: return "RedPen";
    case Msg::returnItem: return "&Return to";
    case Msg::openForm: return "Open Form";
    case Msg::openFormTemplate: return "Open Form Template";
    case Msg::unableToOpen: return "Unable to open %s.";
    case Msg::incorrectPassword: return "Incorrect Password";
    case Msg::sendRouteItem: return "Send/&Route...";
    case Msg::editRouteItem: return "Edit &Route...";
    case Msg::nextStopItem: return "Send to &Next Stop";
    case Msg::finishRouteItem: return "&Finish Route";
    case Msg::buttonName: return "Button%d";
    // The prefix and the name run together: Total gives BUTTONTotal here, and BEFORETotal,
    // AFTERTotal and FORMULATotal from the next patterns. The prefix alone keeps apart scripts
    // that belong to the same name.
    case Msg::buttonScriptName: return "BUTTON%s";
    case Msg::beforeScriptName: return "BEFORE%s";
    case Msg::afterScriptName: return "AFTER%s";
    case Msg::formulaScriptName: return "FORMULA%s";
    case Msg::tableName: return "Table%d";
    case Msg::defaultFontName: return "Arial";
    case Msg::smallFontName: return "Ms Sans Serif";
    case Msg::cannotLoadScriptLibrary: return "Unable to load Script Library %s";
    case Msg::fieldLabelStyle: return "Field Label";
    // `FormView` passes this text to `GETSTYLE` to find the font that new graphics start with. It
    // is a key, then, and rewording it changes which style is asked for.
    case Msg::fieldValueStyle: return "Field Value";
    case Msg::defaultStyle: return "Default";
    case Msg::button: return "Button";
    case Msg::bitmapFilter: return "Bitmap Files(*.BMP)|*.bmp|";
    case Msg::templateNotSaved: return "Cannot save a Form that doesn't have a saved template";
    case Msg::fieldNameIsKeyword:
        return "The new name for the field is a Vireo Script Keyword.  This will probably cause a script error.";
    case Msg::fieldNameTaken: return "Another field already exists with that name.\nPlease change the name.";
    case Msg::examineCompileErrors: return "You may examine the file '%s' to check your compile errors.";
    case Msg::invalidFieldName: return "Field %s is not a valid field name.\nIt has been changed to %s";
    case Msg::libraryNameTooLong: return "Library File Name '%s' to Long";
    case Msg::protectedField: return "Protected Field";
    case Msg::invalidatingSignature: return "Invalidating Signature";
    case Msg::compileError: return "Error in %s line %d : %s";
    case Msg::runForeignScripts: return "This form contains scripts from outside your forms folders. Run them?";
    case Msg::scriptStopped: return "The script %s was stopped.";
    case Msg::scriptRunning: return "Script running: Ctrl+Break stops it";
    case Msg::embeddedTitle: return "%s Object in %s";
    case Msg::mailSubmitted: return "Submitted Form for Mail Delivery to %s";
    case Msg::mailFailed: return "FAILED: Submitting Form for Mail Delivery to %s";
    case Msg::routeAddressNotFound: return "FAILED: Finding Address for Form Routing";
    case Msg::buttonHasFocus: return "Button %s has the Focus";
    case Msg::cannotLocateTemplate: return "Unable to locate template %s for form";
    case Msg::invalidMailPassword: return "Invalid Password for Mail Login";
    case Msg::mailError: return "VIM Error";
    case Msg::mailNeedsRecipient: return "Must enter a name to send the message to";
    case Msg::mailSendError: return "VIM Send Message Error";
    case Msg::mailRecipientError: return "VIM Set Message Recipient Error";
    case Msg::mailHeaderError: return "VIM Set Message Header Error";
    case Msg::mailConnectError: return "VIM Connect to Mail System";
    case Msg::mailInitializingError: return "Error Initializing";
    case Msg::lowPriority: return "Low";
    case Msg::normalPriority: return "Normal";
    case Msg::urgentPriority: return "Urgent";
    case Msg::sendAllAtOnce: return "Send to all addresses at once";
    case Msg::routeOneAfterAnother: return "Route from one address to next";
    case Msg::mixedRouting: return "Mixed mode routing";
    case Msg::showAddresses: return "&Address>>";
    case Msg::hideAddresses: return "<<&Address";
    case Msg::originatorStop: return "Originator";
    case Msg::numberedStop: return "Stop%d";
    case Msg::objectLabel: return "Object:";
    case Msg::eventLabel: return "Event:";
    // Step Over has S, so Step Into takes its t and Continue its C; the three can stand side by
    // side without sharing a key.
    case Msg::stepOver: return "&Step Over";
    case Msg::stepInto: return "S&tep Into";
    case Msg::resume: return "&Continue";
    case Msg::codeTab: return "Code";
    case Msg::stackTab: return "Stack";
    case Msg::verifiedSignature: return "Verified signature '%s' by '%s'.";
    case Msg::failedToVerify: return "Failed to Verify\n'%s'";
    case Msg::duplicateFieldId: return "Duplicate Field Identifier %s for field %s!";
    case Msg::noSignerName: return "Unable to get Signer Name.";
    case Msg::chooseFont: return "Choose Font";
    case Msg::replaceUnknownFont: return "Replace Unknown Font %s with?";
    case Msg::printDocumentName: return "Print1: Printing";
    case Msg::printingForm: return "Printing Form";
    case Msg::errorPrintingForm: return "Error Printing Form";
    case Msg::donePrintingForm: return "Done Printing Form";
    case Msg::abortedPrintingForm: return "Aborted Printing Form!";
    case Msg::incorrectFormFormat: return "Incorrect Form Format";
    case Msg::savedForm: return "Saved Form";
    case Msg::cannotDeleteOnlyPage: return "Cannot Delete only Page";
    case Msg::ddeConnectFailed: return "Unsuccessful DDE connection.";
    case Msg::ddeNotInitialized: return "DDE DLL not initialized.";
    case Msg::ddeInvalidParameter: return "DDE Invalid parameter.";
    case Msg::ddeNoConversation: return "No conversation established.";
    case Msg::ddeNoError: return "No error.";
    // `XTYP_CONNECT` is the DDEML transaction by which a client asks a server for a conversation,
    // and hsz2 is the service it asks for. The text reports that this is not the expected service.
    case Msg::ddeWrongService: return "XTYP_CONNECT: hsz2 != hszService";
    case Msg::ddeNoDataHandle: return "Could not create data handle.";
    case Msg::ddeNoData: return "Data not available from server.";
    case Msg::pickList: return "Pick List";
    case Msg::gettingSourceValue: return "Getting Source Value";
    case Msg::makingObject: return "Making Object";
    case Msg::selected: return "Selected %s";
    case Msg::cachingForm: return "Caching Form";
    case Msg::detailSection: return "Detail";
    case Msg::moving: return "Moving %s";
    case Msg::shaping: return "Shaping %s";
    case Msg::additionalComments: return "Additional Comments";
    case Msg::field: return "Field";
    // The two leading spaces set the question off from a sentence put in front of it.
    case Msg::exitEditAnyway: return "  Exit Field Edit Anyway?";
    case Msg::invalidRestrictionValue: return "Invalid Restriction Value";
    case Msg::pageOfPages: return "%d of %d";
    case Msg::queryingDatabase: return "Querying Database";
    case Msg::rotation: return "Rotation:";
    case Msg::ddeStartFailed: return "Client DDE initialization failure.";
    case Msg::inches: return "inches";
    case Msg::millimetres: return "mm";
    case Msg::points: return "points";
    case Msg::cannotFindFile: return "Cannot find file %s.\n\nCheck for correct name and path";
    case Msg::className: return "VireoForms";
    case Msg::applicationName: return "Vireo Forms";
    case Msg::storedInForm: return "Stored in form";
    // The notation texts differ in how the values are treated. Here nothing could be read and the
    // user's own settings serve instead; `notationInDoubt` goes by the parts that are certain; the
    // three that list fields name the values that stay as stored.
    case Msg::unreadableNotation:
        return "The number and date notation recorded in %s could not be read. Its values are read by your own "
               "settings.";
    case Msg::notationInDoubt:
        return "The number and date notation recorded in %s is damaged, or given twice in different ways. Its values "
               "are read by what it gives for certain.";
    // The first value is the form and the second the list of fields, as in `keptValuesInDoubt` and
    // `unreadableNotationValues`.
    case Msg::notationValuesInDoubt:
        return "The number and date notation recorded in %s is damaged, or given twice in different ways. These fields "
               "could be read more than one way and keep their values as they are stored: %s. Please check them.";
    // The leading space lets this follow a shortened list directly: "Date, Total" and 7 give
    // "Date, Total and 7 more".
    case Msg::andMoreFields: return " and %s more";
    case Msg::keptValuesInDoubt:
        return "The number and date notation of these fields in %s is in doubt since they were read from a damaged "
               "record, and they keep their values as they are stored: %s. Please check them.";
    case Msg::unreadableNotationValues:
        return "The number and date notation recorded in %s could not be read. These fields may not have been written "
               "in your own settings and keep their values as they are stored: %s. Please check them.";
    case Msg::routeFinished: return "This form is at the end of its route, so it was sent to no one.";
    // The text promises that No leads on to saving under another name, so a caller cannot take No
    // as simply the end of the save.
    case Msg::fileChangedByOthers:
        return "%s has been replaced or changed on the disk since this form was opened or last saved. Save this form "
               "over it?\n\nNo keeps that file as it is, and lets you save this form under another name.";
    // Three values again, in the order field, length shown, full length: "Remarks shows only the
    // first 255 of the 900 characters". `replaceLongerText` takes them in the same order.
    case Msg::fieldHoldsPart:
        return "%s shows only the first %d of the %d characters in the database. If you change it, saving asks "
               "before it replaces them all.";
    case Msg::replaceLongerText:
        return "You have changed %s, which shows only the first %d of the %d characters in the database. Replace "
               "all of them with what it shows now?\n\nNo keeps the database's text as it is.";
    // Names three answers, while `userConfirms` gives true for yes and false for the rest. A
    // caller needs the `Answer` itself to tell No from Cancel.
    case Msg::unsavedRecordChanges:
        return "You have changed %s since the record was read, and another record is to take its place. Save the form "
               "first?\n\nYes saves it and goes on, No lets your changes go, and Cancel keeps them to edit on.";
    // The first value is the record and the second what the user changed in it. `userConfirms`
    // passes on only one value, so this question cannot be asked through it.
    case Msg::recordChanged:
        return "In the database, %s no longer holds what the form read or was opened with, where you have changed "
               "%s. Replace what it holds there with what the form shows?\n\nNo keeps the database's values, and the "
               "form's file keeps yours.";
    case Msg::recordDeleted:
        return "You have changed %s, which is no longer in the database that the form read it from or was opened "
               "with. Store it again as the form shows it?\n\nNo leaves it out, and the form's file keeps your "
               "changes.";
    // A phrase without a capital or a full stop, fit to stand inside a sentence. Put into
    // `recordChanged`, it would read "In the database, the record of Orders with Number 7 no
    // longer holds ...". `lineOfTable` is built alike, with a third value in brackets.
    case Msg::recordOfTable: return "the record of %s with %s";
    case Msg::lineOfTable: return "a line of %s with %s (%s)";
    // The second value lists the characters that would be lost, because the field shows them all
    // as the same "?" and the user cannot tell them apart there.
    case Msg::replaceUnshownCharacters:
        return "You have changed %s, where the database holds characters that the field shows as \"?\". Saving "
               "your change replaces these of them: %s. Replace them?\n\nNo keeps the database's text as it is.";
    }
    // Reached by an id that has no case above, which yields an empty view and no error. The switch
    // has no `default`, so a compiler can warn of an enumerator left out.
    return {};
}

}  // namespace vireo
