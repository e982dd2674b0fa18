// The preferences in use and their file, QUARNEX.PRF: one text line of four
// numbers, read once at start-up and written only by the dialog's Save.
#include "storage/preferences.h"

#include <cstdint>
#include <sstream>

#include "platform/file_access.h"
#include "platform/name_case.h"
#include "storage/text_values.h"

PreferencesState preferencesState;

namespace storage {

namespace {

constexpr std::size_t PrintZone = 14;
// The line the dialog writes is 46 bytes; a file far larger than that is
// no preference file and is refused unread.
constexpr std::size_t PreferencesFileLargest = 4096;

// The file keeps a flag as 1 or 0, and the dialog shows the amount as one
// of three radio buttons: values it cannot show count as a bad file.
bool readFlag(std::istream& in, bool& flag) {
  std::int16_t value = 0;
  if (!readTextValue(in, value) || (value != 0 && value != 1)) return false;
  flag = value == 1;
  return true;
}

bool readPreferences(std::istream& in, Preferences& read) {
  for (bool* flag : {&read.showShuffling, &read.askSaveChange, &read.undoEnabled})
    if (!readFlag(in, *flag)) return false;
  std::int16_t amount = 0;
  if (!readTextValue(in, amount)) return false;
  read.shuffleAmount = amount;
  return amount >= 1 && amount <= 3;
}

}  // namespace

std::string preferencesText(const Preferences& values) {
  const int fields[] = {values.showShuffling ? 1 : 0, values.askSaveChange ? 1 : 0,
                        values.undoEnabled ? 1 : 0, values.shuffleAmount};
  std::string line;
  for (int field : fields) {
    if (!line.empty()) line.append(PrintZone - line.size() % PrintZone, ' ');
    line += textValue(field);
  }
  return line + "\r\n";
}

bool savePreferences(const Preferences& values) {
  return platform::replaceFileBytes(platform::existingNameCase(PreferencesFileName),
                                    preferencesText(values));
}

bool readPreferencesBytes(const std::string& bytes, Preferences& read) {
  if (bytes.size() > PreferencesFileLargest) return false;
  std::istringstream in(bytes);
  return readPreferences(in, read);
}

// All four values or none: a file that fails halfway leaves the defaults,
// not a mix.
void loadPreferences() {
  Preferences read;
  std::string bytes;
  const bool opened = platform::readPlainFile(platform::existingNameCase(PreferencesFileName),
                                              PreferencesFileLargest, bytes) == FileRead::Read;
  preferencesState.preferences = opened && readPreferencesBytes(bytes, read) ? read : Preferences{};
}

void resetPreferences() { preferencesState = PreferencesState{}; }

}  // namespace storage
