/*
 * Changes rich text at a cursor: inserts, splits, deletes, restyles and wraps anew. Edits that
 * cross lines cut paragraphs with `cutParagraph`, join the halves with `mergeParagraphs` and then
 * wrap if asked to. `deleteChar` and `ruboutChar` only work out a range and leave the removal to
 * `deleteSelection`. Line numbers change with wrapping while offsets do not, so a place found
 * before an edit must be used with care after it.
 */
#include <algorithm>
#include <iterator>
#include <utility>

#include "fcore/object/settings/messages.h"
#include "fcore/text/rich/multi_paragraph.h"
#include "platform/gui/application.h"

namespace vireo {
namespace {

template <class T>
void moveTail(std::vector<T>& from, int first, std::vector<T>& to) {
    // With five elements and `first` at 2, three move over and two stay. The moved owners are left
    // null, so they have to be cut off afterwards: a text must not hold null paragraphs or lines.
    std::move(from.begin() + first, from.end(), std::back_inserter(to));
    from.resize(first);
}

}  // namespace

void DLLbeep(std::string_view why) {
    platform::systemBeep(why);
}

MultiParagraph::LinePlace MultiParagraph::locateCursor(Cursorpos cursor) const {
    const LinePlace place = locate(cursor.line);
    // The message does not stop the edit; the empty place is still answered, and callers have to
    // test it before use.
    if (!place) DLLErrorMessage(libraryText::programmingError);
    return place;
}

void MultiParagraph::insertString(const TextBox& box, Cursorpos& cursor, std::string_view text, EditMode mode) {
    while (!text.empty()) {
        // Looked up anew in each round, since a line feed or the wrapping may have moved the
        // cursor to another line or paragraph.
        const LinePlace place = locateCursor(cursor);
        if (!place) return;
        if (text.front() == '\n') {
            // In a single line the feed is just dropped, so "a\nb" is inserted as "ab".
            if (!mode.singleLine) insertReturn(box, cursor, mode.rewrap);
            text.remove_prefix(1);
            continue;
        }
        const std::string_view piece = text.substr(0, text.find('\n'));
        text.remove_prefix(piece.size());
        place.line().insertString(box.window, cursor.index, piece);
        cursor.index += static_cast<int>(piece.size());
        if (mode.rewrap) {
            place.paragraph->justifyLine(box.window, cursor, place.lineInParagraph, place.firstLine, box.width, true);
        }
    }
}

void MultiParagraph::insertChar(const TextBox& box, Cursorpos& cursor, char character, EditMode mode) {
    insertString(box, cursor, std::string_view(&character, 1), mode);
}

void MultiParagraph::insertString(const TextBox& box, Cursorpos& cursor, const FontString& line, EditMode mode) {
    const LinePlace place = locateCursor(cursor);
    if (!place) return;
    place.line().insertString(box.window, cursor.index, line);
    cursor.index += line.length();
    if (mode.rewrap) place.paragraph->justifyLine(box.window, cursor, 0, place.firstLine, box.width, true);
}

void MultiParagraph::insertString(const TextBox& box, Cursorpos& cursor, const MultiParagraph& text, EditMode mode) {
    const LinePlace start = locateCursor(cursor);
    if (!start) return;
    // Taken before anything changes, as an offset that stays valid while lines are wrapped. At
    // offset 3, inserting "ab\nc" of length 4 puts the cursor at 7.
    const int endOfInsertion = findPositionFromBegin(cursor) + text.endOffset();
    const Ref<MultiParagraph> inserted = text.copyMP();
    inserted->fillEmptyParagraphs();
    auto& added = inserted->paragraphs;
    if (mode.rewrap || mode.singleLine) {
        for (const auto& paragraph : added) paragraph->joinLines(box.window, 0, paragraph->lineCount() - 1);
    }

    // The paragraph is cut in two at the cursor, and the inserted text is joined to each half.
    const Owned<Paragraph> rest = cutParagraph(box.window, start, cursor.index);
    // The rest must be joined first. If a single paragraph is inserted, `back` and `front` are the
    // same, and it carries the rest along: "b" put into "ad" becomes "bd", then "abd". With "b\nc"
    // the halves become "cd" and "ab".
    added.back()->mergeParagraphs(box.window, *rest);
    start.paragraph->mergeParagraphs(box.window, *added.front());
    const auto next = paragraphs.begin() + start.paragraphIndex + 1;
    paragraphs.insert(next, std::make_move_iterator(added.begin() + 1), std::make_move_iterator(added.end()));

    if (mode.rewrap) {
        // `added` keeps its size though its elements were moved out, so this covers exactly the
        // paragraphs that the insertion touched.
        for (size_t number = 0; number < added.size(); ++number) {
            paragraphs[start.paragraphIndex + number]->rewrapAll(box.window, box.width);
        }
    }
    cursor = findCursorposPositionFromBegin(endOfInsertion);
}

Owned<Paragraph> MultiParagraph::cutParagraph(SimpleWindow& window, const LinePlace& place, int index) {
    // The new paragraph starts with the end of the cut line, followed by the lines below it, and
    // has the same formatting. The cut line itself stays behind, even if it is empty.
    auto rest = makeOwned<Paragraph>(place.line().copyEndofLine(window, index), place.paragraph->info);
    moveTail(place.paragraph->lines, place.lineInParagraph + 1, rest->lines);
    return rest;
}

Paragraph* MultiParagraph::insertReturn(const TextBox& box, Cursorpos& cursor, bool rewrap) {
    LinePlace place = locateCursor(cursor);
    if (!place) return nullptr;
    // At the start of a wrapped line the break belongs behind the line above; no empty line is to come between.
    if (cursor.index == 0 && place.lineInParagraph > 0) {
        --place.lineInParagraph;
        cursor = {place.line().length(), place.number()};
    }
    // Has to be asked before the cut, which takes the later lines away. A cut at a wrap leaves an
    // empty line at the head of `rest`, and `unWrap` joins it to the next: "the " and "end" split
    // into just those two paragraphs.
    const bool atWrap = cursor.index == place.line().length() && !place.lastOfParagraphP();
    Owned<Paragraph> rest = cutParagraph(box.window, place, cursor.index);
    if (atWrap) rest->unWrap(box.window, 0);

    cursor = {0, cursor.line + 1};
    if (rewrap) rest->justifyLine(box.window, cursor, 0, cursor.line, box.width, false);
    return paragraphs.insert(paragraphs.begin() + place.paragraphIndex + 1, std::move(rest))->get();
}

Ref<MultiParagraph> MultiParagraph::deleteChar(const TextBox& box, Cursorpos& cursor, bool rewrap) {
    const LinePlace place = locate(cursor.line);
    if (!place) return nullptr;
    // The end of a wrapped line has neither a character nor a break after it, so there is nothing
    // to delete. At a paragraph's last line the step forward crosses the break, and the paragraphs
    // are merged.
    if (endStringP(cursor) || (endLineP(cursor) && !place.lastOfParagraphP())) {
        DLLbeep();
        return nullptr;
    }
    Cursorpos next = cursor;
    incrementCursorpos(next);
    return deleteSelection(box, cursor, next, rewrap);
}

bool MultiParagraph::ruboutChar(const TextBox& box, Cursorpos& cursor, bool rewrap) {
    if (cursor.index != 0 || cursor.line == 0) {
        DLLbeep();
        return false;
    }
    const LinePlace place = locateCursor(cursor);
    if (!place) return false;
    const Cursorpos end = cursor;
    decrementCursorpos(cursor);
    deleteSelection(box, cursor, end, rewrap);
    // The deletion may have destroyed the paragraph that `place` points to, so only the number
    // stored in it is read.
    return place.lineInParagraph == 0;
}

Ref<MultiParagraph> MultiParagraph::deleteSelection(const TextBox& box, Cursorpos& from, Cursorpos to, bool rewrap) {
    const LinePlace first = locateCursor(from);
    const LinePlace last = locateCursor(to);
    if (!first || !last || to < from) return nullptr;
    Ref<MultiParagraph> removed = copyRange(from, to);

    if (from.line == to.line) {
        first.line().deleteSelection(box.window, from.index, to.index);
        // Without its end a wrapped line may stop in the middle of a word.
        if (rewrap && endLineP(from) && !first.lastOfParagraphP())
            first.paragraph->unWrap(box.window, first.lineInParagraph);
    } else {
        forEachPiece(from, to, [&](const LinePlace& place, int, int) { place.line().forceInvalidate(box.window); });
        // The later place is cut first. Should both lie in one paragraph, the other order would
        // throw away the rest along with the selection. The second cut's result is dropped, as
        // `removed` already holds a copy.
        const Owned<Paragraph> rest = cutParagraph(box.window, last, to.index);
        cutParagraph(box.window, first, from.index);
        // A paragraph that goes whole takes its formatting with it.
        if (first.lineInParagraph == 0 && from.index == 0 && removed->totalChars() > 0)
            first.paragraph->info = rest->info;
        first.paragraph->mergeParagraphs(box.window, *rest);
        paragraphs.erase(paragraphs.begin() + first.paragraphIndex + 1, paragraphs.begin() + last.paragraphIndex + 1);
    }
    if (rewrap) first.paragraph->justifyLine(box.window, from, 0, first.firstLine, box.width, false);
    return removed;
}

void MultiParagraph::setParaProperties(SimpleWindow& window, Coord width, Cursorpos from, Cursorpos to,
                                       Indentation indentation) {
    // A paragraph is changed as a whole even if the range touches only one of its lines. No lines
    // are added or removed yet, so the line numbers still hold for `rewrapSome`.
    forEachPiece(from, to, [=](const LinePlace& place, int, int) { place.paragraph->info.indentation = indentation; });
    rewrapSome(window, width, from.line, to.line);
}

void MultiParagraph::setFontParameter(const TextBox& box, const FontProcedure& change, Cursorpos from, Cursorpos to) {
    if (from == to) {
        if (FontString* line = getLine(from.line)) line->addNewFont(change, from.index);
        return;
    }
    forEachPiece(from, to, [&](const LinePlace& place, int start, int end) {
        place.line().setFontParameter(box.window, change, start, end);
    });
    if (box.width != 0) rewrapSome(box.window, box.width, from.line, to.line);
}

void MultiParagraph::rewrapAll(SimpleWindow& window, Coord width) {
    for (const auto& paragraph : paragraphs) paragraph->rewrapAll(window, width);
}

void MultiParagraph::rewrapSome(SimpleWindow& window, Coord width, int fromLine, int toLine) {
    int nextLine = 0;
    for (const auto& paragraph : paragraphs) {
        const int firstLine = std::exchange(nextLine, nextLine + paragraph->lineCount());
        if (firstLine <= toLine && nextLine > fromLine) paragraph->rewrapAll(window, width);
    }
}

}  // namespace vireo
