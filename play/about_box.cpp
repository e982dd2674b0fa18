// The about box, menu 0 of both menu sets. It is never erased here: it
// clears screenValid, and the play or editor loop repaints everything.
#include "play/about_box.h"

#include <string_view>

#include "core/display_flags.h"
#include "platform/picture.h"
#include "platform/pointer.h"
#include "platform/screen.h"
#include "ui/bevel_button.h"
#include "ui/dialog_panel.h"
#include "ui/dialog_waits.h"

namespace play {

namespace {

constexpr ScreenBox AboutBox = {170, 140, 470, 340};

struct AboutLine {
  int row, column;
  std::string_view text;
};

// The two credit lines are 19 and 12 characters long, so the block of text
// stays centred between the ornaments.
constexpr AboutLine AboutLines[] = {
    {11, 33, "Quarnex DOS v1.081"},
    {12, 32, "Programmed in C++20"},
    {13, 35, "Linux / SDL2"},
    {15, 35, "Distributed"},
    {16, 35, "    by"},
    {17, 35, " TAVERLIN"},
    {18, 35, "Publishing"},
};

void drawAboutBox() {
  ui::drawDialogPanel(AboutBox);
  platform::setTextColor(15);
  for (const AboutLine& line : AboutLines) {
    platform::locateText(line.row, line.column);
    platform::printText(line.text, false);
  }
  platform::putSprite(195, 165, OrnamentTile, RasterOp::Pset);
  platform::putSprite(418, 165, OrnamentTile, RasterOp::Pset);
  // Only a picture: the box does not look where a click lands.
  ui::drawButton(0, PushButton, 20, 38, " OK ", ButtonEnabled, 2);
}

}  // namespace

void showAboutBox() {
  drawAboutBox();
  // The press that opened the box must not close it.
  ui::waitNoInput();
  ui::waitKeyOrButton();
  platform::mouseHide();
  displayFlags.screenValid = false;
  ui::waitNoInput();
}

}  // namespace play
