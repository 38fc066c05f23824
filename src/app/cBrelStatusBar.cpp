/*
 * Composes one line of text from a snapshot of the editor's state and shows it in a status bar
 * control. The caller fills an sStatus, StatusText turns it into the line, and Show passes that to
 * the control. Create must come first, because Show does nothing without a window.
 */
#include "app/cBrelStatusBar.h"

#include <commctrl.h>

#include "res/MenuIds.h"

namespace {

std::string ToolText(const sStatus& status) {
    switch (status.tool) {
    case eMapTool::Stamp: return "Stamp";
    case eMapTool::Eraser: return "Eraser";
    case eMapTool::Value: return "Value " + std::to_string(status.valueBrush);
    case eMapTool::Select: return "Select";
    }
    return "";
}

}  // namespace

std::string StatusText(const sStatus& status) {
    std::string text;
    // With no cell under the pointer the line starts at "Map", and status.content is not read.
    if (status.hasCell)
        text = "Cell " + std::to_string(status.cell.x) + ", " + std::to_string(status.cell.y) + "   Tile " +
               std::to_string(status.content.tileIndex) + "   Extra " + std::to_string(status.content.extra) + "   ";
    return text + "Map " + std::to_string(status.mapWidth) + " x " + std::to_string(status.mapHeight) + "   Zoom " +
           status.zoom + "   Block " + std::to_string(status.blockWidth) + " x " + std::to_string(status.blockHeight) +
           "   Tool " + ToolText(status);
}

bool cBrelStatusBar::Create(HWND parent, HINSTANCE instance) {
    InitCommonControls();
    m_hWnd = CreateWindowExA(0, STATUSCLASSNAMEA, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent,
                             reinterpret_cast<HMENU>(static_cast<UINT_PTR>(IDC_STATUS_BAR)),
                             instance, nullptr);
    return m_hWnd != nullptr;
}

// The pointer's moves call this often; the bar changes only when its text does.
void cBrelStatusBar::Show(const sStatus& status) {
    std::string text = StatusText(status);
    // Returning before m_Text is stored means a text shown before Create is not taken for one
    // already on the bar.
    if (!m_hWnd || text == m_Text) return;
    m_Text = std::move(text);
    SetWindowTextA(m_hWnd, m_Text.c_str());
}
