// Fields and tables in the house style: a thin frame, a small title at the top, and the value below it.

#include <algorithm>

#include "fcore/object/restrictions/number_restrict.h"
#include "filler/document/fields/input_field.h"
#include "filler/document/fields/selection_item.h"
#include "filler/document/graphics/ellipse.h"
#include "filler/document/signing/signature_restrict.h"
#include "filler/document/tables/table.h"
#include "samples/workbench.h"

namespace vireo::samples {
namespace {

constexpr Coord fieldWidth = 3600;
constexpr Coord padding = 60;
constexpr Coord titleTop = 30;
constexpr Coord titleHeight = 150;
constexpr Coord lineHeight = 180;
/// Of a check box, a radio button, a combo box and a table's row.
constexpr Coord rowHeight = 260;
constexpr Coord markSize = 130;
constexpr Coord labelIndent = 200;
/// Brings a text without a box down to the middle of a line.
constexpr Coord labelDrop = 20;
constexpr uint16_t hairline = 8;

FIELDTYPE fieldTypeOf(const Field& design) {
    if (design.kind == Field::Kind::checkBoxes) return FIELDTYPE::checkBoxes;
    return design.kind == Field::Kind::radioButtons ? FIELDTYPE::radioButtons : FIELDTYPE::input;
}

// Rows are held between 1 and 8: three for multi-line text, one per choice for a list box or
// stacked marks, one for the rest. Five stacked check boxes get 30 + 150 + 5 * 260 = 1480; twelve
// get no more than eight do, 2260.
Coord naturalHeight(const Field& design) {
    const bool stacked = design.kind == Field::Kind::listBox || fieldTypeOf(design) != FIELDTYPE::input;
    const size_t rows = design.isMultiLine ? 3 : stacked && !design.isInARow ? design.choices.size() : 1;
    return titleTop + titleHeight + rowHeight * static_cast<Coord>(std::clamp<size_t>(rows, 1, 8));
}

void frame(GRAPHIC& graphic, Color fill = noColor) {
    graphic.penColor = palette::rule;
    graphic.thickness = hairline;
    graphic.fillColor = fill;
}

template <class Item, class Mark>
Owned<SELECTIONITEM> makeItem(FORMFIELD& field, Point at, Coord width) {
    Owned<SELECTIONITEM> item = makeOwned<Item>(&field, nullptr, at.x, at.y, width, lineHeight);
    // Centred in the line: the mark sits (180 - 130) / 2 = 25 below the item's top.
    Owned<RECT> mark = makeOwned<Mark>(item.get(), at.x, at.y + (lineHeight - markSize) / 2, markSize, markSize);
    mark->penColor = palette::caption;
    mark->thickness = 3 * hairline / 2;
    item->setMark(std::move(mark));
    return item;
}

}  // namespace

void Workbench::addField(const std::string& name, const Field& design) {
    // This has to come before section() is asked for, as it may start a new page.
    const Box box = placeFor(design.place, fieldWidth, naturalHeight(design));
    FORMFIELD& field = add(makeOwned<FORMFIELD>(&section(), fieldTypeOf(design), false, box.x, box.y, box.width,
                                                box.height, FIELDNAMEPLACEMENT::aboveLeft));
    if (!name.empty()) field.name = name;
    frame(field, design.isEnabled ? platform::color::white : palette::tint);

    // Without a title text the name serves as the title. An empty one means no title, and the
    // value then gets the field's full height.
    const std::string title = design.titleText.value_or(name);
    field.title = title.empty() ? nullptr : makeText(field, title, {padding, titleTop}, Style::fieldLabel);
    shapeField(field, design, title.empty() ? 0 : titleTop + titleHeight);
    field.fieldId = built->GETNEXTFIELDID();
    built->REMEMBERFIELD(field);
    finishField(field, design);
}

// Shared by fields and table cells; `top` is where the room for the value starts, 0 for a cell.
// The restriction is set first, so that it is in place when the default text goes through the
// field's VERIFYINPUT.
void Workbench::shapeField(FORMFIELD& field, const Field& design, Coord top) {
    field.autoSize = false;
    field.lookUpOnEdit = false;
    field.scriptReferenced = false;
    field.required = design.isRequired;
    field.enabled = design.isEnabled;
    field.visibility = design.isVisible;
    if (design.makeRestriction) field.restriction = design.makeRestriction();
    if (!design.helpText.empty()) field.helpText = design.helpText;
    if (!design.defaultText.empty())
        field.defaultValue = field.VERIFYINPUT(*makeRef<MultiParagraph>(design.defaultText));
    field.choiceFieldP() ? addSelectionItems(field, design, top) : shapeInputArea(field, design, top);
}

void Workbench::shapeInputArea(FORMFIELD& field, const Field& design, Coord top) {
    const bool isList = design.kind != Field::Kind::text;
    const Coord room = field.height - top;
    // Single-line text is centred: with a height of 440 and a top of 180 the room is 260, the
    // inset (260 - 180) / 2 = 40, and the area one line high, 180. Too little room gives an inset
    // of 0, not a negative one.
    const Coord inset = isList ? padding / 4 : design.isMultiLine ? padding / 2 : std::max(room - lineHeight, 0) / 2;
    const Coord side = isList ? inset : padding;

    INPUTFIELD& area = *field.GETINPUTFIELD();
    area.objectId = built->nextObjectId();
    area.x = side;
    area.y = top + inset;
    area.width = field.width - 2 * side;
    area.height = room - 2 * inset;
    // Side and margin add up to the padding, so the contents start 60 from the field's edge both
    // in a list (15 + 45) and in plain text (60 + 0).
    area.margin = padding - side;
    area.text = richText("", Style::fieldValue, design.isRightAligned);
    area.singleLine = !design.isMultiLine;
    area.horzScroll = !design.isMultiLine;
    area.vertScroll = design.isMultiLine;
    area.wrapText = design.isMultiLine;
    if (!isList) return;

    area.controlType =
        design.kind == Field::Kind::listBox ? INPUTFIELDCONTROLTYPE::listBox : INPUTFIELDCONTROLTYPE::comboBox;
    area.sortedList = design.isSorted;
    area.editableCombo = design.isEditable;
    field.dataSourceKind = DataSourceKind::list;
    // Made even when there are no choices, so that the field has an empty list rather than none.
    field.sourceValues.emplace();
    for (const std::string& choice : design.choices) field.sourceValues->push_back(makeRef<MultiParagraph>(choice));
}

void Workbench::addSelectionItems(FORMFIELD& field, const Field& design, Coord top) {
    // At least 1, so that a field without choices does not lead to a division by zero.
    const auto count = static_cast<Coord>(std::max<size_t>(design.choices.size(), 1));
    const Coord width = (field.width - 2 * padding) / (design.isInARow ? count : 1);
    const Coord height = (field.height - top) / (design.isInARow ? 1 : count);
    // Three choices in a row in a field 3600 wide get (3600 - 120) / 3 = 1160 each. Stacked below
    // a title in a field 960 high they get (960 - 180) / 3 = 260 each, and the first starts at 180
    // + 40 = 220.
    Point at{padding, top + std::max(height - lineHeight, 0) / 2};
    for (const std::string& choice : design.choices) {
        Owned<SELECTIONITEM> item = field.fieldType == FIELDTYPE::checkBoxes
                                        ? makeItem<CHECKBOX, RECT>(field, at, width)
                                        : makeItem<RADIOBUTTON, VFELLIPSE>(field, at, width);
        item->objectId = built->nextObjectId();
        item->mark->objectId = built->nextObjectId();
        // The fill of a radio button's mark is the colour of its dot.
        item->mark->fillColor = typep(item.get(), type::radioButton) ? palette::accent : platform::color::white;
        item->setNameText(makeText(*item, choice, {at.x + labelIndent, at.y + labelDrop}, Style::body));
        item->itemValue = makeRef<MultiParagraph>(choice);
        field.graphics.push_back(std::move(item));
        (design.isInARow ? at.x : at.y) += design.isInARow ? width : height;
    }
}

// The deferred step refers to the design and the field, so both must live until finish() runs it.
// Waiting lets nextField and signedFields name fields that are added later; a name that is still
// unknown then makes fieldNamed() throw. The design's own `finish` comes last and so can change
// what was set before.
void Workbench::finishField(FORMFIELD& field, const Field& design) {
    addFieldScripts(field, design);
    later([this, &field, &design] {
        if (!design.nextField.empty()) field.nextFieldId = fieldNamed(design.nextField).fieldId;
        if (auto* terms = as<SIGNATURERESTRICT>(field.restriction.get())) {
            for (const std::string& name : design.signedFields)
                terms->coveredFieldIds.push_back(fieldNamed(name).fieldId);
        }
        if (design.finish) design.finish(field);
    });
}

// Cells get their ids from left to right before `shapeCell` sees them. The columns must be in the
// table already, as the cells are made from them.
void Workbench::addRow(TABLE& table, const std::function<void(FORMFIELD&, size_t)>& shapeCell,
                       const std::function<FIELDTYPE(size_t)>& typeOfCell) {
    TABLEROW& row = table.appendRow(rowHeight, [&](TABLEROW& owner, TABLECOLUMN& column) {
        return makeOwned<TABLEFIELD>(&owner, typeOfCell(column.index), column.width, rowHeight);
    });
    row.objectId = built->nextObjectId();
    frame(row);
    row.borders = border::top;
    for (size_t column = 0; column < row.fields.size(); ++column) {
        FORMFIELD& cell = *row.fields[column];
        cell.objectId = built->nextObjectId();
        cell.fieldId = built->GETNEXTFIELDID();
        built->REMEMBERFIELD(cell);
        shapeCell(cell, column);
    }
}

void Workbench::addTable(const std::string& name, const Table& design) {
    const std::vector<Column>& columns = design.columns;
    const bool headed = std::any_of(columns.begin(), columns.end(), [](auto& each) { return !each.heading.empty(); });
    // The two flags count as one row each: five rows with headings and totals need 260 * 7 = 1820.
    // The width can be 0 because only x and y go to the table.
    const Box box = placeFor(design.place, 0, rowHeight * (design.rows + headed + design.columnTotals));
    TABLE& table = add(makeOwned<TABLE>(&section(), box.x, box.y));
    if (!name.empty()) table.tableName = name;
    // Sets the options part of the table in one go and by position, so the order must be that of
    // the members of TableOptions.
    static_cast<TableOptions&>(table) = {design.grows, design.rowTotals, design.columnTotals, design.scrollBar, headed};
    frame(table, platform::color::white);
    for (const Column& column : columns) {
        TABLECOLUMN& added = table.appendColumn(column.width);
        added.objectId = built->nextObjectId();
        frame(added);
        added.borders = border::left;
    }

    const auto label = [&](FORMFIELD& cell, std::string_view text, Style style, bool alignRight) {
        // The text starts (260 - 180) / 2 + 3 * 20 / 2 = 70 below the cell's top. Label cells skip
        // shapeField(), so the flags are set here.
        const Box place{padding, (rowHeight - lineHeight) / 2 + 3 * labelDrop / 2, cell.width - 2 * padding,
                        lineHeight};
        cell.autoSize = false;
        cell.enabled = true;
        cell.scriptReferenced = false;
        if (!text.empty()) cell.title = makeText(cell, text, place, style, alignRight);
    };
    const auto heading = [&](FORMFIELD& cell, size_t i) {
        label(cell, columns[i].heading, Style::heading, columns[i].cell.isRightAligned);
    };
    const auto entry = [&](FORMFIELD& cell, size_t i) {
        shapeField(cell, columns[i].cell, 0);
        finishField(cell, columns[i].cell);
    };
    const auto total = [&](FORMFIELD& cell, size_t i) {
        if (columns[i].totalLabel) return label(cell, *columns[i].totalLabel, Style::total, true);
        // `sum` ends with this call, so it must not go to finishField(), whose deferred step would
        // still refer to it.
        Field sum = restricted(columns[i].cell.makeRestriction).disabled().alignRight();
        shapeField(cell, sum, 0);
        // Replaces the text in the field value style that shapeInputArea() has just put there.
        cell.GETINPUTFIELD()->text = richText("", Style::total, true);
        // The limits hold for one entry, not for the sum.
        if (auto* number = as<NumberRestrict>(cell.restriction.get())) number->minimum = number->maximum = nullptr;
    };

    if (headed) {
        addRow(table, heading, [](size_t) { return FIELDTYPE::label; });
        table.rows.back()->fillColor = palette::tint;
    }
    for (int row = 0; row < design.rows; ++row) {
        addRow(table, entry, [&](size_t i) { return fieldTypeOf(columns[i].cell); });
    }
    if (design.columnTotals) {
        addRow(table, total, [&](size_t i) { return columns[i].totalLabel ? FIELDTYPE::label : FIELDTYPE::input; });
        table.rows.back()->fillColor = palette::tint;
    }
    // Queued after the steps of the cells, so it sees them finished. The design has to live until
    // then.
    if (design.finish) later([&] { design.finish(table); });
}

}  // namespace vireo::samples
