/*
 * Lays out a client area, two scroll bars and the corner between them from the window's stored
 * state, and passes wheel turns on to the window. The client size is taken as given: showing or
 * hiding a bar here does not change it.
 */
#include "qt/ScrollFrame.h"

#include "qt/ClientArea.h"
#include "qt/StandardScrollBar.h"
#include "qt/WheelInput.h"
#include "window/Metrics.h"
#include "window/Window.h"

#include <QWheelEvent>

namespace platform {

// SB_HORZ is 0 and SB_VERT is 1, and both serve as indexes into bars_, so the two bars must be
// created in this order.
ScrollFrame::ScrollFrame(HWND window, QWidget* parent)
    : QFrame(parent),
      window_(window),
      client_(new ClientArea(window, this)),
      bars_{new StandardScrollBar(window, SB_HORZ, this), new StandardScrollBar(window, SB_VERT, this)},
      corner_(new QWidget(this)) {
    corner_->setAutoFillBackground(true);
}

// With a 300 by 200 client and bars 16 thick, the horizontal bar sits at (0, 200), the vertical
// one at (300, 0) and the corner at (300, 200), counted from inside the frame's border.
void ScrollFrame::Arrange(const Window& window) {
    const QPoint origin = contentsRect().topLeft();
    const int size = GetHostMetrics().scrollBar;
    const int width = window.clientWidth;
    const int height = window.clientHeight;
    const bool horizontal = window.bars[SB_HORZ].shown;
    const bool vertical = window.bars[SB_VERT].shown;
    client_->setGeometry(QRect(origin, QSize(width, height)));
    bars_[SB_HORZ]->setGeometry(QRect(origin + QPoint(0, height), QSize(width, size)));
    bars_[SB_VERT]->setGeometry(QRect(origin + QPoint(width, 0), QSize(size, height)));
    corner_->setGeometry(QRect(origin + QPoint(width, height), QSize(size, size)));
    bars_[SB_HORZ]->setVisible(horizontal);
    bars_[SB_VERT]->setVisible(vertical);
    corner_->setVisible(horizontal && vertical);
    bars_[SB_HORZ]->Show(window.bars[SB_HORZ]);
    bars_[SB_VERT]->Show(window.bars[SB_VERT]);
}

}  // namespace platform

namespace platform {

void ScrollFrame::wheelEvent(QWheelEvent* event) {
    // Shifts the point from the frame's coordinates to the client area's; over the vertical bar x
    // is therefore at or past the client width.
    const QPoint position = event->position().toPoint() - client_->pos();
    PostWheel(window_, *event, POINT{position.x(), position.y()});
    event->accept();
}

}  // namespace platform
