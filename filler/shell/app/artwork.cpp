#include "filler/shell/app/artwork.h"

#include <string>

namespace vireo {
namespace {

/// The text of vireo-forms.svg, which is also installed for the desktop. It draws in a square of 64 units.
constexpr std::string_view icon =
#include "filler/shell/app/vireo-forms.svg.inc"
    ;

/// What stands between the outer tags.
std::string drawingOf(std::string_view svg) {
    const size_t start = svg.find('>') + 1;
    return std::string(svg.substr(start, svg.rfind('<') - start));
}

}  // namespace

platform::Image mainIcon(platform::Size size) {
    return platform::Image::fromSvg(icon, size);
}

platform::Image initialLogo() {
    const std::string svg =
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="423" height="321" viewBox="0 0 423 321">
<rect width="423" height="321" fill="#1f6f78"/><rect y="277" width="423" height="44" fill="#17565d"/>
<g font-family="Liberation Sans" text-anchor="middle">
  <text x="211" y="238" font-size="40" font-weight="bold" fill="#fff">Vireo Forms</text>
  <text x="211" y="304" font-size="14" fill="#bfdcdf">Fill in, check, sign and send</text>
</g>
<g transform="translate(125 28) scale(2.5)">)svg" +
        drawingOf(icon) + "</g></svg>";
    return platform::Image::fromSvg(svg);
}

}  // namespace vireo
