/*
 * Runs open and save dialogs on Qt's own file dialog widget. RunFileDialog shows the host and
 * keeps a modal loop going until it is hidden, then hands back the path and filter if it was
 * accepted. The constructor turns the run's settings into Qt's, and accept() checks the choice,
 * storing the path only when the dialog is about to close.
 */
#include "qt/FileDialogHost.h"

#include "dialog/ModalLoop.h"
#include "qt/Keyboard.h"
#include "qt/NameOnlyIconProvider.h"
#include "qt/NarrowText.h"

#include <QLineEdit>
#include <QMessageBox>

#include <filesystem>
#include <system_error>

namespace platform {

namespace {

FileDialogHost* g_current = nullptr;

// "*.*" means every file on the platform; Qt's "*.*" would want a dot in the name.
QString QtPattern(const std::string& pattern) {
    return pattern == "*.*" ? QStringLiteral("*") : QFile::decodeName(pattern.c_str());
}

QStringList NameFilters(const std::vector<FileFilter>& filters) {
    QStringList names;
    for (const FileFilter& filter : filters) {
        QStringList patterns;
        for (const std::string& pattern : filter.patterns) patterns << QtPattern(pattern);
        // Qt reads the patterns from the parentheses: "Text" with *.txt and *.log becomes "Text
        // (*.txt *.log)".
        names << DecodeNarrow(filter.description.c_str()) + " (" + patterns.join(' ') + ")";
    }
    return names;
}

bool HasWildcard(const QString& name) { return name.contains('*') || name.contains('?'); }

QString DefaultTitle(bool save) { return save ? QStringLiteral("Save As") : QStringLiteral("Open"); }

}  // namespace

FileDialogHost::FileDialogHost(QWidget* parent, const FileDialogRun& run) : QFileDialog(parent), run_(run) {
    // The widget dialog is required: NameEdit looks for its child line edit, which a native dialog
    // lacks. Qt wants this option set before other properties.
    setOption(QFileDialog::DontUseNativeDialog);
    // The overwrite question is asked in accept(), and only if the flags want it.
    setOption(QFileDialog::DontConfirmOverwrite);
    setOption(QFileDialog::HideNameFilterDetails);
    setIconProvider(&NameOnlyIconProvider::Shared());
    setAcceptMode(run.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::AnyFile);
    setWindowTitle(run.title.empty() ? DefaultTitle(run.save) : DecodeNarrow(run.title.c_str()));
    setDirectory(run.initialFolder.empty() ? QDir::currentPath() : QFile::decodeName(run.initialFolder.c_str()));
    const QStringList filters = NameFilters(run.filters);
    if (!filters.isEmpty()) {
        setNameFilters(filters);
        // An index outside the list selects the first filter.
        selectNameFilter(filters.value(run.filterIndex, filters.first()));
    }
    // A pattern as the initial name stands in the name field, as the platform shows it.
    const QString initialName = QFile::decodeName(run.initialName.c_str());
    if (HasWildcard(initialName)) {
        if (QLineEdit* edit = NameEdit()) edit->setText(initialName);
    } else if (!initialName.isEmpty()) {
        selectFile(initialName);
    }
    g_current = this;
}

FileDialogHost::~FileDialogHost() {
    // A newer dialog may have taken the pointer, which must then stay.
    if (g_current == this) g_current = nullptr;
}

FileDialogHost* FileDialogHost::Current() { return g_current; }

int FileDialogHost::ChosenFilter() const {
    const qsizetype index = nameFilters().indexOf(selectedNameFilter());
    // If the selected filter is not in the list, the index given at the start is returned.
    return index < 0 ? run_.filterIndex : static_cast<int>(index);
}

QLineEdit* FileDialogHost::NameEdit() const { return findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

QString FileDialogHost::Warning() const {
    const QMessageBox* box = findChild<QMessageBox*>();
    return box && box->isVisible() ? box->text() : QString();
}

// Each early return leaves the dialog open for another try. A wildcard name is not a choice, and a
// folder is entered instead of chosen. The default extension is added before the checks, so they
// and the overwrite question see the final path.
void FileDialogHost::accept() {
    const QStringList files = selectedFiles();
    if (files.isEmpty() || HasWildcard(QFileInfo(files.first()).fileName())) return;
    const QFileInfo info(files.first());
    if (info.isDir()) {
        setDirectory(info.absoluteFilePath());
        if (QLineEdit* edit = NameEdit()) edit->clear();
        return;
    }
    const std::string path =
        AddDefaultExtension(QFile::encodeName(info.absoluteFilePath()).toStdString(), run_.defaultExtension.c_str());
    switch (CheckChoice(path, run_.flags)) {
    case ChoiceProblem::PathMissing:
        return Warn(QFile::decodeName(path.c_str()) + "\nPath does not exist.\nCheck the path and try again.");
    case ChoiceProblem::FileMissing:
        return Warn(QFile::decodeName(path.c_str()) + "\nFile not found.\nCheck the file name and try again.");
    case ChoiceProblem::None:
        break;
    }
    if (run_.save && (run_.flags & OFN_OVERWRITEPROMPT) && !ConfirmOverwrite(path)) return;
    chosen_ = path;
    // Skips QFileDialog::accept, which would run Qt's own checks on the name.
    QDialog::accept();
}

void FileDialogHost::Warn(const QString& text) {
    auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Returns at once, with the box modal to this dialog; the box deletes itself when closed.
    box->open();
}

bool FileDialogHost::ConfirmOverwrite(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return true;
    const QString text = QFile::decodeName(path.c_str()) + " already exists.\nDo you want to replace it?";
    return QMessageBox::question(this, windowTitle(), text) == QMessageBox::Yes;
}

// On false the two output values are left untouched.
bool RunFileDialog(const FileDialogRun& run, std::string* chosen, int* chosenFilter) {
    FileDialogHost host(nullptr, run);
    OwnerDisabled disabled(run.owner);
    // The modal loop tests its condition again only when it wakes, so closing the dialog has to
    // wake it.
    QObject::connect(&host, &QDialog::finished, &host, [] { WakeModalLoop(); });
    host.open();
    TakeKeyboard(&host);
    const bool answered = RunModalLoop([&host] { return !host.isVisible(); });
    // The loop ended with the dialog still open, so it is closed here before the owner gets the
    // keyboard back.
    if (!answered) host.reject();
    ReturnKeyboard(run.owner);
    if (!answered || host.result() != QDialog::Accepted) return false;
    *chosen = host.Chosen();
    *chosenFilter = host.ChosenFilter();
    return true;
}

}  // namespace platform
