// The Preferences dialog.
#pragma once

namespace filing {

// OK makes its working copy the preferences in use; Save writes the copy to
// QUARNEX.PRF on its own.
void preferencesDialog();

}  // namespace filing
