// What the editor's files share among themselves: the screen, the loop's
// key and press handling, and the ways a board comes into and leaves the
// editor.
#pragma once

#include <string>

// The whole editor screen; sets screenValid and puts the keyboard cursor
// back to its start.
void drawEditorScreen();

// A key read by the editor loop, after it removed the keyboard cursor.
void handleEditorKey(const std::string& key);
// A button seen down by the editor loop, after it hid the pointer.
void handleEditorPress();

// The Board takes the full outline of the current grid kind and the
// TargetBoard's cells inside it; void everywhere else.
void copyTargetIntoEditor();

// The edited board becomes the TargetBoard of a game: cells inside the
// outline copied, each row's extent trimmed to its first and last cell that
// is not void, the handle list and the counts built on the way.
void buildTargetFromBoard();
