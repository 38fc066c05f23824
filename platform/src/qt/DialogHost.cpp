/*
 * Shows a dialog window as a top-level Qt dialog. State flows from the window record to the widget
 * through the Update methods, which look the record up by handle and do nothing once it or the
 * widget is gone. The user's Enter, Escape and close box flow the other way, as calls for the
 * window to act on, and the widget does not close itself.
 */
#include "qt/DialogHost.h"

#include "dialog/DialogEvents.h"
#include "dialog/DialogHosts.h"
#include "qt/Keyboard.h"
#include "qt/NarrowText.h"
#include "window/HostEvents.h"
#include "window/Layout.h"
#include "window/Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

#include <algorithm>

namespace platform {

namespace {

Qt::WindowFlags FlagsFor(DWORD style) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME; a border alone must not bring a title
    // bar, so both are compared.
    if ((style & WS_CAPTION) == WS_CAPTION) flags |= Qt::WindowTitleHint;
    if (style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

}  // namespace

DialogWidget::DialogWidget(HWND handle) : handle_(handle) { setAttribute(Qt::WA_DeleteOnClose, false); }

void DialogWidget::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        PressDefaultButton(handle_);
        return;
    case Qt::Key_Escape:
        PressCancel(handle_);
        return;
    default:
        // Goes past QDialog to QWidget, so that QDialog's own key handling does not run.
        QWidget::keyPressEvent(event);
    }
}

void DialogWidget::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the widget open; it is hidden later by UpdateVisibility or Detach.
    event->ignore();
    HostCloseRequested(handle_);
}

DialogHost::DialogHost(Window& window) : handle_(window.handle), widget_(new DialogWidget(window.handle)) {
    widget_->setWindowFlags(FlagsFor(window.style));
    widget_->setWindowTitle(DecodeNarrow(window.text.c_str()));
}

DialogHost::~DialogHost() { Detach(); }

void DialogHost::UpdateGeometry() {
    const Window* window = FindWindow(handle_);
    if (!window || !widget_) return;
    const RECT margins = WindowMargins(*window);
    const POINT origin = ClientOrigin(*window);
    // The record holds the outer rectangle, while Qt wants the client's: a window 300 wide with
    // margins of 4 on the left and right gives a client 292 wide.
    const QRect client(origin.x, origin.y, window->rect.right - window->rect.left - margins.left - margins.right,
                       window->rect.bottom - window->rect.top - margins.top - margins.bottom);
    if (window->style & WS_THICKFRAME)
        widget_->setGeometry(client);
    else {
        // A dialog without WS_THICKFRAME gets equal minimum and maximum sizes, so the user cannot
        // resize it.
        widget_->setFixedSize(client.size());
        widget_->move(client.topLeft());
    }
}

// A dialog that opens takes the keyboard, with or without a window manager to give it: the
// control its procedure chose, or else the dialog itself, so that Qt picks no control of its
// own and the first Tab goes to the first tab stop. When it goes, its owner gets the keyboard back.
void DialogHost::UpdateVisibility() {
    const Window* window = FindWindow(handle_);
    if (!window || !widget_) return;
    const bool visible = (window->style & WS_VISIBLE) != 0;
    // An update that changes nothing must stop here, or it would take the keyboard again or return
    // it to the owner for a dialog that was not on screen.
    if (visible == widget_->isVisible()) return;
    if (visible) {
        if (!widget_->focusWidget()) widget_->setFocus();
        widget_->show();
        TakeKeyboard(widget_);
        return;
    }
    widget_->hide();
    ReturnKeyboard(window->parent);
}

void DialogHost::UpdateTitle() {
    const Window* window = FindWindow(handle_);
    if (window && widget_) widget_->setWindowTitle(DecodeNarrow(window->text.c_str()));
}

void DialogHost::UpdateEnabled() {
    const Window* window = FindWindow(handle_);
    if (window && widget_) widget_->setEnabled(!(window->style & WS_DISABLED));
}

void DialogHost::GrabMouse(bool grab) {
    if (!widget_) return;
    if (grab)
        widget_->grabMouse();
    else
        widget_->releaseMouse();
}

void DialogHost::TakeFocus() {
    if (!widget_) return;
    widget_->activateWindow();
    widget_->setFocus();
}

// True as well while one of the dialog's controls has the keyboard, since the active window is
// what counts.
bool DialogHost::HasFocus() const { return widget_ && widget_->isActiveWindow(); }

void DialogHost::Detach() {
    if (!widget_) return;
    widget_->hide();
    widget_->deleteLater();
    widget_.clear();
}

QList<DialogWidget*> OpenDialogWidgets() {
    QList<DialogWidget*> open;
    // A detached widget stays in Qt's list until its deferred deletion, so hidden ones and those
    // whose window record is gone are left out.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<DialogWidget*>(widget); dialog && dialog->isVisible() && FindWindow(dialog->Handle()))
            open << dialog;
    // Handles grow with each new window.
    std::sort(open.begin(), open.end(), [](DialogWidget* a, DialogWidget* b) {
        return reinterpret_cast<ULONG_PTR>(a->Handle()) < reinterpret_cast<ULONG_PTR>(b->Handle());
    });
    return open;
}

std::unique_ptr<WindowHost> CreateDialogHost(Window& window) { return std::make_unique<DialogHost>(window); }

}  // namespace platform
