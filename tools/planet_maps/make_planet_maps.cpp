// Draws the planet pictures start-up loads into the bitmaps folder:
//   make_planet_maps <binned coastline file> <bitmaps folder>
// Each planet comes as two square halves, the western (longitudes -180..0,
// "1") and the eastern (0..180, "2"), north at the top.
#include <algorithm>
#include <cstdio>
#include <string>

#include "earth_maps.h"
#include "mars_map.h"
#include "png_write.h"
#include "shore_levels.h"
#include "shoreline_bins.h"

namespace {

// Texels along a half's side; the globe is twice as wide.
constexpr int half_side = 1024;

rgba_picture half(const rgba_picture& globe, bool east)
{
  rgba_picture out(globe.width / 2, globe.height);
  const int x0 = east ? globe.width / 2 : 0;
  for (int y = 0; y < globe.height; ++y)
    std::copy_n(globe.pixels.begin() + (static_cast<long>(y) * globe.width + x0) * 4, out.width * 4,
                out.pixels.begin() + static_cast<long>(y) * out.width * 4);
  return out;
}

bool write_halves(const std::string& folder, const std::string& stem, const std::string& suffix,
                  const rgba_picture& globe)
{
  return write_png(folder + stem + "1" + suffix, half(globe, false)) &&
         write_png(folder + stem + "2" + suffix, half(globe, true));
}

}  // namespace

int main(int argc, char** argv)
{
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_planet_maps <binned coastline file> <bitmaps folder>\n");
    return 1;
  }
  planet_maps::shoreline_bins shores;
  std::string error;
  if (!planet_maps::read_shoreline_bins(argv[1], shores, &error)) {
    std::fprintf(stderr, "make_planet_maps: %s\n", error.c_str());
    return 1;
  }
  const std::string folder = std::string(argv[2]) + "/";
  const planet_maps::earth_maps earth =
      planet_maps::make_earth_maps(planet_maps::rasterise_levels(shores, 2 * half_side, half_side));
  const bool ok = write_halves(folder, "earth", ".png", earth.colour) &&
                  write_halves(folder, "earth", "-nrm.png", earth.normal) &&
                  write_halves(folder, "mars", ".png", planet_maps::make_mars_map(2 * half_side, half_side));
  return ok ? 0 : 1;
}
