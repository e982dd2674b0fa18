// The board editor: the Editing state, in which the player paints the cells
// of a board outline, transforms, saves and opens boards, and finally plays
// or abandons his board.
#pragma once

#include <cstdint>

struct EditorState {
  // The code a paint action writes; one of the palette's codes.
  std::int16_t brush = 0;
  bool operator==(const EditorState&) const = default;
};

extern EditorState editorState;

namespace editor {

// The Editing state: the edit menu set, the TargetBoard's cells inside the
// full outline of the current grid kind, a fresh start (nothing modified,
// no file name, brush 0), then the editor loop. Leaves only by throwing.
void enterEditor();

// An empty board of the current grid kind in the editor (New and a grid
// change). Leaves only by throwing.
[[noreturn]] void newEditorBoard();

// The Board takes the full outline of the current grid kind and the
// TargetBoard's cells inside it; void everywhere else.
void copyTargetIntoEditor();

// Start-up values of the editor's own state.
void resetEditor();

}  // namespace editor
