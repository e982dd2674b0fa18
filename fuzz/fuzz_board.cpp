// Board files (.XBD): any board the game opens becomes a game that draws
// and plays, and writes back as a file that reads the same board.
#include <sstream>

#include "core/board.h"
#include "filing/game_files.h"
#include "fuzz/fuzz_play.h"
#include "fuzz/fuzz_session.h"
#include "play/game_flow.h"
#include "shell/program.h"
#include "storage/game_file_format.h"

namespace {

constexpr const char* OpenAndAnswer = "type F\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n";

bool readBoard(const std::string& text, BoardGrid& grid) {
  std::istringstream in(text);
  return storage::readBoardFile(in, grid);
}

void checkRoundTrip(const std::string& text) {
  BoardGrid read{}, again{};
  if (!readBoard(text, read)) return;
  require(readBoard(storage::boardFileText(read), again), "a written board reads back");
  require(read == again, "the board reads back equal");
}

// A new game, shuffled, and into play as the program enters it.
void newGameInPlay() { play::newGame(shell::enterPlay); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = inputText(data, size);
  checkRoundTrip(text);
  freshSession(OpenAndAnswer);
  putFile("F.XBD", text);
  runOperation("opening the board", filing::openBoard);
  if (gameFileNames.currentFileName != "F.XBD") return 0;
  // A board without handles or pieces goes back to the selection.
  runOperation("a new game, shuffled", newGameInPlay, true);
  playAcceptedGame();
  return 0;
}
