// Asks for a new map size; shows the size in pixels (32 per tile) and in cell bytes (4 per
// cell) while the user types.
#pragma once

#include "Tool/window/cDialog.h"

class cResizeMapDialog : public cDialog {
public:
    cResizeMapDialog();

    BOOL DlgProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The map size in cells: set before the run, read back after IDOK.
    int m_Width;
    int m_Height;

private:
    void UpdateSizeLabels(int edit);
};
