// Printing must take time in proportion to the form: compare the lines for 2,000 and for 8,000 fields.

#include <benchmark/benchmark.h>

#include "filler/document/form/form.h"
#include "filler/shell/printing/printing.h"
#include "platform/print/print_job.h"
#include "platform/system/folders.h"
#include "samples/template_builder.h"

namespace vireo {
namespace {

// The form is built and filled once, ahead of the timed loop, so that only printing counts.
void printToPdf(benchmark::State& state) {
    samples::Template design("Long");
    for (int i = 0; i < state.range(); ++i) design.field("", samples::text().title("Item").byDefault("Some value"));
    const Owned<Form> form = design.build();
    form->PROCESSFIELDDEFAULTVALUES();
    const platform::TemporaryFile file("long.pdf");

    for ([[maybe_unused]] auto round : state) {
        // Each round makes its own job, and sending it is timed too, since the file is part of
        // printing.
        platform::PrintJob job({"PDF", platform::PrinterDriver::pdf}, {}, "Long", file.path());
        for (int page = 1; page <= form->GETTOTALPAGES(); ++page) printPage(job, *form, page, {});
        if (!job.send()) state.SkipWithError("The file was not written");
    }
}
// Time in proportion to the form shows as a second result about four times the first, for 8,000 /
// 2,000 = 4.
BENCHMARK(printToPdf)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vireo
