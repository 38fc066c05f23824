// The main window's tool commands: the Tools menu, the tool buttons and the tools' keys choose
// the map view's tool; View > Cell Values shows or hides the cells' extras; Edit > Cell Value
// asks for the value brush and chooses the Value tool.
#include "app/cBrelAppWindow.h"

#include "app/cBrelApp.h"
#include "dialogs/cCellValueDialog.h"
#include "res/MenuIds.h"
#include "res/ResourceIds.h"

// From the menu and the buttons (high word 0) and from the accelerators (high word 1).
bool cBrelAppWindow::OnToolCommand(UINT id) {
    switch (id) {
    case ID_TOOL_STAMP: ChooseTool(eMapTool::Stamp); return true;
    case ID_TOOL_ERASER: ChooseTool(eMapTool::Eraser); return true;
    case ID_TOOL_VALUE: ChooseTool(eMapTool::Value); return true;
    case ID_TOOL_SELECT: ChooseTool(eMapTool::Select); return true;
    case ID_VIEW_CELL_VALUES:
        m_MapWindow.ShowCellValues(!m_MapWindow.ShowsCellValues());
        ShowToolState();
        return true;
    case ID_EDIT_CELL_VALUE: OnCellValue(); return true;
    default: return false;
    }
}

// The keyboard goes back to the map view, which a click on a button took it from.
void cBrelAppWindow::ChooseTool(eMapTool tool) {
    m_MapWindow.SetTool(tool);
    ShowToolState();
    SetFocus(m_MapWindow.GetHandle());
}

// The active tool's button is down, its menu item checked and its name in the status bar, and
// Cell Values is checked while the values show.
void cBrelAppWindow::ShowToolState() {
    const eMapTool tool = m_MapWindow.GetTool();
    m_ToolButtons.ShowTool(tool);
    const struct {
        UINT id;
        eMapTool tool;
    } items[] = {{ID_TOOL_STAMP, eMapTool::Stamp}, {ID_TOOL_ERASER, eMapTool::Eraser},
                 {ID_TOOL_VALUE, eMapTool::Value}, {ID_TOOL_SELECT, eMapTool::Select}};
    HMENU menu = GetMenu(m_hWnd);
    for (const auto& item : items) CheckMenuItem(menu, item.id, item.tool == tool ? MF_CHECKED : MF_UNCHECKED);
    CheckMenuItem(menu, ID_VIEW_CELL_VALUES, m_MapWindow.ShowsCellValues() ? MF_CHECKED : MF_UNCHECKED);
    ShowStatus();
}

void cBrelAppWindow::OnCellValue() {
    cCellValueDialog dialog;
    dialog.m_Value = m_MapWindow.GetValueBrush();
    if (dialog.DoModal(&g_App, IDD_CELLVALUE, this) != IDOK) return;
    m_MapWindow.SetValueBrush(dialog.m_Value);
    ChooseTool(eMapTool::Value);
}
