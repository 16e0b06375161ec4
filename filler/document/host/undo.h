#pragma once

#include <vector>

#include "fcore/text/drawing/coordinates.h"
#include "fcore/text/editor/undo.h"
#include "platform/gui/geometry.h"

namespace vireo {

class GRAPHIC;

/// While set, graphics that move are not recorded.
extern bool _DISABLEUNDOMOVEDITEM;
/// Set while an undo is carried out.
extern bool _DOINGUNDOP;
/// While set, `ADDUNDO` keeps nothing.
extern bool _DISABLEUNDOP;

/// Where a graphic was, and how large, before it was moved or shaped.
struct UNDOMOVEITEM {
    GRAPHIC* graphic;
    Coord x, y, width, height;
    /// Of a polygon or a curve, whose size follows them.
    std::vector<platform::Point> points;

    void doUndo() const;
};

/// What `GRAPHIC::ADDMOVEDITEM` has recorded since the last undo step was filed.
extern std::vector<UNDOMOVEITEM> _MOVEITEMS;

/// The base of the filler's undo steps. By itself it puts back the graphics that moved during its change.
class UNDOITEM : public UndoItemBase {
public:
    TypeId typeId() const override { return type::none; }

    bool doUndo() override;

    /// Whether undoing the step changes the form, and so marks it modified.
    virtual bool changesForm() const { return true; }

    std::vector<UNDOMOVEITEM> movedItems;
};

/// An undo step that has a record for each of several objects, which the derived class restores.
template <class Item>
class UNDOITEMLIST : public UNDOITEM {
public:
    std::vector<Item> items;
};

/// Files an undo step, which takes over `_MOVEITEMS`: with the open editor, or else with the active form.
void ADDUNDO(Owned<UNDOITEM> item);

}  // namespace vireo
