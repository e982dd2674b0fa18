// The board-selection screen: 30 previews of the built-in boards and a
// toolbar of six commands. It only returns the player's choice.
#pragma once

// BoardChoice values; 7..36 choose built-in board value - 6.
enum BoardChoice : int {
  ChooseOpenGame = 1,
  ChooseOpenBoard = 2,
  ChooseEditBoard = 3,
  ChoosePreference = 4,
  ChooseHelp = 5,
  ChooseExit = 6,
};

// Draws the screen and waits for a choice. Uses the TargetBoard as scratch
// space: on return it holds built-in board 30.
int selectBoard();
