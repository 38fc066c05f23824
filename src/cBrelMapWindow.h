// The map view: the editing surface. It owns the editor's one map, shows its visible part,
// previews the palette's selected block under the cursor and stamps it with the left button.
#pragma once

#include "Tool/cClipper.h"
#include "Tool/cRect.h"
#include "Tool/cTileMap.h"
#include "Tool/cWindow.h"
#include "MapViewDamage.h"

#include <vector>

class cBrelMapWindow : public cWindow {
public:
    cBrelMapWindow();
    ~cBrelMapWindow() override;

    const char* GetClassName() override;
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    static bool Register();
    cTileMap& GetTileMap() { return m_TileMap; }
    bool LoadMap(const char* path);
    bool SaveMap(const char* path);
    void UpdateScrollRanges();
    void StampSelection();

    // Sets a window's bars to scroll over a map a tile per step, one column and one row
    // past its end. Leaves them alone while the map's tile set holds no tiles.
    static void SetMapScrollRanges(cWindow& window, cTileMap& map);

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

    std::vector<sBlockCell> GetBlockCells();
    bool IsInsideMap(int row, int column) const;
    void DrawPreview(const cRect& screen);
    cRect GetPreviewRect();

    cTileMap m_TileMap;
    cClipper m_Clipper;
    cPoint m_Mouse;
    cMapViewDamage m_Damage;
};
