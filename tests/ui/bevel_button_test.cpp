// Bevel frames, the three button kinds, their rectangles and hot letters,
// and the grey of a disabled button, checked on the screen model's pixels.
#include <gtest/gtest.h>

#include <set>

#include "platform/screen.h"
#include "ui/bevel_button.h"
#include "ui/dialog_area.h"
#include "ui/dialog_kit_state.h"

namespace {

// Each test starts on a cleared graphics screen with a reset button table, so a pixel that reads 0
// was either never drawn or drawn over in black.
class DialogButtons : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::resetScreen();
    platform::setScreenMode(ScreenMode::Graphics);
    ui::resetDialogKit();
  }
};

TEST_F(DialogButtons, RaisedBevelIsLightTopLeftDarkBottomRight) {
  ui::drawBevel(100, 100, 200, 150);
  // The frame is two pixels thick and grows outward from the given corners: ring 0 has its top at
  // y 100, ring 1 at y 99. The checks at 98 and 101 show that it goes no further out and that the
  // inside is not filled.
  for (int ring = 0; ring < 2; ++ring) {
    int x1 = 100 - ring, y1 = 100 - ring, x2 = 200 + ring, y2 = 150 + ring;
    EXPECT_EQ(platform::pixelAt(150, y1), 15);
    EXPECT_EQ(platform::pixelAt(x1, 125), 15);
    EXPECT_EQ(platform::pixelAt(150, y2), 8);
    EXPECT_EQ(platform::pixelAt(x2, 125), 8);
    EXPECT_EQ(platform::pixelAt(x2, y1), 8);  // the two mixed corners go dark
    EXPECT_EQ(platform::pixelAt(x1, y2), 8);
  }
  EXPECT_EQ(platform::pixelAt(150, 98), 0);
  EXPECT_EQ(platform::pixelAt(150, 101), 0);
}

TEST_F(DialogButtons, ExchangedCornersGiveASunkenFrameInside) {
  // With the larger corner first the rings step inward instead, so the second top line lies at y
  // 101 and the second right line at x 199. Nothing may spill outside the given corners.
  ui::drawBevel(200, 150, 100, 100);
  for (int ring = 0; ring < 2; ++ring) {
    EXPECT_EQ(platform::pixelAt(150, 100 + ring), 8);
    EXPECT_EQ(platform::pixelAt(100 + ring, 125), 8);
    EXPECT_EQ(platform::pixelAt(150, 150 - ring), 15);
    EXPECT_EQ(platform::pixelAt(200 - ring, 125), 15);
  }
  EXPECT_EQ(platform::pixelAt(150, 99), 0);
  EXPECT_EQ(platform::pixelAt(201, 125), 0);
  EXPECT_EQ(platform::pixelAt(150, 102), 0);
}

// Row and column are text cells counted from 1, 8 by 16 pixels each; the last four fields are the
// expected pixel rectangle.
struct RectangleCase {
  int kind, row, column;
  const char* label;
  int left, top, right, bottom;
};

TEST_F(DialogButtons, RectanglesFollowTheTextPosition) {
  // A push button's rectangle grows with its label: " Cancel " has 8 characters, so from column 25
  // the right edge is 8 * 33 = 264. For the other two kinds it covers just the mark left of the
  // label, whatever the label's length.
  const RectangleCase cases[] = {
      {PushButton, 17, 38, " OK ", 8 * 38 - 18, 16 * 17 - 22, 8 * (38 + 4), 16 * 17 + 3},
      {PushButton, 17, 25, " Cancel ", 182, 250, 264, 275},
      {RadioButton, 10, 20, "Normal", 8 * 20 - 34, 16 * 10 - 17, 8 * 20 - 19, 16 * 10 - 2},
      {CheckBox, 12, 30, "Undo", 8 * 30 - 33, 16 * 12 - 16, 8 * 30 - 20, 16 * 12 - 3},
  };
  int id = 0;
  for (const RectangleCase& c : cases) {
    ui::drawButton(id, c.kind, c.row, c.column, c.label, ButtonEnabled, 1);
    const ButtonEntry& b = dialogKit.buttonTable[id];
    EXPECT_EQ(b.state, ButtonEnabled);
    EXPECT_EQ(b.left, c.left) << c.label;
    EXPECT_EQ(b.top, c.top) << c.label;
    EXPECT_EQ(b.right, c.right) << c.label;
    EXPECT_EQ(b.bottom, c.bottom) << c.label;
    ++id;
  }
}

TEST_F(DialogButtons, HitTestIsStrictlyInside) {
  // The entry is filled in by hand, so the hit test is checked without any drawing. The edges
  // themselves miss: x counts from 11 to 29 and y from 21 to 39.
  dialogKit.buttonTable[5] = ButtonEntry{1, 10, 20, 30, 40, 0, 0};
  EXPECT_TRUE(ui::buttonHit(5, 11, 21));
  EXPECT_TRUE(ui::buttonHit(5, 29, 39));
  EXPECT_FALSE(ui::buttonHit(5, 10, 30));
  EXPECT_FALSE(ui::buttonHit(5, 30, 30));
  EXPECT_FALSE(ui::buttonHit(5, 20, 20));
  EXPECT_FALSE(ui::buttonHit(5, 20, 40));
}

TEST_F(DialogButtons, HotLetterIsUpperCasedAndUnderlined) {
  // The hot position counts characters from 1, spaces included, so 4 picks the "n".
  ui::drawButton(3, PushButton, 17, 37, "   no   ", ButtonEnabled, 4);
  EXPECT_EQ(dialogKit.buttonTable[3].hotPosition, 4);
  EXPECT_EQ(dialogKit.buttonTable[3].hotKey, 'N');
  // Here x is 328, which puts the underline at 311 to 318, eight pixels wide, on y 269 within the
  // text row.
  int x = 8 * (4 + 37), y = 16 * 17 - 3;
  for (int px = x - 17; px <= x - 10; ++px) EXPECT_EQ(platform::pixelAt(px, y), 15) << px;
  EXPECT_EQ(platform::pixelAt(x - 18, y), 0);
  EXPECT_EQ(platform::pixelAt(x - 9, y), 0);
}

TEST_F(DialogButtons, NoHotLetterMeansNoUnderline) {
  ui::drawButton(4, PushButton, 5, 10, "    ", ButtonEnabled, 0);
  EXPECT_EQ(dialogKit.buttonTable[4].hotPosition, 0);
  EXPECT_EQ(dialogKit.buttonTable[4].hotKey, 0);
  // The label is all spaces, so a lit pixel here could only be an underline. The scan stops at
  // 111, just before the button's right edge at 112.
  for (int px = 8 * 10 - 10; px < 8 * 14; ++px)
    EXPECT_EQ(platform::pixelAt(px, 16 * 5 - 3), 0) << px;
}

TEST_F(DialogButtons, RadioButtonRedrawnUnselectedLosesItsDot) {
  const int row = 10, column = 20, cx = 8 * column - 26, cy = 16 * row - 9;
  ui::drawButton(7, RadioButton, row, column, "Normal", ButtonSelected, 1);
  EXPECT_EQ(platform::pixelAt(cx, cy), 15);
  EXPECT_EQ(platform::pixelAt(cx + 1, cy), 15);
  EXPECT_EQ(platform::pixelAt(cx + 6, cy), 15);
  // The second call draws over the first with no clearing between, so the button itself has to
  // wipe the old dot.
  ui::drawButton(7, RadioButton, row, column, "Normal", ButtonEnabled, 1);
  for (int dy = -4; dy <= 4; ++dy) {
    for (int dx = -4; dx <= 4; ++dx) {
      if (dx * dx + dy * dy > 16) continue;  // the ring of radius 6 starts here
      EXPECT_EQ(platform::pixelAt(cx + dx, cy + dy), 0) << dx << "," << dy;
    }
  }
  EXPECT_EQ(platform::pixelAt(cx + 6, cy), 15);
  EXPECT_EQ(platform::pixelAt(cx, cy - 6), 15);
  EXPECT_EQ(dialogKit.buttonTable[7].state, ButtonEnabled);
}

TEST_F(DialogButtons, CheckBoxRedrawnUncheckedLosesItsCross) {
  const int row = 12, column = 30;
  const int left = 8 * column - 33, top = 16 * row - 16, right = 8 * column - 20;
  const int bottom = 16 * row - 3;
  ui::drawButton(8, CheckBox, row, column, "Undo", ButtonSelected, 1);
  EXPECT_EQ(platform::pixelAt(left + 3, top + 3), 15);
  EXPECT_EQ(platform::pixelAt(right - 3, top + 3), 15);
  ui::drawButton(8, CheckBox, row, column, "Undo", ButtonEnabled, 1);
  // The whole inside must be black again, not just the two probed points of the cross, while the
  // box's own edges stay white.
  for (int y = top + 1; y < bottom; ++y) {
    for (int x = left + 1; x < right; ++x) EXPECT_EQ(platform::pixelAt(x, y), 0) << x << "," << y;
  }
  EXPECT_EQ(platform::pixelAt(left, top + 5), 15);
  EXPECT_EQ(platform::pixelAt(right, bottom), 15);
}

// Every non-black pixel in the rectangle, as a set of attributes.
std::set<int> coloursIn(int x1, int y1, int x2, int y2) {
  // Both corners count as inside. Comparing the result with {8} also fails when nothing was drawn,
  // because the set is then empty.
  std::set<int> colours;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      if (platform::pixelAt(x, y) != 0) colours.insert(platform::pixelAt(x, y));
    }
  }
  return colours;
}

TEST_F(DialogButtons, DisabledButtonsAreGreyButThePushBevelKeepsItsColours) {
  const int row = 8, column = 20, length = 6;
  const int textLeft = 8 * column - 8, textTop = 16 * row - 16;
  for (int kind : {PushButton, RadioButton, CheckBox}) {
    // All three kinds are drawn at the same place, so pixels left from the previous kind could add
    // their colours to the sets below.
    platform::resetScreen();
    platform::setScreenMode(ScreenMode::Graphics);
    ui::drawButton(2, kind, row, column, "Square", ButtonDisabled, 1);
    EXPECT_EQ(dialogKit.buttonTable[2].state, ButtonDisabled);
    EXPECT_EQ(dialogKit.buttonTable[2].hotKey, 'S');
    // The label and its underline.
    EXPECT_EQ(coloursIn(textLeft, textTop, textLeft + 8 * length - 1, textTop + 15),
              std::set<int>{8})
        << "kind " << kind;
    EXPECT_EQ(platform::pixelAt(8 * (1 + column) - 12, 16 * row - 3), 8);
    if (kind == PushButton) {
      const ButtonEntry& b = dialogKit.buttonTable[2];
      // Five pixels in from the left keeps the probe away from the corner, where the light and
      // dark sides meet.
      EXPECT_EQ(platform::pixelAt(b.left + 5, b.top), 15);
      EXPECT_EQ(platform::pixelAt(b.left + 5, b.bottom), 8);
    } else {
      // This strip, x 126 to 141, holds the ring or the box and ends before the label starts at
      // 152.
      EXPECT_EQ(coloursIn(8 * column - 34, textTop, 8 * column - 19, textTop + 15),
                std::set<int>{8})
          << "kind " << kind;
    }
    // The text colour is shared screen state: if the grey stayed set, text printed later would be
    // grey too.
    EXPECT_EQ(screen.textColor, 15);
  }
}

}  // namespace
