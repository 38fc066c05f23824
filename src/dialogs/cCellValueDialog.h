// Asks for the value brush: the number the Value tool writes into the cells' extra, 0 to
// 65535. Anything else is refused with a box saying so, and the dialog stays.
#pragma once

#include "Tool/window/cDialog.h"

#include <cstdint>

class cCellValueDialog : public cDialog {
public:
    cCellValueDialog();

    BOOL DlgProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Set before the run, read back after IDOK.
    std::uint16_t m_Value;

private:
    bool ReadValue();
};
