#pragma once

#include <cstdint>
#include <string>

#include "filler/document/graphics/rect.h"

namespace vireo {

class TEXT;
class Value;

/// On which side of its mark an item's label lies.
enum class RADIONAMEPLACEMENT : uint16_t { left = 0, right = 1 };

/// One choice of a field: a mark, a label beside it, and the value that choosing it gives the field.
///
/// The mark and the label are measured from the field's corner, not from the item's.
class SELECTIONITEM : public RECT {
public:
    ~SELECTIONITEM() override;

    /// The value that the item stands for: its own, else its number among the field's items for a field of numbers,
    /// else its label. Null, after a message, when nothing suits the field.
    Ref<Value> GETVALUE() const;
    /// Shows the field's value, which may be null: the item is chosen exactly when it stands for that value.
    void SETCHECK(const Value* value);
    /// The user chooses the item, or takes the choice back. The field's scripts may close the form.
    void SELECTBUTTON();

    /// Makes the item the owner of a part, which may be null.
    void setNameText(Owned<TEXT> text);
    void setMark(Owned<RECT> shape);

    /// The box around the mark and the label.
    Region getRelativeRegion(bool exact) const override;
    void getTopLeftVirtual(Coord& left, Coord& top) const override;
    void updateSize(bool markModified) override;
    void UPDATETEXTSIZE(bool keep) override;
    /// Moves the mark and the label.
    void INCREMENTPOS(Coord dx, Coord dy) override;
    void MOVENAME(Coord dx, Coord dy, bool coerce);
    /// These move the mark and the label together, so that their box starts there.
    void SETRELX(Coord left);
    void SETRELY(Coord top);
    /// Puts the label on one side of the mark.
    void SETPLACEMENT(RADIONAMEPLACEMENT side);

    void DISPLAY(SimpleWindow& window, Coord dx, Coord dy) override;
    /// The mark, if the item is chosen.
    void DISPLAYVALUESONLY(SimpleWindow& window, Coord dx, Coord dy) override;

    GRAPHIC* FINDGRAPHIC(const GraphicPredicate& predicate) override;
    void findGraphicForSelect(const PointHit& hit, Hits& found) override;
    void findGraphicForSelect(const AreaHit& hit, Hits& found) override;

    void newwrite(File& file, uddword flags) const override;
    bool readAttrib(File& file, Tag tag) override;
    /// A mark that is no plain rectangle or oval is damage, and so is a label that is no plain text.
    void finishReading(File& file) override;

    /// May be null.
    Owned<TEXT> nameText;
    RADIONAMEPLACEMENT placement = RADIONAMEPLACEMENT::right;
    /// May be null.
    Ref<Value> itemValue;
    /// Follows the field's value, and is neither stored nor copied.
    bool chosenP = false;
    /// May be null.
    Owned<RECT> mark;

protected:
    SELECTIONITEM();
    /// An item with a label at its corner, if there is a name, and no mark yet.
    SELECTIONITEM(Superior* field, Ref<MultiParagraph> name, Coord left, Coord top, Coord boxWidth, Coord boxHeight);
    SELECTIONITEM(const SELECTIONITEM& other);

    void readOld(File& file, uint32_t flags) override;
    virtual void displayMark(SimpleWindow& window, Coord dx, Coord dy, bool focus) = 0;

private:
    Ref<Value> findValue() const;
    Region partsRegion(bool exact) const;
    bool standsFor(const Value& value) const;
    bool hasFocus() const;
    void moveParts(Coord X_Y_LOCATION::*position, Coord Region::*edge, Coord start);
};

class CHECKBOX : public SELECTIONITEM {
public:
    VIREO_OBJECT(type::checkBox);

    CHECKBOX() = default;
    CHECKBOX(Superior* field, Ref<MultiParagraph> name, Coord left, Coord top, Coord boxWidth, Coord boxHeight);
    Owned<Object> copyObject() const override { return makeOwned<CHECKBOX>(*this); }

    std::string getTypeName() const override { return "Check Box"; }

    void newwrite(File& file, uddword flags) const override;
    void newread(File& file, uddword& flags) override;

    CHECKTYPE checkType = CHECKTYPE::cross;

private:
    void readOld(File& file, uint32_t flags) override;
    void displayMark(SimpleWindow& window, Coord dx, Coord dy, bool focus) override;
};

/// Its mark is a `VFELLIPSE`.
class RADIOBUTTON : public SELECTIONITEM {
public:
    VIREO_OBJECT(type::radioButton);

    RADIOBUTTON() = default;
    RADIOBUTTON(Superior* field, Ref<MultiParagraph> name, Coord left, Coord top, Coord boxWidth, Coord boxHeight);
    Owned<Object> copyObject() const override { return makeOwned<RADIOBUTTON>(*this); }

    std::string getTypeName() const override { return "Radio Button"; }

private:
    void displayMark(SimpleWindow& window, Coord dx, Coord dy, bool focus) override;
};

/// Whether the object, which may be null, is a check box or a radio button.
inline bool selectionItemP(const Object* object) {
    return typep(object, type::checkBox) || typep(object, type::radioButton);
}

}  // namespace vireo
