// A host that cannot keep a replaced file (a browser whose storage refuses
// the change) makes the write a failed one: the writers report it, and a
// save shows the game's own message and leaves the game unsaved.
#include <functional>
#include <string>

#include "core/builtin_boards.h"
#include "hosts/scripted/scripted_host.h"
#include "platform/file_access.h"
#include "storage/preferences.h"
#include "tests/storage/files_fixture.h"

namespace {

class StorageFilesKept : public FilesTest {
 protected:
  void hostKeepsFiles(bool kept) {
    ScriptedOptions options;
    options.outputDirectory = folder.string();
    options.filesKept = kept;
    scripted::scriptedReset(options);
  }
};

struct WriterCase {
  const char* what;
  std::function<bool()> write;
};

TEST_F(StorageFilesKept, WritersReportWhatTheHostKept) {
  const WriterCase cases[] = {
      {"replaced file", [] { return platform::replaceFileBytes("A.TXT", "bytes"); }},
      {"preferences", [] { return storage::savePreferences(Preferences{}); }},
  };
  for (bool kept : {true, false}) {
    hostKeepsFiles(kept);
    for (const WriterCase& c : cases) EXPECT_EQ(c.write(), kept) << c.what << " kept " << kept;
  }
}

TEST_F(StorageFilesKept, ASaveTheHostCannotKeepShowsTheFailure) {
  hostKeepsFiles(false);
  core::loadBuiltInBoard(3);
  core::copyTargetIntoBoard(puzzle);
  puzzle.gameState.boardNumber = 3;
  puzzle.gameState.modified = true;
  EXPECT_FALSE(runWith("", [] { filing::saveGame("KEPT"); }));  // the message waits for the player
  EXPECT_TRUE(screenShows("Can't save."));
  EXPECT_TRUE(puzzle.gameState.modified);
}

}  // namespace
