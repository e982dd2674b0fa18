// The code page: which typed characters have a PC character, at both ends
// of the printable ASCII range and in the upper half.
#include "platform/cp437.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePage, PrintableAsciiIsItselfAndControlCodesAreNone) {
  const struct {
    char32_t typed;
    int pc;
  } cases[] = {{U' ', 32},  {U'A', 65},  {U'~', 126}, {0x1F, -1},    {0x7F, -1},
               {U'\n', -1}, {0xC7, 128}, {0xA0, 255}, {0x2588, 219}, {0x20AC, -1}};
  for (const auto& c : cases)
    EXPECT_EQ(cp437::fromUnicode(c.typed), c.pc) << static_cast<unsigned>(c.typed);
}

}  // namespace
