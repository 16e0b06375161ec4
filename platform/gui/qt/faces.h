#pragma once

#include <QRawFont>

#include "platform/gui/font.h"

namespace platform {

/// Has the system's font configuration read on a thread of its own, while Qt starts.
void readFontConfiguration();
/// Waits until that is done. Call it before the first use of a font of any kind, Qt's own included.
void awaitFontConfiguration();

/// The unhinted outlines of the font's face, weight and slant, at a size in pixels.
QRawFont rawFont(const FontSpec& font, double pixelSize);

/// The measures of the face that draws the font.
const FaceMetrics& metricsOf(const FontSpec& font);

/// One for each character. Control characters are blanks.
QList<quint32> glyphsOf(const QRawFont& font, std::string_view text);

}  // namespace platform
