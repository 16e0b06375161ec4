/*
 * Renders a picture to SVG text by painting it through a Canvas onto Qt's SVG generator, which
 * writes to a buffer in memory.
 */
#include "platform/gui/svg.h"

#include <QBuffer>
#include <QSvgGenerator>

#include "platform/gui/qt/canvas_device.h"
#include "platform/gui/qt/convert.h"

namespace platform {

std::string toSvg(const Picture& picture) {
    const Size size = picture.size();
    QBuffer output;
    QSvgGenerator generator;
    generator.setOutputDevice(&output);
    generator.setResolution(pixelsPerInch);
    generator.setSize(toQt(size));
    generator.setViewBox(QRect({}, toQt(size)));
    {
        // The painter's scope must close before the buffer is read, since the generator completes
        // the document when painting ends.
        QPainter painter(&generator);
        painter.fillRect(generator.viewBox(), Qt::white);
        Canvas canvas(std::make_unique<PainterDevice>(painter, Technology::picture, size));
        canvas.drawPicture(Rect::at({}, size), picture);
    }
    return output.data().toStdString();
}

}  // namespace platform
