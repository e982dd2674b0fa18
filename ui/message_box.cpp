// The message box: a short text with an OK button over the middle of the
// screen, closed by any key or a click anywhere, and the screen under it put
// back afterwards.
#include "ui/message_box.h"

#include <algorithm>
#include <string>

#include "platform/pointer.h"
#include "platform/screen.h"
#include "ui/bevel_button.h"
#include "ui/dialog_area.h"
#include "ui/dialog_panel.h"
#include "ui/dialog_waits.h"

namespace ui {

namespace {
constexpr int MessageWidth = 28;  // characters between the box's edges
}

void showMessage(std::string_view text) {
  platform::mouseHide();
  saveDialogArea(CentredBox);
  drawDialogPanel(CentredBox);

  int padding = std::max(0, (MessageWidth - static_cast<int>(text.size())) / 2);
  platform::locateText(14, 26);
  platform::printText(std::string(padding, ' ') + std::string(text), true);
  drawButton(0, PushButton, 17, 38, " OK ", ButtonEnabled, 2);

  // The OK button is only a picture: whatever closes the box, wherever.
  waitNoInput();
  waitKeyOrButton();
  platform::mouseHide();
  restoreDialogArea(CentredBox);
  waitNoInput();
}

}  // namespace ui
