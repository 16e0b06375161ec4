#pragma once

#include "script/runtime/storage/place.h"

namespace vss {

class ListNode;

/// The state of one FORALL statement. Zero-filled, it is a loop that is not running.
class ForAllState {
public:
    /// Each gives false, and ends the loop, when there is no element to visit.
    bool ForAllStart(const Place& container);
    bool ForAllNext(Session& session);
    void end();

    // These raise "FOR loop not initialized" outside the loop.

    Place element(Session& session) const;
    /// The key of a LIST's element, with a reference of its own.
    Cell tag(Session& session) const;
    /// Removes the element of a LIST.
    void removeElement(Session& session);

private:
    bool visit(ListNode* node);
    /// Null in an array.
    ListNode* node(Session& session) const;

    /// A reference to the element. It keeps an array alive.
    Cell current;
    /// The LONG count of an array's elements that are still to come, or a reference that keeps a LIST alive.
    Cell rest;
};
static_assert(sizeof(ForAllState) == forAllStateSize);

}  // namespace vss
