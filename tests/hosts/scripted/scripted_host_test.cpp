// The scripted host: when script commands reach the program, the virtual
// clock, the end of a run and its safety nets, and the files it writes.
#include <gtest/gtest.h>
#include <png.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "hosts/scripted/frame_files.h"
#include "hosts/scripted/scripted_host.h"
#include "platform/clock_random.h"
#include "platform/control_flow.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/pointer.h"
#include "platform/poll.h"
#include "platform/screen.h"
#include "platform/wake_deadline.h"

namespace {

namespace fs = std::filesystem;

// A folder of the test's own (mkdtemp, so two runs at once never meet),
// removed with everything in it when the test ends.
struct TempFolder {
  fs::path path;
  TempFolder() {
    // mkdtemp writes the final name over the X's, so it needs a string it may change.
    std::string pattern = (fs::temp_directory_path() / "quarnex-host-XXXXXX").string();
    if (mkdtemp(pattern.data())) path = pattern;
  }
  ~TempFolder() {
    // Taking the error code keeps remove_all from throwing out of a destructor on a file system
    // error.
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

// Drives the host by direct polls, without the program around it. Keyboard, pointer, screen and
// host state are shared by the whole process, so each test starts by resetting them.
class ScriptedHost : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::resetPolling();
    platform::clearKeyBuffer();
    platform::resetPointer();
    platform::resetScreen();
    scripted::scriptedReset();
  }
  // Drops the script, options and handlers a test leaves behind, so that they do not reach the
  // next one.
  void TearDown() override { scripted::scriptedReset(); }

  // The keys waiting, read without letting the host deliver more.
  static std::string takeKeys() {
    std::string keys;
    while (platform::keyWaiting()) {
      // readKey can poll the host itself, so the polling state is set back before each read;
      // otherwise emptying the buffer could bring in the next script command.
      platform::resetPolling();
      keys += platform::readKey();
    }
    return keys;
  }

  // Turns the exception that ends a run into its exit code, or -1 when the poll returns normally.
  // It takes a plain function pointer, so a lambda passed here cannot capture.
  static int endCode(void (*poll)()) {
    try {
      poll();
    } catch (const ProgramEnd& end) {
      return end.exitCode;
    }
    return -1;
  }
};

// The flag tells the host whether the program is waiting for input. Most script commands move on
// only when it is true.
void idlePoll() { host::pump(true); }
void busyPoll() { host::pump(false); }

TEST_F(ScriptedHost, KeysArriveOnlyAtIdlePolls) {
  scripted::scriptedLoad("key a\ntype bc\n");
  for (int i = 0; i < 5; ++i) busyPoll();
  EXPECT_FALSE(platform::keyWaiting());
  idlePoll();
  EXPECT_EQ(takeKeys(), "a");
  idlePoll();
  EXPECT_EQ(takeKeys(), "bc");  // type puts all its characters in at once
}

TEST_F(ScriptedHost, TheFirstPollAfterASleepTakesAnEvent) {
  scripted::scriptedLoad("key a\nkey b\n");
  // A sleep counts as waiting for one poll, so a program that sleeps between busy polls still gets
  // its input. The second busy poll below has no sleep before it and leaves b in the script.
  host::sleep(0.02);
  busyPoll();
  EXPECT_EQ(takeKeys(), "a");
  busyPoll();
  EXPECT_FALSE(platform::keyWaiting());
}

TEST_F(ScriptedHost, AClickIsThreePollsWorthOfTransitions) {
  scripted::scriptedLoad("click 100 200\n");
  struct Seen {
    int x, y, buttons;
  };
  // A click is a move with the button up, then the press, then the release. Each takes an idle
  // poll of its own, so a program that samples the pointer sees all three states.
  const Seen expected[] = {{100, 200, 0}, {100, 200, 1}, {100, 200, 0}};
  for (const Seen& step : expected) {
    busyPoll();  // nothing moves while the program is busy
    idlePoll();
    EXPECT_EQ(pointerModel.pointer.x, step.x);
    EXPECT_EQ(pointerModel.pointer.y, step.y);
    EXPECT_EQ(pointerModel.pointer.buttons, step.buttons);
  }
  EXPECT_EQ(scripted::scriptedCommandsLeft(), 0u);
}

TEST_F(ScriptedHost, PointerStepsAreOnePollEach) {
  scripted::scriptedLoad("press 1 2\nmove 3 4\nrelease 5 6\n");
  // A move keeps the button as it was, so the middle step is a drag with the button still down.
  const int expected[][3] = {{1, 2, 1}, {3, 4, 1}, {5, 6, 0}};
  for (const auto& step : expected) {
    idlePoll();
    EXPECT_EQ(pointerModel.pointer.x, step[0]);
    EXPECT_EQ(pointerModel.pointer.y, step[1]);
    EXPECT_EQ(pointerModel.pointer.buttons, step[2]);
  }
}

TEST_F(ScriptedHost, ShotWaitsForAnIdlePollAfterWhatCameBefore) {
  TempFolder temp;
  const fs::path& folder = temp.path;
  ScriptedOptions options;
  options.outputDirectory = folder.string();
  scripted::scriptedReset(options);
  scripted::scriptedLoad("key a\nshot frame.png\ndump frame.att\n");
  idlePoll();
  EXPECT_FALSE(fs::exists(folder / "frame.png"));  // the key took that poll
  host::sleep(0.02);
  busyPoll();  // a poll after a sleep takes events, but no shots
  EXPECT_FALSE(fs::exists(folder / "frame.png"));
  // Shots and dumps take no poll of their own: this one writes both files, finds nothing left and
  // ends the run with code 0.
  EXPECT_EQ(endCode(idlePoll), 0);  // both written, then the script has run out
  EXPECT_TRUE(fs::exists(folder / "frame.png"));
  // 640 * 480 = 307200, one byte for each pixel.
  EXPECT_EQ(fs::file_size(folder / "frame.att"), 307200u);
}

TEST_F(ScriptedHost, AShotHookTakesTheShotInsteadOfAFile) {
  TempFolder temp;
  const fs::path& folder = temp.path;
  // Static, so that the hook can reach it without a capture; it outlives the test, which is why it
  // is cleared first.
  static std::vector<std::string> seen;
  seen.clear();
  ScriptedOptions options;
  options.outputDirectory = folder.string();
  options.onShot = [](const ScriptCommand& c) { seen.push_back(std::to_string(c.line) + c.text); };
  scripted::scriptedReset(options);
  scripted::scriptedLoad("key a\nshot one.png\n# a comment\nshot two.png\n");
  idlePoll();
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(endCode(idlePoll), 0);
  EXPECT_EQ(seen, (std::vector<std::string>{"2one.png", "4two.png"}));
  EXPECT_FALSE(fs::exists(folder / "one.png"));
}

TEST_F(ScriptedHost, WaitAdvancesTheClockInSmallStepsAtIdlePolls) {
  scripted::scriptedLoad("wait 0.2\nkey a\n");
  busyPoll();
  EXPECT_EQ(scripted::scriptedElapsedSeconds(), 0);
  // A wait of 0.2 seconds is spent in four steps of 0.05, one for each idle poll, and the key
  // after it has to wait for the fifth.
  for (int i = 1; i <= 4; ++i) {
    idlePoll();
    EXPECT_NEAR(scripted::scriptedElapsedSeconds(), 0.05 * i, 1e-9);
    EXPECT_FALSE(platform::keyWaiting());
  }
  idlePoll();
  EXPECT_EQ(takeKeys(), "a");
}

TEST_F(ScriptedHost, AWakeDeadlineIsTakenAtTheFirstStepPastIt) {
  scripted::scriptedLoad("wait 1\n");
  // The deadline's tick is at 0.5495 s: the step that ends at 0.55 takes it.
  platform::wakeWhenTimerReaches(platform::timerFromSeconds(12 * 3600.0 + 0.5) + 0.01f);
  // Ten steps of 0.05 stop at 0.50, short of the deadline, which therefore stays set. The eleventh
  // reaches 0.55, counts one wake and clears it.
  for (int i = 1; i <= 10; ++i) idlePoll();
  EXPECT_NEAR(scripted::scriptedElapsedSeconds(), 0.5, 1e-9);
  EXPECT_TRUE(platform::wakeDeadlineSet());
  idlePoll();
  EXPECT_EQ(scripted::scriptedDeadlineWakes(), 1);
  EXPECT_FALSE(platform::wakeDeadlineSet());
}

TEST_F(ScriptedHost, AWaitingLoopSeesTheScriptThroughReadKey) {
  scripted::scriptedLoad("wait 1\nkey x\n");
  std::string key;
  while (key.empty()) key = platform::readKey();
  EXPECT_EQ(key, "x");
  // The loop never sleeps: reading an empty keyboard is itself what lets the virtual second pass.
  EXPECT_NEAR(scripted::scriptedElapsedSeconds(), 1.0, 1e-9);
}

TEST_F(ScriptedHost, ClockStartsAtNoonAndSleepsAdvanceIt) {
  EXPECT_DOUBLE_EQ(host::secondsSinceMidnight(), 12 * 3600.0);
  host::sleep(1.5);
  EXPECT_DOUBLE_EQ(host::secondsSinceMidnight(), 12 * 3600.0 + 1.5);
  EXPECT_DOUBLE_EQ(scripted::scriptedElapsedSeconds(), 1.5);
}

TEST_F(ScriptedHost, ClockWrapsAtMidnight) {
  scripted::scriptedLoad("time 23:59:59\n");
  EXPECT_DOUBLE_EQ(host::secondsSinceMidnight(), 86399);
  host::sleep(2);
  // 86399 + 2 = 86401, which is one second past midnight.
  EXPECT_NEAR(host::secondsSinceMidnight(), 1, 1e-9);
}

TEST_F(ScriptedHost, PointerDeviceFollowsTheOptionsAndNomouse) {
  EXPECT_TRUE(host::pointerDevicePresent());
  // Either the script or the options can take the pointer away. Here the options still allow it
  // and the script alone removes it.
  scripted::scriptedLoad("nomouse\n");
  EXPECT_FALSE(host::pointerDevicePresent());
  ScriptedOptions options;
  options.pointerDevicePresent = false;
  scripted::scriptedReset(options);
  EXPECT_FALSE(host::pointerDevicePresent());
}

TEST_F(ScriptedHost, TheRunEndsWhenTheScriptHasRunOutAndTheProgramIsIdle) {
  scripted::scriptedLoad("key a\n");
  busyPoll();
  idlePoll();
  busyPoll();  // a busy program is never cut short
  // The last command does not end the run. That takes a further idle poll, which gives the program
  // time to act on the key.
  EXPECT_EQ(endCode(idlePoll), 0);
}

TEST_F(ScriptedHost, AProgramThatNeverWaitsIsStopped) {
  ScriptedOptions options;
  options.maxPollsWithoutProgress = 100;
  scripted::scriptedReset(options);
  scripted::scriptedLoad("key a\n");
  // One hundred busy polls without progress are still within the limit; the next one ends the run
  // with the stuck code. The waiting key does not help, because busy polls never deliver it.
  for (int i = 0; i < 100; ++i) busyPoll();
  EXPECT_EQ(endCode(busyPoll), ScriptedStuckExitCode);
}

TEST_F(ScriptedHost, AProgramThatSleepsForEverIsStopped) {
  ScriptedOptions options;
  options.maxVirtualSeconds = 10;
  scripted::scriptedReset(options);
  // The limit is checked inside the sleep, so a single sleep of 11 seconds against a limit of 10
  // ends the run without a further poll.
  EXPECT_EQ(endCode([] { host::sleep(11); }), ScriptedStuckExitCode);
}

int closeCalls = 0;

TEST_F(ScriptedHost, CloseEndsTheRunUnlessAHandlerIsInstalled) {
  scripted::scriptedLoad("close\n");
  EXPECT_FALSE(host::quitRequested());
  // Without a handler, close ends the run as a normal exit, and the quit request stays set
  // afterwards.
  EXPECT_EQ(endCode(idlePoll), 0);
  EXPECT_TRUE(host::quitRequested());

  scripted::scriptedReset();
  closeCalls = 0;
  host::setCloseHandler([] { ++closeCalls; });
  // With a handler installed the run goes on. Close uses up its idle poll, so the key arrives with
  // the one after.
  scripted::scriptedLoad("close\nkey a\n");
  idlePoll();
  EXPECT_EQ(closeCalls, 1);
  EXPECT_TRUE(host::quitRequested());
  idlePoll();
  EXPECT_EQ(takeKeys(), "a");
}

int keepCalls = 0;

// `hide` is no event: it waits for an idle poll like `shot`, calls the keep
// handler there and lets the same poll go on with the next command.
TEST_F(ScriptedHost, HideCallsTheKeepHandlerAtAnIdlePollAndTakesNoPoll) {
  keepCalls = 0;
  // Installed after SetUp's reset, because a reset removes the keep handler.
  host::setKeepHandler([] { ++keepCalls; });
  scripted::scriptedLoad("hide\nkey a\n");
  for (int i = 0; i < 3; ++i) busyPoll();
  EXPECT_EQ(keepCalls, 0);
  idlePoll();
  EXPECT_EQ(keepCalls, 1);
  EXPECT_EQ(takeKeys(), "a");
  EXPECT_EQ(scripted::scriptedElapsedSeconds(), 0);

  scripted::scriptedReset();  // no handler: nothing happens, and the script runs out
  scripted::scriptedLoad("hide\n");
  EXPECT_EQ(endCode(idlePoll), 0);
}

TEST_F(ScriptedHost, AKeepHandlerThatPollsEndsTheRun) {
  const struct {
    const char* what;
    void (*handler)();
  } cases[] = {{"a poll", [] { host::pump(false); }}, {"a sleep", [] { host::sleep(0.1); }}};
  // The keep handler is called from within a poll and must return without polling or sleeping.
  // Either one ends the run with the stuck code, so the host is reset before each case.
  for (const auto& c : cases) {
    scripted::scriptedReset();
    host::setKeepHandler(c.handler);
    scripted::scriptedLoad("hide\nkey a\n");
    EXPECT_EQ(endCode(idlePoll), ScriptedStuckExitCode) << c.what;
  }
}

// Reads a PNG back as 8-bit RGB.
std::vector<png_byte> readPng(const fs::path& path, png_uint_32& width, png_uint_32& height) {
  png_image image{};
  // libpng's simplified reader needs a zeroed structure with the version filled in before the
  // first call.
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.string().c_str())) return {};
  // Set between the two read calls to ask for conversion to RGB. The buffer size on the next line
  // is computed from this format, so the order matters.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
  width = image.width;
  height = image.height;
  return rgb;
}

TEST(FrameFiles, PngShowsThePaletteColoursScaledToEightBits) {
  platform::resetScreen();
  screen.palette[0] = 0;
  // A palette entry packs three parts from 0 to 63: red in the lowest byte, green times 256 and
  // blue times 65536.
  screen.palette[1] = 63;                     // red 63
  screen.palette[2] = 40 * 256 + 20 * 65536;  // green 40, blue 20
  screen.pixels[20 * ScreenWidth + 10] = 1;
  screen.pixels[479 * ScreenWidth + 639] = 2;
  TempFolder temp;
  fs::path path = temp.path / "frame.png";
  ASSERT_TRUE(scripted::writeFramePng(path.string()));
  png_uint_32 width = 0, height = 0;
  std::vector<png_byte> rgb = readPng(path, width, height);
  ASSERT_FALSE(rgb.empty());
  EXPECT_EQ(width, 640u);
  EXPECT_EQ(height, 480u);
  auto at = [&](int x, int y) {
    // Three bytes a pixel and no padding between rows: (10, 20) starts at (20 * 640 + 10) * 3 =
    // 38430.
    const png_byte* p = &rgb[(y * 640 + x) * 3];
    return std::vector<int>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(at(0, 0), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(at(10, 20), (std::vector<int>{255, 0, 0}));
  // Scaling from 63 to 255 drops the fraction: 40 * 255 / 63 gives 161 and 20 * 255 / 63 gives 80.
  EXPECT_EQ(at(639, 479), (std::vector<int>{0, 40 * 255 / 63, 20 * 255 / 63}));
  fs::remove(path);
}

TEST(FrameFiles, DumpIsOneAttributeAPixelRowByRow) {
  platform::resetScreen();
  // Column 2 of row 1: with different numbers, a dump written column by column would put the 7 in
  // another place.
  screen.pixels[1 * ScreenWidth + 2] = 7;
  screen.pixels[479 * ScreenWidth + 639] = 15;
  TempFolder temp;
  fs::path path = temp.path / "frame.att";
  ASSERT_TRUE(scripted::writeFrameDump(path.string()));
  std::vector<char> bytes;
  {  // closed before the file is removed, which Windows refuses while it is open
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  ASSERT_EQ(bytes.size(), 307200u);
  EXPECT_EQ(bytes[1 * 640 + 2], 7);
  // The bottom right pixel is the last byte: 479 * 640 + 639 = 307199.
  EXPECT_EQ(bytes[307199], 15);
  EXPECT_EQ(bytes[0], 0);
  fs::remove(path);
}

#ifndef _WIN32  // POSIX only: links (Wine makes none)
// A shot or dump name that is a link, to a file or to nothing outside the
// output folder, is refused and the run ends with the file error: nothing is
// written through the link.
TEST_F(ScriptedHost, ShotAndDumpNeverWriteThroughALink) {
  TempFolder temp;
  const fs::path folder = temp.path / "output";
  fs::create_directory(folder);
  const fs::path outside = temp.path / "outside";
  for (const char* command : {"shot", "dump"}) {
    for (bool targetExists : {false, true}) {
      SCOPED_TRACE(std::string(command) + (targetExists ? " to a file" : " dangling"));
      fs::remove(outside);
      if (targetExists) std::ofstream(outside) << "outside";
      // Removing a link deletes the link and not what it points to, so the case set up in the
      // lines above stays as it is.
      fs::remove(folder / "out");
      fs::create_symlink(outside, folder / "out");
      ScriptedOptions options;
      options.outputDirectory = folder.string();
      scripted::scriptedReset(options);
      scripted::scriptedLoad(std::string(command) + " out\n");
      // Capture starts before the poll, since the message is written while the run is ending.
      testing::internal::CaptureStderr();
      EXPECT_EQ(endCode(idlePoll), ScriptedFileErrorExitCode);
      EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot write"), std::string::npos);
      // A dangling link must not bring its target into being, and an existing target must still be
      // there.
      EXPECT_EQ(fs::exists(outside), targetExists);
      if (targetExists) {
        // Still the 7 letters of "outside", so the file was neither emptied nor written over.
        EXPECT_EQ(fs::file_size(outside), 7u);
      }
      EXPECT_TRUE(fs::is_symlink(folder / "out"));
    }
  }
}
#endif

TEST(FrameFiles, AnUnwritablePathIsReported) {
  // The folder does not exist, so the writers return false and leave it to the caller to end the
  // run.
  EXPECT_FALSE(scripted::writeFramePng("/nonexistent-folder/x.png"));
  EXPECT_FALSE(scripted::writeFrameDump("/nonexistent-folder/x.att"));
}

}  // namespace
