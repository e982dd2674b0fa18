// The palette, the screen mode, the frame in true colour, the key buffer,
// the clock and the random generator.
#include <string>
#include <vector>

#include "hosts/scripted/scripted_host.h"
#include "platform/clock_random.h"
#include "platform/control_flow.h"
#include "platform/frame_rgb.h"
#include "platform/host.h"
#include "tests/platform/screen_fixture.h"

namespace {

using Services = ScreenTest;

// One read of the key buffer. The polling state is cleared first, so the
// scripted host never sees an idle program and ends the run.
std::string readOneKey() {
  platform::resetPolling();
  return platform::readKey();
}

// Red is in the lowest byte, then green, then blue. The parts are not checked, so a test can pack
// 64 or 200 and leave the refusal to setPalette.
constexpr PackedColor pack(int red, int green, int blue) {
  return red + 256 * green + 65536 * blue;
}

TEST_F(Services, PaletteArgumentsOutOfRangeAreIllegal) {
  struct Case {
    const char* name;
    int attribute;
    PackedColor color;
    int error;
  };
  // Attributes run from 0 to 15 and each colour part from 0 to 63; the last two cases are the
  // accepted ends of both ranges.
  for (Case c : {Case{"attribute 16", 16, 0, IllegalFunctionCall},
                 Case{"attribute -1", -1, 0, IllegalFunctionCall},
                 Case{"red 64", 0, pack(64, 0, 0), IllegalFunctionCall},
                 Case{"green 64", 0, pack(0, 64, 0), IllegalFunctionCall},
                 Case{"blue 64", 0, pack(0, 0, 64), IllegalFunctionCall},
                 Case{"negative colour", 0, -1, IllegalFunctionCall},
                 Case{"white on 15", 15, pack(63, 63, 63), 0}, Case{"black on 0", 0, 0, 0}}) {
    EXPECT_EQ(errorOf([&] { platform::setPalette(c.attribute, c.color); }), c.error) << c.name;
  }
  // Only entry 9 is bad, with a blue of 200. The entries before it are good, so the comparison
  // below fails if they are stored before the whole array has been checked.
  std::array<PackedColor, 16> colors = GamePalette;
  colors[9] = pack(0, 0, 200);
  auto before = screen.palette;
  EXPECT_EQ(errorOf([&] { platform::setPalette(colors); }), IllegalFunctionCall);
  EXPECT_EQ(screen.palette, before);
}

TEST_F(Services, PalettesAreSetWholeOrByEntry) {
  platform::setPalette(GamePalette);
  EXPECT_EQ(screen.palette, GamePalette);
  // 6440 is 40 + 25 * 256, so red 40 and green 25; 4128831 is 63 + 63 * 65536, full red and blue
  // without green.
  EXPECT_EQ(GamePalette[2], 6440);
  EXPECT_EQ(GamePalette[14], 4128831);
  platform::setPalette(5, pack(1, 2, 3));
  EXPECT_EQ(screen.palette[5], pack(1, 2, 3));
  // Without arguments the default palette comes back, undoing both the game's colours and the
  // single entry set above.
  platform::setPalette();
  EXPECT_EQ(screen.palette[0], 0);
  EXPECT_EQ(screen.palette[1], pack(0, 0, 42));
  EXPECT_EQ(screen.palette[6], pack(42, 21, 0));
  EXPECT_EQ(screen.palette[15], pack(63, 63, 63));
}

TEST_F(Services, GraphicsModeStartsCleanAndTextModeLeaves) {
  // Pixels, text colour, cursor and palette are all moved off their defaults first, so the checks
  // show that entering graphics mode resets each of them.
  platform::fillBox(0, 0, 100, 100, 5);
  platform::setTextColor(3);
  platform::locateText(9, 9);
  platform::setPalette(GamePalette);
  platform::setScreenMode(ScreenMode::Graphics);
  EXPECT_EQ(screen.mode, ScreenMode::Graphics);
  EXPECT_EQ(litPixels(), 0);
  EXPECT_EQ(screen.textColor, 15);
  EXPECT_EQ(screen.cursorRow, 1);
  EXPECT_EQ(screen.cursorColumn, 1);
  EXPECT_EQ(screen.palette[15], pack(63, 63, 63));
  EXPECT_EQ(screen.palette[1], pack(0, 0, 42));
  platform::setScreenMode(ScreenMode::Text);
  EXPECT_EQ(screen.mode, ScreenMode::Text);
}

TEST_F(Services, NoDisplayRaisesItsOwnError) {
  ScriptedOptions options;
  options.displayAvailable = false;
  scripted::scriptedReset(options);
  EXPECT_EQ(errorOf([] { platform::setScreenMode(ScreenMode::Graphics); }), DisplayUnavailable);
  // The error must come before the mode is stored, so a failed switch leaves the screen in text
  // mode.
  EXPECT_EQ(screen.mode, ScreenMode::Text);
  scripted::scriptedReset();
}

TEST_F(Services, ResetScreenRestoresTheStart) {
  platform::fillBox(0, 0, 10, 10, 5);
  platform::setTextColor(3);
  platform::locateText(9, 9);
  // The count is the one value that must not look the same after a reset, so code comparing it
  // with an earlier count can tell that the frame was cleared.
  auto count = screen.changeCount;
  platform::resetScreen();
  EXPECT_EQ(litPixels(), 0);
  EXPECT_EQ(screen.textColor, 15);
  EXPECT_EQ(screen.cursorRow, 1);
  EXPECT_EQ(screen.mode, ScreenMode::Text);
  EXPECT_NE(screen.changeCount, count);
}

TEST_F(Services, FrameToRgbScalesSixBitsToEight) {
  platform::setPalette(GamePalette);
  platform::setPixel(0, 0, 10);  // orange 63, 40, 0
  platform::setPixel(639, 479, 15);
  // frameToRgb is given a bare pointer and no size, so the buffer must hold a full screen of
  // pixels.
  std::vector<std::uint32_t> rgb(ScreenWidth * ScreenHeight);
  platform::frameToRgb(screen, rgb.data());
  // Red moves from the low byte of the palette colour to the third byte of the pixel, and the top
  // byte is always FF. Green 40 becomes 40 * 255 / 63 = 161.9, cut to 161, which is A1.
  EXPECT_EQ(rgb[0], 0xFFFFA100u);
  EXPECT_EQ(rgb[1], 0xFF000000u);
  EXPECT_EQ(rgb.back(), 0xFFFFFFFFu);
  EXPECT_EQ(platform::paletteToRgb(pack(20, 20, 20)), 0xFF505050u);
}

TEST_F(Services, KeysComeOutInTheOrderTheyWentIn) {
  // Special keys are two characters, a zero and a scan code. The length has to be given, since a
  // string built from the bare literal would end at the zero and be empty, which is what readKey
  // returns for no key.
  const std::string up("\0H", 2), altX("\0-", 2);
  EXPECT_FALSE(platform::keyWaiting());
  EXPECT_EQ(readOneKey(), "");
  for (const std::string& key : {std::string("a"), up, std::string("\r"), altX})
    platform::pushKey(key);
  EXPECT_TRUE(platform::keyWaiting());
  EXPECT_EQ(readOneKey(), "a");
  std::string arrow = readOneKey();
  ASSERT_EQ(arrow.size(), 2u);
  EXPECT_EQ(arrow[0], '\0');
  EXPECT_EQ(arrow[1], 72);
  EXPECT_EQ(readOneKey(), "\r");
  EXPECT_EQ(readOneKey(), altX);
  EXPECT_EQ(readOneKey(), "");
  EXPECT_FALSE(platform::keyWaiting());
  platform::pushKey("q");
  // Clearing drops keys that are already waiting, so the q is never read.
  platform::clearKeyBuffer();
  EXPECT_EQ(readOneKey(), "");
}

TEST_F(Services, ArrowKeysFromTheHostReadAsTheirScanCodes) {
  // Unlike the test above, this one calls readKey directly: readOneKey resets the polling state
  // each time, and the host would never see the program idle and hand over its keys.
  scripted::scriptedLoad("key Up\nkey Down\nkey Left\nkey Right\n");
  std::vector<int> scanCodes;
  try {
    // The host hands over one key at each poll that finds the program idle.
    for (int poll = 0; poll < 100 && scanCodes.size() < 4; ++poll) {
      std::string key = platform::readKey();
      if (key.empty()) continue;
      ASSERT_EQ(key.size(), 2u);
      EXPECT_EQ(key[0], '\0');
      scanCodes.push_back(key[1]);
    }
  } catch (const ProgramEnd&) {}
  EXPECT_EQ(scanCodes, (std::vector<int>{72, 80, 75, 77}));
}

TEST_F(Services, TheClockCountsWholeTicksAndWrapsAtMidnight) {
  // The clock moves in steps of 1/18.2 second, about 0.055, and drops the part of a step: 0.05
  // still reads 0, while 0.06 reads one tick.
  const float tick = static_cast<float>(1 / 18.2);
  struct Case {
    double seconds;
    float timer;
  };
  // A day has 86400 * 18.2 = 1572480 ticks, so 1572479 is the last one before the clock returns to
  // 0. A time just before zero, -0.01, counts as the end of the previous day and reads that last
  // tick.
  for (Case c : {Case{0.0, 0.0f}, Case{0.05, 0.0f}, Case{0.06, tick}, Case{43200.0, 43200.0f},
                 Case{43200.05, 43200.0f}, Case{86399.99, static_cast<float>(1572479 / 18.2)},
                 Case{86400.0, 0.0f}, Case{86400.06, tick},
                 Case{-0.01, static_cast<float>(1572479 / 18.2)}}) {
    EXPECT_FLOAT_EQ(platform::timerFromSeconds(c.seconds), c.timer) << c.seconds;
  }
}

TEST_F(Services, TheClockFollowsTheHostAcrossMidnight) {
  ScriptedOptions options;
  options.startSecondsOfDay = 86399.99;
  scripted::scriptedReset(options);
  EXPECT_FLOAT_EQ(platform::timerSeconds(), static_cast<float>(1572479 / 18.2));
  // 86399.99 + 0.07 is 0.06 seconds past midnight, just over one tick.
  host::sleep(0.07);
  EXPECT_FLOAT_EQ(platform::timerSeconds(), static_cast<float>(1 / 18.2));
  scripted::scriptedReset();
}

TEST_F(Services, RandomNumbersLieInTheUnitIntervalAndFollowTheSeed) {
  for (double seed : {0.0, 43200.0, 86399.945, -1.5}) {
    platform::randomSeed(seed);
    double sum = 0;
    for (int i = 0; i < 20000; ++i) {
      float r = platform::randomUnit();
      ASSERT_GE(r, 0.0f) << seed;
      ASSERT_LT(r, 1.0f) << seed;
      sum += r;
    }
    // The mean of 20000 even draws strays by about 0.002, so 0.02 is a wide margin, and with fixed
    // seeds the result is the same on each run.
    EXPECT_NEAR(sum / 20000, 0.5, 0.02) << seed;
  }
  // Seeds again on each call, so a sequence depends on the seed alone and not on numbers drawn
  // earlier.
  auto sequence = [](double seed) {
    platform::randomSeed(seed);
    std::vector<float> numbers;
    for (int i = 0; i < 8; ++i) numbers.push_back(platform::randomUnit());
    return numbers;
  };
  EXPECT_EQ(sequence(1234.5), sequence(1234.5));
  // Seeds one clock tick apart must already give different numbers.
  EXPECT_NE(sequence(1234.5), sequence(1234.5 + 1 / 18.2));
  // A reset returns the generator to a fixed start, whatever seed came before it.
  platform::resetRandom();
  float first = platform::randomUnit();
  platform::resetRandom();
  EXPECT_EQ(platform::randomUnit(), first);
}

// Each 6-bit component scales to 8 bits on its own, 63 to full 255, in
// its own byte of the pixel.
TEST_F(Services, EveryComponentScalesUpToItsTop) {
  // Scaling by 255 / 63 drops the fraction: 1 becomes 4, 31 becomes 125, 32 becomes 129 and 62
  // becomes 250. Different values in the three parts of one colour would show up swapped bytes.
  const struct {
    int r, g, b;
    std::uint32_t rgb;
  } cases[] = {{63, 0, 0, 0xFFFF0000u},   {0, 63, 0, 0xFF00FF00u},  {0, 0, 63, 0xFF0000FFu},
               {63, 63, 63, 0xFFFFFFFFu}, {1, 31, 32, 0xFF047D81u}, {62, 0, 0, 0xFFFA0000u}};
  for (const auto& c : cases)
    EXPECT_EQ(platform::paletteToRgb(pack(c.r, c.g, c.b)), c.rgb)
        << c.r << "," << c.g << "," << c.b;
}

}  // namespace
