// Best results of the built-in boards, kept in QUARNEX.HIS: one 34-byte
// record per board (moves, seconds, a 30-byte name), record k for board k.
#pragma once

#include <array>
#include <cstdint>
#include <string>

inline constexpr const char* HighScoreFileName = "QUARNEX.HIS";
constexpr int ScoreRecordSize = 34;
constexpr int ScoreNameLength = 30;
constexpr int LongestRecordedSeconds = 5940;  // 99:00

struct ScoreRecord {
  std::int16_t moves = 0;    // 0: no result
  std::int16_t seconds = 0;  // 0..5940
  std::string name;          // as read: 30 bytes, trailing spaces included
  bool operator==(const ScoreRecord&) const = default;
};

// The working record; every comparison and display reloads it first.
extern ScoreRecord scoreRecord;

namespace storage {

// The record's bytes: moves and seconds little-endian, the name cut or
// filled with spaces to 30 bytes.
std::array<char, ScoreRecordSize> encodeScoreRecord(const ScoreRecord& record);
// A record read back, before the rule for negative values.
ScoreRecord decodeScoreRecord(const std::array<char, ScoreRecordSize>& bytes);

// Record gameState.boardNumber of the file into scoreRecord; a missing
// file, a record past its end, or one with a negative value, reads as no
// result. False (and no result) when the file cannot be opened or read.
// Board numbers not above 0 have no record: moves 0.
bool loadScore();
// Writes scoreRecord as record gameState.boardNumber; the error tone when it
// cannot.
void saveScore();
// The working record and the stored one become (0, 0, 30 spaces).
void eraseScore();

void resetHighScores();

}  // namespace storage
