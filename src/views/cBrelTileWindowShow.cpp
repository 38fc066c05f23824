// The palette taking a selection made elsewhere (a tile picked from the map) and scrolling
// it into view, or showing none (cells of the map that are none of its blocks).
#include "views/cBrelTileWindow.h"

namespace {

// The scroll position nearest to `position` whose page of `page` lines shows the lines from
// `first` to `end` (exclusive); the block's first line when the block is larger than a page.
int PositionShowing(int position, int page, int first, int end) {
    if (end > position + page) position = end - page;
    return first < position ? first : position;
}

}  // namespace

void cBrelTileWindow::ShowSelection(const cRect& block) {
    m_Selection = block;
    const int bars[] = {SB_HORZ, SB_VERT};
    for (int bar : bars) {
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_PAGE | SIF_POS;
        GetScrollInfo(bar, info);
        const int first = bar == SB_HORZ ? block.left : block.top;
        const int end = bar == SB_HORZ ? block.right : block.bottom;
        const int position = PositionShowing(info.nPos, static_cast<int>(info.nPage), first, end);
        if (position != info.nPos) ScrollViewTo(*this, bar, position);
    }
    Invalidate(true);
}

void cBrelTileWindow::ShowNoSelection() {
    m_Selection.Set(0, 0, 0, 0);
    Invalidate(true);
}
