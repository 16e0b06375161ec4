#pragma once

// The words in which a template's fields and tables are described:
//
//     integer(10, 99).required().title("Quantity")

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fcore/object/core/object.h"
#include "fcore/text/drawing/coordinates.h"
#include "filler/document/signing/signature_action.h"

namespace vireo {
class FORMFIELD;
class Restriction;
class TABLE;
}  // namespace vireo

namespace vireo::samples {

/// A place on the page, in thousandths of an inch from the corner of the printable area.
struct Box {
    Coord x = 0;
    Coord y = 0;
    Coord width = 0;
    Coord height = 0;
};

/// One field. The functions below the class make one; each member changes it and answers it.
class Field {
public:
    enum class Kind { text, listBox, comboBox, checkBoxes, radioButtons };

    /// Without a place the field goes below what was added before it.
    Field& at(Box box) { return set(place, box); }
    /// Without one the field's name is its title.
    Field& title(std::string text) { return set(titleText, std::move(text)); }
    Field& required() { return set(isRequired, true); }
    Field& disabled() { return set(isEnabled, false); }
    Field& hidden() { return set(isVisible, false); }
    Field& multiLine() { return set(isMultiLine, true); }
    Field& alignRight() { return set(isRightAligned, true); }
    Field& alignLeft() { return set(isRightAligned, false); }
    /// Check boxes and radio buttons stand side by side.
    Field& inARow() { return set(isInARow, true); }
    /// Of a list or a combo box.
    Field& sorted() { return set(isSorted, true); }
    /// A combo box also takes typed text.
    Field& editable() { return set(isEditable, true); }
    Field& editable(int maximumLength);
    /// The value of a new form, as a user would type it.
    Field& byDefault(std::string text) { return set(defaultText, std::move(text)); }
    /// What F1 says.
    Field& help(std::string text) { return set(helpText, std::move(text)); }
    /// The field that Tab leads to.
    Field& tabTo(std::string fieldName) { return set(nextField, std::move(fieldName)); }

    // The statements of the field's scripts, which know the field as Source. In a table's cell, "{row}" stands for the
    // number of its row.
    Field& beforeEdit(std::string body) { return set(beforeEditScript, std::move(body)); }
    Field& afterEdit(std::string body) { return set(afterEditScript, std::move(body)); }
    Field& formula(std::string body) { return set(formulaScript, std::move(body)); }

    /// Changes the finished field in any other way.
    Field& with(std::function<void(FORMFIELD&)> change) { return set(finish, std::move(change)); }

    Kind kind = Kind::text;
    std::function<Owned<Restriction>()> makeRestriction;
    std::vector<std::string> choices;
    std::vector<std::string> signedFields;
    std::optional<Box> place;
    std::optional<std::string> titleText;
    bool isRequired = false;
    bool isEnabled = true;
    bool isVisible = true;
    bool isMultiLine = false;
    bool isRightAligned = false;
    bool isInARow = false;
    bool isSorted = false;
    bool isEditable = false;
    std::string defaultText, helpText, nextField;
    std::string beforeEditScript, afterEditScript, formulaScript;
    std::function<void(FORMFIELD&)> finish;

private:
    template <class Member, class Given>
    Field& set(Member& member, Given value) {
        member = std::move(value);
        return *this;
    }
};

/// No restriction: a number is a number, anything else is text.
Field anyValue();
Field restricted(std::function<Owned<Restriction>()> makeRestriction);
Field text(std::optional<int> maximumLength = {});
/// As in "###-####".
Field pattern(std::string pattern);
Field integer(std::optional<int> minimum = {}, std::optional<int> maximum = {});
Field decimal(int places, std::optional<double> minimum = {}, std::optional<double> maximum = {});
Field money(std::optional<double> minimum = {}, std::optional<double> maximum = {});
Field date();
Field yesNo();

// Each choice is both what is shown and what is stored.
Field listBox(std::vector<std::string> choices);
Field comboBox(std::vector<std::string> choices);
Field checkBoxes(std::vector<std::string> choices);
Field radioButtons(std::vector<std::string> choices);

/// Covers the fields with these names, which may come later in the template.
Field signature(std::vector<std::string> signedFields, SIGNATUREACTION action = SIGNATUREACTION::lock);

struct Column {
    /// The table has a heading row when any column has a heading.
    std::string heading;
    Field cell = {};
    Coord width = 1200;
    /// Stands in the total row in place of the column's sum.
    std::optional<std::string> totalLabel = {};
};

/// A table of empty rows. Its cells are known as "Name_A1", counting the heading row.
struct Table {
    std::vector<Column> columns;
    /// Without the heading row and the total row.
    int rows = 1;
    /// A value in the last of those rows adds another.
    bool grows = false;
    /// A last row sums each column.
    bool columnTotals = false;
    /// The last column sums each row.
    bool rowTotals = false;
    bool scrollBar = false;
    /// Only its corner counts. Without one the table goes below what was added before it.
    std::optional<Box> place = {};
    /// Changes the finished table in any other way.
    std::function<void(TABLE&)> finish = {};
};

}  // namespace vireo::samples
