// quarnex-soak [--runs N] [--seconds S] [--events N] [--seed N] [--keep DIR]:
// runs the whole game again and again on the scripted host, each time from a
// fresh game folder with a random script of keys, typed names (with "/",
// "..", "\", long and non-ASCII text), clicks, drags, waits and window
// closes. After every run it checks that the program ended by itself or by
// running out of script (never through the default handler, never stuck),
// and that nothing appeared outside the game folder and nothing but plain
// files inside it. Stops at the first finding, leaving its script in
// the soak folder (or DIR) to replay with quarnex-replay; prints the runs,
// events and memory at the end. Runs stop after N runs (default 20) or S
// seconds of wall time, whichever comes first.
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/scripted/scripted_host.h"
#include "shell/program.h"

namespace fs = std::filesystem;

namespace {

struct SoakOptions {
  long long runs = 20;
  double seconds = 0;  // 0: no time limit
  int events = 400;
  unsigned seed = 1;
  fs::path keep;  // where a finding's script goes; empty: the soak folder
};

// Keys that open and drive every screen: the menus' Alt letters, the
// dialogs' and the selection's letters and digits, the cursor keys.
const char* const KeyNames[] = {
    "Enter", "Esc",   "Backspace", "Tab",    "Space", "Up",    "Down",  "Left",  "Right", "Home",
    "End",   "PgUp",  "PgDn",      "Ctrl+C", "Alt+A", "Alt+E", "Alt+F", "Alt+G", "Alt+H", "Alt+M",
    "Alt+O", "Alt+Q", "Alt+B",     "Alt+S",  "Alt+C", "Alt+N", "Alt+P", "a",     "b",     "e",
    "h",     "k",     "m",         "n",      "o",     "p",     "q",     "s",     "u",     "x",
    "y",     "0",     "1",         "2",      "3",     "5",     "8",     "9",     "E",     "N",
    "O",     "P",     "S",         "X",      "Y"};

// Names a player might type, the hostile ones first.
const char* const TypedNames[] = {"../evil",     "/tmp/evil",
                                  "..",          ".",
                                  "a/b",         "..\\up",
                                  "C:\\x",       "~",
                                  "sub/../x",    "G1",
                                  "BOARD5",      "QUARNEX",
                                  "QUARNEX.HIS", "quarnex.prf",
                                  "MINE",        "x.XGM",
                                  "-",           "a b",
                                  "élève",       "Ärger€",
                                  "ok✓",         "VERYLONGNAMEINDEED",
                                  "a.b.c"};

// Script text is UTF-8; the host turns it into the code page's characters.
const char* const NonAscii[] = {"é", "ü", "ñ", "£", "α", "ß", "░", "€", "✓", "Ω"};

struct RunScript {
  std::string options;
  std::vector<std::string> commands;

  std::string text(std::size_t from = 0) const {
    std::string all = options;
    for (std::size_t i = from; i < commands.size(); ++i) all += commands[i];
    return all;
  }
};

class ScriptMaker {
 public:
  explicit ScriptMaker(unsigned seed) : random_(seed) {}

  // The options first, then one command a line.
  RunScript make(int events) {
    RunScript script;
    if (chance(10)) script.options += "nomouse\n";
    if (chance(10)) script.options += "time 23:59:" + std::to_string(40 + below(20)) + "\n";
    for (int i = 0; i < events; ++i) {
      std::istringstream lines(event());
      for (std::string line; std::getline(lines, line);) script.commands.push_back(line + "\n");
    }
    return script;
  }

 private:
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  bool chance(int percent) { return below(100) < percent; }
  std::string point() { return std::to_string(below(640)) + " " + std::to_string(below(480)); }

  std::string typedText() {
    if (chance(60)) return TypedNames[below(std::size(TypedNames))];
    // An ASCII first character, so no text is left empty by the conversion.
    std::string text(1, static_cast<char>(33 + below(94)));
    const int length = chance(20) ? 40 + below(200) : below(12);
    for (int i = 0; i < length; ++i) {
      if (chance(15))
        text += NonAscii[below(std::size(NonAscii))];
      else
        text += static_cast<char>(32 + below(95));
    }
    return text;
  }

  std::string drag() {
    std::string steps = "press " + point() + "\n";
    for (int i = below(5); i > 0; --i) steps += "move " + point() + "\n";
    return steps + "release " + point() + "\n";
  }

  std::string event() {
    const int roll = below(100);
    if (roll < 45) return std::string("key ") + KeyNames[below(std::size(KeyNames))] + "\n";
    if (roll < 55) return "type " + typedText() + "\n";
    if (roll < 85) return "click " + point() + "\n";
    if (roll < 92) return drag();
    if (roll < 99) return "wait " + std::to_string(below(3)) + "\n";
    return "close\n";
  }

  std::mt19937 random_;
};

long residentKilobytes() {
  std::ifstream in("/proc/self/statm");
  long pages = 0, resident = 0;
  in >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// What a run may leave in the game folder: plain files only.
std::string strayEntry(const fs::path& game, const fs::path& root) {
  if (namesIn(root) != std::set<std::string>{"game"}) return "a file beside the game folder";
  for (const auto& entry : fs::directory_iterator(game)) {
    if (!entry.is_regular_file() || entry.is_symlink())
      return "not a plain file: " + entry.path().filename().string();
  }
  return "";
}

void freshGameFolder(const fs::path& game) {
  std::error_code ignored;
  fs::remove_all(game, ignored);
  fs::create_directories(game);
  for (const char* name : {"QUARNEX.PIC", "QUARNEX.HLX"})
    fs::copy_file(fs::path(QUARNEX_DATA_DIR) / name, game / name);
}

// One life of the program on the script's commands from `from`; the
// finding, or "" when it was sound. `from` moves past the commands taken.
std::string runProgramOn(const RunScript& script, std::size_t& from, const fs::path& game) {
  shell::resetProgramState();
  ScriptedOptions options;
  options.outputDirectory = game.string();
  // Far beyond what the script's own waits add up to, so only a game that
  // keeps itself busy reaches them.
  options.maxVirtualSeconds = 4 * 3600.0;
  options.maxPollsWithoutProgress = 5'000'000;
  scripted::scriptedReset(options);
  scripted::scriptedLoad(script.text(from));
  const std::size_t commands = scripted::scriptedCommandsLeft();
  const int code = shell::runProgram();
  from += commands - scripted::scriptedCommandsLeft();
  if (code == 1) return "the program ended through an error handler";
  if (code == ScriptedStuckExitCode) return "the program was stuck";
  if (code != 0) return "exit code " + std::to_string(code);
  return "";
}

// A fresh game folder, and the program started again in it each time it
// ends before the script does, as a player starts it again: the files it
// wrote are still there. `delivered` counts the commands taken.
std::string runOnce(const RunScript& script, const fs::path& root, long long& delivered) {
  const fs::path game = root / "game";
  freshGameFolder(game);
  fs::current_path(game);
  std::size_t from = 0;
  std::string finding;
  while (finding.empty() && from < script.commands.size()) {
    const std::size_t before = from;
    finding = runProgramOn(script, from, game);
    if (finding.empty()) finding = strayEntry(game, root);
    if (from == before) break;  // nothing more is taken
  }
  delivered += static_cast<long long>(from);
  fs::current_path(root);
  return finding;
}

bool parseOptions(int argc, char** argv, SoakOptions& options) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i], value = argv[i + 1];
    if (name == "--runs")
      options.runs = std::stoll(value);
    else if (name == "--seconds")
      options.seconds = std::stod(value);
    else if (name == "--events")
      options.events = std::stoi(value);
    else if (name == "--seed")
      options.seed = static_cast<unsigned>(std::stoul(value));
    else if (name == "--keep")
      options.keep = fs::absolute(value);
    else
      return false;
  }
  return argc % 2 == 1;
}

fs::path makeSoakFolder() {
  std::string pattern = (fs::temp_directory_path() / "quarnex-soak-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

}  // namespace

int main(int argc, char** argv) {
  SoakOptions options;
  if (!parseOptions(argc, argv, options)) {
    std::cerr << "usage: quarnex-soak [--runs N] [--seconds S] [--events N] [--seed N] "
                 "[--keep DIR]\n";
    return 64;
  }
  const fs::path root = makeSoakFolder();
  const auto start = std::chrono::steady_clock::now();
  const auto elapsed = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  long long runs = 0, events = 0, delivered = 0;
  long firstKilobytes = 0;
  std::string finding;
  RunScript script;
  for (; runs < options.runs && (options.seconds <= 0 || elapsed() < options.seconds); ++runs) {
    script = ScriptMaker(options.seed + static_cast<unsigned>(runs)).make(options.events);
    events += static_cast<long long>(script.commands.size());
    std::cout.flush();
    finding = runOnce(script, root, delivered);
    if (runs == 0) firstKilobytes = residentKilobytes();
    if (!finding.empty()) break;
  }
  std::printf(
      "quarnex-soak: %lld runs, %lld events made, %lld delivered, %.0f s, resident %ld kB "
      "after the first run, %ld kB at the end\n",
      runs + (finding.empty() ? 0 : 1), events, delivered, elapsed(), firstKilobytes,
      residentKilobytes());
  std::error_code ignored;
  fs::remove_all(root / "game", ignored);
  if (finding.empty()) {
    fs::remove_all(root, ignored);
    return 0;
  }
  const fs::path kept = (options.keep.empty() ? root : options.keep) /
                        ("soak-seed-" + std::to_string(options.seed + runs) + ".txt");
  std::ofstream(kept, std::ios::binary) << script.text();
  std::printf("quarnex-soak: finding in run %lld: %s; script in %s\n", runs + 1, finding.c_str(),
              kept.string().c_str());
  return 1;
}
