// Where a 3 x 3 block of 32-pixel cells centred on the pointer's cell lies as the pointer moves,
// and which pixels change with each move: the block's old and new places, one rectangle when
// the block moves a cell (as the map view repaints them). The yardsticks of the frame benchmark
// draw exactly those pixels.
#pragma once

#include <windows.h>

class PreviewTrack {
public:
    PreviewTrack(int width, int height) : m_Width(width), m_Height(height) {}

    // The pointer moved to (x, y) of the view: true, with the pixels that change, when the block
    // came onto other cells.
    bool MoveTo(int x, int y, RECT& changed);

    static constexpr int kCell = 32;
    static constexpr int kBlock = 3;

private:
    RECT BlockAt(int column, int row) const;

    int m_Width, m_Height;
    int m_Column = -1, m_Row = -1;
};

// A drag that sweeps a view row after row, back and forth, a cell row apart, `step` pixels a
// move.
class Gesture {
public:
    Gesture(int width, int height, int step) : m_Width(width), m_Height(height), m_Step(step) {}
    POINT Next();

private:
    int m_Width, m_Height, m_Step;
    int m_X = 16, m_Y = 16, m_Direction = 1;
};
