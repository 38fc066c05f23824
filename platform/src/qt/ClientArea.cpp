#include "qt/ClientArea.h"

#include "qt/KeyCodes.h"
#include "window/HostEvents.h"
#include "window/Window.h"
#include "window/WindowClass.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QMouseEvent>

namespace platform {

namespace {

// The message for a button going down, up or double-clicked; 0 for other buttons.
UINT ButtonMessage(Qt::MouseButton button, int offset) {
    switch (button) {
    case Qt::LeftButton: return WM_LBUTTONDOWN + offset;
    case Qt::RightButton: return WM_RBUTTONDOWN + offset;
    case Qt::MiddleButton: return WM_MBUTTONDOWN + offset;
    default: return 0;
    }
}

constexpr int kDown = 0;
constexpr int kUp = 1;
constexpr int kDoubleClick = 2;

WPARAM KeyFlags(const QMouseEvent& event) {
    WPARAM flags = 0;
    if (event.buttons() & Qt::LeftButton) flags |= MK_LBUTTON;
    if (event.buttons() & Qt::RightButton) flags |= MK_RBUTTON;
    if (event.buttons() & Qt::MiddleButton) flags |= MK_MBUTTON;
    if (event.modifiers() & Qt::ShiftModifier) flags |= MK_SHIFT;
    if (event.modifiers() & Qt::ControlModifier) flags |= MK_CONTROL;
    return flags;
}

// Client coordinates as the platform packs them: two signed 16-bit halves, negative left of
// or above the client area (seen under mouse capture).
LPARAM PackPosition(const QPoint& position) {
    return MAKELPARAM(static_cast<WORD>(static_cast<SHORT>(position.x())),
                      static_cast<WORD>(static_cast<SHORT>(position.y())));
}

}  // namespace

ClientArea::ClientArea(HWND window, QWidget* parent) : QMdiArea(parent), window_(window) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::ClickFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

// The window's pixels live in the backing store and are written there by the window's own
// drawing; Qt asks for a paint only where it has none for them (shown, resized, uncovered).
void ClientArea::paintEvent(QPaintEvent* event) {
    for (const QRect& part : event->region())
        HostNeedsPaint(window_, RECT{part.left(), part.top(), part.right() + 1, part.bottom() + 1});
}

void ClientArea::PostMouse(QMouseEvent* event, UINT message) {
    if (message) PostInput(window_, message, KeyFlags(*event), PackPosition(event->position().toPoint()));
    event->accept();
}

void ClientArea::mousePressEvent(QMouseEvent* event) { PostMouse(event, ButtonMessage(event->button(), kDown)); }

void ClientArea::mouseReleaseEvent(QMouseEvent* event) { PostMouse(event, ButtonMessage(event->button(), kUp)); }

void ClientArea::mouseDoubleClickEvent(QMouseEvent* event) {
    // Only classes with CS_DBLCLKS hear double clicks; the others get a second button-down.
    Window* window = FindWindow(window_);
    bool doubleClicks = window && (window->windowClass->info.style & CS_DBLCLKS);
    PostMouse(event, ButtonMessage(event->button(), doubleClicks ? kDoubleClick : kDown));
}

void ClientArea::mouseMoveEvent(QMouseEvent* event) { PostMouse(event, WM_MOUSEMOVE); }

void ClientArea::wheelEvent(QWheelEvent* event) { event->ignore(); }

void ClientArea::keyPressEvent(QKeyEvent* event) {
    int key = VirtualKeyFromQt(event->key());
    if (!key) return QMdiArea::keyPressEvent(event);
    // Repeat count 1; bit 30 tells that the key was down already.
    PostInput(window_, WM_KEYDOWN, key, event->isAutoRepeat() ? 0x40000001 : 1);
    event->accept();
}

void ClientArea::keyReleaseEvent(QKeyEvent* event) {
    int key = VirtualKeyFromQt(event->key());
    if (!key || event->isAutoRepeat()) return QMdiArea::keyReleaseEvent(event);
    PostInput(window_, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
    event->accept();
}

}  // namespace platform
