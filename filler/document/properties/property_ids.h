#pragma once

#include <cstdint>

namespace vireo {

/// The panels of the info box.
namespace panel {
constexpr uint16_t none = 0;
constexpr uint16_t rectangle = 10;
constexpr uint16_t line = 11;
constexpr uint16_t text = 12;
constexpr uint16_t form = 23;
constexpr uint16_t picture = 24;
constexpr uint16_t ellipse = 27;
constexpr uint16_t fieldText = 34;
constexpr uint16_t textInEdit = 35;
constexpr uint16_t fieldInEdit = 37;
constexpr uint16_t graphic = 39;
}  // namespace panel

/// The properties that the info box reads and sets. Lengths are texts in the user's unit, and colours are positions in
/// the palette.
namespace property {

// Of every graphic.
constexpr uint16_t left = 4097;
constexpr uint16_t top = 4098;
constexpr uint16_t width = 4099;
constexpr uint16_t height = 4100;
constexpr uint16_t right = 4101;
constexpr uint16_t bottom = 4102;
constexpr uint16_t thickness = 768;  ///< 0 for the thinnest line, 1 to 5 for the form's presets, else -1.
constexpr uint16_t penColor = 770;
constexpr uint16_t penStyle = 772;
constexpr uint16_t fillColor = 1025;
constexpr uint16_t doubleLine = 4300;
constexpr uint16_t noFill = 4301;
constexpr uint16_t noPen = 4302;
constexpr uint16_t visible = 18436;

// Of pictures.
constexpr uint16_t cropLeft = 6403;
constexpr uint16_t cropTop = 6404;

// Of rectangles. The sides run left, top, right, bottom, and the corners as `CornerType` does.
constexpr uint16_t cornerSize = 1541;
constexpr uint16_t firstSide = 4161;
constexpr uint16_t lastSide = 4164;
constexpr uint16_t cornerGroup = 4178;  ///< Answers with the id of the first corner.
constexpr uint16_t firstCorner = 4179;
constexpr uint16_t lastCorner = 4182;
constexpr uint16_t frameStyle = 4229;

// Of lines.
constexpr uint16_t extentX = 4226;
constexpr uint16_t extentY = 4227;
constexpr uint16_t relief = 4228;

// Of texts.
constexpr uint16_t face = 1280;
constexpr uint16_t pointSize = 1281;
constexpr uint16_t typedPointSize = 4347;
constexpr uint16_t bold = 1284;
constexpr uint16_t italic = 1285;
constexpr uint16_t underline = 1286;
constexpr uint16_t strikeOut = 1305;
constexpr uint16_t justification = 1291;
constexpr uint16_t textColor = 1293;
constexpr uint16_t rotation = 1303;
constexpr uint16_t firstLineIndent = 4200;
constexpr uint16_t leftIndent = 4201;
constexpr uint16_t rightIndent = 4202;

// Of the form.
constexpr uint16_t helpFile = 4213;
constexpr uint16_t chooseHelpFile = 4214;
constexpr uint16_t spareOption = 4216;
constexpr uint16_t startMaximised = 4217;
constexpr uint16_t writeQueriesOnSave = 4218;
constexpr uint16_t saveToFile = 4219;
constexpr uint16_t minimiseBox = 4220;
constexpr uint16_t maximiseBox = 4221;
constexpr uint16_t sizingFrame = 4222;
constexpr uint16_t formName = 4223;
constexpr uint16_t templateRevision = 4322;
constexpr uint16_t scriptLibraries = 4346;

// Whatever is selected.
constexpr uint16_t units = 4308;
constexpr uint16_t part = 44547;  ///< 0 for a field, 1 for its title, 2 for its items.
constexpr uint16_t sameTypeList = 44546;

}  // namespace property
}  // namespace vireo
