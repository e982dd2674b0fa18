// The play tests' set-up and the helpers that build targets, run the game
// through the scripted host and look at the screens it left.
#include "tests/play/play_fixture.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/clock_random.h"
#include "platform/control_flow.h"
#include "platform/image_block.h"
#include "platform/picture.h"
#include "platform/pointer.h"
#include "platform/screen.h"
#include "play/game_flow.h"
#include "play/keyboard_cursor.h"
#include "shell/program.h"
#include "tests/screen_text.h"
#include "tests/shipped_picture.h"

// Rows start out with the empty-row markers, so the min and max below need no special case for a
// row's first cell. When two cells name the same place, the later code wins. Columns and rows must
// lie inside the board, since they index it directly.
void makeTarget(int kind, const std::vector<TargetCell>& cells) {
  core::clearGrid(puzzle.targetBoard);
  for (int r = FirstCellRow; r <= LastCellRow; ++r) {
    puzzle.targetBoard[r][ExtentFirstColumn] = EmptyRowFirst;
    puzzle.targetBoard[r][ExtentLastColumn] = EmptyRowLast;
  }
  for (const TargetCell& cell : cells) {
    BoardRow& row = puzzle.targetBoard[cell.row];
    row[cell.column] = static_cast<std::int16_t>(cell.code);
    // For the plus target, row 5 receives columns 4, 5 and 6 and ends with the extent 4 to 6,
    // while rows 4 and 6 end with 5 to 5.
    row[ExtentFirstColumn] = std::min<std::int16_t>(row[ExtentFirstColumn], cell.column);
    row[ExtentLastColumn] = std::max<std::int16_t>(row[ExtentLastColumn], cell.column);
  }
  puzzle.targetBoard[1][InfoColumn] = static_cast<std::int16_t>(kind);
  puzzle.gridKind = static_cast<std::int16_t>(kind);
  // Comes last because it works from the puzzle filled in above.
  core::buildHandleList(puzzle);
}

void makePlusTarget(int handleCode) {
  makeTarget(0, {{5, 4, 0}, {4, 5, 1}, {5, 5, handleCode}, {6, 5, 2}, {5, 6, 3}});
}

PixelPoint pointInCell(int column, int row, int dx, int dy) {
  const PixelPoint origin = core::cellOrigin(column, row);
  return {origin.x + dx, origin.y + dy};
}

std::string clickLine(PixelPoint p) {
  return "click " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
}

bool cellShows(int column, int row, int code) {
  const PixelPoint origin = core::cellOrigin(column, row);
  // The far corner is inclusive, so adding 31 takes in 32 pixels each way.
  const ImageBlock shown = platform::getImage(origin.x, origin.y, origin.x + 31, origin.y + 31);
  const auto tile = SpriteSheet.begin() + platform::tileOffset(code);
  // With both ends given, a block whose length is not TileWords compares as different.
  return std::equal(shown.begin(), shown.end(), tile, tile + TileWords);
}

void newGameThenPlay() { play::newGame(shell::enterPlay); }

void PlayTest::SetUp() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "_" + test->name();
  // Parameterized tests have slashes in their names, which would split the folder name into
  // several path levels.
  std::replace(name.begin(), name.end(), '/', '_');
  // Unique: other checkouts may run the same tests at the same time, and
  // each removes its folder at the end.
  std::string pattern =
      (std::filesystem::path(::testing::TempDir()) / ("play_" + name + "-XXXXXX")).string();
  // mkdtemp writes the final name over the X's in place, so pattern names the real folder
  // afterwards. On failure the assertion leaves SetUp before folder is set.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  folder = pattern;
  reset();
}

void PlayTest::TearDown() {
  shell::resetProgramState();
  scripted::scriptedReset();
  // With an error code passed, a failed removal does not throw out of the tear-down.
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

void PlayTest::reset(ScriptedOptions options) {
  shell::resetProgramState();
  options.outputDirectory = folder.string();
  scripted::scriptedReset(options);
  platform::setScreenMode(ScreenMode::Graphics);
  // Asked after scriptedReset, because the options say whether a pointer device is present.
  // Without one the game starts in keyboard mode.
  if (platform::mouseReset() == 0) pointerModel.noPointerDevice = 1;
  pointerModel.keyboardMode = pointerModel.noPointerDevice;
  platform::mouseHide();
  loadShippedPicture();
  puzzle.gameState.boardNumber = 0;
}

void PlayTest::play(std::string_view script, void (*start)()) {
  scripted::scriptedLoad(script);
  try {
    // The end of a run arrives as a ProgramEnd exception, so coming back from start normally is a
    // failure.
    start();
    ADD_FAILURE() << "the game returned instead of playing on";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exitCode, 0);
  }
}

// A file that cannot be opened gives an empty vector, which the callers' size checks report.
std::vector<std::uint8_t> PlayTest::readDump(const std::string& name) const {
  std::ifstream in(folder / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

namespace {

// Puts a dumped frame on the screen for as long as it is read.
template <typename Read>
auto readFromDump(const std::vector<std::uint8_t>& dump, Read read) {
  const auto live = screen.pixels;
  // A dump of another size is not copied; read then sees the live screen, after the caller has
  // recorded the failure.
  if (dump.size() == screen.pixels.size())
    std::copy(dump.begin(), dump.end(), screen.pixels.begin());
  auto result = read();
  screen.pixels = live;
  return result;
}

}  // namespace

std::string PlayTest::dumpTextAt(const std::string& name, int row, int column, int length) {
  const std::vector<std::uint8_t> dump = readDump(name);
  // EXPECT, not ASSERT, because a fatal assertion cannot stand in a function that returns a value.
  EXPECT_EQ(dump.size(), screen.pixels.size()) << name;
  return readFromDump(dump, [&] { return screenTextAt(row, column, length); });
}

bool PlayTest::dumpShows(const std::string& name, const std::string& text) {
  const std::vector<std::uint8_t> dump = readDump(name);
  EXPECT_EQ(dump.size(), screen.pixels.size()) << name;
  return readFromDump(dump, [&] { return screenShows(text); });
}
