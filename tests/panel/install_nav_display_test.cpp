// The airliner's navigation display (the EFIS map) and ECAM on the install data: the map
// around KSEA shows the install's airports, VORs, NDBs and fixes in their
// colours and the weather radar's rain, and the ECAM shows the page its
// keys choose. With
// ZV_PANEL_SHOT_DIR set, the frames are written there as pictures.
#include "airliner_nav_fixture.h"

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "apt/apt_reader.h"
#include "apt/apt_tables.h"
#include "files/fix_file.h"
#include "files/nav_data.h"
#include "files/navaid_file.h"
#include "ogl/ogl_back_tex.h"
#include "panel/ecam.h"
#include "panel/ins_enum.h"
#include "panel/panel_draw.h"
#include "panel/panel_records.h"
#include "sim/fms_plan.h"
#include "support/alert_catcher.h"
#include "systems/navi.h"
#include "ui/mbar.h"
#include "utl/geoid.h"
#include "weather/wxr_bucket_3d.h"
#include "weather/wxr_display.h"
#include "weather/wxr_region.h"

namespace {

class InstallNavDisplay : public airliner_nav_test {
 protected:
  void SetUp() override
  {
    airliner_nav_test::SetUp();
    if (!gl || HasFatalFailure()) return;
    // At KSEA, heading north, the range selector at 20 nm.
    flt[0].lat_deg = 47.449f;
    flt[0].lon_deg = -122.309f;
    flt[0].ele_mtr = 130.0f;
    navi.map_zoom_type = inst_but_map_zoom;
    navi.efis_map_range = 1;
    navi.map_range_nm = 20.0f;  // what the panel draw derives for the next frame
  }
  // Pixels inside the instrument's box whose colour passes the test.
  template <class Test>
  int count(const std::vector<unsigned char>& px, int type, Test test) const
  {
    const veh_panl_class& r = rec(type);
    int n = 0;
    for (int y = static_cast<int>(r.box_b) + 6; y < static_cast<int>(r.box_t) - 6; ++y)
      for (int x = static_cast<int>(r.box_l) + 6; x < static_cast<int>(r.box_r) - 6; ++x) {
        const unsigned char* p = &px[(static_cast<std::size_t>(y) * win_w + static_cast<std::size_t>(x)) * 4];
        n += test(p[0], p[1], p[2]) ? 1 : 0;
      }
    return n;
  }
};

bool install_nav_display_cyan(int r, int g, int b) { return r < 120 && g > 160 && b > 200; }
bool install_nav_display_green(int r, int g, int b) { return r < 140 && g > 180 && b < 160; }
bool red(int r, int g, int b) { return r > 180 && g < 130 && b < 100; }

TEST_F(InstallNavDisplay, TheMapAroundKseaShowsTheInstallsAirportsNavaidsAndFixes)
{
  if (!gl) GTEST_SKIP() << "no display";
  alert_catcher alerts;
  const std::vector<unsigned char> px = draw("airliner nav display KSEA");
  EXPECT_GT(count(px, inst_EFIS_map_t_HM, install_nav_display_cyan), 150) << "airports and fixes";
  EXPECT_GT(count(px, inst_EFIS_map_t_HM, install_nav_display_green), 40) << "the SEA VORTAC";
  EXPECT_GT(count(px, inst_EFIS_map_t_HM, red), 20) << "the NDBs north of the field";
  EXPECT_TRUE(alerts.alerts().empty());

  navi.efis_map_range = 6;
  navi.map_range_nm = 640.0f;
  const std::vector<unsigned char> wide = draw("airliner nav display 640 nm");
  EXPECT_LT(count(wide, inst_EFIS_map_t_HM, install_nav_display_cyan), count(px, inst_EFIS_map_t_HM, install_nav_display_cyan))
      << "on a wide range the symbols bunch up and the navaid labels drop out";
}

TEST_F(InstallNavDisplay, TheWeatherRadarShowsRainAhead)
{
  if (!gl) GTEST_SKIP() << "no display";
  const auto yellow = [](int r, int g, int b) { return r > 180 && g > 180 && b < 80; };
  const std::vector<unsigned char> clear = draw("airliner nav display clear");
  // A radar cell of moderate rain 3 to 8 nm ahead, 3 nm either side.
  wxr_bucket_3d_descrip d;
  d.lon_idx = 1;
  d.lat_idx = 2;
  d.alt_idx = -2;
  d.west_lon = -122.309f - 3.0f / 60.0f / 0.6764f;
  d.east_lon = -122.309f + 3.0f / 60.0f / 0.6764f;
  d.south_lat = 47.449f + 3.0f / 60.0f;
  d.north_lat = 47.449f + 8.0f / 60.0f;
  d.base_alt = -128000.0f;
  d.top_alt = -64000.0f;
  d.res_level = 5;
  wxr_bucket_3d_class cell(d, 0, wxr_region_master_reference);
  cell.map_side = 4;
  cell.precip_pixels.assign(64, 0);
  for (int k = 0; k < 16; ++k) wxr_precip_texel(0.85f, &cell.precip_pixels[static_cast<std::size_t>(k) * 4]);
  cell.finish_on_main_thread();
  wxr_bucket_3d_class*& slot = wxr_display.wxr_res[wxr_levels - 1].cells[1][0][2].bucket;
  slot = &cell;
  const std::vector<unsigned char> rain = draw("airliner nav display rain");
  slot = nullptr;
  EXPECT_LT(count(clear, inst_EFIS_map_t_HM, yellow), 20);
  EXPECT_GT(count(rain, inst_EFIS_map_t_HM, yellow), 600) << "moderate rain in yellow, 5 nm by 6";
}

TEST_F(InstallNavDisplay, TheEcamShowsThePageItsKeysChoose)
{
  if (!gl) GTEST_SKIP() << "no display";
  const auto white = [](int r, int g, int b) { return r > 170 && g > 170 && b > 170; };
  navi.ecam_mode = ecam_page_eng;
  const std::vector<unsigned char> eng = draw("airliner ecam engines");
  navi.ecam_mode = ecam_page_fuel;
  const std::vector<unsigned char> fuel = draw("airliner ecam fuel");
  EXPECT_GT(count(fuel, inst_ECAM_mode, white), count(eng, inst_ECAM_mode, white) + 200) << "the fuel figures";
  navi.ecam_mode = ecam_page_fail;
  const std::vector<unsigned char> status = draw("airliner ecam status");
  EXPECT_GT(count(status, inst_ECAM_mode, install_nav_display_green), 300) << "working systems in install_nav_display_green";
}

}  // namespace
