#include "script/runtime/storage/list.h"

namespace vss {
namespace {

constexpr size_t firstBucketCount = 8;
/// Slots of `byString` for each bucket. With fewer, so many keys find their slot taken by another that looking up
/// the keys of an array of 2,000 takes 40 per cent longer.
constexpr size_t stringSlotsPerBucket = 4;
constexpr uint64_t hashMultiplier = 0x9E3779B97F4A7C15;

uint64_t loadWord(const char* bytes) {
    return load<uint64_t>(bytes);
}
uint64_t loadHalf(const char* bytes) {
    return load<uint32_t>(bytes);
}

/// The bytes after the last whole word, read without going past the key.
uint64_t tailOf(const char* bytes, size_t length) {
    if (length >= 4) return loadHalf(bytes) | loadHalf(bytes + length - 4) << 32;
    if (length == 0) return 0;
    return uint64_t(uint8_t(bytes[0])) | uint64_t(uint8_t(bytes[length / 2])) << 8 |
           uint64_t(uint8_t(bytes[length - 1])) << 16;
}

/// Folds the whole product, so that every bit of the word reaches the low bits that pick a bucket.
uint64_t mix(uint64_t hash, uint64_t word) {
    const auto product = static_cast<unsigned __int128>(hash ^ word) * hashMultiplier;
    return uint64_t(product) ^ uint64_t(product >> 64);
}

}  // namespace

ListNode::~ListNode() {
    clearStorage(place().data, type);
    StrRelease(key);
}

List::List(const DataType& element, MemHeap& heap)
    : element(element), heap(heap), buckets(firstBucketCount), byString(firstBucketCount * stringSlotsPerBucket) {}

List::~List() {
    removeAll();
    StrRelease(recentKey);
}

List& List::makeNewAt(const Place& variable, MemHeap& heap) {
    store(variable.data, Far<List>::to(Ref<List>(new (heap, 0) List(*variable.type->element, heap)).take()));
    return *at(variable);
}

void List::ListErase(const Place& variable) {
    if (List* list = at(variable)) list->removeAll();
    clearStorage(variable.data, *variable.type);
}

/// Eight bytes at a time, as keys are short and are hashed on every look-up that does not reuse an element's string.
uint32_t List::hashOf(std::string_view key) {
    const char* bytes = key.data();
    size_t length = key.size();
    uint64_t hash = mix(0, length);
    for (; length > 8; bytes += 8, length -= 8) hash = mix(hash, loadWord(bytes));
    return uint32_t(mix(hash, tailOf(bytes, length)));
}

ListNode* List::findByText(Str key) const {
    const uint32_t hash = hashOf(key.view());
    Far<ListNode> node = buckets[hash & (buckets.size() - 1)];
    while (node && !(node->hash == hash && node->key.view() == key.view())) node = node->nextInBucket;
    if (!node) return nullptr;
    if (node->key.text == key.text) {
        byString[slotOf(key)] = node;
    } else {
        StrRelease(std::exchange(recentKey, StrAddRef(key)));
        recent = node;
    }
    return &*node;
}

ListNode& List::add(Str key) {
    const uint32_t hash = hashOf(key.view());
    if (count == buckets.size()) grow();

    ListNode& node = *Ref<ListNode>(new (heap, element.size) ListNode(element, key, hash)).take();
    node.RingAttach(order);
    link(node);
    byString[slotOf(node.key)] = Far<ListNode>::to(&node);
    ++count;
    return node;
}

void List::link(ListNode& node) {
    node.nextInBucket = std::exchange(buckets[node.hash & (buckets.size() - 1)], Far<ListNode>::to(&node));
}

void List::grow() {
    buckets.assign(buckets.size() * 2, {});
    byString.assign(buckets.size() * stringSlotsPerBucket, {});
    for (ListNode* node = ListNext(nullptr); node; node = ListNext(node)) {
        link(*node);
        byString[slotOf(node->key)] = Far<ListNode>::to(node);
    }
}

void List::ListRemove(ListNode& node) {
    Far<ListNode>* link = &buckets[node.hash & (buckets.size() - 1)];
    while (link->get() != &node) link = &(*link)->nextInBucket;
    *link = node.nextInBucket;
    if (Far<ListNode>& own = byString[slotOf(node.key)]; own.get() == &node) own = {};
    if (recent.get() == &node) recent = {};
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
