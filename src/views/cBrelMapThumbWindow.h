// The thumbnail: the map at one pixel per cell, taken from the top-left corner of each
// cell's tile. It repaints when the map view finishes a stroke. A click in it centres the map
// view on the cell clicked, and a drag keeps the map view following; the wheel scrolls it.
// A one-pixel frame outlines the cells the map view shows.
#pragma once

#include "Tool/graphics/cClipper.h"
#include "Tool/geometry/cRect.h"
#include "Tool/window/cWindow.h"
#include "views/ViewScrolling.h"

class cTileMap;

class cBrelMapThumbWindow : public cWindow {
public:
    cBrelMapThumbWindow();
    ~cBrelMapThumbWindow() override;

    const char* GetClassName() override;
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    static bool Register();
    void SetTileMap(cTileMap* tileMap);
    void UpdateScrollRanges();

private:
    template <class View>
    friend bool HandleViewMessage(View& view, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    bool OnCreate();
    void OnDestroy();
    void OnPaint();
    bool OnClose();
    void OnKey();
    void OnMouseMove(int x, int y);
    void OnLButtonDown(int x, int y);
    void OnLButtonUp();
    void CentreMapViewAt(int x, int y);
    void OnIgnoredMouse();

    bool HasTiles() const;
    void DrawCells(const cRect& screen, const cRect& client);
    void DrawCellsByBlits(const cRect& screen, const cRect& client);
    // False when the back buffer could not be locked there: nothing was written.
    bool DrawCellsInPlace(const cRect& screen, const cRect& client, int pixelBytes);
    void DrawMapViewOutline(const cRect& screen);

    cTileMap* m_pTileMap;
    cClipper m_Clipper;
    cViewWheel m_Wheel;
    bool m_bFollowing;  // the left button went down in the view and is held
};
