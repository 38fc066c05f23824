// The tile palette: every tile of the tile set in 16 columns with one-pixel gutters, and a
// rubber-band drag that selects a rectangular block of tiles for the map view, which makes
// the palette's blocks the map view's stamp again.
#pragma once

#include <string>

#include "Tool/graphics/cClipper.h"
#include "Tool/geometry/cRect.h"
#include "Tool/window/cWindow.h"
#include "views/ViewScrolling.h"

class cTileSet;

class cBrelTileWindow : public cWindow {
public:
    static constexpr int Columns = 16;

    cBrelTileWindow();
    ~cBrelTileWindow() override;

    const char* GetClassName() override;
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    static bool Register();
    void SetTileSet(cTileSet* tileSet);
    bool LoadTileSet(const char* path);
    // LoadTileSet that says why a descriptor is refused.
    bool LoadTileSet(const char* path, std::string& reason);
    // The selected block in palette tile units; right and bottom are exclusive.
    cRect GetSelection() const { return m_Selection; }
    // Makes the block the selection and scrolls the palette to show it.
    void ShowSelection(const cRect& block);
    // Selects nothing: the map view stamps cells that are none of the palette's blocks.
    void ShowNoSelection();
    void UpdateScrollRanges();
    void DrawDragRect(cRect rect);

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
    void OnLButtonUp(int x, int y);

    bool HasTiles() const;
    void DrawTiles(const cRect& screen);
    void SelectDraggedTiles();

    cTileSet* m_pTileSet;
    cClipper m_Clipper;
    bool m_bDrag;
    cRect m_DragRect;
    cRect m_Selection;
    cViewWheel m_Wheel;
};
