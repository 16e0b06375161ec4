#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "fcore/object/core/scoped.h"
#include "fcore/text/rich/multi_paragraph.h"
#include "filler/document/form/form.h"
#include "filler/document/form/section.h"
#include "samples/template_builder.h"

namespace vireo {
class MENUITEM;
class TEXT;
enum class FIELDTYPE : uint8_t;
}  // namespace vireo

namespace vireo::samples {

namespace palette {
constexpr Color ink = platform::rgb(33, 37, 41);
constexpr Color caption = platform::rgb(90, 100, 112);
constexpr Color rule = platform::rgb(176, 186, 198);
constexpr Color accent = platform::rgb(23, 74, 110);
constexpr Color tint = platform::rgb(232, 239, 245);
}  // namespace palette

/// A template while it is being built. Meanwhile the form model takes no notice of any open window.
class Workbench {
public:
    explicit Workbench(std::string_view name);

    Form& form() { return *built; }
    /// Runs what was put off, and hands the template over.
    Owned<Form> finish();
    /// Puts something off until all fields exist.
    void later(std::function<void()> step) { lastSteps.push_back(std::move(step)); }

    void startPage();
    /// The given place, or else one below all that is on the page, which may be a new page.
    Box placeFor(const std::optional<Box>& given, Coord width, Coord height);
    SECTION& section();
    /// Puts a graphic on the page.
    template <class T>
    T& add(Owned<T> graphic) {
        graphic->objectId = built->nextObjectId();
        return section().ADDGRAPHIC(std::move(graphic));
    }

    Ref<MultiParagraph> richText(std::string_view text, Style style, bool alignRight = false) const;
    /// A text without frame or fill. One whose box has no width is as wide as its lines.
    Owned<TEXT> makeText(Superior& owner, std::string_view text, Box box, Style style, bool alignRight = false);
    /// Gives an object the procedure for one of its events, unless `body` is empty.
    static void addScript(ScriptableObject& owner, int8_t kind, std::string_view parameters, std::string_view body);

    void addField(const std::string& name, const Field& design);
    void addTable(const std::string& name, const Table& design);
    void addMenuItem(const std::string& popup, const std::string& name, const std::string& caption,
                     std::string_view body);
    void addMenuCommand(const std::string& popup, const std::string& caption, int command);

private:
    MENUITEM& appendToMenu(const std::string& popup, const std::string& caption);
    /// Marks the unnamed fields that the scripts mention, so that the form's module declares them.
    void markReferencedFields();
    void shapeField(FORMFIELD& field, const Field& design, Coord top);
    void shapeInputArea(FORMFIELD& field, const Field& design, Coord top);
    void addSelectionItems(FORMFIELD& field, const Field& design, Coord top);
    static void addFieldScripts(FORMFIELD& field, const Field& design);
    void finishField(FORMFIELD& field, const Field& design);
    void addRow(TABLE& table, const std::function<void(FORMFIELD&, size_t column)>& shapeCell,
                const std::function<FIELDTYPE(size_t column)>& typeOfCell);
    FORMFIELD& fieldNamed(const std::string& name) const;

    Scoped<FormView*> noWindow;
    Scoped<bool> noIdsOrColors;
    Scoped<bool> noUndo;
    Owned<Form> built;
    Scoped<Form*> formBeingRead;
    Coord nextTop = 0;
    std::vector<std::function<void()>> lastSteps;
};

}  // namespace vireo::samples
