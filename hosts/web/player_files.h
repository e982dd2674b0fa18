// Which files of the player's folder travel between devices, and the checks
// an imported file passes before the page stores it: the game's own readers
// of games, boards, preferences and best results, so nothing the game would
// refuse is ever stored. Header-only and free of the browser, for the tests.
#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "storage/file_names.h"
#include "storage/game_file_format.h"
#include "storage/preferences.h"
#include "storage/score_file.h"

namespace playerFiles {

enum class Kind { None, Game, Board, Preferences, BestResults };

// The game reads the best results a record at a time at the board's
// offset: a part record at the end cannot be read, and there are far
// fewer boards than this.
constexpr std::size_t BestResultsLargest = 1000 * ScoreRecordSize;

inline bool sameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
    if (upper(a[i]) != upper(b[i])) return false;
  }
  return true;
}

inline Kind kindOf(std::string_view name) {
  if (sameLetters(name, PreferencesFileName)) return Kind::Preferences;
  if (sameLetters(name, HighScoreFileName)) return Kind::BestResults;
  if (!storage::isShortFileName(name) || name.size() < 4) return Kind::None;
  std::string_view extension = name.substr(name.size() - 4);
  if (sameLetters(extension, ".XGM")) return Kind::Game;
  if (sameLetters(extension, ".XBD")) return Kind::Board;
  return Kind::None;
}

inline bool gameReads(Kind kind, std::string_view bytes) {
  std::istringstream in{std::string(bytes)};
  switch (kind) {
    case Kind::Game: {
      SavedGame game;
      return bytes.size() <= GameFileLargest && storage::readGameFile(in, game);
    }
    case Kind::Board: {
      BoardGrid grid{};
      return bytes.size() <= GameFileLargest && storage::readBoardFile(in, grid);
    }
    case Kind::Preferences: {
      Preferences read;
      return storage::readPreferencesBytes(std::string(bytes), read);
    }
    case Kind::BestResults:
      return bytes.size() % ScoreRecordSize == 0 && bytes.size() <= BestResultsLargest;
    case Kind::None: break;
  }
  return false;
}

inline const char* whatGameReads(Kind kind) {
  switch (kind) {
    case Kind::Game: return "a game Quarnex can open";
    case Kind::Board: return "a board Quarnex can open";
    case Kind::Preferences: return "preferences Quarnex can read";
    default: return "best results Quarnex can read";
  }
}

// Why the game would refuse a file of this name and these bytes, as the page
// says it; empty when the game reads it.
inline std::string importRefusal(std::string_view name, std::string_view bytes) {
  const std::string quoted = "\"" + std::string(name) + "\"";
  const Kind kind = kindOf(name);
  if (kind == Kind::None)
    return quoted + " is not a Quarnex file: only games (.XGM), boards (.XBD), " +
           PreferencesFileName + " and " + HighScoreFileName + " can be imported.";
  if (!gameReads(kind, bytes)) return quoted + " is not " + whatGameReads(kind) + ".";
  return {};
}

// A file of the player's folder that export takes along: games, boards, the
// preferences and the best results.
inline bool isPlayerFile(std::string_view name) { return kindOf(name) != Kind::None; }

}  // namespace playerFiles
