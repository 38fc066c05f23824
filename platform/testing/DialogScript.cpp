// The scripted user in dialogs and file dialogs (testing/dialog.h).
#include <testing/dialog.h>

#include "qt/DialogHost.h"
#include "qt/FileDialogHost.h"
#include "qt/KeyCodes.h"
#include "qt/QtHost.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace platform;

namespace {

// Null when the control has no Qt host, which the callers turn into false or an empty text.
QWidget* ControlWidget(HWND dialog, int id) {
    QtHost* host = QtHostOf(GetDlgItem(dialog, id));
    return host ? host->OuterWidget() : nullptr;
}

// The first cast that fits decides which text is read; a widget of another kind reads as empty.
QString Shown(QWidget* widget) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
    // Qt parts lines with a bare '\n' where a Windows edit control has "\r\n", so "a\nb" is
    // reported as "a\r\nb".
    if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) return text->toPlainText().replace('\n', "\r\n");
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    if (auto* box = qobject_cast<QGroupBox*>(widget)) return box->title();
    return QString();
}

// Selects everything and types over it, as a user does with Ctrl+A and the keys.
void TypeOver(QWidget* widget, const QString& text) {
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    // Typing an empty text would send no key and leave the selected old text standing, so Delete
    // removes it.
    if (text.isEmpty())
        QTest::keyClick(widget, Qt::Key_Delete);
    else
        QTest::keyClicks(widget, text);
}

// Gives the bytes of the system's file name encoding, the reverse of the decodeName call in
// AnswerFileDialog.
std::string Path(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

namespace testing_dialog {

// With several dialogs open the last one in the list is taken; null when none is open.
HWND OpenDialog() {
    const QList<DialogWidget*> open = OpenDialogWidgets();
    return open.isEmpty() ? nullptr : open.last()->Handle();
}

std::string ItemText(HWND dialog, int id) {
    QWidget* widget = ControlWidget(dialog, id);
    return widget ? Shown(widget).toStdString() : std::string();
}

bool TypeInto(HWND dialog, int id, const std::string& text) {
    QWidget* widget = ControlWidget(dialog, id);
    if (!widget) return false;
    TypeOver(widget, QString::fromStdString(text));
    return true;
}

bool ClickButton(HWND dialog, int id) {
    QWidget* widget = ControlWidget(dialog, id);
    // A hidden button is refused, as a user could not reach it. True says that the click was sent,
    // not that the button acted on it.
    if (!widget || !widget->isVisible()) return false;
    QTest::mouseClick(widget, Qt::LeftButton);
    return true;
}

bool PressKey(HWND dialog, int virtualKey) {
    QtHost* host = QtHostOf(dialog);
    const int key = QtKeyFromVirtualKey(virtualKey);
    // A virtual key that maps to 0 has no Qt key to send.
    if (!host || !key) return false;
    QWidget* window = host->OuterWidget();
    QWidget* focus = window->focusWidget();
    // The key goes to the control with the focus; Qt passes a key that a widget ignores on to its
    // parent, so the dialog can still get Return or Escape.
    QTest::keyClick(focus ? focus : window, static_cast<Qt::Key>(key));
    return true;
}

bool CloseDialog(HWND dialog) {
    QtHost* host = QtHostOf(dialog);
    if (!host) return false;
    host->OuterWidget()->close();
    return true;
}

bool OpenFileDialog(FileDialogInfo* info) {
    FileDialogHost* host = FileDialogHost::Current();
    if (!host || !host->isVisible()) return false;
    info->title = host->windowTitle().toStdString();
    info->filters.clear();
    // "Maps (old) (*.map)" becomes "Maps (old)", as the last " (" is the one searched for. Without
    // one, lastIndexOf gives -1 and left(-1) keeps the whole text.
    for (const QString& filter : host->nameFilters()) {
        // Shown without the patterns Qt keeps after the description.
        info->filters.push_back(filter.left(filter.lastIndexOf(" (")).toStdString());
    }
    info->filterIndex = host->ChosenFilter();
    info->folder = Path(host->directory().absolutePath());
    info->name = host->NameEdit() ? Path(host->NameEdit()->text()) : std::string();
    info->warning = host->Warning().toStdString();
    return true;
}

bool AnswerFileDialog(const std::string& path) {
    FileDialogHost* host = FileDialogHost::Current();
    QLineEdit* edit = host && host->isVisible() ? host->NameEdit() : nullptr;
    if (!edit) return false;
    TypeOver(edit, QFile::decodeName(path.c_str()));
    // Typing may have opened the completer's list; it is hidden so that Return confirms the typed
    // path and not a suggestion.
    if (QCompleter* completer = edit->completer(); completer && completer->popup()) completer->popup()->hide();
    QTest::keyClick(edit, Qt::Key_Return);
    return true;
}

bool ChooseFileFilter(int index) {
    FileDialogHost* host = FileDialogHost::Current();
    // The box is found by the object name Qt's own file dialog gives it; `index` counts from zero.
    auto* box = host ? host->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")) : nullptr;
    if (!box || index < 0 || index >= box->count()) return false;
    box->setCurrentIndex(index);
    return true;
}

bool CancelFileDialog() {
    FileDialogHost* host = FileDialogHost::Current();
    if (!host || !host->isVisible()) return false;
    // An open warning stands over the dialog, so it is closed before the dialog is rejected.
    if (auto* warning = host->findChild<QMessageBox*>(); warning && warning->isVisible()) warning->close();
    host->reject();
    return true;
}

}  // namespace testing_dialog
