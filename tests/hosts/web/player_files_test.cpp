// The page's import checks: names the game has no use for, and files its
// readers refuse, are refused with a message that names them; files the
// game reads pass. The fuzz corpus holds files the game itself wrote.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "hosts/web/player_files.h"

namespace {

// Feeds names and bytes to the two checks in playerFiles: importRefusal, which looks at both and
// returns a reason or an empty string, and isPlayerFile, which looks at the name alone. Good
// contents come from the fuzz corpus through corpus(), and bad ones are made from them or written
// out in the table. The corpus files must therefore stay readable by the game.
std::string corpus(const std::string& name) {
  // Binary mode keeps line ends and other bytes as they are on disk. A file that cannot be opened
  // gives an empty string here, not an error.
  std::ifstream in(QUARNEX_SOURCE_DIR "/fuzz/corpus/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

struct ImportCase {
  const char* what;
  std::string name;
  std::string bytes;
  bool taken;
};

TEST(PlayerFiles, ImportTakesWhatTheGameReadsAndNamesWhatItRefuses) {
  const std::string board = corpus("board/square.XBD");
  const std::string game = corpus("saved_game/built-in-square.XGM");
  // The name picks the reader that judges the bytes, so a good board under an .XGM name is
  // refused. LONGERNAME has ten characters before the dot, and its bytes are a good game, so the
  // name alone is at fault; the same holds for ../A.XGM.
  const ImportCase cases[] = {
      {"a board", "SQUARE.XBD", board, true},
      {"a board in lower case", "square.xbd", board, true},
      {"a game", "SQUARE.XGM", game, true},
      {"a game cut short", "SQUARE.XGM", game.substr(0, game.size() / 2), false},
      {"a board's bytes as a game", "BOARD.XGM", board, false},
      {"preferences", "QUARNEX.PRF", corpus("preferences/plain.PRF"), true},
      {"preferences the dialog cannot show", "QUARNEX.PRF", "7 1 1 2\r\n", false},
      {"best results", "QUARNEX.HIS", corpus("high_scores/three-boards.HIS"), true},
      {"best results with a part record", "QUARNEX.HIS", std::string(35, '\0'), false},
      {"another kind of file", "NOTES.TXT", "hello", false},
      {"a name too long for the game", "LONGERNAME.XGM", game, false},
      {"a name reaching another folder", "../A.XGM", game, false},
  };
  for (const ImportCase& c : cases) {
    const std::string refusal = playerFiles::importRefusal(c.name, c.bytes);
    EXPECT_EQ(refusal.empty(), c.taken) << c.what << ": " << refusal;
    // The refusal must hold the name as it was given, in double quotes.
    if (!c.taken) {
      EXPECT_NE(refusal.find("\"" + c.name + "\""), std::string::npos) << c.what;
    }
  }
}

TEST(PlayerFiles, ExportTakesTheGamesBoardsPreferencesAndBestResults) {
  for (const char* name : {"A.XGM", "RESCUE.XGM", "B.XBD", "QUARNEX.PRF", "quarnex.his"})
    EXPECT_TRUE(playerFiles::isPlayerFile(name)) << name;
  // The bare XGM row shows that an ending counts only after a dot.
  for (const char* name : {"QUARNEX.PIC", "QUARNEX.HLX", "A.TXT", "XGM"})
    EXPECT_FALSE(playerFiles::isPlayerFile(name)) << name;
}

}  // namespace
