/*
 * Paints the start-up picture from back to front: sky and ground as rows one pixel high shaded by
 * mix, then the runway, then the airliner. Fills replace what lies under them, so the order of the
 * steps decides what shows.
 */
#include "intro_art.h"

#include <cmath>
#include <cstdint>

namespace {

std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t)
{
  // Alpha starts full and the loop adds only red, green and blue, so the alpha of a and b is
  // ignored.
  std::uint32_t out = 0xFF;
  for (int shift = 24; shift >= 8; shift -= 8) {
    const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
    out |= static_cast<std::uint32_t>(std::lround(ca + (cb - ca) * t)) << shift;
  }
  return out;
}

}  // namespace

// A sky over a plain with a runway running to the horizon, and an
// airliner's outline climbing away.
rgba_picture draw_intro()
{
  constexpr int w = 1024, h = 768, horizon = 470;
  rgba_picture picture(w, h);
  for (int y = 0; y < horizon; ++y)
    picture.fill(0, y, w, y + 1, mix(0x1B3A6BFF, 0x9CC4E8FF, static_cast<double>(y) / horizon));
  for (int y = horizon; y < h; ++y)
    picture.fill(0, y, w, y + 1, mix(0x6F8A4AFF, 0x3E5A2CFF, static_cast<double>(y - horizon) / (h - horizon)));
  for (int y = horizon; y < h; ++y) {
    const double t = static_cast<double>(y - horizon) / (h - horizon);
    const int half = static_cast<int>(6 + t * 170);
    picture.fill(w / 2 - half, y, w / 2 + half, y + 1, 0x505458FF);
    // The square root lengthens the dashes towards the viewer: band n runs from t = (n / 24)
    // squared to ((n + 1) / 24) squared, and even bands are painted.
    if (static_cast<int>(std::pow(t, 0.5) * 24) % 2 == 0) {
      const int stripe = 1 + static_cast<int>(t * 5);
      picture.fill(w / 2 - stripe, y, w / 2 + stripe, y + 1, 0xF2F2F2FF);
    }
  }
  const int cx = 700, cy = 210;
  picture.fill(cx - 110, cy - 9, cx + 110, cy + 9, 0xF4F6F8FF);  // fuselage
  for (int i = 0; i < 90; ++i) {                                  // swept wings
    picture.fill(cx - 10 - i / 2, cy + 8 + i, cx + 30 - i / 2, cy + 9 + i, 0xE4E8ECFF);
    picture.fill(cx - 10 - i / 2, cy - 9 - i, cx + 30 - i / 2, cy - 8 - i, 0xE4E8ECFF);
  }
  for (int i = 0; i < 40; ++i) picture.fill(cx - 110 + i / 3, cy - 9 - i, cx - 90 + i / 3, cy - 8 - i, 0xE4E8ECFF);
  return picture;
}

