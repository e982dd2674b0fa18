// The editor's screen.
#pragma once

namespace editor {

// The whole editor screen; sets screenValid and puts the keyboard cursor
// back to its start.
void drawEditorScreen();

}  // namespace editor
