// Shared set-up for the play tests: every subsystem at its start-up values,
// the shipped pictures, the screen in graphics mode, small hand-made targets,
// and runs of the game through the scripted host as a player would play it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/board.h"
#include "core/board_draw.h"
#include "hosts/scripted/scripted_host.h"

struct TargetCell {
  int column;
  int row;
  int code;
};

// A target of the given grid kind holding exactly these cells; each row's
// extent runs from its leftmost to its rightmost cell (void in between),
// rows without cells are empty. Sets gridKind and the handle list.
void makeTarget(int kind, const std::vector<TargetCell>& cells);

// The handle at (5, 5) of a square grid with a piece on each side of it:
// up 0, left 1, right 2, down 3. Rotations turn all four, a row slide moves
// left and right, a column slide up and down.
void makePlusTarget(int handleCode);

// A point inside the tile of cell (column, row), dx and dy from its corner.
PixelPoint pointInCell(int column, int row, int dx = 16, int dy = 16);

// "click X Y" at that point, as a script line.
std::string clickLine(PixelPoint p);

// The 32 x 32 pixels at the cell's place are exactly the tile of `code`.
bool cellShows(int column, int row, int code);

// A new game as the program starts one, entering play afterwards.
void newGameThenPlay();

class PlayTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Everything back to start-up, the pictures loaded, the host reset with
  // `options` and writing into the test's folder; boardNumber 0, so no
  // solution asks for a name.
  void reset(ScriptedOptions options = {});

  // Plays `script` into `start` (newGameThenPlay or playLoop) until the script has
  // run out; the run must end normally.
  void play(std::string_view script, void (*start)());

  // Text of a screen that a `dump` line wrote, read as screenTextAt and
  // screenShows read the live screen.
  std::string dumpTextAt(const std::string& name, int row, int column, int length);
  bool dumpShows(const std::string& name, const std::string& text);

  std::filesystem::path folder;

 private:
  std::vector<std::uint8_t> readDump(const std::string& name) const;
};
