#include "qt/ClientArea.h"

#include "qt/BackingStorePixels.h"
#include "qt/KeyCodes.h"
#include "qt/MouseKeys.h"
#include "qt/WheelInput.h"
#include "shell/DropList.h"
#include "window/HostEvents.h"
#include "window/Window.h"
#include "window/WindowClass.h"

#include <QDropEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QUrl>

#include <string>
#include <vector>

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

unsigned HeldModifiers(const QKeyEvent& event) {
    unsigned held = 0;
    if (event.modifiers() & Qt::ShiftModifier) held |= kShiftHeld;
    if (event.modifiers() & Qt::ControlModifier) held |= kControlHeld;
    if (event.modifiers() & Qt::AltModifier) held |= kAltHeld;
    return held;
}

// Client coordinates as the platform packs them: two signed 16-bit halves, negative left of
// or above the client area (seen under mouse capture).
LPARAM PackPosition(const QPoint& position) {
    return MAKELPARAM(static_cast<WORD>(static_cast<SHORT>(position.x())),
                      static_cast<WORD>(static_cast<SHORT>(position.y())));
}

// The local files among what is dragged, as the file system spells their names.
std::vector<std::string> DroppedFiles(const QDropEvent& event) {
    std::vector<std::string> files;
    if (!event.mimeData()) return files;
    for (const QUrl& url : event.mimeData()->urls())
        if (url.isLocalFile()) files.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
    return files;
}

}  // namespace

ClientArea::ClientArea(HWND window, QWidget* parent) : QMdiArea(parent), window_(window) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::ClickFocus);
    // A captioned child keeps its own show state: one that becomes active (as a minimised one
    // does) is not maximised because a maximised sibling was active before it.
    setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

// The window's drawing writes its pixels and shows them at once; Qt asks for a paint where its
// store has lost them (shown, resized, uncovered): they are painted again from the window's
// pixels, and the window hears of the paint as the platform tells it.
void ClientArea::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    PaintClientPixels(pixels_, painter, event->region());
    for (const QRect& part : event->region())
        HostNeedsPaint(window_, RECT{part.left(), part.top(), part.right() + 1, part.bottom() + 1});
}

void ClientArea::PostMouse(QMouseEvent* event, UINT message) {
    if (message) PostInput(window_, message, MouseKeys(*event), PackPosition(event->position().toPoint()));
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

bool ClientArea::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Leave) HostPointerLeft(window_);
    return QMdiArea::viewportEvent(event);
}

void ClientArea::wheelEvent(QWheelEvent* event) {
    const QPoint position = event->position().toPoint();
    PostWheel(window_, *event, POINT{position.x(), position.y()});
    event->accept();
}

void ClientArea::dragEnterEvent(QDragEnterEvent* event) {
    if (DroppedFiles(*event).empty()) return event->ignore();
    event->acceptProposedAction();
}

void ClientArea::dragMoveEvent(QDragMoveEvent* event) {
    if (DroppedFiles(*event).empty()) return event->ignore();
    event->acceptProposedAction();
}

void ClientArea::dropEvent(QDropEvent* event) {
    std::vector<std::string> files = DroppedFiles(*event);
    if (files.empty()) return event->ignore();
    PostInput(window_, WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(std::move(files))), 0);
    event->acceptProposedAction();
}

void ClientArea::keyPressEvent(QKeyEvent* event) {
    int key = VirtualKeyFromQt(event->key());
    if (!key) return QMdiArea::keyPressEvent(event);
    // Repeat count 1; bit 30 tells that the key was down already.
    PostKeyInput(window_, WM_KEYDOWN, key, event->isAutoRepeat() ? 0x40000001 : 1, HeldModifiers(*event));
    event->accept();
}

void ClientArea::keyReleaseEvent(QKeyEvent* event) {
    int key = VirtualKeyFromQt(event->key());
    if (!key || event->isAutoRepeat()) return QMdiArea::keyReleaseEvent(event);
    PostKeyInput(window_, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u), HeldModifiers(*event));
    event->accept();
}

}  // namespace platform
