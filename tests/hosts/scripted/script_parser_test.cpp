// The replay script language: what good lines become and how bad lines are
// reported.
#include <gtest/gtest.h>

#include <string>

#include "hosts/scripted/script.h"

namespace {

// Two tables feed the parser, and each row becomes a test of its own. A good row gives the one
// command its line must produce, with empty or zero for the fields that command leaves alone; a
// bad row gives the line number and part of the error text. Keys without a character are written
// as a null character and a scan code. They are built here from a character list because a plain
// literal would end at its null when made into a string.
std::string ext(int scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }

struct GoodLine {
  const char* line;
  ScriptAction action;
  std::string text;
  // A signal command carries its number in x: 15 for TERM, 2 for INT and 1 for HUP.
  int x = 0, y = 0;
  double seconds = 0;
};

class ScriptGoodLine : public ::testing::TestWithParam<GoodLine> {};

TEST_P(ScriptGoodLine, BecomesOneCommand) {
  const GoodLine& g = GetParam();
  ParsedScript script = scripted::parseScript(g.line);
  // Stops the test here if the count is wrong, since the next line takes the first command without
  // a check.
  ASSERT_EQ(script.commands.size(), 1u) << g.line;
  const ScriptCommand& c = script.commands[0];
  EXPECT_EQ(c.action, g.action) << g.line;
  EXPECT_EQ(c.text, g.text) << g.line;
  EXPECT_EQ(c.x, g.x) << g.line;
  EXPECT_EQ(c.y, g.y) << g.line;
  EXPECT_DOUBLE_EQ(c.seconds, g.seconds) << g.line;
  EXPECT_EQ(c.line, 1);
}

// The rows also fix how text is read: key and signal names match in either case, a tail after # is
// dropped unless # is itself the key, and a carriage return at the end of a line is ignored. The
// two UTF-8 bytes C3 A9 become the single byte 82, so one typed character stays one character.
const GoodLine GoodLines[] = {
    {"type Hello World", ScriptAction::Type, "Hello World"},
    {"type a # b", ScriptAction::Type, "a # b"},  // type takes its line as it stands
    {"type caf\xC3\xA9", ScriptAction::Type, "caf\x82"},
    {"key Enter", ScriptAction::Key, "\r"},
    {"key esc", ScriptAction::Key, "\x1b"},
    {"key Backspace", ScriptAction::Key, "\b"},
    {"key Tab", ScriptAction::Key, "\t"},
    {"key Space", ScriptAction::Key, " "},
    {"key Up", ScriptAction::Key, ext(72)},
    {"key Down", ScriptAction::Key, ext(80)},
    {"key Left", ScriptAction::Key, ext(75)},
    {"key Right", ScriptAction::Key, ext(77)},
    {"key Home", ScriptAction::Key, ext(71)},
    {"key End", ScriptAction::Key, ext(79)},
    {"key PgUp", ScriptAction::Key, ext(73)},
    {"key PgDn", ScriptAction::Key, ext(81)},
    {"key Ctrl+C", ScriptAction::Key, "\x03"},
    {"key Alt+A", ScriptAction::Key, ext(30)},
    {"key Alt+z", ScriptAction::Key, ext(44)},
    {"key x", ScriptAction::Key, "x"},
    {"key #", ScriptAction::Key, "#"},
    {"key \xC3\xA9", ScriptAction::Key, "\x82"},
    {"key Enter  # confirm", ScriptAction::Key, "\r"},
    {"click 10 20", ScriptAction::Click, "", 10, 20},
    {"  press 639 479\t# corner", ScriptAction::Press, "", 639, 479},
    {"release 0 0\r", ScriptAction::Release, "", 0, 0},
    {"move 5 6", ScriptAction::Move, "", 5, 6},
    {"wait 1.5", ScriptAction::Wait, "", 0, 0, 1.5},
    {"wait 0", ScriptAction::Wait, "", 0, 0, 0},
    {"shot board.png", ScriptAction::Shot, "board.png"},
    {"dump board.att", ScriptAction::Dump, "board.att"},
    {"close", ScriptAction::Close, ""},
    {"signal TERM", ScriptAction::Signal, "", 15},
    {"signal int", ScriptAction::Signal, "", 2},
    {"signal HUP # logout", ScriptAction::Signal, "", 1},
    {"hide", ScriptAction::Hide, ""},
};

INSTANTIATE_TEST_SUITE_P(Table, ScriptGoodLine, ::testing::ValuesIn(GoodLines));

TEST(ScriptParser, SettingsCommentsAndBlankLines) {
  ParsedScript script =
      scripted::parseScript("# a run\ntime 23:59:59\n\nnomouse\n   # indented\nkey a\n");
  ASSERT_TRUE(script.startSecondsOfDay.has_value());
  // 23 * 3600 + 59 * 60 + 59 = 86399.
  EXPECT_DOUBLE_EQ(*script.startSecondsOfDay, 86399);
  EXPECT_TRUE(script.noMouse);
  ASSERT_EQ(script.commands.size(), 1u);
  // Settings, comments and blank lines yield no command but still count as lines, so an error
  // points at the right place in the script.
  EXPECT_EQ(script.commands[0].line, 6);
}

TEST(ScriptParser, NoSettingsByDefault) {
  ParsedScript script = scripted::parseScript("");
  // An absent start time differs from one of zero, which would mean midnight.
  EXPECT_FALSE(script.startSecondsOfDay.has_value());
  EXPECT_FALSE(script.noMouse);
  EXPECT_TRUE(script.commands.empty());
}

struct BadLine {
  const char* script;
  int line;
  const char* message;  // part of it
};

class ScriptBadLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptBadLine, IsReportedWithItsLine) {
  const BadLine& b = GetParam();
  try {
    scripted::parseScript(b.script);
    // Reached only when the parser did not throw; the row then fails instead of passing unnoticed.
    ADD_FAILURE() << "accepted: " << b.script;
  } catch (const ScriptError& error) {
    EXPECT_EQ(error.line, b.line) << b.script;
    EXPECT_NE(std::string(error.what()).find(b.message), std::string::npos)
        << b.script << " -> " << error.what();
    // Searching backwards from position 0 can match only at the very start, so the message must
    // begin with the line number.
    EXPECT_EQ(std::string(error.what()).rfind("line " + std::to_string(b.line) + ": ", 0), 0u);
  }
}

// Coordinates are tried at the first value out of range, 640 across and 480 down. File names may
// hold neither kind of slash nor be two dots, which keeps output inside its folder. The bytes E2
// 82 AC have no one-byte form here: as a key they are unknown, and a type line with nothing else
// counts as having no text. Settings are refused once a command has been read.
const BadLine BadLines[] = {
    {"clik 1 2", 1, "unknown command 'clik'"},
    {"key a\nclick 640 0", 2, "not a coordinate 0..639"},
    {"click 0 480", 1, "not a coordinate 0..479"},
    {"click -1 0", 1, "not a coordinate"},
    {"click 1x 0", 1, "not a coordinate"},
    {"click 1", 1, "takes 2 arguments"},
    {"click 1 2 3", 1, "takes 2 arguments"},
    {"\n\n key Enter extra", 3, "takes 1 argument"},
    {"key", 1, "takes 1 argument"},
    {"key Foo", 1, "unknown key 'Foo'"},
    {"key Alt+1", 1, "unknown key"},
    {"key \xE2\x82\xAC", 1, "unknown key"},
    {"wait -1", 1, "not a number of seconds"},
    {"wait soon", 1, "not a number of seconds"},
    {"wait", 1, "takes 1 argument"},
    {"shot ../x.png", 1, "not a plain file name"},
    {"shot sub/x.png", 1, "not a plain file name"},
    {"dump ..", 1, "not a plain file name"},
    {"dump a\\b.att", 1, "not a plain file name"},
    {"key a\ntime 12:00:00", 2, "must come before the first command"},
    {"key a\nnomouse", 2, "must come before the first command"},
    {"time 24:00:00", 1, "not a time"},
    {"time 12:60:00", 1, "not a time"},
    {"time 12:00", 1, "not a time"},
    {"time noon", 1, "not a time"},
    {"nomouse please", 1, "takes 0 arguments"},
    {"type", 1, "needs text"},
    {"type \xE2\x82\xAC", 1, "needs text"},
    {"close now", 1, "takes 0 arguments"},
    {"signal KILL", 1, "unknown signal"},
    {"signal", 1, "takes 1 argument"},
    {"hide page", 1, "takes 0 arguments"},
};

INSTANTIATE_TEST_SUITE_P(Table, ScriptBadLine, ::testing::ValuesIn(BadLines));

}  // namespace
