// The preferences in use and their file, QUARNEX.PRF: one text line of four
// numbers, read once at start-up and written only by the dialog's Save.
#include "storage/preferences.h"

#include <cstdint>
#include <sstream>

#include "platform/file_access.h"
#include "platform/name_case.h"
#include "storage/text_values.h"

PreferencesState preferencesState;

namespace {

constexpr std::size_t PrintZone = 14;
// The line the dialog writes is 46 bytes; a file far larger than that is
// no preference file and is refused unread.
constexpr std::size_t PreferencesFileLargest = 4096;

bool isFlag(int value) { return value == 0 || value == 1; }

// The dialog flips flags between 0 and 1 and shows the amount as one of
// three radio buttons: values it cannot show count as a bad file.
bool showable(const Preferences& p) {
  return isFlag(p.showShuffling) && isFlag(p.askSaveChange) && isFlag(p.undoEnabled) &&
         p.shuffleAmount >= 1 && p.shuffleAmount <= 3;
}

bool readPreferences(std::istream& in, Preferences& read) {
  int* fields[] = {&read.showShuffling, &read.askSaveChange, &read.undoEnabled,
                   &read.shuffleAmount};
  for (int* field : fields) {
    std::int16_t value = 0;
    if (!readTextValue(in, value)) return false;
    *field = value;
  }
  return showable(read);
}

}  // namespace

std::string preferencesText(const Preferences& values) {
  const int fields[] = {values.showShuffling, values.askSaveChange, values.undoEnabled,
                        values.shuffleAmount};
  std::string line;
  for (int field : fields) {
    if (!line.empty()) line.append(PrintZone - line.size() % PrintZone, ' ');
    line += textValue(field);
  }
  return line + "\r\n";
}

bool savePreferences(const Preferences& values) {
  return replaceFileBytes(existingNameCase(PreferencesFileName), preferencesText(values));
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
  const bool opened = readPlainFile(existingNameCase(PreferencesFileName), PreferencesFileLargest,
                                    bytes) == FileRead::Read;
  preferences = opened && readPreferencesBytes(bytes, read) ? read : Preferences{};
}

void resetPreferences() { preferencesState = PreferencesState{}; }
