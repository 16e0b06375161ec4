/*
 * Walks a FORALL over an array or a LIST with two cells: one refers to the current element, the
 * other is a LONG count for an array or a reference for a LIST. The type of that second cell tells
 * the two kinds of loop apart. Stepping, reading the tag and removing all go through element(),
 * which raises an error if no loop is running.
 */
#include "script/runtime/storage/for_all.h"

#include "script/compiler/session/session.h"
#include "script/runtime/storage/list.h"

namespace vss {
namespace {

List* listHeldBy(const Cell& cell) {
    return static_cast<List*>(heldBy(cell));
}

}  // namespace

bool ForAllState::ForAllStart(const Place& container) {
    end();
    if (container.type->kind == DataType::Kind::list) {
        List* list = List::at(container);
        if (!list) return false;
        rest = VarPushReference({container.data, container.type, list});
        return visit(list->ListNext(nullptr));
    }
    const ArrayView array = arrayAt(container);
    if (!array.data) return false;
    current = VarPushReference(array[0]);
    rest = Cell::ofLong(int32_t(array.ArrElemCount() - 1));
    return true;
}

bool ForAllState::ForAllNext(Session& session) {
    if (const ListNode* visited = node(session)) return visit(listHeldBy(rest)->ListNext(visited));
    // Three elements start with 2 to come: the steps find 2, 1 and 0, and the last of them ends
    // the loop.
    if (rest.longInteger-- == 0) {
        end();
        return false;
    }
    // Owner and type stay the same, so moving the offset needs no change to the reference count.
    current.location.storage.offset += element(session).type->size;
    return true;
}

bool ForAllState::visit(ListNode* next) {
    if (next)
        replace(current, VarPushReference(next->place()));
    else
        end();
    return next != nullptr;
}

void ForAllState::end() {
    release(current);
    release(rest);
}

Place ForAllState::element(Session& session) const {
    if (!current.isReference()) raise(Error::forNotInitialized);
    return placeOf(session, current);
}

ListNode* ForAllState::node(Session& session) const {
    Counted* owner = element(session).owner;
    return rest.isReference() ? static_cast<ListNode*>(owner) : nullptr;
}

Cell ForAllState::tag(Session& session) const {
    const ListNode* visited = node(session);
    if (!visited || !visited->isLive()) raise(Error::listTagNotElement);
    return Cell::ofString(StrAddRef(visited->ListTag()));
}

void ForAllState::removeElement(Session& session) {
    ListNode* visited = node(session);
    if (!visited) throw FatalError{{uint32_t(Error::typeMismatch)}};
    if (!visited->isLive()) raise(Error::noSuchListItem);
    // current still holds the removed element, so the next step can go on from it.
    listHeldBy(rest)->ListRemove(*visited);
}

}  // namespace vss
