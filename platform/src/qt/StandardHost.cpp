#include "qt/StandardHost.h"

#include "qt/BackingStorePixels.h"
#include "qt/CaptionStyle.h"
#include "qt/CursorShapes.h"
#include "qt/ClientArea.h"
#include "qt/IconPicture.h"
#include "qt/Keyboard.h"
#include "qt/MenuBar.h"
#include "qt/NarrowText.h"
#include "qt/ScrollFrame.h"
#include "qt/StandardScrollBar.h"
#include "window/HostEvents.h"
#include "window/Icons.h"
#include "window/Layout.h"
#include "window/MaximizedPlace.h"
#include "window/Metrics.h"
#include "window/WindowClass.h"
#include "window/Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QMenuBar>

namespace platform {

namespace {

void ReportOuterChanged(HWND handle) {
    if (auto* host = dynamic_cast<StandardHost*>(QtHostOf(handle))) host->OnOuterChanged();
}

// An outer widget that reports the user's moves, resizes and close requests to its window.
template <class Base>
class ReportingWidget : public Base {
public:
    explicit ReportingWidget(HWND window) : window_(window) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        HostCloseRequested(window_);
    }
    void moveEvent(QMoveEvent* event) override {
        Base::moveEvent(event);
        ReportOuterChanged(window_);
    }
    void resizeEvent(QResizeEvent* event) override {
        Base::resizeEvent(event);
        ReportOuterChanged(window_);
    }

    HWND window_;
};

// A view's captioned sub-window. Qt finds the caption button under a press from the pointer's
// last move, and under a window manager (openbox) the move onto a button just after a click on
// the caption can go unseen: the press brings that move along first, so the first click on a
// button after one on the caption takes.
//
// Qt maximises a sub-window over the whole area; the window's own answer to WM_GETMINMAXINFO
// says where it goes (below a row of controls, say), and a maximised sub-window is moved there
// whenever Qt places it.
class CaptionedSubWindow : public ReportingWidget<QMdiSubWindow> {
    using Base = ReportingWidget<QMdiSubWindow>;

public:
    using Base::Base;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        QMouseEvent hover(QEvent::MouseMove, event->position(), event->scenePosition(), event->globalPosition(),
                          Qt::NoButton, Qt::NoButton, event->modifiers());
        QMdiSubWindow::mouseMoveEvent(&hover);
        QMdiSubWindow::mousePressEvent(event);
    }
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange) maximized_ = isMaximized();
        QMdiSubWindow::changeEvent(event);
    }
    void moveEvent(QMoveEvent* event) override {
        if (placing_) return QMdiSubWindow::moveEvent(event);
        if (!KeepMaximizedPlace()) Base::moveEvent(event);
    }
    void resizeEvent(QResizeEvent* event) override {
        if (placing_) return QMdiSubWindow::resizeEvent(event);
        if (!KeepMaximizedPlace()) Base::resizeEvent(event);
    }

private:
    // Moves a maximised sub-window whose client frame is not where the window wants it, and
    // reports the new place once; true when it did. Qt drops the maximised state for the time
    // of any change of geometry (its own too), so the state is followed from its changes and
    // given back after the move.
    bool KeepMaximizedPlace() {
        RECT frame;
        const QWidget* area = parentWidget();
        if (!maximized_ || !widget() || !area ||
            !MaximizedClientFrame(window_, SIZE{area->width(), area->height()}, &frame))
            return false;
        const QRect inside = widget()->geometry();
        const QMargins margins(inside.left(), inside.top(), width() - inside.right() - 1,
                               height() - inside.bottom() - 1);
        const QRect wanted = QRect(frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top)
                                 .marginsAdded(margins);
        if (geometry() == wanted || wanted.isEmpty()) return false;
        placing_ = true;
        setGeometry(wanted);
        overrideWindowState(windowState() | Qt::WindowMaximized);
        placing_ = false;
        ReportOuterChanged(window_);
        return true;
    }

    bool maximized_ = false;
    bool placing_ = false;
};

QRect ToQRect(const RECT& rect) { return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top); }

RECT ToRect(const QRect& rect) { return {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1}; }

Qt::WindowFlags CaptionFlags(DWORD style) {
    Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
    if (style & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

}  // namespace

std::unique_ptr<WindowHost> CreateStandardHost(Window& window) { return std::make_unique<StandardHost>(window); }

StandardHost::StandardHost(Window& window) : window_(window) {
    QtHost* parent = window.IsChild() ? QtHostOf(window.parent) : nullptr;
    if (!parent)
        MakeTopLevel();
    else if ((window.style & WS_CAPTION) == WS_CAPTION)
        MakeCaptionedChild(*parent);
    else
        MakePlainChild(*parent);
    outer_->hide();
    UpdateTitle();
    UpdateMenu();
    UpdateEnabled();
    UpdateAcceptFiles();
}

void StandardHost::MakeTopLevel() {
    auto* main = new ReportingWidget<QMainWindow>(window_.handle);
    if (!(window_.style & (WS_CAPTION | WS_THICKFRAME | WS_DLGFRAME)))
        main->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    frame_ = new ScrollFrame(window_.handle, main);
    main->setCentralWidget(frame_);
    main_ = main;
    outer_ = main;
    // The class icon of the main window also serves its captioned children, which have none.
    if (const IconGroup* icon = IconGroupOf(window_.windowClass->info.hIcon)) {
        main->setWindowIcon(IconOf(*icon));
        QApplication::setWindowIcon(IconOf(*icon));
    }
}

void StandardHost::MakeCaptionedChild(QtHost& parent) {
    auto* sub = new CaptionedSubWindow(window_.handle);
    frame_ = new ScrollFrame(window_.handle, sub);
    sub->setWidget(frame_);
    sub->setWindowFlags(CaptionFlags(window_.style));
    sub->setStyle(CaptionStyle::Shared());
    // Without a minimum of its own, a maximised sub-window is restored no narrower than its
    // size hint, which the caption makes wider than a narrow view (the thumbnail); with one it
    // comes back at the size the program gave it.
    sub->setMinimumSize(1, 1);
    if (QMdiArea* area = parent.ChildArea())
        area->addSubWindow(sub);
    else
        sub->setParent(parent.ClientWidget());
    sub_ = sub;
    outer_ = sub;
}

void StandardHost::MakePlainChild(QtHost& parent) {
    frame_ = new ScrollFrame(window_.handle, parent.ClientWidget());
    if (window_.style & (WS_BORDER | WS_THICKFRAME | WS_DLGFRAME)) {
        frame_->setFrameStyle(QFrame::Box | QFrame::Plain);
        frame_->setLineWidth(1);
    }
    outer_ = frame_;
}

void StandardHost::UpdateGeometry() {
    if (!outer_) return;
    syncing_ = true;
    const RECT& rect = window_.rect;
    // A maximised or minimised window keeps the place its window manager or area gave it.
    const bool placedByQt = PlacedByQt();
    if (main_ && !placedByQt) {
        // A top-level window's position is that of its frame; its size excludes the frame.
        RECT frame = NonClientMargins(window_.style, window_.exStyle, false, false);
        main_->move(rect.left, rect.top);
        main_->resize(rect.right - rect.left - frame.left - frame.right,
                      rect.bottom - rect.top - frame.top - frame.bottom);
    } else if (!placedByQt) {
        outer_->setGeometry(ToQRect(rect));
    }
    frame_->Arrange(window_);
    syncing_ = false;
}

bool StandardHost::PlacedByQt() const {
    return outer_ && outer_ != frame_ && (outer_->isMaximized() || outer_->isMinimized());
}

// The outer rectangle as the layer counts it: the client frame's place grown by the layer's
// margins. A window manager's real frame may differ from the measured one, and a maximised
// sub-window has no frame of its own; counting from the client frame keeps the client size
// what Qt shows.
RECT StandardHost::OuterFromClientFrame() const {
    if (main_) {
        const RECT margins = NonClientMargins(window_.style, window_.exStyle, false, false);
        const QPoint corner = main_->frameGeometry().topLeft();
        return {corner.x(), corner.y(), corner.x() + main_->width() + margins.left + margins.right,
                corner.y() + main_->height() + margins.top + margins.bottom};
    }
    const RECT client = ToRect(outer_->geometry().marginsRemoved(outer_->contentsMargins()));
    const RECT margins = WindowMargins(window_);
    return {client.left - margins.left, client.top - margins.top, client.right + margins.right,
            client.bottom + margins.bottom};
}

void StandardHost::OnOuterChanged() {
    // Before the window is shown Qt only settles its layout (and a top-level window's frame is
    // known only once it is on screen); a minimised one keeps its size.
    if (syncing_ || !outer_ || !(window_.style & WS_VISIBLE) || outer_->isMinimized()) return;
    if (main_ && !main_->isVisible()) return;
    HostMovedOrResized(window_.handle, OuterFromClientFrame(), outer_->isMaximized());
    if (frame_) frame_->Arrange(window_);
}

// A top-level window as large as the screen's available area is shown maximised, so that a
// window manager fits it and its frame into that area instead of letting it reach past the edge.
bool StandardHost::CoversWorkArea() const {
    const RECT& area = GetHostMetrics().workArea;
    const RECT& rect = window_.rect;
    return rect.right - rect.left >= area.right - area.left || rect.bottom - rect.top >= area.bottom - area.top;
}

void StandardHost::UpdateVisibility() {
    if (!outer_) return;
    const bool visible = (window_.style & WS_VISIBLE) != 0;
    const bool appears = main_ && visible && !main_->isVisible();
    if (appears && CoversWorkArea())
        main_->showMaximized();
    else
        outer_->setVisible(visible);
    // Without a window manager nothing else would give the new main window the keyboard.
    if (appears) TakeKeyboard(main_);
}

void StandardHost::UpdateTitle() {
    if (outer_ && outer_ != frame_) outer_->setWindowTitle(DecodeNarrow(window_.text.c_str()));
}

void StandardHost::UpdateScrollBars() {
    if (frame_) frame_->Arrange(window_);
}

void StandardHost::UpdateMenu() {
    if (!main_) return;
    if (window_.menu) {
        main_->menuBar()->setNativeMenuBar(false);
        BuildMenuBar(main_->menuBar(), window_.menu, window_.handle);
    } else if (main_->menuWidget()) {
        main_->setMenuWidget(nullptr);
    }
}

void StandardHost::UpdateEnabled() {
    if (outer_) outer_->setEnabled(!(window_.style & WS_DISABLED));
}

void StandardHost::UpdateAcceptFiles() {
    if (frame_) frame_->Client()->viewport()->setAcceptDrops((window_.exStyle & WS_EX_ACCEPTFILES) != 0);
}

void StandardHost::UpdateCursor(ULONG_PTR number) {
    if (!frame_) return;
    QWidget* viewport = frame_->Client()->viewport();
    if (viewport->cursor().shape() != CursorShape(number)) viewport->setCursor(CursorShape(number));
}

ClientPlace StandardHost::Place() const {
    if (!frame_) return {};
    return {frame_->Client()->viewport(), frame_->Client()->Pixels(), window_.clientWidth, window_.clientHeight};
}

bool StandardHost::ClientPixels(PixelImage* out) { return ClientBacking(Place(), out); }

void StandardHost::ShowPixels(const RECT* area) { ShowClientBacking(Place(), area); }

void StandardHost::DrawClientPixels(const RECT& area, const BandDrawer& draw) { DrawClientBacking(Place(), area, draw); }

void StandardHost::ShowState(int command) {
    if (!sub_) return;
    if (command == SW_RESTORE && (sub_->isMaximized() || sub_->isMinimized()))
        sub_->showNormal();
    else if (command == SW_MINIMIZE || command == SW_SHOWMINIMIZED)
        sub_->showMinimized();
    else if (command == SW_SHOWMAXIMIZED && !sub_->isMaximized())
        sub_->showMaximized();
}

int StandardHost::ShownState() const {
    if (!outer_ || outer_ == frame_) return SW_SHOWNORMAL;
    if (outer_->isMinimized()) return SW_SHOWMINIMIZED;
    return outer_->isMaximized() ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
}

void StandardHost::GrabMouse(bool grab) {
    if (!frame_) return;
    QWidget* viewport = frame_->Client()->viewport();
    if (grab && viewport->isVisible())
        viewport->grabMouse();
    else if (!grab && QWidget::mouseGrabber() == viewport)
        viewport->releaseMouse();
}

void StandardHost::TakeFocus() {
    if (frame_) frame_->Client()->setFocus();
}

bool StandardHost::HasFocus() const { return frame_ && frame_->Client()->hasFocus(); }

void StandardHost::Detach() {
    if (!outer_) return;
    GrabMouse(false);
    outer_->hide();
    outer_->deleteLater();
    outer_ = nullptr;
    frame_ = nullptr;
    main_ = nullptr;
    sub_ = nullptr;
}

QWidget* StandardHost::ClientWidget() const { return frame_ ? frame_->Client()->viewport() : nullptr; }

QMdiArea* StandardHost::ChildArea() const { return frame_ ? frame_->Client() : nullptr; }

QScrollBar* StandardHost::StandardBar(int bar) const { return frame_ ? frame_->Bar(bar) : nullptr; }

}  // namespace platform
