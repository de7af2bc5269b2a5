// Draws the interface pictures the programs load at start: "black.png",
// "white.png", the interface sheet "interface.png" and the start-up picture
// "intro.png". Usage: make_interface_art <bitmaps folder>
#include <cstdint>
#include <cstdio>
#include <string>

#include "interface_sheet.h"
#include "intro_art.h"
#include "png_write.h"

namespace {

rgba_picture draw_plain(std::uint32_t rgba)
{
  rgba_picture picture(16, 16);
  picture.fill(0, 0, 16, 16, rgba);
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
                  write_png(folder + "interface.png", interface_sheet::draw_interface_sheet()) &&
                  write_png(folder + "intro.png", draw_intro());
  return ok ? 0 : 1;
}
