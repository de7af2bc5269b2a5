/*
 * Makes repeatable texel noise and colour changes by integer hashing and per-channel arithmetic,
 * on colours with red in the top byte.
 */
#include "art_paint.h"

namespace world_art {

namespace {

int channel(std::uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

}  // namespace

float grain(int u, int v, int seed)
{
  // Unsigned arithmetic wraps, so negative coordinates and large products are well defined.
  std::uint32_t h = static_cast<std::uint32_t>(u) * 374761393u + static_cast<std::uint32_t>(v) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

void speckle(interface_sheet::sheet_canvas& c, const interface_sheet::texel_rect& box, std::uint32_t base,
             int amount, int seed)
{
  for (int v = box.v; v < box.v + box.h; ++v)
    for (int u = box.u; u < box.u + box.w; ++u) {
      // One offset serves all three channels, so only brightness varies. With amount 8, grain 0
      // gives -8 and grain 1 gives +8.
      const int d = static_cast<int>((grain(u, v, seed) - 0.5f) * 2.0f * static_cast<float>(amount));
      c.put(u, v, rgb(channel(base, 24) + d, channel(base, 16) + d, channel(base, 8) + d));
    }
}

std::uint32_t shade(std::uint32_t c, float k)
{
  auto s = [&](int shift) { return static_cast<int>(static_cast<float>(channel(c, shift)) * k); };
  // rgb clamps and sets alpha to 255: 210 scaled by 1.25 is 262, stored as 255.
  return rgb(s(24), s(16), s(8));
}

}  // namespace world_art
