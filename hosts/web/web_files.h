// The page's import and export of the player's folder ask the game which
// files are its own and whether it reads them (hosts/web/player_files.h).
#pragma once

extern "C" {
// Why the game would refuse the file, as the page says it; empty when it
// reads it. Valid until the next call.
const char* webImportRefusal(const char* name, const char* bytes, int size);
// 1 for a file export takes along.
int webIsPlayerFile(const char* name);
}
