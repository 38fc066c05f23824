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
    case ID_VIEW_CELL_VALUES: m_MapWindow.ShowCellValues(!m_MapWindow.ShowsCellValues()); return true;
    case ID_EDIT_CELL_VALUE: OnCellValue(); return true;
    default: return false;
    }
}

// The keyboard goes back to the map view, which a click on a button took it from.
void cBrelAppWindow::ChooseTool(eMapTool tool) {
    m_MapWindow.SetTool(tool);
    m_ToolButtons.ShowTool(tool);
    SetFocus(m_MapWindow.GetHandle());
}

void cBrelAppWindow::OnCellValue() {
    cCellValueDialog dialog;
    dialog.m_Value = m_MapWindow.GetValueBrush();
    if (dialog.DoModal(&g_App, IDD_CELLVALUE, this) != IDOK) return;
    m_MapWindow.SetValueBrush(dialog.m_Value);
    ChooseTool(eMapTool::Value);
}
