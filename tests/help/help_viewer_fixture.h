// The help viewer run on its own through the scripted host, in a fresh
// folder holding copies of the shipped QUARNEX.HLX and QUARNEX.PIC, with
// helpers that tell which page the screen shows.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/shell/program_fixture.h"

// The folder of the whole-program tests, with the viewer run on its own.
class HelpViewerTest : public ProgramTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the viewer with `script` as the player, from a fresh clock
  // (12:00:00), keyboard and pointer and on the screen the last run left;
  // true when the viewer was left before the script ran out.
  bool help(std::string_view script);

  // Replaces the folder's help file.
  void writeHelpFile(const std::string& bytes);
  std::string shippedHelpFile() const;
};

// The page on the screen: HelpIndexPage, a topic 1..8 whose first line
// stands at row 2 (as the shipped file has it), or -2 for neither.
int pageShown();

// The 32 x 32 block at (x, y) is exactly the sprite at word `offset`.
bool spriteAt(int x, int y, int offset);
