// The scripts of a template, and the menu items that run them.

#include <algorithm>
#include <set>

#include "filler/connect/scripting/form_parts.h"
#include "filler/connect/scripting/module_text.h"
#include "filler/document/tables/table_field.h"
#include "filler/document/tables/table_parts.h"
#include "filler/shell/menus/standard_menus.h"
#include "platform/system/code_page.h"
#include "samples/workbench.h"

namespace vireo::samples {
namespace {

constexpr std::string_view rowMark = "{row}";
constexpr std::string_view windowPopup = "&Window";

// Lets one design serve all rows of a table: in a cell's script each {row} becomes the label of
// the cell's row, so Qty{row} turns into Qty3 in a row labelled 3. Outside a table the body stays
// as it is.
std::string forRowOf(const FORMFIELD& field, std::string body) {
    const auto* cell = as<TABLEFIELD>(&field);
    for (size_t at = 0; cell && (at = body.find(rowMark, at)) != std::string::npos;) {
        body.replace(at, rowMark.size(), cell->row->GETLABEL());
    }
    return body;
}

// Adds each run of name characters in capitals: `Total = Price` adds TOTAL and PRICE. The line is
// not parsed, so words within quotes count too, and a line that ends in other characters also adds
// an empty word.
void noteWords(std::string_view line, std::set<std::string>& words) {
    for (auto end = line.begin(); end != line.end();) {
        const auto start = std::find_if(end, line.end(), validScriptNameCharP);
        end = std::find_if_not(start, line.end(), validScriptNameCharP);
        words.insert(platform::toUpper(std::string_view(start, end)));
    }
}

Owned<MENUITEM> makeItem(MENUITEM::Kind kind, const std::string& caption) {
    Owned<MENUITEM> item = makeOwned<MENUITEM>();
    item->kind = kind;
    item->caption = caption;
    return item;
}

MenuItems itemsOf(const platform::Menu& menu) {
    using Kind = MENUITEM::Kind;
    MenuItems items;
    for (const platform::MenuItem& entry : menu.items) {
        const Kind kind = entry.popup ? Kind::popup : entry.isSeparator() ? Kind::separator : Kind::command;
        MENUITEM& item = *items.emplace_back(makeItem(kind, entry.text));
        item.commandId = entry.command;
        if (entry.popup) item.subItems = itemsOf(*entry.popup);
    }
    return items;
}

// Captions are compared exactly, ampersands included. A missing pop-up goes before the Window one;
// if that is missing too, the search gives end() and the new one goes last.
MENUITEM& popupTitled(MenuItems& bar, const std::string& title) {
    const auto find = [&](std::string_view caption) {
        return std::find_if(bar.begin(), bar.end(), [=](const auto& item) { return item->caption == caption; });
    };
    const auto found = find(title);
    return **(found != bar.end() ? found : bar.insert(find(windowPopup), makeItem(MENUITEM::Kind::popup, title)));
}

}  // namespace

// The script's name is asked of the owner here, so the owner should have its own name by then;
// addMenuItem() sets menuName first for that.
void Workbench::addScript(ScriptableObject& owner, int8_t kind, std::string_view parameters, std::string_view body) {
    if (body.empty()) return;
    const std::string name = owner.getFullScriptName(kind).value_or("");
    owner.scripts.push_back(makeOwned<Script>(name, kind, parameters, body, &owner));
}

void Workbench::addFieldScripts(FORMFIELD& field, const Field& design) {
    const auto add = [&](FieldScript kind, const std::string& body) {
        addScript(field, static_cast<int8_t>(kind), "Source AS FIELD", forRowOf(field, body));
    };
    add(FieldScript::beforeEdit, design.beforeEditScript);
    add(FieldScript::afterEdit, design.afterEditScript);
    add(FieldScript::formula, design.formulaScript);
}

MENUITEM& Workbench::appendToMenu(const std::string& popup, const std::string& caption) {
    // The form's own bar is made with the first added item, as a copy of the standard one; later
    // items find it filled and add to it.
    if (built->menuItems.empty()) built->menuItems = itemsOf(*GETMENU());
    MenuItems& items = popupTitled(built->menuItems, popup).subItems;
    return *items.emplace_back(makeItem(MENUITEM::Kind::command, caption));
}

void Workbench::addMenuCommand(const std::string& popup, const std::string& caption, int command) {
    appendToMenu(popup, caption).commandId = command;
}

void Workbench::addMenuItem(const std::string& popup, const std::string& name, const std::string& caption,
                            std::string_view body) {
    MENUITEM& item = appendToMenu(popup, caption);
    item.menuName = name;
    item.fixedCommand = false;
    addScript(item, 0, "", body);
}

// Generates the module as it stands, collects the words of its scripts and marks the fields whose
// script names are among them. Both sides are in capitals, so case makes no difference. A chance
// match marks a field as well, and no mark is taken away here.
void Workbench::markReferencedFields() {
    std::set<std::string> words;
    for (const Script* script : GENERATEMODULESCRIPT(*built, FormParts(*built), false).scripts) {
        for (const std::string& line : sourceLines(*script)) noteWords(line, words);
    }
    built->forEachField([&](FORMFIELD& field) {
        if (words.contains(platform::toUpper(*field.getScriptName()))) field.scriptReferenced = true;
    });
}

}  // namespace vireo::samples
