/*
 * Finds the parts of a form that can carry scripts, and translates between fields and the variable
 * names that stand for them. FormParts gathers the graphics, menu items and route scripts that a
 * compile needs. variableOf and fieldOfVariable are counterparts, and both treat tables with added
 * rows specially.
 */
#include "filler/connect/scripting/form_parts.h"

#include <algorithm>

#include "fcore/text/rich/multi_paragraph.h"
#include "filler/connect/routing/route.h"
#include "filler/connect/routing/route_scripts.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/form/form.h"
#include "filler/document/tables/table.h"
#include "filler/document/tables/table_field.h"

namespace vireo {

GRAPHIC* findScriptableGraphic(const Form& form, const std::function<bool(GRAPHIC&)>& accepts) {
    return form.FINDGRAPHIC([&](GRAPHIC& graphic) {
        switch (graphic.typeId()) {
        case type::formField:
        case type::tableField:
        case type::actionButton: return accepts(graphic) ? FINDGRAPHICRESULT::found : FINDGRAPHICRESULT::skipInner;
        // A table that is refused is still entered, so that its cells are offered in turn. Fields,
        // cells and buttons are not searched inside, and columns are passed over altogether.
        case type::table: return accepts(graphic) ? FINDGRAPHICRESULT::found : FINDGRAPHICRESULT::goOn;
        case type::tableColumn: return FINDGRAPHICRESULT::skipInner;
        default: return FINDGRAPHICRESULT::goOn;
        }
    });
}

bool inAddedRowP(const GRAPHIC& graphic) {
    // A cast that fails costs a walk through the whole class tree, and most graphics of a form are no cells.
    if (graphic.typeId() != type::tableField) return false;
    const auto* cell = as<TABLEFIELD>(&graphic);
    return cell && cell->modelCell();
}

std::string variableOf(const FORMFIELD& field) {
    const auto* cell = field.name ? nullptr : as<TABLEFIELD>(&field);
    const TABLE* table = cell ? cell->GETTABLE() : nullptr;
    // For an unnamed cell in the last row of a table with column totals and added rows, the name
    // comes from the first added row, same column. A cell with column index 2 there takes the
    // script name of cell 2 in that row.
    if (!table || !table->columnTotals || table->addedRows().empty() || cell->row != table->rows.back().get()) {
        return *field.getScriptName();
    }
    return *table->addedRows().front()->cell(cell->column->index)->getScriptName();
}

FORMFIELD* fieldOfVariable(const Form& form, std::string_view variable) {
    FORMFIELD* field = form.GETFIELD(variable);
    // The other direction: a name that leads to a cell of an added row stands for the last field
    // of its column. The static_cast holds because inAddedRowP has checked the type.
    return field && inAddedRowP(*field) ? static_cast<TABLEFIELD*>(field)->column->fields.back() : field;
}

// One entry for each line, not each paragraph. FormModule::sectionAt takes the length of a script
// from this count.
std::vector<std::string> sourceLines(const Script& script) {
    std::vector<std::string> lines;
    if (!script.text) return lines;
    for (const auto& paragraph : script.text->paragraphs) {
        for (const auto& line : paragraph->lines) lines.emplace_back(line->getChars());
    }
    return lines;
}

FormParts::FormParts(const Form& form) {
    findScriptableGraphic(form, [this](GRAPHIC& graphic) {
        graphics.push_back(&graphic);
        // Refusing each graphic keeps the search going to the end, so the list is complete; the
        // search's own result is not needed. The menu items below are gathered the same way.
        return false;
    });
    findMenuItem(form.menuItems, [this](MENUITEM& item) {
        menuItems.push_back(&item);
        return false;
    });
    if (ROUTE* route = walkedRoute(form)) routeScripts = vireo::routeScripts(*route);

    const auto hasScript = [](const ScriptableObject* part) { return part->anyScriptP(); };
    // Must follow the gathering above, as it looks through the filled lists. When it is false and
    // the form has no libraries, INITIALIZEVIREOSCRIPTS makes no module.
    anyScript = form.anyScriptP() || !form.moduleScripts.empty() || !routeScripts.empty() ||
                std::any_of(graphics.begin(), graphics.end(), hasScript) ||
                std::any_of(menuItems.begin(), menuItems.end(), hasScript);
}

}  // namespace vireo
