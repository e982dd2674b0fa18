// The window's close button. When closing would throw away a changed game
// or board, "Save before proceding?" is asked over whatever shows (a
// dialog, a menu, a name entry, the listing, help) and Cancel returns to
// it exactly as it was; otherwise the program ends at once.
#pragma once

namespace shell {

// The close handler (host::setCloseHandler). Returns only after Cancel, with
// the screen and the interrupted loop's dialog state as they were. Yes
// saves under the name being typed into a save's name entry, when one
// shows with a name in it, else as Save does (asking for a name when the
// game has none); Yes and No then end the program, but a Yes whose save
// was cancelled or failed returns as Cancel does. A second close while the
// question shows ends it too.
void answerCloseRequest();

}  // namespace shell
