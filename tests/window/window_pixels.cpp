// The window test's eyes: reads the real game window's pixels through Xlib
// and compares the 640x480 frame in it (found as the game places it: the
// largest whole scale, centred) with a frame kept as a PNG, every window
// pixel of every frame pixel. Every wait has a time limit.
//
//   window_pixels match WINDOW FRAME.png SECONDS [X1 Y1 X2 Y2]
//       until the frame (or the part from X1,Y1 to X2,Y2) equals FRAME.png
//   window_pixels change WINDOW FRAME.png SECONDS X1 Y1 X2 Y2
//       until that part differs from FRAME.png
//   window_pixels still WINDOW SECONDS X1 Y1 X2 Y2
//       until that part has not changed for a second
//   window_pixels grab WINDOW FRAME.png
//       the frame as it is, when it is drawn at one whole scale
//   window_pixels point WINDOW X Y
//       prints where on the screen the middle of frame pixel X,Y is, for
//       xdotool (whose own window-relative moves go astray under a window
//       manager that frames the window)
// Exit status 0 when it happened, 1 when the time ran out (saying what
// differs, the frame seen written beside FRAME.png as -seen.png), 2 for a
// bad call.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int Width = 640, Height = 480;

struct Box {
  int x1 = 0, y1 = 0, x2 = Width - 1, y2 = Height - 1;
};

// The frame as the window shows it: one 0xRRGGBB per frame pixel, and
// whether every window pixel of each block agrees with it.
struct Seen {
  std::vector<std::uint32_t> pixels;
  bool uniformBlocks = true;
  int scale = 0;
};

Display* display = nullptr;

int shiftOf(unsigned long mask) {
  int shift = 0;
  while (mask && !(mask & 1)) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

// An image's pixels as 0xRRGGBB, whatever order its masks give.
struct Colours {
  XImage* image;
  int red, green, blue;  // the shifts of the masks
  explicit Colours(XImage* from)
      : image(from),
        red(shiftOf(from->red_mask)),
        green(shiftOf(from->green_mask)),
        blue(shiftOf(from->blue_mask)) {}
  std::uint32_t at(int x, int y) const {
    const unsigned long p = XGetPixel(image, x, y);
    auto part = [p](unsigned long mask, int shift) {
      return static_cast<std::uint32_t>((p & mask) >> shift) & 0xFF;
    };
    return part(image->red_mask, red) << 16 | part(image->green_mask, green) << 8 |
           part(image->blue_mask, blue);
  }
};

std::optional<Seen> look(Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return std::nullopt;
  const int w = attributes.width, h = attributes.height;
  const int scale = std::min(w / Width, h / Height);
  if (scale < 1) return std::nullopt;
  XImage* image = XGetImage(display, window, 0, 0, w, h, AllPlanes, ZPixmap);
  if (!image) return std::nullopt;
  const int left = (w - Width * scale) / 2, top = (h - Height * scale) / 2;
  const Colours colours(image);
  Seen seen;
  seen.scale = scale;
  seen.pixels.resize(Width * Height);
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x) {
      const std::uint32_t first = colours.at(left + x * scale, top + y * scale);
      seen.pixels[y * Width + x] = first;
      for (int dy = 0; dy < scale; ++dy)
        for (int dx = 0; dx < scale; ++dx)
          if (colours.at(left + x * scale + dx, top + y * scale + dy) != first)
            seen.uniformBlocks = false;
    }
  XDestroyImage(image);
  return seen;
}

std::optional<std::vector<std::uint32_t>> readPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  image.format = PNG_FORMAT_RGB;
  if (image.width != Width || image.height != Height) {
    png_image_free(&image);
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return std::nullopt;
  std::vector<std::uint32_t> pixels(Width * Height);
  for (int i = 0; i < Width * Height; ++i)
    pixels[i] = bytes[3 * i] << 16 | bytes[3 * i + 1] << 8 | bytes[3 * i + 2];
  return pixels;
}

bool writePng(const std::string& path, const std::vector<std::uint32_t>& pixels) {
  std::vector<std::uint8_t> bytes(Width * Height * 3);
  for (int i = 0; i < Width * Height; ++i) {
    bytes[3 * i] = pixels[i] >> 16 & 0xFF;
    bytes[3 * i + 1] = pixels[i] >> 8 & 0xFF;
    bytes[3 * i + 2] = pixels[i] & 0xFF;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = Width;
  image.height = Height;
  image.format = PNG_FORMAT_RGB;
  return png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr) != 0;
}

// The number of frame pixels of the box that differ, and the first of them.
struct Difference {
  int count = 0;
  int x = 0, y = 0;
  std::uint32_t seen = 0, wanted = 0;
};

Difference compare(const std::vector<std::uint32_t>& seen, const std::vector<std::uint32_t>& wanted,
                   const Box& box) {
  Difference difference;
  for (int y = box.y1; y <= box.y2; ++y)
    for (int x = box.x1; x <= box.x2; ++x) {
      const int i = y * Width + x;
      if (seen[i] == wanted[i]) continue;
      if (difference.count++ == 0) difference = {1, x, y, seen[i], wanted[i]};
    }
  return difference;
}

using Clock = std::chrono::steady_clock;

// Looks every 50 ms until `done` says yes or the seconds are over; false then.
template <typename Test>
bool within(double seconds, Test done) {
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    if (done()) return true;
    if (Clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

std::string seenPath(const std::string& path) {
  const std::size_t dot = path.rfind(".png");
  return (dot == std::string::npos ? path : path.substr(0, dot)) + "-seen.png";
}

int match(Window window, const std::string& path, double seconds, const Box& box, bool same) {
  const auto wanted = readPng(path);
  if (!wanted) {
    std::fprintf(stderr, "window_pixels: cannot read %s as a 640x480 PNG\n", path.c_str());
    return 2;
  }
  std::optional<Seen> last;
  Difference difference;
  const bool happened = within(seconds, [&] {
    last = look(window);
    if (!last) return false;
    difference = compare(last->pixels, *wanted, box);
    if (!same) return difference.count > 0;
    return difference.count == 0 && last->uniformBlocks;
  });
  if (happened) return 0;
  if (!last) {
    std::fprintf(stderr, "window_pixels: window 0x%lx cannot be read\n", window);
    return 1;
  }
  writePng(seenPath(path), last->pixels);
  if (!same)
    std::fprintf(stderr, "window_pixels: (%d,%d)-(%d,%d) stayed as %s\n", box.x1, box.y1, box.x2,
                 box.y2, path.c_str());
  else if (difference.count > 0)
    std::fprintf(stderr,
                 "window_pixels: %d pixels differ from %s, the first at (%d,%d): %06x, not %06x\n",
                 difference.count, path.c_str(), difference.x, difference.y, difference.seen,
                 difference.wanted);
  else
    std::fprintf(stderr, "window_pixels: at scale %d a frame pixel is not one colour\n",
                 last->scale);
  return 1;
}

int still(Window window, double seconds, const Box& box) {
  std::optional<Seen> before;
  auto since = Clock::now();
  const bool happened = within(seconds, [&] {
    std::optional<Seen> now = look(window);
    if (!now) return false;
    if (!before || compare(now->pixels, before->pixels, box).count > 0) {
      before = now;
      since = Clock::now();
      return false;
    }
    return Clock::now() - since >= std::chrono::seconds(1);
  });
  if (!happened) std::fprintf(stderr, "window_pixels: the window never stood still\n");
  return happened ? 0 : 1;
}

int grab(Window window, const std::string& path) {
  std::optional<Seen> seen = look(window);
  if (!seen || !seen->uniformBlocks || !writePng(path, seen->pixels)) {
    std::fprintf(stderr, "window_pixels: no frame could be taken from 0x%lx\n", window);
    return 1;
  }
  return 0;
}

int point(Window window, int x, int y) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return 1;
  const int scale = std::max(1, std::min(attributes.width / Width, attributes.height / Height));
  const int left = (attributes.width - Width * scale) / 2;
  const int top = (attributes.height - Height * scale) / 2;
  int screenX = 0, screenY = 0;
  Window child;
  if (!XTranslateCoordinates(display, window, attributes.root, left + x * scale + scale / 2,
                             top + y * scale + scale / 2, &screenX, &screenY, &child))
    return 1;
  std::printf("%d %d\n", screenX, screenY);
  return 0;
}

std::optional<Box> boxFrom(char** words) {
  Box box{std::atoi(words[0]), std::atoi(words[1]), std::atoi(words[2]), std::atoi(words[3])};
  if (box.x1 < 0 || box.y1 < 0 || box.x2 >= Width || box.y2 >= Height || box.x1 > box.x2 ||
      box.y1 > box.y2)
    return std::nullopt;
  return box;
}

int run(int argc, char** argv) {
  const std::string command = argv[1];
  const Window window = std::strtoul(argv[2], nullptr, 0);
  if (command == "grab" && argc == 4) return grab(window, argv[3]);
  if (command == "point" && argc == 5) return point(window, std::atoi(argv[3]), std::atoi(argv[4]));
  if (command == "still" && argc == 8) {
    std::optional<Box> box = boxFrom(argv + 4);
    return box ? still(window, std::atof(argv[3]), *box) : 2;
  }
  if ((command == "match" && (argc == 5 || argc == 9)) || (command == "change" && argc == 9)) {
    std::optional<Box> box = argc == 9 ? boxFrom(argv + 5) : Box{};
    return box ? match(window, argv[3], std::atof(argv[4]), *box, command == "match") : 2;
  }
  return 2;
}

// A window that goes away while it is read is an answer, not the end.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: see the opening comment of window_pixels.cpp\n");
    return 2;
  }
  display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "window_pixels: no display\n");
    return 2;
  }
  XSetErrorHandler(ignoreErrors);
  const int status = run(argc, argv);
  XCloseDisplay(display);
  return status;
}
