// The common part of the Qt hosts of controls: a widget inside the parent's client widget
// (a dialog's, mostly), placed at the control's rectangle.
#pragma once

#include "window/Window.h"
#include "qt/QtHost.h"

#include <QPointer>
#include <QWidget>

namespace platform {

class ControlHost : public QtHost {
public:
    // Takes `widget` (already a child of ParentWidget) and gives it the dialog's font.
    ControlHost(Window& window, QWidget* widget);
    ~ControlHost() override;

    QWidget* Widget() const { return widget_; }

    void UpdateGeometry() override;
    void UpdateVisibility() override;
    void UpdateTitle() override {}
    void UpdateScrollBars() override {}
    void UpdateMenu() override {}
    void UpdateEnabled() override;
    void GrabMouse(bool) override {}
    void TakeFocus() override;
    bool HasFocus() const override;
    void Detach() override;

    QWidget* ClientWidget() const override { return widget_; }
    QWidget* OuterWidget() const override { return widget_; }

protected:
    // The control's record; null once the window is gone.
    const Window* Record() const { return FindWindow(handle_); }

    HWND handle_;

private:
    QPointer<QWidget> widget_;
};

// The widget a new control of `window` goes into: its parent's client widget, or null.
QWidget* ParentWidget(const Window& window);

}  // namespace platform
