/*
 * Drives the text editor through real key presses, mouse actions and direct calls, then checks the
 * text, line breaks, selection, callbacks and painted pixels. A test adjusts the shared setup,
 * starts an edit with edit(), acts through the simulated interface and reads the result from the
 * active editor. The application's side is played by callbacks that record their calls and may
 * refuse the text. Distances are easy to follow because a typewriter character is 100 units wide,
 * so the usual box of 1050 holds ten to a line. The last test makes random changes and undoes
 * them.
 */
#include "fcore/text/editor/editor.h"

#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fcore/text/editor/cut_buffer.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/menu.h"
#include "tests/fcore/text/editor/editor_view.h"
#include "tests/fcore/text/rich/sample_texts.h"
#include "tests/support/message_log.h"
#include "tests/support/ui.h"

namespace vireo {
namespace {

using platform::ControlKind;
using test::looks;
using test::typewriterLineHeight;
using testing::ElementsAre;

// Holds the interface, the view and the setup that the tests change before calling edit(). Changes
// to the setup are meant to be made first, as edit() passes it on when it starts the editor.
class Editing : public testing::Test {
protected:
    Editing() {
        setClipboardFormat("RudozIver");
        setup.box = {.left = 500, .top = 500, .justifiedLeft = 500, .width = 1050, .height = 1000};
        setup.options.tabEscLeave = true;
        setup.callbacks.finishEdit = [this](Object*, const Ref<MultiParagraph>& text) {
            // Logs the offered text before answering, so a refused attempt shows up in the list as
            // well.
            calls.push_back("finish " + text->plainText());
            return accepting;
        };
        setup.callbacks.handlePostEdit = [this](Object*, bool cancelled, bool) {
            calls.emplace_back(cancelled ? "cancelled" : "post");
            return true;
        };
        setup.callbacks.handleAfterEdit = [this](bool finished, bool, unsigned key, Object*) {
            // Logged only when the edit has really ended; the number is the code of the key that
            // ended it.
            if (finished) calls.push_back("left by " + std::to_string(key));
        };
    }
    // The cut buffer outlives a single editor, so it is released here to keep one test's copy out
    // of the next.
    ~Editing() override { releaseEditorCut(); }

    // Starts a fresh edit, dropping one still open without offering its text. The text is wrapped
    // to the box first, unless the setup turns that off. The returned reference is good only while
    // this edit lasts.
    Editor& edit(Ref<MultiParagraph> text) {
        Editor::abandon(view);
        if (setup.options.rewrap) text->rewrapAll(view.surface, setup.box.width);
        setup.text = text;
        starteditorDLL(setup, view.surface, view);
        // Cleared by hand so that a test can see the editor set it again when the edit ends.
        text->visible = false;
        ui.settle();
        return editor();
    }
    Editor& edit(std::string_view characters) { return edit(test::typewritten(characters)); }

    // Requires an open edit, since activeEditor is null once the edit has ended.
    Editor& editor() { return *view.activeEditor; }
    std::string text() { return editor().getText().plainText(); }
    std::string lines() { return test::wrapped(editor().getText()); }
    std::string selection() {
        return editor().getText().copySelection(editor().selectionStart(), editor().selectionStop())->plainText();
    }
    /// The pixel before a character.
    platform::Point at(int index, int line) {
        // Column and line are multiplied out in page units and then converted, so the result
        // follows the surface's zoom and scroll position. It ignores any scrolling inside the box,
        // which the scroll tests rely on.
        return view.surface.toDevice(setup.box.left + index * 100, setup.box.top + line * typewriterLineHeight + 90);
    }

    /// Whether the partial repaints have left the window as a whole repaint leaves it.
    bool windowIsUpToDateP() {
        // Pending repaints must be finished before the first picture is taken, or it would show a
        // half-updated window.
        ui.settle();
        const platform::Image before = ui.grab(view.window);
        view.window.invalidate();
        ui.settle();
        return test::samePixels(before, ui.grab(view.window));
    }

    // Declared ahead of the view so that the interface exists before the window and is destroyed
    // after it.
    test::Ui ui;
    test::EditorView view;
    EditorSetup setup;
    bool accepting = true;
    std::vector<std::string> calls;
};

TEST_F(Editing, CutPasteAndUndo) {
    edit("one two");
    ui.press("Ctrl+Home");
    ui.press("Shift+Right", 3);
    editor().cut(false);
    ui.press("End");
    editor().paste();
    EXPECT_EQ(text(), " twoone");
    // Takes back the paste alone. Only one step is remembered, so the second undo below beeps
    // instead of restoring the cut word.
    editor().handleUndoItem();
    EXPECT_EQ(text(), " two");
    EXPECT_EQ(platform::clipboardText(), "one");
    editor().handleUndoItem();
    EXPECT_EQ(ui.takeBeeps(), 1);
}

TEST_F(Editing, TypingWrapsAndIsUndoneRunByRun) {
    // Room for seven characters. The space after "bbb" is the eighth and stays at the end of its
    // line rather than starting the next.
    setup.box.width = 750;
    edit("");
    ui.type("aaa bbb ccc");
    EXPECT_EQ(lines(), "aaa bbb |ccc");
    ui.press("Ctrl+Home");
    ui.type("xx ");
    EXPECT_EQ(lines(), "xx aaa |bbb ccc");
    // Moving the caret began a new run, so undo removes all of "xx " at once but leaves the words
    // typed earlier.
    editor().handleUndoItem();
    EXPECT_EQ(lines(), "aaa bbb |ccc");
}

TEST_F(Editing, KeysMoveTheCaretAndExtendTheSelection) {
    edit("one (two) three\nfour");
    // Places are given as index, then line. The text wraps into "one (two) ", "three" and "four",
    // so Down from index 8 stops at 5, the end of the shorter line. Word moves to the right stop
    // at the end of a word, those to the left at its start.
    const std::pair<std::string_view, Cursorpos> moves[] = {
        {"Ctrl+Right", {3, 0}}, {"Ctrl+Right", {8, 0}}, {"Down", {5, 1}},     {"Right", {0, 2}}, {"Ctrl+Left", {0, 1}},
        {"Ctrl+Left", {5, 0}},  {"Up", {5, 0}},         {"Ctrl+End", {4, 2}}, {"Home", {0, 2}}};
    for (const auto& [key, place] : moves) {
        ui.press(key);
        EXPECT_EQ(editor().getCursor(), place) << key;
    }
    ui.press("Shift+Right", 3);
    ui.press("Shift+Left");
    EXPECT_EQ(selection(), "fo");
    // The caret goes from index 2 of "four" to index 2 of "three", while the other end stays at
    // the start of "four".
    ui.press("Shift+Up");
    EXPECT_EQ(selection(), "ree\n");
    // Up on the first line stays put silently, unlike Left at the very start of the text, which
    // beeps.
    EXPECT_EQ(ui.takeBeeps(), 0);
    ui.press("Ctrl+Home");
    ui.press("Left");
    EXPECT_EQ(ui.takeBeeps(), 1);
    EXPECT_FALSE(editor().changedP());
}

TEST_F(Editing, TheMouseSelectsAndAClickBelowTheTextAddsLines) {
    edit("abcdef");
    ui.drag(view.window, at(4, 0), at(1, 0));
    // The drag ran leftwards, yet the key extends the right end: "bcd" grows to "bcde" instead of
    // shrinking to "cd".
    ui.press("Shift+Right");
    EXPECT_EQ(selection(), "bcde");
    ui.type("\b");
    EXPECT_EQ(text(), "af");

    ui.click(view.window, at(0, 0));
    ui.press("Del");
    EXPECT_EQ(text(), "f");
    // Deleting a character must not copy it to the clipboard as a cut would.
    EXPECT_NE(platform::clipboardText(), "a");

    // The text has one line and the click falls two rows below it, so two line ends are added
    // before the "x".
    ui.click(view.window, at(0, 2));
    ui.type("x");
    EXPECT_EQ(text(), "f\n\nx");
}

TEST_F(Editing, EndsByAcceptingOrCancelling) {
    edit("a");
    ui.type("\t");
    // Nothing was changed, so the application is not offered the text and only the leaving is
    // reported.
    EXPECT_THAT(calls, ElementsAre("left by 9"));
    EXPECT_TRUE(setup.text->visible);

    calls.clear();
    edit("a");
    ui.type("b\x1B");
    EXPECT_THAT(calls, ElementsAre("cancelled"));
    // The editor works on its own copy, so cancelling leaves the caller's text as it was.
    EXPECT_EQ(setup.text->plainText(), "a");

    calls.clear();
    setup.options.singleLine = setup.options.arrowsLeave = true;
    edit("a");
    ui.type("b");
    ui.press("Ctrl+Enter");
    ui.type("c\r");
    edit("a");
    ui.press("Up");
    // In a single line Ctrl+Enter adds nothing, so the text becomes "bca". Return offers it,
    // reports the end of the edit and then the key, 13. The second edit is unchanged, so the arrow
    // key adds only its own entry, 38.
    EXPECT_THAT(calls, ElementsAre("finish bca", "post", "left by 13", "left by 38"));
    EXPECT_EQ(theEditor(), nullptr);
}

TEST_F(Editing, ARefusedTextKeepsTheEditOpenUnlessItIsForced) {
    accepting = false;
    edit("");
    // The tab tries to leave and is refused, so the "b" still reaches the same edit.
    ui.type("a\tb");
    // A new edit cannot start while the current one refuses to end.
    EXPECT_EQ(starteditorDLL(setup, view.surface, view), nullptr);
    EXPECT_FALSE(view.finishedit(false));
    EXPECT_EQ(text(), "ab");
    EXPECT_TRUE(view.finishedit(true));
    EXPECT_EQ(calls.back(), "cancelled");
    EXPECT_EQ(view.activeEditor, nullptr);
}

TEST_F(Editing, TheApplicationMayEndTheEditWhileItIsOfferedTheText) {
    // The callback ends the very edit that is calling it. After the callback returns, the editor
    // must not assume that it is still the active one.
    setup.callbacks.finishEdit = [this](Object*, const Ref<MultiParagraph>&) { return view.finishedit(true); };
    edit("");
    ui.type("a\t");
    EXPECT_EQ(theEditor(), nullptr);
}

TEST_F(Editing, AFullBoxRefusesMoreButAnOverfullTextCanBeShortened) {
    setup.options.sizeCheck = true;
    // Five characters by two lines. The typed text fills both exactly, so the "c" and the forced
    // line end are each refused with a beep.
    setup.box = {.width = 550, .height = 2 * typewriterLineHeight};
    edit("");
    ui.type("aaaa bbbbbc");
    ui.press("Ctrl+Enter");
    EXPECT_EQ(lines(), "aaaa |bbbbb");
    EXPECT_EQ(ui.takeBeeps(), 2);
    placeOnClipboard("more");
    editor().paste();
    EXPECT_EQ(lines(), "aaaa |bbbbb");
    EXPECT_EQ(ui.takeBeeps(), 1);
    // Replacing two characters by "more" would give "bbbmore", seven characters and thus a third
    // line. The check has to come before the selection is deleted.
    ui.press("Shift+Left", 2);
    editor().paste();
    EXPECT_EQ(lines(), "aaaa |bbbbb") << "a refused paste keeps what it would have replaced";
    EXPECT_EQ(ui.takeBeeps(), 1);

    // Four lines are already too many for the box. Edits that make the text no taller must pass
    // all the same, or it could never be shortened.
    edit("ab\nc\nd\ne");
    ui.press("End");
    ui.type("\b");
    ui.press("Shift+Left");
    ui.type("x");
    EXPECT_EQ(text(), "x\nc\nd\ne");
    EXPECT_EQ(ui.takeBeeps(), 0);
}

TEST_F(Editing, AnInsertionBeyondTheLongestStringIsRefused) {
    test::MessageLog messages;
    edit(std::string(MultiParagraph::longestString - 1, 'x'));
    placeOnClipboard("ab");
    // One place is left. The paste of two characters is refused whole, then the typed "a" fits and
    // the "b" is refused, which makes two messages.
    editor().paste();
    ui.type("ab");
    EXPECT_THAT(messages.take(), testing::AllOf(testing::SizeIs(2), testing::Each("String too large for processing")));
    EXPECT_TRUE(editor().getText().getEntireString().starts_with("axx"));

    // The hook runs in the middle of handling the key, so the editor may be gone when the message
    // call returns.
    setMessageHook([&](std::string_view, std::string_view) { view.finishedit(true); });
    ui.type("c");
    EXPECT_EQ(theEditor(), nullptr) << "the edit may end while the message is shown";
}

TEST_F(Editing, PasteKeepsFontsUntilAnotherProgramCopies) {
    setup.selectAll = true;
    edit("ab").setFontParameter(setFontBoldProc(true));
    editor().copy();
    // The whole of "old" is selected at the start, so the paste replaces it, and both letters
    // arrive bold.
    edit("old").paste();
    EXPECT_EQ(looks(editor().getText()), "bb");

    placeOnClipboard("from another run");
    edit("old").paste();
    EXPECT_EQ(text(), "from another run");

    platform::clearClipboard();
    edit("old").paste();
    // With an empty clipboard the selection has to survive, even though a paste would normally
    // replace it.
    EXPECT_EQ(text(), "old");

    platform::setClipboard({.text = "from far away, and long"});
    editor().paste();
    // The first line holds more than ten characters, so plain text from outside does not take the
    // typewriter font here. With pasteSpecial below it does, and wraps at ten.
    EXPECT_EQ(lines(), "from far away, |and long");

    edit("old").pasteSpecial();
    EXPECT_EQ(lines(), "from far |away, and |long");
}

TEST_F(Editing, UndoingPastedParagraphsKeepsTheJustification) {
    placeOnClipboard("a\nb");
    edit(test::typewritten("centred", Justification::centered)).paste();
    // Undo has to join the paragraphs again, and the joined one must keep its centring.
    editor().handleUndoItem();
    EXPECT_EQ(text(), "centred");
    EXPECT_EQ(editor().getText().getJustificationAt({}), Justification::centered);
}

TEST_F(Editing, MenusFollowTheEdit) {
    std::string shown;
    setup.callbacks.setupFontMenu = [&](const Font& font, bool) { shown = font.getBold() ? "bold" : "plain"; };
    platform::Menu menu{{{"Cut", 1100}, {"Undo", 1103}}};
    const auto enabled = [&](int command) {
        return editor().setStateOfMenuItem(menu, command, false) && menu.find(command)->enabled;
    };

    edit("ab").setFontParameter(setFontBoldProc(true));
    EXPECT_EQ(shown, "bold");
    // Without a selection the bold setting only affects what is typed next. It gives nothing to
    // cut and nothing to undo.
    EXPECT_FALSE(enabled(1100) || enabled(1103));
    ui.type("xy");
    EXPECT_EQ(looks(editor().getText()), "bb..");
    ui.press("Shift+Right");
    // The selected "a" is plain, so the menu follows the selection and not the bold letters typed
    // before it.
    EXPECT_EQ(shown, "plain");
    EXPECT_TRUE(enabled(1100) && enabled(1103));
}

TEST_F(Editing, ANewTextReplacesSelectionAndUndo) {
    edit("");
    ui.type("a long\ntext");
    ui.press("Shift+Home");
    editor().insertNewString(*makeRef<MultiParagraph>("x"));
    // The earlier typing belongs to a text that is gone, so this undo must do nothing. The caret
    // is at the start of the new text, which is why "y" lands before "x".
    editor().handleUndoItem();
    ui.type("y");
    EXPECT_EQ(text(), "yx");
    EXPECT_EQ(editor().getCurrentFont()->getName(), "Courier New");
    EXPECT_TRUE(windowIsUpToDateP());
}

TEST_F(Editing, ANewWidthKeepsTheSelectionOnItsCharacters) {
    edit("aaa bbb ccc");
    ui.drag(view.window, at(5, 0), at(2, 1));
    editor().rejustify(450);
    editor().setTextJustify(Justification::centered);
    EXPECT_EQ(lines(), "aaa |bbb |ccc");
    EXPECT_EQ(selection(), "bb cc");
    EXPECT_EQ(editor().getText().getJustificationAt({}), Justification::centered);
    EXPECT_TRUE(windowIsUpToDateP());

    editor().moveBox({.left = 900, .top = 900, .justifiedLeft = 900, .width = 1200, .height = 1000});
    // The first line keeps 1200 - 600 = 600 units, too few for the seven characters of "aaa bbb",
    // while the second has room for "bbb ccc".
    editor().setIndentation({.firstLine = 600});
    EXPECT_EQ(lines(), "aaa |bbb ccc");
    EXPECT_EQ(selection(), "bb cc");
    EXPECT_TRUE(windowIsUpToDateP());
}

TEST_F(Editing, ALongLineScrollsSideways) {
    view.holdForm();
    setup.options = {.singleLine = true, .rewrap = false, .horizontalScroll = true, .sizeCheck = true};
    setup.box.width = 500;
    edit("");
    // Five characters fill the width of 500 exactly, so no scroll bar is needed yet.
    ui.type("abcde");
    EXPECT_THAT(ui.controls(view.window, ControlKind::horizontalScrollBar), testing::IsEmpty());
    ui.type("fgh");
    EXPECT_THAT(ui.controls(view.window, ControlKind::horizontalScrollBar), testing::SizeIs(1));
    ui.click(view.window, at(0, 0));
    // Eight characters in room for five: the text has moved left by three, and a click on the
    // first visible column finds index 3.
    EXPECT_EQ(editor().getCursor().index, 3);
    editor().handleHorzScroll(platform::ScrollCode::top, 0);
    ui.click(view.window, at(0, 0));
    EXPECT_EQ(editor().getCursor().index, 0);
}

TEST_F(Editing, ALongTextScrollsUpAndDown) {
    view.holdForm();
    setup.options.verticalScroll = true;
    setup.box.height = 2 * typewriterLineHeight;
    edit("");
    ui.type("a\nb\nc");
    const auto bars = ui.controls(view.window, ControlKind::verticalScrollBar);
    ASSERT_EQ(bars.size(), 1U);
    // The bar stands at its end because typing has followed the caret to the last line.
    EXPECT_EQ(bars[0]->position(), 100);
    ui.scroll(*bars[0], platform::Orientation::vertical, platform::ScrollCode::pageUp);
    ui.click(view.window, at(0, 0));
    EXPECT_EQ(editor().getCursor().line, 1);
    EXPECT_TRUE(windowIsUpToDateP());
}

TEST_F(Editing, TheCaretBlinksAndTheDisplayFollowsIt) {
    edit("");
    const auto caretShown = [&] { return ui.pixel(view.window, at(0, 0)) == platform::color::black; };
    EXPECT_TRUE(caretShown());
    editor().handleTimer();
    EXPECT_FALSE(caretShown());

    // Places the box far down the page, so that starting the edit has to scroll the surface before
    // the caret can be seen.
    setup.box.top = 9000;
    edit("");
    EXPECT_GT(view.surface.origin.y, 0);
    EXPECT_TRUE(caretShown());
}

TEST_F(Editing, TheFrameLeavesNoTraceAtAHighZoom) {
    view.surface.zoom = 4;
    setup.options.frame = true;
    setup.box = {.left = 250, .top = 250, .width = 300, .height = 200};
    setup.callbacks.getCallerRegion = [](Object*, Region& region) { region = region.widened(200); };
    edit("");
    EXPECT_TRUE(windowIsUpToDateP());
    // Nothing was typed, so the edit ends without asking, and the frame around the box must be
    // erased with it.
    view.finishedit(false);
    EXPECT_TRUE(windowIsUpToDateP());
}

TEST_F(Editing, ASelectionAcrossATabIsHighlightedToItsEnd) {
    // Tab stops count from the line's start, wherever that lies on the page and at any zoom.
    const std::pair<double, Coord> cases[] = {{1, 0}, {1, 100}, {1, 175}, {1, 250}, {0.75, 100}, {1.5, 250}, {2, 100}};
    for (const auto& [zoom, left] : cases) {
        view.surface.zoom = zoom;
        // Text drawn at the previous zoom would otherwise remain in the window and spoil the
        // comparison.
        view.window.invalidate();
        setup.box = {.left = left, .top = 500, .justifiedLeft = left, .width = 3000, .height = 1000};
        edit("");
        ui.type("aaaa");
        // A plain Tab would leave the edit here, so this combination is used to type a tab
        // character.
        ui.press("Ctrl+Shift+Tab");
        ui.type("bcd");
        ui.press("Home");
        ui.press("Shift+Right", 6);
        EXPECT_EQ(selection(), "aaaa\tb");
        EXPECT_TRUE(windowIsUpToDateP()) << zoom << " " << left;
        const auto highlighted = [&](Coord x) {
            return ui.pixel(view.window, view.surface.toDevice(x, setup.box.top + 20)) == platform::color::black;
        };
        const Coord bEnd = left + editor().getText().getLine(0)->findXPosition(view.surface, {}, 6);
        // The four letters end at 400, the tab reaches 1000 from the line's start, and "b" adds
        // 100. The start of the box must not shift that stop.
        EXPECT_EQ(bEnd, left + 1100);
        EXPECT_TRUE(highlighted(bEnd - 30)) << zoom << " " << left;
        // This point lies in the middle of the "c", just beyond the selection.
        EXPECT_FALSE(highlighted(bEnd + 50)) << zoom << " " << left;
    }
}

// Adds random places, selections and changes to the same setup for the long undo test.
class RandomEditing : public Editing {
protected:
    // Gives 0 up to limit - 1, so the limit must be positive.
    int below(int limit) { return static_cast<int>(random() % limit); }

    void select(bool something) {
        const MultiParagraph& whole = editor().getText();
        // The added 1 lets the caret also land behind the last character.
        const Cursorpos place = whole.findCursorposPositionFromBegin(below(whole.endOffset() + 1));
        ui.press("Home");
        editor().setCursorpos(place.index, place.line);
        // Extends the selection by 1 to 15 steps to the right. It may stay empty when the caret is
        // already at the end.
        for (int count = something ? 1 + below(15) : 0; count > 0; --count) press(platform::Key::right, true);
    }

    void press(platform::Key key, bool shift = false) { editor().handleKeyDown({.key = key, .shift = shift}); }

    void changeSomething() {
        const int kind = below(6);
        // Kinds 4 and 5 work on a selection, kinds 0 to 3 on a bare caret. Backspace and Delete
        // each appear in both groups.
        select(kind >= 4);
        switch (kind) {
        case 0:
            // The mix holds two spaces in seven characters and a Return, so words, wrapping and
            // new paragraphs all come up.
            for (int count = 1 + below(8); count > 0; --count) editor().handleKeyChar("ab  Wf\r"[below(7)]);
            break;
        case 1:
        case 4: editor().handleKeyChar('\b'); break;
        case 2: editor().paste(); break;
        default: press(platform::Key::del);
        }
    }

    // Joins characters, fonts and the justification of each paragraph, so an undo that restores
    // the text but loses its formatting is still caught.
    std::string snapshot() {
        std::string state = text() + looks(editor().getText());
        for (const auto& paragraph : editor().getText().paragraphs) {
            state += std::to_string(static_cast<int>(paragraph->info.justification));
        }
        return state;
    }

    // A fixed seed makes each run repeat the same changes, so the round number in a failure can be
    // reproduced.
    std::mt19937 random{3};
};

TEST_F(RandomEditing, UndoGivesBackCharactersAndFontsAndTheWindowKeepsUp) {
    setup.box.height = 5000;
    setup.options.frame = true;
    edit("The quick brown fox\n\njumps over unbreakablylongwords and\nthe lazy dog");
    for (const FontProcedure& change : {setFontBoldProc(true), setFontItalicProc(true), setFontNameProc("Arial"),
                                        setFontSizeProc(18), setFontBoldProc(true), setFontItalicProc(true)}) {
        select(true);
        editor().setFontParameter(change);
    }
    editor().setTextJustify(Justification::centered);
    // Keeps the last random selection, with its fonts, as the content for the pastes to come.
    editor().copy();

    for (int round = 0; round < 300; ++round) {
        const std::string before = snapshot();
        changeSomething();
        ASSERT_TRUE(windowIsUpToDateP()) << round;
        // Even the word that is too long for a line must be broken to stay within the box.
        ASSERT_LE(editor().getText().drawSize(view.surface, 0, 1050).width, 1050) << lines();
        // Backspace at the start or Delete at the end changes nothing, and an undo then would not
        // belong to this round.
        if (snapshot() != before) editor().handleUndoItem();
        ASSERT_EQ(snapshot(), before) << round;
        ASSERT_TRUE(windowIsUpToDateP()) << round;
    }
}

}  // namespace
}  // namespace vireo
