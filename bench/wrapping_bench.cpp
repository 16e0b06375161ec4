// Wrapping takes time in proportion to the text: characters per second stay level as the text grows.

#include <string>
#include <string_view>
#include <utility>

#include <benchmark/benchmark.h>

#include "fcore/text/drawing/simple_window.h"
#include "fcore/text/rich/multi_paragraph.h"

namespace vireo {
namespace {

/// One paragraph in which the font changes every few words.
Ref<MultiParagraph> paragraphOf(std::string_view phrase, size_t length) {
    constexpr size_t runLength = 25;
    std::string characters;
    while (characters.size() < length) characters += phrase;
    FontString::Runs runs;
    // The first 25 characters have no entry here and take the base font given to FontString.
    for (size_t index = runLength; index < characters.size(); index += runLength) {
        auto font = makeOwned<Font>();
        // The count before the push decides: the first change sets bold, the second clears it, and
        // so on.
        font->setBold(runs.size() % 2 == 0);
        runs.push_back(makeOwned<FontPosition>(static_cast<int>(index), std::move(font)));
    }
    auto text = makeRef<MultiParagraph>();
    text->paragraphs.push_back(
        makeOwned<Paragraph>(makeOwned<FontString>(characters, makeOwned<Font>(), std::move(runs))));
    return text;
}

void wrapWideThenNarrow(benchmark::State& state, std::string_view phrase) {
    SimpleWindow window;
    const Ref<MultiParagraph> original = paragraphOf(phrase, state.range());
    for (auto _ : state) {
        // Each round wraps a fresh copy, so that none starts from the line breaks of the one
        // before. The copying is timed as well.
        const Ref<MultiParagraph> text = original->copyMP();
        // Going narrow and back makes lines both split and join again.
        for (const Coord width : {6000, 1500, 6000}) text->rewrapAll(window, width);
    }
    state.SetItemsProcessed(state.iterations() * state.range());
}

// Range multiplies by 8 by default, which gives 512, 4,096, 32,768 and 262,144 characters.
BENCHMARK_CAPTURE(wrapWideThenNarrow, words, "all the words of a sentence ")->Range(1 << 9, 1 << 18);
BENCHMARK_CAPTURE(wrapWideThenNarrow, noBlanks, "unbroken")->Range(1 << 9, 1 << 18);

}  // namespace
}  // namespace vireo
