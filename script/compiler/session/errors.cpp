/*
 * Looks up message texts by number, fills in their marks and throws the interpreter's exceptions.
 * SesLoadMessage maps one flat range of ids onto two tables and hands back the raw text, marks
 * included, while ErrLoadMessage and formatReport pass their text through fill() and return a
 * finished string. The raise functions throw a code, with an insert at most, and no text from the
 * tables, so the wording has to be looked up from the number afterwards. The tables are constant
 * and nothing here keeps state between calls.
 */
#include "script/compiler/session/errors.h"

#include <algorithm>

namespace vss {
namespace {

struct NumberedText {
    uint16_t number;
    std::string_view text;
};

// Numbers count from resultTextBase, so id 211 reaches row 11. The search is linear: gaps and
// order do not matter, but of two rows with one number the second would not be found.
constexpr NumberedText resultTexts[] = {
    {11, "Internally Generated Abort"},
    {12, "out of memory abort"},
    {13, "required resource not available"},
    {14, "unable to access, authorization error"},
    {15, "attempt to create duplicate item"},
    {16, "requested item is not available"},
    {17, "invalid argument passed to function"},
    {18, "error compiling script"},
    {19, "input/output stream error"},
    {20, "re-entered event handler"},
    {21, "invalid session handle"},
    {22, "Returned at end of Enumeration"},
    {30, "Couldn't Open File"},
    {31, "File too large - Will fix soon"},
    {32, "Couldn't Load DLL"},
    {33, "Symbol Index is invalid"},
    {34, "(Internal) Invalid ADT id"},
    {35, "Invalid Argument Count"},
    {36, "Invalid File Format"},
    {37, "Invalid File Revision"},
    {38, "Client I/O Error in Load/Save Proc"},
    {39, "Unable to Open/Create file"},
    {40, "Parameter has wrong datatype"},
};

// Numbers are the values of Error and count from errorTextBase in string ids. A "%s" or "%ld" here
// is filled by ErrLoadMessage, but SesLoadMessage(450) returns "Cannot find module %s" as it
// stands.
constexpr NumberedText errorTexts[] = {
    {1, "User-defined error"},
    {3, "RETURN without GOSUB"},
    {5, "Illegal function call"},
    {6, "Overflow"},
    {7, "Out of memory"},
    {9, "Subscript out of range"},
    {11, "Division by zero"},
    {13, "Type mismatch"},
    {14, "Out of string space"},
    {19, "No RESUME"},
    {20, "RESUME without error"},
    {28, "Out of stack space"},
    {35, "Sub or function not defined"},
    {48, "Error in loading DLL"},
    {49, "Bad DLL calling convention"},
    {51, "Internal error[%ld-%ld]"},
    {52, "Bad file name or number"},
    {53, "File not found"},
    {54, "Bad file mode"},
    {55, "File already open"},
    {57, "Device I/O error"},
    {58, "File already exists"},
    {59, "Bad record length"},
    {61, "Disk full"},
    {62, "Input past end of file"},
    {63, "Bad record number"},
    {64, "Bad file name"},
    {67, "Too many files"},
    {68, "Device unavailable"},
    {70, "Permission denied"},
    {71, "Disk not ready"},
    {74, "Cannot rename with different drive"},
    {75, "Path/file access error"},
    {76, "Path not found"},
    {91, "Object variable not set"},
    {92, "FOR loop not initialized"},
    {93, "Invalid pattern string"},
    {94, "Invalid use of null"},
    {95, "Cannot destroy active instance"},
    {96, "File not writable"},
    {97, "File not readable"},
    {98, "Illegal file number"},
    {99, "File not open"},
    {100, "Conflicting modes supplied"},
    {101, "Unable to open file"},
    {102, "Illegal operation for file mode"},
    {103, "Data too big for record"},
    {104, "Bad attribute"},
    {105, "Cannot set attribute for file"},
    {120, "List item does not exist"},
    {150, "Cannot find module %s"},
    {151, "Cannot find external name %s"},
    {152, "Type mismatch on external name %s"},
    {153, "Module already loaded"},
    {154, "Module not found"},
    {155, "Invalid module file"},
    {156, "Compiler error"},
    {157, "Opcode [%ld] not implemented"},
    {158, "ADT error: Control procedure missing"},
    {159, "Named product object does not exist"},
    {160, "Unknown class of product object returned"},
    {161, "ADT error: Object handle changed"},
    {162, "Bad argument to external function"},
    {163, "Unsupported argument type to external function"},
    {164, "Unsupported return type for external function"},
    {165, "External function not found"},
    {166, "Event handler not attached"},
    {167, "Module in use"},
    {168, "Too many calls into module"},
    {169, "LISTTAG argument not a list element"},
    {170, "Illegal REDIM of fixed array"},
    {171, "Array size exceeds maximum limit"},
    {172, "Illegal LIKE pattern"},
    {173, "Argument out of range"},
    {174, "Illegal circular USE: %s"},
    {175, "Duplicate PUBLIC name in USE module %s"},
    {176, "Expression out of range"},
    {177, "Invalid ^ operator operands"},
};

constexpr std::string_view reportFormat = "%s+%ld: %s";

// The number is an int so that an id below its group's base stays negative and matches no row: 150
// - 200 gives -50, where an unsigned 16-bit value would wrap. An empty view means that there is no
// such row.
template <size_t count>
std::string_view textOf(int number, const NumberedText (&table)[count]) {
    const auto found = std::find_if(table, table + count, [&](const auto& row) { return row.number == number; });
    return found == table + count ? std::string_view() : found->text;
}

/// Puts the inserts, in order, in the places of "%s" and "%ld". A missing insert is empty.
std::string fill(std::string_view format, std::initializer_list<std::string_view> inserts) {
    // With "%s+%ld: %s" and the inserts MAIN, 12 and Overflow, the passes append "MAIN", then
    // "+12", then ": Overflow". Inserts are not searched for marks, so a '%' in a script's own
    // text comes out unchanged.
    std::string text;
    const auto* insert = inserts.begin();
    for (size_t mark; (mark = format.find('%')) != std::string_view::npos;) {
        text += format.substr(0, mark);
        if (insert != inserts.end()) text += *insert++;
        // A mark ends at the first 's' or 'd' after its '%', which takes in the 'l' of "%ld".
        // Every '%' in a format must therefore be followed by one of the two, or nothing would be
        // removed and the loop would not advance.
        format.remove_prefix(format.find_first_of("sd", mark) + 1);
    }
    return text += format;
}

}  // namespace

// The code is the bare error number, with no exception class added by makeCode as for results and
// compile errors.
void raise(Error error) {
    throw Exception{uint32_t(error)};
}

void raise(Error error, std::string_view insert) {
    // The exception owns a copy of the insert, because the view may point into a buffer that is
    // gone once the stack unwinds.
    throw Exception{uint32_t(error), std::string(insert)};
}

void raiseResult(uint16_t result) {
    // Result codes and run-time errors overlap: 13 is "required resource not available" as a
    // result but "Type mismatch" as an error. The class in the code tells them apart.
    throw Exception{Exception::makeCode(ExceptionClass::result, result)};
}

void raiseCompileError(uint16_t messageId) {
    throw Exception{Exception::makeCode(ExceptionClass::compile, messageId)};
}

std::string_view SesLoadMessage(uint16_t id) {
    // Both special ids lie above errorTextBase, so they must be tested before the ranges;
    // otherwise 500 would be looked up as run-time error 200 and come back empty.
    if (id == nullTextId) return "#NULL#";
    if (id == reportFormatId) return reportFormat;
    return id >= errorTextBase ? textOf(id - errorTextBase, errorTexts) : textOf(id - resultTextBase, resultTexts);
}

std::string ErrLoadMessage(uint16_t error, std::string_view insert, Error fallback) {
    // Numbers from 178 on share the text of userDefined, so 200 gives "User-defined error". A gap
    // below that, such as 2, has no row and takes the fallback's text.
    std::string_view text = textOf(error < firstUserError ? error : int(Error::userDefined), errorTexts);
    if (text.empty()) text = textOf(int(fallback), errorTexts);
    // There is one insert at most, so the second mark of "Internal error[%ld-%ld]" comes out
    // empty.
    return fill(text, {insert});
}

std::string formatReport(std::string_view name, long line, std::string_view message) {
    return fill(reportFormat, {name, std::to_string(line), message});
}

}  // namespace vss
