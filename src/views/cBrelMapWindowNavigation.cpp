// The map view's keys: the arrows scroll a cell, Page Up and Page Down a screen, Home and End
// to the first and the last column; and the centring the thumbnail asks for.
#include "views/cBrelMapWindow.h"

namespace {

struct sKeyScroll {
    WPARAM key;
    int bar;
    WORD code;
};

constexpr sKeyScroll KeyScrolls[] = {
    {VK_LEFT, SB_HORZ, SB_LINELEFT}, {VK_RIGHT, SB_HORZ, SB_LINERIGHT}, {VK_UP, SB_VERT, SB_LINEUP},
    {VK_DOWN, SB_VERT, SB_LINEDOWN}, {VK_PRIOR, SB_VERT, SB_PAGEUP},    {VK_NEXT, SB_VERT, SB_PAGEDOWN},
    {VK_HOME, SB_HORZ, SB_LEFT},     {VK_END, SB_HORZ, SB_RIGHT},
};

}  // namespace

bool cBrelMapWindow::OnNavigationKey(WPARAM key) {
    for (const sKeyScroll& scroll : KeyScrolls) {
        if (scroll.key != key) continue;
        SendViewScroll(*this, scroll.bar, scroll.code);
        return true;
    }
    return false;
}

void cBrelMapWindow::CentreOn(int row, int column) {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_PAGE;
    GetScrollInfo(SB_HORZ, info);
    ScrollViewTo(*this, SB_HORZ, column - static_cast<int>(info.nPage) / 2);
    GetScrollInfo(SB_VERT, info);
    ScrollViewTo(*this, SB_VERT, row - static_cast<int>(info.nPage) / 2);
}
