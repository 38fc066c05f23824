// The inside of a standard window: its client area with the standard scroll bars beside it.
#pragma once

#include <windows.h>

#include <QFrame>

namespace platform {

class ClientArea;
class StandardScrollBar;
struct Window;

class ScrollFrame : public QFrame {
public:
    ScrollFrame(HWND window, QWidget* parent);

    ClientArea* Client() const { return client_; }
    StandardScrollBar* Bar(int bar) const { return bars_[bar]; }

    // Places the client area and the bars as the window's state says.
    void Arrange(const Window& window);

protected:
    // A turn over the scroll bars belongs to the window, as one over its client area does.
    void wheelEvent(QWheelEvent* event) override;

private:
    HWND window_;
    ClientArea* client_;
    StandardScrollBar* bars_[2];
    QWidget* corner_;
};

}  // namespace platform
