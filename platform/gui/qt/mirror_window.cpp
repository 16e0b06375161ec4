/*
 * Shows a Qt widget through a plain X window on an xcb connection of its own, and turns X input
 * back into Qt events. Opening connects, checks the pixel format, and reads atoms and keyboard;
 * the constructor then listens on the connection's socket and filters the widget's events. Show
 * and hide events create and destroy the X window, while updates and resizes lead through a timer
 * of no delay to a grab of the widget, which is sent in strips. X events go the other way, through
 * one loop that drains the connection. Both ways share the Display record, where a window of
 * XCB_NONE means that there is nothing to draw on.
 */
#include "platform/gui/qt/mirror_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <unistd.h>
#include <xcb/xcb.h>

namespace platform {
namespace {

// Owns what xcb allocates with malloc and leaves to its caller to free.
template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// A null answer passes through, so callers test the result to learn that a request failed.
template <class T>
Reply<T> reply(T* answer) {
    return Reply<T>(answer, &std::free);
}

/// Qt's pictures in Format_RGB32 hold 0xffRRGGBB in the machine's order, as a display of 24 bits in 32 takes them.
constexpr uint8_t pictureDepth = 24;
constexpr uint8_t pictureBitsPerPixel = 32;
// Where the colours lie in a pixel 0xffRRGGBB: of 0xff102030, redMask picks 0x100000. The screen's
// root visual must have the same masks.
constexpr uint32_t redMask = 0xff0000, greenMask = 0x00ff00, blueMask = 0x0000ff;
/// The bit of an event's type that says that a program sent it, as window managers send some.
constexpr uint8_t sentByProgram = 0x80;
/// What a request to put a picture holds besides its pixels.
constexpr uint32_t putImageHeaderBytes = 24;

/// The key symbols that a dialog's buttons answer to, as the keys lie without Shift, and Qt's keys for them.
struct KeyOfDialogs {
    // Compared with the first symbol of a key, the one without Shift.
    xcb_keysym_t symbol;
    Qt::Key key;
    // What the Qt key event carries as typed text.
    std::string_view text;
};
// The whole of the keyboard that gets through: a key whose symbol is not listed here is dropped by
// takeEvents.
constexpr std::array keysOfDialogs = {
    KeyOfDialogs{0xff0d, Qt::Key_Return, "\r"},   KeyOfDialogs{0xff8d, Qt::Key_Enter, "\r"},
    KeyOfDialogs{0xff1b, Qt::Key_Escape, "\x1b"}, KeyOfDialogs{0x0020, Qt::Key_Space, " "},
    KeyOfDialogs{0xff09, Qt::Key_Tab, "\t"},
};
// Kept out of the table because it is found through Tab: keyOf answers it when Tab's own symbol is
// pressed with Shift.
constexpr KeyOfDialogs shiftTab{0xfe20, Qt::Key_Backtab, ""};

/// The properties by which window managers know a dialog; WM_NORMAL_HINTS and WM_HINTS are records of 32-bit words.
namespace hints {
// Bits of the first word of WM_NORMAL_HINTS, which say which of the other words count. A window
// manager passes over a size or position whose bit is missing.
constexpr uint32_t userPosition = 1, programPosition = 4, programSize = 8, leastSize = 16, largestSize = 32;
constexpr size_t normalWords = 18;
// Bits of the first word of WM_HINTS, with the same role: they make the words for input and
// starting state count.
constexpr uint32_t input = 1, state = 2;
constexpr uint32_t normalState = 1;
constexpr size_t windowWords = 9;
}  // namespace hints

// In the order of the enum below, since the atom for the name at an index is stored at that same
// index.
constexpr std::array atomNames = {"WM_PROTOCOLS", "WM_DELETE_WINDOW",    "_NET_WM_NAME",
                                  "UTF8_STRING",  "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DIALOG"};
// The last value is the number of atoms and sizes the arrays, so a new atom goes before it, with
// its name at the same place above.
enum Atom { protocols, deleteWindow, netName, utf8, windowType, dialogType, atomCount };

// The handler that was in force before open put its own in place, to which other messages are
// passed on.
QtMessageHandler usualMessages = nullptr;

/// The offscreen platform complains of each thing that only a real desktop can do, which is no news to the user of a
/// mirror in a terminal.
void dropOffscreenComplaints(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith("This plugin does not support")) return;
    if (usualMessages) return usualMessages(type, context, message);
    // Taken while no earlier handler is known, as in the moment between installing the new one and
    // storing the old.
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

// The connection and all that was learnt over it. Its destructor closes the connection before the
// members go, so whatever uses the connection must be done by then.
struct MirrorWindow::Display {
    // xcb_connect answers an object even when it fails, and that too must be released. The early
    // returns of open rely on this.
    ~Display() {
        if (connection) xcb_disconnect(connection);
    }

    /// False when the display's pixels are not those of Qt's pictures.
    bool takesPictures() const;
    void readKeyboard();
    std::optional<KeyOfDialogs> keyOf(xcb_keycode_t code, bool shifted) const;
    void setProperty(xcb_atom_t property, xcb_atom_t type, uint8_t format, uint32_t count, const void* data) const {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, format, count, data);
    }

    xcb_connection_t* connection = nullptr;
    xcb_screen_t* screen = nullptr;
    // Indexed by the enum Atom.
    std::array<xcb_atom_t, atomCount> atoms{};
    xcb_keycode_t firstKeycode = 0;
    // Stays 0 when the keyboard could not be read, and keyOf then finds no key.
    uint8_t symbolsPerKeycode = 0;
    // One row of symbolsPerKeycode symbols for each key, beginning with the key firstKeycode.
    std::vector<xcb_keysym_t> symbols;
    std::unique_ptr<QSocketNotifier> events;
    /// None while the widget is hidden.
    xcb_window_t window = XCB_NONE;
    // Made and freed together with the window, and of no use without it.
    xcb_gcontext_t painter = XCB_NONE;
    // The size last given to the X window. A widget of another size makes refresh resize the
    // window.
    QSize size;
    /// Of the pixels of a request to put a picture. Found at the start, since asking may read events ahead.
    uint32_t largestPicture = 0;
};

bool MirrorWindow::Display::takesPictures() const {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    // The pixels are sent as they lie in memory, so the server must read words in this machine's
    // byte order; otherwise the colours would change places.
    const auto order =
        std::endian::native == std::endian::little ? XCB_IMAGE_ORDER_LSB_FIRST : XCB_IMAGE_ORDER_MSB_FIRST;
    if (screen->root_depth != pictureDepth || setup->image_byte_order != order) return false;
    // Stays false when the server lists no format for this depth. A server that packs such pixels
    // into three bytes fails as well.
    bool packed = false;
    for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem; xcb_format_next(&format)) {
        // Rows of such pixels need no padding.
        if (format.data->depth == pictureDepth)
            packed =
                format.data->bits_per_pixel == pictureBitsPerPixel && format.data->scanline_pad <= pictureBitsPerPixel;
    }
    // The window is created with the root's visual, so that one alone decides, and the search ends
    // with it whatever its masks are.
    for (auto depth = xcb_screen_allowed_depths_iterator(screen); depth.rem; xcb_depth_next(&depth)) {
        for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem; xcb_visualtype_next(&visual)) {
            if (visual.data->visual_id != screen->root_visual) continue;
            return packed && visual.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && visual.data->red_mask == redMask &&
                   visual.data->green_mask == greenMask && visual.data->blue_mask == blueMask;
        }
    }
    return false;
}

// Asks for all keys at once. By the protocol keycodes begin at 8 or later, so there are at most
// 255 - 8 + 1 = 248, which fits the byte.
void MirrorWindow::Display::readKeyboard() {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    firstKeycode = setup->min_keycode;
    const auto count = static_cast<uint8_t>(setup->max_keycode - setup->min_keycode + 1);
    const auto mapping = reply(
        xcb_get_keyboard_mapping_reply(connection, xcb_get_keyboard_mapping(connection, firstKeycode, count), nullptr));
    // Not fatal: the mirror still shows and takes clicks, but no keys.
    if (!mapping) return;
    symbolsPerKeycode = mapping->keysyms_per_keycode;
    const xcb_keysym_t* first = xcb_get_keyboard_mapping_keysyms(mapping.get());
    symbols.assign(first, first + xcb_get_keyboard_mapping_keysyms_length(mapping.get()));
}

// Finds the key's row and looks at its first symbol. With 8 as first keycode and 7 symbols a key,
// code 36 begins at (36 - 8) * 7 = 196.
std::optional<KeyOfDialogs> MirrorWindow::Display::keyOf(xcb_keycode_t code, bool shifted) const {
    // A lower code would give a negative difference, and so a huge index once it is cast.
    if (code < firstKeycode || symbolsPerKeycode == 0) return std::nullopt;
    const size_t at = static_cast<size_t>(code - firstKeycode) * symbolsPerKeycode;
    if (at >= symbols.size()) return std::nullopt;
    for (const KeyOfDialogs& known : keysOfDialogs) {
        // Shift changes the answer for Tab alone. The other keys stay what they are, and
        // takeEvents adds Shift as a modifier.
        if (known.symbol == symbols[at]) return known.key == Qt::Key_Tab && shifted ? shiftTab : known;
    }
    return std::nullopt;
}

// Each failure before the end gives null, and the Display then closes the connection. The message
// handler is touched last, so a failed attempt leaves Qt's messages as they were.
std::unique_ptr<MirrorWindow> MirrorWindow::open(QWidget& widget) {
    auto display = std::make_unique<Display>();
    int screenNumber = 0;
    display->connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(display->connection)) return nullptr;
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(display->connection));
    // xcb_connect stored the number of the preferred screen. For number 1 the loop takes one step;
    // if there are fewer screens, rem reaches 0.
    for (; screens.rem && screenNumber > 0; --screenNumber) xcb_screen_next(&screens);
    if (!screens.rem) return nullptr;
    display->screen = screens.data;
    if (!display->takesPictures()) return nullptr;

    // All names are asked for before the first answer is awaited, so the six cost about one round
    // trip instead of six.
    std::array<xcb_intern_atom_cookie_t, atomCount> asked{};
    for (size_t each = 0; each < atomCount; ++each)
        asked[each] =
            xcb_intern_atom(display->connection, false, std::string_view(atomNames[each]).size(), atomNames[each]);
    for (size_t each = 0; each < atomCount; ++each) {
        const auto atom = reply(xcb_intern_atom_reply(display->connection, asked[each], nullptr));
        if (!atom) return nullptr;
        display->atoms[each] = atom->atom;
    }
    display->readKeyboard();
    // The length comes in units of four bytes: 65535 units give 262140 bytes, less 24 for the
    // header, so 262116 for pixels.
    display->largestPicture = xcb_get_maximum_request_length(display->connection) * 4 - putImageHeaderBytes;
    // The handler belongs to the whole process. Installing it a second time would store it as its
    // own predecessor, and it would call itself without end.
    static bool quietened = false;
    if (!std::exchange(quietened, true)) usualMessages = qInstallMessageHandler(dropOffscreenComplaints);
    // The constructor is private, so std::make_unique cannot call it.
    return std::unique_ptr<MirrorWindow>(new MirrorWindow(widget, std::move(display)));
}

MirrorWindow::MirrorWindow(QWidget& widget, std::unique_ptr<Display> display)
    : widget(&widget), display(std::move(display)) {
    // The parameter of the same name is empty by now, since it was moved into the member.
    Display& own = *this->display;
    own.events = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(own.connection), QSocketNotifier::Read);
    connect(own.events.get(), &QSocketNotifier::activated, this, [this] { takeEvents(); });
    widget.installEventFilter(this);
    // A widget that shows already sends no further Show event to start the mirror.
    if (widget.isVisible()) show();
}

MirrorWindow::~MirrorWindow() {
    if (widget) widget->removeEventFilter(this);
    // The notifier goes while the connection is open. Left to the Display's destructor, it would
    // outlive the descriptor that it watches.
    display->events.reset();
    hide();
}

// Answers false throughout, so the widget still handles its events itself; the mirror just follows
// them.
bool MirrorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != widget) return false;
    switch (event->type()) {
    case QEvent::Show: show(); break;
    case QEvent::Hide: hide(); break;
    // After Qt's own handling, which paints the widget anew.
    case QEvent::UpdateRequest:
    case QEvent::Resize: refreshLater(); break;
    default: break;
    }
    return false;
}

// Creates, describes and maps the window. A call while it exists changes nothing, so the
// constructor and a Show event cannot make two.
void MirrorWindow::show() {
    Display& own = *display;
    if (own.window != XCB_NONE || !widget) return;
    own.size = widget->size();
    const auto width = static_cast<uint16_t>(own.size.width()), height = static_cast<uint16_t>(own.size.height());
    // On a screen 1920 wide a widget of 400 begins at 760. One wider than the screen begins at 0,
    // not left of it.
    const auto x = static_cast<int16_t>(std::max(0, (own.screen->width_in_pixels - width) / 2));
    const auto y = static_cast<int16_t>(std::max(0, (own.screen->height_in_pixels - height) / 2));
    own.window = xcb_generate_id(own.connection);
    // The values must come in the order of their bits in the mask, background before events.
    // Structure events bring the map notice on which takeEvents asks for the keyboard, and
    // exposure brings the first drawing.
    const uint32_t values[] = {own.screen->white_pixel, XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_KEY_PRESS |
                                                            XCB_EVENT_MASK_KEY_RELEASE | XCB_EVENT_MASK_BUTTON_PRESS |
                                                            XCB_EVENT_MASK_BUTTON_RELEASE |
                                                            XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_create_window(own.connection, XCB_COPY_FROM_PARENT, own.window, own.screen->root, x, y, width, height, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, own.screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK,
                      values);

    // The properties are set before mapping, since window managers read them when the window is
    // mapped. The older name holds Latin-1 and can lose characters; the UTF-8 one keeps them all.
    const QByteArray title = widget->windowTitle().toUtf8(), latinTitle = widget->windowTitle().toLatin1();
    own.setProperty(XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, latinTitle.size(), latinTitle.data());
    own.setProperty(own.atoms[netName], own.atoms[utf8], 8, title.size(), title.data());
    const QByteArray program = QApplication::applicationName().toLatin1();
    // Two strings, instance and class, each with its closing zero: for a program "tool" these are
    // ten bytes.
    const QByteArray windowClass = program + '\0' + program + '\0';
    own.setProperty(XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, windowClass.size(), windowClass.data());
    // Makes the window manager ask for closing with a message instead of cutting the connection.
    // takeEvents turns that message into a close event.
    own.setProperty(own.atoms[protocols], XCB_ATOM_ATOM, 32, 1, &own.atoms[deleteWindow]);
    own.setProperty(own.atoms[windowType], XCB_ATOM_ATOM, 32, 1, &own.atoms[dialogType]);
    // A dialog keeps its size, and comes where it is put.
    std::array<uint32_t, hints::normalWords> normal{};
    normal[0] =
        hints::userPosition | hints::programPosition | hints::programSize | hints::leastSize | hints::largestSize;
    normal[1] = static_cast<uint32_t>(x), normal[2] = static_cast<uint32_t>(y);
    // Words 3, 5 and 7 are the width, the least and the largest width, and 4, 6 and 8 the same for
    // the height. Equal limits tell the window manager that the user may not resize it.
    normal[3] = normal[5] = normal[7] = width;
    normal[4] = normal[6] = normal[8] = height;
    own.setProperty(XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, normal.size(), normal.data());
    std::array<uint32_t, hints::windowWords> windowHints{};
    windowHints[0] = hints::input | hints::state;
    // Says that the window wants the keyboard from the window manager.
    windowHints[1] = 1;
    windowHints[2] = hints::normalState;
    own.setProperty(XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, windowHints.size(), windowHints.data());

    own.painter = xcb_generate_id(own.connection);
    xcb_create_gc(own.connection, own.painter, own.window, 0, nullptr);
    // Nothing is drawn yet: the server answers with an expose event once the window can be seen,
    // and takeEvents draws then.
    xcb_map_window(own.connection, own.window);
    xcb_flush(own.connection);
}

// Clears the id as it destroys the window, so a second call, such as the destructor's after a Hide
// event, does nothing.
void MirrorWindow::hide() {
    Display& own = *display;
    if (own.window == XCB_NONE) return;
    xcb_free_gc(own.connection, own.painter);
    xcb_destroy_window(own.connection, std::exchange(own.window, XCB_NONE));
    xcb_flush(own.connection);
}

// Gathers requests: three updates before the event loop comes round again lead to one grab. As
// this object is the timer's context, a mirror that is destroyed meanwhile gets no call.
void MirrorWindow::refreshLater() {
    if (std::exchange(refreshDue, true)) return;
    QTimer::singleShot(0, this, [this] {
        // Cleared before drawing, so a request that arises during it leads to another refresh.
        refreshDue = false;
        refresh();
    });
}

// Sends the whole widget each time, after fitting the window to it.
void MirrorWindow::refresh() {
    Display& own = *display;
    if (own.window == XCB_NONE || !widget) return;
    if (widget->size() != own.size) {
        own.size = widget->size();
        const uint32_t size[] = {static_cast<uint32_t>(own.size.width()), static_cast<uint32_t>(own.size.height())};
        xcb_configure_window(own.connection, own.window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
    }
    const QImage picture = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto stride = static_cast<uint32_t>(picture.bytesPerLine());
    // A picture 400 wide has 1600 bytes a row, so 262116 bytes hold 163 rows, and a height of 300
    // takes strips of 163 and 137. At least one row keeps the loop moving.
    const int rowsAtOnce = std::max(1, static_cast<int>(own.largestPicture / stride));
    for (int top = 0; top < picture.height(); top += rowsAtOnce) {
        const int rows = std::min(rowsAtOnce, picture.height() - top);
        // One pointer serves all rows of a strip, because QImage keeps its rows one after another
        // in memory.
        xcb_put_image(own.connection, XCB_IMAGE_FORMAT_Z_PIXMAP, own.window, own.painter,
                      static_cast<uint16_t>(picture.width()), static_cast<uint16_t>(rows), 0, static_cast<int16_t>(top),
                      0, pictureDepth, stride * static_cast<uint32_t>(rows), picture.constScanLine(top));
    }
    xcb_flush(own.connection);
}

// Reads until the queue is empty. xcb may take several events from the socket at once, and the
// notifier would not fire again for those left in the queue.
void MirrorWindow::takeEvents() {
    Display& own = *display;
    // What it hands on may hide or destroy the widget, and this with it.
    const QPointer<MirrorWindow> watch(this);
    while (xcb_generic_event_t* raw = xcb_poll_for_event(own.connection)) {
        const auto event = reply(raw);
        // Looked up anew for each event, since the one before may have closed the widget.
        QWindow* target = widget ? widget->windowHandle() : nullptr;
        // Clears the top bit: a client message, type 33, comes as 161 and is 33 again.
        const auto kind = static_cast<uint8_t>(event->response_type & ~sentByProgram);
        switch (kind) {
        case XCB_EXPOSE:
            // The count tells how many expose events of the same run follow, so one drawing at the
            // last serves them all.
            if (reinterpret_cast<const xcb_expose_event_t*>(raw)->count == 0) refresh();
            break;
        case XCB_MAP_NOTIFY:
            // Where no window manager gives it the keyboard. A window manager that maps it into a frame of its own
            // may refuse that, and gives it the keyboard itself.
            xcb_set_input_focus(own.connection, XCB_INPUT_FOCUS_POINTER_ROOT, own.window, XCB_CURRENT_TIME);
            xcb_flush(own.connection);
            break;
        case XCB_BUTTON_PRESS:
        case XCB_BUTTON_RELEASE: {
            const auto* click = reinterpret_cast<const xcb_button_press_event_t*>(raw);
            // Other buttons, and the wheel, which X reports as buttons too, are dropped.
            if (click->detail != XCB_BUTTON_INDEX_1 || !target) break;
            const bool press = kind == XCB_BUTTON_PRESS;
            const QPointF at(click->event_x, click->event_y);
            // The buttons held are those after the event, so a release names the left button as
            // its cause but none as still down.
            QMouseEvent mouse(press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, at, at,
                              target->mapToGlobal(at), Qt::LeftButton, press ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(target, &mouse);
            refreshLater();
            break;
        }
        case XCB_KEY_PRESS:
        case XCB_KEY_RELEASE: {
            const auto* pressed = reinterpret_cast<const xcb_key_press_event_t*>(raw);
            const bool shifted = (pressed->state & XCB_MOD_MASK_SHIFT) != 0;
            const std::optional<KeyOfDialogs> key = own.keyOf(pressed->detail, shifted);
            if (!key || !target) break;
            const bool press = kind == XCB_KEY_PRESS;
            QKeyEvent typed(press ? QEvent::KeyPress : QEvent::KeyRelease, key->key,
                            shifted ? Qt::ShiftModifier : Qt::NoModifier,
                            QString::fromLatin1(key->text.data(), static_cast<qsizetype>(key->text.size())));
            QApplication::sendEvent(target, &typed);
            refreshLater();
            break;
        }
        case XCB_CLIENT_MESSAGE: {
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(raw);
            // The same message type carries other requests of window managers as well; the first
            // data word tells them apart.
            if (message->type != own.atoms[protocols] || message->data.data32[0] != own.atoms[deleteWindow]) break;
            QCloseEvent close;
            // Runs the widget's own close handling, which decides what happens. The X window goes
            // when a Hide event follows.
            if (widget) QApplication::sendEvent(widget, &close);
            break;
        }
        default: break;  // errors too: the window may be gone already
        }
        if (!watch) return;
    }
    // A display that went away shows nothing any more.
    if (xcb_connection_has_error(own.connection)) own.events->setEnabled(false);
}

}  // namespace platform
