/*
 * Shows edit controls as Qt line edits or, with ES_MULTILINE, as plain text boxes, and carries
 * text both ways. UpdateTitle copies the window's text into the widget, while the widget's signals
 * report the user's changes through EditChangedByUser. Text set by the program must not come back
 * as a user's edit, and the two hosts ensure this differently.
 */
#include "dialog/DialogEvents.h"
#include "dialog/DialogHosts.h"
#include "qt/ControlHost.h"
#include "qt/NarrowText.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>

namespace platform {

namespace {

std::string Narrow(const QString& text) { return EncodeNarrow(text).toStdString(); }

class LineEditHost : public ControlHost {
public:
    LineEditHost(Window& window, QLineEdit* edit) : ControlHost(window, edit), edit_(edit) {
        edit_->setFrame((window.style & WS_BORDER) != 0);
        edit_->setReadOnly((window.style & ES_READONLY) != 0);
        // ES_NUMBER refuses typed non-digits; text set by the program is taken as it is.
        if (window.style & ES_NUMBER)
            edit_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit_));
        HWND handle = window.handle;
        // textEdited fires for the user's edits but not for setText, so text from UpdateTitle is
        // not reported back. The lambda keeps the handle, not the window's address.
        QObject::connect(edit_, &QLineEdit::textEdited, edit_,
                         [handle](const QString& text) { EditChangedByUser(handle, Narrow(text)); });
        UpdateTitle();
    }

    void UpdateTitle() override {
        const Window* window = Record();
        if (!window) return;
        const QString text = DecodeNarrow(window->text.c_str());
        // Setting equal text would still move the cursor to the end, so it is skipped, for
        // instance when the update follows the user's own typing.
        if (edit_->text() != text) edit_->setText(text);
    }

private:
    QLineEdit* edit_;
};

// Multi-line text keeps CR LF line breaks in the window's text and shows them as lines.
class TextBoxHost : public ControlHost {
public:
    TextBoxHost(Window& window, QPlainTextEdit* edit) : ControlHost(window, edit), edit_(edit) {
        const bool edged = (window.exStyle & (WS_EX_STATICEDGE | WS_EX_CLIENTEDGE)) || (window.style & WS_BORDER);
        edit_->setFrameStyle(edged ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
        edit_->setReadOnly((window.style & ES_READONLY) != 0);
        edit_->setLineWrapMode((window.style & ES_AUTOHSCROLL) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        edit_->setVerticalScrollBarPolicy((window.style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        edit_->setHorizontalScrollBarPolicy((window.style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        // Text the program set shows up here too; only a change of the text is the user's.
        HWND handle = window.handle;
        QObject::connect(edit_, &QPlainTextEdit::textChanged, edit_, [edit, handle] {
            const std::string text = Narrow(edit->toPlainText().replace('\n', "\r\n"));
            // textChanged also fires for setPlainText. The record then already holds the same
            // text, so nothing is reported; "a" and "b" on two lines compare as "a\r\nb" on both
            // sides.
            if (const Window* record = FindWindow(handle); record && record->text != text) EditChangedByUser(handle, text);
        });
        UpdateTitle();
    }

    void UpdateTitle() override {
        const Window* window = Record();
        if (!window) return;
        const QString text = DecodeNarrow(window->text.c_str()).replace("\r\n", "\n");
        // Compared with plain line feeds, as the widget holds them; replacing equal text would
        // lose the cursor position and the undo history.
        if (edit_->toPlainText() != text) edit_->setPlainText(text);
    }

private:
    QPlainTextEdit* edit_;
};

}  // namespace

// A control whose parent has no Qt client widget falls back to the standard host.
std::unique_ptr<WindowHost> CreateEditHost(Window& window) {
    QWidget* parent = ParentWidget(window);
    if (!parent) return CreateStandardHost(window);
    if (window.style & ES_MULTILINE) return std::make_unique<TextBoxHost>(window, new QPlainTextEdit(parent));
    return std::make_unique<LineEditHost>(window, new QLineEdit(parent));
}

}  // namespace platform
