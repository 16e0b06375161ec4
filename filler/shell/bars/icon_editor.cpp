/*
 * Runs a modal dialog in which an icon is painted pixel by pixel and given a description and a
 * macro. A mouse event on the grid goes through IconGrid from a point to a pixel, changes the
 * bitmap and invalidates the areas that show it; draw then repaints them from the members.
 * Whatever replaces the bitmap has to go through takeBitmap, which keeps the colours and the
 * colour bar in step with it. The typed texts reach the icon only in save.
 */
#include "filler/shell/bars/icon_editor.h"

#include <algorithm>
#include <array>

#include "fcore/text/window/message_box.h"
#include "filler/shell/frame/dialogs.h"
#include "filler/shell/help/help_topics.h"
#include "platform/gui/canvas.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/dialog.h"
#include "platform/system/files.h"

namespace vireo {
namespace {

using platform::Brush;
using platform::Color;
using platform::MouseButton;
using platform::Point;
using platform::Rect;
using platform::Size;
namespace id = iconEditor;

constexpr Size gridBox{325, 325};
constexpr Size barBox{224, 224};
// One pixel more on each side than the largest icon, for the border that drawActualSize paints.
constexpr Size sampleBox{IconBitmap::largestSide + 2, IconBitmap::largestSide + 2};
constexpr int gridFrame = 3;
constexpr int longestDescription = 120;
constexpr int longestMacroName = 81;

platform::Layout editorLayout() {
    using namespace platform::layout;
    return column({
        row({drawnArea(id::grid, gridBox),
             column({grid(2, {label("Actual size:"), label("Mouse buttons:"), drawnArea(id::actualSize, sampleBox),
                              drawnArea(id::buttonColors, sampleBox)}),
                     drawnArea(id::colorBar, barBox)})}),
        fields(
            {{"&Description:", edit(id::description).limit(longestDescription)},
             {"&Macro:", row({edit(id::macroName).limit(longestMacroName), dropDownList(id::macroFiles).width(18)})}}),
        buttons({button(id::create, "&New Icon"), button(id::paste, "&Paste"), space(),
                 button(id::save, "&Save").asDefault(), cancelButton()}),
    });
}

void drawSwatch(platform::Canvas& canvas, Rect box, Color color) {
    canvas.fillRectangle(box, Brush::solid(color));
}

Rect grown(Rect box, int by) {
    return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

// The dialog's handlers capture this, so an editor must stay at its address and must not be copied
// or moved once it is constructed.
class IconEditor {
public:
    explicit IconEditor(CustomIcon start) : dialog("RS_EDITICON", "Edit Icon", editorLayout()) {
        dialog.drawItem = [this](const platform::DrawItemEvent& item) { draw(item); };
        dialog[id::grid].mouseHandler = [this](const platform::MouseEvent& event) { paint(event); };
        dialog[id::colorBar].mouseHandler = [this](const platform::MouseEvent& event) { pickColor(event); };
        dialog.on(id::colorBar, platform::Notification::doubleClicked, [this] {
            // Both presses have been taken as choices for the left button.
            rightColor = std::exchange(leftColor, leftBeforePresses.front());
        });
        dialog.on(id::macroFiles, [this] { dialog[id::macroName].setText(dialog[id::macroFiles].text()); });
        dialog.on(id::create, [this] {
            load({});
            // Left on the button, the focus would make it the default, and the next Enter would wipe a new drawing.
            dialog[id::description].setFocus();
        });
        dialog.on(id::paste, [this] { paste(); });
        dialog.on(id::save, [this] { save(); });
        // The filter passes on the result of paste, which is false when the clipboard holds no
        // picture. That leaves the keys free for pasting text into the edit fields.
        for (const int control :
             {id::description, id::macroName, id::create, id::paste, id::save, platform::idCancel}) {
            dialog[control].keyFilter = [this](const platform::KeyEvent& key) { return pasteKeyP(key) && paste(); };
        }
        for (const platform::Path& file : platform::listFolder(macroFolder())) {
            if (file.hasExtension(".tmc")) dialog[id::macroFiles].addItem(file.fileName().text());
        }
        dialog[id::macroFiles].select(platform::Control::noSelection);
        dialog[id::macroFiles].show(dialog[id::macroFiles].itemCount() > 0);
        load(std::move(start));
    }

    std::optional<int> run() { return RUNDIALOGBOX(dialog, topic::tileBar) ? std::optional(icon.id) : std::nullopt; }

private:
    static bool pasteKeyP(const platform::KeyEvent& key) {
        return (key.control && key.key == platform::keyOf('V')) || (key.shift && key.key == platform::Key::insert);
    }

    void load(CustomIcon next) {
        icon = std::move(next);
        dialog[id::description].setText(icon.description);
        dialog[id::macroName].setText(icon.macro);
        takeBitmap();
    }

    // To be called after each change of icon.bitmap. A colour table that is not empty must have at
    // least two entries, the first for the left button and the second for the right; without a
    // table the buttons start with black and white.
    void takeBitmap() {
        const std::vector<Color>& table = icon.bitmap.colorTable();
        leftColor = table.empty() ? platform::color::black : table[0];
        rightColor = table.empty() ? platform::color::white : table[1];
        bar = icon.bitmap.colorBar();
        for (const int area : {id::grid, id::actualSize, id::buttonColors, id::colorBar}) dialog[area].invalidate();
    }

    /// False when the clipboard holds no picture.
    bool paste() {
        const platform::Image picture = platform::clipboardImage();
        if (!picture) return false;
        // The picture is fitted to the present size of the icon, not the other way round. This
        // goes on to takeBitmap and not to load, which would overwrite the texts typed so far with
        // the stored ones.
        icon.bitmap = IconBitmap(picture.scaled(icon.bitmap.size()));
        takeBitmap();
        return true;
    }

    void save() {
        icon.description = dialog[id::description].text();
        // An untouched macro keeps its stored form; a changed one is taken relative to the macro
        // folder. After a failed save the field may still differ from icon.macro, and a second
        // attempt then works out the same path from the field again.
        if (const std::string macro = dialog[id::macroName].text(); macro != icon.macro) {
            icon.macro = macro.empty() ? "" : (macroFolder() / platform::Path::fromStored(macro)).stored();
        }
        if (saveCustomIcon(icon)) return dialog.end(platform::Dialog::accepted);
        DllErrorMessageString(&dialog, "The icon could not be saved.");
    }

    void paint(const platform::MouseEvent& event) {
        const auto pixel = IconGrid(gridBox, icon.bitmap.size()).pixelAt(event.position);
        if (!pixel) return;
        // The held state decides, so with both buttons down the left colour wins.
        icon.bitmap.setPixel(*pixel, event.leftDown ? leftColor : rightColor);
        dialog[id::grid].invalidate();
        dialog[id::actualSize].invalidate();
    }

    // Two colours take 2 columns, up to 16 take 8, and more take 16. The side is 224 / 8 = 28
    // pixels, or 224 / 16 = 14 for 16 columns, so 256 colours fill the box exactly. There, index
    // 20 lands in column 4 of row 1, at 56, 14.
    Rect swatchOf(size_t index) const {
        const int columns = bar.size() == 2 ? 2 : bar.size() <= 16 ? 8 : 16;
        const int side = barBox.width / std::max(columns, 8);
        const int position = static_cast<int>(index);
        return Rect::at({position % columns * side, position / columns * side}, {side, side});
    }

    void pickColor(const platform::MouseEvent& event) {
        for (size_t index = 0; event.button != MouseButton::none && index < bar.size(); ++index) {
            if (!swatchOf(index).contains(event.position)) continue;
            if (event.button == MouseButton::right) {
                rightColor = bar[index];
            } else {
                // Keeps the last two former left colours for the double click. With black on the
                // left, a double click on red records black, then red, leaving black in front; the
                // doubleClicked handler then gives red to the right button and black back to the
                // left.
                leftBeforePresses = {leftBeforePresses.back(), std::exchange(leftColor, bar[index])};
            }
        }
        dialog[id::buttonColors].invalidate();
    }

    void draw(const platform::DrawItemEvent& item) const {
        switch (item.id) {
        case id::grid: return drawGrid(item.canvas);
        case id::actualSize: return drawActualSize(item.canvas, item.bounds);
        case id::buttonColors: return drawMouse(item.canvas, item.bounds);
        default: return drawColorBar(item.canvas);
        }
    }

    void drawColorBar(platform::Canvas& canvas) const {
        for (size_t i = 0; i < bar.size(); ++i) {
            const Rect swatch = grown(swatchOf(i), -1);
            drawSwatch(canvas, swatch, platform::color::border);
            // Other colours cover the border swatch completely; white is drawn one pixel smaller
            // all round, so that a rim remains to show it.
            drawSwatch(canvas, bar[i] == platform::color::white ? grown(swatch, -1) : swatch, bar[i]);
        }
    }

    void drawGrid(platform::Canvas& canvas) const {
        const Size size = icon.bitmap.size();
        const IconGrid grid(gridBox, size);
        drawSwatch(canvas, grown(grid.bounds, gridFrame), platform::color::darkGray);
        drawSwatch(canvas, grid.bounds, platform::color::workspace);
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                const Rect cell = grid.cellOf({x, y});
                // Each cell is painted one pixel short at the right and bottom, where the
                // workspace colour filled in before shows through as grid lines.
                drawSwatch(canvas, {cell.left, cell.top, cell.right - 1, cell.bottom - 1}, icon.bitmap.pixel({x, y}));
            }
        }
    }

    void drawActualSize(platform::Canvas& canvas, Rect box) const {
        const Size size = icon.bitmap.size();
        const Rect place = Rect::at({(box.width() - size.width) / 2, (box.height() - size.height) / 2}, size);
        drawSwatch(canvas, box, platform::color::border);
        drawSwatch(canvas, grown(box, -1), platform::color::white);
        canvas.drawImage(place, icon.bitmap.image());
    }

    void drawMouse(platform::Canvas& canvas, Rect box) const {
        constexpr int round = 18;
        const Rect body{box.left + 11, box.top + 2, box.right - 11, box.bottom - 2};
        const Point middle = body.centre();
        canvas.setPen({platform::PenStyle::solid, 1, platform::color::darkGray});
        canvas.drawRoundedRectangle(body, {round, round, round, round});
        canvas.setBrush(Brush::solid(leftColor));
        // The left half reaches one pixel past the middle, where the right half begins, so that
        // their outlines meet in one line.
        canvas.drawRoundedRectangle({body.left, body.top, middle.x + 1, middle.y}, {round, 0, 0, 0});
        canvas.setBrush(Brush::solid(rightColor));
        canvas.drawRoundedRectangle({middle.x, body.top, body.right, middle.y}, {0, round, 0, 0});
    }

    platform::Dialog dialog;
    CustomIcon icon;
    std::vector<Color> bar;
    Color leftColor = platform::color::black;
    /// What the left button had before each of its last two presses on the bar.
    std::array<Color, 2> leftBeforePresses{};
    Color rightColor = platform::color::white;
};

}  // namespace

// Picks the largest whole cell size that suits both directions, keeping cells square. For 32 by 32
// in a box of 325, (325 - 3) / (32 + 3) gives 9, and the grid starts at (325 - 288 - 9) / 2 = 14.
// The value of cell is used for bounds, so cell must stay declared before it.
IconGrid::IconGrid(Size box, Size icon)
    : cell(std::min((box.width - gridFrame) / (icon.width + gridFrame),
                    (box.height - gridFrame) / (icon.height + gridFrame))),
      bounds(Rect::at({(box.width - icon.width * cell - cell) / 2, (box.height - icon.height * cell - cell) / 2},
                      {icon.width * cell, icon.height * cell})) {}

std::optional<Point> IconGrid::pixelAt(Point point) const {
    // This has to come before the division, which rounds towards zero and would count a point just
    // left of the grid as column 0. In a grid that starts at 14 with cells of 9, x = 100 gives 86
    // / 9 = 9.
    if (!bounds.contains(point)) return std::nullopt;
    return Point{(point.x - bounds.left) / cell, (point.y - bounds.top) / cell};
}

Rect IconGrid::cellOf(Point pixel) const {
    return Rect::at({bounds.left + pixel.x * cell, bounds.top + pixel.y * cell}, {cell, cell});
}

std::optional<int> editCustomIcon(CustomIcon icon) {
    return IconEditor(std::move(icon)).run();
}

}  // namespace vireo
