// The help dialog's text: code page 949, three lines each ended by CR LF.
#pragma once

extern const char g_HelpText[];
