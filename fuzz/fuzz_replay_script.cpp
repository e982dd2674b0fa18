// quarnex-replay scripts: any script the parser accepts runs the whole
// program to its end without reaching the default handler, on a virtual
// clock held short so one input stays quick.
#include "fuzz/fuzz_session.h"
#include "hosts/scripted/script.h"
#include "shell/program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = inputText(data, size);
  try {
    scripted::parseScript(text);
  } catch (const ScriptError&) {
    return 0;
  }
  ScriptedOptions options;
  options.maxVirtualSeconds = 600;
  options.maxPollsWithoutProgress = 200'000;
  freshSession(text, options);
  const int code = shell::runProgram();
  // 0: the script ran out or the game ended; 2 and 3: the host stopped a
  // stuck run or could not write a shot. 1 is the default handler.
  require(code != 1, "the program never reaches the default handler");
  return 0;
}
