// A whole number written as the whole of a text, as typed options and links
// give them: no sign of another type, no spaces, nothing after it.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace platform {

template <typename Number = int>
std::optional<Number> wholeNumber(std::string_view text) {
  Number value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace platform
