// Lists of key names, as the game takes them from QUARNEX_KEYS.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_names.h"
#include "platform/pc_keys.h"

namespace {

TEST(KeyNames, AListOfNamesGivesItsKeysInOrder) {
  struct Case {
    const char* names;
    std::vector<std::string> keys;
    std::string error;
  };
  // Names match in either case, and one unknown name empties the whole result, even the Enter
  // before it. F1 to F10 run from 59 to 68, but F11 and F12 continue at 133, so they cannot be
  // computed from the same base.
  const Case cases[] = {
      {"", {}, ""},
      {"   ", {}, ""},
      {"Enter p s Esc x", {"\r", "p", "s", "\x1b", "x"}, ""},
      {"  alt+x  SPACE ", {pcKeys::altLetter('x' - 'a'), " "}, ""},
      {"Enter Bogus x", {}, "unknown key 'Bogus'"},
      {"Alt+1", {}, "unknown key 'Alt+1'"},
      {"F1 f2 F10 F11 F12",
       {pcKeys::extended(59), pcKeys::extended(60), pcKeys::extended(68), pcKeys::extended(133),
        pcKeys::extended(134)},
       ""},
      {"F13", {}, "unknown key 'F13'"},
      {"F0", {}, "unknown key 'F0'"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // A fresh string for each case, so an earlier message cannot pass for this one's.
    std::string error;
    EXPECT_EQ(platform::keysNamed(cases[i].names, error), cases[i].keys) << "case " << i;
    EXPECT_EQ(error, cases[i].error) << "case " << i;
  }
}

}  // namespace
