#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fcore/object/restrictions/restriction.h"
#include "fcore/object/values/value.h"
#include "filler/document/fields/field_watch.h"
#include "filler/document/fields/possibility.h"
#include "filler/document/graphics/rect.h"
#include "filler/document/signing/signature_action.h"

namespace vireo {

class FIELDSIGNATURE;
class INPUTFIELD;
class SELECTIONITEM;
class Signer;
class TEXT;
enum class INPUTFIELDCONTROLTYPE : uint8_t;

// These are stored in files, which may hold other numbers too.

/// What a field offers. A `label` takes no value.
enum class FIELDTYPE : uint8_t { input = 0, checkBoxes = 1, radioButtons = 2, label = 3 };

/// Where the title sits. The layout leaves a right-justified title where it is.
enum class FIELDNAMEPLACEMENT : uint8_t {
    leftMiddle = 0,
    leftTop = 1,
    aboveCentre = 2,
    aboveLeft = 3,
    centre = 4,
    automatic = 5,
    rightTop = 7,
    rightMiddle = 8,
};

enum class DataSourceKind : uint8_t { none = 0, list = 1, table = 2 };

/// The kinds of a field's scripts.
enum class FieldScript : int8_t { beforeEdit = 0, afterEdit = 1, formula = 2 };

/// The margins of a new field, and the gap between its title and its input area.
extern Coord _FIELDDEFAULTLEFTMARGIN, _FIELDDEFAULTTOPMARGIN, _FIELDDEFAULTRIGHTMARGIN, _FIELDDEFAULTBOTTOMMARGIN;
extern Coord _FIELDDEFAULTTITLEINPUTSPACING;
/// False while a disabled field is drawn.
extern bool _FIELDENABLEDP;
/// Set while a copy is made that will take its original's place.
extern bool _MAKINGUNDOCOPY;
/// Set while a table shows other records: the values that it sets reach no database, script or formula.
extern bool _SCROLLINGTABLEP;
/// The field whose edit ended last. Destroying any field clears it.
extern FORMFIELD* lastEditedField;

/// The plain settings of a field, which a copy takes over as they are.
struct FieldSettings {
    FIELDTYPE fieldType = FIELDTYPE::input;
    FIELDNAMEPLACEMENT namePlacement = FIELDNAMEPLACEMENT::automatic;
    /// The layout places and sizes the title and the input area; otherwise it only keeps them inside the field.
    bool autoSize = true;
    uint16_t leftMargin = 0;
    uint16_t topMargin = 0;
    uint16_t rightMargin = 0;
    uint16_t bottomMargin = 0;
    uint16_t titleSpacing = 0;

    bool enabled = true;
    /// The form cannot be saved while the field is empty.
    bool required = false;
    /// The field that Tab leads to; 0 for the next one by position.
    uint16_t nextFieldId = 0;
    /// The topic of the form's help file that F1 opens; with 0 it shows `helpText`.
    uint32_t helpIndex = 0;
    std::optional<std::string> helpText;
    Ref<Value> defaultValue;

    DataSourceKind dataSourceKind = DataSourceKind::none;
    /// The data source, if it is a list.
    std::optional<std::vector<Ref<Value>>> sourceValues;
    /// Starting an edit first offers the values of the data source.
    bool lookUpOnEdit = true;

    /// Some script names the field, so the form's module declares it.
    bool scriptReferenced = true;
    bool afterEditWhileInitialising = false;
    /// The value is exchanged with the groupware document's item of the same name.
    bool groupwareExchange = true;

    // Kept for the designer.
    bool spareFlag = false;
    bool spareFlag2 = true;
};

/// A fill-in field: a rectangle with a title, an input area or a group of check boxes or radio buttons, and a value.
///
/// Setting a value and starting an edit run scripts, which may set other fields or close the form. A caller that
/// goes on afterwards holds a `FieldWatch`.
class FORMFIELD : public RECT, public FieldSettings {
public:
    VIREO_OBJECT(type::formField);

    FORMFIELD();
    /// A new field with the form's next id, and with an input area if its type has one. The superior does not hold
    /// it yet, and the form does not know it.
    FORMFIELD(Superior* owner, FIELDTYPE kind, bool withTitle, Coord left, Coord top, Coord boxWidth, Coord boxHeight,
              FIELDNAMEPLACEMENT placement);
    /// The copy has no value and no links. It keeps the name and the id only when the whole form is copied.
    FORMFIELD(const FORMFIELD& other);
    ~FORMFIELD() override;

    Owned<Object> copyObject() const override { return makeOwned<FORMFIELD>(*this); }
    /// A copy with this field's id, and without its restriction, Tab link and help.
    Owned<FORMFIELD> COPYOBJECTFORUNDO() const;
    std::string getTypeName() const override { return "Form Field"; }

    // Parts.

    /// Adds an input area, and a title if there is none.
    void MAKEEDITFIELD(INPUTFIELDCONTROLTYPE control, Coord left, Coord top, Coord areaWidth, Coord areaHeight);
    /// The first input area, or null.
    INPUTFIELD* GETINPUTFIELD() const;
    /// The first input area that is a list or a combo box, or null.
    INPUTFIELD* GETLISTBOX() const;
    /// Whether the field's choices are check boxes or radio buttons.
    bool choiceFieldP() const { return fieldType == FIELDTYPE::checkBoxes || fieldType == FIELDTYPE::radioButtons; }
    std::vector<SELECTIONITEM*> selectionItems() const;
    /// Counted from 0; null when there is no such item.
    SELECTIONITEM* GETSELECTIONITEM(int position) const;
    /// Counted from 1; one past the last for an item that is not the field's.
    int GETSELECTIONNUMBER(const SELECTIONITEM* item) const;
    FORMFIELD* FINDFIELDFORGRAPHIC(Coord px, Coord py) { return insideP(px, py) ? this : nullptr; }
    GRAPHIC* FINDGRAPHIC(const GraphicPredicate& predicate) override;
    void findGraphicForSelect(const PointHit& hit, Hits& found) override;
    void findGraphicForSelect(const AreaHit& hit, Hits& found) override;
    bool MATCHPATTERN(std::string_view pattern) const override;
    void REMOVEMSWINDOWOBJECTS() override;

    // Names.

    const std::optional<std::string>& GETNAME() const { return name; }
    /// The name by which the field is known while it has none of its own.
    virtual std::string GETGENSYMEDNAME() const;
    /// Renames the field, telling the user what is wrong with the name. False when another field has it.
    bool SETNAME(std::optional<std::string_view> newName);
    /// The text of the title, if there is one.
    std::optional<std::string> GETDISPLAYNAME() const;
    /// Without a text the title goes.
    void SETDISPLAYNAME(std::optional<std::string_view> text);
    std::optional<std::string> getScriptName() const override;
    std::optional<std::string> getFullScriptName(int8_t kind) const override;

    // The value.

    bool VALUEP() const { return static_cast<bool>(value); }
    /// A value as this field shows it; an empty text for null.
    Ref<MultiParagraph> PRINTVALUE(const Value* shown) const;
    /// The value that a text stands for, which may be the text itself. Null when the restriction refuses it, after
    /// telling the user. While values are being loaded a refused text is kept as it is, without a word.
    Ref<Value> VERIFYINPUT(MultiParagraph& text) const;
    /// Every change of the value comes through here; null empties the field. `typed` is shown, with its formatting,
    /// when it reads as the value prints. Does nothing while a signature locks the field.
    void SETVALUE(Ref<Value> newValue, const MultiParagraph* typed = nullptr, bool withParagraphInfo = false);
    /// Sets what the restriction makes of a value from a script or a database, or shows why it refuses.
    void VERIFYANDSETVALUE(Ref<Value> newValue, const MultiParagraph* typed = nullptr, bool withParagraphInfo = false);
    /// Sets a value that the user chose or typed, and files it with all that follows from it as one undo step.
    void enterValue(Ref<Value> newValue, const MultiParagraph* typed = nullptr, bool withParagraphInfo = false);
    void CLEARVALUE() { SETVALUE(nullptr); }
    void USEDEFAULTVALUE();
    /// Sets the value from the text that a filled form holds for it, which may be null. The text is parsed by the
    /// international settings that the form being read records, and the value shown by the user's. Where that record
    /// is in doubt, a text that the notations it may mean read differently, or a restricted one that none of them
    /// prints back as it stands, keeps its stored text, and the form notes the field as in doubt. So does one that the
    /// first of them does not read so, where the record could not be read or the field kept its text before.
    void loadValue(Ref<MultiParagraph> stored);
    /// Whether the field holds a value that it keeps as stored because the notation that wrote it is in doubt.
    bool valueInDoubt() const { return keptInDoubt && value.get() == keptInDoubt.get(); }
    /// What a script reads of the value. A value kept in doubt reads, on every desk, as it would be typed in the
    /// likeliest of the notations that print it back, or else that read it at all, and as its text where none does.
    const Value* scriptValue() const { return valueInDoubt() && keptReading ? keptReading.get() : value.get(); }

    // Scripts and links.

    /// Null when the field has no formula and none is to be made.
    Script* GETFORMULA(bool create);
    /// Has another field's formula run whenever this field changes.
    void ADDINPUTFORMULA(FORMFIELD& dependent);
    void EVALUATEINPUTFORMULAS();
    /// Runs the field's script of that kind, if it has one. Defined by the script binding.
    void RAISEEVENT(FieldScript kind);
    /// Links the field to the item that the clipboard's link data names. Defined by the DDE client.
    void PASTELINKINTERNAL(std::string_view linkData);
    bool HASATTRIBUTESP() const { return !dbAttributes.empty(); }
    /// Lets the user pick a value from the data source. Null without a source or a choice.
    Ref<Value> GETDATASOURCEVALUE();
    /// The entries of the field's list, made from the data source on first use. Null when there are none to be had.
    Possibilities* GETPOSSIBILITYDATA();

    // Editing.

    /// Starts editing in an input area, for null the field's first, with the caret at a point of the section.
    void EDITVALUE(INPUTFIELD* area = nullptr, Coord clickX = 0, Coord clickY = 0, bool selectAll = true);
    /// Turns to the field's page and starts editing, if the field's form is the active one.
    void DELAYEDEDIT();
    /// Gives the keyboard to the chosen check box or radio button, or else to the first.
    void EDITSELECTIONITEM();
    void SETCURRENTITEM(SELECTIONITEM* item);
    /// Chooses the current item, or takes the choice back.
    void HANDLESPACE();
    /// The arrows move among the items, and Tab leaves the field.
    void HANDLEITEMSELECTION(platform::Key key);
    /// Shows the field's help, or beeps.
    void HANDLEUSERDOCUMENTATION() const;
    void ENABLE(bool on);

    // Signatures; see signing/.

    bool SIGNATUREFIELDP() const;
    /// What the strictest signature that covers the field does about a change; nothing when none cares.
    std::optional<SIGNATUREACTION> SIGNATUREPROTECTEDFIELDP() const;
    /// Enabled, visible and not locked.
    bool EDITABLEFIELDP() const;
    /// A signature field that holds a signature, which only signing and unsigning change.
    bool signedSignatureFieldP() const;
    /// Takes off the field's own signature and all that cover the field.
    void INVALIDATESIGNATURES();
    void INVALIDATESIGNATURE(FIELDSIGNATURE& signature);
    /// Lets the user sign this signature field or take its signature off.
    void runSignatureDialog();
    void HANDLESIGNFIELD(Signer& signer);
    Owned<FIELDSIGNATURE> SIGNFIELD(Signer& signer, std::string& text);
    /// The bytes that this signature field signs.
    std::string CREATEDATAFILEFORSIGNATURE() const;
    /// Has the field's list follow whether the field is locked.
    void SIGNALSIGNEDFIELD();

    // Layout and drawing.

    /// Takes in whatever sticks out of the field, unless `exact`.
    Region getRelativeRegion(bool exact) const override;
    /// The box around the title and the inner graphics, measured from the field's corner.
    Region GETMINIMUMRELATIVEREGION() const;
    bool GETSTRETCHABLE() const { return typeId() != type::tableField; }
    /// Whether the field has neither frame nor fill, and so follows its contents.
    bool SHRINKWRAPP() const { return GETSTRETCHABLE() && penColor == noColor && fillColor == noColor; }
    /// Grows the field around its contents, or with `shrink` fits it to them.
    void RECALCULATEBOUNDARY(bool shrink);
    /// Settles an automatic placement by the room there is, and with it whether the input area has one line.
    FIELDNAMEPLACEMENT GETCALCULATEDPLACEMENT();
    /// Lays out the title and the inner graphics.
    void UPDATEINTERNALSIZE();
    /// Lays out the check boxes or radio buttons, below and to the right of a point.
    void UPDATERADIOINTERNALSIZE(Coord left, Coord top);
    /// Follows a change of the title's justification.
    void UPDATEPLACEMENT(Justification justification);
    void updateSize(bool markModified) override;
    void SETWIDTH(Coord newWidth) override;
    void SETHEIGHT(Coord newHeight) override;
    void UPDATETEXTSIZE(bool keep) override;
    /// Of the inner graphics, not of the title.
    void SETTEXTJUSTIFY(Justification justification) override;
    /// These two concern the title.
    void SETSELECTEDFONT() const;
    void SETFONTPARAMETER(SimpleWindow& window, const std::function<void(Font&)>& change);
    void selectObject() override;
    void SETVISIBLEP(bool visible) override;
    /// A hidden field draws nothing.
    void DISPLAY(SimpleWindow& window, Coord dx, Coord dy) override;
    void DISPLAYVALUESONLY(SimpleWindow& window, Coord dx, Coord dy) override;

    void newwrite(File& file, uddword flags) const override;
    void newread(File& file, uddword& flags) override;
    bool readAttrib(File& file, Tag tag) override;
    void newwriteValues(File& file) const override;

    /// The field's number within its form.
    uint16_t fieldId = 0;
    std::optional<std::string> name;
    /// May be null.
    Owned<TEXT> title;
    /// The input area, the check boxes or radio buttons, and any other graphics. None is null.
    std::vector<Owned<GRAPHIC>> graphics;
    /// May be null.
    Owned<Restriction> restriction;
    /// The data source, if it is a `DATASOURCETABLE`.
    Owned<Object> sourceTable;
    /// Kept for the designer.
    uint8_t extraByte = 0;

    /// Null while the field is empty. Change it through `SETVALUE`.
    Ref<Value> value;
    /// The value's record as it was signed or read, if a signature covers it. It is saved in place of a new print of
    /// the value, which would lose the fonts of the entry and, in a form from a writer that recorded no international
    /// settings, follow the saver's.
    std::string keptValueBytes;
    /// The stored text that the field keeps in doubt, and what a script reads of it, for as long as it is the value.
    Ref<Value> keptInDoubt;
    Ref<Value> keptReading;
    /// The fields whose formulas read this one, the latest first.
    std::vector<FieldWatch> formulaDependents;
    /// The `DBATTRIBUTE`s that link the field to columns, the latest first.
    std::vector<Object*> dbAttributes;
    std::optional<Possibilities> possibilityData;
    /// The check box or radio button that has the keyboard.
    SELECTIONITEM* currentItem = nullptr;

protected:
    void readOld(File& file, uint32_t flags) override;

    // The steps of `SETVALUE` in which a table cell has work of its own.
    /// The user, a script or a database is about to give the field a value.
    virtual void beforeEntry() {}
    /// The value has been replaced, and nothing has heard of it yet.
    virtual void valueReplaced() {}
    /// The events and formulas of a change have run.
    virtual void afterChange() {}

    /// While set, the values that arrive are no entries: they come from defaults or totals.
    static bool derivingValues;
    /// While set, a signature field takes the text of the signature that it has just got.
    static bool showingSigner;

private:
    friend class FieldWatch;

    /// Whether the inner graphics lie inside the rectangle.
    enum class SizeState : uint8_t { inside, stickingOut, unknown };

    void makeTitle(std::string_view text, Coord left, Coord top);
    void addInputArea(INPUTFIELDCONTROLTYPE control, Coord left, Coord top, Coord areaWidth, Coord areaHeight);
    std::vector<INPUTFIELD*> inputAreas() const;
    bool titleFollowsName() const;

    Ref<Value> readStoredValue(const Ref<MultiParagraph>& stored);
    void recordForUndo();
    void showValue(const MultiParagraph* typed, bool withParagraphInfo);
    void AFTERSETVALUE();
    bool mayStartEdit();
    bool takePickedValue();

    Point placeTitle(FIELDNAMEPLACEMENT placement);
    void keepTitleInside();
    void layOutInputAreas(Point origin, FIELDNAMEPLACEMENT placement);
    void fitInputArea(INPUTFIELD& area, Point origin, FIELDNAMEPLACEMENT placement) const;
    void keepInputAreaInside(INPUTFIELD& area) const;
    void keepGraphicsInside();

    mutable SizeState sizeState = SizeState::unknown;
    /// Made for the first `FieldWatch`.
    std::shared_ptr<const void> lifetime;
};

/// Whether the object, which may be null, is a field or a table cell.
inline bool FIELDP(const Object* object) {
    return typep(object, type::formField) || typep(object, type::tableField);
}

/// F1 on a graphic: the help of the field that it belongs to, if any.
void HANDLEUSERDOCUMENTATION(const GRAPHIC& graphic);

}  // namespace vireo
