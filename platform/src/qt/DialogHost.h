// The Qt host of a dialog window: a Qt dialog whose client area holds the controls' widgets.
#pragma once

#include "qt/QtHost.h"

#include <windows.h>

#include <QDialog>
#include <QPointer>

namespace platform {

// Enter, Escape and the close box become the dialog's commands here, not Qt's own.
class DialogWidget : public QDialog {
    Q_OBJECT

public:
    explicit DialogWidget(HWND handle);

    HWND Handle() const { return handle_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    HWND handle_;
};

class DialogHost : public QtHost {
public:
    explicit DialogHost(Window& window);
    ~DialogHost() override;

    DialogWidget* Widget() const { return widget_; }

    void UpdateGeometry() override;
    void UpdateVisibility() override;
    void UpdateTitle() override;
    void UpdateScrollBars() override {}
    void UpdateMenu() override {}
    void UpdateEnabled() override;
    void GrabMouse(bool grab) override;
    void TakeFocus() override;
    bool HasFocus() const override;
    void Detach() override;

    QWidget* ClientWidget() const override { return widget_; }
    QWidget* OuterWidget() const override { return widget_; }

private:
    HWND handle_;
    QPointer<DialogWidget> widget_;
};

// Every dialog widget on screen now, the newest last.
QList<DialogWidget*> OpenDialogWidgets();

}  // namespace platform
