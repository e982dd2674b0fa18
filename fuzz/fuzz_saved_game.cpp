// Saved games (.XGM): any file the game opens draws and plays, and writes
// back as a file that reads the same game.
#include <sstream>

#include "core/board.h"
#include "filing/game_files.h"
#include "fuzz/fuzz_play.h"
#include "fuzz/fuzz_session.h"
#include "storage/game_file_format.h"

namespace {

bool readGame(const std::string& text, SavedGame& game) {
  std::istringstream in(text);
  return storage::readGameFile(in, game);
}

bool sameRecords(const SavedGame& a, const SavedGame& b) {
  for (int k = 0; k <= a.lists.undoCount && a.lists.undoCount > 0; ++k)
    if (!(a.lists.undoList[k] == b.lists.undoList[k])) return false;
  for (int k = 0; k <= a.lists.redoCount && a.lists.redoCount > 0; ++k)
    if (!(a.lists.redoList[k] == b.lists.redoList[k])) return false;
  return a.lists.undoCount == b.lists.undoCount && a.lists.redoCount == b.lists.redoCount;
}

void checkRoundTrip(const std::string& text) {
  SavedGame read;
  if (!readGame(text, read)) return;
  SavedGame again;
  require(readGame(storage::gameFileText(read), again), "a written game reads back");
  require(again.board == read.board, "the board reads back equal");
  if (storage::infoValue(read.board, BoardNumberRow) == 0)
    require(again.target == read.target, "the target reads back equal");
  require(sameRecords(read, again), "the move lists read back equal");
}

// The name typed, then Enter for any message the game or the play shows.
constexpr const char* OpenAndAnswer = "type F\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = inputText(data, size);
  checkRoundTrip(text);
  freshSession(OpenAndAnswer);
  putFile("F.XGM", text);
  runOperation("opening the game", filing::openGame);
  if (gameFileNames.currentFileName == "F.XGM") playAcceptedGame();
  return 0;
}
