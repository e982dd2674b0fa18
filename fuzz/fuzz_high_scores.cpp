// QUARNEX.HIS: any file shows every board's record, takes a better result
// and an erase, and every record decodes to what encodes back to its bytes.
#include <algorithm>
#include <array>

#include "core/board.h"
#include "filing/high_scores.h"
#include "fuzz/fuzz_session.h"
#include "storage/score_file.h"

namespace {

void checkRecordsRoundTrip(const std::string& bytes) {
  for (std::size_t at = 0; at + ScoreRecordSize <= bytes.size(); at += ScoreRecordSize) {
    std::array<char, ScoreRecordSize> record{};
    std::copy_n(bytes.begin() + static_cast<long>(at), ScoreRecordSize, record.begin());
    require(storage::encodeScoreRecord(storage::decodeScoreRecord(record)) == record,
            "a record encodes back to its bytes");
  }
}

void solveInFewMoves() { filing::checkBestResult(1, 12.5f); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = inputText(data, size);
  checkRecordsRoundTrip(bytes);
  freshSession("");
  putFile(HighScoreFileName, bytes);
  // The first, a middle and the last board, and one past the file's end.
  for (int board : {1, 2, 17, 30}) {
    puzzle.gameState.boardNumber = board;
    nextScript("key Enter\nkey Enter\n");
    runOperation("showing the record", filing::showHighScore);
    nextScript("key Enter\ntype Fuzz\nkey Enter\n");
    runOperation("a better result", solveInFewMoves);
    nextScript("key E\nkey Enter\n");
    runOperation("erasing the record", filing::showHighScore);
    runOperation("loading the erased record", storage::loadScore);
    require(scoreRecord.moves == 0, "an erased record reads as no result");
  }
  return 0;
}
