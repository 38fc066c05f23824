/*
 * Builds a row of push-like radio buttons from one table and keeps the pressed one in step with
 * the active tool.
 */
#include "app/cToolButtons.h"

#include "res/MenuIds.h"

namespace {

struct sToolButton {
    const char* text;
    int command;
    eMapTool tool;
};

// Entry i describes m_Buttons[i], so the table needs Count entries, in order from the left.
constexpr sToolButton kButtons[] = {
    {"Stamp (B)", ID_TOOL_STAMP, eMapTool::Stamp},
    {"Eraser (E)", ID_TOOL_ERASER, eMapTool::Eraser},
    {"Value (V)", ID_TOOL_VALUE, eMapTool::Value},
    {"Select (S)", ID_TOOL_SELECT, eMapTool::Select},
};

constexpr int kMargin = 4;
constexpr int kWidth = 88;
constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | BS_PUSHLIKE;

}  // namespace

bool cToolButtons::Create(HWND parent, HINSTANCE instance) {
    for (int i = 0; i < Count; ++i) {
        // The left edges come to 4, 96, 188 and 280 and the height to 32 - 2 * 4 = 24; a child
        // window takes its command ID in the menu argument.
        m_Buttons[i] = CreateWindowExA(0, "BUTTON", kButtons[i].text, kStyle, kMargin + i * (kWidth + kMargin), kMargin,
                                       kWidth, RowHeight - 2 * kMargin, parent,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(kButtons[i].command)), instance,
                                       nullptr);
        if (!m_Buttons[i]) return false;
    }
    return true;
}

// Null handles are skipped, so this also clears up after a Create that failed partway, and a
// second call does nothing.
void cToolButtons::Destroy() {
    for (HWND& button : m_Buttons) {
        if (button) DestroyWindow(button);
        button = nullptr;
    }
}

void cToolButtons::ShowTool(eMapTool tool) {
    for (int i = 0; i < Count; ++i)
        SendMessageA(m_Buttons[i], BM_SETCHECK, kButtons[i].tool == tool ? BST_CHECKED : BST_UNCHECKED, 0);
}
