#pragma once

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

    /// Reads no text when the key is the very string that an element holds, or the one that was looked up last.
    ListNode* find(Str key) const {
        if (const Far<ListNode> own = byString[slotOf(key)]; own && own->key.text == key.text) return &*own;
        if (recent && recentKey.text == key.text) return &*recent;
        return findByText(key);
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
    ~List() override;

    static List& makeNewAt(const Place& variable, MemHeap& heap);
    static uint32_t hashOf(std::string_view key);
    /// Where `byString` keeps the element whose key is that string.
    size_t slotOf(Str key) const {
        constexpr uint64_t spread = 0x9E3779B97F4A7C15;
        return size_t((key.text.offset * spread) >> 32) & (byString.size() - 1);
    }
    ListNode* findByText(Str key) const;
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
    /// Live elements by the string of their key, as far as the slots allow. A key that is taken from an element, or
    /// from the same variable that added it, is found without hashing its text. A power of two of them.
    mutable std::vector<Far<ListNode>> byString;
    /// The key that was last found by its text, with a reference of its own, and its live element: a statement such
    /// as `counts(k) = counts(k) + 1` looks the same string up twice.
    mutable Str recentKey{};
    mutable Far<ListNode> recent{};
};

}  // namespace vss
