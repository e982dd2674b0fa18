// A topic page: the topic's text as the help file holds it, and on the
// "Move" topic the two pictures of a slide and a rotation, drawn over the
// rows its text leaves free.
#include "help/help_topic_page.h"

#include "help/help_file.h"
#include "help/help_reader.h"
#include "platform/picture.h"
#include "platform/screen.h"

namespace help {

namespace {

constexpr int MoveTopic = 2;

struct TileAt {
  int x, y, cellCode;
};

// A slide: the pieces of the row move one place on. A rotation: the eight
// cells around handle 10 turn one place clockwise.
constexpr TileAt MoveIllustration[] = {
    {119, 87, 1},   {155, 87, 3},  {191, 87, 5},  {227, 87, 13},  {299, 87, 5},  {335, 87, 1},
    {371, 87, 3},   {407, 87, 13}, {155, 212, 1}, {191, 212, 2},  {227, 212, 3}, {299, 212, 0},
    {335, 212, 1},  {371, 212, 2}, {155, 248, 0}, {191, 248, 10}, {227, 248, 0}, {299, 248, 6},
    {335, 248, 10}, {371, 248, 3}, {155, 284, 6}, {191, 284, 5},  {227, 284, 4}, {299, 284, 5},
    {335, 284, 4},  {371, 284, 0},
};

void drawMoveIllustration() {
  platform::locateText(7, 35);
  platform::printText("->", false);
  platform::locateText(17, 35);
  platform::printText("->", false);
  for (const TileAt& tile : MoveIllustration)
    platform::putSprite(tile.x, tile.y, platform::tileOffset(tile.cellCode), RasterOp::Pset);
}

}  // namespace

void printHelpText(std::string_view bytes) {
  // Runs of ordinary bytes go out in one print each. A line feed always
  // starts a new row, also after a line that wrapped at column 80, so a
  // file with CR LF line ends and one with LF alone give the same page.
  std::size_t start = 0;
  for (std::size_t i = 0; i <= bytes.size(); ++i) {
    if (i < bytes.size() && bytes[i] != '\r' && bytes[i] != '\n') continue;
    platform::printText(bytes.substr(start, i - start), false);
    if (i < bytes.size() && bytes[i] == '\n') platform::printText("", true);
    start = i + 1;
  }
}

bool drawTopicPage(const HelpRecords& file, int topic) {
  platform::clearScreen();
  platform::setTextColor(15);
  platform::locateText(2, 1);
  platform::printText(" ", false);
  const HelpTopicBytes text = readHelpTopic(file, HelpTopicOffsets[topic]);
  printHelpText(text.text);
  if (!text.ended) return false;
  if (topic == MoveTopic) drawMoveIllustration();
  return true;
}

}  // namespace help
