// The display HSIs and the airspeed trend: the marker offsets and trend
// length, then the heading tape, the full rose's deviation bar and the trend
// vector drawn and read back.
#include "panel/update_hsi_glass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "fm/flt.h"
#include "panel/efis_elements.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/inst_specs.h"
#include "panel/panel_fixture.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "ui/wins.h"

namespace {

TEST(GlassHsi, TrackMarkerFollowsTheHeadingWhenStandingAndTheMagneticTrackWhenMoving)
{
  const struct {
    float h, hpath, var, gs, track;
  } cases[] = {
      {80.0f, 250.0f, 0.0f, 0.5f, 0.0f},     // standing: on the lubber line whatever the track
      {80.0f, 100.0f, -10.0f, 5.0f, 10.0f},  // 100 true is 90 magnetic
      {350.0f, 20.0f, 0.0f, 5.0f, 30.0f},    // across north
      {10.0f, 340.0f, 0.0f, 1.5f, -15.0f},   // half way between heading and track
  };
  for (const auto& c : cases) {
    const glass_hsi_offsets o = glass_hsi_offsets_of(c.h, c.hpath, c.var, c.gs, 0.0f, 0.0f);
    // The offset is an angle on the card: compared as the tape shows it.
    EXPECT_NEAR(glass_hsi_tape_x(o.track, 1.0f), c.track, 1e-3f) << "heading " << c.h << " track " << c.hpath;
  }
}

TEST(GlassHsi, BugAndCourseAreUnwrappedOffsetsAndTheTapeWrapsThem)
{
  const glass_hsi_offsets o = glass_hsi_offsets_of(10.0f, 10.0f, 0.0f, 0.0f, 210.0f, 355.0f);
  EXPECT_FLOAT_EQ(o.bug, 200.0f);
  EXPECT_FLOAT_EQ(o.course, 345.0f);
  EXPECT_FLOAT_EQ(glass_hsi_tape_x(o.bug, 0.5f), -80.0f) << "200 right shows 160 left";
  EXPECT_FLOAT_EQ(glass_hsi_tape_x(o.course, 1.0f), -15.0f);
  EXPECT_FLOAT_EQ(glass_hsi_tape_x(2.0e9f, 1.0f), glass_hsi_tape_x(std::fmod(2.0e9f, 360.0f), 1.0f))
      << "a huge value wraps at once";
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const glass_hsi_offsets bad = glass_hsi_offsets_of(nan, nan, 0.0f, nan, nan, 5.0f);
  EXPECT_FLOAT_EQ(bad.track, 0.0f);
  EXPECT_FLOAT_EQ(bad.bug, 0.0f);
  EXPECT_FLOAT_EQ(bad.course, 5.0f);
}

TEST(GlassAsiTrend, FiveSecondsOfAccelerationClampedAtSixtyKnots)
{
  EXPECT_FLOAT_EQ(glass_asi_trend_length(0.9f, 1.0f), 4.5f);
  EXPECT_FLOAT_EQ(glass_asi_trend_length(1.2f, 1.0f), 6.0f);
  EXPECT_FLOAT_EQ(glass_asi_trend_length(-13.0f, 1.0f), -60.0f);
  EXPECT_FLOAT_EQ(glass_asi_trend_length(20.0f, 2.0f), 120.0f);
  EXPECT_FLOAT_EQ(glass_asi_trend_length(std::numeric_limits<float>::infinity(), 1.0f), 0.0f);
}

struct colour {
  std::uint8_t r, g, b;
};
constexpr colour red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, yellow{255, 255, 0};

// One display element at the window's centre, drawn through the EFIS
// element dispatch, from pictures made per test.
class GlassDisplayDraw : public panel_test {
 protected:
  void SetUp() override
  {
    panel_test::SetUp();
    if (!gl) return;
    flt.assign(1, flt_class{});
    indi = indi_class{};
    navi = navi_class{};
    otto = otto_class{};
  }
  void TearDown() override
  {
    flt.clear();
    panel_test::TearDown();
  }

  // Layer n's picture: `frames` frames of w x h side by side, frame i with
  // a bar of colours[i] down its middle (all of the frame when solid),
  // transparent elsewhere; a missing colour leaves the frame empty.
  void strip(int type, int n, int w, int h, const std::vector<const colour*>& colours, bool solid = false)
  {
    const int frames = static_cast<int>(colours.size());
    test_image img(w * frames, h, 4);
    for (int f = 0; f < frames; ++f)
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const colour* c = colours[static_cast<std::size_t>(f)];
          const bool on = c != nullptr && (solid || std::abs(2 * x + 1 - w) <= 4);
          std::uint8_t* p = img.at(f * w + x, y);
          p[0] = on ? c->r : 0;
          p[1] = on ? c->g : 0;
          p[2] = on ? c->b : 0;
          p[3] = on ? 255 : 0;
        }
    write_test_png(dir.path() / own_image(type, "-" + std::to_string(n + 1) + ".png"), img);
  }
  void place(int type)
  {
    add(type, 128, 128);
    finish();
    acf().init_panel();
    inst.pass = panel_pass_panel;
    inst.set_ins(0);
    inst.draw_base = inst.draw_lit = 1;
    wins.org_x = wins.org_y = 128.0f;
  }
  std::vector<unsigned char> frame()
  {
    glClear(GL_COLOR_BUFFER_BIT);
    update_EFIS_element();
    return gl->read_pixels(0, 0, 256, 256);
  }
  static bool is(const std::vector<unsigned char>& px, int x, int y, colour c)
  {
    const std::size_t k = (static_cast<std::size_t>(y) * 256 + static_cast<std::size_t>(x)) * 4;
    const auto near = [](int a, int b) { return std::abs(a - b) < 60; };
    return near(px[k], c.r) && near(px[k + 1], c.g) && near(px[k + 2], c.b);
  }
  static int count(const std::vector<unsigned char>& px, colour c)
  {
    int n = 0;
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 256; ++x) n += is(px, x, y, c) ? 1 : 0;
    return n;
  }
  // The mean x of the pixels of colour c, -1 when there are none.
  static float mean_x(const std::vector<unsigned char>& px, colour c)
  {
    float sum = 0.0f;
    int n = 0;
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 256; ++x)
        if (is(px, x, y, c)) {
          sum += static_cast<float>(x);
          ++n;
        }
    return n == 0 ? -1.0f : sum / static_cast<float>(n);
  }
};

TEST_F(GlassDisplayDraw, TheTapeShowsTheBugWrappedTheOtherWayAndTheTrackOnTheLubberLine)
{
  if (!gl) GTEST_SKIP() << "no display";
  strip(inst_EFIS_hsi_tape, 0, 215, 20, {nullptr});
  strip(inst_EFIS_hsi_tape, 1, 10, 20, {&blue, &yellow, &red});
  strip(inst_EFIS_hsi_tape, 2, 164, 20, {nullptr});
  place(inst_EFIS_hsi_tape);
  indi.attitude[0][0] = 10.0f;
  otto.heading_mag = 210.0f;             // 200 right: 160 left at half a unit per degree
  navi.hsi_selector[0] = 0;
  navi.nav1_obs_degm[0][0] = 40.0f;      // 30 right
  flt[0].hpath = 250.0f;                 // standing: the track marker stays put
  const std::vector<unsigned char> px = frame();
  EXPECT_NEAR(mean_x(px, yellow), 128.0f - 80.0f, 1.5f);
  EXPECT_NEAR(mean_x(px, red), 128.0f + 15.0f, 1.5f);
  EXPECT_NEAR(mean_x(px, blue), 128.0f, 1.5f);

  otto.heading_mag = 10.0f + 190.0f;     // 170 left: beyond the window's 82 half-width at 0.5
  navi.hsi_selector[0] = 9;              // out of range: no source, no course marker
  const std::vector<unsigned char> off = frame();
  EXPECT_EQ(count(off, yellow), 0);
  EXPECT_EQ(count(off, red), 0);
  EXPECT_GT(count(off, blue), 0);
}

TEST_F(GlassDisplayDraw, TheRoseShowsTheDeviationBarOnlyForACourseItReceives)
{
  if (!gl) GTEST_SKIP() << "no display";
  // Frames: course pointer red, deviation bar green, the rest empty.
  strip(inst_EFIS_hsi_fullround, 1, 40, 60, {&red, &green, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr});
  place(inst_EFIS_hsi_fullround);
  cus_dat_7[static_cast<std::size_t>(inst_EFIS_hsi_fullround)] = 30.0f;
  indi.attitude[0][0] = 90.0f;
  navi.hsi_selector[0] = 0;
  navi.nav_type[0] = 3;  // a VOR
  navi.nav1_obs_degm[0][0] = 90.0f;
  navi.nav1_hdef_dot[0][0] = 1.0f;
  const std::vector<unsigned char> vor = frame();
  EXPECT_NEAR(mean_x(vor, red), 128.0f, 1.5f) << "course straight up";
  EXPECT_NEAR(mean_x(vor, green), 128.0f + 30.0f, 1.5f) << "one dot right";

  navi.hsi_selector[0] = 2;  // ADF 1, receiving an NDB
  navi.nav_type[2] = 2;
  navi.nav1_obs_degm[2][0] = 90.0f;
  navi.nav1_hdef_dot[2][0] = 1.0f;
  const std::vector<unsigned char> adf = frame();
  EXPECT_EQ(count(adf, green), 0) << "no deviation bar";
  EXPECT_GT(count(adf, red), 100) << "the course pointer stays";
}

TEST_F(GlassDisplayDraw, TheTrendVectorPointsTheWayTheSpeedGoesAndHidesBelowFiveKnots)
{
  if (!gl) GTEST_SKIP() << "no display";
  // Frames: centre mark blue, the shaft green (sampled by the quad), the
  // lower arrow head red, the upper one yellow.
  strip(inst_EFIS_asi_trend, 0, 20, 20, {&blue, &green, &red, &yellow}, true);
  place(inst_EFIS_asi_trend);
  indi.airspeed_acceleration_kts_sec_pilot = 4.0f;  // 20 knots in five seconds
  const std::vector<unsigned char> up = frame();
  EXPECT_TRUE(is(up, 128, 128 + 12, green)) << "the shaft above the centre";
  EXPECT_TRUE(is(up, 128, 128 + 25, yellow)) << "the head at its end";
  EXPECT_FALSE(is(up, 128, 128 - 12, green));
  EXPECT_EQ(count(up, red), 0);

  indi.airspeed_acceleration_kts_sec_pilot = -4.0f;
  const std::vector<unsigned char> down = frame();
  EXPECT_TRUE(is(down, 128, 128 - 12, green)) << "the mirrored shaft is not culled";
  EXPECT_TRUE(is(down, 128, 128 - 26, red));
  EXPECT_EQ(count(down, yellow), 0);

  indi.airspeed_acceleration_kts_sec_pilot = 0.9f;
  const std::vector<unsigned char> hidden = frame();
  EXPECT_EQ(count(hidden, blue) + count(hidden, green), 0);
}

}  // namespace
