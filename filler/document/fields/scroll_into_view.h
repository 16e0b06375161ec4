#pragma once

namespace vireo {

class GRAPHIC;

/// Scrolls the window that shows a graphic's page until the graphic's top left corner can be seen.
void scrollIntoView(const GRAPHIC& graphic);

}  // namespace vireo
