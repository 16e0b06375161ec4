/*
 * Carries out the script statements that print to and read from open files. The three print
 * entries share FilePrint, which gathers the text first and then writes it in one go. The two
 * INPUT readers go through a TextReader, which buffers the file ahead and tracks how much has been
 * consumed; FieldReader cuts typed fields out of it. As the file itself stands beyond the consumed
 * text meanwhile, both must call finish() before they leave the file to others. inputBytes reads a
 * fixed count straight from the file.
 */
#include <optional>
#include <string>

#include "script/runtime/dates/date_parser.h"
#include "script/runtime/files/handlers.h"
#include "script/runtime/format/print.h"
#include "script/runtime/storage/place.h"
#include "script/runtime/value/number_parser.h"

namespace vss::fileOp {
namespace {

constexpr int32_t mostBytesInput = 65534;

Cell FilePrint(Context& context, Arguments arguments, PrintStyle style) {
    const FileRec& file = fileOf(context, arguments[0]);
    // The order decides the error: a file that is not sequential gives illegalForFileMode, and a
    // sequential one opened for input gives badFileMode.
    require(file.mode.isSequential(), Error::illegalForFileMode);
    require(file.mode.mode != FileMode::input, Error::badFileMode);
    style.width = file.width;

    // Collected here so that nothing reaches the file when an item fails halfway, and so that no
    // file reference is used while the items are being turned into text.
    std::string output;
    const auto FileLineWrite = [&](std::string_view text, bool endsLine) {
        output.append(text).append(endsLine ? "\r\n" : "");
    };
    const size_t column = PrtItems(context.session, arguments.subspan(1), file.column, style, FileLineWrite);

    // The host may have been asked for the text of an item, and may have closed the file meanwhile.
    FileRec& stillOpen = fileOf(context, arguments[0]);
    stillOpen.write(output);
    stillOpen.column = column;
    return {};
}

/// Reads an INPUT file ahead for one statement.
class TextReader {
public:
    // Until the first refill the buffer is empty, so offset is simply the file's position at the
    // start.
    explicit TextReader(FileRec& input) : file(input), offset(input.position()) {
        require(file.mode.mode == FileMode::input, Error::illegalForFileMode);
    }

    /// Nothing at the end of the file.
    std::optional<char> peek() {
        if (next == buffer.size()) FileBufferRefill();
        return next < buffer.size() ? std::optional(buffer[next]) : std::nullopt;
    }
    // Call it only after peek() has given a character. A refill happens just when next equals the
    // buffer size, so a step beyond the end would miss it.
    void skip() { ++next; }

    /// Leaves the file just after what has been consumed.
    void finish() { file.seek(offset + static_cast<int64_t>(next)); }

private:
    void FileBufferRefill() {
        // Moves offset over the old buffer before that is replaced, so offset + next stays the
        // position of the next character. From position 0 with records of 128 bytes, the second
        // refill makes offset 128, and next = 5 then means position 133.
        offset += std::ssize(buffer);
        buffer = file.read(file.recordLength);
        next = 0;
    }

    FileRec& file;
    int64_t offset;
    std::string buffer;
    size_t next = 0;
};

/// Cuts the fields of INPUT # out of a file. Where line feeds count, carriage returns are dropped.
class FieldReader {
public:
    FieldReader(Session& session, TextReader& text) : session(session), text(text) {}

    Cell variantField() {
        skipAll(" \r");
        // A comma or line feed right at the start is an empty field: it is consumed and an empty
        // cell is the answer.
        switch (first()) {
        case ',':
        case '\n': text.skip(); return {};
        case '"': return session.newString(enclosed('"'));
        case '#': return dateOrText(enclosed('#'));
        default: break;
        }
        const std::string field = FileScanField(" ,\n").text;
        Cell number{};
        // Any status but ok, overflow included, keeps the field as a string.
        return NumParse(field, number, smallestFittingType) == ParseStatus::ok ? number : session.newString(field);
    }

    Cell numericField(ValType type) {
        skipAll(" \r\n");
        if (first() == ',' || first() == '"') text.skip();
        const Field field = FileScanField(" ,\n");
        // A field cut off by a blank may still have its comma ahead. In "12 ,34" the blank ends
        // 12, and this takes the comma so that the next field starts at 34.
        if (field.end == ' ') skipSeparator();

        constexpr NumberPunctuation punctuation{'.', '\0'};
        Cell number = Cell::ofInteger(0);
        ParseStatus status = NumParse(field.text, number, type, punctuation);
        // Text that does not read as the wanted type gets a second try as a double. Only overflow
        // is an error afterwards.
        if (status == ParseStatus::notANumber) status = NumParse(field.text, number, ValType::doubleReal, punctuation);
        require(status != ParseStatus::overflow, Error::overflow);
        return number;
    }

    Cell stringField() {
        std::string blanks = skipAll(" \r");
        // Leading commas are passed over, and only the blanks after the last one are kept. A line
        // that holds nothing else gives those blanks as its string.
        while (first() == ',') {
            text.skip();
            blanks = skipAll(" \r");
        }
        if (first() == '"') return session.newString(enclosed('"'));
        if (first() == '\n') {
            text.skip();
            return session.newString(blanks);
        }
        const std::string field = FileScanField(",\n\"").text;
        // The stop itself is gone already, so this takes one more separator: from "ab, cd" the
        // blank after the comma goes too.
        skipSeparator();
        return session.newString(field);
    }

private:
    struct Field {
        std::string text;
        std::optional<char> end;
    };

    std::optional<char> peek() {
        const std::optional<char> next = text.peek();
        // The mark ends the input but is not consumed, so later fields stop at it as well.
        return next == endOfFileMark ? std::nullopt : next;
    }

    char first() {
        require(peek().has_value(), Error::inputPastEnd);
        return *peek();
    }

    /// Gives the blanks among them.
    std::string skipAll(std::string_view characters) {
        std::string blanks;
        for (; peek() && characters.find(*peek()) != std::string_view::npos; text.skip()) {
            // Only blanks are collected, up to longestString; the other characters are skipped
            // without trace.
            if (peek() == ' ' && blanks.size() < longestString) blanks += ' ';
        }
        return blanks;
    }

    void skipSeparator() {
        skipAll("\r");
        if (peek() == ' ' || peek() == ',' || peek() == '\n') text.skip();
    }

    /// Reads to one of the stops, and consumes it.
    Field FileScanField(std::string_view stops) {
        // Quoted text stops only at its delimiter, so carriage returns and line feeds inside it
        // are kept.
        const bool dropsReturns = stops.find('\n') != std::string_view::npos;
        Field field;
        // The assignment is the condition: at the end of the input the loop stops with an empty
        // end, which tells enclosed() that the closing delimiter is absent.
        while ((field.end = peek())) {
            text.skip();
            if (stops.find(*field.end) != std::string_view::npos) break;
            if (field.end != '\r' || !dropsReturns) field.text += *field.end;
            require(field.text.size() <= longestString, Error::outOfStringSpace);
        }
        return field;
    }

    std::string enclosed(char delimiter) {
        text.skip();
        Field field = FileScanField({&delimiter, 1});
        require(field.end.has_value(), Error::inputPastEnd);
        skipSeparator();
        return std::move(field.text);
    }

    Cell dateOrText(const std::string& field) {
        // enclosed() has cut off the number signs, so they are put back for the comparison.
        if ('#' + field + '#' == words::null) return Cell::ofNull();
        const std::optional<double> serial = DateParse(Locale(), field, "\\#yyyy-mm-dd hh:mm:ss\\#");
        return serial ? Cell::ofDate(*serial) : session.newString(field);
    }

    Session& session;
    TextReader& text;
};

Place targetOf(Context& context, const Cell& reference) {
    // Must hold before placeOf is asked. The kinds from fixedArray on are refused as targets.
    require(hasPlace(reference));
    const Place place = placeOf(context.session, reference);
    require(place.type->kind < DataType::Kind::fixedArray);
    return place;
}

}  // namespace

Cell printLine(Context& context, Arguments arguments) {
    return FilePrint(context, arguments, {});
}

Cell printOpen(Context& context, Arguments arguments) {
    return FilePrint(context, arguments, {.keepLineOpen = true});
}

Cell write(Context& context, Arguments arguments) {
    return FilePrint(context, arguments, {.write = true});
}

Cell FileInputItems(Context& context, Arguments arguments) {
    TextReader text(fileOf(context, arguments[0]));
    FieldReader fields(context.session, text);
    try {
        for (const Cell& reference : arguments.subspan(1)) {
            const Place place = targetOf(context, reference);
            // Such a target is passed over without consuming a field.
            if (place.type->kind > DataType::Kind::fixedString) continue;
            assign(context.session, place,
                   Value(place.type->kind == DataType::Kind::variant ? fields.variantField()
                         : place.type->isScalarNumber()              ? fields.numericField(place.type->cellType())
                                                                     : fields.stringField()));
        }
    } catch (const Exception&) {
        // A script that handles the error goes on reading here, not after what was read ahead.
        text.finish();
        throw;
    }
    // TextReader does not restore the position by itself, so the normal way out needs this as much
    // as the failing one.
    text.finish();
    return {};
}

Cell lineInput(Context& context, Arguments arguments) {
    // The target is checked before anything is read, so a bad one leaves the file where it was.
    const Place place = targetOf(context, arguments[1]);
    TextReader text(fileOf(context, arguments[0]));
    require(text.peek().has_value(), Error::inputPastEnd);

    std::string line;
    // Uses TextReader directly, so endOfFileMark is an ordinary character here. The length test
    // ends the loop one character past longestString.
    for (; text.peek() && text.peek() != '\n' && line.size() <= longestString; text.skip()) line += *text.peek();
    if (text.peek() == '\n') {
        text.skip();
        // Only a carriage return directly before the line feed is dropped; others stay in the
        // line.
        if (line.ends_with('\r')) line.pop_back();
    }
    // Done before the assignment, so the line counts as read even if assigning it fails.
    text.finish();
    assign(context.session, place, Value(context.session.newString(line)));
    return {};
}

Cell inputBytes(Context& context, Arguments arguments) {
    const size_t count = longBetween(context, arguments[0], 0, mostBytesInput);
    FileRec& file = fileOf(context, arguments[1]);
    require(file.mode.mode == FileMode::input || file.mode.mode == FileMode::binary, Error::illegalForFileMode);
    const std::string bytes = file.read(count);
    // A short read and a mark among the bytes both count as reading past the end; no partial text
    // is returned.
    require(bytes.size() == count && bytes.find(endOfFileMark) == std::string::npos, Error::inputPastEnd);
    return context.session.newString(bytes);
}

}  // namespace vss::fileOp
