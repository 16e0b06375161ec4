#include "platform/gui/file_dialog.h"

#include <QAbstractFileIconProvider>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSplitter>
#include <QStandardPaths>

#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/line_icons.h"
#include "platform/gui/qt/native_dialog.h"

namespace platform {
namespace {

constexpr QSize usualSize(720, 520);
constexpr int placesWidth = 140;

QString toQt(const Path& path) {
    return QFile::decodeName(path.c_str());
}
Path pathOf(const QString& name) {
    return Path(QFile::encodeName(name).toStdString());
}

/// Qt's own provider does not ask the style.
class FileIcons : public QAbstractFileIconProvider {
public:
    QIcon icon(IconType type) const override { return type == File ? file : type == Folder ? folder : computer; }
    QIcon icon(const QFileInfo& entry) const override { return entry.isDir() ? folder : file; }

private:
    QIcon file = lineIcon(QStyle::SP_FileIcon);
    QIcon folder = lineIcon(QStyle::SP_DirIcon);
    QIcon computer = lineIcon(QStyle::SP_ComputerIcon);
};

class FileChooser : public QFileDialog {
public:
    FileDialog* owner() const { return dynamic_cast<FileDialog*>(windowOf(this)); }

protected:
    /// Qt walks into a folder whose name was typed, but leaves that name in the field, where the next name typed would
    /// run on from it.
    void accept() override {
        const QString folderBefore = directory().absolutePath();
        QFileDialog::accept();
        if (!isVisible() || directory().absolutePath() == folderBefore) return;
        if (auto* name = findChild<QLineEdit*>("fileNameEdit")) name->clear();
    }

    /// Qt has walked into folders by now, and calls this only for a file's name or for Cancel.
    void done(int result) override {
        FileDialog* dialog = owner();
        if (!dialog) return;
        if (result == Rejected) return dialog->end(Dialog::refused);
        if (!dialog->confirm || dialog->confirm(pathOf(selectedFiles().value(0)))) dialog->end(Dialog::accepted);
    }
};

QString nameFilterOf(const FileFilter& filter) {
    QStringList patterns;
    for (const std::string& pattern : filter.patterns) patterns << platform::toQt(pattern);
    return platform::toQt(filter.title) + " (" + patterns.join(u' ') + ")";
}

QList<QUrl> usualPlaces(const QString& startFolder) {
    QList<QUrl> places{QUrl("file:")};
    for (const QString& folder :
         {QDir::homePath(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), startFolder}) {
        const QUrl place = QUrl::fromLocalFile(folder);
        if (QFileInfo(folder).isDir() && !places.contains(place)) places << place;
    }
    return places;
}

/// Qt marks each file or folder that a name passes through while it is typed, does not always take the mark off again
/// when keys come fast, and then acts on the marked entry instead of the name.
void preferTypedName(QLineEdit& name, QListView& files) {
    QObject::connect(&name, &QLineEdit::textChanged, &files, [&] {
        if (name.hasFocus() || name.isModified()) files.clearSelection();
    });
}

/// A label shows its '&' as a shortcut letter only when it leads to a field, and Qt gives the type's label none.
void leadLabelsToTheirFields(QFileDialog& chooser) {
    constexpr std::pair<const char*, const char*> leads[] = {
        {"lookInLabel", "lookInCombo"},
        {"fileNameLabel", "fileNameEdit"},
        {"fileTypeLabel", "fileTypeCombo"},
    };
    for (const auto& [labelName, fieldName] : leads) {
        auto* label = chooser.findChild<QLabel*>(labelName);
        auto* field = chooser.findChild<QWidget*>(fieldName);
        if (label && field) label->setBuddy(field);
    }
}

std::unique_ptr<Window::Native> makeChooser(const FileRequest& request) {
    ensureApplication();
    auto* chooser = new FileChooser;
    chooser->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    // Never destroyed: the thread that reads folders uses it.
    static auto* icons = new FileIcons;
    chooser->setIconProvider(icons);
    chooser->setFileMode(QFileDialog::AnyFile);
    chooser->setAcceptMode(request.saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Without a shortcut letter, which would be that of "&Save with password". Enter presses the button.
    if (request.saving) chooser->setLabelText(QFileDialog::Accept, "Save");
    chooser->setLabelText(QFileDialog::FileName, "File &name:");
    chooser->setLabelText(QFileDialog::FileType, "File &type:");
    chooser->setViewMode(QFileDialog::List);
    QStringList filters;
    for (const FileFilter& filter : request.filters) filters << nameFilterOf(filter);
    if (!filters.isEmpty()) chooser->setNameFilters(filters);
    // Qt finds the patterns by the name of each type, which a name such as "Form Files(*.VFM)" shows as it stands.
    if (auto* types = chooser->findChild<QComboBox*>("fileTypeCombo")) {
        for (int index = 0; index < std::min(types->count(), static_cast<int>(request.filters.size())); ++index) {
            const std::string& title = request.filters[index].title;
            if (title.ends_with(')')) types->setItemText(index, platform::toQt(title));
        }
    }
    if (!request.folder.empty()) chooser->setDirectory(toQt(request.folder));
    if (!request.proposedName.empty()) chooser->selectFile(toQt(request.proposedName));
    chooser->setSidebarUrls(usualPlaces(chooser->directory().absolutePath()));
    chooser->resize(usualSize);
    if (auto* splitter = chooser->findChild<QSplitter*>())
        splitter->setSizes({placesWidth, usualSize.width() - placesWidth});

    const auto mark = [chooser](const QString& name) {
        const FileDialog* dialog = chooser->owner();
        if (dialog && dialog->selectionChanged) dialog->selectionChanged(pathOf(chooser->directory().filePath(name)));
    };
    QObject::connect(chooser, &QFileDialog::currentChanged, chooser, mark);
    leadLabelsToTheirFields(*chooser);
    auto* name = chooser->findChild<QLineEdit*>("fileNameEdit");
    auto* files = chooser->findChild<QListView*>("listView");
    if (name && files) {
        QObject::connect(name, &QLineEdit::textChanged, chooser, mark);
        preferTypedName(*name, *files);
    }
    return std::make_unique<NativeDialog>(chooser);
}

}  // namespace

FileDialog::FileDialog(std::string_view name, std::string_view title, const FileRequest& request, const Layout& below,
                       const Layout& beside)
    : Dialog(makeChooser(request), name, title) {
    auto& grid = *static_cast<QGridLayout*>(native().outer->layout());
    const int rows = grid.rowCount();
    const int columns = grid.columnCount();
    grid.addLayout(buildLayout(*this, below), rows, 0, 1, columns);
    grid.addLayout(buildLayout(*this, beside), 0, columns, rows + 1, 1);
    grid.setRowStretch(1, 1);  // The list of files.
}

}  // namespace platform
