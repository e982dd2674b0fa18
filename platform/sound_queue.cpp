// The sound queue, shared by the game's thread (which adds to it) and the
// host's audio thread (which plays it as a PC-speaker square wave). The
// audio side only locks, reads fixed storage and unlocks: no allocation, so
// it cannot stall on the heap.
#include "platform/sound_queue.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <mutex>

#include "platform/host.h"

namespace platform {

namespace {

// Loud enough to hear, well clear of clipping when the host mixes.
constexpr std::int16_t Amplitude = 6000;
// The log is for tests; a long game that never reads it must not grow it
// without end.
constexpr std::size_t SoundLogLimit = 4096;
constexpr double QueueFullWait = 0.005;

struct SoundQueue {
  std::mutex lock;
  std::array<QueuedSound, SoundQueueCapacity> entries{};
  int head = 0;  // the entry playing now
  int count = 0;
  double headElapsed = 0;  // seconds of the head entry already played
  double phase = 0;        // 0..1 through the wave's cycle, kept across calls
};
SoundQueue queue;

struct SoundLog {
  std::mutex lock;
  std::vector<QueuedSound> entries;
};
SoundLog soundLog;

// The lock is held by the caller.
void dropFinishedEntries() {
  while (queue.count > 0 && queue.headElapsed >= queue.entries[queue.head].seconds) {
    queue.headElapsed -= queue.entries[queue.head].seconds;
    queue.head = (queue.head + 1) % SoundQueueCapacity;
    --queue.count;
  }
  if (queue.count == 0) queue.headElapsed = 0;
}

bool tryQueue(const QueuedSound& sound) {
  std::lock_guard<std::mutex> guard(queue.lock);
  if (queue.count == SoundQueueCapacity) return false;
  queue.entries[(queue.head + queue.count) % SoundQueueCapacity] = sound;
  ++queue.count;
  return true;
}

void logSound(const QueuedSound& sound) {
  std::lock_guard<std::mutex> guard(soundLog.lock);
  if (soundLog.entries.size() < SoundLogLimit) soundLog.entries.push_back(sound);
}

}  // namespace

void queueSound(QueuedSound sound) {
  while (!tryQueue(sound)) host::sleep(QueueFullWait);
  logSound(sound);
}

bool soundQueueEmpty() {
  std::lock_guard<std::mutex> guard(queue.lock);
  return queue.count == 0;
}

double soundQueueSecondsLeft() {
  std::lock_guard<std::mutex> guard(queue.lock);
  double left = -queue.headElapsed;
  for (int i = 0; i < queue.count; ++i)
    left += queue.entries[(queue.head + i) % SoundQueueCapacity].seconds;
  return left > 0 ? left : 0;
}

void renderSound(std::int16_t* out, int count, int sampleRate) {
  std::lock_guard<std::mutex> guard(queue.lock);
  const double sampleSeconds = 1.0 / sampleRate;
  for (int i = 0; i < count; ++i) {
    dropFinishedEntries();
    if (queue.count == 0) {
      out[i] = 0;
      continue;
    }
    double frequency = queue.entries[queue.head].frequency;
    if (frequency > 0) {
      out[i] = queue.phase < 0.5 ? Amplitude : static_cast<std::int16_t>(-Amplitude);
      queue.phase += frequency * sampleSeconds;
      queue.phase -= std::floor(queue.phase);
    } else {
      out[i] = 0;
    }
    queue.headElapsed += sampleSeconds;
  }
}

void skipSound(double seconds) {
  std::lock_guard<std::mutex> guard(queue.lock);
  if (queue.count == 0) return;
  queue.headElapsed += seconds;
  dropFinishedEntries();
}

std::vector<QueuedSound> takeSoundLog() {
  std::lock_guard<std::mutex> guard(soundLog.lock);
  std::vector<QueuedSound> taken;
  taken.swap(soundLog.entries);
  return taken;
}

void resetSoundQueue() {
  {
    std::lock_guard<std::mutex> guard(queue.lock);
    queue.head = 0;
    queue.count = 0;
    queue.headElapsed = 0;
    queue.phase = 0;
  }
  std::lock_guard<std::mutex> guard(soundLog.lock);
  soundLog.entries.clear();
}

}  // namespace platform
