// Writes the sample templates into the folder that its argument names.

#include <cstdio>
#include <exception>

#include "samples/forms/sample_forms.h"

int main(int argc, char** argv) {
    using namespace vireo::samples;
    if (argc != 2) {
        std::fputs("usage: write_samples FOLDER\n", stderr);
        return 2;
    }
    const platform::Path folder(argv[1]);
    // The first failure ends the run with code 1 and leaves the templates written before it in the
    // folder. A wrong number of arguments has already ended it with code 2.
    try {
        expenseReport().write(folder / "Expense Report.VTM");
        purchaseOrder().write(folder / "Purchase Order.VTM");
        leaveRequest().write(folder / "Leave Request.VTM");
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "write_samples: %s\n", failure.what());
        return 1;
    }
    return 0;
}
