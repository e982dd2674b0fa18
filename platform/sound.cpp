// The game's sound effects and the tone generator, all queued so that the
// game never waits for its sounds.
#include "platform/sound.h"

#include "platform/music.h"
#include "platform/sound_queue.h"

SoundModel soundModel;

namespace platform {

namespace {

// Durations are given in ticks of the PC clock.
constexpr double ClockTicksPerSecond = 18.2;

// The undo and redo sweeps: 34 steps of 3 Hz, each a tenth of a tick.
void playSweep(bool rising) {
  for (int i = 1; i <= 100; i += 3) playTone(rising ? i + 37 : 137 - i, 0.1);
}

}  // namespace

void playTone(double frequency, double durationTicks) {
  queueSound({frequency, durationTicks / ClockTicksPerSecond});
}

void playEffect(SoundEffect effect) {
  if (!soundModel.soundOn) return;
  switch (effect) {
    case SoundEffect::SolvedJingle: playMusic("<l8cl16cl4g>"); break;
    case SoundEffect::SlideTone: playTone(37, 2); break;
    case SoundEffect::RotationTone: playTone(74, 2); break;
    case SoundEffect::RedoSweep: playSweep(true); break;
    case SoundEffect::UndoSweep: playSweep(false); break;
    default: break;
  }
}

// Sounds even with effects off: it tells the player a file was not written.
void errorTone() { playMusic("l32e"); }

void resetSound() {
  soundModel = SoundModel{};
  resetSoundQueue();
}

}  // namespace platform
