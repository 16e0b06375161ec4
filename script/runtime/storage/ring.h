#pragma once

namespace vss {

/// A link of a circular list. One that is in no ring is the head of an empty one.
class RingNode {
public:
    RingNode() = default;
    RingNode(const RingNode&) = delete;
    RingNode& operator=(const RingNode&) = delete;
    ~RingNode() { RingUnlink(); }

    RingNode* next() const { return after; }
    bool alone() const { return after == this; }

    /// Moves this link to the end of the head's ring.
    void RingAttach(RingNode& head) {
        RingUnlink();
        before = head.before;
        after = &head;
        before->after = after->before = this;
    }

    void RingUnlink() {
        before->after = after;
        after->before = before;
        before = after = this;
    }

private:
    RingNode* before = this;
    RingNode* after = this;
};

}  // namespace vss
