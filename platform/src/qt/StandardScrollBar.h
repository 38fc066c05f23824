// A window's standard scroll bar with the platform's behaviour: it moves only when the program
// sets it, and each user action becomes WM_HSCROLL or WM_VSCROLL with its code.
#pragma once

#include <windows.h>

#include <QScrollBar>
#include <QStyle>

namespace platform {

struct ScrollBar;

class StandardScrollBar : public QScrollBar {
public:
    StandardScrollBar(HWND window, int bar, QWidget* parent);

    // Shows the bar's range, page and position.
    void Show(const ScrollBar& state);

    // Where a part of the bar (arrow, page area, thumb) lies, in the bar's coordinates.
    QRect PartRect(QStyle::SubControl part) const;

protected:
    bool event(QEvent* event) override;

private:
    void OnAction(int action);
    void OnThumbReleased();

    HWND window_;
    int bar_;
    int lastTrack_ = 0;
};

}  // namespace platform
