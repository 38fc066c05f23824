// Cells on the system clipboard: in a type of the editor's own, `application/x-zarn-map-cells`
// (a cell block, Tool/map/CellBlock.h), so that another editor can paste them whole, and as
// plain text, rows of tile indices separated by commas, for any text editor.
#pragma once

#include <windows.h>

#include <string>

class cMapGrid;

// Puts all cells of the block on the clipboard in both forms; false when the clipboard or the
// memory could not be had, the clipboard then holding what it held.
bool CopyCellsToClipboard(HWND owner, const cMapGrid& cells);
// Takes the clipboard's cell block into `cells`. False, with `cells` as it was, when the
// clipboard holds none or one that is malformed.
bool PasteCellsFromClipboard(HWND owner, cMapGrid& cells);
// Whether the clipboard holds cells of the editor's type.
bool ClipboardHoldsCells();

// The plain-text form: each row's tile indices joined by commas, a line a row.
std::string CellsAsText(const cMapGrid& cells);
