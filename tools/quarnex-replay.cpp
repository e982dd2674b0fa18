// quarnex-replay SCRIPT [DIR]: runs the whole game in DIR (default: a new
// temporary folder with the data files copied in) with its input taken from
// SCRIPT, on the scripted host's virtual clock. A folder without the data
// files gets copies of the shipped ones. Prints DIR. Exits 0 when the
// script ran out or the program ended, non-zero with a message when the
// script is bad or the program crashed.
//
// quarnex-replay --record GOLDEN SCRIPT DIR
// quarnex-replay --golden GOLDEN SCRIPT DIR
//   run the game in DIR/game, emptied first and given the data files only,
//   so that every run starts alike, and keep, at each `shot`, a checkpoint: the script
//   line, the shot's name, an FNV-1a 64 hash of the frame (its 307200
//   attribute bytes, then the 16 palette entries) and the number and hash of
//   the tones queued for the sound since the checkpoint before. After the
//   run come the tones queued after the last shot and every file the game
//   left in its folder, by name, size and a hash of its bytes.
//   --record writes these expectations to GOLDEN and every shot as a PNG to
//   DIR. --golden compares them with GOLDEN and stops at the first
//   difference with SCRIPT:LINE: and what differs on stderr, the screen as
//   NAME-actual.png in DIR when a screen differs, and exit code 1. DIR/game
//   stays as the game left it, for a look.
//   Regenerate all the goldens after an intended change of behaviour with
//   tools/replays/record.sh BUILD_DIR.
#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/scripted/frame_files.h"
#include "hosts/scripted/script.h"
#include "hosts/scripted/scripted_host.h"
#include "platform/control_flow.h"
#include "platform/screen.h"
#include "platform/sound_queue.h"
#include "shell/program.h"

namespace fs = std::filesystem;

namespace {

constexpr int MismatchExitCode = 1;
constexpr int CrashExitCode = 4;
constexpr int UsageExitCode = 64;

extern "C" void reportCrash(int) {
  static const char message[] = "quarnex-replay: the program crashed\n";
  [[maybe_unused]] auto written = write(2, message, sizeof message - 1);
  _exit(CrashExitCode);
}

bool readFile(const fs::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream content;
  content << in.rdbuf();
  text = content.str();
  return true;
}

fs::path makeRunFolder() {
  std::string pattern = (fs::temp_directory_path() / "quarnex-replay-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

// The shipped data files, as in a player's game folder; files the folder
// already has are left as they are.
void provideDataFiles(const fs::path& dir) {
  for (const char* name : {"QUARNEX.PIC", "QUARNEX.HLX"}) {
    fs::path source = fs::path(QUARNEX_DATA_DIR) / name;
    if (fs::exists(source) && !fs::exists(dir / name)) fs::copy_file(source, dir / name);
  }
}

// ---- Golden checkpoints -------------------------------------------------

struct Fnv1a {
  std::uint64_t value = 0xcbf29ce484222325ull;
  void add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      value ^= bytes[i];
      value *= 0x100000001b3ull;
    }
  }
  void add(std::int64_t number) {  // little-endian, whatever the machine
    unsigned char bytes[8];
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(number >> (8 * i));
    add(bytes, sizeof bytes);
  }
};

std::string hex(std::uint64_t value) {
  std::ostringstream out;
  out << std::hex << std::setw(16) << std::setfill('0') << value;
  return out.str();
}

std::string frameHash() {
  Fnv1a hash;
  hash.add(screen.pixels.data(), screen.pixels.size());
  for (PackedColor colour : screen.palette) hash.add(colour);
  return hex(hash.value);
}

// Tones by whole milli-hertz and microseconds, so that a change of sound
// counts and the last bit of a computed real does not.
struct Tones {
  std::size_t count = 0;
  std::string hash;
  std::string listing;  // the first few, for a message
};

Tones takeTones() {
  Fnv1a hash;
  std::vector<QueuedSound> log = platform::takeSoundLog();
  std::ostringstream listing;
  for (std::size_t i = 0; i < log.size(); ++i) {
    hash.add(std::llround(log[i].frequency * 1000));
    hash.add(std::llround(log[i].seconds * 1e6));
    if (i < 8) listing << " " << log[i].frequency << "Hz/" << log[i].seconds << "s";
  }
  if (log.size() > 8) listing << " ...";
  return {log.size(), hex(hash.value), listing.str()};
}

// One line of a golden file: "LINE NAME SCREEN TONES SOUND" for a shot,
// "end - - TONES SOUND" for the tones after the last shot, and
// "file NAME SIZE HASH" for a file the game left.
struct Expectation {
  std::string kind;  // the first word
  std::vector<std::string> words;
  int goldenLine = 0;
};

std::vector<Expectation> parseGolden(const std::string& text) {
  std::vector<Expectation> expectations;
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    Expectation e;
    e.goldenLine = number;
    words >> e.kind;
    for (std::string w; words >> w;) e.words.push_back(w);
    expectations.push_back(e);
  }
  return expectations;
}

struct FileEntry {
  std::string name, size, hash;
};

// Every regular file of the folder, by name.
std::vector<FileEntry> folderFiles(const fs::path& dir) {
  std::vector<FileEntry> files;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    std::string bytes;
    readFile(entry.path(), bytes);
    Fnv1a hash;
    hash.add(bytes.data(), bytes.size());
    files.push_back(
        {entry.path().filename().string(), std::to_string(bytes.size()), hex(hash.value)});
  }
  std::sort(files.begin(), files.end(),
            [](const FileEntry& a, const FileEntry& b) { return a.name < b.name; });
  return files;
}

std::string shotName(const std::string& file) {
  return file.size() > 4 && file.compare(file.size() - 4, 4, ".png") == 0
             ? file.substr(0, file.size() - 4)
             : file;
}

struct Checker {
  bool recording = false;
  std::string scriptName;
  fs::path outputDir;
  std::vector<Expectation> expected;  // --golden
  std::size_t next = 0;               // the next expectation to meet
  std::ostringstream recorded;        // --record
  bool failed = false;

  std::string where(int line) const { return scriptName + ":" + std::to_string(line) + ": "; }

  void fail(const std::string& message) {
    std::cerr << message << "\n";
    failed = true;
  }

  // At a `shot`: the frame and the tones since the checkpoint before.
  void shot(const ScriptCommand& c) {
    std::string screenHash = frameHash();
    Tones tones = takeTones();
    if (recording) {
      if (!scripted::writeFramePng((outputDir / c.text).string())) {
        fail(where(c.line) + "cannot write " + (outputDir / c.text).string());
        throw ProgramEnd{ScriptedFileErrorExitCode};
      }
      recorded << c.line << " " << c.text << " " << screenHash << " " << tones.count << " "
               << tones.hash << "\n";
      return;
    }
    std::string at = where(c.line);
    if (next >= expected.size() || expected[next].kind != std::to_string(c.line) ||
        expected[next].words.size() != 4 || expected[next].words[0] != c.text) {
      fail(at + "shot " + c.text + " is not the next checkpoint of the golden file" +
           " (script and golden file out of step: record it again)");
      throw ProgramEnd{MismatchExitCode};
    }
    const Expectation& e = expected[next++];
    if (e.words[1] != screenHash) {
      fs::path actual = outputDir / (shotName(c.text) + "-actual.png");
      scripted::writeFramePng(actual.string());
      fail(at + "screen " + shotName(c.text) + " differs; it is written as " + actual.string());
      throw ProgramEnd{MismatchExitCode};
    }
    if (e.words[2] != std::to_string(tones.count) || e.words[3] != tones.hash) {
      fail(at + "sound before screen " + shotName(c.text) + " differs: " +
           std::to_string(tones.count) + " tones (expected " + e.words[2] + ")" + tones.listing);
      throw ProgramEnd{MismatchExitCode};
    }
  }

  // After the run: shots never reached, the last tones, the files.
  void finish(const fs::path& gameDir, int lastScriptLine) {
    Tones tones = takeTones();
    std::vector<FileEntry> files = folderFiles(gameDir);
    if (recording) {
      recorded << "end - - " << tones.count << " " << tones.hash << "\n";
      for (const FileEntry& f : files)
        recorded << "file " << f.name << " " << f.size << " " << f.hash << "\n";
      return;
    }
    if (next < expected.size() && expected[next].kind != "end" && expected[next].kind != "file") {
      const Expectation& e = expected[next];
      fail(where(std::atoi(e.kind.c_str())) + "screen " +
           shotName(e.words.empty() ? "?" : e.words[0]) + " was never reached");
      return;
    }
    if (next >= expected.size() || expected[next].kind != "end" ||
        expected[next].words.size() != 4) {
      fail(where(lastScriptLine) + "the golden file has no end line (record it again)");
      return;
    }
    const Expectation& end = expected[next++];
    if (end.words[2] != std::to_string(tones.count) || end.words[3] != tones.hash) {
      fail(where(lastScriptLine) + "sound after the last screen differs: " +
           std::to_string(tones.count) + " tones (expected " + end.words[2] + ")" + tones.listing);
      return;
    }
    std::vector<FileEntry> wanted;
    for (; next < expected.size(); ++next) {
      const Expectation& e = expected[next];
      if (e.kind != "file" || e.words.size() != 3) {
        fail(scriptName + ": golden line " + std::to_string(e.goldenLine) + " is not a file line");
        return;
      }
      wanted.push_back({e.words[0], e.words[1], e.words[2]});
    }
    for (const FileEntry& w : wanted) {
      auto found = std::find_if(files.begin(), files.end(),
                                [&](const FileEntry& f) { return f.name == w.name; });
      if (found == files.end())
        fail(where(lastScriptLine) + "files differ: " + w.name + " is missing");
      else if (found->size != w.size || found->hash != w.hash)
        fail(where(lastScriptLine) + "files differ: " + w.name + " has other bytes (" +
             found->size + " bytes, expected " + w.size + ")");
    }
    for (const FileEntry& f : files)
      if (std::none_of(wanted.begin(), wanted.end(),
                       [&](const FileEntry& w) { return w.name == f.name; }))
        fail(where(lastScriptLine) + "files differ: " + f.name + " was not expected");
  }
};

int usage() {
  std::cerr << "usage: quarnex-replay [--board N --shuffle M --seed S] SCRIPT [DIR]\n"
               "       quarnex-replay --record GOLDEN SCRIPT DIR\n"
               "       quarnex-replay --golden GOLDEN SCRIPT DIR\n";
  return UsageExitCode;
}

int lastLine(const std::string& script) {
  ParsedScript parsed = scripted::parseScript(script);
  return parsed.commands.empty() ? 1 : parsed.commands.back().line;
}

// --record and --golden.
int runGolden(bool recording, const fs::path& goldenPath, const std::string& scriptPath,
              const std::string& script, const fs::path& outputDir) {
  Checker checker;
  checker.recording = recording;
  checker.scriptName = scriptPath;
  checker.outputDir = fs::absolute(outputDir);
  if (!recording) {
    std::string golden;
    if (!readFile(goldenPath, golden)) {
      std::cerr << "quarnex-replay: cannot read " << goldenPath.string() << "\n";
      return UsageExitCode;
    }
    checker.expected = parseGolden(golden);
  }
  const int scriptEnd = lastLine(script);  // a bad script is reported before anything runs
  fs::create_directories(checker.outputDir);
  for (const ScriptCommand& c : scripted::parseScript(script).commands)
    if (c.action == ScriptAction::Shot)
      fs::remove(checker.outputDir / (shotName(c.text) + "-actual.png"));

  fs::path gameDir = checker.outputDir / "game";
  fs::remove_all(gameDir);
  fs::create_directories(gameDir);
  provideDataFiles(gameDir);
  fs::current_path(gameDir);  // the game reads and writes its files here

  ScriptedOptions options;
  options.outputDirectory = checker.outputDir.string();
  options.onShot = [&checker](const ScriptCommand& c) { checker.shot(c); };
  scripted::scriptedReset(options);
  platform::resetSoundQueue();
  scripted::scriptedLoad(script);
  const int code = shell::runProgram();
  if (code == ScriptedStuckExitCode || code == ScriptedFileErrorExitCode) {
    std::cerr << "quarnex-replay: " << scriptPath << ": the run was stopped\n";
    return code;
  }
  if (!checker.failed) checker.finish(gameDir, scriptEnd);
  if (checker.failed) return MismatchExitCode;
  if (recording) {
    std::ofstream out(goldenPath, std::ios::binary);
    out << "# Expected checkpoints of " << fs::path(scriptPath).filename().string()
        << ", written by quarnex-replay --record. Regenerate with\n"
           "# tools/replays/record.sh BUILD_DIR. Lines: LINE SHOT SCREEN TONES SOUND at each\n"
           "# shot, end - - TONES SOUND after the last, file NAME SIZE HASH for the game's\n"
           "# folder at the end. Hashes are FNV-1a 64.\n"
        << checker.recorded.str();
    if (!out.flush()) {
      std::cerr << "quarnex-replay: cannot write " << goldenPath.string() << "\n";
      return ScriptedFileErrorExitCode;
    }
    std::cout << goldenPath.string() << ": recorded, screens in " << checker.outputDir.string()
              << "\n";
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::optional<bool> recording;
  fs::path goldenPath;
  if (!args.empty() && (args[0] == "--record" || args[0] == "--golden")) {
    if (args.size() != 4) return usage();
    recording = args[0] == "--record";
    goldenPath = fs::absolute(args[1]);
    args.erase(args.begin(), args.begin() + 2);
  }
  // A seeded start, as quarnex --board N --shuffle M --seed S makes it.
  std::optional<SeededStart> seeded;
  if (args.size() >= 6 && args[0] == "--board" && args[2] == "--shuffle" && args[4] == "--seed") {
    try {
      seeded = SeededStart{std::stoi(args[1]),
                           {std::stoi(args[3]), static_cast<std::uint32_t>(std::stoul(args[5]))}};
    } catch (const std::exception&) {
      return usage();
    }
    args.erase(args.begin(), args.begin() + 6);
  }
  if (args.empty() || args.size() > 2 || args[0].rfind("--", 0) == 0) return usage();
  for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(sig, reportCrash);
  try {
    std::string script;
    if (!readFile(args[0], script)) {
      std::cerr << "quarnex-replay: cannot read " << args[0] << "\n";
      return UsageExitCode;
    }
    if (recording) return runGolden(*recording, goldenPath, args[0], script, args[1]);

    fs::path dir = args.size() == 2 ? fs::absolute(args[1]) : makeRunFolder();
    fs::create_directories(dir);
    provideDataFiles(dir);
    std::cout << dir.string() << std::endl;
    fs::current_path(dir);  // the game reads and writes its files here

    ScriptedOptions options;
    options.outputDirectory = dir.string();
    scripted::scriptedReset(options);
    scripted::scriptedLoad(script);
    // The game's own ends (Exit, or its error handlers after their message)
    // are the program ending; only a run the host had to stop is a failure.
    const int code = shell::runProgram(seeded);
    return code == ScriptedStuckExitCode || code == ScriptedFileErrorExitCode ? code : 0;
  } catch (const ScriptError& e) {
    std::cerr << "quarnex-replay: " << args[0] << ": " << e.what() << "\n";
    return UsageExitCode;
  } catch (const std::exception& e) {
    std::cerr << "quarnex-replay: " << e.what() << "\n";
    return CrashExitCode;
  }
}
