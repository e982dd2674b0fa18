// The message box's text read back from the frame, as the browser page
// announces it: the box the game draws reads as its text while it shows,
// and the same text without the box's button reads as no message.
#include <gtest/gtest.h>

#include <string>

#include "hosts/scripted/scripted_host.h"
#include "hosts/web/message_text.h"
#include "tests/platform/screen_fixture.h"
#include "ui/message_box.h"

namespace {

class MessageText : public ScreenTest {};

TEST_F(MessageText, ReadsTheMessageWhileTheBoxShows) {
  std::string read = "not read";
  ScriptedOptions options;
  options.onShot = [&](const ScriptCommand&) { read = messageText::shownMessage(); };
  scripted::scriptedReset(options);
  scripted::scriptedLoad("shot box.png\nkey Enter\n");
  EXPECT_EQ(messageText::shownMessage(), "");
  ui::showMessage("Can't save.");
  EXPECT_EQ(read, "Can't save.");
  EXPECT_EQ(messageText::shownMessage(), "") << "the box has gone";
}

TEST_F(MessageText, TextWithoutTheButtonIsNoMessage) {
  platform::locateText(messageText::TextRow, messageText::TextColumn);
  platform::printText("You did it!", false);
  EXPECT_EQ(messageText::shownMessage(), "");
}

TEST(MessageTextUtf8, GivesThePageUnicode) {
  EXPECT_EQ(messageText::utf8("Can't save."), "Can't save.");
  EXPECT_EQ(messageText::utf8("\x82t\xE9"), "\xC3\xA9t\xCE\x98");  // e acute, Theta
}

}  // namespace
