// The part of the frame a host sends again: the smallest box around the
// pixels that differ, looked for only in the rows drawing touched, and its
// conversion to window pixels at each scale. A pixel left out would stay
// stale in the window; one converted outside the box would overwrite the
// letterbox or its neighbours.
#include "platform/frame_region.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Frame = std::vector<std::uint8_t>;

Frame blankFrame() { return Frame(ScreenWidth * ScreenHeight, 0); }

void put(Frame& frame, int x, int y, std::uint8_t attribute) {
  frame[y * ScreenWidth + x] = attribute;
}

struct Pixel {
  int x, y;
};

void expectRegion(const FrameRegion& region, const FrameRegion& expected, const char* what) {
  if (expected.empty()) {
    EXPECT_TRUE(region.empty()) << what;
    return;
  }
  EXPECT_EQ(region.top, expected.top) << what;
  EXPECT_EQ(region.bottom, expected.bottom) << what;
  EXPECT_EQ(region.left, expected.left) << what;
  EXPECT_EQ(region.right, expected.right) << what;
}

struct RegionCase {
  const char* what;
  std::vector<Pixel> changed;  // set to attribute 9 in the new frame
  int searchTop, searchBottom;
  FrameRegion expected;  // empty: none
};

const std::vector<RegionCase> RegionCases = {
    {"nothing changed", {}, 0, ScreenHeight - 1, FrameRegion{}},
    {"one pixel", {{100, 40}}, 0, ScreenHeight - 1, {40, 40, 100, 100}},
    {"the top-left pixel", {{0, 0}}, 0, ScreenHeight - 1, {0, 0, 0, 0}},
    {"the bottom-right pixel", {{639, 479}}, 0, ScreenHeight - 1, {479, 479, 639, 639}},
    {"a word's last and the next word's first byte", {{7, 3}, {8, 3}}, 0, 10, {3, 3, 7, 8}},
    {"the clock's digits", {{528, 370}, {583, 380}, {540, 375}}, 368, 383, {370, 380, 528, 583}},
    {"a later row widens the box to the left", {{300, 10}, {20, 12}}, 0, 20, {10, 12, 20, 300}},
    {"a later row widens the box to the right", {{300, 10}, {631, 12}}, 0, 20, {10, 12, 300, 631}},
    {"a row inside the box alone", {{300, 10}, {301, 11}, {299, 12}}, 0, 20, {10, 12, 299, 301}},
    {"both far edges in different rows", {{0, 100}, {639, 200}}, 0, 479, {100, 200, 0, 639}},
    {"a change outside the rows looked in", {{50, 300}}, 0, 200, FrameRegion{}},
    {"rows looked in past the frame's edge", {{5, 479}}, 470, 600, {479, 479, 5, 5}},
};

TEST(FrameRegion, TheSmallestBoxAroundTheDifferingPixels) {
  for (const RegionCase& c : RegionCases) {
    Frame shown = blankFrame();
    put(shown, 320, 240, 4);  // something on both frames that stays
    Frame now = shown;
    for (Pixel p : c.changed) put(now, p.x, p.y, 9);
    expectRegion(platform::differingRegion(now.data(), shown.data(), c.searchTop, c.searchBottom),
                 c.expected, c.what);
  }
}

TEST(FrameRegion, EveryDifferingPixelOfARandomFrameLiesInside) {
  std::uint32_t seed = 12345;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
  for (int round = 0; round < 50; ++round) {
    Frame shown = blankFrame();
    Frame now = shown;
    const int changes = 1 + static_cast<int>(next() % 6);
    for (int i = 0; i < changes; ++i)
      put(now, static_cast<int>(next() % ScreenWidth), static_cast<int>(next() % 40) + 100, 3);
    FrameRegion region = platform::differingRegion(now.data(), shown.data(), 100, 139);
    for (int y = 100; y < 140; ++y)
      for (int x = 0; x < ScreenWidth; ++x) {
        if (now[y * ScreenWidth + x] == shown[y * ScreenWidth + x]) continue;
        EXPECT_TRUE(y >= region.top && y <= region.bottom && x >= region.left && x <= region.right)
            << "round " << round << ": " << x << "," << y;
      }
    // And it is the smallest: each of its edges holds a differing pixel.
    auto differs = [&](int x, int y) {
      return now[y * ScreenWidth + x] != shown[y * ScreenWidth + x];
    };
    bool top = false, bottom = false, left = false, right = false;
    for (int x = 0; x < ScreenWidth; ++x)
      top |= differs(x, region.top), bottom |= differs(x, region.bottom);
    for (int y = 100; y < 140; ++y)
      left |= differs(region.left, y), right |= differs(region.right, y);
    EXPECT_TRUE(top && bottom && left && right) << "round " << round;
  }
}

// What a host sends of a frame whose background it paints itself: the box
// around every pixel not in the background's colour, whichever attributes
// give that colour.
TEST(FrameRegion, TheBoxAroundThePixelsNotInTheBackgroundColour) {
  std::array<std::uint32_t, 16> colors;
  for (int i = 0; i < 16; ++i) colors[i] = 0x100u + static_cast<std::uint32_t>(i);
  colors[8] = colors[0];  // a second attribute shown in the background's colour
  const FrameRegion band{100, 124, 0, ScreenWidth - 1};
  struct Case {
    const char* what;
    std::vector<Pixel> lit;         // attribute 9
    std::vector<Pixel> background;  // attribute 8, in the background's colour
    FrameRegion within, expected;
  } cases[] = {
      {"all background", {}, {{5, 110}}, band, FrameRegion{}},
      {"one pixel", {{300, 110}}, {}, band, {110, 110, 300, 300}},
      {"two rows, two columns", {{300, 110}, {20, 120}}, {}, band, {110, 120, 20, 300}},
      {"the band's corners", {{0, 100}, {639, 124}}, {}, band, {100, 124, 0, 639}},
      {"outside the band", {{300, 99}, {300, 125}}, {}, band, FrameRegion{}},
      {"outside the columns looked in",
       {{10, 110}, {400, 111}},
       {},
       {100, 124, 100, 639},
       {111, 111, 400, 400}},
  };
  for (const Case& c : cases) {
    Frame frame = blankFrame();
    for (Pixel p : c.lit) put(frame, p.x, p.y, 9);
    for (Pixel p : c.background) put(frame, p.x, p.y, 8);
    put(frame, 50, 105, 0x10);  // a high bit does not count
    expectRegion(platform::boxOtherThan(frame.data(), colors, c.within, colors[0]), c.expected,
                 c.what);
  }
}

struct ScaleCase {
  int scale;
  FrameRegion region;
};

const std::vector<ScaleCase> ScaleCases = {
    {1, {10, 12, 5, 9}},
    {2, {10, 12, 5, 9}},
    {3, {0, 0, 0, 0}},
    {1, WholeFrame},
};

TEST(FrameRegion, ConvertsOnlyTheRegionEachPixelAScaledBlock) {
  Frame frame = blankFrame();
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) put(frame, x, y, static_cast<std::uint8_t>((x + y) % 16));
  std::array<std::uint32_t, 16> colors;
  for (int i = 0; i < 16; ++i) colors[i] = 0x01000000u * static_cast<std::uint32_t>(i + 1) + 7;
  constexpr std::uint32_t Untouched = 0xDEADBEEF;
  for (const ScaleCase& c : ScaleCases) {
    const int margin = 2;
    const int pitch = c.region.width() * c.scale + 2 * margin + 3;  // rows wider than the region
    const int rows = c.region.height() * c.scale + 2 * margin;
    std::vector<std::uint32_t> out(static_cast<std::size_t>(pitch) * rows, Untouched);
    platform::regionToPixels(frame.data(), colors, c.region, c.scale,
                             out.data() + margin * pitch + margin, pitch);
    for (int oy = 0; oy < rows; ++oy)
      for (int ox = 0; ox < pitch; ++ox) {
        const int fx = (ox - margin) / c.scale + c.region.left;
        const int fy = (oy - margin) / c.scale + c.region.top;
        const bool inside =
            ox >= margin && oy >= margin && fx <= c.region.right && fy <= c.region.bottom;
        const std::uint32_t expected = inside ? colors[frame[fy * ScreenWidth + fx]] : Untouched;
        ASSERT_EQ(out[oy * pitch + ox], expected)
            << "scale " << c.scale << " at " << ox << "," << oy;
      }
  }
}

TEST(FrameRegion, AnEmptyRegionWritesNothing) {
  Frame frame = blankFrame();
  std::array<std::uint32_t, 16> colors{};
  std::uint32_t out = 42;
  platform::regionToPixels(frame.data(), colors, FrameRegion{}, 1, &out, 1);
  EXPECT_EQ(out, 42u);
}

}  // namespace
