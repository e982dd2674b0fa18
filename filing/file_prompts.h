// The steps the game and board file operations share: asking for a name to
// save under and writing the file, the listing with the name to open, and
// "Save before proceding?".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace filing {

// The first steps of a save: `name` (the current file's name), or when it
// is empty the name the player types; made the short name with `extension`
// and the current file's name. A typed name that would replace a file of
// another name (cut short, or in another case) is asked about first; No
// and Cancel go back to the entry with the name kept. Nothing when the
// player cancelled the entry.
std::optional<std::string> takeSaveName(std::string_view prompt, std::string_view extension,
                                        const std::string& name);

// The replace question for a name typed as `typed` that goes to disk as
// `shortName`: true when no other file would be replaced without a word,
// or the player said Yes.
bool confirmReplace(const std::string& typed, const std::string& shortName);

// The last step: writes `bytes` under `name` and clears modified, or shows
// "Can't save.". True when the file was written.
bool writeSavedFile(const std::string& name, std::string_view bytes);

// The listing of the files with `extension`, then the name entry above it;
// the active screen redraws itself afterwards. Empty when cancelled.
std::string askOpenName(std::string_view extension, std::string_view prompt);

}  // namespace filing

// A save under a name; empty means ask. True when the work was written.
using SaveOperation = bool (*)(const std::string& name);

namespace filing {

// The save question with the screen under it put back; on Yes `save` runs
// under the current file's name. Returns the answer (SaveAnswer); a Yes
// whose save was cancelled or failed counts as Cancel, so the command that
// asked does not go on and nothing is lost.
int askSaveBefore(SaveOperation save);

}  // namespace filing
