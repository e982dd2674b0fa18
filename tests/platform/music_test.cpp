// The music-string player and the effects, read back as queued data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sound.h"
#include "platform/sound_queue.h"

namespace {

// One tick of the PC timer in seconds, about 0.055. Tones and sweeps are measured in ticks, notes
// in fractions of a second.
constexpr double Tick = 1 / 18.2;

// A note of `seconds` at normal articulation: 7/8 sound, 1/8 silence.
std::vector<QueuedSound> note(double frequency, double seconds) {
  // Frequency 0 stands for silence. A note of 0.5 s becomes 0.4375 s of sound and 0.0625 s of
  // rest.
  return {{frequency, seconds * 7 / 8}, {0, seconds / 8}};
}

std::vector<QueuedSound> notes(std::initializer_list<std::pair<double, double>> list) {
  std::vector<QueuedSound> all;
  for (auto [frequency, seconds] : list) {
    auto one = note(frequency, seconds);
    all.insert(all.end(), one.begin(), one.end());
  }
  return all;
}

void expectSounds(const std::vector<QueuedSound>& got, const std::vector<QueuedSound>& want,
                  const std::string& what) {
  // Must be an ASSERT: it leaves this helper before the loop can index past the end of a shorter
  // list.
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].frequency, want[i].frequency) << what << " entry " << i;
    // Lengths come from floating-point arithmetic and may differ in the last digits; frequencies
    // are compared exactly.
    EXPECT_NEAR(got[i].seconds, want[i].seconds, 1e-12) << what << " entry " << i;
  }
}

class Sound : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::resetSound();
    // This string queues no sound, as the first case below shows, so each test begins with an
    // empty log.
    platform::playMusic("MB");
  }
  void TearDown() override { platform::resetSound(); }
};

TEST_F(Sound, MusicStringsFromStartUpState) {
  struct Case {
    const char* text;
    std::vector<QueuedSound> want;
  };
  // From the start, c is 1047 Hz in octave 4 and the length is 4. A length n lasts 2 / n seconds:
  // l8 gives 0.25 and l64 gives 0.03125. Each < or > moves one octave, so in ">c<<<c" the second c
  // is in octave 2, at 262 Hz.
  const std::vector<Case> cases = {
      {"MB", {}},
      {"<l8cl16cl4g>", notes({{523, 0.25}, {523, 0.125}, {784, 0.5}})},
      {"l32e", notes({{1319, 0.0625}})},
      {"cdefgab",
       notes({{1047, .5}, {1175, .5}, {1319, .5}, {1397, .5}, {1568, .5}, {1760, .5}, {1976, .5}})},
      {"CDEFGAB",
       notes({{1047, .5}, {1175, .5}, {1319, .5}, {1397, .5}, {1568, .5}, {1760, .5}, {1976, .5}})},
      {"<<<<c<c", notes({{65, .5}, {65, .5}})},    // stays at octave 0
      {">>c>c", notes({{4186, .5}, {4186, .5}})},  // stays at octave 6
      {">c<<<c", notes({{2093, .5}, {262, .5}})},
      {"l1cl2cL16Cl64c", notes({{1047, 2}, {1047, 1}, {1047, .125}, {1047, .03125}})},
      {"l 8c", notes({{1047, .25}})},
      {"l0cl65c", notes({{1047, .5}, {1047, .5}})},  // out of range: length kept
  };
  for (const Case& c : cases) {
    // Octave and length outlast a call, so each string needs the start-up state back.
    platform::resetSound();
    platform::playMusic(c.text);
    expectSounds(platform::takeSoundLog(), c.want, c.text);
  }
}

TEST_F(Sound, MusicStateLastsFromCallToCall) {
  platform::playMusic("<l8cl16cl4g>");
  // Taking the log also empties it; the jingle's own notes are dropped here so that the next check
  // sees only the c.
  platform::takeSoundLog();
  platform::playMusic("c");  // back at octave 4, length 4
  expectSounds(platform::takeSoundLog(), notes({{1047, .5}}), "after the jingle");
  platform::playMusic("l8");
  platform::playMusic(">");
  platform::playMusic("c");
  expectSounds(platform::takeSoundLog(), notes({{2093, .25}}), "after l8 and >");
  platform::errorTone();  // in the octave left by ">": E of octave 5
  // The error tone leaves its length 32 behind, so this c lasts 2 / 32 = 0.0625 s and no longer
  // the 0.25 s of l8, while the octave is still 5.
  platform::playMusic("c");
  expectSounds(platform::takeSoundLog(), notes({{2637, .0625}, {2093, .0625}}),
               "after the error tone");
}

// i takes the values 1, 4, 7 up to 100, which makes 34 tones of a tenth of a tick each. Rising
// they go from 38 to 137 Hz, falling from 136 to 37 Hz.
std::vector<QueuedSound> sweep(bool rising) {
  std::vector<QueuedSound> tones;
  for (int i = 1; i <= 100; i += 3) tones.push_back({rising ? i + 37.0 : 137.0 - i, 0.1 * Tick});
  return tones;
}

TEST_F(Sound, EffectsWithSoundOn) {
  struct Case {
    SoundEffect effect;
    std::vector<QueuedSound> want;
  };
  // The last two values name no effect and must queue nothing, even with the sound on.
  const std::vector<Case> cases = {
      {SoundEffect::SolvedJingle, notes({{523, 0.25}, {523, 0.125}, {784, 0.5}})},
      {SoundEffect::SlideTone, {{37, 2 * Tick}}},
      {SoundEffect::RotationTone, {{74, 2 * Tick}}},
      {SoundEffect::RedoSweep, sweep(true)},
      {SoundEffect::UndoSweep, sweep(false)},
      {static_cast<SoundEffect>(5), {}},
      {static_cast<SoundEffect>(-1), {}},
  };
  for (const Case& c : cases) {
    platform::resetSound();
    soundModel.soundOn = 1;
    platform::playEffect(c.effect);
    expectSounds(platform::takeSoundLog(), c.want,
                 "effect " + std::to_string(static_cast<int>(c.effect)));
  }
}

TEST_F(Sound, SweepsSpanTheirRange) {
  soundModel.soundOn = 1;
  platform::playEffect(SoundEffect::RedoSweep);
  // Taking the log here leaves it empty, so the second count of 34 holds the falling sweep alone.
  auto rising = platform::takeSoundLog();
  ASSERT_EQ(rising.size(), 34u);
  EXPECT_EQ(rising.front().frequency, 38);
  EXPECT_EQ(rising.back().frequency, 137);
  platform::playEffect(SoundEffect::UndoSweep);
  auto falling = platform::takeSoundLog();
  ASSERT_EQ(falling.size(), 34u);
  EXPECT_EQ(falling.front().frequency, 136);
  EXPECT_EQ(falling.back().frequency, 37);
}

// Nothing here switches the sound off: the test counts on soundOn being 0 once SetUp has run.
TEST_F(Sound, EffectsAreSilentWithSoundOff) {
  for (SoundEffect effect :
       {SoundEffect::SolvedJingle, SoundEffect::SlideTone, SoundEffect::RotationTone,
        SoundEffect::RedoSweep, SoundEffect::UndoSweep})
    platform::playEffect(effect);
  EXPECT_TRUE(platform::takeSoundLog().empty());
}

TEST_F(Sound, ErrorToneSoundsWithSoundOff) {
  // Unlike the effects, this tone does not depend on soundOn. It is the same note as the string
  // "l32e" gives from the start-up state.
  platform::errorTone();
  expectSounds(platform::takeSoundLog(), notes({{1319, 0.0625}}), "error tone");
}

TEST_F(Sound, ToneHasNoArticulationGap) {
  // The length is in ticks: 9.1 / 18.2 = 0.5 s. The tone is a single entry, without the silent
  // eighth that a note ends with.
  platform::playTone(440, 9.1);
  expectSounds(platform::takeSoundLog(), {{440, 0.5}}, "tone");
}

}  // namespace
