#pragma once

// Makes templates for the samples, the tests and the benchmarks, through the form model's own writers:
//
//     Template("Order").field("Qty", integer(10, 99)).field("Note").write(folder / "Order.VTM");

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "filler/document/host/scripting.h"
#include "platform/gui/image.h"
#include "platform/system/path.h"
#include "samples/field_design.h"

namespace vireo {
class Form;
class GRAPHIC;
}  // namespace vireo

namespace vireo::samples {

class Link;
class Route;
class Workbench;

/// The text styles that every template has.
enum class Style { body, fieldLabel, fieldValue, title, heading, note, total };

/// The description of a template on letter pages. It is a plain value; nothing is made until it is built.
/// What is given no place goes below what came before it, and on to a new page when one is full.
class Template {
public:
    explicit Template(std::string name) : formName(std::move(name)) {}

    const std::string& name() const { return formName; }

    Template& description(std::string text);
    Template& password(std::string text);
    /// Starts the next page.
    Template& page();

    /// Fields get the ids 1, 2, ... in the order in which they are added, table cells row by row. An empty name leaves
    /// a field unnamed.
    Template& field(std::string fieldName, Field design = {});
    Template& table(std::string tableName, Table design);
    /// `body` holds the statements that a click runs.
    Template& button(std::string buttonName, std::string caption, std::string body = {}, std::optional<Box> box = {});

    /// A '\n' starts a new line.
    Template& label(std::string text, Box box, Style style = Style::body, bool alignRight = false);
    /// Filled, without an outline.
    Template& panel(Box box, platform::Color color);
    /// From the box's top left corner to its bottom right one.
    Template& line(Box box, platform::Color color = 0);
    Template& picture(platform::Image image, Box box);
    /// Any other graphic. It gets its object id here.
    Template& graphic(std::function<Owned<GRAPHIC>(Form&)> make);

    /// One of the form's own scripts. Declarations stand as they are; the others get their SUB around them.
    Template& script(FormScript kind, std::string body);

    /// Procedures that any script of the form may call, as they stand.
    Template& procedures(std::string source);
    /// Gives the form a menu bar of its own, the standard one, and puts an item that runs `body` at the end of the
    /// pop-up with that title. A pop-up that the bar lacks goes before "Window".
    Template& menuItem(std::string popup, std::string itemName, std::string caption, std::string body);
    /// The same for one of the filler's own commands.
    Template& menuCommand(std::string popup, std::string caption, int command);

    /// Links fields, which may come later in the template, to a database table; see link_design.h.
    Template& link(const Link& design);

    /// See route_design.h.
    Template& route(const Route& design);

    /// Changes the finished form in any other way: options, menus.
    Template& with(std::function<void(Form&)> change);

    /// These throw std::runtime_error for a description that cannot be built or written.
    Owned<Form> build() const;
    std::string bytes() const;
    /// Answers `file`.
    platform::Path write(const platform::Path& file) const;

private:
    Template& then(std::function<void(Workbench&)> step);

    std::string formName;
    std::vector<std::function<void(Workbench&)>> steps;
};

}  // namespace vireo::samples
