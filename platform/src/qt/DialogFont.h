// The font a dialog template asks for, as Qt shows it.
#pragma once

#include <resources/DialogTemplate.h>

#include <QFont>

namespace platform {

// The template's typeface and point size with DS_SETFONT (weight and italic from the
// extended form), else the application's font.
QFont DialogFont(const DialogTemplate& dialog);

}  // namespace platform
