#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "filler/document/form/type_ids.h"
#include "filler/document/graphics/graphic.h"

namespace vireo {

class FORMFIELD;
class PAGE;

/// Stored in files, which may hold any number up to 15.
enum class SECTIONTYPE : uint8_t { ordinary = 0, withProperties = 5, execution = 7 };

/// A band across a page's printable width. The positions of its graphics are relative to its top left corner.
class SECTION : public GRAPHIC {
public:
    VIREO_OBJECT(type::section);

    SECTION();
    SECTION(std::string_view name, PAGE& page, SECTIONTYPE type);
    /// The copy lies on no page and has no second text.
    SECTION(const SECTION& other);

    std::string getTypeName() const override { return "Section"; }

    /// Puts a graphic on top of the others, selects it in the active window if asked, and repaints it.
    template <class T>
    T& ADDGRAPHIC(Owned<T> graphic, bool select = false, bool addToSelection = false) {
        T& added = *graphic;
        add(std::move(graphic), select, addToSelection);
        return added;
    }
    /// Hands a graphic over to the caller; null when it is not one of this section's.
    Owned<GRAPHIC> REMOVEGRAPHIC(GRAPHIC& graphic);

    /// Whether it is its page's execution section.
    bool ANNOTATIONSECTIONP() const;
    /// Where the lowest graphic ends; -1 without graphics.
    Coord GETMINIMUMHEIGHT() const;

    Region getRegion(bool exact) const override;
    Region getRelativeRegion(bool exact) const override;
    Coord GETWIDTH() const override;
    Coord GETHEIGHT() const override { return sectionHeight; }
    /// The width follows the page.
    void SETWIDTH(Coord) override {}
    void SETHEIGHT(Coord height) override { sectionHeight = height; }

    void DISPLAYBACKGROUND(SimpleWindow& window, Coord dx, Coord dy) const;
    void DISPLAY(SimpleWindow& window, Coord dx, Coord dy) override;
    void DISPLAYVALUESONLY(SimpleWindow& window, Coord dx, Coord dy) override;

    GRAPHIC* FINDGRAPHIC(const GraphicPredicate& predicate) override;
    void findGraphicForSelect(const PointHit& hit, Hits& found) override;
    void findGraphicForSelect(const AreaHit& hit, Hits& found) override;
    void BEFOREREMOVE() override;
    bool MATCHPATTERN(std::string_view text) const override;
    void UPDATETEXTSIZE(bool keep) override;

    Owned<Object> copyObject() const override;
    void newwrite(File& file, uddword flags) const override;
    void newread(File& file, uddword& flags) override;
    bool readAttrib(File& file, Tag tag) override;
    void newwriteValues(File& file) const override;

    SECTIONTYPE sectionType = SECTIONTYPE::ordinary;
    std::string sectionName;
    Coord sectionHeight = 0;
    /// The later ones lie on top. None is null.
    std::vector<Owned<GRAPHIC>> graphics;

    // Kept for the designer.
    std::string extraText;
    bool extraFlagA = false;
    bool extraFlagB = true;

private:
    void add(Owned<GRAPHIC> graphic, bool select, bool addToSelection);
    void readOld(File& file, uint32_t flags) override;
    void setFlags(uint32_t bits);
    void adoptGraphics(File& file, std::vector<Owned<GRAPHIC>> list);
};

/// Whether there is a field or a table among the graphics. Only a template brings those into a form.
bool anyFieldsP(const std::vector<Owned<GRAPHIC>>& graphics);
/// Whether the graphics may be pasted into a filled form, which takes no fields, tables or buttons.
bool CHECKOBJECTSFORFILLERPASTE(const std::vector<Owned<GRAPHIC>>& graphics);

}  // namespace vireo
