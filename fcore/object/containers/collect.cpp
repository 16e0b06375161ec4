/*
 * Keeps a singly linked list in which nodes are added and removed only through link and unlink, so
 * that head, tail, cursor and length stay in step. Both take the node before the place, with null
 * for the front, since a node doesn't know its predecessor. Lookups walk from the head and give
 * null or -1 for a miss, and several methods pass such a null straight on. Sorting, swapping and
 * replacing move objects between nodes and leave the nodes where they are.
 */
#include "fcore/object/containers/collect.h"

#include <algorithm>
#include <vector>

#include "fcore/object/file/records.h"
#include "fcore/object/settings/messages.h"
#include "fcore/object/strings/string.h"

namespace vireo {
namespace {

void appendAll(Collect& list, std::vector<Owned<Object>> objects) {
    for (Owned<Object>& object : objects) list.pushend(object.release());
}

}  // namespace

Collect::Collect(const Collect& other) : Object(other) {
    for (Object* object : other) pushend(object);
}

/// Adds a node behind `previous`, or at the front for null.
Element* Collect::link(Element* previous, Object* object) {
    // A reference to the pointer itself, so that the front and the middle need no separate cases.
    Element*& place = previous ? previous->next : head;
    place = new Element(object, place);
    // In an empty list both are null, so the first node also becomes the tail.
    if (previous == tail) tail = place;
    ++length;
    return place;
}

/// Removes the node behind `previous`, or the first for null, and gives its object.
Object* Collect::unlink(Element* previous) {
    // There must be a node behind `previous`; callers check this first.
    Element*& place = previous ? previous->next : head;
    const Owned<Element> removed(place);
    place = removed->next;
    // When the only node goes, `previous` is null and so the tail becomes null too.
    if (removed.get() == tail) tail = previous;
    // The cursor steps off the node before it is deleted. With the cursor on B in A, B, C,
    // removing B leaves it on C.
    if (removed.get() == cursor) cursor = removed->next;
    --length;
    return removed->object;
}

Element* Collect::elementAt(int index) const {
    // Index -1 gives null, which link and unlink read as the front; remove, removeLast and
    // removeTail rely on that.
    if (index < 0 || index >= length) return nullptr;
    Element* element = head;
    while (index-- > 0) element = element->next;
    return element;
}

// Null is looked for like any object, so the result may be a node that holds null.
Element* Collect::elementOf(const Object* object) const {
    Element* element = head;
    while (element && element->object != object) element = element->next;
    return element;
}

int Collect::indexWhere(const Predicate& wanted) const {
    int index = 0;
    for (Object* object : *this) {
        if (wanted(object)) return index;
        ++index;
    }
    return -1;
}

void Collect::appendCopiesTo(Collect& target) const {
    for (const Object* object : *this) target.pushend(Object::copy(object).release());
}

Owned<Object> Collect::copyObject() const {
    auto copied = makeOwned<Collect>();
    appendCopiesTo(*copied);
    return copied;
}

Owned<Collect> Collect::reverse() const {
    auto reversed = makeOwned<Collect>();
    reversed->append(*this);
    return reversed;
}

void Collect::maybepush(Collect* list, Object* object) {
    if (list) list->push(object);
}

void Collect::adjoin(Object* object) {
    if (!elementOf(object)) push(object);
}

// An object goes behind those it ties with, provided that `before` is false for equals.
void Collect::insert(Object* object, const Relation& before) {
    Element* previous = nullptr;
    while (after(previous) && !before(object, after(previous)->object)) previous = after(previous);
    link(previous, object);
}

void Collect::spliceafter(const Object* after, Object* object) {
    Element* previous = elementOf(after);
    if (!previous) return DLLErrorMessage(libraryText::spliceError);
    link(previous, object);
}

// A list may be appended to itself: the new nodes go in front of the walk, which so still ends. A,
// B becomes B, A, A, B.
void Collect::append(const Collect& other) {
    for (Object* object : other) push(object);
}

void Collect::replace(Object* object, int index) {
    if (Element* element = elementAt(index)) element->object = object;
}

void Collect::swap(const Object* a, const Object* b) {
    Element* first = elementOf(a);
    Element* second = elementOf(b);
    if (first && second) std::swap(first->object, second->object);
}

// Elements that compare equal keep their order. The cursor keeps its position, which may then hold
// another object.
void Collect::sort(const Relation& less) {
    std::vector<Object*> objects;
    objects.reserve(size());
    for (Object* object : *this) objects.push_back(object);
    std::stable_sort(objects.begin(), objects.end(), less);
    Element* element = head;
    // The exchange yields the current node and steps to the next in one go.
    for (Object* object : objects) std::exchange(element, element->next)->object = object;
}

Object* Collect::pop() {
    return head ? unlink(nullptr) : nullptr;
}

void Collect::remove(const Object* object) {
    const int index = find(object);
    if (index >= 0) unlink(elementAt(index - 1));
}

void Collect::removeLast() {
    // This walks the whole list to find the new tail. For a single element the index is -1, which
    // removes the first.
    if (head) unlink(elementAt(length - 2));
}

Owned<Collect> Collect::removeTail(int kept) {
    auto rest = makeOwned<Collect>();
    // With 5 elements and `kept` 2 this is the node at index 1, and the three behind it move over
    // in order. For 0 or less it is null, and everything is taken from the front.
    Element* lastKept = elementAt(kept - 1);
    while (length > std::max(kept, 0)) rest->pushend(unlink(lastKept));
    return rest;
}

void Collect::filter(const Predicate& unwanted) {
    Element* previous = nullptr;
    while (Element* element = after(previous)) {
        if (unwanted && unwanted(element->object)) {
            // `previous` stays, because the next element to test has now moved up behind it.
            unlink(previous);
        } else {
            previous = element;
        }
    }
}

void Collect::clear() {
    while (head) pop();
}

void Collect::freeContents() {
    // The loop tests the head and not the popped object, since a null element would otherwise end
    // it early.
    while (head) {
        if (const Object* object = pop()) object->deleteObject();
    }
}

void Collect::deleteAll(Owned<Collect> list) {
    if (list) list->freeContents();
}

int Collect::find(const Object* object) const {
    return indexWhere([&](const Object* element) { return element == object; });
}

int Collect::find(const Object* object, const Relation& equal) const {
    return indexWhere([&](const Object* element) { return equal(object, element); });
}

int Collect::find(std::string_view text) const {
    return indexWhere([&](const Object* element) {
        // Elements of other classes are passed over.
        const String* string = as<String>(element);
        return string && string->Equal(text);
    });
}

Object* Collect::findif(const Predicate& wanted) const {
    return nth(indexWhere(wanted));
}

Object* Collect::findprevious(const Object* object) const {
    // The first object gives index -1 and a missing one -2; both end as null.
    return nth(find(object) - 1);
}

Object* Collect::nth(int index) const {
    const Element* element = elementAt(index);
    return element ? element->object : nullptr;
}

void Collect::reset(int index) {
    // A negative index means the first element; one past the end leaves the cursor at the end.
    cursor = elementAt(std::max(index, 0));
}

Object* Collect::next() {
    // The cursor has moved on before the object is returned, so the caller may remove that object.
    // A null element also returns null, so null alone doesn't prove the end.
    return cursor ? std::exchange(cursor, cursor->next)->object : nullptr;
}

void Collect::newwrite(File& file, uddword) const {
    writeList(file, *this);
}

void Collect::newread(File& file, uddword&) {
    // What is read goes behind the elements already there.
    appendAll(*this, readListWithNulls<Object>(file));
}

void Collect::read(File& file) {
    appendAll(*this, detail::readListAs<Object>(file, readObject, true));
}

void Collect::newwriteObject(File& file, Tag tag, const Collect* list) {
    const Collect none;
    writeListAttrib(file, tag, list ? *list : none);
}

// Without this override a copy would be a plain Collect and lose its type id.
Owned<Object> TailCollect::copyObject() const {
    auto copied = makeOwned<TailCollect>();
    appendCopiesTo(*copied);
    return copied;
}

Object* Scanner::next() {
    // Unlike the list's cursor, this pointer isn't moved by unlink, so the node it stands on must
    // not be removed during the walk.
    return current ? std::exchange(current, current->next)->object : nullptr;
}

Owned<Collect> makeCollection(std::initializer_list<Object*> objects) {
    auto list = makeOwned<Collect>();
    // Nulls between objects stay: A, null, B, null becomes A, null, B.
    for (Object* object : objects) list->pushend(object);
    while (!list->empty() && !list->lastObject()) list->removeLast();
    return list;
}

Owned<Collect> getObjectsFromSortList(const Collect& entries) {
    auto objects = makeOwned<Collect>();
    for (Object* element : entries) {
        // Elements that aren't SortEntries are skipped. The entries themselves stay with the
        // caller.
        if (const SortEntry* entry = as<SortEntry>(element)) objects->pushend(entry->object);
    }
    return objects;
}

}  // namespace vireo
