/*
 * Consumes the objects of an old query drawing and keeps none of their contents. Each part skips
 * its own numbers and texts, then calls its base's `read`, because the place that the base skips
 * comes last in the file. The sizes and their order must match the file exactly: one byte too many
 * or too few would shift everything read afterwards.
 */
#include "fquery/links/old_query.h"

#include "fcore/object/file/records.h"
#include "fcore/object/values/value.h"
#include "fquery/library/type_ids.h"
#include "fquery/links/object_name.h"

namespace vireo {
namespace {

// The sizes of the numbers that are skipped.
constexpr size_t byte = 1, word = 2, doubleWord = 4;

/// Each part of the drawing ends with its place.
class OLDDBXY : public Object {
public:
    void read(File& file) override { file.skip(3 * word); }
};

class OLDQUERYEXP : public OLDDBXY {};

class OLDQUERYBINARYEXP : public OLDQUERYEXP {
public:
    VIREO_OBJECT(type::oldQueryBinaryExp);

    void read(File& file) override {
        // Seven bytes here and six for the place make 13; a unary expression has one word less, 11
        // in all.
        file.skip(3 * word + byte);
        OLDDBXY::read(file);
    }
};

class OLDQUERYUNARYEXP : public OLDQUERYEXP {
public:
    VIREO_OBJECT(type::oldQueryUnaryExp);

    void read(File& file) override {
        file.skip(2 * word + byte);
        OLDDBXY::read(file);
    }
};

class OLDCONNECTOR : public OLDDBXY {
public:
    VIREO_OBJECT(type::oldConnector);

    void read(File& file) override {
        file.skip(2 * word + byte);
        OLDDBXY::read(file);
    }
};

class OLDDBQUERYATTRIBUTE : public OLDDBXY {
public:
    VIREO_OBJECT(type::oldDBQueryAttribute);

    void read(File& file) override {
        file.readString();
        file.skip(2 * word + byte);
        // Bit 0 announces a byte that comes only after the list below, so it has to be remembered
        // until then.
        const bool hasExtraByte = file.read<uint8_t>() & 1;
        file.skip(word);
        // The count is read first, then that many words are skipped: a count of 3 passes over 6
        // bytes.
        file.skip(file.readCount(word) * word);
        if (hasExtraByte) file.skip(byte);
        OLDDBXY::read(file);
    }
};

class OLDDBTABLE : public OLDDBXY {
public:
    VIREO_OBJECT(type::oldDBTable);

    void read(File& file) override {
        // A temporary name does the reading, because the length depends on which parts its first
        // byte announces.
        DBOBJECTNAME().READ(file);
        readUntypedList<OLDDBQUERYATTRIBUTE>(file);
        OLDDBXY::read(file);
    }
};

class OLDFIELDLINK : public OLDDBXY {
public:
    void read(File& file) override {
        // Seven bytes, then the place. The derived classes skip their own contents before these.
        file.skip(doubleWord + byte + word);
        OLDDBXY::read(file);
    }
};

class OLDDBCONSTANT : public OLDFIELDLINK {
public:
    VIREO_OBJECT(type::oldDBConstant);

    void read(File& file) override {
        file.skip(word);
        readOldRecord<Value>(file);
        file.readOptionalString();
        file.skip(byte);
        OLDFIELDLINK::read(file);
    }
};

class OLDDBSELECTEDATTRIBUTE : public OLDFIELDLINK {
public:
    VIREO_OBJECT(type::oldDBSelectedAttribute);

    void read(File& file) override {
        file.readOptionalString();
        file.skip(2 * word + byte);
        OLDFIELDLINK::read(file);
    }
};

class OLDDBQUERY : public Object {
public:
    VIREO_OBJECT(type::oldDBQuery);

    // The query is no part of the drawing itself, so unlike the others it has no place at its end.
    void read(File& file) override {
        file.readOptionalString();
        file.readOptionalString();
        // An expression may be binary or unary, so this list names only their common base; the
        // untyped lists below each name the one class they hold.
        readOldList<OLDQUERYEXP>(file);
        file.skip(2 * word + doubleWord + word);
        readUntypedList<OLDDBTABLE>(file);
        readOldList<OLDQUERYEXP>(file);
        readUntypedList<OLDCONNECTOR>(file);
        readUntypedList<OLDDBCONSTANT>(file);
        readUntypedList<OLDDBSELECTEDATTRIBUTE>(file);
    }
};

}  // namespace

// The query and the two expressions can be made from outside; the other classes are named directly
// by the reads above.
Owned<Object> OLDNEWDBQUERY() {
    return makeOwned<OLDDBQUERY>();
}

Owned<Object> OLDNEWQUERYBINARYEXP() {
    return makeOwned<OLDQUERYBINARYEXP>();
}

Owned<Object> OLDNEWQUERYUNARYEXP() {
    return makeOwned<OLDQUERYUNARYEXP>();
}

}  // namespace vireo
