#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fcore/object/core/ref_object.h"
#include "fcore/object/scripts/scriptable_object.h"
#include "filler/document/fields/field_changes.h"
#include "filler/document/form/field_index.h"
#include "filler/document/form/form_header.h"
#include "filler/document/form/form_settings.h"
#include "filler/document/form/menu_tool_object.h"
#include "filler/document/form/temporary_files.h"
#include "filler/document/form/type_ids.h"
#include "filler/document/graphics/graphic.h"
#include "filler/document/host/attachment.h"
#include "filler/document/host/routing.h"
#include "filler/document/host/scripting.h"

namespace vireo {

class FIELDSIGNATURE;
class FontStyle;
class FORMFIELD;
class FormView;
class MENUITEM;
class PAGE;
class SimpleWindow;
class TRACKINGINFO;
class UNDOITEM;
class Value;
class VFBitmap;
struct Property;

/// The document: a template, or a filled form, which is a template together with what was entered into it.
/// `activation.h` makes forms from files.
class Form : public ScriptableObject, public MENUTOOLOBJECT, public FormHeader, public FormSettings {
public:
    VIREO_OBJECT(type::form);

    /// A template without pages, in the user's unit.
    Form();
    ~Form() override;

    std::optional<std::string> getFullScriptName(int8_t kind) const override;

    // The state of the document.

    void MODIFY();
    void UNMODIFY();
    void UPDATEMODIFIEDDATE();
    const std::string& GETNAME() const { return name; }
    std::string GETWINDOWTITLE() const;
    /// The title that the form's window shows, which numbers the windows of the same name; without a window, the
    /// form's own title.
    std::string shownTitle() const;
    /// Whether the form lives in another program's document.
    bool embeddedP() const { return filledForm && (oleDocumentName || oleItemName); }
    bool VERIFYFINISHEDP() const { return false; }

    /// The answer to whether a form may close.
    enum class Closing { refused, allowed, discardingChanges };
    /// Asks the user what is to become of unsaved changes, unless forced, and runs the close script.
    Closing QUERYCLOSE(bool force);
    /// Lets go of the clipboard, the script module, the controls and the container. The owner then destroys the form.
    void CLOSE();

    // Geometry: that of the first page.

    Coord getWidth() const;
    Coord GETHEIGHT() const;
    Region getRegion() const;
    void ZOOMTOFIT() const;
    void SETTHICKNESSES(const std::array<float, 5>& inches);
    /// Makes the form's presets those of new graphics.
    void SETUPLINETHICKNESSES() const;

    // Pages, which are counted from 1.

    int GETTOTALPAGES() const { return static_cast<int>(pages.size()); }
    /// Null when there is no such page.
    PAGE* GETPAGE(int number) const;
    /// 1 for null.
    static int GETCURRENTPAGENUMBER(const PAGE* page);
    /// Shows a page in the form's window; null stands for the first.
    void SETCURRENT(PAGE* page);
    /// False when there is no such page or the view shows it already.
    bool SETPAGENUMBERED(const FormView& view, int number);
    /// Puts a page after another, or first for null, and gives the fields of its first section new ids.
    PAGE& INSERTNEWPAGE(const PAGE* after, Owned<PAGE> page, bool makeCurrent);
    /// Refuses, with a message, to delete the only page.
    void DELETEPAGE(PAGE& page);

    struct SpecialPrintObjects {
        bool popupNotes = false;
        bool actionButtons = false;
    };
    SpecialPrintObjects ANYSPECIALPRINTOBJECTS() const;

    /// Has all of the form's window, if it has one, painted again.
    void repaintWindow() const;
    /// Paints a page and the grey around it.
    void DISPLAY(SimpleWindow& window, PAGE& page) const;
    /// Draws the page at an index, counted from 0, inside its margins.
    void PRINT(SimpleWindow& window, int index) const;

    // Walks over all pages. They take time in proportion to the form; the lookups below do not.

    GRAPHIC* FINDGRAPHIC(const GraphicPredicate& predicate) const;
    GRAPHIC* FINDGRAPHIC(uint32_t objectId) const;
    /// Visits every field once, table cells too, in page and drawing order. The visitor must not add or remove any.
    void forEachField(const std::function<void(FORMFIELD&)>& visit) const;
    FORMFIELD* FINDFIELD(uint16_t fieldId) const;
    /// By its own name, its generated name or its name as a table cell, in any case.
    FORMFIELD* FINDFIELD(std::string_view name) const;
    /// The fields that take values and lie in no table.
    std::vector<FORMFIELD*> GETALLFIELDS() const;
    /// The names of the fields that take values, as they were at the first call.
    const std::vector<std::string>& GETFIELDNAMES();
    /// The first required field that is empty.
    FORMFIELD* CHECKFORREQUIREDFIELDS() const;
    void PROCESSFIELDDEFAULTVALUES();
    void CHECKNONLINKEDTABLES();
    bool MATCHPATTERN(std::string_view text) const;
    /// Empties all fields as one undo step.
    void CLEARFORMVALUES(bool withoutAsking);
    /// Opens the first input item after a page, or the last before it, going round the form. False when it has none.
    bool EDITNEXTITEM(const PAGE& from, bool backwards);

    // Lookups, and the tables behind them.

    FORMFIELD* GETFIELD(uint16_t fieldId) const { return fieldIndex.find(fieldId); }
    FORMFIELD* GETFIELD(std::string_view name) const;
    MENUITEM* GETMENUITEM(std::string_view name) const;
    Ref<Value> GETVALUE(std::string_view fieldName) const;
    /// The lowest id that no remembered field has. It stays free until a field is remembered with it.
    uint16_t GETNEXTFIELDID() const { return fieldIndex.lowestFreeId(); }
    /// Enters a field under its id and its name, or its script name if it has none. Warns when the id is taken.
    void REMEMBERFIELD(FORMFIELD& field);
    /// Builds the tables anew from the pages.
    void REMEMBERFIELDNAMES();
    /// Follows a change of a field's name or id.
    void UPDATEFIELDTABLE(FORMFIELD& field);
    void REMEMBERMENUITEM(std::string_view name);
    /// Gives new ids to the fields among the graphics, table cells included, and remembers them.
    void FIXUPALLFIELDIDS(const std::vector<Owned<GRAPHIC>>& graphics);
    /// An id that no graphic of the form has had.
    uint32_t nextObjectId() { return ++lastObjectId; }

    // Styles and pictures, which files name by their position, counted from 1.

    static constexpr size_t maxNumbered = 255;

    FontStyle* GETSTYLE(uint8_t number) const;
    FontStyle* GETSTYLE(std::string_view name) const;
    /// Appends a style. False when the form has as many as a file can number.
    bool addStyle(Ref<FontStyle> style);
    /// Drops the fonts that the form's texts hold for a window, and repaints.
    void DECACHEFONTS(SimpleWindow& window);
    /// False when the form has as many pictures as a file can number.
    bool ADDBITMAP(VFBitmap& picture);
    void REMOVEBITMAP(const VFBitmap& picture);
    Ref<VFBitmap> GETBITMAP(uint8_t position) const;

    // Reading. A failure has been reported to the user, and leaves a form that is only fit to be destroyed.

    /// Reads an unprotected template from its start.
    bool NEWREADDEVELOPMENTFORM(File& file);
    /// Reads a template, which may be protected, from where it is named or along the search path.
    bool NEWREADDEVELOPMENTFORM(const platform::Path& file);
    /// Reads the template that the form carries or names.
    bool GETREGISTEREDEXECUTIONFORM();
    /// Reads the filled form in `fileName`: header, template and, if asked, the values.
    bool NEWREADEXECUTIONFORM(bool readValues);
    /// Copies this template into a new form.
    void COPYREGISTEREDFORM(Form& target) const;

    // Saving. Each answers whether the form is now safely stored.

    bool NEWSAVEEXECUTIONFORMNF();
    bool NEWSAVEEXECUTIONFORMASNF();
    /// Saves an embedded form to its file too, where `NEWSAVEEXECUTIONFORMNF` only tells the container.
    bool INTERNALNEWSAVEEXECUTIONFORMNF();
    /// Saves an embedded form into the bytes that its container will keep. None when the save fails; when only a
    /// database refused, the form stays modified.
    std::optional<std::string> OLESAVEFORM();
    /// A save that adds no event to the history and asks for no name. A form that has no file to be written to passes
    /// the same checks, and stays modified.
    bool saveBeforeMailing();
    /// Writes the form as it is now to a file, and does nothing else: no checks, scripts, events or change of state.
    bool writeCopy(const platform::Path& file);
    /// The bytes of that file. None when the template to be carried cannot be read or a value is too big to store.
    std::optional<std::string> fileImage();
    /// The settings that the values of a filled form are written in, from now on: those that it records, or else the
    /// user's (those of the United States where the user's could not hold the values), which it records from this
    /// first write on, so that the text of a signed value never changes.
    const International& recordValueSettings();
    /// Notes the fields that still keep a value in doubt, for the file to name them.
    void noteValuesKeptInDoubt();
    /// False when a write to a database failed or was cancelled.
    bool WRITEDBQUERIES();
    bool HANDLEAUTOSAVE();
    void TERMINATEAUTOSAVE();
    /// Takes these bytes for what the form's file holds, as the form last read or wrote it.
    void noteFileOnDisk(std::string_view contents);

    void newwrite(File& file, uddword flags) const override;
    void newread(File& file, uddword& flags) override;
    bool readAttrib(File& file, Tag tag) override;
    void finishReading(File& file) override;
    void read(File& file) override;

    // Protection.

    /// An empty password takes the protection off.
    void SETPASSWORD(std::string_view password);
    void RESETPASSWORD() { passwordKey.reset(); }
    void ADDSIGNATURE(Owned<FIELDSIGNATURE> signature);
    /// Tells the user about each signature whether it is good.
    void VERIFYSIGNATURES() const;

    // The info box. The two operations answer whether the form has that property.
    static uint16_t GETINFOBOXID();
    bool HANDLEGETPROPERTY(Property& property) const;
    bool HANDLESETPROPERTY(Property& property);

    // Defined by the shell.

    void HANDLEUNDOITEM();
    void DELETELASTUNDOITEM();
    void CLEARUNDO();
    bool HANDLEMENUITEMSELECT(int command);
    void GETINFORMATION();
    void SETPAGEINFORMATION();
    void SETUPOLEMENU(bool withReturn);

    // Defined by the connectors.

    /// Loads the form's libraries, compiles its module and runs its initialisation, if it has scripts and they are
    /// trusted. With `compileOnly` it only finds out which fields and menu items the scripts refer to.
    void INITIALIZEVIREOSCRIPTS(bool compileOnly);
    void CLOSESCRIPTMODULE();
    /// Does nothing when the form has no module or no such script.
    void CALLFORMSCRIPT(FormScript kind);
    void EXECUTENEWFORMSCRIPT();
    void EXECUTEOPENFORMSCRIPT();
    void EXECUTECLOSEFORMSCRIPT();
    /// Loads the libraries of a form whose scripts may run, or lets go of those that were loaded.
    void REGISTERSCRIPTLIBRARIES(bool load);
    TRACKINGINFO& ADDTRACKINGEVENT(TRACKINGACTION action);
    /// Asks whether a changed embedded form should update its container. False when it must stay open.
    bool OLEQUERYUPDATEDIRTYOBJECT();
    void ADDDDELINK(Owned<Object> link);
    /// Updates all DDE links, if the user agrees.
    void CHECKDDELINKS();

    // The template.

    std::vector<Owned<PAGE>> pages;
    /// Kept for the designer and never shown.
    std::vector<Owned<PAGE>> otherPages;
    std::vector<Ref<FontStyle>> styles;
    std::vector<Ref<VFBitmap>> bitmaps;
    /// The scripts that stand in the form's module before its event scripts.
    Scripts moduleScripts;
    /// A `DBQUERY`, if any.
    Owned<Object> dbQuery;
    /// A `ROUTE`, if any.
    Owned<Object> route;
    /// Where the template was found; for one that the form carried, `tempTemplateFile`.
    platform::Path templateSource;
    TemporaryFile tempTemplateFile;

    // What a filled form adds to it.

    /// Numbered on from `bitmaps`.
    std::vector<Ref<VFBitmap>> addedBitmaps;
    /// The `ROUTE` that travels with the form once a user has edited it.
    Owned<Object> formRoute;
    int16_t routeStop = 0;
    /// `TRACKINGINFO`s, oldest first.
    std::vector<Owned<Object>> trackingEvents;
    /// `DDELINK`s, newest first.
    std::vector<Owned<Object>> ddeLinks;
    /// Newest first.
    std::vector<Owned<FIELDSIGNATURE>> signatures;
    std::optional<PasswordKey> passwordKey;
    /// The saved file carries its template.
    bool includeTemplate = false;

    // The state of an open form.

    /// The view that shows the form, if any.
    FormView* formState = nullptr;
    bool modified = false;
    bool modifiedSinceAutosave = false;
    /// The form has been saved, so reading it again counts a revision.
    bool revisionPending = false;
    /// Empty required fields do not stop a save or a close.
    bool requiredCheckOff = false;
    std::vector<Owned<UNDOITEM>> undoList;
    FieldChanges pendingChanges;
    TemporaryFile autosaveFile;
    /// The file as the form last read or wrote it, so that a save does not replace unasked what another has written.
    /// Its bytes tell, since a copy made within the same tick of the clock leaves the time of the last change as it
    /// was, and one of the same length leaves the length.
    struct FileOnDisk {
        platform::Path name;
        size_t size = 0;
        size_t digest = 0;
        bool holds(std::string_view contents) const;
    };
    std::optional<FileOnDisk> fileOnDisk;
    /// Set while the form is embedded.
    std::optional<std::string> oleDocumentName, oleItemName;
    std::unique_ptr<Attachment> scriptModule;
    /// Where the user stands in the results of a query by form.
    std::unique_ptr<Attachment> queryResults;
    /// What the user has answered about the tables that the form may change. It holds while the form is open.
    std::unique_ptr<Attachment> writingAnswers;
    /// The route that the user edited last and that was not sent, to be offered again while the form is open.
    std::unique_ptr<Attachment> unsentRoute;
    std::unique_ptr<Attachment> docInfo;

private:
    friend class FormWatch;

    void renumberPages();
    void setPages(std::vector<Owned<PAGE>> list);
    void adoptPages(File& file, std::vector<Owned<PAGE>> list);
    void adoptStyles(File& file, const std::vector<Ref<FontStyle>>& list);
    void setOptionBits(unsigned word);
    /// Reads the record that follows the header of a tagged template.
    void REALLYNEWREADDEVELOPMENTFORM(File& file);
    void completeTemplate();
    void noteObjectIds();
    void numberForWriting();
    void adoptTemplateHeader(const FormHeader& header);
    /// Tells the user once what a damaged or doubtful record of settings leaves in doubt.
    void warnOfNotation();
    void countPendingRevision();
    Closing askAboutChanges();
    bool readyToSave();
    /// False when the form did not survive it.
    /// `fileOnly`: a linked database has refused the values.
    enum class Saved { nothing, fileOnly, all };
    Saved saveEverywhere();
    bool runSaveScript();
    /// All of a save but the storing itself, which is left to `write`.
    Saved saveThrough(const std::function<bool()>& write);
    bool writeToOwnFile();
    /// Whether another has replaced or written over the form's file since the form last read or wrote it.
    bool fileChangedByOthers() const;

    void readOldScripts(File& file);

    FieldIndex fieldIndex;
    std::optional<std::vector<std::string>> fieldNames;
    uint32_t lastObjectId = 0;
    bool inSaveScript = false;
    std::shared_ptr<const void> lifetime = std::make_shared<char>();
};

/// Tells whether a form is still there after something that may have closed it, as any script or dialog may.
class FormWatch {
public:
    explicit FormWatch(const Form& form) : lifetime(form.lifetime) {}
    explicit operator bool() const { return !lifetime.expired(); }

private:
    std::weak_ptr<const void> lifetime;
};

/// Frees what the form model keeps for the whole program.
void DESTROYFORMDATA();

}  // namespace vireo
