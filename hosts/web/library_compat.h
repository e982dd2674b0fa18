// Forced into every file of the browser build: emscripten 3.1.6's C++
// library predates std::bit_cast, which the game uses, though its compiler
// has the builtin the library would wrap.
#pragma once

#include <version>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
