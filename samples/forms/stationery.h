#pragma once

// What the company's forms have in common.

#include <string>
#include <vector>

#include "samples/template_builder.h"

namespace vireo::samples {

constexpr Coord leftEdge = 250;
constexpr Coord contentWidth = 7500;
/// Of a field with a title and one line.
constexpr Coord fieldHeight = 440;
/// From the top of a heading to the top of the fields below it.
constexpr Coord headingHeight = 220;
/// Where a page goes on below the letterhead.
constexpr Coord bodyTop = 1250;

/// A place in a row of twelve equal columns.
Box columns(int first, int count, Coord top, Coord height = fieldHeight);

/// The logo, the company's name and the form's title.
void addLetterhead(Template& form, const std::string& title, const std::string& subtitle);
void addHeading(Template& form, const std::string& text, Coord top);
void addFooter(Template& form, const std::string& formNumber, const std::string& remark);

/// The fields for free text take no more than they show: what scrolls out of sight would be missing on paper.
void keepTextsInTheirBoxes(Template& form);

std::vector<std::string> departments();

}  // namespace vireo::samples
