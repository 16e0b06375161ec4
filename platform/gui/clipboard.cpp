/*
 * Offers and reads the desktop clipboard through Qt. setClipboard wraps the contents in an
 * OfferedData, which Qt owns from then on and asks for data when somebody pastes; lastOffer lets
 * the program recognise its own offer. Most readers go through mayHoldData first, which asks the X
 * server directly whether anyone owns the clipboard.
 */
#include "platform/gui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <cstdlib>
#include <memory>

#include <xcb/xcb.h>

#include "platform/gui/qt/convert.h"

namespace platform {
namespace {

const QLatin1String imageType("application/x-qt-image");

// A name with a slash is taken as a MIME type unchanged. Any other gets the prefix and lower case,
// so "RudozIver" becomes "application/x-vireo-rudoziver". Writers and readers must both come
// through here to meet under the same name.
QString mimeTypeOf(std::string_view format) {
    if (format.find('/') != std::string_view::npos) return toQt(format);
    return "application/x-vireo-" + toQt(format).toLower();
}

// Text and finished formats are stored in QMimeData at once. Delayed formats and the image are
// kept as functions and run in retrieveData.
class OfferedData : public QMimeData {
public:
    explicit OfferedData(ClipboardContents contents) : image(std::move(contents.image)) {
        if (contents.text) setText(toQt(*contents.text).remove(u'\r'));
        for (const auto& [format, bytes] : contents.formats)
            setData(mimeTypeOf(format), QByteArray::fromStdString(bytes));
        for (auto& [format, render] : contents.delayedFormats) delayed[mimeTypeOf(format)] = std::move(render);
    }

    QStringList formats() const override {
        // QMimeData knows only what setData gave it, so the delayed types are added by hand.
        // Without them hasFormat would deny them and nobody would ask for the data.
        QStringList all = QMimeData::formats() + delayed.keys();
        if (image) all << imageType;
        return all;
    }

protected:
    // Nothing is cached: the functions run again for each request. A delayed format is preferred
    // to a finished one of the same type.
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

/// False when no program holds the X clipboard. Whatever Qt is asked of a clipboard that it does not own makes it load
/// every image format plugin, to see whether the data could be read as a picture, and that is not worth doing for an
/// empty clipboard: the tool bar asks it soon after every start.
bool mayHoldData() {
    ensureApplication();
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform answers too, without a connection.
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    // Without a usable X connection the question cannot be answered, so the answer is "perhaps"
    // and Qt is asked after all. A missing atom or reply below counts the same way.
    if (!connection || xcb_connection_has_error(connection)) return true;
    // An atom keeps its number as long as the server runs, so one round trip serves every later
    // call.
    static const xcb_atom_t clipboardAtom = [&] {
        constexpr std::string_view name = "CLIPBOARD";
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, name.size(), name.data()), nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }();
    if (clipboardAtom == XCB_ATOM_NONE) return true;
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, clipboardAtom), nullptr),
        &std::free);
    return !owner || owner->owner != XCB_NONE;
}

/// Null when the clipboard holds nothing.
const QMimeData* heldData() {
    return mayHoldData() ? clipboard().mimeData() : nullptr;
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
    // The pointer becomes null once Qt has deleted the offer. It is tested first because a null
    // offer would otherwise equal a null answer from an empty clipboard.
    return lastOffer && clipboard().mimeData() == lastOffer;
}

bool clipboardHasText() {
    const QMimeData* data = heldData();
    return data && data->hasText();
}

std::optional<std::string> clipboardText() {
    if (!clipboardHasText()) return std::nullopt;
    // "\r\n" must go first; replacing single '\r' before it would turn one line break into two.
    return fromQt(clipboard().text().replace("\r\n", "\n").replace(u'\r', u'\n'));
}

std::string asOneLine(std::string_view text) {
    constexpr std::string_view lineBreaks = "\r\n";
    // For a text of nothing but line breaks the search gives npos, and npos + 1 is 0, which leaves
    // an empty text.
    text = text.substr(0, text.find_last_not_of(lineBreaks) + 1);
    std::string line;
    for (size_t at = 0; at < text.size(); ++at) {
        // The '\r' of a pair is dropped and its '\n' gives the space: "a\r\nb\n" becomes "a b".
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') continue;
        line += lineBreaks.find(text[at]) == std::string_view::npos ? text[at] : ' ';
    }
    return line;
}

bool clipboardHas(std::string_view format) {
    const QMimeData* data = heldData();
    return data && data->hasFormat(mimeTypeOf(format));
}

std::optional<std::string> clipboardData(std::string_view format) {
    // Tells a missing format, which gives nullopt, from one that is present with empty data, which
    // gives an empty string.
    if (!clipboardHas(format)) return std::nullopt;
    return clipboard().mimeData()->data(mimeTypeOf(format)).toStdString();
}

Image clipboardImage() {
    if (!mayHoldData()) return {};
    return fromQt(clipboard().image());
}

}  // namespace platform
