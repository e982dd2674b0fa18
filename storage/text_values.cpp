// The number format shared by the program's text files.
#include "storage/text_values.h"

#include <charconv>
#include <limits>

namespace storage {

namespace {

bool isLineEnd(int c) { return c == '\r' || c == '\n'; }
bool endsValue(int c) { return c == ' ' || c == ',' || isLineEnd(c); }

void skipSeparatorsBefore(std::istream& in) {
  while (in.peek() == ' ' || isLineEnd(in.peek())) in.get();
}

// One comma may stand between two values, with spaces before it.
void takeCommaAfter(std::istream& in) {
  while (in.peek() == ' ') in.get();
  if (in.peek() == ',') in.get();
}

}  // namespace

std::string textValue(int value) { return (value < 0 ? "" : " ") + std::to_string(value) + " "; }

bool readTextValue(std::istream& in, std::int16_t& value) {
  skipSeparatorsBefore(in);
  std::string token;
  // Past this no text is a 16-bit number, even with leading zeros; stop
  // collecting there so one endless line cannot fill the memory.
  constexpr std::size_t LongestValue = 32;
  while (in.peek() != std::char_traits<char>::eof() && !endsValue(in.peek()) &&
         token.size() <= LongestValue) {
    token += static_cast<char>(in.get());
  }
  if (in.bad() || token.empty() || token.size() > LongestValue) return false;
  int parsed = 0;
  auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), parsed);
  if (error != std::errc{} || end != token.data() + token.size()) return false;
  if (parsed < std::numeric_limits<std::int16_t>::min() ||
      parsed > std::numeric_limits<std::int16_t>::max()) {
    return false;
  }
  value = static_cast<std::int16_t>(parsed);
  takeCommaAfter(in);
  return true;
}

}  // namespace storage
