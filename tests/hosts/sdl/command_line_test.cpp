// The game's command line: every option in both spellings, and every way a
// command line is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hosts/sdl/command_line.h"

namespace {

using Words = std::vector<std::string>;

// Runs lists of words through sdl::parseCommandLine and compares the returned CommandLine with the
// rows of a table. Accepted and refused command lines have a test each, while the seeded-game test
// holds both kinds in one table and tells them apart by the row's expected error. The words start
// with the first option, with no program name in front. The checks are EXPECTs, so a failing row
// does not hide the rows after it. The usage and version texts are checked without the parser.
TEST(CommandLineParsing, OptionsGiveTheirSettings) {
  struct Case {
    Words words;
    CommandAction action;
    bool fullScreen;
    // 0 stands for no scale given; an accepted --scale value lies from 1 to 16, so the two cannot
    // be confused.
    int scale;
    std::optional<std::string> folder;
  };
  // Words are read from left to right and a later setting replaces an earlier one: --scale 1 then
  // --scale=3 leaves 3. A value is split off at the first equals sign, so --dir=/a=b gives the
  // folder /a=b.
  const Case cases[] = {
      {{}, CommandAction::Play, false, 0, {}},
      {{"--fullscreen"}, CommandAction::Play, true, 0, {}},
      {{"--fullscreen", "--window"}, CommandAction::Play, false, 0, {}},  // the last counts
      {{"--window", "--fullscreen"}, CommandAction::Play, true, 0, {}},
      {{"--scale", "2"}, CommandAction::Play, false, 2, {}},
      {{"--scale=16"}, CommandAction::Play, false, 16, {}},
      {{"--scale", "1", "--scale=3"}, CommandAction::Play, false, 3, {}},
      {{"--dir", "my games"}, CommandAction::Play, false, 0, "my games"},
      {{"--dir=/a=b"}, CommandAction::Play, false, 0, "/a=b"},
      {{"--dir", "--window"}, CommandAction::Play, false, 0, "--window"},  // a value is a value
      {{"--help"}, CommandAction::ShowHelp, false, 0, {}},
      {{"-h", "--bogus"}, CommandAction::ShowHelp, false, 0, {}},  // answered at once
      {{"--version"}, CommandAction::ShowVersion, false, 0, {}},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const CommandLine line = sdl::parseCommandLine(cases[i].words);
    EXPECT_EQ(line.action, cases[i].action) << "case " << i;
    EXPECT_EQ(line.display.fullScreen, cases[i].fullScreen) << "case " << i;
    EXPECT_EQ(line.display.scale, cases[i].scale) << "case " << i;
    EXPECT_EQ(line.folder, cases[i].folder) << "case " << i;
    // An accepted line must leave the error empty, for help and version too.
    EXPECT_EQ(line.error, "") << "case " << i;
  }
}

TEST(CommandLineParsing, EveryErrorIsRefusedWithItsReason) {
  struct Case {
    Words words;
    std::string error;
  };
  // Starts with a space because the rows put the quoted value in front: '17' and this text make
  // the whole message.
  const std::string badScale = " is no window scale: give a whole number from 1 to 16";
  // The order of words decides here as well: --bogus before --help is refused, though -h before
  // --bogus shows the help. 0 and 17 lie just outside the range, and 99999999999 is more than a
  // 32-bit int holds, so it must be refused and not wrapped or cut to fit.
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--bogus=1"}, "unknown option '--bogus'"},
      {{"-x"}, "unknown option '-x'"},
      {{"--Help"}, "unknown option '--Help'"},
      {{"game.XGM"}, "unexpected argument 'game.XGM'"},
      {{"--window", "extra"}, "unexpected argument 'extra'"},
      {{"--scale"}, "option '--scale' needs a value"},
      {{"--dir"}, "option '--dir' needs a value"},
      {{"--dir="}, "option '--dir' needs a folder name"},
      {{"--dir", ""}, "option '--dir' needs a folder name"},
      {{"--help=yes"}, "option '--help' takes no value"},
      {{"--fullscreen=1"}, "option '--fullscreen' takes no value"},
      {{"--scale", "0"}, "'0'" + badScale},
      {{"--scale", "17"}, "'17'" + badScale},
      {{"--scale", "-2"}, "'-2'" + badScale},
      {{"--scale=2x"}, "'2x'" + badScale},
      {{"--scale", ""}, "''" + badScale},
      {{"--scale", "99999999999"}, "'99999999999'" + badScale},
      {{"--bogus", "--help"}, "unknown option '--bogus'"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const CommandLine line = sdl::parseCommandLine(cases[i].words);
    EXPECT_EQ(line.action, CommandAction::Refuse) << "case " << i;
    // The whole message is compared, so a change of wording in the parser needs the same change in
    // this table.
    EXPECT_EQ(line.error, cases[i].error) << "case " << i;
  }
}

TEST(CommandLineParsing, TheUsageNamesEveryOption) {
  const std::string usage = sdl::usageText();
  // With 0 as its start, rfind can match at the front alone, which makes this a test of how the
  // text begins.
  EXPECT_EQ(usage.rfind("Usage: quarnex", 0), 0u);
  for (const char* option :
       {"--fullscreen", "--window", "--scale N", "--dir DIR", "--help", "--version"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  // The literals are joined by the preprocessor's output being adjacent strings, so
  // QUARNEX_VERSION has to be a string literal.
  EXPECT_EQ(sdl::versionText(), "quarnex " QUARNEX_VERSION "\n");
}

TEST(CommandLineParsing, ASeededGameTakesItsThreeOptionsTogether) {
  struct Case {
    Words words;
    std::optional<SeededGameOptions> seeded;
    std::string error;  // empty: accepted
  };
  // The accepted rows hold both ends of the ranges: boards 1 and 30, seeds 0 and 1572479. The seed
  // 4294967296 is 2 to the power 32, which would become a valid 0 if it were cut to 32 bits.
  const Case cases[] = {
      {{"--board", "1", "--shuffle", "20", "--seed", "0"}, SeededGameOptions{1, 20, 0}, ""},
      {{"--seed=1572479", "--shuffle=80", "--board=30"}, SeededGameOptions{30, 80, 1572479u}, ""},
      {{"--board", "7", "--shuffle", "50", "--seed", "9", "--scale", "2"},
       SeededGameOptions{7, 50, 9},
       ""},
      {{"--board", "3"}, {}, "a seeded game needs --board, --shuffle and --seed together"},
      {{"--shuffle", "20", "--seed", "1"}, {}, "a seeded game needs"},
      {{"--board", "0", "--shuffle", "20", "--seed", "1"}, {}, "'0' is no built-in board"},
      {{"--board", "31", "--shuffle", "20", "--seed", "1"}, {}, "'31' is no built-in board"},
      {{"--board", "1", "--shuffle", "30", "--seed", "1"}, {}, "'30' is no shuffle"},
      {{"--board", "1", "--shuffle", "20", "--seed", "-1"}, {}, "'-1' is no seed"},
      {{"--board", "1", "--shuffle", "20", "--seed", "1572480"}, {}, "'1572480' is no seed"},
      {{"--board", "1", "--shuffle", "20", "--seed", "4294967296"}, {}, "'4294967296' is no seed"},
      {{"--board", "1", "--shuffle", "20", "--seed", "12x"}, {}, "'12x' is no seed"},
  };
  for (const Case& c : cases) {
    const CommandLine line = sdl::parseCommandLine(c.words);
    // Names the row in a failure by its first and last word; front() and back() need at least one
    // word, so an empty command line cannot be a row here.
    const std::string what = c.words.front() + " " + c.words.back();
    if (c.error.empty()) {
      EXPECT_EQ(line.action, CommandAction::Play) << what;
      EXPECT_EQ(line.seeded, c.seeded) << what;
    } else {
      EXPECT_EQ(line.action, CommandAction::Refuse) << what;
      // Compares only as much of the message as the row gives, so a row may stop at "a seeded game
      // needs".
      EXPECT_EQ(line.error.substr(0, c.error.size()), c.error) << what;
    }
  }
  // No options at all must give no seeded game, as opposed to one filled with zeros.
  EXPECT_EQ(sdl::parseCommandLine({}).seeded, std::nullopt);
}

}  // namespace
