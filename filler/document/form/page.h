#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fcore/object/core/superior.h"
#include "filler/document/graphics/graphic.h"

namespace vireo {

class Form;
class FORMFIELD;
class GUIDE;
class SECTION;
class SimpleWindow;

/// The sheet of a page and its print margins, in form units.
struct PageGeometry {
    static constexpr Coord defaultMargin = 500;

    PageSize pageSize = PageSize::letter;
    bool portrait = true;
    Coord width = 0;
    Coord height = 0;
    Coord leftMargin = defaultMargin;
    Coord topMargin = defaultMargin;
    Coord rightMargin = defaultMargin;
    Coord bottomMargin = defaultMargin;

    void readMargins(File& file);

    Coord printableWidth() const { return width - leftMargin - rightMargin; }
    Coord printableHeight() const { return height - topMargin - bottomMargin; }
};

/// One page of a form: sections stacked from top to bottom, and over them the execution section, which holds what
/// users add to a filled form. Page coordinates start at the top left corner of the printable area.
class PAGE : public Superior, public PageGeometry {
public:
    VIREO_OBJECT(type::page);

    PAGE();
    /// A letter page with one section that fills it. The form does not hold it yet.
    PAGE(Form& form, int number);
    /// The copy has no name and is no comment page.
    PAGE(const PAGE& other);
    ~PAGE() override;

    std::string getTypeName() const override { return "Page"; }
    std::optional<std::string> getScriptName() const override;

    // Geometry.

    Region GETMARGINS() const;
    void SETMARGINS(const Region& margins);
    /// The width and the height count for the custom size only.
    void SETPAGESIZE(PageSize size, Coord customWidth, Coord customHeight);
    /// Has a page's only section fill the printable height.
    void UPDATESECTIONSIZES();
    /// Centres the page of a filled form in a window that is larger.
    void SETFORMOFFSETS(SimpleWindow& window);
    /// Where the printable area starts in the window, or on the paper while printing.
    Point GETFORMOFFSET() const;
    /// What the page covers of the window or the paper.
    Region GETFORMCOORDINATES() const;
    /// Where the lowest table ends, which for one that has grown may be beyond the page; 0 without tables.
    Coord bottomOfTables() const;

    // Sections.

    SECTION* GETEXECUTIONSECTION(bool make);
    SECTION& GETSECTIONFORNEWGRAPHIC() { return *GETEXECUTIONSECTION(true); }
    /// The section at a page's y, which becomes that section's. While a tool is armed in a filled form, that is the
    /// execution section. Null for a page without sections.
    SECTION* CONVERTTOSECTION(Coord& y);
    Coord GETSECTIONYOFFSET(const SECTION* section) const;
    /// Turns a y of one section into one of another, or of the page for null.
    void TRANSLATESECTIONCOORDS(const SECTION* from, const SECTION* to, Coord& y) const;

    // Drawing, with the printable area's corner at (x, y).

    void DISPLAY(SimpleWindow& window, Coord x, Coord y);
    void DISPLAYVALUESONLY(SimpleWindow& window, Coord x, Coord y);
    void INVALIDATEINPUTAREAS();
    void UPDATETEXTSIZE(bool keep);
    void REMOVEMSWINDOWOBJECTS();

    // Walks.

    /// The sections from the top, then the execution section.
    GRAPHIC* FINDGRAPHIC(const GraphicPredicate& predicate) const;
    /// Adds what a click at a point of the page may select: first annotations, then what lies under them.
    void findGraphicForSelect(Hits& found, Coord x, Coord y, bool rightButton = false);
    /// Adds the annotations that a rubber band touches.
    void findGraphicForSelect(Hits& found, const Region& area);
    /// Adds the texts that a click at a point of a section would edit. In a filled form those are annotations.
    void FINDGRAPHICFOREDIT(SECTION* section, Hits& found, Coord x, Coord y);
    /// The execution section is not searched.
    bool MATCHPATTERN(std::string_view text) const;
    /// Also deletes what users have added to the page.
    void BEFOREREMOVE();

    Owned<Object> copyObject() const override;
    void newwrite(File& file, uddword flags) const override;
    bool readAttrib(File& file, Tag tag) override;
    void finishReading(File& file) override;
    void read(File& file) override;
    void newwriteValues(File& file) const override;
    /// Reads the execution section of a filled form of version 0.9 or older.
    void READEXECUTIONGRAPHICS(File& file);

    Form* form = nullptr;
    /// The position in the form, from 1.
    int16_t pageNumber = 1;
    /// Kept for the designer.
    std::string pageName;
    std::vector<Owned<SECTION>> sections;
    Owned<SECTION> executionSection;
    std::vector<Owned<GUIDE>> guides;
    /// A user added the page to the filled form; it has one field.
    bool commentPage = false;
    Coord displayXOffset = 0;
    Coord displayYOffset = 0;

private:
    /// Visits the stacked sections, each with the y at which it starts when the first starts at `y`.
    void forEachSectionAt(Coord y, const std::function<void(SECTION&, Coord)>& visit) const;
};

/// Older templates give one geometry for the whole form. While such a template is read, this holds it.
extern PageGeometry _OLDPAGE;
/// The next page that is read takes that geometry.
extern bool _USEOLDPAGESIZESP;

}  // namespace vireo
