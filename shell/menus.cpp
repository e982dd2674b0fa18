// Pull-down menus: placeholders until the menus land.
#include "shell/menus.h"

void openMenu(int) {}
void pullDownMenu(int) {}
void runPlayCommand(int, int) {}
bool menuShortcut(const std::string&) { return false; }
