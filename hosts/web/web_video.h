// The page's canvas: shows the frame when its pixels or palette differ from
// the frame shown last, and the system cursor when the program shows its
// pointer.
#pragma once

namespace web {

bool openVideo();
void closeVideo();

// Shows the frame when it changed, at most once a display refresh unless
// `now` (the program is about to wait, so what it drew must be seen).
void presentIfChanged(bool now);

}  // namespace web
