// The sound queue as the audio thread sees it: a square wave in the order
// queued, silence when empty.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "hosts/scripted/scripted_host.h"
#include "platform/sound.h"
#include "platform/sound_queue.h"

namespace {

// Rates, tones and lengths that binary fractions hold exactly, so every
// boundary falls on a whole sample: 1024 Hz is eight samples a cycle.
constexpr int Rate = 8192;
constexpr double Low = 1024, High = 2048;
constexpr double samples(int n) { return n / static_cast<double>(Rate); }

std::vector<std::int16_t> render(int count) {
  std::vector<std::int16_t> out(count, 1234);
  platform::renderSound(out.data(), count, Rate);
  return out;
}

// '+', '-' or '0' a sample.
std::string shape(const std::vector<std::int16_t>& samples) {
  std::string s;
  for (std::int16_t v : samples) s += v > 0 ? '+' : v < 0 ? '-' : '0';
  return s;
}

class SoundQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scripted::scriptedReset();
    platform::resetSound();
  }
  void TearDown() override { platform::resetSound(); }
};

TEST_F(SoundQueueTest, EmptyQueueIsSilent) { EXPECT_EQ(shape(render(16)), std::string(16, '0')); }

TEST_F(SoundQueueTest, ToneHasItsPeriodThenSilence) {
  platform::queueSound({Low, samples(16)});
  auto wave = render(24);
  EXPECT_EQ(shape(wave), "++++----++++----00000000");
  EXPECT_EQ(wave[0], -wave[4]);
  EXPECT_GT(wave[0], 1000);
}

TEST_F(SoundQueueTest, EntriesPlayInOrderWithRests) {
  platform::queueSound({Low, samples(8)});
  platform::queueSound({0, samples(4)});
  platform::queueSound({High, samples(8)});
  EXPECT_EQ(shape(render(28)), "++++----0000++--++--00000000");
}

TEST_F(SoundQueueTest, WaveKeepsItsPhaseAcrossCalls) {
  platform::queueSound({Low, 1});
  std::string split;
  for (int count : {3, 5, 1, 7, 16}) split += shape(render(count));
  platform::resetSound();
  platform::queueSound({Low, 1});
  EXPECT_EQ(split, shape(render(32)));
}

TEST_F(SoundQueueTest, SkippedSoundIsNotPlayed) {
  platform::queueSound({Low, 0.5});
  platform::queueSound({High, samples(8)});
  platform::skipSound(0.5);
  EXPECT_EQ(shape(render(12)), "++--++--0000");
  platform::skipSound(1);  // nothing left to skip
  platform::queueSound({Low, samples(8)});
  EXPECT_EQ(shape(render(8)), "++++----");
}

TEST_F(SoundQueueTest, HoldsAFullQueueWithoutWaiting) {
  for (int i = 0; i < SoundQueueCapacity; ++i) platform::queueSound({Low, samples(8)});
  EXPECT_EQ(scripted::scriptedElapsedSeconds(), 0);
  EXPECT_EQ(platform::takeSoundLog().size(), static_cast<std::size_t>(SoundQueueCapacity));
  EXPECT_EQ(shape(render(8 * SoundQueueCapacity + 4)), [] {
    std::string s;
    for (int i = 0; i < SoundQueueCapacity; ++i) s += "++++----";
    return s + "0000";
  }());
}

// The scripted host lets queued sound pass with its virtual sleeps.
TEST_F(SoundQueueTest, FullQueueWaitsUntilAnEntryHasPlayed) {
  for (int i = 0; i < SoundQueueCapacity; ++i) platform::queueSound({Low, 1});
  EXPECT_EQ(scripted::scriptedElapsedSeconds(), 0);
  platform::queueSound({High, samples(8)});
  EXPECT_NEAR(scripted::scriptedElapsedSeconds(), 1, 0.01);
  EXPECT_EQ(platform::takeSoundLog().size(), static_cast<std::size_t>(SoundQueueCapacity) + 1);
}

// A sweep queued while a move's tone is half played waits for the tone's
// end: the wave is the same as with both queued before anything played.
TEST_F(SoundQueueTest, ANewEffectDoesNotCutThePlayingOneShort) {
  constexpr int Total = 2600;  // a 2-tick tone and a sweep, about 0.3 s
  soundModel.soundOn = 1;
  platform::playEffect(SoundEffect::RotationTone);
  platform::playEffect(SoundEffect::RedoSweep);
  std::string together = shape(render(Total));
  platform::resetSound();
  soundModel.soundOn = 1;
  platform::playEffect(SoundEffect::RotationTone);
  std::string split = shape(render(450));
  platform::playEffect(SoundEffect::RedoSweep);
  split += shape(render(Total - 450));
  EXPECT_EQ(split, together);
  EXPECT_EQ(scripted::scriptedElapsedSeconds(), 0);
  EXPECT_EQ(together.substr(Total - 50), std::string(50, '0'));  // all of it played
}

TEST_F(SoundQueueTest, LogIsTakenOnce) {
  platform::queueSound({500, 0.1});
  EXPECT_EQ(platform::takeSoundLog().size(), 1u);
  EXPECT_TRUE(platform::takeSoundLog().empty());
  render(100);  // playing does not touch the log
  platform::queueSound({600, 0.1});
  EXPECT_EQ(platform::takeSoundLog().size(), 1u);
}

}  // namespace
