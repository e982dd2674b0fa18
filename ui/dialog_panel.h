// The two places over the middle of the screen where the small dialogs
// open, and the black panel with its raised bevel that each is drawn on.
#pragma once

struct ScreenBox {
  int left, top, right, bottom;  // corners included
};

// The message box and the save question.
constexpr ScreenBox CentredBox = {170, 190, 470, 290};
// The name entry and the best result: a text field's row taller.
constexpr ScreenBox EntryBox = {170, 174, 470, 290};

namespace ui {

// The box moved up by dy pixels.
constexpr ScreenBox raised(const ScreenBox& box, int dy) {
  return {box.left, box.top - dy, box.right, box.bottom - dy};
}

// Fills the box black and draws the raised bevel one pixel inside it.
void drawDialogPanel(const ScreenBox& box);

// saveDialogArea and restoreDialogArea for the whole box.
void saveDialogArea(const ScreenBox& box);
void restoreDialogArea(const ScreenBox& box);

}  // namespace ui
