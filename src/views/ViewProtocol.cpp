/*
 * Carries the steps that views share. A paint calls BeginViewPaint, composes at the returned
 * screen rectangle in the back buffer and ends with PresentView, so back buffer and primary
 * surface use the same coordinates. SetViewScrollRanges can re-enter the view through WM_SIZE.
 */
#include "views/ViewProtocol.h"

#include "Tool/graphics/cClipper.h"
#include "Tool/graphics/cDisplay.h"
#include "Tool/window/cWindow.h"
#include "app/cToolButtons.h"

bool RegisterViewClass(const char* className) {
    return cWindow::RegisterWindowClass(className, CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS, nullptr,
                                        LoadCursorA(nullptr, IDC_ARROW),
                                        static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)), nullptr);
}

cRect BeginViewPaint(cWindow& view, cRect& client, cRect& screen) {
    PAINTSTRUCT paint;
    view.BeginPaint(paint);
    view.EndPaint(paint);
    view.GetClientRect(client);
    cRect damaged;
    damaged.Set(paint.rcPaint.left, paint.rcPaint.top, paint.rcPaint.right, paint.rcPaint.bottom);
    // With no update area, or one wholly outside the client area, the whole client area is
    // repainted.
    if (!damaged.IsValid() || !client.Clip(damaged)) damaged = client;
    screen = client;
    view.RectToScreen(screen);
    // From client to screen coordinates: an update area starting at (10, 20) in a view at (100,
    // 50) starts at (110, 70).
    return damaged + screen.TopLeft();
}

void ClearBackBuffer(const cRect& area) {
    cRect copy = area;
    if (copy.IsValid()) g_Display.GetBackBuffer().ColorFill(&copy, 0);
}

void PresentView(const cClipper& clipper, const cRect& screen, void (*onBindFailure)()) {
    cPicture& primary = g_Display.GetPrimary();
    if (!primary.SetClipper(&clipper) && onBindFailure) onBindFailure();
    primary.Blt(&screen, g_Display.GetBackBuffer(), &screen, DDBLT_WAIT, nullptr);
    // The primary surface is shared, so a clipper left bound would confine the next view's blit to
    // this window.
    primary.SetClipper(nullptr);
}

void SetViewScrollRanges(cWindow& view, int horizontalMax, int horizontalPage, int verticalMax, int verticalPage) {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMin = 0;
    info.nMax = horizontalMax;
    info.nPage = static_cast<UINT>(horizontalPage);
    cRect before, after;
    view.GetClientRect(before);
    view.SetScrollInfo(SB_HORZ, info, true);
    // Showing or hiding the bar resized the client area: the view's WM_SIZE has already set
    // both bars from the new size, and the vertical page given here belongs to the old one.
    view.GetClientRect(after);
    if (after.Width() != before.Width() || after.Height() != before.Height()) return;
    info.nMax = verticalMax;
    info.nPage = static_cast<UINT>(verticalPage);
    view.SetScrollInfo(SB_VERT, info, true);
}

void KeepBelowToolRow(MINMAXINFO& info) {
    // The top moves down by as much as the height shrinks, so the bottom edge stays where it was.
    info.ptMaxPosition.y += cToolButtons::RowHeight;
    info.ptMaxSize.y -= cToolButtons::RowHeight;
}
