// QUARNEX.HLX: any file either opens in the viewer, whose every page then
// shows and leaves, or gives the viewer's message; an accepted file is
// held exactly as it was read.
#include "fuzz/fuzz_session.h"
#include "help/help_reader.h"
#include "help/help_viewer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = inputText(data, size);
  freshSession("");
  putFile(HelpFileName, bytes);
  const std::optional<HelpRecords> file = help::openHelpFile();
  require(file.has_value() == (bytes.size() <= HelpFileLargest), "a file of its size is taken");
  if (file) require(file->bytes == bytes, "the file is held as it was read");
  // Each topic from the index, then Next and Prev. from it, the message
  // of a damaged page closed by Enter.
  for (char topic = '1'; topic <= '8'; ++topic) {
    nextScript(std::string("key ") + topic + "\nkey N\nkey P\nkey P\nkey Enter\nkey X\n");
    runOperation("the help viewer", help::showHelp);
  }
  nextScript("key 9\n");
  runOperation("leaving the index", help::showHelp);
  return 0;
}
