#include "views/ViewProtocol.h"

#include "Tool/graphics/cClipper.h"
#include "Tool/graphics/cDisplay.h"
#include "Tool/window/cWindow.h"

bool RegisterViewClass(const char* className) {
    return cWindow::RegisterWindowClass(className, CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS, nullptr,
                                        LoadCursorA(nullptr, IDC_ARROW),
                                        static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)), nullptr);
}

void BeginViewPaint(cWindow& view, cRect& client, cRect& screen) {
    PAINTSTRUCT paint;
    view.BeginPaint(paint);
    view.EndPaint(paint);
    view.GetClientRect(client);
    screen = client;
    view.RectToScreen(screen);
    g_Display.GetBackBuffer().ColorFill(&screen, 0);
}

void PresentView(const cClipper& clipper, const cRect& screen, void (*onBindFailure)()) {
    cPicture& primary = g_Display.GetPrimary();
    if (!primary.SetClipper(&clipper) && onBindFailure) onBindFailure();
    primary.Blt(&screen, g_Display.GetBackBuffer(), &screen, DDBLT_WAIT, nullptr);
    primary.SetClipper(nullptr);
}

void SetViewScrollRanges(cWindow& view, int horizontalMax, int horizontalPage, int verticalMax, int verticalPage) {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMin = 0;
    info.nMax = horizontalMax;
    info.nPage = static_cast<UINT>(horizontalPage);
    view.SetScrollInfo(SB_HORZ, info, true);
    info.nMax = verticalMax;
    info.nPage = static_cast<UINT>(verticalPage);
    view.SetScrollInfo(SB_VERT, info, true);
}
