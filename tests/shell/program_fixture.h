// Running the whole program in a test: a fresh folder holding the shipped
// data files, every subsystem back at its start-up values, and a replay
// script as the player. The run ends when the script has run out.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "hosts/scripted/scripted_host.h"
#include "shell/program.h"

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the program from start-up with `script` as its input; returns its
  // exit code. `options` may say there is no pointer device, and so on.
  int run(std::string_view script, ScriptedOptions options = {},
          std::optional<SeededStart> seeded = std::nullopt);

  // The folder the program runs in (its current directory during run).
  std::filesystem::path folder;

 private:
  std::filesystem::path previousDirectory;
};

// The keys and clicks that take a program from the title to the
// board-selection screen.
inline constexpr std::string_view PastTheTitle = "key Space\n";

// Board 2 and one slide: a changed game in play, with no name yet.
inline const std::string ChangedGame =
    std::string(PastTheTitle) + "key Down\nkey Enter\nwait 3\nclick 170 177\nwait 1\n";
// The editor with one cell painted: a changed board, with no name yet.
inline const std::string ChangedBoard =
    std::string(PastTheTitle) + "key E\nclick 482 139\nclick 162 170\n";

// A file's whole content; empty when it cannot be read.
std::string bytesOf(const std::filesystem::path& path);
// The number of entries in `folder`.
int filesIn(const std::filesystem::path& folder);
