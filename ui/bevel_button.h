// The two-pixel bevel and the push buttons, radio buttons and check boxes
// every box and small dialog is built from, with the table of their hit
// rectangles.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The text colours of an enabled and a disabled (grey) item or button.
constexpr int NormalText = 15;
constexpr int GreyText = 8;

enum ButtonKind : int { PushButton = 1, RadioButton = 2, CheckBox = 3 };
enum ButtonState : int { ButtonDisabled = 0, ButtonEnabled = 1, ButtonSelected = 2 };

struct ButtonEntry {
  std::int16_t state = 0;
  std::int16_t left = 0, top = 0, right = 0, bottom = 0;
  std::int16_t hotPosition = 0;  // 1-based; 0 for none
  std::int16_t hotKey = 0;       // upper-cased hot letter
  bool operator==(const ButtonEntry&) const = default;
};

// The rectangles live in ButtonTable (ui/dialog_kit_state.h).
constexpr int ButtonTableSize = 21;  // ids 0..20

namespace ui {

// Strictly inside the rectangle of button i: a click on the bevel itself
// does not count.
bool buttonHit(int i, int x, int y);

// Raised frame two pixels thick; with the corners exchanged, (x2, y2) first,
// the same calls draw a sunken frame inside the rectangle.
void drawBevel(int x1, int y1, int x2, int y2);

// Prints the label at (row, column), draws the button of `kind` around or
// before it, fills ButtonTable[id] and underlines the hot letter. State 0
// draws in grey.
void drawButton(int id, int kind, int row, int column, std::string_view label, int state,
                int hotPosition);

}  // namespace ui
