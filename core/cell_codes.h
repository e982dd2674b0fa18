// What the number in a cell means: below 8 a piece of that colour, 8 void,
// above 8 a handle. Handles come in families of three codes; the first of
// each family turns either way, the next one forward only (clockwise, or
// towards higher rows or columns), the last one backward only.
#pragma once

#include <cstdint>

constexpr std::int16_t VoidCode = 8;

// The first code of each handle family.
constexpr int RotationHandle = 9;
constexpr int RowSlide = 12;
constexpr int ColumnSlide = 15;        // square grids: up and down
constexpr int DiagonalSlide = 18;      // upper left to lower right
constexpr int AntiDiagonalSlide = 21;  // upper right to lower left
constexpr int HexDownRightSlide = 24;  // moves like DiagonalSlide
constexpr int HexDownLeftSlide = 27;   // moves like ColumnSlide
constexpr int LastHandleCode = HexDownLeftSlide + 2;

namespace core {

// The code of a family's handle that turns only one way.
constexpr int forwardOf(int family) { return family + 1; }
constexpr int backwardOf(int family) { return family + 2; }

constexpr bool isPiece(int code) { return code < VoidCode; }
constexpr bool isVoid(int code) { return code == VoidCode; }
constexpr bool isHandle(int code) { return code > VoidCode; }
constexpr bool isTwoWayHandle(int code) { return isHandle(code) && code % 3 == 0; }
constexpr bool isForwardHandle(int code) { return isHandle(code) && code % 3 == 1; }

// The first code of the handle's family.
constexpr int familyOf(int code) { return code - code % 3; }
constexpr bool isRotationHandle(int code) { return isHandle(code) && code < RowSlide; }

}  // namespace core
