// The music-string player: the part of the usual music macro notation the
// game uses (MB, <, >, L n and the notes A-G), turned into queued tones.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <string_view>

#include "platform/music.h"
#include "platform/sound.h"
#include "platform/sound_queue.h"

namespace platform {

namespace {

MusicState& music = soundModel.music;

constexpr int HighestOctave = 6;
constexpr int LongestLength = 64;

// The top octave, C to B, in Hz; lower octaves halve it with rounding.
constexpr std::array<int, 12> TopOctaveFrequency = {4186, 4435, 4699, 4978, 5274, 5588,
                                                    5920, 6272, 6645, 7040, 7459, 7902};
// A..G as semitones above C.
constexpr std::array<int, 7> LetterSemitone = {9, 11, 0, 2, 4, 5, 7};

// Shifting right with the last bit shifted out added back: round half up,
// as the tone generator's divider table did.
int noteFrequency(int semitone, int octave) {
  int f = TopOctaveFrequency[semitone];
  int shift = HighestOctave - octave;
  if (shift == 0) return f;
  return (f >> shift) + ((f >> (shift - 1)) & 1);
}

// Normal articulation: the note sounds for 7/8 of its length and the last
// 1/8 is silence, so repeated notes stay apart.
void playNote(char letter) {
  double seconds = 240.0 / (music.tempo * music.length);
  int frequency = noteFrequency(LetterSemitone[letter - 'A'], music.octave);
  queueSound({static_cast<double>(frequency), seconds * 7 / 8});
  queueSound({0, seconds / 8});
}

// Reads the digits at `at` (after optional spaces); -1 when there are none.
int readNumber(std::string_view text, std::size_t& at) {
  while (at < text.size() && text[at] == ' ') ++at;
  if (at >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at]))) return -1;
  int n = 0;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
    n = std::min(n * 10 + (text[at] - '0'), 10000);
    ++at;
  }
  return n;
}

}  // namespace

// Everything plays in the background: start-up asks for "MB" before the
// first sound, so the other modes are read over and not kept.
void playMusic(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[at++])));
    if (c == 'M') {
      if (at < text.size()) ++at;
    } else if (c == '<') {
      music.octave = std::max(0, music.octave - 1);
    } else if (c == '>') {
      music.octave = std::min(HighestOctave, music.octave + 1);
    } else if (c == 'L') {
      int n = readNumber(text, at);
      if (n >= 1 && n <= LongestLength) music.length = n;
    } else if (c >= 'A' && c <= 'G') {
      playNote(c);
    }
  }
}

}  // namespace platform
