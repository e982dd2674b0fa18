// Builds data/QUARNEX.PIC, the game's sprite table, by drawing every picture
// on the model screen (tools/picture_art.h) and writing the words as text.
//
//   make_picture data/QUARNEX.PIC
#include <cstdio>
#include <fstream>

#include "platform/screen.h"
#include "tools/picture_art.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_picture OUTPUT.PIC\n");
    return 2;
  }
  platform::setScreenMode(ScreenMode::Graphics);
  const std::string text = art::pictureText(art::drawPictureWords());
  std::ofstream out(argv[1], std::ios::binary);
  out << text;
  if (!out.flush()) {
    std::fprintf(stderr, "make_picture: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
