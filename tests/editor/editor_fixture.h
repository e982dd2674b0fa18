// The editor tests' set-up: the play tests' clean program state, pictures
// and scripted host, plus the menus' highlight bar; a run of the editor on a
// void board of either grid kind; and the scripts that take a whole-program
// run into the editor.
#pragma once

#include <string>
#include <string_view>

#include "core/board.h"
#include "editor/editor_loop.h"
#include "platform/screen.h"
#include "tests/play/play_fixture.h"
#include "tests/shell/program_fixture.h"
#include "ui/pull_down_menu.h"

constexpr int Square = 0, Hexagonal = 1;

// Whole-program scripts: from the title into the editor on the empty
// square board, and from the square grid to the hexagonal one.
inline const std::string IntoTheEditor = std::string(PastTheTitle) + "key E\n";
inline const std::string ToHex = "key Alt+G\nkey H\n";

class EditorTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    prepare();
  }
  // PlayTest::reset and the highlight bar.
  void restart(ScriptedOptions options = {}) {
    reset(options);
    prepare();
  }

  // The grid kind of the next edit; set before a script is built from
  // cell positions.
  static void onGrid(int kind) { puzzle.gridKind = static_cast<std::int16_t>(kind); }

  // Enters the editor on an empty board of the current grid kind and plays
  // `script` into it until the script has run out.
  void edit(std::string_view script) {
    core::clearGrid(puzzle.targetBoard);
    play(script, editor::enterEditor);
  }

 private:
  static void prepare() {
    // As start-up makes it, for the pull-down menus.
    platform::fillBox(0, 0, 138, 15, 15);
    highlightBar = platform::getImage(0, 0, 138, 15);
    platform::clearScreen();
  }
};

// Where a click on the cell lands: well inside its tile.
inline std::string clickOnCell(int column, int row) { return clickLine(pointInCell(column, row)); }

inline std::string clickAt(int x, int y) {
  return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}
