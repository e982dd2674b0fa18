// The game and board file tests: the storage fixture's fresh folder (made
// with mkdtemp) and clean program state.
#pragma once

#include <stdexcept>
#include <string>

#include "core/undo_lists.h"
#include "filing/game_files.h"
#include "filing/name_entry.h"
#include "platform/control_flow.h"
#include "tests/screen_text.h"
#include "tests/storage/prefs_fixture.h"

using FilesTest = StorageFolderTest;

// Runs `operation` with `script` as the player; true when it returned,
// false when the script ran out first (a message or an entry was left
// waiting, so the screen still shows it).
template <typename Operation>
bool runWith(const std::string& script, Operation operation) {
  scripted::scriptedLoad(script);
  try {
    operation();
  } catch (const ProgramEnd&) {
    return false;
  }
  return true;
}
