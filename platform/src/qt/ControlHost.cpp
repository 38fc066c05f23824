/*
 * Keeps a control's Qt widget in step with its window record. The updates look the record up by
 * handle and do nothing once the record or the widget is gone. Destruction goes through Detach, so
 * a host may be detached early and destroyed later.
 */
#include "qt/ControlHost.h"

#include "dialog/DialogTable.h"
#include "qt/DialogFont.h"

namespace platform {

ControlHost::ControlHost(Window& window, QWidget* widget) : handle_(window.handle), widget_(widget) {
    if (const Dialog* dialog = FindDialog(window.parent); dialog && dialog->dialogTemplate)
        widget->setFont(DialogFont(*dialog->dialogTemplate));
    // Without WS_TABSTOP the widget keeps the focus policy it came with.
    widget->setFocusPolicy((window.style & WS_TABSTOP) ? Qt::StrongFocus : widget->focusPolicy());
}

ControlHost::~ControlHost() { Detach(); }

void ControlHost::UpdateGeometry() {
    const Window* window = Record();
    if (!window || !widget_) return;
    const RECT& rect = window->rect;
    widget_->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

void ControlHost::UpdateVisibility() {
    const Window* window = Record();
    if (window && widget_) widget_->setVisible((window->style & WS_VISIBLE) != 0);
}

void ControlHost::UpdateEnabled() {
    const Window* window = Record();
    if (window && widget_) widget_->setEnabled(!(window->style & WS_DISABLED));
}

void ControlHost::TakeFocus() {
    if (widget_) widget_->setFocus();
}

bool ControlHost::HasFocus() const { return widget_ && widget_->hasFocus(); }

void ControlHost::Detach() {
    if (!widget_) return;
    widget_->hide();
    // Deletion waits for the event loop, since the widget may be handling an event now; the
    // cleared pointer turns a second Detach into a no-op.
    widget_->deleteLater();
    widget_.clear();
}

QWidget* ParentWidget(const Window& window) {
    QtHost* parent = QtHostOf(window.parent);
    return parent ? parent->ClientWidget() : nullptr;
}

}  // namespace platform
