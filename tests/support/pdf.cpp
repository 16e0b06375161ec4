/*
 * Runs Poppler's command-line tools on a PDF file, each through a shell with its output caught in
 * a temporary file, and turns that output into text, pages or an image.
 */
#include "tests/support/pdf.h"

#include <sstream>

#include <gtest/gtest.h>

#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "platform/system/process.h"

namespace test {
namespace {

/// `command` knows the file as $1.
std::string outputOf(const std::string& command, const platform::Path& file) {
    const platform::TemporaryFile output("poppler.out");
    // The paths arrive as $1 and $2, so spaces or quotes in them need no escaping.
    platform::Process tool({"sh", "-c", command + R"( >"$2")", "sh", file.native(), output.path().native()});
    EXPECT_EQ(tool.wait(), 0) << command;
    return platform::readFile(output.path()).value_or("");
}

}  // namespace

std::string Pdf::info() const {
    return outputOf(R"(pdfinfo "$1")", file);
}

std::vector<std::string> Pdf::pages() const {
    std::istringstream text(outputOf(R"(pdftotext -layout -enc Latin1 "$1" -)", file));
    std::vector<std::string> found;
    // pdftotext ends each page with a form feed, so no empty page follows the last.
    for (std::string page; std::getline(text, page, '\f');) found.push_back(page);
    return found;
}

platform::Image Pdf::render(int page) const {
    const std::string options =
        "-r " + std::to_string(platform::pixelsPerInch) + " -f " + std::to_string(page) + " -singlefile";
    return platform::Image::decode(outputOf("pdftoppm -png " + options + R"( "$1")", file));
}

}  // namespace test
