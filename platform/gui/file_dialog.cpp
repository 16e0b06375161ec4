#include "platform/gui/file_dialog.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QStandardPaths>

#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/native_dialog.h"

namespace platform {
namespace {

constexpr QSize usualSize(720, 520);

QString toQt(const Path& path) {
    return QFile::decodeName(path.c_str());
}
Path pathOf(const QString& name) {
    return Path(QFile::encodeName(name).toStdString());
}

class FileChooser : public QFileDialog {
public:
    FileDialog* owner() const { return dynamic_cast<FileDialog*>(windowOf(this)); }

protected:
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

std::unique_ptr<Window::Native> makeChooser(const FileRequest& request) {
    ensureApplication();
    auto* chooser = new FileChooser;
    chooser->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    chooser->setFileMode(QFileDialog::AnyFile);
    chooser->setAcceptMode(request.saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    chooser->setViewMode(QFileDialog::List);
    QStringList filters;
    for (const FileFilter& filter : request.filters) filters << nameFilterOf(filter);
    if (!filters.isEmpty()) chooser->setNameFilters(filters);
    if (!request.folder.empty()) chooser->setDirectory(toQt(request.folder));
    if (!request.proposedName.empty()) chooser->selectFile(toQt(request.proposedName));
    chooser->setSidebarUrls(usualPlaces(chooser->directory().absolutePath()));
    chooser->resize(usualSize);
    QObject::connect(chooser, &QFileDialog::currentChanged, chooser, [chooser](const QString& name) {
        const FileDialog* dialog = chooser->owner();
        if (dialog && dialog->selectionChanged) dialog->selectionChanged(pathOf(name));
    });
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
