// QUARNEX.HIS, a file of 34-byte records without a header, read and
// written one record at a time at its offset. A missing file reads as no
// results and is made by the first result kept; a write touches only its
// own record.
#include "storage/score_file.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/board.h"
#include "platform/file_access.h"
#include "platform/name_case.h"
#include "platform/sound.h"

ScoreRecord scoreRecord;

namespace storage {

namespace {

std::int16_t readWord(const char* bytes) {
  const auto low = static_cast<unsigned char>(bytes[0]);
  const auto high = static_cast<unsigned char>(bytes[1]);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | high << 8));
}

void writeWord(char* bytes, std::int16_t value) {
  const auto word = static_cast<std::uint16_t>(value);
  bytes[0] = static_cast<char>(word & 0xFF);
  bytes[1] = static_cast<char>(word >> 8);
}

std::int64_t recordOffset() {
  return static_cast<std::int64_t>(puzzle.gameState.boardNumber - 1) * ScoreRecordSize;
}

bool isMissing(const std::string& name) {
  std::error_code error;
  return !std::filesystem::exists(std::filesystem::symlink_status(name, error));
}

// Only the record itself is read: the file may be far larger than the 30
// records it is for. A file the player may only read still shows them. A
// missing file holds no result, and looking at it writes nothing: only a
// result to keep makes the file.
bool readStoredRecord(std::array<char, ScoreRecordSize>& bytes) {
  const std::string name = platform::existingNameCase(HighScoreFileName);
  if (isMissing(name)) {
    bytes.fill(0);
    return true;
  }
  const RecordFile file = platform::openRecordsForReading(name, false);
  return file.isOpen() && file.readAt(recordOffset(), bytes);
}

// In place, at the record's offset; the records skipped over when the file
// grows read as no result.
bool writeRecord(const ScoreRecord& record) {
  const RecordFile file =
      platform::openRecordsForWriting(platform::existingNameCase(HighScoreFileName));
  return file.isOpen() && file.writeAt(recordOffset(), encodeScoreRecord(record));
}

}  // namespace

std::array<char, ScoreRecordSize> encodeScoreRecord(const ScoreRecord& record) {
  std::array<char, ScoreRecordSize> bytes{};
  writeWord(&bytes[0], record.moves);
  writeWord(&bytes[2], record.seconds);
  std::string name = record.name.substr(0, ScoreNameLength);
  name.resize(ScoreNameLength, ' ');
  name.copy(&bytes[4], ScoreNameLength);
  return bytes;
}

ScoreRecord decodeScoreRecord(const std::array<char, ScoreRecordSize>& bytes) {
  return {readWord(&bytes[0]), readWord(&bytes[2]), std::string(&bytes[4], ScoreNameLength)};
}

bool loadScore() {
  if (puzzle.gameState.boardNumber <= 0) {
    scoreRecord.moves = 0;
    return true;
  }
  std::array<char, ScoreRecordSize> bytes{};
  if (!readStoredRecord(bytes)) {
    scoreRecord.moves = 0;
    return false;
  }
  scoreRecord = decodeScoreRecord(bytes);
  if (scoreRecord.moves < 0 || scoreRecord.seconds < 0) scoreRecord.moves = 0;
  return true;
}

void saveScore() {
  if (puzzle.gameState.boardNumber <= 0) return;
  if (!writeRecord(scoreRecord)) platform::errorTone();
}

void eraseScore() {
  scoreRecord.moves = 0;
  scoreRecord.seconds = 0;
  if (puzzle.gameState.boardNumber <= 0) return;
  if (!writeRecord(ScoreRecord{0, 0, std::string(ScoreNameLength, ' ')})) platform::errorTone();
}

void resetHighScores() { scoreRecord = ScoreRecord{}; }

}  // namespace storage
