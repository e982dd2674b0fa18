// The table of key names.
#include "platform/key_names.h"

#include <algorithm>
#include <cctype>

#include "platform/cp437.h"
#include "platform/keyboard.h"
#include "platform/name_case.h"
#include "platform/pc_keys.h"

namespace platform {

using pcKeys::extended;

std::string keyNamed(std::string_view name) {
  struct Named {
    std::string_view name;
    std::string key;
  };
  // Built once, on the first call. The keys are std::string because a key's text can be longer
  // than one character.
  static const Named Keys[] = {
      {"Enter", std::string(1, ControlKey::Enter)},
      {"Esc", std::string(1, ControlKey::Escape)},
      {"Backspace", std::string(1, ControlKey::Backspace)},
      {"Tab", std::string(1, ControlKey::Tab)},
      {"Space", " "},
      {"Up", extended(ScanCode::Up)},
      {"Down", extended(ScanCode::Down)},
      {"Left", extended(ScanCode::Left)},
      {"Right", extended(ScanCode::Right)},
      {"Home", extended(ScanCode::Home)},
      {"End", extended(ScanCode::End)},
      {"PgUp", extended(ScanCode::PageUp)},
      {"PgDn", extended(ScanCode::PageDown)},
      {"Ins", extended(ScanCode::Insert)},
      {"Del", extended(ScanCode::Delete)},
  };
  for (const Named& k : Keys)
    if (equalsIgnoringCase(name, k.name)) return k.key;
  // Tries F1 to F12 in turn; "F13" matches none and ends as an unknown name.
  for (int n = 1; n <= 12; ++n)
    if (equalsIgnoringCase(name, "F" + std::to_string(n)))
      return extended(ScanCode::functionKey(n));
  // The length is tested first, so name[5] exists. The letter is counted from 0: "Ctrl+C" passes
  // 2. The casts keep bytes above 127 from reaching isalpha as negative values, which is
  // undefined.
  if (name.size() == 6 && std::isalpha(static_cast<unsigned char>(name[5]))) {
    int letter = std::tolower(static_cast<unsigned char>(name[5])) - 'a';
    if (equalsIgnoringCase(name.substr(0, 5), "Ctrl+")) return pcKeys::ctrlLetter(letter);
  }
  if (name.size() == 5 && std::isalpha(static_cast<unsigned char>(name[4]))) {
    int letter = std::tolower(static_cast<unsigned char>(name[4])) - 'a';
    if (equalsIgnoringCase(name.substr(0, 4), "Alt+")) return pcKeys::altLetter(letter);
  }
  // A single character is taken as typed, without the case folding used above. It must convert to
  // one byte, and nextUtf8 must have reached the name's end, or the name is unknown.
  std::string single = cp437::fromUtf8(name);
  std::size_t at = 0;
  cp437::nextUtf8(name, at);
  if (single.size() == 1 && at == name.size()) return single;
  return {};
}

std::vector<std::string> keysNamed(std::string_view names, std::string& error) {
  std::vector<std::string> keys;
  std::size_t at = 0;
  // Runs of spaces are skipped. Blank input returns an empty list and leaves `error` untouched, so
  // an empty result alone doesn't mean failure.
  while ((at = names.find_first_not_of(' ', at)) != std::string_view::npos) {
    // The last name has no space after it; find then returns npos, which min cuts to the text's
    // length.
    const std::size_t end = std::min(names.find(' ', at), names.size());
    const std::string_view name = names.substr(at, end - at);
    std::string key = keyNamed(name);
    if (key.empty()) {
      error = "unknown key '" + std::string(name) + "'";
      // Keys already collected are dropped, so a caller never gets part of a list.
      return {};
    }
    keys.push_back(std::move(key));
    at = end;
  }
  return keys;
}

}  // namespace platform
