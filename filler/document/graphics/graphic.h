#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fcore/object/core/ref_object.h"
#include "filler/document/form/type_ids.h"
#include "filler/document/graphics/handles.h"
#include "filler/document/graphics/hit_testing.h"
#include "filler/document/graphics/x_y_location.h"
#include "platform/gui/canvas.h"
#include "platform/gui/events.h"

namespace vireo {

class Font;
class Form;
class FORMFIELD;
class FormView;
class MultiParagraph;
class PAGE;
class SECTION;
class TABLE;
enum class Justification : uint16_t;

/// As a pen colour, no outline; as a fill colour, no fill.
constexpr Color noColor = 0xFFFFFFFF;

/// Whether a line has a second stroke, and how far away. Files may also hold 3, which is drawn as `wide`.
enum class DOUBLETYPE : uint8_t { single = 0, narrow = 1, wide = 2 };

/// How a walk over graphics goes on.
enum class FINDGRAPHICRESULT { found = 0, goOn = 1, skipInner = 2 };
using GraphicPredicate = std::function<FINDGRAPHICRESULT(GRAPHIC&)>;

/// The pen and fill of new graphics.
extern platform::PenStyle _DEFAULTPENSTYLE;
extern uint16_t _DEFAULTFILLPATTERN;

/// The base of everything that is drawn on a form. Its operations are all that the form windows need to draw, find,
/// move, reshape and edit an object of any class.
class GRAPHIC : public X_Y_LOCATION {
public:
    ~GRAPHIC() override;

    bool graphicP() const override { return true; }
    bool cutableP() const override;
    void deselectObject() override;
    /// The type name followed by the object id.
    std::string GETSCRIPTNAME() const;
    std::optional<std::string> getScriptName() const override { return GETSCRIPTNAME(); }
    std::optional<std::string> getFullScriptName(int8_t /*kind*/) const override { return getScriptName(); }

    // What the graphic lies in, or is itself. Null when there is no such thing.

    PAGE* GETPAGE() const;
    SECTION* GETSECTION() const;
    FORMFIELD* GETFIELD() const;
    TABLE* GETTABLE() const;
    Form* GETFORM() const;
    FormView* GETFORMSTATE() const;
    /// Whether a user added the graphic to a filled form.
    bool annotationP() const;

    // Size and position.

    virtual Coord GETWIDTH() const = 0;
    virtual Coord GETHEIGHT() const = 0;
    virtual void SETWIDTH(Coord newWidth) = 0;
    virtual void SETHEIGHT(Coord newHeight) = 0;
    void CONVERTFORMCOORDS(float factor) override;
    /// Also keeps the field, or the check box or radio button, that the graphic is part of in step.
    void MOVEOBJECT(Coord dx, Coord dy, bool coerce, bool clamp) override;
    void FINDMAXMOVE(Coord& left, Coord& up) const override;
    /// The handle at a point of the section. `region` gets the box on which the handles lie.
    virtual SHAPEHANDLE FINDHANDLE(Coord px, Coord py, Region& region) const;
    /// Drags a handle. It may become another one, when the graphic is turned inside out.
    virtual void SHAPE(SimpleWindow& /*window*/, SHAPEHANDLE& /*handle*/, Coord /*dx*/, Coord /*dy*/) {}
    /// The section that takes the graphic when it is pasted at a point.
    virtual SECTION* FINDNEWPARENT(SECTION* section, Coord px, Coord py);
    /// Follows a move (`keep`) or a change of size.
    virtual void UPDATETEXTSIZE(bool /*keep*/) {}
    /// Lays a field that is no table cell out anew, and repaints it. Other graphics stay as they are.
    void UPDATEFIELDINTERNALSIZE();
    /// Records the position and size for the next undo step.
    void ADDMOVEDITEM();

    // The look. These repaint the graphic and mark the form modified, where there is a flag only if it is set.

    void SETDOUBLELINE(DOUBLETYPE type);
    void SETPENSTYLE(platform::PenStyle style);
    void SETFILLPATTERN(uint16_t pattern);
    void SETTHICKNESS(uint16_t newThickness, bool markModified);
    void SETFILLCOLOR(Color color, bool markModified);
    void SETPENCOLOR(Color color, bool markModified);
    /// Shows or hides the graphic, which does not count as a change of the form.
    virtual void SETVISIBLEP(bool visible);

    // Text. Graphics without any ignore these.

    void setTextColor(Color color, bool markModified);
    void SETFONTPARAMETER(SimpleWindow& window, const std::function<void(Font&)>& change);
    virtual void SETTEXTJUSTIFY(Justification /*justification*/) {}
    virtual bool MATCHPATTERN(std::string_view /*pattern*/) const { return false; }
    /// Takes or refuses the text of an edit that is ending. Whatever can be edited gives this and the next.
    virtual bool FINISHEDIT(Ref<MultiParagraph> newText);
    /// Completes the change once the editor has gone.
    virtual bool HANDLEPOSTEDIT(bool cancelled, bool isNew);

    // Drawing.

    /// What `SETUPGRAPHICS` replaced.
    struct Tools {
        platform::Pen pen;
        platform::Brush brush;
    };
    /// Selects the graphic's pen and brush.
    [[nodiscard]] Tools SETUPGRAPHICS(const SimpleWindow& window) const;
    static void ENDGRAPHICS(const SimpleWindow& window, const Tools& previous);
    /// Inverts the selection handles.
    virtual void HIGHLIGHT(SimpleWindow& window, Coord dx, Coord dy);
    /// The same for an annotation on the screen. Other graphics never show handles.
    void MAYBEHIGHLIGHT(SimpleWindow& window, Coord dx, Coord dy);
    /// Turns a form window to the graphic's page.
    void VERIFYCORRECTPAGE(const FormView* view) const;

    // Walks and hit tests.

    /// Offers the graphic, and then those inside it, to the predicate; answers the first that it finds.
    virtual GRAPHIC* FINDGRAPHIC(const GraphicPredicate& predicate);
    /// Adds what the user may select of the graphic to `found`.
    virtual void findGraphicForSelect(const PointHit& hit, Hits& found);
    virtual void findGraphicForSelect(const AreaHit& hit, Hits& found);

    // Tab order.

    /// Opens the next or the previous input item of the form; false when there is none. Only tables look at the key.
    bool EDITNEXTITEM(platform::Key key, bool backwards);
    /// The same by position alone, on one page. Without a graphic the search starts at the page's start or end.
    static bool EDITNEXTITEMINTERNAL(const GRAPHIC* from, PAGE& page, bool backwards);
    /// The nearest input item in line with this one in the direction of an arrow key, or null.
    GRAPHIC* FINDNEXTITEMFORREORDER(platform::Key arrow) const;

    // Child controls, for the graphics that are shown through one.

    /// Whether one of the graphic's own controls exists and has this id.
    virtual bool ownsControl(int /*id*/) const { return false; }
    virtual void HANDLECONTROLMESSAGE(const platform::CommandEvent& /*event*/) {}
    virtual void HANDLEOWNERDRAW(const platform::DrawItemEvent& /*item*/) {}
    /// Destroys the controls. The next drawing makes new ones.
    virtual void REMOVEMSWINDOWOBJECTS() {}

    /// The graphic is about to be taken out of its section.
    virtual void BEFOREREMOVE() {}

    // The info box. These, and their overrides, are defined in `properties/`.
    uint16_t getInfoBoxID() const override;
    bool handleGetProperty(Property& property) const override;
    bool handleSetProperty(Property& property) override;
    bool handleGetPropertyOptions(PropertyOptions& options) const override;

    void newwrite(File& file, uddword flags) const override;
    void newread(File& file, uddword& flags) override;
    bool readAttrib(File& file, Tag tag) override;
    /// Reads the flag word of the old layout and hands it to `readOld`.
    void read(File& file) override;

    /// The graphic's number within its form.
    uint32_t objectId = 0;
    Color penColor = noColor;
    Color fillColor = noColor;
    /// There are no patterns yet, so 0.
    uint16_t fillPattern = 0;
    /// In form units; 0 is the thinnest line that can be drawn.
    uint16_t thickness = 0;
    platform::PenStyle penStyle = platform::PenStyle::solid;
    DOUBLETYPE doubleLine = DOUBLETYPE::single;
    bool visibility = true;

protected:
    /// Unless a file is being read, takes a new id and the current colours from the active form window.
    GRAPHIC();
    /// The copy gets an id of its own, unless the whole form is being copied.
    GRAPHIC(const GRAPHIC& other);

    /// Reads the rest of a record of the old layout. An override calls its base first.
    virtual void readOld(File& file, uint32_t flags);

    /// Copies a graphic that lies inside the one being copied. It moves with its new superior, so the offsets of a
    /// paste do not apply to it. Null for null.
    template <class T>
    static Owned<T> copyPart(const T* part, Superior& newSuperior) {
        return Owned<T>(static_cast<T*>(copyInPlace(part, newSuperior).release()));
    }

    /// `FINDGRAPHIC` for a graphic that holds others: `walkInner` is asked only if the predicate says to go on.
    template <class WalkInner>
    GRAPHIC* findHereOrInside(const GraphicPredicate& predicate, WalkInner walkInner) {
        const FINDGRAPHICRESULT result = predicate(*this);
        if (result == FINDGRAPHICRESULT::found) return this;
        return result == FINDGRAPHICRESULT::skipInner ? nullptr : walkInner();
    }

private:
    static Owned<GRAPHIC> copyInPlace(const GRAPHIC* part, Superior& newSuperior);
};

/// Walks any vector of pointers to graphics. The predicate may add to the list.
template <class List>
GRAPHIC* FINDGRAPHICINLIST(const List& graphics, const GraphicPredicate& predicate) {
    for (size_t i = 0; i < graphics.size(); ++i) {
        if (GRAPHIC* found = graphics[i]->FINDGRAPHIC(predicate)) return found;
    }
    return nullptr;
}

/// The box around the graphics; nothing when there are none.
std::optional<Region> GETGROUPREGION(const std::vector<GRAPHIC*>& graphics);

/// The predicate of a walk that collects the texts and input areas which a click at a point would edit.
GraphicPredicate FINDGRAPHICFOREDITPRED(Hits& found, Coord px, Coord py);

/// Enables the commands that depend on the kind of the selected graphic, which may be null.
void SETUPGRAPHICMENUS(const GRAPHIC* graphic);

/// Opens the property dialog of the first selected graphic.
void EDITPROPERTIES();

/// Whether a field waits to be opened for input.
bool EDITFIELDMESSAGEEXISTP();

}  // namespace vireo
