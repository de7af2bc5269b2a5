/*
 * Paints one square of jointed concrete with a yellow box and writes it as a PNG, then a polygon
 * definition that repeats it over the ground. The library line goes out last, so a failed write
 * exports nothing.
 */
#include "draped_art.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "art_paint.h"
#include "png_write.h"
#include "sheet_canvas.h"

namespace world_art {

namespace {

constexpr int pad_side = 256;
constexpr float pad_repeat_mtr = 40.0f;  // one picture covers 40 m by 40 m

rgba_picture draw_pad()
{
  rgba_picture p(pad_side, pad_side);
  interface_sheet::sheet_canvas c(p);
  speckle(c, {0, 0, pad_side, pad_side}, rgb(178, 176, 170), 8, 17);
  // Expansion joints every 5 m and a yellow parking box inset by 4 m.
  const int joint = pad_side / 8;
  // 256 texels span 40 m, so a joint falls every 32 texels. None is drawn at the far edges,
  // because the next repeat's joint at 0 closes the square.
  for (int k = 0; k < pad_side; k += joint) {
    c.fill({k, 0, 1, pad_side}, rgb(120, 120, 116));
    c.fill({0, k, pad_side, 1}, rgb(120, 120, 116));
  }
  // 256 / 10 gives 25 texels, about 3.9 m. The box is painted after the joints so its lines cover
  // them.
  const int inset = pad_side / 10, w = 4;
  const std::uint32_t yellow = rgb(232, 186, 36);
  c.fill({inset, inset, pad_side - 2 * inset, w}, yellow);
  c.fill({inset, pad_side - inset - w, pad_side - 2 * inset, w}, yellow);
  c.fill({inset, inset, w, pad_side - 2 * inset}, yellow);
  c.fill({pad_side - inset - w, inset, w, pad_side - 2 * inset}, yellow);
  return p;
}

}  // namespace

bool write_draped_art(const std::string& package, std::ostream& library)
{
  // The package path must already end in a separator, as the folder name is simply appended.
  const std::string folder = package + "pavement/";
  std::filesystem::create_directories(folder);
  if (!write_png(folder + "ramp_pad.png", draw_pad())) return false;
  std::ofstream f(folder + "ramp_pad.pol");
  f << "A\n850\nDRAPED_POLYGON\n\nTEXTURE ramp_pad.png\nSCALE " << pad_repeat_mtr << " " << pad_repeat_mtr
    << "\nLAYER_GROUP taxiways 0\nSURFACE concrete\n";
  if (!f) {
    std::fprintf(stderr, "make_world_art: cannot write %sramp_pad.pol\n", folder.c_str());
    return false;
  }
  library << "EXPORT " << draped_pad_path << " pavement/ramp_pad.pol\n";
  return true;
}

}  // namespace world_art
