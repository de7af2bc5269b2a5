// Draws the interface pictures the programs load at start: "black.png",
// "white.png", "interface.png" (the colour swatches the interface colours
// are read from; sprites are added by the widgets as they come) and the
// start-up picture "intro.png". Usage: make_interface_art <bitmaps folder>
#include <cmath>
#include <cstdio>
#include <string>

#include "png_write.h"

namespace {

constexpr int interface_size = 512;

// Start-up reads each interface colour at a fixed byte offset of the
// decoded interface image, which the decoder stores bottom row first.
struct colour_swatch {
  int index;
  int byte_offset;
  std::uint32_t rgba;
};

constexpr colour_swatch swatches[] = {
    {43, 318716, 0x29333FFF},  // window fill
    {44, 302332, 0x7A8A9CFF},  // light edge
    {45, 285948, 0x3A4654FF},  // inset fill
    {46, 269564, 0x10151BFF},  // dark edge
    {47, 253180, 0xE8ECF0FF},  // menu text
    {49, 236796, 0xFFD060FF},  // caption text
    {50, 220412, 0xFFC83CFF},  // selected item
    {51, 204028, 0xC8D0D8FF},  // unselected item
    {52, 187644, 0xF0F0F0FF},  // body text
    {54, 171260, 0x7CE0FFFF},  // highlight
    {55, 154876, 0x90FF90FF},  // confirmation
    {56, 138492, 0xFFE070FF},  // highlight with no window open
    {53, 237100, 0x60C0FFFF},  // link text
};

rgba_picture draw_interface()
{
  rgba_picture picture(interface_size, interface_size);
  for (const colour_swatch& s : swatches) {
    const int pixel = s.byte_offset / 4;
    const int x = pixel % interface_size;
    const int y = interface_size - 1 - pixel / interface_size;
    picture.fill(x - 1, y - 1, x + 2, y + 2, s.rgba);
  }
  return picture;
}

rgba_picture draw_plain(std::uint32_t rgba)
{
  rgba_picture picture(16, 16);
  picture.fill(0, 0, 16, 16, rgba);
  return picture;
}

std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t)
{
  std::uint32_t out = 0xFF;
  for (int shift = 24; shift >= 8; shift -= 8) {
    const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
    out |= static_cast<std::uint32_t>(std::lround(ca + (cb - ca) * t)) << shift;
  }
  return out;
}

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

}  // namespace

int main(int argc, char** argv)
{
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_interface_art <bitmaps folder>\n");
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  const bool ok = write_png(folder + "black.png", draw_plain(0x000000FF)) &&
                  write_png(folder + "white.png", draw_plain(0xFFFFFFFF)) &&
                  write_png(folder + "interface.png", draw_interface()) &&
                  write_png(folder + "intro.png", draw_intro());
  return ok ? 0 : 1;
}
