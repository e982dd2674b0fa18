// The pointer device model: readings, showing and hiding, keyboard mode.
#include <gtest/gtest.h>

#include "hosts/scripted/scripted_host.h"
#include "platform/host.h"
#include "platform/pointer.h"
#include "platform/poll.h"

namespace {

// The host is reset before the pointer model, and without a script it sends no pointer events, so
// tests can write the model directly and read it back.
class PointerDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    scripted::scriptedReset();
    platform::resetPointer();
  }
  void TearDown() override { platform::resetPointer(); }
};

// Each reading pumps the host; a run of quiet polls would count as waiting
// for input and end the scriptless run, so every reading starts afresh.
int read(int which) {
  platform::resetPolling();
  return platform::mouseStatus(which);
}

// The host with the chosen options has to be in place before mouseReset, which takes the presence
// of a device from it.
TEST_F(PointerDevice, ResetFindsTheHostsDeviceAndShowsItsPointer) {
  for (bool present : {true, false}) {
    ScriptedOptions options;
    options.pointerDevicePresent = present;
    scripted::scriptedReset(options);
    platform::resetPointer();
    platform::resetPolling();
    EXPECT_EQ(platform::mouseReset() != 0, present);
    EXPECT_EQ(pointerModel.pointer.present, present);
    EXPECT_EQ(pointerModel.pointer.shown, present);
  }
}

TEST_F(PointerDevice, WithoutADeviceEverythingReadsZeroAndStaysHidden) {
  // The position and button are set to non-zero values on purpose, so the zeros read below can
  // come only from the missing device.
  pointerModel.pointer.x = 100, pointerModel.pointer.y = 200, pointerModel.pointer.buttons = 1;
  platform::mouseShow();
  platform::showPointer();
  EXPECT_FALSE(pointerModel.pointer.shown);
  for (int which : {0, 1, 2}) EXPECT_EQ(read(which), 0) << which;
}

TEST_F(PointerDevice, ReadsPositionAndButtonsKeptOnTheScreen) {
  struct Case {
    int x, y, buttons, readX, readY;
  };
  // Positions are clamped to 0..639 and 0..479 when read: (-5, 900) reads as (0, 479) and (700,
  // -1) as (639, 0). Buttons pass through unchanged.
  for (Case c : {Case{100, 200, 1, 100, 200}, Case{639, 479, 6, 639, 479}, Case{-5, 900, 0, 0, 479},
                 Case{700, -1, 4, 639, 0}}) {
    pointerModel.pointer.present = true;
    pointerModel.pointer.x = c.x, pointerModel.pointer.y = c.y,
    pointerModel.pointer.buttons = c.buttons;
    EXPECT_EQ(read(1), c.readX);
    EXPECT_EQ(read(2), c.readY);
    EXPECT_EQ(read(0), c.buttons);
    // Selector 3 gives the buttons too, just as 0 does.
    EXPECT_EQ(read(3), c.buttons);
  }
}

TEST_F(PointerDevice, ShowPointerObeysKeyboardMode) {
  struct Case {
    int keyboardMode;
    bool shown;
  };
  for (Case c : {Case{0, true}, Case{1, false}}) {
    platform::resetPointer();
    pointerModel.pointer.present = true;
    pointerModel.keyboardMode = c.keyboardMode;
    platform::showPointer();
    EXPECT_EQ(pointerModel.pointer.shown, c.shown) << c.keyboardMode;
    // The second call must leave the result of the first alone; a toggle would fail here.
    platform::showPointer();
    EXPECT_EQ(pointerModel.pointer.shown, c.shown) << c.keyboardMode;
  }
}

TEST_F(PointerDevice, ShowAndHideAreIdempotent) {
  // A device must be marked present first, because without one mouseShow leaves the pointer
  // hidden.
  pointerModel.pointer.present = true;
  platform::mouseShow();
  platform::mouseShow();
  EXPECT_TRUE(pointerModel.pointer.shown);
  platform::mouseHide();
  platform::mouseHide();
  EXPECT_FALSE(pointerModel.pointer.shown);
}

}  // namespace
