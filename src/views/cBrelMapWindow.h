// The map view: the editing surface. It owns the editor's one map, shows its visible part,
// previews the palette's selected block under the cursor and stamps it with the left button.
// The wheel and the keys scroll it, the right button picks tiles from it, and Shift with the
// left button fills an area of it.
#pragma once

#include "Tool/graphics/cClipper.h"
#include "Tool/geometry/cRect.h"
#include "Tool/map/cTileMap.h"
#include "Tool/window/cWindow.h"
#include "edit/MapFill.h"
#include "views/MapViewDamage.h"
#include "views/ViewScrolling.h"
#include "edit/cMapHistory.h"

#include <string>
#include <vector>

class cBrelMapWindow : public cWindow {
public:
    cBrelMapWindow();
    ~cBrelMapWindow() override;

    const char* GetClassName() override;
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    static bool Register();
    cTileMap& GetTileMap() { return m_TileMap; }
    cMapHistory& GetHistory() { return m_History; }
    bool LoadMap(const char* path);
    // LoadMap that says why a file is refused; a folder, a device or a named pipe is refused
    // at once, without waiting.
    bool LoadMap(const char* path, std::string& reason);
    // On failure `reason` says why in plain words.
    bool SaveMap(const char* path, std::string& reason);
    void UpdateScrollRanges();
    void StampSelection();

    // Sets a window's bars to scroll over a map a tile per step, one column and one row
    // past its end. Leaves them alone while the map's tile set holds no tiles.
    static void SetMapScrollRanges(cWindow& window, cTileMap& map);

    // Scrolls so that the cell is in the middle of the view, as far as the ranges allow.
    void CentreOn(int row, int column);

private:
    template <class View>
    friend bool HandleViewMessage(View& view, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    // A cell of the selected block placed around the cursor cell, with a valid tile index.
    struct sBlockCell {
        int row;
        int column;
        int index;
    };

    bool OnCreate();
    void OnDestroy();
    void OnPaint();
    bool OnClose();
    void OnKey();
    void OnMouseMove(WPARAM keys, LPARAM position);
    void OnLButtonDown();
    void OnLButtonUp();

    // Keys (cBrelMapWindowNavigation.cpp), picking and filling (cBrelMapWindowPick.cpp).
    bool OnNavigationKey(WPARAM key);
    void OnRButtonDown(int x, int y);
    void OnRButtonUp(int x, int y);
    void OnFillPress();
    std::vector<sCellChange> FillAtCursor();
    cPoint CellUnder(int x, int y);
    void PickCells(const cPoint& start, const cPoint& end);

    std::vector<sBlockCell> GetBlockCells();
    bool IsInsideMap(int row, int column) const;
    void DrawPreview(const cRect& screen);
    cRect GetPreviewRect();
    cRect GetCellRect(int row, int column);

    cTileMap m_TileMap;
    cClipper m_Clipper;
    cPoint m_Mouse;
    cMapHistory m_History;

    cViewWheel m_Wheel;
    bool m_bPicking;     // the right button went down on the view and is held
    cPoint m_PickStart;  // the cell it went down on
    bool m_bFilling;     // the left button went down with Shift: no stamping until it is up
    cMapViewDamage m_Damage;
};
