#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "fcore/object/core/object.h"

namespace vireo {

/// A node of a Collect.
class Element : public Object {
public:
    VIREO_OBJECT(type::element);

    Element(Object* object, Element* next) : object(object), next(next) {}

    Object* object;
    Element* next;
};

/// A singly linked list of objects of any class, with a built-in cursor. It may hold null, and an object twice.
///
/// The list owns its nodes but never its objects: only freeContents and deleteAll delete those. Adding at either
/// end takes constant time, and any element may be removed while the cursor walks the list.
class Collect : public Object {
public:
    VIREO_OBJECT(type::collect);

    using Predicate = std::function<bool(Object*)>;
    using Relation = std::function<bool(const Object*, const Object*)>;

    Collect() = default;
    explicit Collect(Object* object) { pushend(object); }
    /// New nodes for the same objects.
    Collect(const Collect& other);
    Collect& operator=(const Collect&) = delete;
    ~Collect() override { clear(); }

    Owned<Collect> copyListOnly() const { return makeOwned<Collect>(*this); }
    /// A list of copies of the objects, which the caller must delete.
    Owned<Object> copyObject() const override;
    Owned<Collect> reverse() const;

    int count() const { return length; }
    size_t size() const { return length; }
    bool empty() const { return length == 0; }

    Element* push(Object* object) { return link(nullptr, object); }
    Element* pushend(Object* object) { return link(tail, object); }
    /// Accepts a null list.
    static void maybepush(Collect* list, Object* object);
    /// Pushes an object that is not in the list yet.
    void adjoin(Object* object);
    /// Inserts in front of the first element for which `before(object, element)` holds, else at the end.
    void insert(Object* object, const Relation& before);
    /// Shows a message and adds nothing when `after` is not in the list.
    void spliceafter(const Object* after, Object* object);
    /// Pushes each of the other list's objects, which so come to stand in front and in reverse.
    void append(const Collect& other);
    void replace(Object* object, int index);
    void swap(const Object* a, const Object* b);
    void sort(const Relation& less);

    Object* pop();
    /// Removes the first element that holds the object.
    void remove(const Object* object);
    void removeLast();
    /// Keeps the first `kept` elements and gives the rest.
    Owned<Collect> removeTail(int kept);
    void filter(const Predicate& unwanted);
    void clear();
    /// Deletes the objects and empties the list.
    void freeContents();
    static void deleteAll(Owned<Collect> list);

    // An index, or -1.
    int find(const Object* object) const;
    int find(const Object* object, const Relation& equal) const;
    /// Looks for a String with that text, without regard to case.
    int find(std::string_view text) const;

    // An object, or null.
    Object* findif(const Predicate& wanted) const;
    Object* findprevious(const Object* object) const;
    Object* nth(int index) const;
    Object* lastObject() const { return tail ? tail->object : nullptr; }

    Element* first() const { return head; }
    Element* last() const { return tail; }

    /// Puts the cursor on the element at `index`.
    void reset(int index = 0);
    /// The object under the cursor, which moves on; null at the end.
    Object* next();

    struct Iterator {
        const Element* element;

        Object* operator*() const { return element->object; }
        void operator++() { element = element->next; }
        bool operator==(const Iterator&) const = default;
    };
    Iterator begin() const { return {head}; }
    Iterator end() const { return {nullptr}; }

    // The body is a count and the records. The caller must delete the objects that were read.
    void newwrite(File& file, uddword flags) const override;
    void newread(File& file, uddword& flags) override;
    void read(File& file) override;
    /// Writes the body as an attribute; a null list as an empty one.
    static void newwriteObject(File& file, Tag tag, const Collect* list);

protected:
    void appendCopiesTo(Collect& target) const;

private:
    Element* link(Element* previous, Object* object);
    Object* unlink(Element* previous);
    Element* after(const Element* previous) const { return previous ? previous->next : head; }
    Element* elementAt(int index) const;
    Element* elementOf(const Object* object) const;
    int indexWhere(const Predicate& wanted) const;

    Element* head = nullptr;
    Element* tail = nullptr;
    Element* cursor = nullptr;
    int length = 0;
};

/// A Collect under a type id of its own, for lists that grow at their end.
class TailCollect : public Collect {
public:
    VIREO_OBJECT(type::tailCollect);

    using Collect::Collect;
    explicit TailCollect(const Collect& other) : Collect(other) {}

    Owned<Object> copyObject() const override;
};

/// Walks a list without moving the list's own cursor.
class Scanner {
public:
    explicit Scanner(const Collect& list) : current(list.first()) {}

    /// Null at the end.
    Object* next();

private:
    const Element* current;
};

/// A list of the objects, without the nulls at the end.
Owned<Collect> makeCollection(std::initializer_list<Object*> objects);

/// Stands for an object in a list that is being sorted; a derived class adds the key.
class SortEntry : public Object {
public:
    Object* object = nullptr;
};

/// The objects that a list of SortEntries stands for.
Owned<Collect> getObjectsFromSortList(const Collect& entries);

}  // namespace vireo
