// The web host's key mapping and canvas positions, as tables, next to the
// SDL host's mapping: the same keys give the same DOS codes in both. No
// browser is involved; the browser's key names are plain strings.
#include <gtest/gtest.h>

#include <string>

#include "hosts/sdl/key_mapping.h"
#include "hosts/web/canvas_point.h"
#include "hosts/web/web_key_mapping.h"

namespace {

// Checks webkeys::keyBufferText against a table of browser key events, then against the SDL
// mapping by sending the same key press through both. The browser gives a press as one event with
// a key name and a physical code, whereas SDL gives a key-down and perhaps a text input, so
// sdlKeys joins what the two SDL events produce before the comparison. The last test covers canvas
// positions, which are scaled to the 640x480 frame and clamped to it.
enum Mods { None = 0, Ctrl = 1, Alt = 2, Meta = 4 };

// Modifiers are an int because Ctrl | Alt on a plain enum gives an int, here 3. Shift has no flag:
// the key name already shows it, as "A" or "!".
WebKeyEvent web(const char* key, const char* code, int mods = None) {
  // The order must match the fields of WebKeyEvent. The comparisons with 0 give real bools, as
  // braces do not allow an int to narrow to bool.
  return {key, code, (mods & Ctrl) != 0, (mods & Alt) != 0, (mods & Meta) != 0};
}

// Builds the zero byte and scan code of an extended key from characters, since a C string would
// stop at the zero.
std::string ext(int scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }

struct WebKeyCase {
  const char* what;
  WebKeyEvent event;
  std::string expected;
};

class WebKeyMapping : public ::testing::TestWithParam<WebKeyCase> {};

TEST_P(WebKeyMapping, GivesTheDosKey) {
  EXPECT_EQ(webkeys::keyBufferText(GetParam().event), GetParam().expected) << GetParam().what;
}

// With Alt, a letter in the key name wins over the physical code: "z" on KeyY gives Z's scan code
// 44. When Alt has turned the key into another character, as on KeyA, the code supplies the letter
// and gives 30. Ctrl with Alt drops a plain letter but types "@", because AltGr can arrive as
// those two together. Num Lock needs no flag: the browser names the same Numpad4 key either "4" or
// "ArrowLeft".
const WebKeyCase WebKeyCases[] = {
    {"letter", web("a", "KeyA"), "a"},
    {"shifted letter", web("A", "KeyA"), "A"},
    {"digit", web("7", "Digit7"), "7"},
    {"shifted digit", web("!", "Digit1"), "!"},
    {"space", web(" ", "Space"), " "},
    {"e acute is 130", web("\xC3\xA9", "Digit2"), "\x82"},
    {"euro has no PC character", web("\xE2\x82\xAC", "KeyE"), ""},
    {"Enter", web("Enter", "Enter"), "\r"},
    {"keypad Enter", web("Enter", "NumpadEnter"), "\r"},
    {"Esc", web("Escape", "Escape"), "\x1b"},
    {"Backspace", web("Backspace", "Backspace"), "\b"},
    {"Tab", web("Tab", "Tab"), "\t"},
    {"Up", web("ArrowUp", "ArrowUp"), ext(72)},
    {"Down", web("ArrowDown", "ArrowDown"), ext(80)},
    {"Left", web("ArrowLeft", "ArrowLeft"), ext(75)},
    {"Right", web("ArrowRight", "ArrowRight"), ext(77)},
    {"Home", web("Home", "Home"), ext(71)},
    {"End", web("End", "End"), ext(79)},
    {"PgUp", web("PageUp", "PageUp"), ext(73)},
    {"PgDn", web("PageDown", "PageDown"), ext(81)},
    {"Ins", web("Insert", "Insert"), ext(82)},
    {"Del", web("Delete", "Delete"), ext(83)},
    {"keypad digit with Num Lock", web("4", "Numpad4"), "4"},
    {"keypad without Num Lock is Left", web("ArrowLeft", "Numpad4"), ext(75)},
    {"keypad 5 without Num Lock", web("Clear", "Numpad5"), ""},
    {"Ctrl+A", web("a", "KeyA", Ctrl), "\x01"},
    {"Ctrl+Shift+Z", web("Z", "KeyZ", Ctrl), "\x1a"},
    {"Alt+Q", web("q", "KeyQ", Alt), ext(16)},
    {"Alt+M", web("m", "KeyM", Alt), ext(50)},
    {"Alt giving another character keeps its key", web("\xC3\xA5", "KeyA", Alt), ext(30)},
    {"Alt on another layout: the layout's letter", web("z", "KeyY", Alt), ext(44)},
    {"Alt+digit is nothing", web("1", "Digit1", Alt), ""},
    {"Ctrl+Alt+letter is nothing", web("a", "KeyA", Ctrl | Alt), ""},
    {"AltGr as Ctrl+Alt types", web("@", "KeyQ", Ctrl | Alt), "@"},
    {"the system key's shortcuts stay the browser's", web("c", "KeyC", Meta), ""},
    {"F1", web("F1", "F1"), ext(59)},
    {"F2", web("F2", "F2"), ext(60)},
    {"F10", web("F10", "F10"), ext(68)},
    {"F11", web("F11", "F11"), ext(133)},
    {"F12", web("F12", "F12"), ext(134)},
    {"a key without a PC code", web("Pause", "Pause"), ""},
    {"modifier alone", web("Shift", "ShiftLeft"), ""},
    {"dead key", web("Dead", "BracketLeft"), ""},
};

// Test names may hold only letters, digits and underscores, so the descriptions with spaces cannot
// be used; the first row becomes Case0.
INSTANTIATE_TEST_SUITE_P(Table, WebKeyMapping, ::testing::ValuesIn(WebKeyCases),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// One key as each host sees it. SDL's printable keys come as a key-down and
// a text input; both are fed, as SDL delivers them.
struct BothHostsCase {
  const char* what;
  HostKeyEvent sdlKeyDown;
  const char* sdlText;  // nullptr: no text input follows
  WebKeyEvent webKeyDown;
};

// Adds up what one press puts in the key buffer. For the letter k the key-down gives nothing and
// the text gives "k"; for Ctrl+C the key-down gives "\x03" and the text must add nothing. A
// character typed by both events would show up doubled.
std::string sdlKeys(const BothHostsCase& c) {
  std::string keys = keymap::keyBufferText(c.sdlKeyDown);
  if (c.sdlText) {
    // Copied from the key-down so that the text carries the same modifiers, which the mapping
    // needs to drop the text after Ctrl or Alt.
    HostKeyEvent text = c.sdlKeyDown;
    text.isText = true;
    text.text = c.sdlText;
    keys += keymap::keyBufferText(text);
  }
  return keys;
}

HostKeyEvent sdl(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
  HostKeyEvent event;
  event.key = key;
  event.mod = mod;
  return event;
}

// A plain TEST, so it does not use the fixture class of the same name; the table's tests run under
// the Table/ prefix and stay apart from it.
TEST(WebKeyMapping, GivesWhatTheSdlHostGives) {
  // Rows with Ctrl or Alt still feed SDL a text input, the harder case, since the mapping has to
  // ignore it. For Ctrl+Alt+A and Pause both hosts must give an empty string.
  const BothHostsCase cases[] = {
      {"letter", sdl(SDLK_k), "k", web("k", "KeyK")},
      {"shifted letter", sdl(SDLK_k, KMOD_LSHIFT), "K", web("K", "KeyK")},
      {"space", sdl(SDLK_SPACE), " ", web(" ", "Space")},
      {"Enter", sdl(SDLK_RETURN), nullptr, web("Enter", "Enter")},
      {"Esc", sdl(SDLK_ESCAPE), nullptr, web("Escape", "Escape")},
      {"Backspace", sdl(SDLK_BACKSPACE), nullptr, web("Backspace", "Backspace")},
      {"Tab", sdl(SDLK_TAB), nullptr, web("Tab", "Tab")},
      {"Up", sdl(SDLK_UP), nullptr, web("ArrowUp", "ArrowUp")},
      {"PgDn", sdl(SDLK_PAGEDOWN), nullptr, web("PageDown", "PageDown")},
      {"Del", sdl(SDLK_DELETE), nullptr, web("Delete", "Delete")},
      {"Ctrl+C", sdl(SDLK_c, KMOD_LCTRL), "c", web("c", "KeyC", Ctrl)},
      {"Alt+Q", sdl(SDLK_q, KMOD_LALT), "q", web("q", "KeyQ", Alt)},
      {"Alt+O", sdl(SDLK_o, KMOD_RALT), "o", web("o", "KeyO", Alt)},
      {"Ctrl+Alt+A", sdl(SDLK_a, KMOD_LCTRL | KMOD_LALT), "a", web("a", "KeyA", Ctrl | Alt)},
      {"Pause", sdl(SDLK_PAUSE), nullptr, web("Pause", "Pause")},
  };
  for (const BothHostsCase& c : cases)
    EXPECT_EQ(webkeys::keyBufferText(c.webKeyDown), sdlKeys(c)) << c.what;
}

// Ctrl must be up: Ctrl+Alt+Enter is no toggle, though Alt with either Enter key is.
TEST(WebKeyMappingToggle, AltEnterTogglesFullScreenAndNothingElseDoes) {
  EXPECT_TRUE(webkeys::isFullScreenToggle(web("Enter", "Enter", Alt)));
  EXPECT_TRUE(webkeys::isFullScreenToggle(web("Enter", "NumpadEnter", Alt)));
  EXPECT_FALSE(webkeys::isFullScreenToggle(web("Enter", "Enter")));
  EXPECT_FALSE(webkeys::isFullScreenToggle(web("Enter", "Enter", Ctrl | Alt)));
  EXPECT_FALSE(webkeys::isFullScreenToggle(web("a", "KeyA", Alt)));
}

struct CanvasCase {
  // Doubles, because a page can show the canvas at a fractional size and report positions between
  // pixels.
  double x, y, shownWidth, shownHeight;
  int screenX, screenY;
};

TEST(CanvasPoint, ScalesByTheShownSizeAndClampsToTheFrame) {
  // Each axis is position * frame size / shown size, rounded down. At two thirds the size, 66.8 *
  // 640 / 426.67 is about 100.2 and gives 100, and 33.4 * 480 / 320 = 50.1 gives 50. 1279.5 at
  // twice the size is 639.75, which must stay 639 because rounding up would leave the frame. A
  // shown size of 0 has to give 0, 0 without a division by it.
  const CanvasCase cases[] = {
      {100, 50, 640, 480, 100, 50},          // shown at its own size
      {100.9, 50.2, 640, 480, 100, 50},      // within a pixel
      {201, 101, 1280, 960, 100, 50},        // shown at twice the size
      {1279.5, 959.5, 1280, 960, 639, 479},  // the last pixel
      {66.8, 33.4, 426.67, 320, 100, 50},    // shown at two thirds the size
      {-3, 500, 640, 480, 0, 479},           // a held button dragged off the canvas
      {700, -1, 640, 480, 639, 0},           // and off the other corner
      {10, 10, 0, 0, 0, 0},                  // a canvas not laid out yet
  };
  for (const CanvasCase& c : cases) {
    FramePoint p = web::canvasToScreen(c.x, c.y, c.shownWidth, c.shownHeight);
    EXPECT_EQ(p.x, c.screenX) << c.x << "," << c.y;
    EXPECT_EQ(p.y, c.screenY) << c.x << "," << c.y;
  }
}

}  // namespace
