// The orbiter's glass displays on a test panel drawn from the install
// folder's art: the primary display's tapes and readouts follow the flight
// and blank with their failure. With ZV_PANEL_SHOT_DIR set, the frames are
// written there as pictures.
#include "panel_fixture.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "ogl/ogl_back_tex.h"
#include "panel/ins_enum.h"
#include "panel/panel_draw.h"
#include "support/alert_catcher.h"
#include "systems/indi.h"

namespace {

constexpr int window_w = 1024, window_h = 768;
constexpr int fail_efis_pfd = 51;

class OrbiterDisplays : public flight_panel_test {
 protected:
  void SetUp() override
  {
    flight_panel_test::SetUp();
    if (!gl) return;
    open_on_install(window_w, window_h);
    copy_install_art("EFIS/orbiter", "EFIS_orbiter");
    app_path = dir.str();
    png("Aircraft/T/cockpit/-panels-/panel.png", window_w, window_h, {40, 44, 48, 255});
    indi = indi_class{};
    for (float& v : flt[0].bus_volts) v = 28.0f;
    flt[0].avionics_on = 1;
  }
  void TearDown() override
  {
    indi = indi_class{};
    flight_panel_test::TearDown();
  }
  // A panel of the given displays side by side, 300 pixels apart, lit as glass.
  void build(std::initializer_list<int> types)
  {
    float x = 180;
    for (int t : types) {
      const int i = add(t, x, 400);
      acf().panl[static_cast<std::size_t>(i)].lighting_mode = 2;
      acf().panl[static_cast<std::size_t>(i)].bus_src = 1;
      x += 300;
    }
    finish();
    acf().init_panel();
    OGL_make_back_tex();
  }
  std::vector<unsigned char> frame()
  {
    glClear(GL_COLOR_BUFFER_BIT);
    draw(-1000, -1000, false);
    return gl->read_pixels(0, 0, window_w, window_h);
  }
  // Bright pixels in the box from (x0, y0) to (x1, y1) relative to record i's centre.
  int bright(const std::vector<unsigned char>& f, int i, int x0, int y0, int x1, int y1) const
  {
    const veh_panl_class& r = acf().panl[static_cast<std::size_t>(i)];
    int n = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const unsigned char* p = &f[(static_cast<std::size_t>(r.ins_y + y) * window_w + static_cast<std::size_t>(r.ins_x + x)) * 4];
        n += p[0] + p[1] + p[2] > 250 ? 1 : 0;
      }
    return n;
  }
  int changed(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b, int i, int x0, int y0, int x1,
              int y1) const
  {
    const veh_panl_class& r = acf().panl[static_cast<std::size_t>(i)];
    int n = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const std::size_t p = (static_cast<std::size_t>(r.ins_y + y) * window_w + static_cast<std::size_t>(r.ins_x + x)) * 4;
        n += std::abs(a[p] - b[p]) + std::abs(a[p + 1] - b[p + 1]) + std::abs(a[p + 2] - b[p + 2]) > 60 ? 1 : 0;
      }
    return n;
  }
  static void shot(const std::vector<unsigned char>& f, const char* name)
  {
    if (const char* d = std::getenv("ZV_PANEL_SHOT_DIR"))
      write_gl_pixels_png(std::string(d) + "/" + name + ".png", f, window_w, window_h);
  }
};

// The columns of the primary display, relative to its centre: the tape and
// the readout above it.
struct box {
  int x0, y0, x1, y1;
};
constexpr box alph_tape{-112, 20, -88, 120}, alt_tape{88, 20, 112, 120}, kias_tape{-82, 20, -58, 120},
    alt_readout{91, 124, 112, 136};

TEST_F(OrbiterDisplays, PrimaryTapesFollowTheFlight)
{
  if (!gl) GTEST_SKIP() << "no display";
  alert_catcher alerts;
  build({inst_EFIS_orbiter_prim});
  flt[0].groundspeed = 100;
  indi.altitude_ft_pilot = 5000;
  indi.airspeed_kts_pilot = 250;
  const auto low = frame();
  EXPECT_GT(bright(low, 0, alt_tape.x0, alt_tape.y0, alt_tape.x1, alt_tape.y1), 40) << "ticks and labels";
  indi.altitude_ft_pilot = 120000;
  indi.airspeed_kts_pilot = 180;
  indi.vvi_fpm_pilot = -3000;
  flt[0].alpha = 35;
  flt[0].g_axil = -1.0f;
  const auto high = frame();
  EXPECT_GT(changed(low, high, 0, alt_readout.x0, alt_readout.y0, alt_readout.x1, alt_readout.y1), 10);
  EXPECT_GT(changed(low, high, 0, alt_tape.x0, alt_tape.y0, alt_tape.x1, alt_tape.y1), 20);
  EXPECT_GT(changed(low, high, 0, kias_tape.x0, kias_tape.y0, kias_tape.x1, kias_tape.y1), 20);
  EXPECT_GT(changed(low, high, 0, alph_tape.x0, alph_tape.y0, alph_tape.x1, alph_tape.y1), 20);
  shot(high, "orbiter_primary");
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(OrbiterDisplays, AlphaReadsZeroAtRest)
{
  if (!gl) GTEST_SKIP() << "no display";
  build({inst_EFIS_orbiter_prim});
  flt[0].groundspeed = 0;
  flt[0].alpha = 0;
  const auto none = frame();
  flt[0].alpha = 20;
  EXPECT_EQ(changed(none, frame(), 0, alph_tape.x0, alph_tape.y0, alph_tape.x1, 136), 0);
  flt[0].groundspeed = 0.5f;
  const auto half = frame();
  flt[0].groundspeed = 5;
  flt[0].alpha = 10;
  EXPECT_EQ(changed(half, frame(), 0, alph_tape.x0, alph_tape.y0, alph_tape.x1, 136), 0) << "20 x 0.5 reads as 10";
}

TEST_F(OrbiterDisplays, PrimaryFailureBlanksTheDisplay)
{
  if (!gl) GTEST_SKIP() << "no display";
  build({inst_EFIS_orbiter_prim});
  const auto working = frame();
  EXPECT_GT(bright(working, 0, -125, -150, 125, 150), 200);
  flt[0].fail.state[fail_efis_pfd] = fail_state_failed;
  EXPECT_EQ(bright(frame(), 0, -125, -150, 125, 150), 0);
}

}  // namespace
