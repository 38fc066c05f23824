// The map view: the editing surface. It owns the editor's one map, shows its visible part,
// previews the stamp (the palette's selected block, or whole cells taken from the map or the
// clipboard) under the cursor and stamps it with the left button. The wheel and the keys
// scroll it, the right button picks tiles or takes cells from it, Shift with the left button
// fills an area of it, and Ctrl with the left button selects a rectangle of its cells. It
// zooms from 400 % down to 6.25 %, can lay a grid over the cells, and pans with the middle
// button or with the left one while Space is held. Its tool says what the left button does:
// stamp, erase, write the value brush into the cells' extra, or select; it can show the
// cells' extras.
#pragma once

#include "Tool/graphics/cClipper.h"
#include "Tool/geometry/cRect.h"
#include "Tool/map/cTileMap.h"
#include "Tool/support/SafeSave.h"
#include "Tool/window/cWindow.h"
#include "edit/MapFill.h"
#include "Tool/tiles/cScaledTiles.h"
#include "edit/MapTool.h"
#include "edit/cMapSelection.h"
#include "edit/cMapStamp.h"
#include "views/MapViewDamage.h"
#include "views/MapZoom.h"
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
    SaveResult SaveMap(const char* path, std::string& reason);
    void UpdateScrollRanges();
    void StampSelection();

    // The cell (column, row) under the pointer; false while the pointer is off the view or
    // over no cell of the map.
    bool GetCellUnderPointer(cPoint& cell);
    // The cells the stamp covers around the cursor cell (columns and rows, right and bottom
    // exclusive): a palette block or cells taken from the map.
    cRect GetStampCells();

    // Scrolls so that the cell is in the middle of the view, as far as the ranges allow.
    void CentreOn(int row, int column);

    // Zoom (cBrelMapWindowZoom.cpp). The side of a cell on screen in pixels: 32 at 100 %, 128
    // at 400 %, 2 at 6.25 %; and the level as people read it ("12.5 %").
    int GetCellSize() const;
    std::string GetZoomText() const { return m_Zoom.PercentText(); }
    const cMapZoom& GetZoom() const { return m_Zoom; }
    // Goes to a level (cMapZoom), keeping the cell under the client point (x, y) there as far as
    // the map's edges allow.
    void ZoomAt(int level, int x, int y);
    // Goes to a level about the middle of the view.
    void Zoom(int level);
    // The largest level at which the whole map fits the view, scrolled to its top-left corner.
    void FitMap();
    bool IsGridShown() const { return m_bShowGrid; }
    void ShowGrid(bool shown);
    // The map's cells the view shows, wholly or in part (column, row; right and bottom
    // exclusive); empty while the tile set holds no tiles.
    cRect GetShownCells();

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
    void TrackPointer();
    void OnLButtonDown();
    void OnLButtonUp();

    // Keys (cBrelMapWindowNavigation.cpp), picking and filling (cBrelMapWindowPick.cpp).
    bool OnNavigationKey(WPARAM key);
    bool OnZoomWheel(WPARAM wParam, LPARAM lParam);
    // What moving the view changes besides the view itself: the thumbnail's outline of it and
    // the status bar.
    void ViewMoved();
    // Hand panning (cBrelMapWindowPan.cpp); true when the message was taken for it.
    bool OnPanMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void StartPan(int x, int y);
    void PanTo(int x, int y);
    void EndPan();
    void OnRButtonDown(int x, int y);
    void OnRButtonUp(int x, int y);
    void OnFillPress();
    std::vector<sCellChange> FillAtCursor();
    cPoint CellUnder(int x, int y);
    void PickCells(const cPoint& start, const cPoint& end);
    // The cells become the stamp; the palette shows them when they are one of its blocks.
    void TakeCellsAsStamp(cMapGrid& cells);

    // The tools' strokes, previews and the cell values (cBrelMapWindowTools.cpp).
    void ApplyTool();
    // The cursor over the view tells the tool.
    void ShowToolCursor();
    cRect GetFootprint();
    void DrawToolPreview(const cRect& screen);
    cRect GetToolPreviewRect();
    std::vector<sCellChange> FillValueAtCursor();
    void DrawCellValues(const cRect& screen, const cRect& damaged);

    // The stamp's cells in their places among the cells `within` (columns and rows, right and
    // bottom exclusive).
    std::vector<sBlockCell> GetBlockCells(const cRect& within);
    cRect GetVisibleCells();
    bool IsInsideMap(int row, int column) const;
    // Where cells (columns and rows, right and bottom exclusive) lie in the client area: the
    // one mapping of cells to pixels that the preview and the selection's outline follow.
    cRect CellsToClient(const cRect& cells);
    void DrawPreview(const cRect& screen);
    void DrawZoomedPreview(const sBlockCell& cell, int x, int y, int mode);
    cRect GetPreviewRect();
    cRect GetCellRect(int row, int column);
    std::uint64_t GetPreviewKey();
    void DrawSelection(const cRect& screen);
    // Invalidates the outline of the selection as it is now.
    void InvalidateSelection();
    cRect GetSelectedCells();

    cTileMap m_TileMap;
    cClipper m_Clipper;
    cPoint m_Mouse;
    bool m_bPointerInside;  // the pointer is over the client area (WM_MOUSELEAVE is asked for)
    cMapHistory m_History;

    cViewWheel m_Wheel;
    bool m_bPicking;     // the right button went down on the view and is held
    cPoint m_PickStart;  // the cell it went down on
    bool m_bFilling;     // the left button went down with Shift: no stamping until it is up
    bool m_bSelecting;   // the left button went down with Ctrl: a selection until it is up
    cMapSelection m_Selection;
    cMapStamp m_Stamp;
    cMapViewDamage m_Damage;

    cMapZoom m_Zoom;
    cScaledTiles m_ScaledTiles;
    cPicture m_ZoomedTile;  // one tile at the zoom's cell size, for the preview to blend
    cViewWheel m_ZoomWheel;
    bool m_bShowGrid;
    bool m_bSpaceHeld;
    bool m_bPanning;     // a hand drag is under way; it holds the mouse
    UINT m_PanButton;    // the button-up message that ends it
    cPoint m_PanStart;   // where the pointer went down (client pixels)
    cPoint m_PanFrom;    // the scroll positions then

    eMapTool m_Tool;
    std::uint16_t m_ValueBrush;
    bool m_bShowValues;  // the cells' extras show over them
};
