// The X connection from SDL's window information, and the few Xlib
// functions the host calls, looked up in the Xlib SDL has loaded rather
// than linked, so the game still builds with SDL2 alone. This file includes
// no game header: Xlib's names (Screen, Window, ...) would clash with the
// game's.
#include "platform/sdl/xlib_window.h"

#include <SDL2/SDL_syswm.h>
#include <dlfcn.h>
#include <poll.h>
#include <sys/epoll.h>
#include <unistd.h>

#include <bit>

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)

struct Xlib {
  decltype(&XPending) pending = nullptr;
  decltype(&XGetWindowAttributes) getWindowAttributes = nullptr;
  decltype(&XListPixmapFormats) listPixmapFormats = nullptr;
  decltype(&XFree) free = nullptr;
  decltype(&XCreateGC) createGC = nullptr;
  decltype(&XFreeGC) freeGC = nullptr;
  decltype(&XInitImage) initImage = nullptr;
  decltype(&XPutImage) putImage = nullptr;
  decltype(&XSetForeground) setForeground = nullptr;
  decltype(&XFillRectangle) fillRectangle = nullptr;
  decltype(&XFlush) flush = nullptr;
  decltype(&XSync) sync = nullptr;
};

struct Connection {
  Xlib xlib;
  Display* display = nullptr;
  Window window = 0;
  int descriptor = -1;
  // The connection and the descriptors beside it in one epoll set: a poll
  // of two descriptors cost about 10 us more a wake than of one here, an
  // epoll wait with both in its set no more than the poll of one.
  int epoll = -1;
  int beside[2] = {-1, -1};  // registered in the set
  // For images: the window's depth and colour masks, and a GC drawing black.
  bool images = false;
  int depth = 0;
  unsigned long masks[3] = {0, 0, 0};  // red, green, blue
  GC gc = nullptr;
};

Connection connection;

template <typename Function>
bool lookUp(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

bool lookUpAll(void* library, Xlib& x) {
  return lookUp(library, "XPending", x.pending) &&
         lookUp(library, "XGetWindowAttributes", x.getWindowAttributes) &&
         lookUp(library, "XListPixmapFormats", x.listPixmapFormats) &&
         lookUp(library, "XFree", x.free) && lookUp(library, "XCreateGC", x.createGC) &&
         lookUp(library, "XFreeGC", x.freeGC) && lookUp(library, "XInitImage", x.initImage) &&
         lookUp(library, "XPutImage", x.putImage) &&
         lookUp(library, "XSetForeground", x.setForeground) &&
         lookUp(library, "XFillRectangle", x.fillRectangle) && lookUp(library, "XFlush", x.flush) &&
         lookUp(library, "XSync", x.sync);
}

int bitsPerPixelOfDepth(int depth) {
  int count = 0;
  XPixmapFormatValues* formats = connection.xlib.listPixmapFormats(connection.display, &count);
  int bits = 0;
  for (int i = 0; i < count; ++i)
    if (formats[i].depth == depth) bits = formats[i].bits_per_pixel;
  if (formats) connection.xlib.free(formats);
  return bits;
}

// A window of 32-bit true colour (SDL may also give it a DirectColor visual,
// whose colour map SDL fills with the identity) takes our pixels as they are.
bool prepareImages() {
  Connection& c = connection;
  XWindowAttributes attributes;
  if (!c.xlib.getWindowAttributes(c.display, c.window, &attributes) || !attributes.visual)
    return false;
  const Visual* visual = attributes.visual;
  if (visual->c_class != TrueColor && visual->c_class != DirectColor) return false;
  // A 32-deep window has an alpha channel, which our pixels would leave at
  // nought: see-through under a compositor. SDL's surface knows better.
  if (attributes.depth == 32) return false;
  if (bitsPerPixelOfDepth(attributes.depth) != 32) return false;
  c.depth = attributes.depth;
  c.masks[0] = visual->red_mask;
  c.masks[1] = visual->green_mask;
  c.masks[2] = visual->blue_mask;
  for (unsigned long mask : c.masks)
    if (mask == 0 || mask > 0xFFFFFFFFul) return false;
  c.gc = c.xlib.createGC(c.display, c.window, 0, nullptr);
  if (!c.gc) return false;
  c.xlib.setForeground(c.display, c.gc, xlibPixel(0, 0, 0));
  return true;
}

std::uint32_t channel(std::uint8_t value, unsigned long mask) {
  const int shift = std::countr_zero(mask);
  const unsigned long top = mask >> shift;  // all ones: the channel's largest value
  return static_cast<std::uint32_t>(((value * top + 127) / 255) << shift);
}

void openEpollSet() {
  Connection& c = connection;
  c.epoll = epoll_create1(EPOLL_CLOEXEC);
  if (c.epoll < 0) return;
  epoll_event event{};
  event.events = EPOLLIN;
  event.data.u32 = 0;
  if (epoll_ctl(c.epoll, EPOLL_CTL_ADD, c.descriptor, &event) != 0) {
    close(c.epoll);
    c.epoll = -1;
  }
}

// Brings slot 0 or 1 of the set to `descriptor`; false when it cannot be.
bool watchBeside(int slot, int descriptor) {
  Connection& c = connection;
  int& current = c.beside[slot];
  if (current == descriptor) return true;
  if (current >= 0) epoll_ctl(c.epoll, EPOLL_CTL_DEL, current, nullptr);
  current = -1;
  if (descriptor < 0) return true;
  epoll_event event{};
  event.events = EPOLLIN;
  event.data.u32 = static_cast<std::uint32_t>(slot + 1);
  if (epoll_ctl(c.epoll, EPOLL_CTL_ADD, descriptor, &event) != 0) return false;
  current = descriptor;
  return true;
}

DisplayWake epollWait(int milliseconds) {
  DisplayWake wake;
  epoll_event ready[3];
  const int count = epoll_wait(connection.epoll, ready, 3, milliseconds);
  for (int i = 0; i < count; ++i) {
    switch (ready[i].data.u32) {
      case 0: wake.display = true; break;
      case 1: wake.first = true; break;
      default: wake.second = true; break;
    }
  }
  return wake;  // none: the time, or a signal
}

DisplayWake pollWait(int milliseconds, int first, int second) {
  DisplayWake wake;
  pollfd watched[3] = {{connection.descriptor, POLLIN, 0}, {first, POLLIN, 0}, {second, POLLIN, 0}};
  if (poll(watched, 3, milliseconds) <= 0) return wake;  // the time, or a signal
  wake.display = watched[0].revents != 0;
  wake.first = watched[1].revents != 0;
  wake.second = watched[2].revents != 0;
  return wake;
}

#endif

}  // namespace

bool openXlibWindow(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  closeXlibWindow();
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 ||
      !info.info.x11.display)
    return false;
  // Only the copy SDL already has: RTLD_NOLOAD never loads a library.
  void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!library) return false;
  Xlib xlib;
  const bool found = lookUpAll(library, xlib);
  dlclose(library);  // SDL's own reference keeps it loaded
  if (!found) return false;
  connection.xlib = xlib;
  connection.display = info.info.x11.display;
  connection.window = info.info.x11.window;
  connection.descriptor = ConnectionNumber(connection.display);
  if (connection.descriptor < 0) {
    connection = Connection{};
    return false;
  }
  connection.images = prepareImages();
  openEpollSet();
  return true;
#else
  (void)window;
  return false;
#endif
}

void closeXlibWindow() {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (connection.gc) connection.xlib.freeGC(connection.display, connection.gc);
  if (connection.epoll >= 0) close(connection.epoll);
  connection = Connection{};
#endif
}

bool xlibWindowOpen() {
#if defined(SDL_VIDEO_DRIVER_X11)
  return connection.display != nullptr;
#else
  return false;
#endif
}

DisplayWake waitOnDisplay(int milliseconds, int first, int second) {
  DisplayWake wake;
#if defined(SDL_VIDEO_DRIVER_X11)
  // What SDL's own wait checks before it polls: XPending sends what Xlib
  // holds and reads what the server sent, so nothing waits in Xlib's queue
  // (a reply SDL waited for may have brought events with it).
  if (connection.xlib.pending(connection.display) > 0) {
    wake.display = true;
    return wake;
  }
  if (connection.epoll >= 0 && watchBeside(0, first) && watchBeside(1, second))
    return epollWait(milliseconds);
  return pollWait(milliseconds, first, second);
#else
  (void)milliseconds, (void)first, (void)second;
#endif
  return wake;
}

bool xlibCanPutImages() {
#if defined(SDL_VIDEO_DRIVER_X11)
  return connection.display && connection.images;
#else
  return false;
#endif
}

std::uint32_t xlibPixel(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
#if defined(SDL_VIDEO_DRIVER_X11)
  const auto& m = connection.masks;
  return channel(red, m[0]) | channel(green, m[1]) | channel(blue, m[2]);
#else
  (void)red, (void)green, (void)blue;
  return 0;
#endif
}

void xlibPutPixels(const std::uint32_t* pixels, int pitch, int x, int y, int width, int height) {
#if defined(SDL_VIDEO_DRIVER_X11)
  Connection& c = connection;
  XImage image{};
  image.width = width;
  image.height = height;
  image.format = ZPixmap;
  image.data = const_cast<char*>(reinterpret_cast<const char*>(pixels));
  // Our pixels are in this machine's order; Xlib swaps them for a server
  // of the other.
  image.byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
  image.bitmap_unit = 32;
  image.bitmap_bit_order = image.byte_order;
  image.bitmap_pad = 32;
  image.depth = c.depth;
  image.bytes_per_line = pitch * 4;
  image.bits_per_pixel = 32;
  image.red_mask = c.masks[0];
  image.green_mask = c.masks[1];
  image.blue_mask = c.masks[2];
  if (!c.xlib.initImage(&image)) return;
  c.xlib.putImage(c.display, c.window, c.gc, &image, 0, 0, x, y, static_cast<unsigned>(width),
                  static_cast<unsigned>(height));
#else
  (void)pixels, (void)pitch, (void)x, (void)y, (void)width, (void)height;
#endif
}

void xlibFillBlack(int x, int y, int width, int height) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (width <= 0 || height <= 0) return;
  connection.xlib.fillRectangle(connection.display, connection.window, connection.gc, x, y,
                                static_cast<unsigned>(width), static_cast<unsigned>(height));
#else
  (void)x, (void)y, (void)width, (void)height;
#endif
}

void xlibSend(bool waitForServer) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (waitForServer)
    connection.xlib.sync(connection.display, False);
  else
    connection.xlib.flush(connection.display);
#else
  (void)waitForServer;
#endif
}
