#include "platform/gui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>

#include "platform/gui/qt/convert.h"

namespace platform {
namespace {

const QLatin1String imageType("application/x-qt-image");

QString mimeTypeOf(std::string_view format) {
    if (format.find('/') != std::string_view::npos) return toQt(format);
    return "application/x-vireo-" + toQt(format).toLower();
}

class OfferedData : public QMimeData {
public:
    explicit OfferedData(ClipboardContents contents) : image(std::move(contents.image)) {
        if (contents.text) setText(toQt(*contents.text).remove(u'\r'));
        for (const auto& [format, bytes] : contents.formats)
            setData(mimeTypeOf(format), QByteArray::fromStdString(bytes));
        for (auto& [format, render] : contents.delayedFormats) delayed[mimeTypeOf(format)] = std::move(render);
    }

    QStringList formats() const override {
        QStringList all = QMimeData::formats() + delayed.keys();
        if (image) all << imageType;
        return all;
    }

protected:
    QVariant retrieveData(const QString& type, QMetaType wanted) const override {
        if (image && type == imageType) return toQt(image());
        if (delayed.contains(type)) return QByteArray::fromStdString(delayed[type]());
        return QMimeData::retrieveData(type, wanted);
    }

private:
    QMap<QString, std::function<std::string()>> delayed;
    std::function<Image()> image;
};

/// Qt deletes it when the clipboard is replaced.
QPointer<QMimeData> lastOffer;

QClipboard& clipboard() {
    ensureApplication();
    return *QGuiApplication::clipboard();
}

}  // namespace

void setClipboard(ClipboardContents contents) {
    lastOffer = new OfferedData(std::move(contents));
    clipboard().setMimeData(lastOffer);
}

void clearClipboard() {
    clipboard().clear();
}

bool ownsClipboard() {
    return lastOffer && clipboard().mimeData() == lastOffer;
}

bool clipboardHasText() {
    const QMimeData* data = clipboard().mimeData();
    return data && data->hasText();
}

std::optional<std::string> clipboardText() {
    if (!clipboardHasText()) return std::nullopt;
    return fromQt(clipboard().text().replace("\r\n", "\n").replace(u'\r', u'\n'));
}

bool clipboardHas(std::string_view format) {
    const QMimeData* data = clipboard().mimeData();
    return data && data->hasFormat(mimeTypeOf(format));
}

std::optional<std::string> clipboardData(std::string_view format) {
    if (!clipboardHas(format)) return std::nullopt;
    return clipboard().mimeData()->data(mimeTypeOf(format)).toStdString();
}

Image clipboardImage() {
    return fromQt(clipboard().image());
}

}  // namespace platform
