/*
 * Gives each test its own temporary folder as current directory and deletes it afterwards. A test
 * may call run repeatedly: program state is reset each time, but files in the folder stay.
 */
#include "tests/shell/program_fixture.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "shell/program.h"

namespace fs = std::filesystem;

void ProgramTest::SetUp() {
  previousDirectory = fs::current_path();
  // mkdtemp writes the unique name over the six X's in place, so this must be a writable string.
  std::string pattern = (fs::temp_directory_path() / "quarnex-test-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  folder = pattern;
  for (const char* name : {"QUARNEX.PIC", "QUARNEX.HLX"}) {
    fs::path source = fs::path(QUARNEX_SOURCE_DIR) / "data" / name;
    if (fs::exists(source)) fs::copy_file(source, folder / name);
  }
  fs::current_path(folder);
}

void ProgramTest::TearDown() {
  // Leave the folder first, since some systems refuse to delete the current directory.
  fs::current_path(previousDirectory);
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}

int ProgramTest::run(std::string_view script, ScriptedOptions options,
                     std::optional<SeededStart> seeded) {
  shell::resetProgramState();
  // Replaces any output directory the caller set.
  options.outputDirectory = folder.string();
  scripted::scriptedReset(options);
  scripted::scriptedLoad(script);
  return shell::runProgram(seeded);
}

std::string bytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

int filesIn(const fs::path& folder) {
  return static_cast<int>(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}));
}
