// The PC keyboard's own codes that both hosts produce: an extended key is
// character 0 and the key's scan code; Alt+letter reports the scan code of
// the letter's key on the QWERTY rows (Q=16..P=25, A=30..L=38, Z=44..M=50).
// Header-only and free of SDL.
#pragma once

#include <array>
#include <string>

namespace pcKeys {

inline std::string extended(int scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }

// Scan codes of a..z.
inline constexpr std::array<int, 26> LetterScanCodes = {30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                        36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                        31, 20, 22, 47, 17, 45, 21, 44};

// letter 0..25 for a..z
inline std::string altLetter(int letter) { return extended(LetterScanCodes[letter]); }
inline std::string ctrlLetter(int letter) { return std::string(1, static_cast<char>(letter + 1)); }

}  // namespace pcKeys
