#pragma once

// The checked way to write and read objects and lists of them. A record is a 16-bit type id (0 for no object), a
// length and the object's body; a list is a 16-bit count and that many records.

#include <iterator>
#include <type_traits>
#include <vector>

#include "fcore/object/core/ref_object.h"
#include "fcore/object/file/file.h"

namespace vireo {

/// Writes a record.
void newwriteObject(File& file, const Object* object);
/// Writes an attribute that holds a record.
void newwriteObject(File& file, Tag tag, const Object* object);

/// Writes any range of pointers to objects.
template <class List>
void writeList(File& file, const List& list) {
    file.write<uint16_t>(std::size(list));
    for (const auto& element : list) newwriteObject(file, element ? &*element : nullptr);
}

template <class List>
void writeListAttrib(File& file, Tag tag, const List& list) {
    file.writeAttrib(tag, [&] { writeList(file, list); });
}

/// Reads the length and the body of a record into an object that exists already.
void readRecordBody(File& file, Object& object);

/// Tells whether a new object is of a class that its reader can use.
using ClassCheck = bool (*)(const Object&);

/// The check for a class that its reader knows only by its id.
template <TypeId id>
bool hasTypeId(const Object& object) {
    return object.typeId() == id;
}

/// Reads a record. Null for an empty record, after an error, and for a type without a constructor, which is skipped
/// after a message. An object that `accepts` refuses is damage, and is not read.
Owned<Object> newreadObject(File& file, ClassCheck accepts = nullptr);
/// The same for the old layout: a type byte and a body without a length, so that an unknown type is damage too.
Owned<Object> readObject(File& file, ClassCheck accepts = nullptr);

/// Reads a 32-bit length and the flag word, and gives the length of what follows.
size_t getPackedAttributes(File& file, uddword& flags);

/// How an object of class T is held: a Ref when it is counted, else an Owned.
template <class T>
using Holder = std::conditional_t<std::is_base_of_v<RefObject, T>, Ref<T>, Owned<T>>;

namespace detail {

using RecordReader = Owned<Object> (*)(File&, ClassCheck);

template <class T>
Owned<T> readAs(File& file, RecordReader reader) {
    const ClassCheck accepts = [](const Object& object) { return as<T>(&object) != nullptr; };
    return Owned<T>(static_cast<T*>(reader(file, accepts).release()));
}

template <class T>
std::vector<Holder<T>> readListAs(File& file, RecordReader reader, bool keepNulls) {
    std::vector<Holder<T>> list;
    for (size_t count = file.readCount(); count > 0 && !file.failed(); --count) {
        Owned<T> object = readAs<T>(file, reader);
        if (object || keepNulls) list.emplace_back(std::move(object));
    }
    return list;
}

}  // namespace detail

/// Reads one record and checks its class. Null for an empty record; a record of another class is damage and sets
/// the file's error flag.
template <class T>
Owned<T> readRecord(File& file) {
    return detail::readAs<T>(file, newreadObject);
}

template <class T>
Owned<T> readOldRecord(File& file) {
    return detail::readAs<T>(file, readObject);
}

/// Reads a list of Ts, leaving out empty and skipped records.
template <class T>
std::vector<Holder<T>> readList(File& file) {
    return detail::readListAs<T>(file, newreadObject, false);
}

/// The same for a class that is known only by its id.
template <TypeId id>
std::vector<Owned<Object>> readListOfType(File& file) {
    return detail::readListAs<Object>(
        file, [](File& source, ClassCheck) { return newreadObject(source, hasTypeId<id>); }, false);
}

/// For lists in which the place counts: an empty or skipped record gives a null element.
template <class T>
std::vector<Holder<T>> readListWithNulls(File& file) {
    return detail::readListAs<T>(file, newreadObject, true);
}

/// Old layout: a count and that many objects, each with its type byte.
template <class T>
std::vector<Holder<T>> readOldList(File& file) {
    return detail::readListAs<T>(file, readObject, false);
}

/// Old layout: a count and that many Ts, which have no type bytes.
template <class T>
std::vector<Holder<T>> readUntypedList(File& file) {
    std::vector<Holder<T>> list;
    for (size_t count = file.readCount(); count > 0 && !file.failed(); --count) {
        list.emplace_back(makeOwned<T>())->read(file);
    }
    return list;
}

/// Old layout: a list stored as an object of its own, so with a type byte in front, which is 0 for no list.
template <class T>
std::vector<Holder<T>> readOldListObject(File& file) {
    const TypeId id = file.read<uint8_t>();
    if (id == type::collect) return readOldList<T>(file);
    if (id != type::none) file.fail();
    return {};
}

}  // namespace vireo
