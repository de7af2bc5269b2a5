// The condition-set pictures: the generated ones in the assembled install
// folder have the layout the loader reads and look like skies, and a
// missing or undersized picture is reported in the program's words.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstring>
#include <string>

#include "files/install_folder_fixture.h"
#include "shell/shell_globals.h"
#include "sky/sky_tables.h"
#include "support/alert_catcher.h"
#include "support/test_images.h"
#include "tex/image_load.h"
#include "utl/geoid.h"
#include "utl/xmap.h"
#include "files/file_ops_output.h"

namespace {

// Checks the sky's data files from two sides: first as pictures and star tables read straight from
// disk, then as the colour tables that conditions_init builds from them. Files are found through
// app_path, which the first fixture points at the assembled install and puts back afterwards,
// while the last test works in a temporary folder. conditions_init picks its picture set from
// geoid.planet, so a test sets the planet before calling it.
const std::string installed = std::string(ZV_INSTALL_DIR) + "/";
const std::string sky_dir = installed + "Resources/bitmaps/skycolors/";

int sum(const std::uint8_t* c) { return c[0] + c[1] + c[2]; }

class installed_sets : public ::testing::Test {
 protected:
  installed_sets() : saved_(app_path) { app_path = installed; }
  ~installed_sets() override { app_path = saved_; }
  std::string saved_;
};

}  // namespace

TEST_F(installed_sets, every_picture_the_sky_loads_is_there_in_its_layout)
{
  for (const char* name : {"socked", "foggy", "hazy", "clean", "mount", "hialt", "orbit", "ocast", "stratus", "snowy",
                           "mars"}) {
    for (const std::string prefix : {"sky_colors_", "sun_glow_"}) {
      unsigned char* px = nullptr;
      TEX_image_desc d;
      // A failed load ends the test here, because the pixels are read below. The reflection
      // pictures are not read, so their loop carries on after a failure.
      ASSERT_TRUE(TEX_load_any(sky_dir + prefix + name + ".png", px, GL_RGBA, 0, png_alpha_keep, 0, d))
          << prefix << name;
      if (prefix == "sky_colors_") {
        EXPECT_EQ(d.width, 256) << name;
        EXPECT_EQ(d.height, 640) << name;
      } else {
        EXPECT_EQ(d.width, d.height) << name;
        // The sun disc cell holds a solid disc in alpha.
        const int x = d.width * 3 / 8, y = d.height * 5 / 8;
        // 3/8 across and 5/8 down is the middle of a cell in a four by four grid, the second
        // column and third row; at a width of 256 that is pixel 96, 160.
        EXPECT_GT(px[(y * d.width + x) * 4 + 3], 240) << name;
      }
      // The loader allocates the pixels and the caller has to free them.
      std::free(px);
    }
  }
  for (const char* r : {"night", "sun_ovc", "sun_stratus", "sun_snowy", "sun-7-5", "sun-5-3", "sun-3+2", "sun+2+8",
                        "sun+8+30", "sun+30+90", "moon_lo", "moon_mid", "moon_hi"}) {
    unsigned char* px = nullptr;
    TEX_image_desc d;
    EXPECT_TRUE(TEX_load_any(sky_dir + "reflections/" + r + ".png", px, GL_RGB, 0, png_alpha_keep, 0, d)) << r;
    std::free(px);
  }
}

TEST_F(installed_sets, the_loaded_sets_show_day_dusk_and_night)
{
  alert_catcher alerts;
  geoid.planet = 0;
  skyc.conditions_init();
  EXPECT_TRUE(alerts.alerts().empty());
  EXPECT_EQ(skyc.image_set, sky_set_earth);
  // The map windows' clear sky: blue.
  EXPECT_GT(skyc.raw_sky_b(), skyc.raw_sky_r() + 0.15f);
  // Full day toward the sun and away from it: a bright blue sky.
  for (int col : {0, 32}) {
    // The second index steps with the sun's height, 8 being full day, 3 just below the horizon and
    // 0 night; the third climbs from the horizon at 0 to overhead at 31.
    const std::uint8_t* day = raw_dome_sky_256[sky_set_mount][8][16][col];
    EXPECT_GT(day[2], day[0] + 40) << col;
    EXPECT_GT(sum(day), 350) << col;
  }
  // The sun a degree below the horizon: the horizon toward it glows red,
  // the sky overhead is dim.
  const std::uint8_t* dusk = raw_dome_sky_256[sky_set_mount][3][0][64];
  EXPECT_GT(dusk[0], dusk[2] + 20);
  EXPECT_LT(sum(raw_dome_sky_256[sky_set_mount][3][31][0]), 250);
  // Night: all but black, so the stars show.
  EXPECT_LT(sum(raw_dome_sky_256[sky_set_mount][0][20][0]), 40);
  // The light colours: full day bright, the moon's direct light its ambient.
  EXPECT_GT(raw_sun_dir[sky_set_clean][255][0], 0.8f);
  EXPECT_LT(raw_sun_dir[sky_set_clean][0][0], 0.05f);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(raw_mon_dir[sky_set_hazy][40][c], raw_mon_amb[sky_set_hazy][40][c]);
}

TEST_F(installed_sets, on_mars_every_set_is_the_mars_picture)
{
  alert_catcher alerts;
  geoid.planet = 1;
  skyc.conditions_init();
  // Set back at once, since the planet is global and would outlast this test.
  geoid.planet = 0;
  EXPECT_TRUE(alerts.alerts().empty());
  EXPECT_EQ(skyc.image_set, sky_set_mars);
  // Set 0 is the reference, so the comparison starts at 1 and is byte for byte.
  for (int s = 1; s < sky_set_count; ++s)
    EXPECT_EQ(std::memcmp(raw_dome_sky_256[s], raw_dome_sky_256[0], sizeof raw_dome_sky_256[0]), 0) << s;
}

TEST_F(installed_sets, the_star_tables_hold_the_bright_stars_by_magnitude)
{
  for (const char* file : {"earth_astro.dat", "mars_astro.dat"}) {
    xmap_class map(std::string("Resources/default data/") + file);
    static constexpr int versions[] = {740, 0};
    // Scanning starts after the version header, so a file that fails this check cannot be read
    // further.
    ASSERT_EQ(map.check_file(ouf_type_text, versions), 740) << file;
    int count = 0;
    // Lower than the magnitude of any star, so the first one passes the order check.
    float last = -10.0f;
    double first_ra = 0, first_dec = 0;
    for (;;) {
      const double ra = map.TXT_dob_scan();
      // Right ascension is in hours and stays below 24, so a value above 90 marks the end of the
      // table. It stands alone, so the loop leaves before reading a declination.
      if (ra > 90.0) break;
      const double dec = map.TXT_dob_scan();
      const float mag = map.TXT_flt_scan();
      // Skips whatever follows the three numbers, so the next scan starts on a new line.
      map.TXT_str_scan_eoln();
      if (count == 0) first_ra = ra, first_dec = dec;
      // Smaller magnitudes are brighter, so the values may only stay equal or rise.
      EXPECT_GE(mag, last) << file << " star " << count;
      EXPECT_GE(ra, 0.0);
      EXPECT_LT(ra, 24.0);
      EXPECT_LE(std::fabs(dec), 90.0);
      last = mag;
      ++count;
    }
    EXPECT_GE(count, 300) << file;
    if (std::string(file) == "earth_astro.dat") {
      // Sirius: 6 h 45 m, -16 deg 43'.
      EXPECT_NEAR(first_ra, 6.7525, 0.001);
      EXPECT_NEAR(first_dec, -16.716, 0.001);
    }
  }
}

class set_files : public install_folder_test {};

TEST_F(set_files, a_missing_or_undersized_picture_is_reported_and_the_load_goes_on)
{
  // Only the foggy picture is written, and at 64 by 64 it is far from the 256 by 640 layout.
  test_image small(64, 64, 3);
  write_test_png(tmp.path() / "Resources/bitmaps/skycolors/sky_colors_foggy.png", small);
  alert_catcher alerts;
  geoid.planet = 0;
  skyc.conditions_init();
  // One alert for each of the ten sets other than Mars. The test stops here on a different count,
  // since the alerts are indexed below.
  ASSERT_EQ(alerts.alerts().size(), 10u);
  const alert_message& missing = alerts.alerts()[0];
  EXPECT_EQ(missing.lines[0], "Trying to load a sky-color set that you do not have!");
  EXPECT_EQ(missing.lines[1], "This smacks of a mis-installed copy of Zarvex!");
  EXPECT_EQ(missing.lines[2], "Get a new download from the Zarvex web site. The missing file is:");
  EXPECT_EQ(missing.lines[3], "Resources/bitmaps/skycolors/sky_colors_socked.png");
  EXPECT_EQ(missing.kind, t_warn);
  // Foggy comes second, after the missing socked picture, which shows that the first failure did
  // not stop the load.
  const alert_message& small_one = alerts.alerts()[1];
  EXPECT_EQ(small_one.lines[0], "This sky-color set is not the size Zarvex needs!");
  EXPECT_EQ(small_one.lines[3], "64 by 64.");
}
