// A game passed on as a link: the page's address ending in
// "#board=N&shuffle=M&seed=S", the three numbers of a seeded start. Kept
// free of emscripten so the tests can run it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/program.h"

namespace sharedGame {

// The seeded start a link's fragment (what follows '#') asks for; nothing
// for an empty fragment, or, with `problem` saying what is wrong, for one
// that is no such game.
std::optional<SeededStart> startOfFragment(std::string_view fragment, std::string& problem);

// The fragment that starts `start` again.
std::string fragmentOf(const SeededStart& start);

// The game in play as a link's fragment, when it can be passed on: a
// built-in board's game scrambled by the game itself (a game opened from
// a file, or of an edited board, has no such numbers). Empty otherwise.
std::string fragmentOfGameInPlay();

}  // namespace sharedGame
