// Saved games and board files: placeholders until the file formats land.
// Until then no game is ever saved, so the question answers No.
#include "storage/game_files.h"

std::string currentFileName;
std::string fileName;

void openGame() {}
void openBoard() {}
void saveGame() {}
bool askFirst() { return true; }
std::string normalizeFileName(std::string_view name, std::string_view extension) {
  return std::string(name) + std::string(extension);
}
int askSaveGame() { return 3; }

void resetGameFiles() {
  currentFileName.clear();
  fileName.clear();
}
