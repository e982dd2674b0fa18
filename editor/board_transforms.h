// The editor's Board menu: mirroring the board about its vertical centre
// line or about row 5, and shifting it one cell in any of four directions.
// Each is a permutation of the cells of the outline; the flips also turn
// every handle into its mirror image, so a flipped board plays as the
// mirror image of the board before.
#pragma once

#include <array>
#include <cstdint>

constexpr int FlipMapSize = 30;  // CellCodes 0..29
using FlipMap = std::array<std::int16_t, FlipMapSize>;

// Each table is its own inverse. Pieces, void and the handles whose mirror
// is themselves (9, 12, 15) map to themselves.
constexpr FlipMap FlipHorizontalMap = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 10, 12, 14, 13,
                                       15, 16, 17, 21, 22, 23, 18, 19, 20, 27, 28, 29, 24, 25, 26};
constexpr FlipMap FlipVerticalMap = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 10, 12, 13, 14,
                                     15, 17, 16, 21, 23, 22, 18, 20, 19, 27, 29, 28, 24, 26, 25};

namespace editor {

// A code through a flip table; a code the table does not cover (only a
// board file could bring one) stays as it is.
std::int16_t flipped(const FlipMap& map, std::int16_t code);

// All of these work on the Board within its RowExtents, which in the editor
// are always the full outline of the current grid kind.
void flipHorizontal();
void flipVertical();
void moveBoardLeft();
void moveBoardRight();
void moveBoardUp();
void moveBoardDown();

}  // namespace editor
