// The SDL host's key mapping and letterbox, as tables: no window is opened;
// only SDL's key constants are used.
#include <gtest/gtest.h>

#include <string>

#include "hosts/sdl/key_mapping.h"
#include "hosts/sdl/letterbox.h"

namespace {

// Feeds hand-made HostKeyEvents to keymap::keyBufferText and compares the bytes it returns, then
// checks the full-screen key and the letterbox arithmetic in the same table style. The small
// builders make the two kinds of event: a key-down with its modifiers, and a text input laid over
// the key-down that caused it. One key press can bring both events, so the tables pin which of the
// two gives the character and that the other gives nothing. The letterbox tests go both ways, from
// output size to scale and bars, and from a window position back to a frame position.
HostKeyEvent keyDown(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
  HostKeyEvent event;
  event.key = key;
  event.mod = mod;
  return event;
}

// Keypad keys are told by their scancode, so the key itself is left unknown; a mapping that looked
// at the key alone would fail these rows.
HostKeyEvent keypad(SDL_Scancode scancode, Uint16 mod = KMOD_NONE) {
  HostKeyEvent event;
  event.key = SDLK_UNKNOWN;  // the layout's name for a keypad key does not matter
  event.scancode = scancode;
  event.mod = mod;
  return event;
}

// A text input typed by `by`.
HostKeyEvent text(const char* utf8, HostKeyEvent by = {}) {
  by.isText = true;
  by.text = utf8;
  // The event was taken by value, so the caller's key-down is unchanged. Its key, scancode and
  // modifiers stay in the text event, which is how the mapping can drop the text that follows
  // Alt+A or a keypad digit.
  return by;
}

// An extended key is two bytes, a zero and the scan code. The braces build the string from two
// characters; a C string would end at the zero. The cast is needed because braces do not allow an
// int to narrow to char.
std::string ext(int scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }

struct KeyCase {
  const char* what;
  HostKeyEvent event;
  // Empty when the event must put nothing in the key buffer.
  std::string expected;
};

class KeyMapping : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyMapping, GivesTheDosKey) {
  EXPECT_EQ(keymap::keyBufferText(GetParam().event), GetParam().expected) << GetParam().what;
}

// Ctrl with a letter gives the letter's place in the alphabet: C is 3 and Z is 26, or 0x1a, with
// or without Shift. Num Lock and Shift cancel out on the keypad: with Num Lock, 8 types "8", and
// with Shift added it is Up, scan code 72. The keypad digit comes from the key-down, so its text
// input must give nothing, while keypad + comes from the text. The malformed literal is split
// because "\xFFb" would be read as one hex escape.
const KeyCase KeyCases[] = {
    // Characters come with the text input, not the key-down.
    {"letter key-down", keyDown(SDLK_a), ""},
    {"letter text", text("a", keyDown(SDLK_a)), "a"},
    {"shifted letter", text("A", keyDown(SDLK_a, KMOD_LSHIFT)), "A"},
    {"shifted digit", text("!", keyDown(SDLK_1, KMOD_RSHIFT)), "!"},
    {"space", text(" ", keyDown(SDLK_SPACE)), " "},
    {"e acute is 130", text("\xC3\xA9", keyDown(0xE9)), "\x82"},
    {"sharp s is 225", text("\xC3\x9F"), "\xE1"},
    {"pound sign is 156", text("\xC2\xA3"), "\x9C"},
    {"euro has no PC character", text("\xE2\x82\xAC"), ""},
    {"several characters at once", text("a\xC3\xA9z"), "a\x82z"},
    {"malformed UTF-8 is dropped",
     text("\xFF"
          "b\xC3"),
     "b"},
    // Keys without a character.
    {"Enter", keyDown(SDLK_RETURN), "\r"},
    {"keypad Enter", keyDown(SDLK_KP_ENTER), "\r"},
    {"Esc", keyDown(SDLK_ESCAPE), "\x1b"},
    {"Backspace", keyDown(SDLK_BACKSPACE), "\b"},
    {"Tab", keyDown(SDLK_TAB), "\t"},
    {"Up", keyDown(SDLK_UP), ext(72)},
    {"Down", keyDown(SDLK_DOWN), ext(80)},
    {"Left", keyDown(SDLK_LEFT), ext(75)},
    {"Right", keyDown(SDLK_RIGHT), ext(77)},
    {"Home", keyDown(SDLK_HOME), ext(71)},
    {"End", keyDown(SDLK_END), ext(79)},
    {"PgUp", keyDown(SDLK_PAGEUP), ext(73)},
    {"PgDn", keyDown(SDLK_PAGEDOWN), ext(81)},
    {"Ins", keyDown(SDLK_INSERT), ext(82)},
    {"Del", keyDown(SDLK_DELETE), ext(83)},
    {"F1", keyDown(SDLK_F1), ext(59)},
    {"F10", keyDown(SDLK_F10), ext(68)},
    {"F11", keyDown(SDLK_F11), ext(133)},
    {"F12", keyDown(SDLK_F12), ext(134)},
    {"a key without a DOS code", keyDown(SDLK_PRINTSCREEN), ""},
    // Ctrl and Alt with letters, and no text after them.
    {"Ctrl+A", keyDown(SDLK_a, KMOD_LCTRL), "\x01"},
    {"Ctrl+C", keyDown(SDLK_c, KMOD_RCTRL), "\x03"},
    {"Ctrl+Shift+Z", keyDown(SDLK_z, KMOD_LCTRL | KMOD_LSHIFT), "\x1a"},
    {"Alt+Q", keyDown(SDLK_q, KMOD_LALT), ext(16)},
    {"Alt+P", keyDown(SDLK_p, KMOD_LALT), ext(25)},
    {"Alt+A", keyDown(SDLK_a, KMOD_LALT), ext(30)},
    {"Alt+L", keyDown(SDLK_l, KMOD_RALT), ext(38)},
    {"Alt+Z", keyDown(SDLK_z, KMOD_LALT), ext(44)},
    {"Alt+M", keyDown(SDLK_m, KMOD_LALT), ext(50)},
    {"Alt+Y", keyDown(SDLK_y, KMOD_LALT), ext(21)},
    {"Ctrl+Alt+letter is nothing", keyDown(SDLK_a, KMOD_LCTRL | KMOD_LALT), ""},
    {"text after Alt+A", text("a", keyDown(SDLK_a, KMOD_LALT)), ""},
    {"text after Alt+1", text("1", keyDown(SDLK_1, KMOD_LALT)), ""},
    {"text after Ctrl+A", text("a", keyDown(SDLK_a, KMOD_LCTRL)), ""},
    {"AltGr text stays", text("@", keyDown(SDLK_q, KMOD_MODE)), "@"},
    // The keypad: digits with Num Lock, cursor keys without.
    {"KP 8 Num Lock", keypad(SDL_SCANCODE_KP_8, KMOD_NUM), "8"},
    {"KP 0 Num Lock", keypad(SDL_SCANCODE_KP_0, KMOD_NUM), "0"},
    {"KP 5 Num Lock", keypad(SDL_SCANCODE_KP_5, KMOD_NUM), "5"},
    {"KP . Num Lock", keypad(SDL_SCANCODE_KP_PERIOD, KMOD_NUM), "."},
    {"its text is not typed again", text("8", keypad(SDL_SCANCODE_KP_8, KMOD_NUM)), ""},
    {"KP 8 is Up", keypad(SDL_SCANCODE_KP_8), ext(72)},
    {"KP 2 is Down", keypad(SDL_SCANCODE_KP_2), ext(80)},
    {"KP 4 is Left", keypad(SDL_SCANCODE_KP_4), ext(75)},
    {"KP 6 is Right", keypad(SDL_SCANCODE_KP_6), ext(77)},
    {"KP 7 is Home", keypad(SDL_SCANCODE_KP_7), ext(71)},
    {"KP 1 is End", keypad(SDL_SCANCODE_KP_1), ext(79)},
    {"KP 9 is PgUp", keypad(SDL_SCANCODE_KP_9), ext(73)},
    {"KP 3 is PgDn", keypad(SDL_SCANCODE_KP_3), ext(81)},
    {"KP 0 is Ins", keypad(SDL_SCANCODE_KP_0), ext(82)},
    {"KP . is Del", keypad(SDL_SCANCODE_KP_PERIOD), ext(83)},
    {"KP 5 is nothing", keypad(SDL_SCANCODE_KP_5), ""},
    {"Shift inverts Num Lock", keypad(SDL_SCANCODE_KP_8, KMOD_NUM | KMOD_LSHIFT), ext(72)},
    {"KP + comes as text", text("+", keypad(SDL_SCANCODE_KP_PLUS, KMOD_NUM)), "+"},
};

// Makes a test of each row; the rows are numbered from 0 in the test names, and the row's own
// description appears in the failure message.
INSTANTIATE_TEST_SUITE_P(Table, KeyMapping, ::testing::ValuesIn(KeyCases));

// Needs both halves of the chord: either Enter key with either Alt counts, but Enter alone or Alt
// with a letter does not.
TEST(KeyMappingToggle, AltEnterTogglesFullScreenAndNothingElseDoes) {
  EXPECT_TRUE(keymap::isFullScreenToggle(keyDown(SDLK_RETURN, KMOD_LALT)));
  EXPECT_TRUE(keymap::isFullScreenToggle(keyDown(SDLK_KP_ENTER, KMOD_RALT)));
  EXPECT_FALSE(keymap::isFullScreenToggle(keyDown(SDLK_RETURN)));
  EXPECT_FALSE(keymap::isFullScreenToggle(keyDown(SDLK_a, KMOD_LALT)));
}

struct BoxCase {
  int outputWidth, outputHeight;
  Letterbox expected;
};

TEST(Letterbox, LargestWholeScaleCentred) {
  // The scale is the smaller of width / 640 and height / 480, rounded down, and the rest is halved
  // into bars. For 1920x1080 that is the smaller of 3 and 2, so the picture is 1280x960 and the
  // bars are (1920 - 1280) / 2 = 320 and (1080 - 960) / 2 = 60.
  const BoxCase cases[] = {
      {640, 480, {1, 0, 0}},     {1920, 1080, {2, 320, 60}}, {1280, 960, {2, 0, 0}},
      {2560, 1440, {3, 320, 0}}, {1000, 500, {1, 180, 10}},
  };
  for (const BoxCase& c : cases) {
    Letterbox box = sdl::letterboxFor(c.outputWidth, c.outputHeight);
    EXPECT_EQ(box.scale, c.expected.scale) << c.outputWidth << "x" << c.outputHeight;
    EXPECT_EQ(box.x, c.expected.x) << c.outputWidth << "x" << c.outputHeight;
    EXPECT_EQ(box.y, c.expected.y) << c.outputWidth << "x" << c.outputHeight;
  }
}

struct PointCase {
  // Window and output sizes are separate because pointer positions come in window units while the
  // letterbox is worked out in output pixels.
  int windowX, windowY, windowWidth, windowHeight, outputWidth, outputHeight;
  int x, y;
};

TEST(Letterbox, PointerMapsThroughTheBarsAndIsClamped) {
  // In the second row (521 - 320) / 2 = 100.5 and (161 - 60) / 2 = 50.5, which round down to 100,
  // 50. In the HiDPI row, 100 window units are 200 output pixels, and scale 2 brings them back to
  // 100. Positions on the bars or outside the window go to the nearest edge, within 0 to 639 and 0
  // to 479.
  const PointCase cases[] = {
      {100, 50, 640, 480, 640, 480, 100, 50},
      {521, 161, 1920, 1080, 1920, 1080, 100, 50},     // scale 2, bars 320 and 60
      {10, 10, 1920, 1080, 1920, 1080, 0, 0},          // on the top-left bars
      {1910, 1075, 1920, 1080, 1920, 1080, 639, 479},  // on the bottom-right bars
      {100, 50, 640, 480, 1280, 960, 100, 50},         // HiDPI: 2 output pixels a point
      {-5, 700, 640, 480, 640, 480, 0, 479},           // outside the window
  };
  for (const PointCase& c : cases) {
    ScreenPoint p = sdl::windowToScreen(c.windowX, c.windowY, c.windowWidth, c.windowHeight,
                                        c.outputWidth, c.outputHeight);
    EXPECT_EQ(p.x, c.x) << c.windowX << "," << c.windowY;
    EXPECT_EQ(p.y, c.y) << c.windowX << "," << c.windowY;
  }
}

}  // namespace
