/*
 * Measures the space Qt takes around and beside a client area (window frame, sub-window border,
 * menu bar, scroll bar, status bar) and the primary screen's rectangles. The figures are taken
 * once and the same object is returned from then on, so a later change of screen or style does not
 * show in them.
 */
#include "window/Metrics.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QWindow>

namespace platform {

namespace {

// QRect's right() and bottom() name the last pixel inside, RECT's the one after it: 1920 pixels
// from 0 have right() 1919 and give 1920 here.
RECT ToRect(const QRect& rect) { return {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1}; }

RECT ToMargins(const QMargins& margins) {
    return {margins.left(), margins.top(), margins.right(), margins.bottom()};
}

// Measures the hosts' decorations by building one of each, unshown.
HostMetrics Measure() {
    HostMetrics metrics{};
    QScreen* screen = QGuiApplication::primaryScreen();
    metrics.screen = ToRect(screen->geometry());
    metrics.workArea = ToRect(screen->availableGeometry());

    // frameMargins() has a native window to ask only after create(), which makes one without
    // showing it.
    QWindow probe;
    probe.create();
    metrics.topLevelFrame = ToMargins(probe.frameMargins());

    QMdiArea area;
    QMdiSubWindow* sub = area.addSubWindow(new QWidget);
    metrics.captionedChild = ToMargins(sub->contentsMargins());

    QMenuBar bar;
    bar.addMenu("&App");
    metrics.menuBar = bar.sizeHint().height();

    metrics.scrollBar = QScrollBar(Qt::Vertical).sizeHint().width();

    QStatusBar status;
    status.setSizeGripEnabled(false);
    status.addWidget(new QLabel("Ag"), 1);
    metrics.statusBar = status.sizeHint().height();
    return metrics;
}

}  // namespace

const HostMetrics& GetHostMetrics() {
    // Needs the application object; measured on the first call.
    static const HostMetrics metrics = Measure();
    return metrics;
}

}  // namespace platform
