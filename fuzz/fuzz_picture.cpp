// QUARNEX.PIC: a file that loads is a file that draws. Every accepted
// table runs a whole session (title, selection, a hexagonal game, menus,
// about box, help pages, the editor) without an error, and the table
// written back one value a line reads back equal.
#include <string>

#include "fuzz/fuzz_session.h"
#include "platform/errors.h"
#include "platform/picture.h"
#include "shell/program.h"

namespace {

// Every picture of the table on the screen at least once.
constexpr const char* Session =
    "key Space\nkey Down\nkey Enter\nwait 3\nclick 170 177\nkey Alt+O\nkey Enter\n"
    "key Alt+A\nkey Enter\nkey Alt+H\nkey Enter\nkey 2\nkey X\nkey Alt+Q\ntype b\n"
    "key Alt+E\nkey Enter\nwait 1\nkey Alt+F\nkey Esc\nkey Esc\n";

bool loads(const std::string& text, SpriteWords& words) {
  if (text.size() > PictureFileLargest) return false;
  try {
    words = platform::parsePicture(text);
  } catch (const GameError&) {
    return false;
  }
  return platform::pictureDrawable(words);
}

std::string onePerLine(const SpriteWords& words) {
  std::string text;
  for (auto word : words) text += std::to_string(word) + "\r\n";
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = inputText(data, size);
  SpriteWords words{};
  const bool accepted = loads(text, words);
  if (accepted) {
    SpriteWords again{};
    require(loads(onePerLine(words), again) && again == words, "the table reads back equal");
  }
  freshSession(Session);
  putFile("QUARNEX.PIC", text);
  const int code = shell::runProgram();
  // A refused file ends start-up with its message, code 1 too; an accepted
  // one must never reach the default handler.
  require(!accepted || code != 1, "an accepted picture draws everywhere");
  return 0;
}
