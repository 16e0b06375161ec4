// What a script's writes to a field cost, against the same writes to a variable. The filler runs in this process, off
// the screen; times are processor times, memory is what the process holds more after the run.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "bench/suite/measuring.h"
#include "filler/document/form/form.h"
#include "tests/support/filler.h"

namespace bench {
namespace {

using namespace vireo::samples;

double residentMebibytes() {
    std::ifstream status("/proc/self/status");
    std::string name;
    while (status >> name && name != "VmRSS:") {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

class Writing : public test::FillerTest {};

TEST_F(Writing, AFieldAgainstAVariable) {
    constexpr int rounds = 3;
    const std::string loop = "Dim N As Long\nDim V As Variant\nFor N = 1 To 1000000\n";
    // The variable's loop takes a few tens of milliseconds, which a busy machine may stretch by a quarter, so that the
    // median of a few runs moves from run to run; it is cheap enough to run more often.
    struct Costs {
        std::string script;
        int runsPerRound;
        Times time;
        double grown = 0;
    } field{loop + "A.Value = N\nNext", 1}, variable{loop + "V = N\nNext", 5};

    for (int round = 0; round < rounds; ++round) {
        for (Costs* costs : {&field, &variable}) {
            for (int run = 0; run < costs->runsPerRound; ++run) {
                app.newForm(Template("Writes").field("A").button("Go", "Go", costs->script));
                const double before = residentMebibytes();
                costs->time.take([&] { app.clickButton(app.display(), "Go"); });
                costs->grown = std::max(costs->grown, residentMebibytes() - before);
                ASSERT_EQ(app.value("A").empty(), costs == &variable);
                app.form().UNMODIFY();
                app.command(vireo::command::closeForm);
            }
        }
    }
    reportRatio("a script that writes one field 1,000,000 times, against a variable", field.time, variable.time, 150);
    std::printf("| its memory | %.1f MiB against %.1f MiB | %.1f MiB above | 1 MiB above |\n", field.grown,
                variable.grown, field.grown - variable.grown);
}

}  // namespace
}  // namespace bench
