// The VGA's DAC has 6 bits a channel; a modern display has 8. Each component
// is scaled by 255/63, once per palette entry rather than once per pixel.
#include "platform/frame_rgb.h"

#include <array>

namespace platform {

namespace {
std::uint32_t widen(PackedColor color, int shift) {
  auto component = static_cast<std::uint32_t>((color >> shift) & 0x3F);
  return component * 255 / 63;
}
}  // namespace

std::uint32_t paletteToRgb(PackedColor color) {
  return 0xFF000000u | widen(color, 0) << 16 | widen(color, 8) << 8 | widen(color, 16);
}

void frameToRgb(const Screen& frame, std::uint32_t* out) {
  std::array<std::uint32_t, 16> lookup;
  for (int i = 0; i < 16; ++i) lookup[i] = paletteToRgb(frame.palette[i]);
  for (std::size_t i = 0; i < frame.pixels.size(); ++i) out[i] = lookup[frame.pixels[i] & 15];
}

}  // namespace platform
