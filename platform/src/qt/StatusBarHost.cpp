/*
 * Puts a status bar window into its parent's QMainWindow, or gives it the standard host when the
 * parent has none. The host keeps handles instead of references and looks the windows up at each
 * use, so one that has gone is skipped. Text goes from the window record through DecodeNarrow into
 * a single label. Showing, hiding and detaching the bar end in a new layout of the parent's client
 * area.
 */
#include "window/StatusBar.h"

#include "qt/NarrowText.h"
#include "qt/QtHost.h"
#include "qt/StandardHost.h"
#include "window/Layout.h"

#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QStatusBar>

namespace platform {

namespace {

// The parent's QMainWindow status bar, its text in one label across it. Showing or hiding it
// gives its height to or takes it from the parent's client area.
class StatusBarHost : public QtHost {
public:
    StatusBarHost(Window& window, QMainWindow* main)
        : handle_(window.handle), parent_(window.parent), bar_(new QStatusBar), label_(new QLabel) {
        label_->setTextFormat(Qt::PlainText);
        bar_->setSizeGripEnabled(false);
        bar_->addWidget(label_, 1);
        // The main window takes ownership of the bar, and the bar of its label. The QPointers turn
        // null if Qt deletes them first, hence the null tests in the other methods.
        main->setStatusBar(bar_);
        bar_->hide();
        UpdateTitle();
    }

    // The main window's own layout places the bar, so the window's rectangle has no effect here.
    void UpdateGeometry() override {}
    void UpdateVisibility() override {
        const Window* window = FindWindow(handle_);
        if (!window || !bar_) return;
        bar_->setVisible((window->style & WS_VISIBLE) != 0);
        ParentChanged();
    }
    void UpdateTitle() override {
        if (const Window* window = FindWindow(handle_); window && label_)
            label_->setText(DecodeNarrow(window->text.c_str()));
    }
    void UpdateScrollBars() override {}
    void UpdateMenu() override {}
    void UpdateEnabled() override {}
    void GrabMouse(bool) override {}
    void TakeFocus() override {}
    bool HasFocus() const override { return false; }
    void Detach() override {
        if (!bar_) return;
        bar_->hide();
        bar_->deleteLater();
        // deleteLater leaves the bar alive until the event loop runs again. Clearing the pointer
        // now makes a second Detach or a late UpdateVisibility do nothing.
        bar_.clear();
        ParentChanged();
    }

    QWidget* ClientWidget() const override { return label_; }
    QWidget* OuterWidget() const override { return bar_; }

private:
    void ParentChanged() {
        if (Window* parent = FindWindow(parent_); parent && !parent->destroying) UpdateClientArea(*parent);
    }

    HWND handle_;
    HWND parent_;
    QPointer<QStatusBar> bar_;
    QPointer<QLabel> label_;
};

}  // namespace

std::unique_ptr<WindowHost> CreateStatusBarHost(Window& window) {
    QtHost* parent = QtHostOf(window.parent);
    auto* main = parent ? dynamic_cast<QMainWindow*>(parent->OuterWidget()) : nullptr;
    if (!main) return CreateStandardHost(window);
    return std::make_unique<StatusBarHost>(window, main);
}

}  // namespace platform
