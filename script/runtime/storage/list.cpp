#include "script/runtime/storage/list.h"

namespace vss {
namespace {

constexpr size_t firstBucketCount = 8;

}  // namespace

ListNode::~ListNode() {
    clearStorage(place().data, type);
    StrRelease(key);
}

List::List(const DataType& element, MemHeap& heap) : element(element), heap(heap), buckets(firstBucketCount) {}

List& List::makeAt(const Place& variable, MemHeap& heap) {
    if (!at(variable))
        store(variable.data, Far<List>::to(Ref<List>(new (heap, 0) List(*variable.type->element, heap)).take()));
    return *at(variable);
}

void List::ListErase(const Place& variable) {
    if (List* list = at(variable)) list->removeAll();
    clearStorage(variable.data, *variable.type);
}

/// FNV-1a.
uint32_t List::hashOf(std::string_view key) {
    uint32_t hash = 2166136261;
    for (const char c : key) hash = (hash ^ uint8_t(c)) * 16777619;
    return hash ^ hash >> 16;
}

ListNode* List::find(std::string_view key, uint32_t hash) const {
    for (Far<ListNode> node = buckets[hash & (buckets.size() - 1)]; node; node = node->nextInBucket)
        if (node->hash == hash && node->key.view() == key) return &*node;
    return nullptr;
}

ListNode& List::ListElement(Str key) {
    const uint32_t hash = hashOf(key.view());
    if (ListNode* known = find(key.view(), hash)) return *known;
    if (count == buckets.size()) grow();

    ListNode& node = *Ref<ListNode>(new (heap, element.size) ListNode(element, key, hash)).take();
    node.RingAttach(order);
    link(node);
    ++count;
    return node;
}

void List::link(ListNode& node) {
    node.nextInBucket = std::exchange(buckets[node.hash & (buckets.size() - 1)], Far<ListNode>::to(&node));
}

void List::grow() {
    buckets.assign(buckets.size() * 2, {});
    for (ListNode* node = ListNext(nullptr); node; node = ListNext(node)) link(*node);
}

void List::ListRemove(ListNode& node) {
    Far<ListNode>* link = &buckets[node.hash & (buckets.size() - 1)];
    while (link->get() != &node) link = &(*link)->nextInBucket;
    *link = node.nextInBucket;
    node.live = false;
    --count;
    node.ObjRelease();
}

ListNode* List::ListNext(const ListNode* node) const {
    for (RingNode* link = node ? node->next() : order.next(); link != &order; link = link->next())
        if (auto* next = static_cast<ListNode*>(link); next->live) return next;
    return nullptr;
}

void List::removeAll() {
    for (ListNode* node = ListNext(nullptr); node;) ListRemove(*std::exchange(node, ListNext(node)));
}

}  // namespace vss
