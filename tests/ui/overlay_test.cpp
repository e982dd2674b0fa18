// An overlay puts back everything of the loop it covered, whole: the pixels,
// the dialog kit (buttons and the save area), the key buffer, the text
// cursor and colour and the pointer's visibility.
#include "ui/overlay.h"

#include <gtest/gtest.h>

#include "platform/pointer.h"
#include "platform/screen.h"
#include "tests/ui/dialog_fixture.h"
#include "ui/bevel_button.h"
#include "ui/dialog_area.h"

namespace {

using Overlay = DialogTest;

TEST_F(Overlay, EverythingItDisturbsComesBackWhole) {
  drawBusyScreen();
  ui::drawButton(1, PushButton, 20, 10, "  Go  ", ButtonEnabled, 3);
  ui::saveDialogArea(EntryBox);
  platform::pushKey("a");
  platform::pushKey("b");
  platform::locateText(7, 9);
  platform::setTextColor(4);
  platform::mouseShow();
  const Screen before = screen;
  const DialogKitState kit = dialogKit;
  const KeyboardModel keys = keyboardModel;

  const CoveredLoop loop = ui::keepCoveredLoop(CentredBox);
  platform::fillBox(0, 0, 639, 479, 2);
  ui::drawButton(1, PushButton, 17, 49, "  Yes   ", ButtonEnabled, 3);
  ui::saveDialogArea(CentredBox);
  platform::clearKeyBuffer();
  platform::pushKey("y");
  platform::locateText(14, 24);
  platform::setTextColor(15);
  platform::mouseHide();
  platform::fillBox(CentredBox.left, CentredBox.top, CentredBox.right, CentredBox.bottom, 1);
  ui::putCoveredLoopBack(loop);

  for (int y = CentredBox.top; y <= CentredBox.bottom; ++y)
    for (int x = CentredBox.left; x <= CentredBox.right; ++x)
      ASSERT_EQ(platform::pixelAt(x, y), before.pixels[y * ScreenWidth + x]) << x << "," << y;
  EXPECT_TRUE(dialogKit == kit);
  EXPECT_TRUE(keyboardModel == keys);
  EXPECT_EQ(screen.cursorRow, 7);
  EXPECT_EQ(screen.cursorColumn, 9);
  EXPECT_EQ(screen.textColor, 4);
  EXPECT_TRUE(pointerModel.pointer.shown);
}

}  // namespace
