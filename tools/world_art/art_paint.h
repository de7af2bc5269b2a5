#pragma once
// Small painting helpers shared by the object textures: colours, a fixed
// grain so the art is the same at every build, and speckled fills.
#include <cstdint>

#include "sheet_canvas.h"

namespace world_art {

inline constexpr std::uint32_t rgb(int r, int g, int b)
{
  auto c = [](int v) { return static_cast<std::uint32_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
  return c(r) << 24 | c(g) << 16 | c(b) << 8 | 0xFFu;
}

inline constexpr std::uint32_t black = 0x000000FF;

// A value in [0, 1] fixed by the texel and the seed.
float grain(int u, int v, int seed);

// Fills the box with the colour, each texel lighter or darker by up to
// `amount` levels.
void speckle(interface_sheet::sheet_canvas& c, const interface_sheet::texel_rect& box, std::uint32_t base,
             int amount, int seed);

// The colour scaled by k (0 to 1 darker, above 1 lighter).
std::uint32_t shade(std::uint32_t c, float k);

}  // namespace world_art
