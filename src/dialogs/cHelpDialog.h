// Shows the fixed help text.
#pragma once

#include "Tool/window/cDialog.h"

class cHelpDialog : public cDialog {
public:
    cHelpDialog();

    BOOL DlgProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
