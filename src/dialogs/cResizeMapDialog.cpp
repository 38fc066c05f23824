/*
 * Lets the user type a new map size and refreshes the pixel and byte labels at each change;
 * m_Width and m_Height change only on OK.
 */
#include "dialogs/cResizeMapDialog.h"

#include "res/ResourceIds.h"
#include "Tool/tiles/cTileSet.h"

#include <cstdint>

namespace {

constexpr int kPixelsPerTile = cTileSet::TileSize;
constexpr int kBytesPerCell = 4;

// The product as a signed 32-bit multiplication on the platform gives it: wrapped, not undefined.
int WrappedProduct(int a, int b) {
    // Unsigned arithmetic wraps by rule: 65536 * 65536 gives 0, and 40000 * 60000 comes back as
    // -1894967296.
    return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

}  // namespace

cResizeMapDialog::cResizeMapDialog() : m_Width(256), m_Height(256) {}

BOOL cResizeMapDialog::DlgProc(UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        SetItemInt(IDC_RESIZE_WIDTH, m_Width);
        SetItemInt(IDC_RESIZE_HEIGHT, m_Height);
        return FALSE;
    }
    if (message != WM_COMMAND) return FALSE;
    const int id = LOWORD(wParam);
    if (id == IDOK) {
        m_Width = GetItemInt(IDC_RESIZE_WIDTH);
        m_Height = GetItemInt(IDC_RESIZE_HEIGHT);
        End(IDOK);
        return TRUE;
    }
    if (id == IDCANCEL) {
        End(IDCANCEL);
        return TRUE;
    }
    if ((id == IDC_RESIZE_WIDTH || id == IDC_RESIZE_HEIGHT) && HIWORD(wParam) == EN_CHANGE) UpdateSizeLabels(id);
    return FALSE;
}

void cResizeMapDialog::UpdateSizeLabels(int edit) {
    // The ID of a field's pixel label must be the field's own ID plus 2; 256 tiles show as 8192
    // pixels.
    SetItemInt(edit + 2, WrappedProduct(GetItemInt(edit), kPixelsPerTile));
    // The byte count depends on both fields, whichever one changed: 256 x 256 cells show as 262144
    // bytes.
    const int cells = WrappedProduct(GetItemInt(IDC_RESIZE_WIDTH), GetItemInt(IDC_RESIZE_HEIGHT));
    SetItemInt(IDC_RESIZE_BYTES, WrappedProduct(cells, kBytesPerCell));
}
