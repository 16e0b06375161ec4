// What large forms cost in use. The filler runs in this process, off the screen; times are processor times.

#include "bench/suite/long_form.h"
#include "bench/suite/measuring.h"
#include "filler/document/form/form.h"
#include "tests/filler/shell/printing/printing_fixture.h"

namespace bench {
namespace {

using namespace vireo;
using namespace vireo::samples;

constexpr int rounds = 5;

class Using : public test::Printing {
protected:
    void closeForm() {
        app.form().UNMODIFY();
        app.pick(command::closeForm);
    }
};

TEST_F(Using, WholeForms) {
    struct Costs {
        int fields;
        Times open, save, print;
    } sizes[] = {{2000}, {8000}};

    for (Costs& size : sizes) {
        const std::string name = std::to_string(size.fields) + ".VFM";
        app.newForm(longForm(size.fields, false));
        app.saveAs(name);
        closeForm();
    }
    // A save takes a few milliseconds, which a busy machine may stretch by half, so that the median of a few rounds
    // moves from run to run. Opening and saving are cheap enough for more rounds than printing.
    constexpr int roundsOfPrinting = rounds, roundsOfSaving = 5 * rounds;
    for (int round = 0; round < roundsOfSaving; ++round) {
        for (Costs& size : sizes) {
            size.open.take([&] { app.openForm(std::to_string(size.fields) + ".VFM"); });
            app.type("7\t");
            size.save.take([&] { app.pick(command::save); });
            ASSERT_EQ(app.status(), "Saved Form");
            if (round % (roundsOfSaving / roundsOfPrinting) == 0) {
                size.print.take([&] { print(); });
                ASSERT_EQ(app.status(), "Done Printing Form");
            }
            closeForm();
        }
    }
    reportRatio("open 8,000 fields, against 2,000", sizes[1].open, sizes[0].open, 4.5);
    reportRatio("save them", sizes[1].save, sizes[0].save, 4.5);
    reportRatio("print them", sizes[1].print, sizes[0].print, 4.5);
}

TEST_F(Using, KeysAndPages) {
    struct Costs {
        Template design;
        Times key, tab, pageTurn;
        // The short form has an empty second page to turn from.
    } sizes[] = {{longForm(50, false).page()}, {longForm(2000, true)}};
    constexpr int entries = 20;

    for (int round = 0; round < rounds; ++round) {
        for (Costs& size : sizes) {
            app.newForm(size.design);
            for (int entry = 0; entry < entries; ++entry) {
                size.key.take([&] { app.type("7"); });
                ASSERT_EQ(app.editText(), "7");
                size.tab.take([&] { app.type("\t"); });
            }
            for (int turn = 0; turn < entries; ++turn) {
                app.command(command::nextPage);
                ASSERT_EQ(app.pageNumber(), 2);
                size.pageTurn.take([&] { app.command(command::previousPage); });
            }
            closeForm();
        }
    }
    reportRatio("a key among 2,000 fields, against 50", sizes[1].key, sizes[0].key, 1.2);
    reportRatio("a Tab", sizes[1].tab, sizes[0].tab, 1.2);
    reportRatio("a page turn", sizes[1].pageTurn, sizes[0].pageTurn, 1.2);
}

TEST_F(Using, GrowingTable) {
    struct Costs {
        int rows;
        Times filling;
    } sizes[] = {{100}, {400}};
    const Table lines{.columns = {{"Item", text()}, {"Amount", integer()}}, .grows = true, .columnTotals = true};

    for (int round = 0; round < rounds; ++round) {
        for (Costs& size : sizes) {
            app.newForm(Template("Lines").table("Lines", lines));
            size.filling.take([&] {
                for (int row = 0; row < size.rows; ++row) app.type("Nail\t1\t");
            });
            // Below the heading, the filled rows and the empty one.
            ASSERT_EQ(app.value("Lines_B" + std::to_string(size.rows + 3)), std::to_string(size.rows));
            closeForm();
        }
    }
    reportRatio("filling 400 rows of a growing table, against 100", sizes[1].filling, sizes[0].filling, 5);
}

}  // namespace
}  // namespace bench
