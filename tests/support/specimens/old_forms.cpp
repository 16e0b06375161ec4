/*
 * Puts together, byte by byte, templates and filled forms as old minor versions laid them out. The
 * free functions at the top make pieces that do not depend on the version; OldWriter makes the
 * rest and joins everything in file order, where a part left out or moved shifts all that follows.
 * The version is its one piece of state, and since and upTo drop a part outside its versions. The
 * entries of a filled form name fields by the ids that the template's page gives them, so the two
 * must change together.
 */
#include "tests/support/specimens/old_forms.h"

#include <cstring>

#include "tests/support/hex.h"
#include "tests/support/specimens/form_bytes.h"

namespace test {
namespace {

using namespace formBytes;
using Bytes = std::string;

// A zero byte says that an optional part is absent; a one, as in present, says that it follows.
const Bytes none(1, '\0');

// "Go" becomes 01 02 00 47 6F: the mark, the length in two bytes, then the text.
Bytes present(std::string_view text) {
    return '\1' + counted(text);
}

// The count takes two bytes, so an empty list is 00 00.
Bytes list(std::initializer_list<Bytes> items) {
    Bytes bytes = le16(items.size());
    for (const Bytes& item : items) bytes += item;
    return bytes;
}

Bytes listObject(std::initializer_list<Bytes> items) {
    return byte(80) + list(items);
}

Bytes stringObject(std::string_view text) {
    return byte(1) + counted(text);
}

// Copies the ten bytes that an x86 long double uses, leaving out its padding: 5 becomes 00 00 00
// 00 00 00 00 A0 01 40.
Bytes number(long double value) {
    Bytes bytes(10, '\0');
    std::memcpy(bytes.data(), &value, bytes.size());
    return bytes;
}

/// A paragraph of one line in the first style.
Bytes paragraph(std::string_view text) {
    return none + list({fromHex("00 01") + list({}) + counted(text)});
}

Bytes richText(std::string_view text) {
    return list({paragraph(text)}) + '\1';
}

Bytes textValue(std::string_view text) {
    return byte(24) + richText(text);
}

/// As a filled form holds it.
Bytes entry(std::string_view text) {
    return list({none + list({le16(0) + fromHex("00 01")}) + counted(text)});
}

/// One red pixel.
Bytes picture() {
    // The fields add up to the 40 bytes that the first one states: 4 + 4 + 4 + 2 + 2 + 24. They
    // describe one by one pixel of 24 bits.
    const Bytes info = le32(40) + le32(1) + le32(1) + le16(1) + le16(24) + Bytes(24, '\0');
    // A bitmap row is filled up to four bytes, and its colours run blue, green, red, so the last
    // zero is padding.
    return none + "\1BM" + Bytes(12, '\0') + counted(info) + le32(4) + fromHex("00 00 FF 00");
}

/// Makes the parts whose layout depends on the version. Graphics lie below one another, in the order of their ids.
class OldWriter {
public:
    explicit OldWriter(int version) : version(version) {}

    Bytes wholeTemplate() const {
        const Bytes style = fromHex("00 00 28 00") + present("Arial") + counted("Field Value") + fromHex("64 00 00");
        const Bytes settings = none + le32(0) + coords({8500, 11000, 100, 200, 300, 400}) + fromHex("01 FE 00") +
                               coords({0}) + byte(1) + Bytes(8 + 64, '\0');
        // The place after the scripts is an empty list of two bytes up to version 3, and a single
        // zero byte from 4 on.
        return header("", false) + settings + list({style}) + list({picture()}) + list({page()}) + list({}) +
               formScripts() + since(6, none) + (version <= 3 ? list({}) : none) + list({menu()}) + list({}) +
               coords({1, 2, 3, 4, 5}) + since(1, route()) + since(8, none);
    }

    Bytes filledForm(std::string_view templateName) const {
        const auto row = [](const char* a, const char* b) { return list({'\1' + entry(a), '\1' + entry(b)}); };
        const Bytes empty = list({none, none});
        // An id comes before each entry: 1 is "Qty" and 5 is "Tick" on the page. The table has two
        // filled rows, an empty one and the totals: 1 + 3 gives 4, and 2 + 4 gives 6.
        const Bytes values = le16(1) + entry("42") + le16(5) + entry("x") + le16(0xFFFE) + le32(tableId) +
                             list({row("1", "2"), row("3", "4"), empty, row("4", "6")}) + le16(0xFFFF) + le16(2) +
                             '\1' + entry("remark") + le16(0);
        const Bytes annotations = section(list({byte(9) + rect(0, 18), byte(49) + coords({3000, 100}) + '\2'}), 7);
        return header(templateName, true) + since(1, le16(1)) + since(5, none) + values + list({picture()}) + '\1' +
               annotations + none + list({});
    }

private:
    static constexpr int tableId = 8;

    // Gives an empty string for other versions, so a part can be dropped in the middle of a sum.
    // At version 7, since(8, x) adds nothing and upTo(7, x) adds x.
    Bytes since(int first, const Bytes& bytes) const { return version >= first ? bytes : ""; }
    Bytes upTo(int last, const Bytes& bytes) const { return version <= last ? bytes : ""; }

    // Just one of the two layouts is written: plain fields up to version 1, tagged attributes
    // inside an outer one from 2 on.
    Bytes header(std::string_view templateName, bool filled) const {
        const Bytes untagged = present("Old") + present(templateName) + Bytes(2 + 8 + 2, '\0') + byte(filled);
        const Bytes tagged = oldAttribute(529, counted("Old")) + oldAttribute(530, counted(templateName)) +
                             oldAttribute(538, byte(filled));
        return "VIREOFORM" + none + byte(version) + upTo(1, untagged) + since(2, oldAttribute(512, tagged));
    }

    // The body is three paragraphs, such as "SUB Helper()", "Beep" and "END SUB". The kind is
    // stored from version 8 on.
    Bytes script(const std::string& name, int kind, std::string_view parameters, std::string_view statement) const {
        const std::string head = "SUB " + name + "(" + std::string(parameters) + ")";
        return byte(54) + counted(name) + since(8, byte(kind)) + list({}) +
               list({paragraph(head), paragraph(statement), paragraph("END SUB")}) + '\1' + le16(0);
    }

    Bytes formScripts() const {
        const Bytes procedures = list({script("Helper", 0, "", "Beep")});
        // The whole sum after the colon belongs to the older versions, where the procedures stand
        // between other parts that are empty here.
        return version >= 8 ? procedures : list({}) + none + none + none + procedures + none;
    }

    Bytes graphic(uint32_t flags, int id, int x, int y, const Bytes& scripts = none) const {
        constexpr uint32_t hasFill = 2, hasPen = 4;
        // The fill colour is there only when its flag is set: 0x92 contains the bit 2 and gets
        // one, 0x1700 does not. The pen flag is always added.
        return le32(flags | hasPen) + le16(id) + le32(0) + (flags & hasFill ? le32(0x00FF00) : "") +
               fromHex("80 10 00") + coords({x, y}) + since(8, scripts);
    }

    Bytes rect(uint32_t flags, int id, const Bytes& scripts = none) const {
        // The id sets the height on the page: 3 lies at 1500 and 4 at 2000.
        return graphic(flags, id, 500, id * 500, scripts) + coords({2000, 400});
    }

    /// A part of a field, a button or a table.
    Bytes part(uint32_t flags, int id, int x, int y = 0) const { return graphic(flags, id, x, y) + coords({900, 200}); }

    Bytes caption(std::string_view text) const { return part(0x400, 100, 0) + richText(text); }
    Bytes inputArea(int control = 0) const { return byte(7) + since(7, byte(control)) + part(0x2000, 101, 1000); }

    Bytes choice(int type, std::string_view text) const {
        return byte(type) + part(0, 102, 1000) + none + byte(2) + caption(text) + textValue(text) + byte(8) +
               part(0, 103, 0);
    }

    // An empty restriction, formula or default value means that the field has none, and an empty
    // graphic gives a plain input area. The data source starts as a zero byte because its mark is
    // written in any case.
    struct FieldParts {
        int type = 0;
        Bytes restriction, graphic, formula, defaultValue;
        Bytes dataSource = none;
    };

    Bytes field(int id, std::string_view name, const FieldParts& has) const {
        // The flags must match the parts that are written. "Qty" has a restriction and a default
        // value: 0x4300 | 0x800 | 0x40000 makes 0x44B00.
        const auto flag = [](const Bytes& bytes, uint32_t bit) { return bytes.empty() ? 0 : bit; };
        const uint32_t flags =
            0x4300 | flag(has.restriction, 0x800) | flag(has.formula, 0x20000) | flag(has.defaultValue, 0x40000);
        // From version 8 the formula travels with the graphic's scripts; up to 7 it stands by
        // itself after the input areas. The type sits above two lower bits, so type 1 gives 0x44
        // and type 2 gives 0x48.
        return byte(6) + rect(flags, id, has.formula.empty() ? none : listObject({has.formula})) +
               le16(0x40 | has.type << 2) + none + le16(id) + le16(0) + counted(name) + caption(name) +
               fromHex("32  00 00 00 00") + has.restriction + list({has.graphic.empty() ? inputArea() : has.graphic}) +
               upTo(7, has.formula) + present("Help") + has.dataSource + has.defaultValue;
    }

    Bytes table() const {
        const auto cell = [&](int id, int column) {
            return part(0, id, column * 900) + le16(0x40) + none + le16(id) + le16(0) + Bytes(5, '\0') +
                   list({byte(7) + since(7, none) + part(0x2000, 101, 0)}) + none;
        };
        // Row 1 gets the id 41, starts at 200 and holds the cells 22 and 23.
        const auto row = [&](int index) {
            return graphic(0, 40 + index, 0, index * 200) + coords({1800, 200}) + le16(index) +
                   list({cell(20 + 2 * index, 0), cell(21 + 2 * index, 1)});
        };
        constexpr unsigned growsWithTotals = 0x50;
        // The size of 1800 by 400 covers two columns of 900 and two rows of 200, so it must change
        // with them.
        return byte(44) + graphic(0, tableId, 4000, 500) + coords({1800, 400}) + byte(growsWithTotals) + none +
               list({part(0, 30, 0) + le16(0), part(0, 31, 900) + le16(1)}) + list({row(0), row(1)}) + present("Sums");
    }

    Bytes button() const {
        // Written once in any version: with the graphic from 8 on, near the end of the button
        // before that.
        const Bytes click = script("GoClick", 0, "Source As Button", "Beep");
        return byte(33) + rect(0, 9, listObject({click})) + since(3, present("Go")) + byte(2) + caption("Go") +
               byte(0x08) + none + upTo(7, click) + byte(1) + none;
    }

    Bytes section(const Bytes& graphics, int type) const {
        // The type is also part of the flags: 7 gives 0x400 | 0x1C0, which is 0x5C0, and the id
        // 57.
        return graphic(0, 50 + type, 0, 0) + coords({10000}) + le32(0x400 | type << 6) + none + none + graphics;
    }

    Bytes page() const {
        const Bytes points = list({coords({0, 0}), coords({900, 100}), coords({400, 300})});
        // Each number has its own mark that it is present, and 99 comes before 1.
        const Bytes limits = byte(26) + '\1' + number(99) + '\1' + number(1) + none + byte(4);
        // The ids 1 to 7 are fields, and the table takes 8 from tableId. filledForm uses 1, 5 and
        // that constant.
        const Bytes graphics = list({
            field(1, "Qty", {.restriction = limits, .defaultValue = byte(12) + number(5)}),
            field(2, "Code", {.restriction = byte(29) + present("##-##") + le16(0)}),
            field(3, "Due", {.restriction = fromHex("1B 01 00 07")}),
            field(4, "Twice",
                  {.formula = script("TwiceFormula", 2, "Source As Field", "Source.Value = Qty.Value * 2")}),
            field(5, "Tick", {.type = 1, .graphic = choice(32, "x") + none}),
            field(6, "Dot", {.type = 2, .graphic = choice(31, "y")}),
            field(7, "Kind",
                  {.graphic = inputArea(2), .dataSource = '\1' + listObject({textValue("a"), textValue("b")})}),
            table(),
            button(),
            byte(2) + rect(0x1700, 10) + richText("Turned") + le16(90) + coords({20}) + le32(0xFF0000),
            byte(8) + rect(0x92, 11) + le16(20) + byte(0x0F),
            byte(9) + rect(0, 12),
            byte(10) + graphic(0, 13, 500, 6500) + coords({2500, 6900}),
            byte(35) + graphic(0, 14, 500, 7000) + points,
            byte(45) + graphic(0, 15, 500, 7500) + points,
            byte(57) + rect(0, 16) + counted("A note") + counted("Title"),
            byte(49) + coords({500, 8500}) + byte(1),
        });
        return le16(1) + present("First") + list({section(graphics, 0)}) + le16(0) +
               list({graphic(0, 17, 0, 0) + '\1'});
    }

    Bytes menu() const {
        const auto item = [&](std::string_view text, int kind) {
            return present(text) + present(text) + byte(kind) + upTo(7, none) + none + none + since(8, none);
        };
        // The item "Check" is nested in a list that follows its parent "Tools".
        return item("Tools", 1) + listObject({byte(37) + item("Check", 0)});
    }

    Bytes route() const {
        // The two closing bytes exist in versions 5 to 7 alone, where both conditions hold.
        const auto stop = [&](std::string_view name) {
            return byte(81) + rect(0, 60) + le32(0) + stringObject(name) + none + list({none + stringObject("ann")}) +
                   since(5, upTo(7, none + none));
        };
        const Bytes role = byte(83) + rect(0, 61) + le32(0) + stringObject("Manager") + upTo(7, none);
        return byte(82) + list({role}) + list({stop("Start"), stop("Approval")}) + since(5, none);
    }

    int version;
};

}  // namespace

std::string oldTemplate(int minorVersion) {
    return OldWriter(minorVersion).wholeTemplate();
}

std::string oldFilledForm(int minorVersion, std::string_view templateName) {
    return OldWriter(minorVersion).filledForm(templateName);
}

}  // namespace test
