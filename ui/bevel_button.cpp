// The bevel frame and the three kinds of button, with the table of button
// rectangles the dialogs hit-test against. A disabled button is drawn in the
// current colour set to grey, so its label, underline and symbol all turn
// grey together; a push button's bevel keeps its own light and dark edges.
#include "ui/bevel_button.h"

#include <cctype>

#include "platform/errors.h"
#include "platform/screen.h"
#include "ui/dialog_kit_state.h"

namespace ui {

namespace {

ButtonEntry& entryAt(int i) {
  if (i < 0 || i >= ButtonTableSize) platform::raiseError(SubscriptOutOfRange);
  return dialogKit.buttonTable[i];
}

constexpr int BevelLight = 15;
constexpr int BevelDark = 8;

void drawBevelRing(int x1, int y1, int x2, int y2) {
  platform::drawLine(x2, y1, x1, y1, BevelLight);
  platform::drawLine(x1, y1, x1, y2, BevelLight);
  platform::drawLine(x1, y2, x2, y2, BevelDark);
  platform::drawLine(x2, y2, x2, y1, BevelDark);
}

void setRectangle(ButtonEntry& entry, int left, int top, int right, int bottom) {
  entry.left = static_cast<std::int16_t>(left);
  entry.top = static_cast<std::int16_t>(top);
  entry.right = static_cast<std::int16_t>(right);
  entry.bottom = static_cast<std::int16_t>(bottom);
}

void drawPushButton(ButtonEntry& entry, int row, int column, int length) {
  setRectangle(entry, 8 * column - 18, 16 * row - 22, 8 * (column + length), 16 * row + 3);
  drawBevel(entry.left, entry.top, entry.right, entry.bottom);
}

// On state 1 the fill erases a dot left from an earlier drawing; on an empty
// circle it finds the centre black and paints nothing.
void drawRadioButton(ButtonEntry& entry, int row, int column, int state) {
  setRectangle(entry, 8 * column - 34, 16 * row - 17, 8 * column - 19, 16 * row - 2);
  int cx = 8 * column - 26, cy = 16 * row - 9;
  platform::drawCircle(cx, cy, 6, CurrentColor);
  if (state == ButtonSelected) {
    platform::drawCircle(cx, cy, 2, CurrentColor);
    platform::floodFill(cx, cy, CurrentColor, SameColor);
  } else {
    platform::floodFill(cx, cy, 0, 0);
  }
}

void drawCheckBox(ButtonEntry& entry, int row, int column, int state) {
  int left = 8 * column - 33, top = 16 * row - 16, right = 8 * column - 20, bottom = 16 * row - 3;
  setRectangle(entry, left, top, right, bottom);
  platform::drawBox(left, top, right, bottom, CurrentColor);
  if (state == ButtonSelected) {
    platform::drawLine(left, bottom, right, top, CurrentColor);
    platform::drawLine(left, top, right, bottom, CurrentColor);
  } else {
    platform::fillBox(left + 1, top + 1, right - 1, bottom - 1, 0);
  }
}

// The underline starts one pixel left of the letter's cell, two pixels above
// the bottom of the text row.
void markHotLetter(ButtonEntry& entry, int row, int column, std::string_view label,
                   int hotPosition) {
  entry.hotPosition = static_cast<std::int16_t>(hotPosition);
  if (hotPosition <= 0) return;
  if (hotPosition <= static_cast<int>(label.size())) {
    auto letter = static_cast<unsigned char>(label[hotPosition - 1]);
    entry.hotKey = static_cast<std::int16_t>(std::toupper(letter));
  }
  int x = 8 * (hotPosition + column);
  platform::drawLine(x - 17, 16 * row - 3, x - 10, 16 * row - 3, CurrentColor);
}

}  // namespace

bool buttonHit(int i, int x, int y) {
  const ButtonEntry& b = entryAt(i);
  return b.left < x && x < b.right && b.top < y && y < b.bottom;
}

// The second ring lies one pixel outside the first; with exchanged corners
// the same step moves it one pixel inside.
void drawBevel(int x1, int y1, int x2, int y2) {
  drawBevelRing(x1, y1, x2, y2);
  drawBevelRing(x1 - 1, y1 - 1, x2 + 1, y2 + 1);
}

void drawButton(int id, int kind, int row, int column, std::string_view label, int state,
                int hotPosition) {
  ButtonEntry& entry = entryAt(id);
  if (state == ButtonDisabled) platform::setTextColor(GreyText);
  platform::locateText(row, column);
  platform::printText(label, false);
  entry.state = static_cast<std::int16_t>(state);
  if (kind == PushButton) {
    drawPushButton(entry, row, column, static_cast<int>(label.size()));
  } else if (kind == RadioButton) {
    drawRadioButton(entry, row, column, state);
  } else {
    drawCheckBox(entry, row, column, state);
  }
  if (!label.empty()) markHotLetter(entry, row, column, label, hotPosition);
  platform::setTextColor(NormalText);
}

}  // namespace ui
