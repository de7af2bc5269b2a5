// The planet pictures as start-up loads them from the assembled install
// folder: each planet in a western ("1") and an eastern ("2") half,
// longitudes -180..0 and 0..180 by latitudes -90..90, decoded bottom row first.
#include <GL/gl.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "tex/image_load.h"

namespace {

// Checks that planet textures show the right surface at known coordinates, by sampling decoded
// texels and sorting their colours into sea, land or ice. Each planet_picture decodes one
// 180-degree half and keeps its pixels until destroyed; at() turns degrees into a texel and
// classify() judges the colour. A test must see loaded() succeed before it calls at(), which reads
// the buffer unchecked. The Earth and Mars colour tests go through classify(), while the normal
// map test compares raw channel values.
struct rgb {
  int r, g, b;
};

class planet_picture {
public:
  explicit planet_picture(const std::string& name)
  {
    const std::string path = std::string(ZV_INSTALL_DIR) + "/Resources/bitmaps/" + name;
    loaded_ = TEX_load_any(path, pixels_, GL_RGB, 0, png_alpha_keep, 0, desc_) != 0;
  }
  ~planet_picture() { std::free(pixels_); }
  // The destructor frees the pixel buffer, so a copy would free the same memory twice.
  planet_picture(const planet_picture&) = delete;
  planet_picture& operator=(const planet_picture&) = delete;

  // A half spans 180 by 180 degrees, so a picture that is not square counts as not loaded.
  bool loaded() const { return loaded_ && desc_.width > 0 && desc_.width == desc_.height; }

  // The texel at a longitude within the half (0..180 east of its west edge)
  // and a latitude.
  rgb at(double lon_in_half, double lat) const
  {
    // The clamp catches the east edge: at 180 degrees a 1024-wide picture gives column 1024, which
    // becomes 1023. Nothing clamps below zero, so callers pass offsets within the half, not signed
    // longitudes.
    const int u = std::min(desc_.width - 1, static_cast<int>(lon_in_half / 180.0 * desc_.width));
    const int v = std::min(desc_.height - 1, static_cast<int>((lat + 90.0) / 180.0 * desc_.height));
    // Rows are taken as tightly packed, three bytes per texel, with row 0 at latitude -90.
    const unsigned char* p = pixels_ + (static_cast<std::size_t>(v) * desc_.width + u) * 3;
    return {p[0], p[1], p[2]};
  }

private:
  unsigned char* pixels_ = nullptr;
  TEX_image_desc desc_;
  bool loaded_ = false;
};

enum class cover { sea, land, ice };

cover classify(const rgb& c)
{
  // Ice has to be tested before sea: a bluish white such as (195, 200, 230) also meets the sea
  // condition.
  if (c.r > 190 && c.g > 190 && c.b > 190) return cover::ice;
  if (c.b > c.r + 30 && c.b > c.g) return cover::sea;
  // Land is whatever is left over, so a grey or black texel also passes as land.
  return cover::land;
}

const char* cover_name(cover c) { return c == cover::sea ? "sea" : c == cover::land ? "land" : "ice"; }

struct place {
  const char* name;
  double lon, lat;
  cover expected;
};

const place places[] = {
    {"Sahara", 10.0, 23.0, cover::land},
    {"mid-Pacific", -150.0, 0.0, cover::sea},
    {"Antarctic plateau", 100.0, -80.0, cover::ice},
    {"Greenland", -40.0, 72.0, cover::ice},
    {"Amazon", -60.0, -5.0, cover::land},
    {"north Atlantic", -35.0, 35.0, cover::sea},
    {"central Australia", 134.0, -25.0, cover::land},
    {"Indian Ocean", 80.0, -20.0, cover::sea},
    {"Siberia", 100.0, 60.0, cover::land},
    {"Mediterranean", 18.0, 34.5, cover::sea},
};

TEST(planet_maps, earth_has_land_sea_and_ice_where_they_are)
{
  const planet_picture west("earth1.png"), east("earth2.png");
  ASSERT_TRUE(west.loaded() && east.loaded()) << "build the planet_maps target first";
  for (const place& p : places) {
    // West longitudes are shifted to count from the half's own edge: -150 becomes 30 in the west
    // picture.
    const rgb c = p.lon < 0 ? west.at(p.lon + 180.0, p.lat) : east.at(p.lon, p.lat);
    EXPECT_STREQ(cover_name(classify(c)), cover_name(p.expected))
        << p.name << " is " << c.r << "," << c.g << "," << c.b;
  }
}

// Open sea is flat; land has relief.
TEST(planet_maps, earth_normal_maps_are_flat_at_sea_and_tilted_on_land)
{
  const planet_picture west("earth1-nrm.png"), east("earth2-nrm.png");
  ASSERT_TRUE(west.loaded() && east.loaded()) << "build the planet_maps target first";
  const rgb sea = west.at(30.0, 0.0);
  EXPECT_NEAR(sea.r, 128, 1);
  EXPECT_NEAR(sea.g, 128, 1);
  EXPECT_EQ(sea.b, 255);
  int tilted = 0;
  // The grid takes 60 by 70 samples, 4200 in all, of which more than 50 must tilt.
  for (double lon = 10.0; lon < 40.0; lon += 0.5)
    for (double lat = -25.0; lat < 10.0; lat += 0.5) {
      const rgb n = east.at(lon, lat);
      // A tilt of more than 12 in red or green stands well clear of the 1 allowed at sea.
      tilted += std::abs(n.r - 128) > 12 || std::abs(n.g - 128) > 12;
    }
  EXPECT_GT(tilted, 50) << "southern Africa shows no relief";
}

TEST(planet_maps, mars_is_red_with_white_polar_caps)
{
  for (const char* name : {"mars1.png", "mars2.png"}) {
    const planet_picture half(name);
    ASSERT_TRUE(half.loaded()) << name << ": build the planet_maps target first";
    long r = 0, g = 0, b = 0;
    for (double lon = 0.0; lon < 180.0; lon += 2.0) {
      const rgb c = half.at(lon, 0.0);
      r += c.r, g += c.g, b += c.b;
    }
    // Red must exceed 1.3 times green, summed over 90 samples along the equator so that single
    // texels hardly matter.
    EXPECT_GT(r, g * 13 / 10) << name;
    EXPECT_GT(g, b) << name;
    EXPECT_EQ(classify(half.at(90.0, 89.0)), cover::ice) << name;
    EXPECT_EQ(classify(half.at(90.0, -89.0)), cover::ice) << name;
  }
}

}  // namespace
