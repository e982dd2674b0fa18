// The steps the game and board file operations share: asking for a name to
// save under and writing the file, the listing with the name to open, and
// "Save before proceding?".
#pragma once

#include <string>
#include <string_view>

// The first steps of a save: asks for a name when fileName is empty, then
// makes fileName the short name with `extension` and the current file's
// name. False when the player cancelled the entry.
bool takeSaveName(std::string_view prompt, std::string_view extension);

// The last step: writes `bytes` under fileName and clears modified, or
// shows "Can't save.".
void writeSavedFile(std::string_view bytes);

// The listing of the files with `extension`, then the name entry above it;
// the active screen redraws itself afterwards. Empty when cancelled.
std::string askOpenName(std::string_view extension, std::string_view prompt);

// The save question with the screen under it put back; on Yes `save` runs
// with fileName set to currentFileName. Returns the answer (SaveAnswer).
int askSaveBefore(void (*save)());
