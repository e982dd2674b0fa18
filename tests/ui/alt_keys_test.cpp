// Alt+letter keys become their letters; everything else passes unchanged.
#include <gtest/gtest.h>

#include <string>

#include "platform/pc_keys.h"
#include "ui/alt_keys.h"

namespace {

std::string alt(int scan) { return std::string{'\0', static_cast<char>(scan)}; }

struct AltCase {
  std::string key;
  std::string expected;
};

TEST(DialogAltKeys, TranslatesAsTheTableSays) {
  const AltCase cases[] = {
      {alt(21), "Y"},                   // Alt+Y
      {alt(44), "Z"},                   // Alt+Z
      {alt(16), "Q"},                   // first of the range
      {alt(50), "M"},                   // last of the range
      {alt(39), std::string(1, '\0')},  // Alt+; is no letter
      {alt(26), std::string(1, '\0')},  // Alt+[ is no letter
      {"a", "a"},                       // ordinary keys unchanged
      {"\r", "\r"},
      {"", ""},
      {alt(15), alt(15)},  // just outside the range
      {alt(51), alt(51)},
      {alt(72), alt(72)},  // Up arrow
  };
  for (const AltCase& c : cases) {
    EXPECT_EQ(ui::translateAltKey(c.key), c.expected)
        << "scan " << (c.key.size() == 2 ? int(c.key[1]) : -1);
  }
}

TEST(DialogAltKeys, EachLetterTheHostsReportComesBackAsItself) {
  for (int letter = 0; letter < 26; ++letter)
    EXPECT_EQ(ui::translateAltKey(pcKeys::altLetter(letter)), std::string(1, char('A' + letter)));
}

TEST(DialogAltKeys, TableHasTheKeyboardRows) {
  const std::string letters = "QWERTYUIOP____ASDFGHJKL_____ZXCVBNM";
  ASSERT_EQ(letters.size(), AltLetterTable.size());
  for (std::size_t i = 0; i < letters.size(); ++i) {
    EXPECT_EQ(AltLetterTable[i], letters[i] == '_' ? 0 : letters[i]) << "scan " << i + 16;
  }
}

}  // namespace
