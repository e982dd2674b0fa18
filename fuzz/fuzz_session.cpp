// The fuzz targets' shared session.
#include "fuzz/fuzz_session.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/control_flow.h"
#include "platform/errors.h"
#include "platform/keyboard.h"
#include "platform/picture.h"
#include "platform/pointer.h"
#include "platform/screen.h"
#include "shell/program.h"

namespace fs = std::filesystem;

namespace {

// Bytes go through the same parsePicture the game's own picture check uses. Without this file no
// session can draw, so the run stops here instead of blaming an input.
SpriteWords readShippedPicture() {
  std::ifstream in(QUARNEX_DATA_DIR "/QUARNEX.PIC", std::ios::binary);
  if (!in) {
    std::fputs("fuzz: the shipped QUARNEX.PIC is missing\n", stderr);
    std::abort();
  }
  return platform::parsePicture(in);
}

// A folder of this process's own, made once; the shipped data files in it.
const fs::path& sessionFolder() {
  static const fs::path folder = [] {
    // mkdtemp replaces the X's inside this very string, so from the next line on `pattern` holds
    // the real folder name.
    std::string pattern = (fs::temp_directory_path() / "quarnex-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    for (const char* name : {"QUARNEX.PIC", "QUARNEX.HLX"})
      fs::copy_file(fs::path(QUARNEX_DATA_DIR) / name, fs::path(pattern) / name);
    // Comes after the copies, so a relative QUARNEX_DATA_DIR still resolves; from here on, bare
    // names such as F.XGM resolve in this folder.
    fs::current_path(pattern);
    std::atexit([] {
      std::error_code ignored;
      fs::current_path(fs::temp_directory_path(), ignored);
      fs::remove_all(sessionFolder(), ignored);
    });
    return fs::path(pattern);
  }();
  return folder;
}

// Whatever the last input left, so every input meets the same folder.
void removeLeftFiles() {
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(sessionFolder(), ignored)) {
    const std::string name = entry.path().filename().string();
    if (name != "QUARNEX.PIC" && name != "QUARNEX.HLX") fs::remove_all(entry.path(), ignored);
  }
}

// Aborting is what makes libFuzzer report the current input as a crash and keep it.
[[noreturn]] void finding(const char* what, const std::string& detail) {
  std::fprintf(stderr, "fuzz finding: %s: %s\n", what, detail.c_str());
  std::abort();
}

}  // namespace

// The explicit size keeps zero bytes in the middle of an input.
std::string inputText(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// Must come before putFile, because it deletes whatever else lies in the folder.
void freshSession(std::string_view script, ScriptedOptions options) {
  static const SpriteWords shipped = readShippedPicture();
  sessionFolder();
  removeLeftFiles();
  shell::resetProgramState();
  options.outputDirectory = sessionFolder().string();
  scripted::scriptedReset(options);
  scripted::scriptedLoad(script);
  platform::setScreenMode(ScreenMode::Graphics);
  platform::mouseReset();
  platform::mouseHide();
  // An earlier input may have loaded another table, so the sheet is put back from the copy read
  // once.
  SpriteSheet = shipped;
}

// Swaps only the input: files and program state stay, so a later step sees what an earlier one
// recorded. Limits passed to freshSession give way to the defaults.
void nextScript(std::string_view script) {
  ScriptedOptions options;
  options.outputDirectory = sessionFolder().string();
  scripted::scriptedReset(options);
  scripted::scriptedLoad(script);
  // Keys left over from the previous script must not answer this one.
  platform::clearKeyBuffer();
}

void putFile(const std::string& name, std::string_view bytes) {
  std::ofstream(sessionFolder() / name, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void runOperation(const char* what, const std::function<void()>& operation, bool mayChangeState) {
  try {
    operation();
  } catch (const ProgramEnd&) {
    // The script ran out: the operation was waiting for input.
  } catch (const GameError& error) {
    finding(what, "error " + std::to_string(error.number));
  } catch (const StateChange& change) {
    // Leaving by a state change is an accepted end only where the caller says so, as for a new
    // game on a board without pieces.
    if (mayChangeState) return;
    finding(what, "state change to " + std::to_string(static_cast<int>(change.next)));
  } catch (const std::exception& e) {
    finding(what, e.what());
  }
}

// Unlike assert, this still checks when NDEBUG is defined.
void require(bool holds, const char* what) {
  if (!holds) finding(what, "does not hold");
}
