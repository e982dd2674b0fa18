// How the program leaves nested loops. A command that changes the top-level
// state throws a StateChange; the top-level loop catches it after every menu,
// dialog and loop in between has unwound. The end of the program is a
// ProgramEnd, so the whole program can run inside a test and return.
#pragma once

enum class AppState { Starting, BoardSelection, NewGame, Playing, Editing, Ending };

struct StateChange {
  AppState next;
};

struct ProgramEnd {
  int exitCode = 0;
};
