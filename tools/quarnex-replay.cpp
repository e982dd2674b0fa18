// quarnex-replay SCRIPT [DIR]: runs the whole game in DIR (default: a new
// temporary folder with the data files copied in) with its input taken from
// SCRIPT, on the scripted host's virtual clock. A folder without the data
// files gets copies of the shipped ones. Prints DIR. Exits 0 when the
// script ran out or the program ended, non-zero with a message when the
// script is bad or the program crashed.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unistd.h>

#include "platform/scripted/script.h"
#include "platform/scripted/scripted_host.h"
#include "shell/program.h"

namespace fs = std::filesystem;

namespace {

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

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: quarnex-replay SCRIPT [DIR]\n";
    return UsageExitCode;
  }
  for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(sig, reportCrash);
  try {
    std::string script;
    if (!readFile(argv[1], script)) {
      std::cerr << "quarnex-replay: cannot read " << argv[1] << "\n";
      return UsageExitCode;
    }
    fs::path dir = argc == 3 ? fs::absolute(argv[2]) : makeRunFolder();
    fs::create_directories(dir);
    provideDataFiles(dir);
    std::cout << dir.string() << std::endl;
    fs::current_path(dir);  // the game reads and writes its files here

    ScriptedOptions options;
    options.outputDirectory = dir.string();
    scriptedReset(options);
    scriptedLoad(script);
    // The game's own ends (Exit, or its error handlers after their message)
    // are the program ending; only a run the host had to stop is a failure.
    const int code = runProgram();
    return code == ScriptedStuckExitCode || code == ScriptedFileErrorExitCode ? code : 0;
  } catch (const ScriptError& e) {
    std::cerr << "quarnex-replay: " << argv[1] << ": " << e.what() << "\n";
    return UsageExitCode;
  } catch (const std::exception& e) {
    std::cerr << "quarnex-replay: " << e.what() << "\n";
    return CrashExitCode;
  }
}
