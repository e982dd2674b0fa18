// Playing an accepted game through the play input's own click resolution.
#include "fuzz/fuzz_play.h"

#include <algorithm>

#include "core/board.h"
#include "core/board_draw.h"
#include "fuzz/fuzz_session.h"
#include "play/play_input.h"
#include "play/play_menus.h"
#include "play/play_screen.h"
#include "play/undo.h"

namespace {

// A quarter of a tile from each corner and the middle: every direction a
// handle's tile can mean.
constexpr int Offsets[][2] = {{8, 8}, {24, 8}, {8, 24}, {24, 24}, {16, 16}, {16, 4}, {4, 16}};

void clickEveryHandle() {
  for (int h = 1; h <= puzzle.gameState.handleCount; ++h) {
    const PixelPoint origin =
        core::cellOrigin(puzzle.handleList.column[h], puzzle.handleList.row[h]);
    for (const auto& offset : Offsets)
      play::resolveClick(origin.x + offset[0], origin.y + offset[1]);
  }
}

}  // namespace

void playAcceptedGame() {
  play::loadPlayMenuSet();
  runOperation("drawing the play screen", play::drawPlayScreen);
  runOperation("undoing the saved moves", play::undoAll);
  runOperation("redoing them", play::redoAll);
  runOperation("clicking every handle", clickEveryHandle);
  runOperation("undoing every click", play::undoAll);
  runOperation("redoing every click", play::redoAll);
}
