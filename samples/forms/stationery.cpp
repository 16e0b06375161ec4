/*
 * Gives the sample forms their common look: letterhead, section headings and footer, placed on a
 * grid of twelve columns. The functions only record steps in the template they are given, so they
 * can be mixed freely with its own fields.
 */
#include "samples/forms/stationery.h"

#include "filler/document/fields/form_field.h"
#include "filler/document/fields/input_field.h"
#include "filler/document/form/form.h"
#include "samples/workbench.h"

namespace vireo::samples {
namespace {

/// A sail over two waves.
constexpr std::string_view logo = R"(
<svg xmlns="http://www.w3.org/2000/svg" width="180" height="180" viewBox="0 0 90 90">
  <rect width="90" height="90" rx="16" fill="#174a6e"/>
  <path d="M47 12 C60 24 67 38 69 54 L47 54 Z" fill="#ffffff"/>
  <path d="M42 22 L42 54 L21 54 C28 45 36 34 42 22 Z" fill="#f2b441"/>
  <path d="M15 65 Q22.5 59 30 65 Q37.5 71 45 65 Q52.5 59 60 65 Q67.5 71 75 65" fill="none" stroke="#ffffff"
        stroke-width="3.5"/>
  <path d="M15 75 Q22.5 69 30 75 Q37.5 81 45 75 Q52.5 69 60 75 Q67.5 81 75 75" fill="none" stroke="#7fb8d8"
        stroke-width="3.5"/>
</svg>)";

// The body of a page has to end above this, since nothing moves the footer down.
constexpr Coord footerTop = 10130;

}  // namespace

Box columns(int first, int count, Coord top, Coord height) {
    // 7500 / 12 is 625, without remainder. columns(6, 3, top) starts at 250 + 3750 = 4000 and is
    // 1875 wide. Nothing checks the range: first + count above 12 runs past the right edge at
    // 7750.
    constexpr Coord columnWidth = contentWidth / 12;
    return {leftEdge + first * columnWidth, top, count * columnWidth, height};
}

void addLetterhead(Template& form, const std::string& title, const std::string& subtitle) {
    // The company's name and address end at 3830 and the right half begins at 4000, so the
    // right-aligned title stays clear of them. The coloured bar ends at 1055, above bodyTop.
    form.picture(platform::Image::fromSvg(logo), {leftEdge, 250, 660, 660})
        .label("Saltmarsh Instruments", {1030, 320, 2800, 200}, Style::total)
        .label("14 Quay Street, Port Ellery\nTelephone (555) 014-2200", {1030, 530, 2800, 340}, Style::note)
        .label(title, columns(6, 6, 280, 380), Style::title, true)
        .label(subtitle, columns(6, 6, 665, 170), Style::note, true)
        .panel(columns(0, 12, 1030, 25), palette::accent)
        // The letterhead prints in colour.
        .with([](Form& built) { built.printOrientation = true; });
}

void addHeading(Template& form, const std::string& text, Coord top) {
    // 180 high within a headingHeight of 220, which leaves 40 before the fields.
    form.label(text, columns(0, 12, top, 180), Style::heading);
}

void addFooter(Template& form, const std::string& formNumber, const std::string& remark) {
    form.line(columns(0, 12, footerTop, 0), palette::rule)
        .label(remark, columns(0, 9, footerTop + 50, 170), Style::note)
        .label(formNumber, columns(9, 3, footerTop + 50, 170), Style::note, true);
}

void keepTextsInTheirBoxes(Template& form) {
    form.with([](Form& built) {
        built.forEachField([](FORMFIELD& field) {
            INPUTFIELD* area = field.GETINPUTFIELD();
            // Only text fields are changed; numbers and dates keep their scrolling, and fields
            // without an input area are passed over.
            if (area && typep(field.restriction.get(), type::stringRestrict))
                area->horzScroll = area->vertScroll = false;
        });
    });
}

// Both forms offer this list. The leave request's role script compares with "Marketing" and
// "Sales", so a change to either name belongs there as well.
std::vector<std::string> departments() {
    return {"Engineering", "Finance", "Marketing", "Personnel", "Production", "Sales"};
}

}  // namespace vireo::samples
