// QUARNEX.PRF: whatever the file holds, the preferences in use are ones the
// dialog can show and change, and saving them writes a file that reads the
// same preferences.
#include "filing/preferences_dialog.h"
#include "fuzz/fuzz_session.h"
#include "storage/preferences.h"

namespace {

// Every control of the dialog once, then Save, then the dialog again with
// OK.
constexpr const char* DialogKeys =
    "key Tab\nkey Space\nkey Tab\nkey Space\nkey Tab\nkey Space\nkey Tab\nkey Down\n"
    "key Alt+S\nkey Enter\nkey Enter\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  freshSession(DialogKeys);
  putFile(PreferencesFileName, inputText(data, size));
  runOperation("loading the preferences", storage::loadPreferences);
  const Preferences loaded = preferencesState.preferences;
  require(storage::savePreferences(loaded), "the preferences save");
  runOperation("loading them again", storage::loadPreferences);
  require(preferencesState.preferences == loaded, "the saved preferences read back equal");
  runOperation("the preferences dialog", filing::preferencesDialog);
  runOperation("loading what the dialog saved", storage::loadPreferences);
  return 0;
}
