// Where the game's files are: the player's folder chosen from --dir, the
// current folder and the XDG variables; the folder made, entered and checked
// (nothing in it touched, a clear message when it cannot be used); and the
// shipped data files read from the current folder or the installed one.
#include <gtest/gtest.h>
#include <stdlib.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/game_folders.h"
#include "tests/storage/prefs_fixture.h"

namespace fs = std::filesystem;

namespace {

class GameFolders : public ::testing::Test {
 protected:
  void SetUp() override { folder.enter(); }
  void TearDown() override {
    platform::setDataFolders({});
    folder.leave();
  }
  WorkFolder folder;
};

#ifndef _WIN32  // POSIX only: absolute paths, modes and messages of POSIX systems
TEST_F(GameFolders, ThePlayersFolderIsChosenInThisOrder) {
  const fs::path here = fs::current_path();
  struct Case {
    std::optional<std::string> chosen;
    bool holdsPicture;
    const char* xdg;
    const char* home;
    fs::path folder;
  };
  const Case cases[] = {
      {"/games/mine", true, "/xdg", "/home/p", "/games/mine"},  // --dir before all
      {"rel", false, nullptr, "/home/p", here / "rel"},         // relative to where it started
      {{}, true, "/xdg", "/home/p", here},                      // the old way
      {{}, false, "/xdg", "/home/p", "/xdg/quarnex"},
      {{}, false, nullptr, "/home/p", "/home/p/.local/share/quarnex"},  // unset
      {{}, false, "", "/home/p", "/home/p/.local/share/quarnex"},       // empty
      {{}, false, "xdg", "/home/p", "/home/p/.local/share/quarnex"},    // relative: ignored
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const PlayerFolderChoice choice =
        platform::choosePlayerFolder({c.chosen, c.holdsPicture, c.xdg, c.home});
    EXPECT_EQ(choice.folder, c.folder) << "case " << i;
    EXPECT_EQ(choice.error, "") << "case " << i;
  }
}
#endif

TEST_F(GameFolders, WithoutAHomeThereIsNoFolderToChoose) {
  for (const char* home : {static_cast<const char*>(nullptr), ""}) {
    const PlayerFolderChoice choice = platform::choosePlayerFolder({{}, false, nullptr, home});
    EXPECT_TRUE(choice.folder.empty());
    EXPECT_NE(choice.error.find("HOME is not set"), std::string::npos);
  }
}

#ifndef _WIN32  // POSIX only: absolute paths, modes and messages of POSIX systems
TEST_F(GameFolders, AMissingFolderIsMadeForThePlayerAlone) {
  const fs::path start = fs::current_path();
  const fs::path target = start / "home" / ".local" / "share" / "quarnex";
  ASSERT_EQ(platform::enterPlayerFolder(target), "");
  EXPECT_EQ(fs::current_path(), target);
  for (fs::path p = target; p != start; p = p.parent_path()) {
    struct stat info {};
    ASSERT_EQ(::stat(p.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u) << p;
  }
  fs::current_path(start);
}
#endif

TEST_F(GameFolders, AnExistingFolderIsEnteredWithItsFilesAsTheyWere) {
  fs::create_directory("mine");
  std::ofstream("mine/G1.XGM") << "game";
  ASSERT_EQ(platform::enterPlayerFolder("mine"), "");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator("."))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, (std::vector<std::string>{"G1.XGM"}));  // the write check left nothing
  fs::current_path(folder.path);
}

#ifndef _WIN32  // POSIX only: absolute paths, modes and messages of POSIX systems
TEST_F(GameFolders, AFolderThatCannotBeUsedGivesAClearMessageAndTouchesNothing) {
  std::ofstream("plain") << "kept";
  struct Case {
    fs::path folder;
    std::string message;
  };
  const fs::path here = fs::current_path();
  const Case cases[] = {
      {here / "plain",
       "Quarnex can't use " + (here / "plain").string() + " as its folder: it is not a folder."},
      {here / "plain" / "below", "Quarnex can't make its folder " +
                                     (here / "plain" / "below").string() + ": Not a directory."},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const std::string message = platform::enterPlayerFolder(cases[i].folder);
    EXPECT_EQ(message.substr(0, cases[i].message.size()), cases[i].message) << "case " << i;
    fs::current_path(here);
  }
  std::ifstream in("plain");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");
}
#endif

#ifndef _WIN32  // POSIX only: absolute paths, modes and messages of POSIX systems
// A folder no one may write in, root included: the game plays there and
// says once that nothing can be saved.
TEST_F(GameFolders, AFolderThatRefusesWritingIsEnteredWithAWarning) {
  const fs::path here = fs::current_path();
  EXPECT_EQ(platform::currentFolderWriteWarning(), "");
  EXPECT_EQ(platform::enterPlayerFolder("/proc/self"), "");
  const std::string warning = platform::currentFolderWriteWarning();
  const std::string start = "Quarnex can't write its files in /proc/";
  EXPECT_EQ(warning.substr(0, start.size()), start);
  EXPECT_NE(warning.find("the game plays, but nothing can be saved there."), std::string::npos);
  fs::current_path(here);
}
#endif

TEST_F(GameFolders, TheInstalledDataFolderIsNeverThePlayersFolder) {
  fs::create_directories("share/quarnex");
  std::ofstream("share/quarnex/QUARNEX.PIC") << "installed";
  const std::vector<fs::path> data{fs::current_path() / "share" / "quarnex"};
  EXPECT_FALSE(platform::currentFolderIsAmong(data));
  fs::current_path("share/quarnex");
  EXPECT_TRUE(platform::currentFolderIsAmong(data));
  fs::current_path("../..");
}

TEST_F(GameFolders, DataFilesComeFromTheCurrentFolderFirst) {
  fs::create_directories("installed");
  const fs::path installed = fs::current_path() / "installed";
  std::ofstream(installed / "QUARNEX.PIC") << "installed";
  std::ofstream(installed / "quarnex.hlx") << "installed";
  platform::setDataFolders({fs::current_path() / "missing", installed});
  EXPECT_EQ(platform::dataFilePath("QUARNEX.PIC"), (installed / "QUARNEX.PIC").string());
  EXPECT_EQ(platform::dataFilePath("QUARNEX.HLX"), (installed / "quarnex.hlx").string());
  EXPECT_EQ(platform::dataFilePath("NOTHERE.DAT"), "NOTHERE.DAT");
  std::ofstream("Quarnex.Pic") << "here";
  EXPECT_EQ(platform::dataFilePath("QUARNEX.PIC"), "Quarnex.Pic");
  EXPECT_TRUE(platform::currentFolderHolds("QUARNEX.PIC"));
  // A folder under the name is no data file: the installed one is read.
  fs::create_directory("QUARNEX.HLX");
  EXPECT_EQ(platform::dataFilePath("QUARNEX.HLX"), (installed / "quarnex.hlx").string());
  EXPECT_FALSE(platform::currentFolderHolds("QUARNEX.HLX"));
}

#ifndef _WIN32  // POSIX only: absolute paths, modes and messages of POSIX systems
TEST_F(GameFolders, TheInstalledDataLiesBesideTheProgramsFolder) {
  fs::create_directories("build");
  const fs::path build = fs::current_path() / "build";
  EXPECT_EQ(platform::installedDataFolders("/opt/q/bin", build, "/src/data"),
            (std::vector<fs::path>{"/opt/q/share/quarnex"}));
  EXPECT_EQ(platform::installedDataFolders(build, build, "/src/data"),
            (std::vector<fs::path>{fs::current_path() / "share" / "quarnex", "/src/data"}));
}
#endif

}  // namespace
