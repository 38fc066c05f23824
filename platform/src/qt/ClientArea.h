// The client area of a standard window: shows the window's pixels, turns the user's
// mouse, wheel and key input and the files dropped on it into the window's messages, and holds its captioned children.
#pragma once

#include <windows.h>

#include <QImage>
#include <QMdiArea>

namespace platform {

class ClientArea : public QMdiArea {
public:
    ClientArea(HWND window, QWidget* parent);

    // The client's pixels, one per logical pixel (qt/BackingStorePixels.h).
    QImage* Pixels() { return &pixels_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void PostMouse(QMouseEvent* event, UINT message);

    HWND window_;
    QImage pixels_;
};

}  // namespace platform
