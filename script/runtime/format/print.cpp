#include "script/runtime/format/print.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "script/compiler/session/session.h"
#include "script/runtime/executor/context.h"
#include "script/runtime/format/date_format.h"
#include "script/runtime/value/conversion.h"

namespace vss {
namespace {

constexpr size_t zoneWidth = 14;

std::string writtenDate(double serial) {
    const double day = std::trunc(serial);
    const char* picture = day == 0        ? "\\#hh:mm:ss\\#"
                          : day == serial ? "\\#yyyy-mm-dd\\#"
                                          : "\\#yyyy-mm-dd hh:mm:ss\\#";
    return FmtDateText(Locale(), serial, picture);
}

std::string itemText(Session& session, Cell& item, bool write) {
    if (item.has(cellFlag::hostHeld)) ValToString(session, item);
    switch (item.type()) {
    case ValType::null: return std::string(words::null);
    case ValType::date: return write ? writtenDate(item.real) : FmtDateText(session.locale, item.real);
    case ValType::string: return write ? '"' + std::string(item.text()) + '"' : std::string(item.text());
    default: break;
    }
    if (!isNumber(item.type())) return {};
    if (write) return numberText(item, '.');
    const std::string number = numberText(item, session.locale.decimal());
    return (number.starts_with('-') ? "" : " ") + number + ' ';
}

class LineLayout {
public:
    LineLayout(size_t column, size_t width, const LineWriter& writeLine)
        : column(column), width(width), writeLine(writeLine) {}

    void zone() {
        const size_t next = (column / zoneWidth + 1) * zoneWidth;
        if (width > 0 && column + next + zoneWidth > width) return endLine();
        pad(next - column);
    }

    void tab(size_t target) {
        if (width > 0 && target > width) target %= width;
        target = std::max<size_t>(target, 1);
        if (target < column) endLine();
        pad(target - column);
    }

    void spaces(size_t count) {
        if (width > 0) count %= width;
        if (width > 0 && column + count > width) {
            count -= std::min(count, width + 1 - std::min(column, width + 1));
            endLine();
        }
        pad(count);
    }

    void text(std::string_view item) {
        if (width > 0 && column > 1 && column + item.size() > width + 1) endLine();
        append(item);
        if (width > 0 && column > width) endLine();
    }

    size_t finish(bool keepLineOpen) {
        if (!justEnded) writeLine(line, !keepLineOpen);
        return keepLineOpen ? column : 1;
    }

private:
    void pad(size_t count) { append(std::string(count, ' ')); }

    void append(std::string_view characters) {
        if (line.size() + characters.size() > longestString) raise(Error::outOfStringSpace);
        line += characters;
        column += characters.size();
        justEnded &= characters.empty();
    }

    void endLine() {
        writeLine(line, true);
        line.clear();
        column = 1;
        justEnded = true;
    }

    size_t column;
    size_t width;
    const LineWriter& writeLine;
    std::string line;
    bool justEnded = false;
};

size_t countIn(const Cell& marker) {
    return std::max<int>(marker.integer, 0);
}

}  // namespace

size_t PrtItems(Session& session, Arguments items, size_t column, PrintStyle style, const LineWriter& writeLine) {
    LineLayout layout(column, style.width, writeLine);
    for (Cell& item : items) {
        switch (item.type()) {
        case ValType::printZone: layout.zone(); break;
        case ValType::tab: layout.tab(countIn(item)); break;
        case ValType::spc: layout.spaces(countIn(item)); break;
        // A comma that wrapped onto the next line would be read back as an empty field.
        default: layout.text(itemText(session, item, style.write) + (style.write && &item != &items.back() ? "," : ""));
        }
    }
    return layout.finish(style.keepLineOpen);
}

void printToHost(Context& context, Arguments items, bool keepLineOpen) {
    const auto sendLine = [&](std::string_view text, bool endsLine) {
        context.session.SesCallClient(endsLine ? VSS_REQUEST_PRINT_LINE : VSS_REQUEST_PRINT, std::string(text).data(),
                                      reinterpret_cast<void*>(text.size()));
        context.endTimeSlice();
    };
    context.printColumn = PrtItems(context.session, items, context.printColumn, {keepLineOpen}, sendLine);
}

}  // namespace vss
