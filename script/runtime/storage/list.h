#pragma once

#include <cstring>
#include <string_view>
#include <vector>

#include "script/runtime/storage/place.h"
#include "script/runtime/storage/ring.h"

namespace vss {

/// One element of a LIST, followed by its value. A removed element that something still uses keeps its value and its
/// place in the order, so that a FORALL can go on from it.
class ListNode final : public Counted, public RingNode {
public:
    Place place() { return {reinterpret_cast<char*>(this + 1), &type, this}; }
    /// The key, with no reference added.
    Str ListTag() const { return key; }
    bool isLive() const { return live; }

private:
    friend class List;

    ListNode(const DataType& type, Str key, uint32_t hash) : type(type), key(StrAddRef(key)), hash(hash) {}
    ~ListNode() override;

    const DataType& type;
    Str key;
    uint32_t hash;
    Far<ListNode> nextInBucket{};
    bool live = true;
};

/// What the variable of a LIST points at: a hash table that keeps the order in which keys were added.
class List final : public Counted {
public:
    /// Null while the variable has no elements yet.
    static List* at(const Place& variable) { return load<Far<List>>(variable.data).get(); }
    static List& makeAt(const Place& variable, MemHeap& heap) {
        List* list = at(variable);
        return list ? *list : makeNewAt(variable, heap);
    }
    /// ERASE: removes every element, also for a FORALL that is under way.
    static void ListErase(const Place& variable);

    ListNode* find(Str key) const {
        if (recent && recent->key.text == key.text) return &*recent;
        return find(key, hashOf(key.view()));
    }
    /// The element of that key, added at the end if there is none.
    ListNode& ListElement(Str key) {
        if (ListNode* known = find(key)) return *known;
        return add(key);
    }
    void ListRemove(ListNode& node);
    /// The first live element after the given one, or from the start; null at the end.
    ListNode* ListNext(const ListNode* node) const;

private:
    List(const DataType& element, MemHeap& heap);
    ~List() override { removeAll(); }

    static List& makeNewAt(const Place& variable, MemHeap& heap);
    static uint32_t hashOf(std::string_view key);
    /// A key that is the very string that an element holds is found without a look at its text.
    ListNode* find(Str key, uint32_t hash) const {
        for (Far<ListNode> node = buckets[hash & (buckets.size() - 1)]; node; node = node->nextInBucket)
            if (node->key.text == key.text || (node->hash == hash && node->key.view() == key.view())) {
                recent = node;
                return &*node;
            }
        return nullptr;
    }
    ListNode& add(Str key);
    void link(ListNode& node);
    void grow();
    void removeAll();

    const DataType& element;
    MemHeap& heap;
    RingNode order;
    /// A power of two of them.
    std::vector<Far<ListNode>> buckets;
    size_t count = 0;
    /// The live element that was found last. A statement such as `counts(k) = counts(k) + 1` looks its key up twice.
    mutable Far<ListNode> recent{};
};

}  // namespace vss
