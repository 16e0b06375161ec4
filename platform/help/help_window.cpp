/*
 * Fills a Qt dialog with a contents list, a search field and a page view, and moves the user
 * through a help book. Browser keeps the pages visited in a history whose last entry is on
 * display; links, the list, the search and the Back button change that history and then call
 * display(), which draws everything from it. Much of this needs a history that is not empty, so
 * showPage() and showSearch() have a page visited before they bring the window forward. Signals of
 * the list and the search field are blocked wherever the code itself changes them, since they
 * would come back as if the user had acted.
 */
#include "platform/help/help_window.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTreeWidget>

#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/native_dialog.h"
#include "platform/help/page_view.h"

namespace platform {
namespace {

constexpr QSize fullSize(920, 620);
constexpr QSize compactSize(440, 560);
constexpr int contentsWidth = 270;
constexpr int pageRole = Qt::UserRole;
/// Of the links that the viewer adds to a chapter's page; the index of a page follows.
constexpr QLatin1StringView pageScheme("page:");

std::unique_ptr<Window::Native> makeNative() {
    // Qt needs its application object before the first widget is made.
    ensureApplication();
    return std::make_unique<NativeDialog>(new QDialog);
}

QPushButton* makeButton(const QString& text) {
    auto* button = new QPushButton(text);
    // In a dialog, Enter would otherwise press one of the buttons while the user types in the
    // search field.
    button->setAutoDefault(false);
    return button;
}

/// Moves a window as near to a place as its screen allows.
void moveWithinScreen(QWidget& window, QPoint corner) {
    const QRect screen = window.screen()->availableGeometry();
    // The left and top edges win when the window is larger than the screen. On a screen from 0 to
    // 1919, a window 920 wide that is wanted at 1500 goes to 999, and one wanted at -50 goes to 0.
    window.move(std::max(screen.left(), std::min(corner.x(), screen.right() - window.width())),
                std::max(screen.top(), std::min(corner.y(), screen.bottom() - window.height())));
}

/// Moves a window to that side of a dialog which has more room, so that both can be read.
void placeBeside(QWidget& window, const QWidget& dialog) {
    const QRect taken = dialog.frameGeometry();
    const bool toTheRight = taken.center().x() <= dialog.screen()->availableGeometry().center().x();
    // QRect::right() is the last column inside, hence the 1: beside a dialog that covers 100 to
    // 699, the window starts at 700. Where the room is too small, the window is pushed back over
    // the dialog.
    moveWithinScreen(window, {toTheRight ? taken.right() + 1 : taken.left() - window.width(),
                              taken.center().y() - window.height() / 2});
}

}  // namespace

/// The widgets and what the user does with them. The window owns the widgets, which outlast this object.
class HelpWindow::Browser : public QObject {
public:
    Browser(QWidget& window, QString title, HelpBook book)
        : book(std::move(book)), window(window), title(std::move(title)) {
        arrange();
        listContents();
        // Passing `this` as the context ends these connections with the Browser, so that widgets
        // which live on do not call into it.
        connect(search, &QLineEdit::textChanged, this, [this] { followSearch(); });
        connect(list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
            if (item) visit(item->data(0, pageRole).toULongLong());
        });
        connect(view, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { follow(url.toString()); });
        connect(back, &QPushButton::clicked, this, [this] { goBack(); });
        connect(contents, &QPushButton::clicked, this, [this] { showSide(true); });
        // Closing only hides the window; the history is kept for the next time.
        connect(close, &QPushButton::clicked, &window, &QWidget::hide);
    }

    void showSide(bool shown) {
        side->setVisible(shown);
        contents->setVisible(!shown);
        window.resize(shown ? fullSize : compactSize);
        // The window may just have grown past the edge of the screen. While it is hidden, its
        // place is left to others.
        if (window.isVisible()) moveWithinScreen(window, window.pos());
    }

    void open(size_t index) {
        // Clearing the field would otherwise run followSearch() and draw the old page first. The
        // field must be empty and the contents listed before visit(), because display() marks the
        // words of the search and selects the page in the list.
        const QSignalBlocker quiet(search);
        search->clear();
        listContents();
        visit(index);
        view->setFocus();
    }

    void startSearch() {
        if (history.empty()) visit(0);
        // isHidden() tells whether the side itself was hidden, even while the whole window is not
        // shown.
        if (side->isHidden()) showSide(true);
        search->setFocus();
        search->selectAll();
    }

    // Constant, because the history, the list items and the "page:" links all hold indexes into
    // its pages.
    const HelpBook book;

private:
    void arrange() {
        search->setPlaceholderText("Search");
        search->setClearButtonEnabled(true);
        list->setHeaderHidden(true);
        auto* sideLayout = new QVBoxLayout(side);
        sideLayout->setContentsMargins({});
        sideLayout->addWidget(search);
        sideLayout->addWidget(list);

        auto* panes = new QSplitter;
        panes->setChildrenCollapsible(false);
        panes->addWidget(side);
        panes->addWidget(view);
        // Extra width goes to the page, while the side keeps its own.
        panes->setStretchFactor(1, 1);
        panes->setSizes({contentsWidth, fullSize.width() - contentsWidth});

        auto* buttons = new QHBoxLayout;
        buttons->addWidget(back);
        buttons->addWidget(contents);
        buttons->addStretch();
        buttons->addWidget(close);
        auto* whole = new QVBoxLayout(&window);
        whole->addWidget(panes, 1);
        whole->addLayout(buttons);
    }

    QString titleOf(size_t index) const { return QString::fromStdString(book.pages()[index].title); }
    QStringList searchWords() const { return search->text().split(' ', Qt::SkipEmptyParts); }

    QTreeWidgetItem* addItem(QTreeWidgetItem* parent, size_t index) {
        // Titles are Markdown and may hold backticks, which a plain list would show.
        auto* item = new QTreeWidgetItem(parent, {titleOf(index).remove('`')});
        item->setData(0, pageRole, qulonglong{index});
        return item;
    }

    void listContents() {
        const QSignalBlocker quiet(list);
        list->clear();
        QTreeWidgetItem* chapter = nullptr;
        for (size_t i = 0; i < book.pages().size(); ++i) {
            if (book.pages()[i].startsChapter) {
                chapter = addItem(list->invisibleRootItem(), i);
            } else {
                // The first page of a book starts a chapter, so there is a parent by now.
                addItem(chapter, i);
            }
        }
    }

    /// Lists the pages found and shows the best, which takes the place of the page that was shown.
    void followSearch() {
        if (searchWords().isEmpty()) {
            listContents();
            // The page stays, but is drawn again to lose its marks.
            return display();
        }
        const std::vector<size_t> found = book.search(search->text().toStdString());
        const QSignalBlocker quiet(list);
        list->clear();
        for (const size_t index : found) addItem(list->invisibleRootItem(), index);
        // The history is left alone, so the former page returns when the search is cleared.
        if (found.empty()) return view->showMarkdown("Nothing was found.");
        // Replacing the entry instead of adding one keeps Back useful: typing five letters does
        // not leave five steps in the history.
        history.back() = found.front();
        display();
    }

    void follow(const QString& link) {
        const std::optional<size_t> index = link.startsWith(pageScheme)
                                                ? link.mid(pageScheme.size()).toULongLong()
                                                : book.pageOfLink(link.toStdString(), history.back());
        // The book's own text can hold a "page:" link with any number, so the index is checked.
        // Targets that the book does not know do nothing.
        if (index && *index < book.pages().size()) visit(*index);
    }

    void visit(size_t index) {
        // Choosing the page that is already shown adds no step.
        if (history.empty() || history.back() != index) history.push_back(index);
        display();
    }

    void goBack() {
        // Back is enabled only with two or more entries, so one remains.
        history.pop_back();
        display();
    }

    /// A chapter's page ends with the list of its sections.
    QString markdownOf(size_t index) const {
        const std::vector<HelpBook::Page>& pages = book.pages();
        QString text = "## " + titleOf(index) + "\n\n" + QString::fromStdString(pages[index].text) + "\n\n";
        if (!pages[index].startsChapter) return text;
        for (size_t i = index + 1; i < pages.size() && !pages[i].startsChapter; ++i) {
            // Gives lines such as "- [Paper size](page:7)", which follow() understands. One call
            // fills in all three values, so that a "%2" within a title stays as it is.
            text += QString("- [%1](%2%3)\n").arg(titleOf(i), pageScheme, QString::number(i));
        }
        return text;
    }

    void display() {
        const size_t index = history.back();
        view->showMarkdown(markdownOf(index));
        // Must follow showMarkdown(), which replaces the document and drops the marks.
        view->highlight(searchWords());
        window.setWindowTitle(titleOf(index).remove('`') + " - " + title);
        back->setEnabled(history.size() > 1);

        // Selecting the item would otherwise call visit() and draw the page again. A page reached
        // by a link may be missing from a list of search results; the selection then stays where
        // it was.
        const QSignalBlocker quiet(list);
        for (QTreeWidgetItemIterator item(list); *item; ++item) {
            if ((*item)->data(0, pageRole).toULongLong() != index) continue;
            list->setCurrentItem(*item);
            list->expandItem(*item);
            list->scrollToItem(*item);
        }
    }

    QWidget& window;
    const QString title;
    /// The pages visited; the last is shown.
    std::vector<size_t> history;

    // The widgets start without a parent; arrange() puts them into the window's layouts, which
    // makes them its own.
    QWidget* const side = new QWidget;
    QLineEdit* const search = new QLineEdit;
    QTreeWidget* const list = new QTreeWidget;
    HelpPageView* const view = new HelpPageView;
    QPushButton* const back = makeButton("&Back");
    QPushButton* const contents = makeButton("C&ontents");
    QPushButton* const close = makeButton("&Close");
};

HelpWindow::HelpWindow(std::string_view name, std::string_view title, HelpBook book, Kind kind, Window* owner)
    : Dialog(makeNative(), name, title),
      browser(std::make_unique<Browser>(*native().outer, toQt(title), std::move(book))) {
    // A modal dialog blocks the windows that do not belong to it, so it takes precedence over the
    // owner that was asked for.
    Window* running = windowOf(QApplication::activeModalWidget());
    setOwner(running ? running : owner);
    browser->showSide(kind == Kind::full);
    // Comes after showSide(), since the place depends on the size set there.
    if (running) placeBeside(*native().outer, *running->native().outer);
}

// Defined here because unique_ptr needs the complete Browser to delete it.
HelpWindow::~HelpWindow() = default;

const HelpBook& HelpWindow::book() const {
    return browser->book;
}

bool HelpWindow::isReachable() const {
    const Window* running = windowOf(QApplication::activeModalWidget());
    return !native().orphaned && (!running || running == parent());
}

void HelpWindow::showPage(size_t index) {
    browser->open(index);
    comeForward();
}

void HelpWindow::showSearch() {
    browser->startSearch();
    comeForward();
}

void HelpWindow::comeForward() {
    show();
    raise();
    native().outer->activateWindow();
}

}  // namespace platform
