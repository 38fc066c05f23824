// Shows the program's icon, title and credits.
#pragma once

#include "Tool/window/cDialog.h"

class cAboutDialog : public cDialog {
public:
    cAboutDialog();

    BOOL DlgProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
