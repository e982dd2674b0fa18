// Where the game's files are on Windows: the player's folder chosen from
// --dir, the portable folder and APPDATA (never the current folder); the
// portable marks; folders under names outside ASCII made and entered; the
// shipped data beside the exe; a typed name meaning the entry in its own
// case on a file system that ignores case.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/game_folders.h"
#include "platform/name_case.h"
#include "platform/path_text.h"
#include "tests/storage/prefs_fixture.h"

namespace fs = std::filesystem;

namespace {

// SetUp enters the work folder before each test, and TearDown leaves it afterwards, so the
// relative names the tests write and look up are resolved there.
class GameFoldersWindows : public ::testing::Test {
 protected:
  void SetUp() override { folder.enter(); }
  void TearDown() override {
    // The list of data folders is kept by the platform code and not by the fixture, so without
    // this a test would still search the folders an earlier one had set.
    platform::setDataFolders({});
    folder.leave();
  }
  WorkFolder folder;
};

// Builds the inputs of choosePlayerFolder with the APPDATA rule switched on. Fields that are not
// set here, such as currentHoldsPicture, keep their defaults.
PlayerFolderInputs windowsInputs(std::optional<std::string> chosen,
                                 std::optional<fs::path> portable,
                                 std::optional<fs::path> appData) {
  PlayerFolderInputs inputs;
  inputs.chosen = std::move(chosen);
  inputs.usesAppData = true;
  inputs.portableFolder = std::move(portable);
  inputs.appData = std::move(appData);
  return inputs;
}

TEST_F(GameFoldersWindows, ThePlayersFolderIsChosenInThisOrder) {
  const fs::path here = fs::current_path();
  struct Case {
    std::optional<std::string> chosen;
    std::optional<fs::path> portable, appData;
    fs::path folder;
  };
  // The --dir and portable folders are taken as they are, a relative --dir being joined to the
  // current folder. Only the APPDATA choice gets a Quarnex folder of its own added below it.
  const Case cases[] = {
      {"D:\\games", "C:\\q", "C:\\users\\p\\AppData\\Roaming", "D:\\games"},  // --dir first
      {"rel", {}, "C:\\a", here / "rel"},
      {{}, "C:\\q", "C:\\a", "C:\\q"},  // portable before APPDATA
      {{}, {}, "C:\\users\\p\\AppData\\Roaming", "C:\\users\\p\\AppData\\Roaming\\Quarnex"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const PlayerFolderChoice choice =
        platform::choosePlayerFolder(windowsInputs(c.chosen, c.portable, c.appData));
    EXPECT_EQ(choice.folder, c.folder) << "case " << i;
    EXPECT_EQ(choice.error, "") << "case " << i;
  }
  // A relative APPDATA counts as none: both rounds must end with an empty folder and the same
  // message.
  for (const std::optional<fs::path>& appData : {std::optional<fs::path>{}, {fs::path("rel")}}) {
    const PlayerFolderChoice choice = platform::choosePlayerFolder(windowsInputs({}, {}, appData));
    EXPECT_TRUE(choice.folder.empty());
    EXPECT_NE(choice.error.find("APPDATA is not set"), std::string::npos);
  }
}

TEST_F(GameFoldersWindows, TheEnvironmentNamesAppDataAndNeverTheCurrentFolder) {
  PlayerFolderInputs inputs;
  // Set to true beforehand, so that the check below proves the call clears it and does not merely
  // find the default.
  inputs.currentHoldsPicture = true;
  platform::readFolderEnvironment(inputs, fs::current_path());
  EXPECT_FALSE(inputs.currentHoldsPicture);
  EXPECT_TRUE(inputs.usesAppData);
  ASSERT_TRUE(inputs.appData);
  EXPECT_TRUE(inputs.appData->is_absolute());
  EXPECT_FALSE(inputs.portableFolder);
  // An empty file is enough, since it is the name that marks the folder. The second call gets the
  // same inputs and must now fill in portableFolder, which the first one left unset.
  std::ofstream("portable.txt") << "";
  platform::readFolderEnvironment(inputs, fs::current_path());
  EXPECT_EQ(inputs.portableFolder, fs::current_path());
}

TEST_F(GameFoldersWindows, APortableFolderHasItsMarkOrThePreferencesFile) {
  EXPECT_FALSE(platform::isPortableFolder(fs::current_path()));
  EXPECT_FALSE(platform::isPortableFolder({}));
  std::ofstream("Portable.TXT") << "";
  EXPECT_TRUE(platform::isPortableFolder(fs::current_path()));
  // With the first mark gone, the next true can come only from the preferences file.
  fs::remove("Portable.TXT");
  std::ofstream("QUARNEX.PRF") << " 1  1  1  3 \r\n";
  EXPECT_TRUE(platform::isPortableFolder(fs::current_path()));
}

TEST_F(GameFoldersWindows, AFolderUnderANameOutsideAsciiIsMadeAndEntered) {
  const fs::path start = fs::current_path();
  // The wide literals give the name as UTF-16, so it does not depend on the code page of the
  // system.
  const fs::path target = start / L"Zo\u00EB" / L"Quarnex";
  ASSERT_EQ(platform::enterPlayerFolder(target), "");
  EXPECT_EQ(fs::current_path(), target);
  EXPECT_EQ(platform::currentFolderWriteWarning(), "");
  // Back to the start, because the look-up on the next line uses a relative name.
  fs::current_path(start);
  EXPECT_TRUE(fs::is_directory(fs::path(L"Zo\u00EB")));
  // textOfPath gives UTF-8: the one character U+00EB becomes the two bytes C3 AB.
  EXPECT_EQ(platform::textOfPath(target.parent_path().filename()), "Zo\xC3\xAB");
  std::ofstream("plain") << "kept";
  const std::string message = platform::enterPlayerFolder(start / "plain");
  EXPECT_EQ(message, "Quarnex can't use " + platform::textOfPath(start / "plain") +
                         " as its folder: it is not a folder.");
}

TEST_F(GameFoldersWindows, TheShippedDataLiesBesideTheExe) {
  const fs::path here = fs::current_path();
  // The third folder joins the list only when the program's folder is the build folder, as in the
  // second call, and then it comes after the program's own. None of the C: paths has to exist for
  // this.
  EXPECT_EQ(platform::installedDataFolders("C:\\Games\\Quarnex", here, "C:\\src\\data"),
            (std::vector<fs::path>{"C:\\Games\\Quarnex"}));
  EXPECT_EQ(platform::installedDataFolders(here, here, "C:\\src\\data"),
            (std::vector<fs::path>{here, "C:\\src\\data"}));
  fs::create_directory(L"Zo\u00EB");
  std::ofstream(fs::path(L"Zo\u00EB\\quarnex.pic")) << "installed";
  platform::setDataFolders({here / L"Zo\u00EB"});
  // The file is asked for in capitals but returned as it is spelled on disk, with the folder's
  // name in UTF-8.
  EXPECT_EQ(platform::dataFilePath("QUARNEX.PIC"),
            platform::textOfPath(here / L"Zo\u00EB" / "quarnex.pic"));
}

TEST_F(GameFoldersWindows, ATypedNameMeansTheEntryInItsOwnCase) {
  std::ofstream("board5.XGM") << "";
  EXPECT_EQ(platform::existingNameCase("BOARD5.XGM"), "board5.XGM");
  EXPECT_EQ(platform::existingNameCase("board5.XGM"), "board5.XGM");
  // A name with no entry comes back as typed. BOARD50 only begins like board5, which must not
  // count as a match.
  EXPECT_EQ(platform::existingNameCase("BOARD50.XGM"), "BOARD50.XGM");
  // Used as a search pattern, this name would find board5.XGM. It must come back unchanged.
  EXPECT_EQ(platform::existingNameCase("B*.XGM"), "B*.XGM");
}

}  // namespace
