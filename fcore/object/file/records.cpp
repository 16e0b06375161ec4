#include "fcore/object/file/records.h"

#include "fcore/object/core/registry.h"

namespace vireo {
namespace {

/// A new object for a record, or null. One of the wrong class makes the file fail.
Owned<Object> createChecked(File& file, TypeId id, ClassCheck accepts) {
    Owned<Object> object = createObject(id);
    if (!object || !accepts || accepts(*object)) return object;
    file.fail();
    return nullptr;
}

Owned<Object> unlessDamaged(const File& file, Owned<Object> object) {
    if (file.failed()) object.reset();
    return object;
}

/// Reads all that is left of the current extent.
void readBody(File& file, Object& object) {
    if (file.failed()) return;
    uddword flags;
    object.newread(file, flags);
    object.getAllObjectFileAttribs(file, file.bytesLeft());
    if (!file.failed()) object.finishReading(file);
}

}  // namespace

void newwriteObject(File& file, const Object* object) {
    if (!object) return file.write<TypeId>(type::none);
    file.writeAttrib(object->typeId(), [&] { object->newwrite(file, {}); });
}

void newwriteObject(File& file, Tag tag, const Object* object) {
    file.writeAttrib(tag, [&] { newwriteObject(file, object); });
}

void readRecordBody(File& file, Object& object) {
    const File::Extent body(file, file.getAttribLength());
    readBody(file, object);
}

Owned<Object> newreadObject(File& file, ClassCheck accepts) {
    const TypeId id = file.read<TypeId>();
    if (id == type::none) return nullptr;
    const File::Extent body(file, file.getAttribLength());
    if (file.failed()) return nullptr;
    Owned<Object> object = createChecked(file, id, accepts);
    if (object) readBody(file, *object);
    return unlessDamaged(file, std::move(object));
}

Owned<Object> readObject(File& file, ClassCheck accepts) {
    const File::Nesting nesting(file);
    const TypeId id = file.read<uint8_t>();
    if (id == type::none) return nullptr;
    Owned<Object> object = createChecked(file, id, accepts);
    if (object) {
        object->read(file);
    } else {
        file.fail();
    }
    return unlessDamaged(file, std::move(object));
}

size_t getPackedAttributes(File& file, uddword& flags) {
    const size_t length = file.read<uint32_t>();
    if (length < sizeof flags.words || length > file.bytesLeft()) file.fail();
    flags = file.readFlags();
    return file.failed() ? 0 : length - sizeof flags.words;
}

}  // namespace vireo
