// Reads replay scripts (the language is described in script.h). Every line
// is checked when the script is loaded, so a typo stops the run before the
// program starts instead of half-way through it.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "hosts/scripted/script.h"
#include "platform/cp437.h"
#include "platform/key_names.h"
#include "platform/name_case.h"
#include "platform/screen.h"

namespace scripted {

namespace {

// One script line without its line end. The text is a view into the string given to parseScript,
// so whatever goes into a ScriptCommand has to be copied out of it.
struct Line {
  int number;
  std::string_view text;
};

// Splits at runs of blanks and tabs, so no word is empty and front() may be called on each. The
// words are views into the same text.
std::vector<std::string_view> wordsOf(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (true) {
    at = text.find_first_not_of(" \t", at);
    if (at == std::string_view::npos) break;
    // The last word has no blank after it; min turns the npos of that search into the end of the
    // text.
    std::size_t end = std::min(text.find_first_of(" \t", at), text.size());
    words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

// The limit itself is out of range: with a limit of 640, "639" passes and "640" throws. Comparing
// end with the word's end refuses trailing characters such as "12a", and a number too large for
// int comes back as an error.
int coordinate(const Line& line, std::string_view word, int limit) {
  int value = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc{} || end != word.data() + word.size() || value < 0 || value >= limit)
    throw ScriptError(line.number, "'" + std::string(word) + "' is not a coordinate 0.." +
                                       std::to_string(limit - 1));
  return value;
}

double secondsIn(const Line& line, std::string_view word) {
  double value = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars reads "inf" and "nan" as valid doubles, so they need the separate isfinite test.
  if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(value) ||
      value < 0)
    throw ScriptError(line.number, "'" + std::string(word) + "' is not a number of seconds");
  return value;
}

// Turns "07:30:05" into 7 * 3600 + 30 * 60 + 5 = 27005 seconds. Fields may have one digit, so
// "7:5:0" passes too.
double timeOfDay(const Line& line, std::string_view word) {
  int parts[3] = {};
  const int limits[3] = {24, 60, 60};
  std::size_t at = 0;
  for (int i = 0; i < 3; ++i) {
    // The third field takes the whole rest of the word, so in "1:2:3:4" the number stops at the
    // extra colon and the word is refused.
    std::size_t end = i < 2 ? word.find(':', at) : word.size();
    // A missing colon is made to look like an empty field, which the end == at test below then
    // refuses.
    if (end == std::string_view::npos) end = at;
    auto [stop, error] = std::from_chars(word.data() + at, word.data() + end, parts[i]);
    if (end == at || error != std::errc{} || stop != word.data() + end || parts[i] < 0 ||
        parts[i] >= limits[i])
      throw ScriptError(line.number, "'" + std::string(word) + "' is not a time HH:MM:SS");
    at = end + 1;
  }
  return parts[0] * 3600.0 + parts[1] * 60.0 + parts[2];
}

// Words after the command's arguments must be a comment.
void expectWords(const Line& line, const std::vector<std::string_view>& words,
                 std::size_t arguments) {
  // The count includes the command word, hence arguments + 1 below. In "click 10 20 # go" the # is
  // word 3, past the two arguments, so given becomes 3 and the line passes. A # in an argument's
  // own place counts as that argument, as in "key #". Callers index words only after this check,
  // which guarantees that the arguments are there.
  std::size_t given = words.size();
  for (std::size_t i = 1; i < words.size(); ++i)
    if (i > arguments && words[i].front() == '#') {
      given = i;
      break;
    }
  if (given != arguments + 1)
    throw ScriptError(line.number, "'" + std::string(words[0]) + "' takes " +
                                       std::to_string(arguments) + " argument" +
                                       (arguments == 1 ? "" : "s"));
}

ScriptCommand typeCommand(const Line& line) {
  // Works on the raw line because wordsOf would lose the spacing. The first word is known to be
  // "type", so the first match is the command itself, even if the text repeats it.
  std::string_view rest = line.text.substr(line.text.find("type") + 4);
  // Further blanks belong to the text: "type" followed by two blanks and "a" types a blank and an
  // "a". A bare "type" leaves nothing and is refused below.
  if (!rest.empty()) rest.remove_prefix(1);  // the one blank after the command
  std::string keys = cp437::fromUtf8(rest);
  if (keys.empty()) throw ScriptError(line.number, "'type' needs text");
  return {ScriptAction::Type, keys, 0, 0, 0, line.number};
}

ScriptCommand pointerCommand(ScriptAction action, const Line& line,
                             const std::vector<std::string_view>& words) {
  expectWords(line, words, 2);
  // Braced initialisers are evaluated from left to right, so when both coordinates are bad the
  // error names X.
  return {action,
          {},
          coordinate(line, words[1], ScreenWidth),
          coordinate(line, words[2], ScreenHeight),
          0,
          line.number};
}

ScriptCommand fileCommand(ScriptAction action, const Line& line,
                          const std::vector<std::string_view>& words) {
  expectWords(line, words, 1);
  // The name is a single word, so it cannot contain a blank.
  if (!isPlainFileName(words[1]))
    throw ScriptError(line.number, "'" + std::string(words[1]) +
                                       "' is not a plain file name inside the output folder");
  return {action, std::string(words[1]), 0, 0, 0, line.number};
}

ScriptCommand signalCommand(const Line& line, const std::vector<std::string_view>& words) {
  expectWords(line, words, 1);
  struct Named {
    std::string_view name;
    int number;
  };
  // POSIX's numbers on every system, so a script ends with the same status
  // wherever it runs (Windows has no SIGHUP).
  static constexpr Named Signals[] = {{"TERM", 15}, {"INT", 2}, {"HUP", 1}};
  // The signal's name may be in any case, unlike the command words, which must match exactly. Its
  // number travels in the command's x field.
  for (const Named& s : Signals)
    if (platform::equalsIgnoringCase(words[1], s.name))
      return {ScriptAction::Signal, {}, s.number, 0, 0, line.number};
  throw ScriptError(line.number, "unknown signal '" + std::string(words[1]) + "'");
}

// Needs at least one word; parseScript skips blank lines before it gets here. Each branch checks
// its own arguments and stores the line number, so a command can be traced back to the script.
ScriptCommand command(const Line& line, const std::vector<std::string_view>& words) {
  std::string_view name = words[0];
  if (name == "type") return typeCommand(line);
  if (name == "key") {
    expectWords(line, words, 1);
    std::string key = platform::keyNamed(words[1]);
    // An empty string from keyNamed means that the name is unknown.
    if (key.empty()) throw ScriptError(line.number, "unknown key '" + std::string(words[1]) + "'");
    return {ScriptAction::Key, key, 0, 0, 0, line.number};
  }
  if (name == "click") return pointerCommand(ScriptAction::Click, line, words);
  if (name == "press") return pointerCommand(ScriptAction::Press, line, words);
  if (name == "release") return pointerCommand(ScriptAction::Release, line, words);
  if (name == "move") return pointerCommand(ScriptAction::Move, line, words);
  if (name == "wait") {
    expectWords(line, words, 1);
    return {ScriptAction::Wait, {}, 0, 0, secondsIn(line, words[1]), line.number};
  }
  if (name == "shot") return fileCommand(ScriptAction::Shot, line, words);
  if (name == "dump") return fileCommand(ScriptAction::Dump, line, words);
  if (name == "close") {
    expectWords(line, words, 0);
    return {ScriptAction::Close, {}, 0, 0, 0, line.number};
  }
  if (name == "signal") return signalCommand(line, words);
  if (name == "hide") {
    expectWords(line, words, 0);
    return {ScriptAction::Hide, {}, 0, 0, 0, line.number};
  }
  throw ScriptError(line.number, "unknown command '" + std::string(name) + "'");
}

// `time` and `nomouse` set up the run, so they only make sense before it starts.
bool settingUp(const Line& line, const std::vector<std::string_view>& words, ParsedScript& script) {
  // False hands the line on to command(); true means it was used up here and adds no command, so
  // `time` and `nomouse` can follow each other in either order. A repeated `time` replaces the
  // earlier one.
  if (words[0] != "time" && words[0] != "nomouse") return false;
  if (!script.commands.empty())
    throw ScriptError(line.number,
                      "'" + std::string(words[0]) + "' must come before the first command");
  if (words[0] == "time") {
    expectWords(line, words, 1);
    script.startSecondsOfDay = timeOfDay(line, words[1]);
  } else {
    expectWords(line, words, 0);
    script.noMouse = true;
  }
  return true;
}

}  // namespace

// The backslash is refused as well because it separates folders on Windows, and a NUL because it
// would end the name early in a C string. Dots within a longer name are fine: "a..b" passes.
bool isPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\") == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

ParsedScript parseScript(std::string_view text) {
  ParsedScript script;
  int number = 0;
  // After a last line without a line feed, at ends up one past the size, which also ends the loop.
  // A line feed at the very end of the text starts no further line.
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = std::min(text.find('\n', at), text.size());
    // Blank and comment lines are counted too, so the numbers in messages match those in an
    // editor.
    Line line{++number, text.substr(at, end - at)};
    at = end + 1;
    // Without this, a script with CR LF line ends would fail on "close" followed by CR, and `type`
    // would take the CR as part of its text.
    if (!line.text.empty() && line.text.back() == '\r') line.text.remove_suffix(1);
    std::vector<std::string_view> words = wordsOf(line.text);
    if (words.empty() || words[0].front() == '#') continue;
    if (settingUp(line, words, script)) continue;
    script.commands.push_back(command(line, words));
  }
  return script;
}

}  // namespace scripted
