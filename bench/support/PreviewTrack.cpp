/*
 * Turns pointer positions into cells and yields a repaint rectangle only when the cell changes,
 * while Gesture supplies positions for a drag.
 */
#include "PreviewTrack.h"

#include <algorithm>

RECT PreviewTrack::BlockAt(int column, int row) const {
    const int left = (column - kBlock / 2) * kCell, top = (row - kBlock / 2) * kCell;
    return {std::max(left, 0), std::max(top, 0), std::min(left + kBlock * kCell, m_Width),
            std::min(top + kBlock * kCell, m_Height)};
}

bool PreviewTrack::MoveTo(int x, int y, RECT& changed) {
    const int column = x / kCell, row = y / kCell;
    if (column == m_Column && row == m_Row) return false;
    const RECT now = BlockAt(column, row);
    if (m_Column < 0) {
        changed = now;
    } else {
        // One rectangle spans both places: from cell (3, 3) to (4, 3), 64..160 and 96..192 become
        // 64..192.
        const RECT before = BlockAt(m_Column, m_Row);
        changed = {std::min(before.left, now.left), std::min(before.top, now.top), std::max(before.right, now.right),
                   std::max(before.bottom, now.bottom)};
    }
    m_Column = column;
    m_Row = row;
    return true;
}

POINT Gesture::Next() {
    m_X += m_Direction * m_Step;
    // At width 360 and step 8, x = 352 passes 344 and turns back to 336.
    if (m_X < 16 || m_X > m_Width - 16) {
        m_Direction = -m_Direction;
        m_X += 2 * m_Direction * m_Step;
        m_Y = m_Y + 32 > m_Height - 16 ? 16 : m_Y + 32;
    }
    return {m_X, m_Y};
}
