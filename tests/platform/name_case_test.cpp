// File names whatever their case: which entry a typed name means, opening
// and saving over through the game's file operations, the preference and
// best-result files, and a game saved over through the whole program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "filing/file_chooser.h"
#include "platform/name_case.h"
#include "storage/file_names.h"
#include "storage/preferences.h"
#include "tests/shell/program_fixture.h"
#include "tests/storage/prefs_fixture.h"

namespace fs = std::filesystem;

namespace {

class NameCase : public ::testing::Test {
 protected:
  void SetUp() override { folder.enter(); }
  void TearDown() override { folder.leave(); }
  static void write(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }
  static std::string contents(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static std::vector<std::string> entries() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator("."))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  WorkFolder folder;
};

#ifndef _WIN32  // POSIX only: names that differ only in case are two files
TEST_F(NameCase, ATypedNameMeansTheEntryEqualToItIgnoringCase) {
  struct Case {
    std::vector<std::string> present;
    std::string typed, meant;
  };
  const Case cases[] = {
      {{}, "BOARD5.XGM", "BOARD5.XGM"},  // nothing there
      {{"board5.XGM"}, "BOARD5.XGM", "board5.XGM"},
      {{"board5.xgm"}, "Board5.XGM", "board5.xgm"},
      {{"BOARD5.XGM", "board5.XGM"}, "board5.XGM", "board5.XGM"},  // the exact one first
      {{"board5.xgm", "Board5.XGM"}, "BOARD5.XGM", "Board5.XGM"},  // else the first in byte order
      {{"board50.XGM", "oard5.XGM"}, "BOARD5.XGM", "BOARD5.XGM"},  // only whole names match
      {{"quarnex.prf"}, "QUARNEX.PRF", "quarnex.prf"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    for (const auto& entry : fs::directory_iterator(".")) fs::remove(entry);
    for (const std::string& name : cases[i].present) write(name, "");
    EXPECT_EQ(platform::existingNameCase(cases[i].typed), cases[i].meant) << "case " << i;
  }
}
#endif

TEST_F(NameCase, ANameWithAFolderPartIsLeftAsItIs) {
  fs::create_directory("sub");
  write("sub/a.XGM", "");
  EXPECT_EQ(platform::existingNameCase("SUB/A.XGM"), "SUB/A.XGM");
  EXPECT_EQ(platform::existingNameCase("../A.XGM"), "../A.XGM");
}

TEST_F(NameCase, OpeningFindsTheFileInAnotherCase) {
  write("board5.XGM", "game");
  std::string bytes;
  ASSERT_TRUE(storage::readNamedFile("BOARD5.XGM", bytes));
  EXPECT_EQ(bytes, "game");
}

TEST_F(NameCase, SavingOverReplacesTheFileInAnotherCaseUnderItsOwnName) {
  write("BOARD5.XGM", "old");
  ASSERT_TRUE(storage::writeNamedFile("Board5.XGM", "new"));
  EXPECT_EQ(entries(), (std::vector<std::string>{"BOARD5.XGM"}));
  EXPECT_EQ(contents("BOARD5.XGM"), "new");
}

TEST_F(NameCase, ANewFileKeepsTheCaseItWasTypedIn) {
  ASSERT_TRUE(storage::writeNamedFile("MyGame.XGM", "new"));
  EXPECT_EQ(entries(), (std::vector<std::string>{"MyGame.XGM"}));
}

#ifndef _WIN32  // POSIX only: names that differ only in case are two files
TEST_F(NameCase, TheListingShowsNamesDifferingInCaseOnce) {
  for (const char* name : {"board5.XGM", "BOARD5.xgm", "Other.Xgm", "b.XBD"}) write(name, "");
  EXPECT_EQ(filing::listedFiles("XGM"), (std::vector<std::string>{"BOARD5", "Other"}));
  EXPECT_EQ(filing::listedFiles("xbd"), (std::vector<std::string>{"b"}));
}
#endif

TEST_F(NameCase, PreferencesInAnotherCaseAreReadAndSavedOver) {
  write("quarnex.prf", "0 0 0 3\r\n");
  storage::loadPreferences();
  EXPECT_EQ(preferencesState.preferences.shuffleAmount, 3);
  ASSERT_TRUE(storage::savePreferences(Preferences{}));
  EXPECT_EQ(entries(), (std::vector<std::string>{"quarnex.prf"}));
  EXPECT_EQ(contents("quarnex.prf"), storage::preferencesText(Preferences{}));
  storage::resetPreferences();
}

using NameCaseProgram = ProgramTest;

// The name on disk is not the one typed, so the player is asked first.
TEST_F(NameCaseProgram, SaveAsUnderAnotherCaseReplacesTheGameOnYes) {
  std::ofstream(folder / "G1.XGM") << "old";
  run(std::string(PastTheTitle) + "key Enter\nkey Alt+Q\ntype a\ntype g1\nkey Enter\nkey y\n");
  std::vector<std::string> games;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".XGM") games.push_back(entry.path().filename().string());
  EXPECT_EQ(games, (std::vector<std::string>{"G1.XGM"}));
  EXPECT_GT(fs::file_size(folder / "G1.XGM"), 3u);
}

}  // namespace
