/*
 * Turns a dialog template's font fields into a Qt font and measures that font for the dialog's
 * base units.
 */
#include "qt/DialogFont.h"

#include "dialog/DialogUnits.h"

#include <QApplication>
#include <QFontMetrics>

namespace platform {

QFont DialogFont(const DialogTemplate& dialog) {
    if (!(dialog.style & DS_SETFONT) || !dialog.typeface) return QApplication::font();
    QFont font(QString::fromLatin1(dialog.typeface));
    font.setPointSize(dialog.pointSize);
    if (dialog.form == DialogForm::Extended) {
        // Weights 100 to 900 mean the same on the platform and in Qt; 0 is the default.
        if (dialog.weight > 0) font.setWeight(static_cast<QFont::Weight>(dialog.weight));
        font.setItalic(dialog.italic != 0);
    }
    return font;
}

BaseUnits TemplateBaseUnits(const DialogTemplate& dialog) {
    const QFontMetrics metrics(DialogFont(dialog));
    const int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The average letter width, rounded to the nearest pixel: 52 letters 390 pixels wide give 390
    // / 26 = 15, then (15 + 1) / 2 = 8 for 7.5.
    return {(letters / 26 + 1) / 2, metrics.height()};
}

}  // namespace platform
