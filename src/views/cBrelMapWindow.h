// The map view: the editing surface. It owns the editor's one map, shows its visible part,
// previews the palette's selected block under the cursor and stamps it with the left button.
// The wheel and the keys scroll it, the right button picks tiles from it, and Shift with the
// left button fills an area of it. Its tool says what the left button does: stamp, erase,
// write the value brush into the cells' extra, or select; it can show the cells' extras.
#pragma once

#include "Tool/graphics/cClipper.h"
#include "Tool/geometry/cRect.h"
#include "Tool/map/cTileMap.h"
#include "Tool/window/cWindow.h"
#include "edit/MapFill.h"
#include "edit/MapTool.h"
#include "views/MapViewDamage.h"
#include "views/ViewScrolling.h"
#include "edit/cMapHistory.h"

#include <cstdint>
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

    // The tools (cBrelMapWindowTools.cpp). The value brush is what the Value tool writes.
    void SetTool(eMapTool tool);
    eMapTool GetTool() const { return m_Tool; }
    void SetValueBrush(std::uint16_t value) { m_ValueBrush = value; }
    std::uint16_t GetValueBrush() const { return m_ValueBrush; }
    // Whether every non-zero extra shows over its cell.
    void ShowCellValues(bool shown);
    bool ShowsCellValues() const { return m_bShowValues; }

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

    // The tools' strokes, previews and the cell values (cBrelMapWindowTools.cpp).
    void ApplyTool();
    // The cursor over the view tells the tool.
    void ShowToolCursor();
    cRect GetFootprint();
    cRect CellsToScreen(const cRect& cells, const cRect& screen);
    void DrawToolPreview(const cRect& screen);
    cRect GetToolPreviewRect();
    std::vector<sCellChange> FillValueAtCursor();
    void DrawCellValues(const cRect& screen, const cRect& damaged);

    std::vector<sBlockCell> GetBlockCells();
    bool IsInsideMap(int row, int column) const;
    void DrawPreview(const cRect& screen);
    cRect GetPreviewRect();

    cTileMap m_TileMap;
    cClipper m_Clipper;
    cPoint m_Mouse;
    cMapHistory m_History;

    cViewWheel m_Wheel;
    bool m_bPicking;     // the right button went down on the view and is held
    cPoint m_PickStart;  // the cell it went down on
    bool m_bFilling;     // the left button went down with Shift: no stamping until it is up
    eMapTool m_Tool;
    std::uint16_t m_ValueBrush;
    bool m_bShowValues;  // the cells' extras show over them
    cMapViewDamage m_Damage;
};
