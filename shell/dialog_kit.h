// The pieces every box and small dialog is built from: the two-pixel bevel,
// push buttons, radio buttons and check boxes with their hit rectangles, the
// message box, the "Save before proceding?" question, Alt+letter keys as
// letters, the one buffer dialogs keep the covered screen in, and the waits
// every dialog loop shares.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/image_block.h"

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

constexpr int ButtonTableSize = 21;  // ids 0..20

// Strictly inside the rectangle of button i: a click on the bevel itself
// does not count.
bool buttonHit(int i, int x, int y);

// Letters of the Alt+letter scan codes 16..50; 0 where the key is no letter.
constexpr int AltScanFirst = 16;
constexpr int AltScanLast = 50;
extern const std::array<std::uint8_t, AltScanLast - AltScanFirst + 1> AltLetterTable;

// Alt+letter (character 0 and a scan code 16..50) becomes the one character
// of the table; every other key comes back unchanged.
std::string translateAltKey(const std::string& key);

// The one save area of the menus, the message box, the save question's
// callers and the name entries; sized for the largest, 301 x 117.
constexpr int DialogSaveWidth = 301;
constexpr int DialogSaveHeight = 117;

// What the kit changes as the program runs; the names the code uses are
// references into it.
struct DialogKitState {
  std::array<ButtonEntry, ButtonTableSize> ButtonTable{};
  ImageBlock DialogSaveBuffer = ImageBlock(imageBlockWords(DialogSaveWidth, DialogSaveHeight), 0);
  bool operator==(const DialogKitState&) const = default;
};

extern DialogKitState dialogKit;

inline std::array<ButtonEntry, ButtonTableSize>& ButtonTable = dialogKit.ButtonTable;
inline ImageBlock& DialogSaveBuffer = dialogKit.DialogSaveBuffer;

void saveDialogArea(int x1, int y1, int x2, int y2);
void restoreDialogArea(int x, int y);

// Raised frame two pixels thick; with the corners exchanged, (x2, y2) first,
// the same calls draw a sunken frame inside the rectangle.
void drawBevel(int x1, int y1, int x2, int y2);

// Prints the label at (row, column), draws the button of `kind` around or
// before it, fills ButtonTable[id] and underlines the hot letter. State 0
// draws in grey.
void drawButton(int id, int kind, int row, int column, std::string_view label, int state,
                int hotPosition);

// The modal message box (at most 28 characters); any key or click closes it.
void showMessage(std::string_view text);

enum SaveAnswer : int { AnswerYes = 1, AnswerCancel = 2, AnswerNo = 3 };
// "Save before proceding?" with Yes, No and Cancel. Leaves its drawing for
// the caller to remove.
int askYesNoCancel();

// Reads and drops keys until none is waiting and waits until no pointer
// button is down, so one key or click never acts twice.
void waitNoInput();
// Waits, showing the pointer on each pass, for a key (returned) or a button
// press (empty result, the button still down).
std::string waitKeyOrButton();
void waitButtonRelease();

// Start-up values of the button table and the save buffer.
void resetDialogKit();
