#pragma once

#include "filler/shell/printing/print_options.h"

namespace platform {
class PrintJob;
}

namespace vireo {

/// Asks what to print of a form, and prints it. True when a job was begun and then failed or was cancelled.
bool printForm(Form& form);

/// Draws a page of a form, counted from 1, as the next page of a job.
void printPage(platform::PrintJob& job, Form& form, int number, const PrintOptions& options);

}  // namespace vireo
