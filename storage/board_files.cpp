// Board files (.XBD): saving the edited board, and the editor's question.
#include "storage/board_files.h"

void saveBoard() {}
bool confirmDiscardBoard() { return true; }
