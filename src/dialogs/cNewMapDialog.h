// Asks for the size of a new map.
#pragma once

#include "Tool/window/cDialog.h"

class cNewMapDialog : public cDialog {
public:
    cNewMapDialog();

    BOOL DlgProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The map size in cells: set before the run, read back after IDOK.
    int m_Width;
    int m_Height;
};
