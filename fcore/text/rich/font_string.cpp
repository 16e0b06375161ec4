/*
 * Edits a line of rich text by changing its characters and its sorted font runs in step.
 * Insertions, deletions and font changes over a range erase, shift or insert runs and then end in
 * minimizeFonts, which folds redundant runs away and drops the kept size. addNewFont instead
 * leaves two runs at one index for the next plain insertion there to use up. The functions that
 * take a window call forceInvalidate before they change anything.
 */
#include "fcore/text/rich/font_string.h"

#include <algorithm>
#include <utility>

#include "fcore/object/settings/messages.h"

namespace vireo {
namespace {

// Compares by value when both fonts exist. A missing font equals only another missing one, not a
// default font.
bool sameFontP(const Font* a, const Font* b) {
    return a && b ? a->Eql(*b) : a == b;
}

/// A font that a change can be applied to, also where the line has none.
Owned<Font> copyOrDefault(const Font* font) {
    return font ? font->copyFont() : makeOwned<Font>();
}

// The new font is stored in the owner, so a run or line that had none keeps the changed one.
void applyTo(Owned<Font>& font, const FontProcedure& change) {
    if (!font) font = makeOwned<Font>();
    change(*font);
}

bool anonymousP(const Font& font) {
    return !font.getStyle() && !font.getOwnName();
}

}  // namespace

FontString::FontString(std::string_view characters, Owned<Font> baseFont, Runs runs)
    : String(characters), baseFont(std::move(baseFont)), runs(std::move(runs)) {}

Owned<FontString> FontString::getFontString() const {
    auto copy = makeOwned<FontString>(chars, copyFontForForm(baseFont.get()));
    for (const auto& run : runs) copy->runs.push_back(makeOwned<FontPosition>(*run, run->index));
    return copy;
}

Owned<Object> FontString::copyObject() const {
    return getFontString();
}

void FontString::setBaseFont(Owned<Font> font) {
    baseFont = std::move(font);
    forgetSize();
}

// Resolves `lineEnd`, then clamps `from` against the cut end, so start never exceeds end. In a
// line of 10 characters, 7 to 4 becomes the empty range 4 to 4, and 12 to `lineEnd` becomes 10 to
// 10.
FontString::Range FontString::cutToLine(int from, int to) const {
    const int end = to == lineEnd ? length() : std::clamp(to, 0, length());
    return {std::clamp(from, 0, end), end};
}

// A binary search, so the runs must be sorted by index. Answers `runs.size()` when no run starts
// that late.
size_t FontString::firstRunFrom(int index) const {
    return std::partition_point(runs.begin(), runs.end(), [index](const auto& run) { return run->index < index; }) -
           runs.begin();
}

// `run` must be the place firstRunFrom gives for the index; from the pair's second run the pair
// would not be found.
bool FontString::pendingPairP(size_t run, int index) const {
    return run + 1 < runs.size() && runs[run]->index == index && runs[run + 1]->index == index;
}

// With runs at 3 and 6, the character at 3 has the font of the run at 3, while typing at 3
// continues the base font. The line keeps ownership of the font, so an edit may end the pointer's
// life.
Font* FontString::getFontAt(bool ofCharacter, int index) const {
    size_t after = firstRunFrom(ofCharacter ? index + 1 : index);
    // Stepping past the first run of a pair makes it the one answered below.
    if (!ofCharacter && pendingPairP(after, index)) ++after;
    return after > 0 ? runs[after - 1]->font.get() : baseFont.get();
}

Font* FontString::getLastFont() const {
    return runs.empty() ? baseFont.get() : runs.back()->font.get();
}

const FontPosition* FontString::findNextFontPosition(int from, int to) const {
    const size_t next = firstRunFrom(from + 1);
    return next < runs.size() && runs[next]->index < to ? runs[next].get() : nullptr;
}

int FontString::getEndWordIndex(int from, int to) const {
    auto [index, end] = cutToLine(from, to);
    while (index < end && chars[index] != ' ' && chars[index] != '\n') ++index;
    return index;
}

char FontString::at(int index) const {
    return index >= 0 && index < length() ? chars[index] : '\0';
}

// Moves the runs only, so the caller must change the characters by the same distance.
void FontString::shiftRuns(size_t first, int distance) {
    for (size_t run = first; run < runs.size(); ++run) runs[run]->index += distance;
}

void FontString::insertRun(size_t place, int index, Owned<Font> font) {
    runs.insert(runs.begin() + static_cast<ptrdiff_t>(place), makeOwned<FontPosition>(index, std::move(font)));
}

/// Gives the character at the index a run of its own, so that what is done to the runs before it leaves it alone.
void FontString::startRunAt(int index) {
    const size_t place = firstRunFrom(index);
    // The end of the line has no character to protect, and a second run at the index would look
    // like a pending pair.
    if (index >= length() || (place < runs.size() && runs[place]->index == index)) return;
    insertRun(place, index, copyFontForForm(getFontAt(true, index)));
}

void FontString::eraseRuns(int from, int to) {
    std::erase_if(runs, [=](const auto& run) { return run->index >= from && run->index < to; });
}

// Rebuilds the runs from front to back. Of several runs at one index the last wins, so a pending
// pair that was not typed into collapses to the font of the text that follows.
void FontString::minimizeFonts() {
    Runs kept;
    for (auto& run : runs) {
        // A run at the line's start is the base font under another name. This comes before the
        // length check, so that a font set on an empty line survives.
        if (run->index <= 0) {
            baseFont = std::move(run->font);
            continue;
        }
        if (run->index >= length()) continue;
        while (!kept.empty() && kept.back()->index >= run->index) kept.pop_back();
        // Compared with the last run kept, not the last one read, because runs in between may have
        // been dropped.
        const Font* before = kept.empty() ? baseFont.get() : kept.back()->font.get();
        if (!sameFontP(run->font.get(), before)) kept.push_back(std::move(run));
    }
    runs = std::move(kept);
    forgetSize();
}

void FontString::insertCharInternal(int index, char character) {
    insertStringInternal(index, std::string_view(&character, 1));
}

void FontString::insertStringInternal(int index, std::string_view characters) {
    if (characters.empty()) return;
    index = std::clamp(index, 0, length());
    const size_t next = firstRunFrom(index);
    // The first run of a pair stays and so covers the new characters; its second moves on with the
    // following text. A single run at the index moves too, which leaves the new characters in the
    // font before it.
    shiftRuns(pendingPairP(next, index) ? next + 1 : next, static_cast<int>(characters.size()));
    chars.insert(index, characters);
    minimizeFonts();
}

void FontString::insertStringInternal(int index, const FontString& inserted) {
    if (inserted.chars.empty()) return;
    index = std::clamp(index, 0, length());
    Runs added;
    // The inserted line's first font is only its base font, so it needs an explicit run here.
    added.push_back(makeOwned<FontPosition>(index, copyFontForForm(inserted.getFontAt(true, 0))));
    for (const auto& run : inserted.runs) {
        if (run->index > 0 && run->index < inserted.length()) {
            added.push_back(makeOwned<FontPosition>(*run, index + run->index));
        }
    }

    // Without this, the text after the insertion would take on the last inserted font wherever it
    // had no run of its own.
    startRunAt(index);
    const size_t place = firstRunFrom(index);
    shiftRuns(place, inserted.length());
    runs.insert(runs.begin() + static_cast<ptrdiff_t>(place), std::make_move_iterator(added.begin()),
                std::make_move_iterator(added.end()));
    chars.insert(index, inserted.chars);
    minimizeFonts();
}

// The font in force at the start becomes the copy's base font, so only runs after the start are
// copied. Runs move with it: in a copy from 4 on, a run at 6 lands at 2.
Owned<FontString> FontString::copySelection(int from, int to) const {
    const auto [start, end] = cutToLine(from, to);
    auto copy = makeOwned<FontString>(std::string_view(chars).substr(start, end - start),
                                      copyFontForForm(getFontAt(start < end, start)));
    for (size_t run = firstRunFrom(start + 1); run < runs.size() && runs[run]->index < end; ++run) {
        copy->runs.push_back(makeOwned<FontPosition>(*runs[run], runs[run]->index - start));
    }
    copy->minimizeFonts();
    return copy;
}

Owned<FontString> FontString::deleteSelectionInternal(int from, int to) {
    const auto [start, end] = cutToLine(from, to);
    auto removed = copySelection(start, end);
    if (start == end) return removed;
    // The character after the gap may depend on a run that is about to be erased.
    startRunAt(end);
    eraseRuns(start, end);
    // A pending pair at the line's end would otherwise move to 0 when the whole line is deleted,
    // and replace the base font.
    if (end == length()) runs.resize(firstRunFrom(start));
    // Only after the erasing, or runs moved back into the range would be erased as well.
    shiftRuns(firstRunFrom(end), start - end);
    chars.erase(start, end - start);
    minimizeFonts();
    return removed;
}

void FontString::setString(std::string_view characters) {
    chars = characters;
    runs.resize(firstRunFrom(length()));
    forgetSize();
}

// A length outside the line is reported and changes nothing. Runs beyond the new end remain until
// minimizeFonts next drops them.
void FontString::setFillpointer(int newLength) {
    if (newLength < 0 || newLength > length()) {
        DLLErrorMessage(libraryText::programmingError);
        return;
    }
    chars.resize(newLength);
    forgetSize();
}

void FontString::insertChar(SimpleWindow& window, int index, char character) {
    forceInvalidate(window);
    insertCharInternal(index, character);
}

void FontString::insertString(SimpleWindow& window, int index, std::string_view characters) {
    forceInvalidate(window);
    insertStringInternal(index, characters);
}

void FontString::insertString(SimpleWindow& window, int index, const FontString& inserted) {
    forceInvalidate(window);
    insertStringInternal(index, inserted);
}

Owned<FontString> FontString::deleteSelection(SimpleWindow& window, int from, int to) {
    forceInvalidate(window);
    return deleteSelectionInternal(from, to);
}

Owned<FontString> FontString::copyEndofLine(SimpleWindow& window, int index) {
    return deleteSelection(window, index, lineEnd);
}

void FontString::mergeInto(SimpleWindow& window, const FontString& front) {
    insertString(window, 0, front);
}

void FontString::setFontParameter(SimpleWindow& window, const FontProcedure& change, int from, int to) {
    const auto [start, end] = cutToLine(from, to);
    forceInvalidate(window);
    // Resolves pending pairs and stored duplicates first, so that the change meets one run for
    // each place.
    minimizeFonts();
    // Both borders are fixed before any font changes: the text after the range keeps its old font.
    // A run made at 0 becomes the base font again at the end.
    startRunAt(end);
    startRunAt(start);
    if (chars.empty()) applyTo(baseFont, change);
    for (const auto& run : runs) {
        if (run->index >= start && run->index < end) applyTo(run->font, change);
    }
    minimizeFonts();
}

// Builds on the font already pending at the index, so repeated calls add up, such as bold and then
// italic. It must not minimize, as that would discard the pair.
void FontString::addNewFont(const FontProcedure& change, int index) {
    index = std::clamp(index, 0, length());
    forgetSize();
    Owned<Font> chosen = copyOrDefault(getFontAt(false, index));
    change(*chosen);
    if (chars.empty()) {
        baseFont = std::move(chosen);
        runs.clear();
        return;
    }
    Owned<Font> following = copyFontForForm(getFontAt(true, index));
    eraseRuns(index, index + 1);
    const size_t place = firstRunFrom(index);
    insertRun(place, index, std::move(following));
    // Inserted at the same place as the run above, and so ahead of it, which is the order a pair
    // needs.
    insertRun(place, index, std::move(chosen));
}

void FontString::setFont(SimpleWindow& window, Owned<Font> font, int from, int to) {
    const auto [start, end] = cutToLine(from, to);
    // An empty range changes nothing, except in an empty line, where the font becomes the base
    // font.
    if (start == end && !chars.empty()) return;
    forceInvalidate(window);
    startRunAt(end);
    eraseRuns(start, end);
    insertRun(firstRunFrom(start), start, std::move(font));
    minimizeFonts();
}

void FontString::setFontInformation(const FontString& model, bool all) {
    if (all || !baseFont || anonymousP(*baseFont)) baseFont = copyFontForForm(model.baseFont.get());
    if (all) {
        Runs copies;
        for (const auto& run : model.runs) {
            // The model may be longer than this line.
            if (run->index < length()) copies.push_back(makeOwned<FontPosition>(*run, run->index));
        }
        runs = std::move(copies);
    }
    forgetSize();
}

void FontString::verifyFont(const Font* font) {
    if (!font) return;
    if (!baseFont) {
        setBaseFont(font->copyFont());
    } else if (anonymousP(*baseFont)) {
        baseFont->setTextStyleOnly(font->getStyle());
        baseFont->setName(font->getOwnName());
        forgetSize();
    }
}

void FontString::removeFontStyle(const FontStyle* style) {
    forEachFont([style](Font& font) { font.removeFontStyle(style); });
    forgetSize();
}

// Skips missing fonts. The method is const, but the fonts it hands out can be changed; a visitor
// that affects widths must be followed by forgetSize or a new measurement.
void FontString::forEachFont(const FontProcedure& visit) const {
    if (baseFont) visit(*baseFont);
    for (const auto& run : runs) {
        if (run->font) visit(*run->font);
    }
}

}  // namespace vireo
