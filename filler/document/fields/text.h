#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "fcore/text/rich/multi_paragraph.h"
#include "filler/document/graphics/rect.h"

namespace vireo {

struct EditorSetup;

/// The margin of a new input area.
extern Coord _TEXTDEFAULTSPACING;
/// Whether a text without a width is wrapped anew when it is moved.
extern bool _FILLTEXTONMOVE;
/// Cleared while a form is printed.
extern bool _SHOWTEXTBOXES;

void SETSHOWTEXTBOXES();

/// Rich text on a form: free text, the title of a field, the caption of a check box, and the base of the input area.
///
/// A text whose width is 0 has no box of its own. It is as wide as its lines, and is justified within its field or
/// the page's printable width.
class TEXT : public RECT {
public:
    VIREO_OBJECT(type::text);

    TEXT();
    /// The superior, which may be null, does not hold the text yet.
    TEXT(Superior* owner, Ref<MultiParagraph> richText, Coord left, Coord top, Coord boxWidth, Coord boxHeight);
    TEXT(const TEXT& other);

    Owned<Object> copyObject() const override { return makeOwned<TEXT>(*this); }
    std::string getTypeName() const override;
    /// Whether this is the title of a field.
    bool FIELDNAMEP() const;

    // Geometry.

    Region getRegion(bool exact) const override;
    Region getRelativeRegion(bool exact) const override;
    /// Where the lines are placed, measured from the superior's corner.
    Region FINDREGIONFORPLACEMENT() const;
    /// The width at which the lines wrap.
    Coord GETWHOLEWIDTH() const;
    /// The left edge, in the section, and the width of the box in which the text is edited.
    void GETXANDWIDTHFOREDIT(Coord& left, Coord& editWidth) const;
    /// The gap that a field's layout leaves above the text.
    Coord GETVERTICALSPACING(const SimpleWindow& window) const;
    void MOVEOBJECT(Coord dx, Coord dy, bool coerce, bool clamp) override;
    SHAPEHANDLE FINDHANDLE(Coord px, Coord py, Region& region) const override;
    void SHAPE(SimpleWindow& window, SHAPEHANDLE& handle, Coord dx, Coord dy) override;
    SECTION* FINDNEWPARENT(SECTION* section, Coord /*px*/, Coord /*py*/) override { return section; }
    void UPDATETEXTSIZE(bool keep) override;

    void DISPLAY(SimpleWindow& window, Coord dx, Coord dy) override;

    // Content and format.

    /// Replaces the characters and keeps the formatting.
    void SETSTRING(std::string_view characters);
    /// The font in which the text starts; null when it has no line.
    Font* GETBASEFONT() const;
    /// Changes the font of the whole text. With `record` it is the user's change: it can be undone, and is shown.
    void SETFONTPARAMETER(SimpleWindow& window, const FontProcedure& change, bool record);
    void SETTEXTJUSTIFY(Justification justification) override;
    void SETROTATION(uint16_t steps);
    /// Shows the text's font, justification and rotation in the menus.
    void SETSELECTEDFONT() const;
    void REMOVEFONTSTYLE(const FontStyle* style);
    void DECACHEFONTS(const SimpleWindow& window);
    void selectObject() override;
    void HANDLEMENUCHOICE(int choice) override;

    // Editing.

    /// Opens the in-place editor with the caret at a point of the section. A new text that stays empty disappears.
    void EDITSTRING(Coord clickX, Coord clickY, bool isNew, bool selectAll);
    /// Whether the open editor, if there is one, works on this text.
    bool inEditP() const;
    bool FINISHEDIT(Ref<MultiParagraph> newText) override;
    /// False when the text was deleted.
    bool HANDLEPOSTEDIT(bool cancelled, bool isNew) override;

    uint16_t getInfoBoxID() const override;
    bool handleGetProperty(Property& property) const override;
    bool handleSetProperty(Property& property) override;
    bool handleGetPropertyOptions(PropertyOptions& options) const override;

    void newwrite(File& file, uddword flags) const override;
    bool readAttrib(File& file, Tag tag) override;

    /// The inset of the lines from the left and the right edge.
    Coord margin = 0;
    /// `noColor` leaves the surface's colour.
    Color textColor = noColor;
    /// Null only in a record that had none; such a text draws, measures and edits nothing.
    Ref<MultiParagraph> text;
    /// In steps of five degrees.
    uint16_t rotation = 0;

protected:
    void readOld(File& file, uint32_t flags) override;
    /// Lets a derived class change how it is edited.
    virtual void adjustEditor(EditorSetup& /*setup*/) const {}
    /// Selects the text's colour, or grey in a disabled field.
    void selectTextColor(const SimpleWindow& window) const;

private:
    bool autoWidthP() const { return width == 0; }
    void rewrap(SimpleWindow& window);
    void layOutField();
    void withdraw();
};

/// The surface on which a graphic's texts are measured: that of its form's window, else one in the form's units.
SimpleWindow measuringSurface(const GRAPHIC& graphic);

}  // namespace vireo
