// The part of the frame a host sends again, and its conversion to the
// window's pixels. Drawing notes the rows it touched (screen_changes.h); of
// those, only the rows and columns whose pixels differ from the frame last
// shown are converted and sent, so a ticking clock costs its few digits,
// not sixteen whole rows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/screen.h"

struct FrameRegion {
  int top = 0, bottom = -1;  // rows, inclusive
  int left = 0, right = -1;  // columns, inclusive
  bool empty() const { return bottom < top || right < left; }
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

constexpr FrameRegion WholeFrame{0, ScreenHeight - 1, 0, ScreenWidth - 1};

namespace platform {

// The smallest region holding every pixel of rows `top`..`bottom` in which
// the frame `now` differs from `shown` (both 640x480, row by row); empty
// when they are the same there.
FrameRegion differingRegion(const std::uint8_t* now, const std::uint8_t* shown, int top,
                            int bottom);

// The smallest box within `region` holding every pixel of the frame
// `attributes` whose colour in `colors` is not `background`; empty when all
// of them are. A host that paints the background itself sends only this.
FrameRegion boxOtherThan(const std::uint8_t* attributes,
                         const std::array<std::uint32_t, 16>& colors, FrameRegion region,
                         std::uint32_t background);

// Writes the region of the frame `attributes` in `colors` (one 32-bit
// pixel value for each attribute), each frame pixel a `scale` x `scale`
// block. `out` is where the region's top-left pixel goes; its rows are
// `pitch` pixels apart.
void regionToPixels(const std::uint8_t* attributes, const std::array<std::uint32_t, 16>& colors,
                    FrameRegion region, int scale, std::uint32_t* out, std::ptrdiff_t pitch);

}  // namespace platform
