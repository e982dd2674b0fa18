// The replay script language: one command a line, read into a list of
// commands the scripted host plays to the program.
//
//   time HH:MM:SS     (before any other command) the time of day at start
//   nomouse           (before any other command) no pointer device
//   type TEXT         the rest of the line, each character an ordinary key
//   key NAME          one key: a single character, Enter, Esc, Backspace,
//                     Tab, Space, Up, Down, Left, Right, Home, End, PgUp,
//                     PgDn, Ins, Del, Ctrl+A..Ctrl+Z, Alt+A..Alt+Z
//   click X Y         move to (X, Y), press the left button, release it
//   press X Y / release X Y / move X Y    one pointer step
//   wait S            let S seconds pass on the virtual clock
//   shot FILE.png     the screen in its palette colours
//   dump FILE.att     the screen's attributes, 307200 bytes
//   close             the window's close button
//   signal NAME       a request to end at once: TERM, INT or HUP
//   hide              the page hidden: a warning that the host may be
//                     stopped without notice (the keep handler)
//
// A line starting with # is a comment, and so is everything from a word
// starting with # after a command's arguments. `type` takes the rest of its
// line as it stands, so it can type a #. File names are plain names inside
// the output folder: no / and no . or .. of their own.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

enum class ScriptAction {
  Type,
  Key,
  Click,
  Press,
  Release,
  Move,
  Wait,
  Shot,
  Dump,
  Close,
  Signal,
  Hide
};

struct ScriptCommand {
  ScriptAction action;
  std::string text;  // Type, Key: key-buffer characters; Shot, Dump: file name
  int x = 0, y = 0;  // Signal: the signal's number in x
  double seconds = 0;
  int line = 0;
};

struct ParsedScript {
  std::optional<double> startSecondsOfDay;
  bool noMouse = false;
  std::vector<ScriptCommand> commands;
};

struct ScriptError : std::runtime_error {
  int line;
  ScriptError(int lineNumber, const std::string& message)
      : std::runtime_error("line " + std::to_string(lineNumber) + ": " + message),
        line(lineNumber) {}
};

namespace scripted {

// Throws ScriptError for the first bad line.
ParsedScript parseScript(std::string_view text);

// A name that stays inside the folder it is written to.
bool isPlainFileName(std::string_view name);

}  // namespace scripted
