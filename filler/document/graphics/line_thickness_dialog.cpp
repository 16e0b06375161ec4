/*
 * Runs the dialog in which the five preset line thicknesses are edited. The presets are globals in
 * inches; they are shown in the unit of the active view, checked as entries change, and converted
 * back only after the dialog was confirmed. The new values then go both to the globals and to the
 * form, which is marked as modified. Without an active view nothing opens, and cancelling leaves
 * everything as it was.
 */
#include "filler/document/graphics/line_thickness_dialog.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "fcore/object/settings/help.h"
#include "fcore/text/window/message_box.h"
#include "fcore/text/window/window_utilities.h"
#include "filler/document/form/form.h"
#include "filler/document/form/form_globals.h"
#include "filler/document/host/application.h"
#include "filler/document/host/form_view.h"
#include "filler/document/host/status_line.h"
#include "platform/gui/dialog.h"

namespace vireo {
namespace {

constexpr std::array presets{&_LINE1THICKNESS, &_LINE2THICKNESS, &_LINE3THICKNESS, &_LINE4THICKNESS, &_LINE5THICKNESS};
constexpr int presetCount = presets.size();

// Samples and entries are numbered in the order of the presets, so an id minus the first one is
// the index. Sample 1557 therefore shows presets[2]. With more presets the ranges must still not
// meet.
constexpr int firstSampleId = 1555;
constexpr int firstEntryId = 1565;
constexpr int unitId = 1575;

constexpr HelpId helpTopic = 200350;
constexpr Coord thickest = 100000;
constexpr float _LINEMENUMARGIN = 0.12f;  // inches
constexpr platform::Size samplePixels{150, 24};

platform::Layout thicknessLayout() {
    using namespace platform::layout;
    std::vector<std::pair<std::string, platform::Layout>> rows;
    for (int i = 0; i < presetCount; ++i) {
        rows.emplace_back("Line &" + std::to_string(i + 1) + ":",
                          row({edit(firstEntryId + i).width(8), drawnArea(firstSampleId + i, samplePixels)}));
    }
    rows.emplace_back("Unit:", label(unitId));
    return column({fields(std::move(rows)), okCancel()});
}

int inchesToPixels(float inches) {
    return makeCoord(inches * platform::pixelsPerInch);
}

void drawSample(const platform::DrawItemEvent& item) {
    const int margin = inchesToPixels(_LINEMENUMARGIN);
    const int y = item.bounds.centre().y;
    // Puts back the canvas's brush and pen when the function ends.
    const platform::Canvas::Saved saved(item.canvas);
    item.canvas.setBrush(platform::Brush::solid(platform::color::lightGray));
    item.canvas.drawRectangle(item.bounds);
    // The sample shows the stored preset, not the text in the entry, since presets change only
    // after the dialog has closed.
    item.canvas.setPen({.width = inchesToPixels(*presets[item.id - firstSampleId])});
    item.canvas.drawLine({item.bounds.left + 2 * margin, y}, {item.bounds.right - margin, y});
}

void checkEntry(const FormView& view, platform::Dialog& dialog, int id) {
    bool ok = false;
    const Coord entered = view.getCoordFromDialog(dialog, id, ok);
    if (!ok) return beep("The thickness is not a length");
    // The entry is rewritten only if it was out of range: 150000 becomes 100000, while 500 stays
    // as typed. Text that is no length gets a beep and is left for the user to correct.
    if (const Coord held = coerceBounds(entered, 0, thickest); held != entered) {
        view.setCoordIntoDialog(dialog, id, held);
    }
}

void LINEDEFINEDLGPROC(const FormView& view, platform::Dialog& dialog) {
    dialog.help = [] { showItemHelp(helpTopic); };
    dialog.drawItem = drawSample;
    dialog[unitId].setText(GETCOORDSYSTEMUNITS(view.surface.coordinateSystem));
    for (int i = 0; i < presetCount; ++i) {
        const int id = firstEntryId + i;
        view.setCoordIntoDialog(dialog, id, view.surface.convert_inches_to_coord(*presets[i]));
        // The id is captured by value because it ends with each turn of the loop. View and dialog
        // are captured by reference and belong to the caller, which keeps them until the dialog is
        // done.
        dialog.on(id, [&, id] { checkEntry(view, dialog, id); });
    }
}

}  // namespace

bool DEFINELINETHICKNESSES() {
    if (!_STATE) return false;
    FormView& view = *_STATE;
    platform::Dialog dialog("LINEDEFINE", "Line Thicknesses", thicknessLayout());
    LINEDEFINEDLGPROC(view, dialog);
    if (!runDialogBox(dialog, _HMAINWND)) return false;

    std::array<float, presetCount> inches{};
    for (int i = 0; i < presetCount; ++i) {
        // The range is applied again because checkEntry only beeps or corrects; it does not keep
        // the dialog from being confirmed.
        const Coord entered = view.getCoordFromString(dialog[firstEntryId + i].text());
        *presets[i] = inches[i] = view.surface.convert_coord_to_inches(coerceBounds(entered, 0, thickest));
    }
    view.modify();
    view.form.SETTHICKNESSES(inches);
    return true;
}

}  // namespace vireo
