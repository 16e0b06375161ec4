// Which input item Tab leads to: the one that a field names as its next, or else the next in reading order.

#include <tuple>
#include <unordered_set>

#include "filler/document/fields/form_field.h"
#include "filler/document/fields/selection_item.h"
#include "filler/document/fields/text.h"
#include "filler/document/form/form.h"
#include "filler/document/form/page.h"
#include "filler/document/graphics/action_button.h"
#include "filler/document/host/application.h"
#include "filler/document/host/form_view.h"
#include "filler/document/tables/table.h"
#include "filler/document/tables/table_field.h"

namespace vireo {
namespace {

constexpr Coord pageEnd = 1073741823;
constexpr Region beforeAll{-1, -1, -1, -1};
constexpr Region afterAll{pageEnd, pageEnd, pageEnd, pageEnd};

// Check boxes and radio buttons are no stops of their own; the field around them is, if it is
// editable and no label. Anything but a field or an action button must be an annotation.
bool tabStopP(const GRAPHIC& graphic) {
    if (!graphic.visibility || selectionItemP(&graphic)) return false;
    switch (graphic.typeId()) {
    case type::section: return false;
    case type::formField:
    case type::tableField: {
        const auto& field = static_cast<const FORMFIELD&>(graphic);
        return field.fieldType != FIELDTYPE::label && field.EDITABLEFIELDP();
    }
    case type::actionButton: {
        const auto& button = static_cast<const ACTIONBUTTON&>(graphic);
        return button.enabled && button.shownP();
    }
    default: return graphic.annotationP();
    }
}

/// The best graphic in one direction so far: that with the lowest rank, and of equals the first.
struct Candidate {
    using Rank = std::tuple<Coord, Coord>;

    // The lowest rank wins, so a caller that wants the largest coordinate passes it negated: of
    // tops 300 and 500 above the start, -500 ranks lower than -300, and the nearer item wins.
    void offer(GRAPHIC& offered, Coord distance, Coord tieBreak = 0) {
        if (graphic && Rank(distance, tieBreak) >= rank) return;
        graphic = &offered;
        rank = {distance, tieBreak};
    }

    GRAPHIC* graphic = nullptr;
    Rank rank;
};

/// The input items of a page that lie nearest to a region.
class Neighbours {
public:
    // The whole search runs here. The predicate never answers `found`, so the walk does not end
    // early and its result is dropped; what matters is left in the candidates.
    Neighbours(const PAGE& page, const GRAPHIC* from, const Region& region) : start(from), here(region) {
        page.FINDGRAPHIC([this](GRAPHIC& graphic) { return FINDNEXTGRAPHICPRED(graphic); });
    }

    // From a start at top 100, left 50, stops at left 120 and 200 in the same row give the one at
    // 120. Only when the row has nothing further right does the nearest lower row count, from its
    // leftmost stop.
    GRAPHIC* next() const { return right.graphic ? right.graphic : downLeft.graphic; }
    GRAPHIC* previous() const { return left.graphic ? left.graphic : upRight.graphic; }

    GRAPHIC* inLine(platform::Key arrow) const {
        switch (arrow) {
        case platform::Key::left: return left.graphic;
        case platform::Key::up: return up.graphic;
        case platform::Key::right: return right.graphic;
        case platform::Key::down: return down.graphic;
        default: return nullptr;
        }
    }

private:
    FINDGRAPHICRESULT FINDNEXTGRAPHICPRED(GRAPHIC& graphic) {
        consider(graphic);
        if (graphic.typeId() != type::table) return FINDGRAPHICRESULT::goOn;
        // A table may have grown to any length, and only its nearest rows matter.
        if (graphic.visibility) {
            static_cast<TABLE&>(graphic).visitCellsNear(here.top, [this](TABLEFIELD& cell) { consider(cell); });
        }
        // The near cells have been offered already; going on would walk through all the others
        // too.
        return FINDGRAPHICRESULT::skipInner;
    }

    void consider(GRAPHIC& graphic) {
        if (&graphic == start || !tabStopP(graphic)) return;
        const Region there = graphic.getRegion(true);
        if (there.top > here.top) {
            downLeft.offer(graphic, there.top, there.left);
        } else if (there.top < here.top) {
            // Both axes are negated, so the closest row above wins and, within it, the rightmost
            // stop: the reverse of the order that `next()` follows.
            upRight.offer(graphic, -there.top, -there.left);
        } else {
            if (there.left > here.left) right.offer(graphic, there.left);
            if (there.right < here.right) left.offer(graphic, -there.right);
        }
        // Up and down join only stops whose left edges are exactly equal; an item one unit to the
        // side is passed over.
        if (there.left != here.left) return;
        if (there.top < here.top) up.offer(graphic, -there.top);
        if (there.bottom > here.bottom) down.offer(graphic, there.bottom);
    }

    const GRAPHIC* start;
    Region here;
    Candidate left, right, up, down, downLeft, upRight;
};

void open(GRAPHIC& item) {
    if (FIELDP(&item)) {
        // A field is opened later, by a message that carries its id. Success therefore means that
        // the edit is requested, not that the editor is open yet.
        postFrameMessage(WM_DELAYEDEDIT, static_cast<FORMFIELD&>(item).fieldId);
    } else if (item.typeId() == type::text) {
        static_cast<TEXT&>(item).EDITSTRING(0, 0, false, true);
    } else if (item.typeId() == type::actionButton) {
        static_cast<ACTIONBUTTON&>(item).SETFOCUS();
    } else if (_STATE) {
        _STATE->selectObjectSetStatus(item, false);
    }
}

/// Finds the field that names this id as its next.
GraphicPredicate FINDPREVIOUSFIELDIDPRED(uint16_t fieldId) {
    return [fieldId](const GRAPHIC& graphic) {
        if (!FIELDP(&graphic)) return FINDGRAPHICRESULT::goOn;
        const bool leadsHere = static_cast<const FORMFIELD&>(graphic).nextFieldId == fieldId;
        return leadsHere ? FINDGRAPHICRESULT::found : FINDGRAPHICRESULT::skipInner;
    };
}

/// The field that this one names as its next, or the one on its page that names this one.
FORMFIELD* linkedField(const FORMFIELD& field, bool backwards) {
    // Forwards the link is looked up in the form and may lead to another page; backwards only the
    // field's own page is searched.
    const PAGE* page = field.GETPAGE();
    if (!page || !page->form) return nullptr;
    if (!backwards) return field.nextFieldId != 0 ? page->form->GETFIELD(field.nextFieldId) : nullptr;
    // A `nextFieldId` of 0 means no link, so a search for 0 would match fields that name no
    // successor.
    if (field.fieldId == 0) return nullptr;
    return static_cast<FORMFIELD*>(page->FINDGRAPHIC(FINDPREVIOUSFIELDIDPRED(field.fieldId)));
}

struct ChainEnd {
    GRAPHIC* graphic;
    /// Otherwise the search goes on from there by position.
    bool takesInput;
};

/// Follows the links past the fields that cannot be edited. A chain that runs in a circle counts as none.
ChainEnd followChain(FORMFIELD& start, bool backwards) {
    std::unordered_set<const FORMFIELD*> passed;
    FORMFIELD* last = &start;
    while (FORMFIELD* linked = linkedField(*last, backwards)) {
        if (linked->EDITABLEFIELDP()) return {linked, true};
        // A locked field met twice proves a circle, and the search by position then begins at the
        // start. Without this test, two locked fields that name each other would keep the loop
        // running forever.
        if (!passed.insert(linked).second) return {&start, false};
        last = linked;
    }
    // The chain broke off at a field without a link. If A names a locked B that names nothing, the
    // search by position goes on from B, not from A.
    return {last, false};
}

}  // namespace

bool GRAPHIC::EDITNEXTITEM(platform::Key key, bool backwards) {
    FORMFIELD* field = typeId() == type::inputField || FIELDP(this) ? GETFIELD() : nullptr;
    // Links take precedence over position. From here on `from` may be another graphic than this
    // one, so the page and the table cell must be taken from `from`.
    const auto [from, takesInput] = field ? followChain(*field, backwards) : ChainEnd{this, false};
    if (takesInput) {
        open(*from);
        return true;
    }
    if (auto* cell = as<TABLEFIELD>(from); cell && cell->EDITNEXTITEM(key, backwards)) return true;

    PAGE* page = from->GETPAGE();
    if (!page) return false;
    return EDITNEXTITEMINTERNAL(from, *page, backwards) || (page->form && page->form->EDITNEXTITEM(*page, backwards));
}

bool GRAPHIC::EDITNEXTITEMINTERNAL(const GRAPHIC* from, PAGE& page, bool backwards) {
    const Region edge = backwards ? afterAll : beforeAll;
    const Neighbours neighbours(page, from, from ? from->getRegion(true) : edge);
    GRAPHIC* target = backwards ? neighbours.previous() : neighbours.next();
    if (target) open(*target);
    return target != nullptr;
}

bool Form::EDITNEXTITEM(const PAGE& from, bool backwards) {
    const int count = GETTOTALPAGES();
    int index = GETCURRENTPAGENUMBER(&from) - 1;
    for (int visited = 0; visited < count; ++visited) {
        // Adding `count` keeps the dividend from going negative: backwards from index 0 of 3 pages
        // gives (0 + 3 - 1) % 3 = 2. The starting page comes last and is searched from its edge,
        // so Tab can wrap round to the item it left.
        index = (index + count + (backwards ? -1 : 1)) % count;
        if (GRAPHIC::EDITNEXTITEMINTERNAL(nullptr, *pages[index], backwards)) return true;
    }
    return false;
}

GRAPHIC* GRAPHIC::FINDNEXTITEMFORREORDER(platform::Key arrow) const {
    const PAGE* page = GETPAGE();
    return page ? Neighbours(*page, this, getRegion(true)).inLine(arrow) : nullptr;
}

bool EDITFIELDMESSAGEEXISTP() {
    return frameMessageWaits(WM_DELAYEDEDIT);
}

}  // namespace vireo
