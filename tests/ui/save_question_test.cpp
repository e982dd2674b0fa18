// "Save before proceding?": every answering key, keys it ignores, and its
// three buttons by click.
#include <string>

#include "tests/ui/dialog_fixture.h"
#include "ui/save_question.h"

namespace {

using DialogSaveQuestion = DialogTest;

struct AnswerCase {
  const char* script;
  int answer;
};

int answerTo(const char* script) {
  scripted::scriptedLoad(script);
  int answer = ui::askYesNoCancel();
  EXPECT_EQ(scripted::scriptedCommandsLeft(), 0u) << script;
  return answer;
}

TEST_F(DialogSaveQuestion, AnswersByKey) {
  const AnswerCase cases[] = {
      {"key y\n", AnswerYes},
      {"key Y\n", AnswerYes},
      {"key Enter\n", AnswerYes},
      {"key Ctrl+C\n", AnswerYes},
      {"key Alt+Y\n", AnswerYes},
      {"key n\n", AnswerNo},
      {"key N\n", AnswerNo},
      {"key Alt+N\n", AnswerNo},
      {"key c\n", AnswerCancel},
      {"key C\n", AnswerCancel},
      {"key Esc\n", AnswerCancel},
      // Ignored keys first, then an answer.
      {"key x\nkey Space\nkey Up\nkey Alt+Q\nkey Tab\nkey Backspace\nkey n\n", AnswerNo},
  };
  for (const AnswerCase& c : cases) {
    freshRun(folder.string());
    EXPECT_EQ(answerTo(c.script), c.answer) << c.script;
  }
}

// On screen, left to right: Cancel (x 182..264), No (278..360), Yes (374..456),
// all from y 250 to 275.
TEST_F(DialogSaveQuestion, AnswersByClickOnAButton) {
  const AnswerCase cases[] = {
      {"click 415 262\n", AnswerYes},
      {"click 319 262\n", AnswerNo},
      {"click 223 262\n", AnswerCancel},
      {"click 375 251\n", AnswerYes},  // just inside the corner
      // Outside every button, or on a button's edge: ignored.
      {"click 100 100\nclick 300 230\nclick 374 262\nclick 415 275\nclick 270 262\nclick 319 262\n",
       AnswerNo},
      // Pressed on Yes, released on Cancel: the release counts.
      {"press 415 262\nrelease 223 262\n", AnswerCancel},
      // Pressed on Yes, released outside: nothing, until the next click.
      {"press 415 262\nrelease 415 300\nclick 223 262\n", AnswerCancel},
  };
  for (const AnswerCase& c : cases) {
    freshRun(folder.string());
    EXPECT_EQ(answerTo(c.script), c.answer) << c.script;
  }
}

TEST_F(DialogSaveQuestion, DrawsItsButtonsCancelNoYes) {
  scripted::scriptedLoad("key Esc\n");
  ui::askYesNoCancel();
  const int ids[] = {AnswerCancel, AnswerNo, AnswerYes};
  const int lefts[] = {182, 278, 374};
  const int hotKeys[] = {'C', 'N', 'Y'};
  for (int i = 0; i < 3; ++i) {
    const ButtonEntry& b = dialogKit.buttonTable[ids[i]];
    EXPECT_EQ(b.left, lefts[i]);
    EXPECT_EQ(b.right, lefts[i] + 82);
    EXPECT_EQ(b.top, 250);
    EXPECT_EQ(b.bottom, 275);
    EXPECT_EQ(b.hotKey, hotKeys[i]);
  }
  EXPECT_EQ(platform::pixelAt(300, 191), 15);  // the box stays for the caller to remove
}

TEST_F(DialogSaveQuestion, TypedAheadKeysAndAHeldButtonDoNotAnswer) {
  platform::pushKey("y");
  pointerModel.pointer.x = 415;
  pointerModel.pointer.y = 262;
  pointerModel.pointer.buttons = 1;
  EXPECT_EQ(answerTo("release 415 262\nkey n\n"), AnswerNo);
}

}  // namespace
