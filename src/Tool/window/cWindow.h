// Base of every window object: ties one object to one platform window, registers window
// classes with one shared window procedure, creates windows from a client-area size, routes
// each message to the object's virtual WndProc, and wraps the platform calls views use.
#pragma once

#include <windows.h>

#include "Tool/geometry/cRect.h"

class cWindow;

// The object whose window is being created; read when an unbound window speaks first.
extern cWindow* g_pWindowBeingCreated;

class cWindow {
public:
    cWindow();
    virtual const char* GetClassName();
    virtual LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    virtual ~cWindow();
    virtual void Destroy();

    static bool RegisterWindowClass(const char* className, UINT classStyle, HICON icon, HCURSOR cursor,
                                    HBRUSH background, const char* menuName);
    bool Create(DWORD exStyle, const char* title, DWORD style, int x, int y, int clientWidth, int clientHeight,
                cWindow* parent, HMENU menu);
    static LRESULT CALLBACK StaticWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam);

    LRESULT OnHScroll(WPARAM wParam, LPARAM lParam);
    LRESULT OnVScroll(WPARAM wParam, LPARAM lParam);

    static cWindow* FromHandle(HWND window);
    cWindow* GetRootObject();
    HWND GetHandle() const { return m_hWnd; }

    bool Show(int showCommand);
    bool Invalidate(bool erase);
    bool GetClientRect(cRect& rect);
    bool GetScrollInfo(int bar, SCROLLINFO& info);
    int SetScrollInfo(int bar, const SCROLLINFO& info, bool redraw);
    int GetScrollPos(int bar);
    void RectToScreen(cRect& rect);
    HDC GetDC();
    int ReleaseDC(HDC dc);
    HDC BeginPaint(PAINTSTRUCT& paint);
    BOOL EndPaint(const PAINTSTRUCT& paint);
    int MessageBox(const char* text, const char* caption, UINT type);
    cWindow* SetCapture();

protected:
    HWND m_hWnd;

private:
    void DestroyWindowOnce();
    LRESULT OnScroll(int bar, WPARAM wParam);
};

// Draws zero-terminated text at (x, y); true when the platform call succeeded.
bool TextOutString(HDC dc, int x, int y, const char* text);
