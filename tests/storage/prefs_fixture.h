// The preferences and high-score tests run in a fresh folder of their own
// (made with mkdtemp, so parallel runs never meet), with every subsystem
// and the scripted host at their start-up values, as the dialog tests.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "core/board.h"
#include "core/display_flags.h"
#include "platform/sound.h"
#include "platform/sound_queue.h"
#include "storage/preferences.h"
#include "storage/score_file.h"
#include "tests/ui/dialog_fixture.h"

// A new folder of its own as the current directory, from enter to leave.
struct WorkFolder {
  void enter() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quarnex-prefs-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    path = pattern;
    previousDirectory = std::filesystem::current_path();
    std::filesystem::current_path(path);
  }
  void leave() {
    if (path.empty()) return;
    std::filesystem::current_path(previousDirectory);
    // Windows removes no read-only file: the protection tests leave some.
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path, error))
      if (!entry.is_symlink(error))
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(path);
  }
  std::filesystem::path path;
  std::filesystem::path previousDirectory;
};

class StorageFolderTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    work.enter();
    workFolder = work.path;
    resetStorage();
  }
  void TearDown() override {
    work.leave();
    resetStorage();
    DialogTest::TearDown();
  }

  // Everything back to start-up; the host again without a script.
  void resetStorage() {
    shell::resetProgramState();
    freshRun(folder.string());
    displayFlags.screenValid = true;
  }

  static std::string fileBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void writeFile(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }
  // Files in the folder, so a test can see that no temporary stayed behind.
  std::size_t fileCount() const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(workFolder),
                                                  std::filesystem::directory_iterator()));
  }

  std::filesystem::path workFolder;

 private:
  WorkFolder work;
};
