#include "fcore/text/font/font_controls.h"

#include <string_view>

#include "fcore/text/font/font_choices.h"
#include "fcore/text/font/font_list.h"
#include "platform/gui/canvas.h"
#include "platform/gui/dialog.h"

namespace vireo {
namespace {

constexpr std::string_view sampleText = "AaBbCcDdEeFf";

constexpr std::string_view scalableFaceMark = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">
<path d="M2.5 13.5 7 2.5h2l4.5 11M4.5 9.5h7" fill="none" stroke="#1f6f78" stroke-width="1.6"/></svg>)";

}  // namespace

void setupFontNameComboBox(platform::Control& list) {
    const platform::Image mark = platform::Image::fromSvg(scalableFaceMark);
    int index = 0;
    for (const std::string& face : fontNames()) list.setItemImage(list.addItem(face, index++), mark);
}

void setupFontSizeComboBox(platform::Control& list) {
    int index = 0;
    for (const FontChoice& size : fontSizeChoices()) list.addItem(size.text, index++);
}

void initializeWidthSizeFont(platform::Dialog& dialog) {
    setupFontNameComboBox(dialog[fontNameControl]);
    setupFontSizeComboBox(dialog[fontSizeControl]);
}

void paintFontWindowInternal(platform::Canvas& canvas, platform::Rect area, const platform::FontSpec& font) {
    const platform::Canvas::Saved saved(canvas);
    canvas.setClip(area);
    canvas.setMapMode(platform::MapMode::hiEnglish);
    canvas.setOpaqueBackground(false);
    canvas.setTextAlign(platform::TextAlign::top);
    canvas.setFont(font);
    const platform::Point centre = canvas.toLogical(area.centre());
    const platform::Size extent = canvas.textExtent(sampleText);
    canvas.drawText({centre.x - extent.width / 2, centre.y + extent.height / 2}, sampleText);
}

}  // namespace vireo
