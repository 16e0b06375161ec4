#include "filler/shell/app/artwork.h"

#include <string>

namespace vireo {
namespace {

// In a square of 64 units.
constexpr std::string_view emblem = R"svg(
<path d="M13 7h27l11 11v36a3 3 0 0 1-3 3H13a3 3 0 0 1-3-3V10a3 3 0 0 1 3-3z" fill="#fff"/>
<path d="M40 7l11 11h-9a2 2 0 0 1-2-2z" fill="#bfdcdf"/>
<g fill="none" stroke="#1f6f78" stroke-width="2" stroke-linecap="round" stroke-linejoin="round">
  <path d="M16 15h17M16 22h12M16 29h9"/><path d="M16 45l3.5 4 6-8"/>
</g>
<path d="M27 56l7-12c-1-9 4-14 10-15 2-6 11-7 13-1l6 2-6 2.5c0 11-6 17-17 17z" fill="#8faa3c"/>
<path d="M57 32.5c0 11-6 17-17 17 7-4 10-9 11-15z" fill="#f4dc6a"/>
<path d="M33 48c1-9 6-14 13-13 1 7-5 12-13 13z" fill="#5f7d25"/>
<circle cx="52.5" cy="28.5" r="2.2" fill="#fff"/><circle cx="52.5" cy="28.5" r="1.2" fill="#222"/>
)svg";

}  // namespace

platform::Image mainIcon(platform::Size size) {
    const std::string svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">
<rect width="64" height="64" rx="12" fill="#1f6f78"/>)svg" +
                            std::string(emblem) + "</svg>";
    return platform::Image::fromSvg(svg, size);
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
        std::string(emblem) + "</g></svg>";
    return platform::Image::fromSvg(svg);
}

}  // namespace vireo
