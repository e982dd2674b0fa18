// The board-selection screen: 30 previews of the built-in boards and a
// toolbar of six commands. It only returns the player's choice.
#pragma once

#include <string_view>

// BoardChoice values: the six commands, then the built-in boards.
enum BoardChoice : int {
  ChooseOpenGame = 1,
  ChooseOpenBoard = 2,
  ChooseEditBoard = 3,
  ChoosePreference = 4,
  ChooseHelp = 5,
  ChooseExit = 6,
};

// Built-in board n is choice n + 6, after the commands.
constexpr int BoardChoiceOffset = ChooseExit;
namespace shell {

constexpr int choiceOfBoard(int board) { return board + BoardChoiceOffset; }
constexpr int boardOfChoice(int choice) { return choice - BoardChoiceOffset; }

// Draws the screen, shows `notice` over it in a message box when there is
// one, and waits for a choice. The previews are decoded into a grid of the
// screen's own; the game's boards are left as they are.
int selectBoard(std::string_view notice = {});

}  // namespace shell
