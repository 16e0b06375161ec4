/*
 * Builds the font dialog and draws its sample text. The constructor lays out the controls, fills
 * both lists and connects them to the drawn area: an event from either list invalidates the
 * sample, and the repaint asks markedFont for the current choice. The font's height and the
 * painting both use thousandths of an inch, so the two must be changed together.
 */
#include "fcore/text/font/font_controls.h"

#include <string_view>

#include "fcore/text/drawing/coordinates.h"
#include "fcore/text/font/font_attributes.h"
#include "fcore/text/font/font_choices.h"
#include "fcore/text/font/font_list.h"
#include "platform/gui/canvas.h"

namespace vireo {
namespace {

constexpr std::string_view sampleText = "AaBbCcDdEeFf";

constexpr std::string_view _TrueTypeBitmap = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">
<path d="M2.5 13.5 7 2.5h2l4.5 11M4.5 9.5h7" fill="none" stroke="#1f6f78" stroke-width="1.6"/></svg>)";

constexpr int sampleControl = 103;

platform::Layout fontLayout() {
    using namespace platform::layout;
    constexpr platform::Size sampleSize{360, 80};
    return column({row({column({label("&Font:"), listBox(fontNameControl).width(30).lines(8)}),
                        column({label("&Size:"), listBox(fontSizeControl).width(8).lines(8)})}),
                   drawnArea(sampleControl, sampleSize), okCancel()});
}

}  // namespace

void setupFontNameComboBox(platform::Control& list) {
    const platform::Image mark = platform::Image::fromSvg(_TrueTypeBitmap);
    int index = 0;
    for (const std::string& face : fontNames()) list.setItemImage(list.addItem(face, index++), mark);
}

void setupFontSizeComboBox(platform::Control& list) {
    int index = 0;
    // Items are added in table order with the row number as their data, so that a row can be
    // looked up again through getFontSizeFromIndex.
    for (const FontChoice& size : fontSizeChoices()) list.addItem(size.text, index++);
}

void initializeWidthSizeFont(platform::Dialog& dialog) {
    setupFontNameComboBox(dialog[fontNameControl]);
    setupFontSizeComboBox(dialog[fontSizeControl]);
}

void paintFontWindowInternal(platform::Canvas& canvas, platform::Rect area, const platform::FontSpec& font) {
    const platform::Canvas::Saved saved(canvas);
    canvas.intersectClip(area);
    // The mapping has to be set before the centre is converted, and the font before the text is
    // measured, because both results depend on them.
    canvas.setMapMode(platform::MapMode::hiEnglish);
    canvas.setOpaqueBackground(false);
    canvas.setTextAlign(platform::TextAlign::top);
    canvas.setFont(font);
    const platform::Point centre = canvas.toLogical(area.centre());
    const platform::Size extent = canvas.textExtent(sampleText);
    // In this map mode y grows upwards, so the top edge of the text lies half its height above the
    // centre, hence the plus sign.
    canvas.drawText({centre.x - extent.width / 2, centre.y + extent.height / 2}, sampleText);
}

FontDialog::FontDialog(std::string_view name, std::string_view title) : Dialog(name, title, fontLayout()) {
    initializeWidthSizeFont(*this);
    for (const int list : {fontNameControl, fontSizeControl}) on(list, [this] { (*this)[sampleControl].invalidate(); });
    // Both handlers capture this, so they belong to the object built here. The two factory
    // functions construct their result directly in the caller's object, which keeps the pointer
    // right.
    drawItem = [this](const platform::DrawItemEvent& item) {
        paintFontWindowInternal(item.canvas, item.bounds, markedFont());
    };
}

platform::FontSpec FontDialog::markedFont() const {
    const int listed = getFontSizeFromIndex((*this)[fontSizeControl].selection());
    // The "Other" row answers 0, which would give a sample without height, so it is shown at 10
    // points. A size of 14 is passed on as 140 tenths of a point, about 194 thousandths of an
    // inch.
    const int points = listed != 0 ? listed : defaultFontSize;
    return {.face = (*this)[fontNameControl].text(),
            .height = static_cast<double>(points_to_internal(CoordinateSystem::english, points * 10))};
}

}  // namespace vireo
