// The map view: the editing surface. It owns the editor's one map, shows its visible part,
// previews the stamp (the palette's selected block, or whole cells taken from the map or the
// clipboard) under the cursor and stamps it with the left button. The wheel and the keys
// scroll it, the right button picks tiles or takes cells from it, Shift with the left button
// fills an area of it, and Ctrl with the left button selects a rectangle of its cells.
#pragma once

#include "Tool/graphics/cClipper.h"
#include "Tool/geometry/cRect.h"
#include "Tool/map/cTileMap.h"
#include "Tool/window/cWindow.h"
#include "edit/MapFill.h"
#include "edit/cMapSelection.h"
#include "edit/cMapStamp.h"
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

    // The rectangle selection (cBrelMapWindowSelect.cpp), made by a left drag with Ctrl:
    // begun at a client point, which captures the mouse, extended to the cell under each
    // point after it, and ended when the button comes up.
    void BeginSelection(int x, int y);
    void ExtendSelection(int x, int y);
    void EndSelection();
    void SelectAll();
    void ClearSelection();
    bool HasSelection();

    // The Edit menu's commands (cBrelMapWindowClipboard.cpp). Cut and Delete are each one
    // undo step; Paste makes the clipboard's cells the stamp, false when it holds none.
    void CopySelection();
    void CutSelection();
    void DeleteSelection();
    bool PasteAsStamp();
    // The palette's selection is the stamp again, as after a click in the palette.
    void UsePaletteStamp();

private:
    template <class View>
    friend bool HandleViewMessage(View& view, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    // A cell of the stamp placed around the cursor cell: a palette tile (a valid tile index,
    // written alone) or a whole cell, written with its extra.
    struct sBlockCell {
        int row;
        int column;
        cMapCell cell;
        bool whole;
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
    // The cells become the stamp; the palette shows them when they are one of its blocks.
    void TakeCellsAsStamp(cMapGrid& cells);

    // The cells the stamp covers around the cursor cell, and its cells in their places among
    // the cells `within` (columns and rows, right and bottom exclusive).
    cRect GetStampCells();
    std::vector<sBlockCell> GetBlockCells(const cRect& within);
    cRect GetVisibleCells();
    bool IsInsideMap(int row, int column) const;
    // Where cells (columns and rows, right and bottom exclusive) lie in the client area: the
    // one mapping of cells to pixels that the preview and the selection's outline follow.
    cRect CellsToClient(const cRect& cells);
    void DrawPreview(const cRect& screen);
    cRect GetPreviewRect();
    void DrawSelection(const cRect& screen);
    // Invalidates the outline of the selection as it is now.
    void InvalidateSelection();
    cRect GetSelectedCells();

    cTileMap m_TileMap;
    cClipper m_Clipper;
    cPoint m_Mouse;
    cMapHistory m_History;

    cViewWheel m_Wheel;
    bool m_bPicking;     // the right button went down on the view and is held
    cPoint m_PickStart;  // the cell it went down on
    bool m_bFilling;     // the left button went down with Shift: no stamping until it is up
    bool m_bSelecting;   // the left button went down with Ctrl: a selection until it is up
    cMapSelection m_Selection;
    cMapStamp m_Stamp;
    cMapViewDamage m_Damage;
};
