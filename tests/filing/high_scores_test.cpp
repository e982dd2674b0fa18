// checkBestResult and the High Score dialog through the scripted host: when
// a solution is a new best, the name prompt and what it writes, the screen
// put back, and the dialog's look, its keys, its buttons and Erase.
#include <optional>
#include <vector>

#include "filing/high_scores.h"
#include "platform/control_flow.h"
#include "tests/screen_text.h"
#include "tests/storage/prefs_fixture.h"

namespace {

using StorageScoresBest = StorageFolderTest;
using StorageScoresShow = StorageFolderTest;

constexpr int Board = 5;  // record 5: bytes 136..169

std::string recordBytes(const ScoreRecord& record) {
  const auto bytes = storage::encodeScoreRecord(record);
  return {bytes.begin(), bytes.end()};
}

void storeRecord(const ScoreRecord& record) {
  std::ofstream(HighScoreFileName, std::ios::binary)
      << std::string((Board - 1) * ScoreRecordSize, '\0') << recordBytes(record);
}

std::string storedRecord() {
  std::ifstream in(HighScoreFileName, std::ios::binary);
  std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (file.size() < Board * ScoreRecordSize) return "";
  return file.substr((Board - 1) * ScoreRecordSize, ScoreRecordSize);
}

struct BestCase {
  std::optional<ScoreRecord> stored;  // none: no QUARNEX.HIS at all
  int moves;
  float seconds;
  std::optional<ScoreRecord> written;  // none: no new best, no prompt
};

TEST_F(StorageScoresBest, ANewBestAsksForTheNameAndIsRecorded) {
  const ScoreRecord old{50, 100, "Old"};
  const BestCase cases[] = {
      {std::nullopt, 80, 200.4f, ScoreRecord{80, 200, "Ann"}},
      {ScoreRecord{0, 0, ""}, 80, 200.6f, ScoreRecord{80, 201, "Ann"}},
      {old, 49, 500.0f, ScoreRecord{49, 500, "Ann"}},  // fewer moves win at any time
      {old, 50, 99.0f, ScoreRecord{50, 99, "Ann"}},    // one second faster
      {old, 50, 98.5f, ScoreRecord{50, 98, "Ann"}},    // a half goes to the even second
      {old, 50, 100.0f, std::nullopt},                 // the same is no better
      {old, 50, 99.5f, std::nullopt},                  // rounds to 100
      {old, 50, 100.4f, std::nullopt},
      {old, 51, 1.0f, std::nullopt},
      {ScoreRecord{-3, 10, "Bad"}, 900, 10.0f, ScoreRecord{900, 10, "Ann"}},
      {ScoreRecord{3, -10, "Bad"}, 900, 10.0f, ScoreRecord{900, 10, "Ann"}},
      // Past 99:00, or a clock that went backwards: 99:00.
      {std::nullopt, 80, 6000.0f, ScoreRecord{80, 5940, "Ann"}},
      {std::nullopt, 80, -3.0f, ScoreRecord{80, 5940, "Ann"}},
      {ScoreRecord{80, 5939, "Old"}, 80, 7000.0f, std::nullopt},
      // A count past 16 bits is no better than the most a record holds.
      {ScoreRecord{30, 10, "Old"}, 40000, 10.0f, std::nullopt},
  };
  for (const BestCase& c : cases) {
    resetStorage();
    std::filesystem::remove(HighScoreFileName);
    if (c.stored) storeRecord(*c.stored);
    const std::string before = c.stored ? storedRecord() : "";
    puzzle.gameState.boardNumber = Board;
    scripted::scriptedLoad(c.written ? "type Ann\nkey Enter\n" : "");
    filing::checkBestResult(c.moves, c.seconds);
    EXPECT_EQ(scripted::scriptedCommandsLeft(), 0u) << c.moves << " " << c.seconds;
    EXPECT_EQ(storedRecord(), c.written ? recordBytes(*c.written) : before)
        << c.moves << " " << c.seconds;
    if (!c.stored) {
      EXPECT_EQ(std::filesystem::file_size(HighScoreFileName), Board * ScoreRecordSize);
    }
  }
}

TEST_F(StorageScoresBest, ThePromptIsPutBackAndCancellingWritesNothing) {
  drawBusyScreen();
  const std::vector<std::uint8_t> busy(screen.pixels.begin(), screen.pixels.end());
  puzzle.gameState.boardNumber = Board;
  scripted::scriptedLoad("type Zed\nkey Esc\n");
  filing::checkBestResult(10, 20.0f);
  EXPECT_EQ(scripted::scriptedCommandsLeft(), 0u);
  EXPECT_TRUE(std::equal(busy.begin(), busy.end(), screen.pixels.begin()));
  EXPECT_FALSE(std::filesystem::exists(HighScoreFileName));  // looking wrote nothing
  EXPECT_FALSE(pointerModel.pointer.shown);

  scripted::scriptedLoad("");  // the run ends while the prompt waits
  EXPECT_THROW(filing::checkBestResult(10, 20.0f), ProgramEnd);
  EXPECT_EQ(screenTextAt(13, 25, 29), "You're the best player. Name:");
}

TEST_F(StorageScoresBest, NamesAreStoredPaddedOrCutToThirtyBytes) {
  const std::string thirty = "Maximilian Augustus Fitzgerald";
  ASSERT_EQ(thirty.size(), 30u);
  const struct {
    std::string typed, stored;
  } cases[] = {{"Al", "Al" + std::string(28, ' ')}, {thirty, thirty}, {thirty + "XYZ", thirty}};
  for (const auto& c : cases) {
    resetStorage();
    std::filesystem::remove(HighScoreFileName);
    puzzle.gameState.boardNumber = Board;
    scripted::scriptedLoad("type " + c.typed + "\nkey Enter\n");
    filing::checkBestResult(10, 20.0f);
    EXPECT_EQ(storedRecord().substr(4), c.stored) << c.typed;
  }
}

// A later better solution compares with the file, not with this game.
TEST_F(StorageScoresBest, EachCheckReadsTheFileAgain) {
  puzzle.gameState.boardNumber = Board;
  scripted::scriptedLoad("type Ann\nkey Enter\n");
  filing::checkBestResult(60, 30.0f);
  storeRecord({20, 30, "Other"});  // someone else's better result meanwhile
  scripted::scriptedLoad("");
  filing::checkBestResult(40, 30.0f);  // better than this game's, not than the file's
  EXPECT_EQ(storedRecord(), recordBytes({20, 30, "Other"}));
}

TEST_F(StorageScoresBest, AFailedReadStillAsksAndTheFailedWriteSoundsTheTone) {
  std::filesystem::create_directory(HighScoreFileName);
  puzzle.gameState.boardNumber = Board;
  scripted::scriptedLoad("key Space\ntype Ann\nkey Enter\n");
  filing::checkBestResult(60, 30.0f);
  EXPECT_EQ(scripted::scriptedCommandsLeft(), 0u);
  EXPECT_FALSE(platform::takeSoundLog().empty());
  EXPECT_EQ(scoreRecord.moves, 60);  // the working record keeps its new values
}

// While the dialog waits the run ends, so the screen shows it.
void showUntilTheRunEnds() {
  scripted::scriptedLoad("");
  EXPECT_THROW(filing::showHighScore(), ProgramEnd);
}

TEST_F(StorageScoresShow, ShowsTheStoredRecord) {
  const struct {
    ScoreRecord stored;
    std::string moves, time;
  } cases[] = {
      {{123, 75, "Alice"}, "Moves :  123", "Time  : 01:15"},
      {{1, 5940, "Bob"}, "Moves :  1", "Time  : 99:00"},
      {{32767, 32767, "Cy"}, "Moves :  32767", "Time  : 46:07"},  // last two digits
  };
  for (const auto& c : cases) {
    resetStorage();
    storeRecord(c.stored);
    puzzle.gameState.boardNumber = Board;
    showUntilTheRunEnds();
    EXPECT_EQ(screenTextAt(13, 25, 31),
              c.stored.name + std::string(31 - c.stored.name.size(), ' '));
    EXPECT_EQ(screenTextAt(14, 25, 31), c.moves + std::string(31 - c.moves.size(), ' '));
    EXPECT_EQ(screenTextAt(15, 25, 31), c.time + std::string(31 - c.time.size(), ' '));
  }
  const ButtonEntry& ok = dialogKit.buttonTable[1];
  const ButtonEntry& erase = dialogKit.buttonTable[2];
  EXPECT_EQ(std::tuple(ok.left, ok.top, ok.right, ok.bottom, ok.hotKey),
            std::tuple(374, 250, 448, 275, 'O'));
  EXPECT_EQ(std::tuple(erase.left, erase.top, erase.right, erase.bottom, erase.hotKey),
            std::tuple(182, 250, 256, 275, 'E'));
  EXPECT_EQ(platform::pixelAt(171, 175), 15);
}

// Every byte of a name is a glyph: control characters, NUL and 255 alike.
TEST_F(StorageScoresShow, ANameOfOddBytesIsShownAsStored) {
  std::string odd;
  for (int i = 0; i < 30; ++i) odd += static_cast<char>(i * 37 % 256);
  odd[0] = '\0';
  odd[1] = '\r';
  odd[2] = '\n';
  odd[3] = '\b';
  odd[29] = static_cast<char>(255);
  storeRecord({5, 6, odd});
  puzzle.gameState.boardNumber = Board;
  showUntilTheRunEnds();
  EXPECT_EQ(screenTextAt(13, 26, 3), "\r\n\b");       // as glyphs, not as line ends
  EXPECT_EQ(screenTextAt(14, 25, 10), "Moves :  5");  // nothing moved the text
  EXPECT_EQ(scoreRecord.name, odd);
}

TEST_F(StorageScoresShow, NoRecordSaysSo) {
  for (const std::string& file : {std::string(), recordBytes({-4, 5, "x"})}) {
    resetStorage();
    if (!file.empty()) storeRecord({-4, 5, "x"});
    puzzle.gameState.boardNumber = Board;
    showUntilTheRunEnds();  // in the message box
    EXPECT_TRUE(screenShows("No score was recorded."));
    resetStorage();
    scripted::scriptedLoad("key Space\n");
    filing::showHighScore();
    EXPECT_EQ(scripted::scriptedCommandsLeft(), 0u);
  }
}

TEST_F(StorageScoresShow, OkKeepsTheRecordAndEraseClearsIt) {
  const struct {
    std::string script;
    bool erased;
  } cases[] = {
      {"key Esc\n", false},
      {"key Enter\n", false},
      {"key Ctrl+C\n", false},
      {"key o\n", false},
      {"key O\n", false},
      {"key Alt+O\n", false},
      {"click 411 262\n", false},
      {"key e\n", true},
      {"key E\n", true},
      {"key Alt+E\n", true},
      {"click 219 262\n", true},
      // Ignored: other keys, clicks off the buttons or on their edges.
      {"key x\nkey Space\nkey Up\nclick 300 262\nclick 374 262\nclick 50 50\nkey e\n", true},
      {"press 219 262\nrelease 300 262\nkey o\n", false},  // the release counts
  };
  for (const auto& c : cases) {
    resetStorage();
    storeRecord({123, 75, "Alice"});
    puzzle.gameState.boardNumber = Board;
    scripted::scriptedLoad(c.script);
    filing::showHighScore();
    EXPECT_EQ(scripted::scriptedCommandsLeft(), 0u) << c.script;
    EXPECT_FALSE(displayFlags.screenValid) << c.script;
    EXPECT_EQ(storedRecord(), c.erased ? std::string(4, '\0') + std::string(30, ' ')
                                       : recordBytes({123, 75, "Alice"}))
        << c.script;
  }
  // After Erase the next opening has nothing to show.
  scripted::scriptedLoad("key e\n");
  filing::showHighScore();
  scripted::scriptedLoad("key Space\n");
  filing::showHighScore();
  EXPECT_EQ(scripted::scriptedCommandsLeft(), 0u);
  EXPECT_EQ(scoreRecord.moves, 0);
}

}  // namespace
