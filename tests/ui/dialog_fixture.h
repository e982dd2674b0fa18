// Every subsystem at its start-up values, the screen in graphics mode, the
// pointer hidden and the scripted host fresh for each dialog test, and a
// way to look at the screen while a dialog waits (the script's dump).
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/display_flags.h"
#include "hosts/scripted/scripted_host.h"
#include "platform/keyboard.h"
#include "platform/pointer.h"
#include "platform/poll.h"
#include "platform/screen.h"
#include "shell/program.h"
#include "ui/dialog_kit_state.h"

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Named after the test, made unique: other checkouts may run the same
    // tests at the same time, and each removes its folder at the end.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "_" + test->name();
    std::replace(name.begin(), name.end(), '/', '_');
    std::string pattern =
        (std::filesystem::path(::testing::TempDir()) / (name + "-XXXXXX")).string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    shell::resetProgramState();
    freshRun(folder.string());
  }
  void TearDown() override {
    freshRun(".");
    shell::resetProgramState();
    std::filesystem::remove_all(folder);
  }

  // A test's next run: the screen, keys, pointer, dialog kit and scripted
  // host afresh, the screen in graphics mode and the pointer hidden; the
  // game's state stays as it is.
  static void freshRun(const std::string& outputDirectory) {
    ScriptedOptions options;
    options.outputDirectory = outputDirectory;
    scripted::scriptedReset(options);
    platform::resetScreen();
    platform::setScreenMode(ScreenMode::Graphics);
    platform::clearKeyBuffer();
    platform::resetPolling();
    platform::resetPointer();
    platform::mouseReset();
    platform::mouseHide();
    ui::resetDialogKit();
  }

  // The attributes a `dump` command wrote, one a pixel.
  std::vector<std::uint8_t> readDump(const std::string& name) const {
    std::ifstream in(folder / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path folder;
};

// Some lines and boxes, so a screen that is not put back shows.
inline void drawBusyScreen() {
  for (int i = 0; i < 40; ++i) {
    platform::drawLine(0, i * 12, 639, 479 - i * 12, 1 + i % 15);
    platform::drawBox(i * 16, i * 12, 639 - i * 8, 479 - i * 6, 2 + i % 13);
  }
}
