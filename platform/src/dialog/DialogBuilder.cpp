/*
 * Builds a dialog window and its controls from a resource template. MakeDialog creates a hidden
 * frame, registers its Dialog record, adds the controls and only then installs the procedure and
 * sends WM_INITDIALOG. Frame and controls are scaled with the same base units, so their
 * proportions match.
 */
#include "dialog/DialogBuilder.h"

#include "dialog/DialogClasses.h"
#include "dialog/DialogHosts.h"
#include "dialog/DialogTable.h"
#include "dialog/DialogUnits.h"

#include <resources/DialogTemplate.h>
#include <resources/IconImage.h>

namespace platform {

namespace {

HWND MakeDialogWindow(const DialogTemplate& dialog, BaseUnits units, HINSTANCE instance, HWND owner) {
    const RECT place = DialogUnitsToPixels(dialog.x, dialog.y, dialog.cx, dialog.cy, units);
    POINT origin{place.left, place.top};
    // With an owner the template position counts from the owner's client area, without one from
    // the screen's corner.
    if (owner) ClientToScreen(owner, &origin);
    RECT outer{0, 0, place.right - place.left, place.bottom - place.top};
    DWORD exStyle = dialog.exStyle | ((dialog.style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0);
    // The frame stays hidden while it is being filled; the callers show it once it is complete.
    const DWORD style = dialog.style & ~WS_VISIBLE;
    // The template gives the client size, and this grows it by the frame. If a 200 by 100 client
    // becomes {-3, -22, 203, 103}, the window is 206 by 125 and starts 3 left of and 22 above the
    // origin, which puts the client area at the origin.
    AdjustWindowRectEx(&outer, style, FALSE, exStyle);
    return CreateWindowExA(exStyle, kDialogClass, dialog.caption ? dialog.caption : "", style,
                           origin.x + outer.left, origin.y + outer.top, outer.right - outer.left,
                           outer.bottom - outer.top, owner, nullptr, instance, nullptr);
}

// An icon static shows the icon its text names, at the icon's own size.
void ShowNamedIcon(HWND control, HINSTANCE instance, LPCSTR name, const RECT& place) {
    const IconGroup* icon = FindIconGroup(instance, name);
    // If the icon is not found or cannot be shown, the control keeps its template size.
    if (!icon || !ShowIconInStatic(control, *icon)) return;
    MoveWindow(control, place.left, place.top, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), TRUE);
}

bool MakeControl(HWND window, const DialogItemTemplate& item, BaseUnits units, HINSTANCE instance) {
    const RECT place = DialogUnitsToPixels(item.x, item.y, item.cx, item.cy, units);
    // The text may be a resource number in place of a pointer, which must not be read as a string.
    // Null also passes IS_INTRESOURCE, hence the test before it.
    const bool namesResource = item.text && IS_INTRESOURCE(item.text);
    const char* text = !item.text || namesResource ? "" : item.text;
    HWND control = CreateWindowExA(item.exStyle, item.className, text, item.style, place.left, place.top,
                                   place.right - place.left, place.bottom - place.top, window,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(item.id)), instance, nullptr);
    if (!control) return false;
    if (namesResource && (item.style & SS_TYPEMASK) == SS_ICON) ShowNamedIcon(control, instance, item.text, place);
    return true;
}

// Takes the first child, in the order of the list, that is a tab stop and not disabled; null if
// there is none.
HWND FirstTabStop(HWND window) {
    const Window* dialog = FindWindow(window);
    for (HWND child : dialog->children)
        if (const Window* control = FindWindow(child); control && (control->style & WS_TABSTOP) &&
                                                        !(control->style & WS_DISABLED))
            return child;
    return nullptr;
}

}  // namespace

// Climbs from a child window to the top-level window that holds it. A handle without a window
// gives null, and the dialog then has no owner.
HWND DialogOwner(HWND owner) {
    const Window* window = FindWindow(owner);
    while (window && window->IsChild()) window = FindWindow(window->parent);
    return window ? window->handle : nullptr;
}

HWND MakeDialog(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC procedure, LPARAM initParam,
                bool modal) {
    const DialogTemplate* dialogTemplate = FindDialogTemplate(instance, templateName);
    if (!dialogTemplate || !procedure) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    RegisterDialogClasses();
    const BaseUnits units = TemplateBaseUnits(*dialogTemplate);
    HWND window = MakeDialogWindow(*dialogTemplate, units, instance, DialogOwner(owner));
    if (!window) return nullptr;
    Dialog& dialog = AddDialog(window);
    dialog.dialogTemplate = dialogTemplate;
    dialog.instance = instance;
    dialog.modal = modal;
    for (int i = 0; i < dialogTemplate->itemCount; ++i) {
        // One control that cannot be made cancels the whole dialog; destroying the frame takes the
        // earlier controls with it.
        if (!MakeControl(window, dialogTemplate->items[i], units, instance)) {
            DestroyWindow(window);
            return nullptr;
        }
    }
    // Set only now, so the record holds no procedure while the controls are being created.
    dialog.procedure = procedure;
    HWND focus = FirstTabStop(window);
    // A nonzero answer asks for the default focus; zero means the procedure has chosen its own. It
    // may also have destroyed the control, so the handle is tested again.
    if (SendMessageA(window, WM_INITDIALOG, reinterpret_cast<WPARAM>(focus), initParam) && focus && IsWindow(focus))
        SetFocus(focus);
    // The procedure can destroy the dialog while handling WM_INITDIALOG, and callers then get
    // null.
    return IsWindow(window) ? window : nullptr;
}

}  // namespace platform
