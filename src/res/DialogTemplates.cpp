/*
 * Describes the dialogs as constant tables and hands them to the platform layer under their
 * resource numbers. Each item table lists one dialog's controls with shared style constants;
 * Standard and Extended wrap it with caption, size and font, and kTemplates pairs the result with
 * its number. RegisterDialogTemplates then walks that table, so a dialog missing from it is not
 * registered, whatever items are defined for it.
 */
#include "res/DialogTemplates.h"

#include "res/ResourceIds.h"

#include <resources/DialogTemplate.h>

namespace {

using platform::DialogForm;
using platform::DialogItemTemplate;
using platform::DialogTemplate;

constexpr DWORD kControl = WS_CHILD | WS_VISIBLE;
constexpr DWORD kGroup = kControl | BS_GROUPBOX;
// WS_GROUP makes each label start a new group, which ends the group of the controls before it.
constexpr DWORD kLabel = kControl | SS_LEFT | WS_GROUP;
// Takes any text, despite its name: whoever reads the field has to cope with input that is no
// number.
constexpr DWORD kNumberEdit = kControl | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
// ES_NUMBER lets only digits be typed, so no minus sign either.
constexpr DWORD kDigitsEdit = kNumberEdit | ES_NUMBER;
constexpr DWORD kDefaultButton = kControl | BS_DEFPUSHBUTTON | WS_TABSTOP;
constexpr DWORD kButton = kControl | BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kIcon = kControl | SS_ICON;
// ES_AUTOHSCROLL keeps long lines unwrapped in a multiline edit, so the text breaks only where it
// holds CR LF.
constexpr DWORD kTextBox =
    kControl | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_READONLY;

// DS_SETFONT says that the template carries a point size and typeface; without it they would not
// be used.
constexpr DWORD kModalStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
// WS_THICKFRAME takes the place of DS_MODALFRAME and gives the border that can be dragged.
constexpr DWORD kSizeableStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_SETFONT;
constexpr WORD kPointSize = 8;
constexpr const char* kTypeface = "MS Sans Serif";
// Used by the extended form alone, as a standard template has no field for a character set.
constexpr BYTE kDefaultCharset = 1;

// No command opens it: it is kept as part of the resources.
const DialogItemTemplate kNewMapItems[] = {
    {"BUTTON", "Map Size", IDC_STATIC, kGroup, 0, 7, 7, 123, 57},
    {"STATIC", "Width", IDC_STATIC, kLabel, 0, 17, 21, 20, 8},
    {"EDIT", "", IDC_NEWMAP_WIDTH, kNumberEdit, 0, 50, 21, 70, 14},
    {"STATIC", "Height", IDC_STATIC, kLabel, 0, 17, 40, 22, 8},
    {"EDIT", "", IDC_NEWMAP_HEIGHT, kNumberEdit, 0, 50, 40, 70, 14},
    {"BUTTON", "OK", IDOK, kDefaultButton, 0, 142, 7, 50, 14},
    {"BUTTON", "Cancel", IDCANCEL, kButton, 0, 142, 24, 50, 14},
};

const DialogItemTemplate kResizeMapItems[] = {
    {"BUTTON", "New Size", IDC_STATIC, kGroup, 0, 7, 7, 186, 65},
    {"STATIC", "Width", IDC_STATIC, kLabel, 0, 17, 21, 20, 8},
    {"EDIT", "", IDC_RESIZE_WIDTH, kNumberEdit, 0, 50, 21, 70, 14},
    {"STATIC", "??", IDC_RESIZE_WIDTH_PIXELS, kLabel, 0, 128, 21, 34, 8},
    {"STATIC", "Pixels", IDC_STATIC, kLabel, 0, 162, 21, 19, 8},
    {"STATIC", "Height", IDC_STATIC, kLabel, 0, 17, 40, 22, 8},
    {"EDIT", "", IDC_RESIZE_HEIGHT, kNumberEdit, 0, 50, 40, 70, 14},
    {"STATIC", "??", IDC_RESIZE_HEIGHT_PIXELS, kLabel, 0, 128, 40, 34, 8},
    {"STATIC", "Pixels", IDC_STATIC, kLabel, 0, 162, 40, 19, 8},
    {"STATIC", "???", IDC_RESIZE_BYTES, kLabel, 0, 128, 57, 34, 8},
    {"STATIC", "Bytes", IDC_STATIC, kLabel, 0, 162, 57, 18, 8},
    {"BUTTON", "OK", IDOK, kDefaultButton, 0, 202, 7, 50, 14},
    {"BUTTON", "Cancel", IDCANCEL, kButton, 0, 202, 24, 50, 14},
};

// No command opens it: it is kept as part of the resources.
const DialogItemTemplate kTilePropertiesItems[] = {
    {"BUTTON", "OK", IDOK, kDefaultButton, 0, 130, 7, 50, 14},
    {"BUTTON", "Cancel", IDCANCEL, kButton, 0, 130, 24, 50, 14},
    {"STATIC", "Tile ID :", IDC_STATIC, kLabel, 0, 7, 7, 41, 8},
    {"STATIC", "Reserved", IDC_STATIC, kLabel, 0, 7, 38, 41, 10},
    {"STATIC", "??", IDC_STATIC, kLabel, 0, 48, 7, 59, 8},
    {"EDIT", "", IDC_TILE_ID, kDigitsEdit, 0, 48, 21, 61, 14},
    {"STATIC", "Height", IDC_STATIC, kLabel, 0, 7, 21, 22, 8},
    {"EDIT", "", IDC_TILE_RESERVED, kNumberEdit, 0, 48, 38, 61, 14},
};

// For an SS_ICON control the text names an icon resource, here by number, so the icon has to be
// registered under IDI_ZARN as well.
const DialogItemTemplate kAboutItems[] = {
    {"BUTTON", "OK", IDOK, kDefaultButton, 0, 169, 7, 50, 14},
    {"STATIC", MAKEINTRESOURCEA(IDI_ZARN), IDC_STATIC, kIcon, 0, 7, 7, 21, 20},
    {"STATIC", "Zarn Map Editor v1.0", IDC_STATIC, kLabel, 0, 42, 7, 62, 8},
    {"STATIC", "Written by the Zarn team.\nTiles stamped since 2026.", IDC_STATIC,
     kLabel, 0, 42, 22, 120, 18},
};

const DialogItemTemplate kHelpItems[] = {
    {"BUTTON", "OK", IDOK, kDefaultButton, 0, 111, 129, 50, 14},
    {"EDIT", "", IDC_HELP_TEXT, kTextBox, WS_EX_STATICEDGE, 8, 8, 153, 115},
};

// No command opens it: it is kept as part of the resources.
const DialogItemTemplate kButtonBarItems[] = {
    {"BUTTON", "Button2", IDC_BUTTON2, kButton, 0, 0, 0, 40, 14},
};

// N is deduced from the array, so a control added to an item table is counted without a number to
// update.
template <int N>
constexpr DialogTemplate Standard(const char* caption, short cx, short cy, const DialogItemTemplate (&items)[N]) {
    return {DialogForm::Standard, kModalStyle, 0, 0, 0, cx, cy, caption, kPointSize, kTypeface, items, N};
}

// The help dialog is sizeable and written in the extended form.
template <int N>
constexpr DialogTemplate Extended(const char* caption, short cx, short cy, const DialogItemTemplate (&items)[N]) {
    return {DialogForm::Extended, kSizeableStyle, 0, 0, 0, cx, cy, caption, kPointSize, kTypeface, items, N,
            0, 0, kDefaultCharset};
}

struct NumberedTemplate {
    int number;
    DialogTemplate dialog;
};

// Sizes are in dialog units, which scale with the font, not in pixels. They follow from the items:
// in Resize Map the buttons end at 202 + 50 = 252 and the group at 7 + 65 = 72, which with a
// margin of 7 gives 259 by 79.
const NumberedTemplate kTemplates[] = {
    {IDD_NEWMAP, Standard("New Map", 199, 71, kNewMapItems)},
    {IDD_RESIZEMAP, Standard("Resize Map", 259, 79, kResizeMapItems)},
    {IDD_TILEPROPERTIES, Standard("Tile Properties", 187, 100, kTilePropertiesItems)},
    {IDD_ABOUT, Standard("About ZarnMapEditor", 226, 47, kAboutItems)},
    {IDD_HELP, Extended("Help", 169, 150, kHelpItems)},
    {IDD_BUTTONBAR, Standard("Dialog", 41, 199, kButtonBarItems)},
};

}  // namespace

void RegisterDialogTemplates(HINSTANCE instance) {
    // The loop goes by reference so that the address handed over is that of the static table's
    // entry, which lasts as long as the program; a copy's address would end with each turn.
    for (const NumberedTemplate& entry : kTemplates) platform::RegisterDialogTemplate(instance, entry.number, &entry.dialog);
}
