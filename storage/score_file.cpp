// QUARNEX.HIS, a file of 34-byte records without a header. Reading creates
// it when it is missing; writing replaces it whole through a temporary, so
// a failed write leaves every other board's record as it was.
#include "storage/score_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <sys/types.h>

#include "core/board.h"
#include "platform/name_case.h"
#include "platform/sound.h"
#include "storage/safe_file.h"
#include "ui/message_box.h"

ScoreRecord scoreRecord;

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

off_t recordOffset() { return static_cast<off_t>(gameState.boardNumber - 1) * ScoreRecordSize; }

// The part of the record past the end of the file stays zero.
bool readRecordAt(int fd, off_t offset, std::array<char, ScoreRecordSize>& bytes) {
  bytes.fill(0);
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t got = ::pread(fd, bytes.data() + done, bytes.size() - done,
                          offset + static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    done += static_cast<std::size_t>(got);
  }
  return true;
}

// Opened for reading and writing, as every access opens it, so a file that
// could not take a new record fails here already.
bool readStoredRecord(std::array<char, ScoreRecordSize>& bytes) {
  const std::string fileName = existingNameCase(HighScoreFileName);
  int fd = ::open(fileName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool read = readRecordAt(fd, recordOffset(), bytes);
  ::close(fd);
  return read;
}

// The records skipped over when the file grows read as no result.
bool writeRecord(const ScoreRecord& record) {
  const std::string fileName = existingNameCase(HighScoreFileName);
  std::string contents;
  if (!readFileBytes(fileName, contents)) return false;
  const auto offset = static_cast<std::size_t>(recordOffset());
  if (contents.size() < offset + ScoreRecordSize) contents.resize(offset + ScoreRecordSize, '\0');
  const auto bytes = encodeScoreRecord(record);
  contents.replace(offset, bytes.size(), bytes.data(), bytes.size());
  return replaceFileBytes(fileName, contents);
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

void loadScore() {
  if (gameState.boardNumber <= 0) {
    scoreRecord.moves = 0;
    return;
  }
  std::array<char, ScoreRecordSize> bytes{};
  if (!readStoredRecord(bytes)) {
    showMessage("Can't load high score.");
    scoreRecord.moves = 0;
    return;
  }
  scoreRecord = decodeScoreRecord(bytes);
  if (scoreRecord.moves < 0 || scoreRecord.seconds < 0) scoreRecord.moves = 0;
}

void saveScore() {
  if (gameState.boardNumber <= 0) return;
  if (!writeRecord(scoreRecord)) errorTone();
}

void eraseScore() {
  scoreRecord.moves = 0;
  scoreRecord.seconds = 0;
  if (gameState.boardNumber <= 0) return;
  if (!writeRecord(ScoreRecord{0, 0, std::string(ScoreNameLength, ' ')})) errorTone();
}

void resetHighScores() { scoreRecord = ScoreRecord{}; }
