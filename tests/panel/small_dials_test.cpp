// The trainer's course indicator and the turn needle and slip indicator,
// drawn from the install folder's art: needles, flags, card and balls move
// with the receiver and the flight, and the OBS knob turns the course.
// With ZV_PANEL_SHOT_DIR set, the frames are written there as pictures.
#include "panel_fixture.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "ogl/ogl_back_tex.h"
#include "panel/ins_enum.h"
#include "panel/panel_draw.h"
#include "panel/panel_records.h"
#include "support/alert_catcher.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"

namespace {

constexpr int window_w = 1024, window_h = 768;

class SmallDials : public flight_panel_test {
 protected:
  void SetUp() override
  {
    flight_panel_test::SetUp();
    if (!gl) return;
    open_on_install(window_w, window_h);
    indi = indi_class{};
    navi = navi_class{};
    for (float& v : flt[0].bus_volts) v = 28.0f;
    flt[0].avionics_on = 1;
    xtim.frame_period = 0.25f;  // the needles reach their target in one frame
  }
  void TearDown() override
  {
    indi = indi_class{};
    navi = navi_class{};
    otto = otto_class{};
    flight_panel_test::TearDown();
  }
  void load_trainer()
  {
    veh.assign(1, veh_class{});
    acf().veh_clear(0);
    acf().acf_path_rel = "Aircraft/General Aviation/Pipit 4/Pipit 4.acf";
    ASSERT_EQ(acf().IO_veh(0), 1);
    add_reserved_panel_records(acf());
    acf().init_panel();
    OGL_make_back_tex();
  }
  int record(int type) const
  {
    for (int i = 0; i < static_cast<int>(acf().panl.size()); ++i)
      if (acf().panl[static_cast<std::size_t>(i)].ins_type == type && use_this_ins(i, 0)) return i;
    return -1;
  }
  const veh_panl_class& rec(int type) const { return acf().panl[static_cast<std::size_t>(record(type))]; }
  float slot(int type, int k) const
  {
    return inst.ins_smooth[static_cast<std::size_t>(record(type))][static_cast<std::size_t>(k)];
  }
  std::vector<unsigned char> frame()
  {
    glClear(GL_COLOR_BUFFER_BIT);
    draw(-1000, -1000, false);
    return gl->read_pixels(0, 0, window_w, window_h);
  }
  static const unsigned char* px(const std::vector<unsigned char>& f, int x, int y)
  {
    return &f[(static_cast<std::size_t>(y) * window_w + static_cast<std::size_t>(x)) * 4];
  }
  static int brightness(const std::vector<unsigned char>& f, int x, int y)
  {
    const unsigned char* p = px(f, x, y);
    return p[0] + p[1] + p[2];
  }
  // The brightest column of row dy between dx0 and dx1 from the centre.
  static int brightest_column(const std::vector<unsigned char>& f, const veh_panl_class& r, int dy, int dx0, int dx1)
  {
    int best = dx0, level = -1;
    for (int dx = dx0; dx <= dx1; ++dx) {
      const int b = brightness(f, static_cast<int>(r.ins_x) + dx, static_cast<int>(r.ins_y) + dy);
      if (b > level) level = b, best = dx;
    }
    return best;
  }
  // The brightest row of column dx between dy0 and dy1 from the centre.
  static int brightest_row(const std::vector<unsigned char>& f, const veh_panl_class& r, int dx, int dy0, int dy1)
  {
    int best = dy0, level = -1;
    for (int dy = dy0; dy <= dy1; ++dy) {
      const int b = brightness(f, static_cast<int>(r.ins_x) + dx, static_cast<int>(r.ins_y) + dy);
      if (b > level) level = b, best = dy;
    }
    return best;
  }
  // Reddish pixels (a red flag, under the panel's warm light) in the box of
  // half-size h around (dx, dy) from the centre.
  static int red(const std::vector<unsigned char>& f, const veh_panl_class& r, int dx, int dy, int h)
  {
    int n = 0;
    for (int y = dy - h; y <= dy + h; ++y)
      for (int x = dx - h; x <= dx + h; ++x) {
        const unsigned char* p = px(f, static_cast<int>(r.ins_x) + x, static_cast<int>(r.ins_y) + y);
        n += p[0] > 150 && p[0] > p[2] + 70 ? 1 : 0;
      }
    return n;
  }
  static int changed(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b, const veh_panl_class& r,
                     int h)
  {
    int n = 0;
    for (int y = -h; y < h; ++y)
      for (int x = -h; x < h; ++x) {
        const int cx = static_cast<int>(r.ins_x) + x, cy = static_cast<int>(r.ins_y) + y;
        n += std::abs(brightness(a, cx, cy) - brightness(b, cx, cy)) > 60 ? 1 : 0;
      }
    return n;
  }
  static void shot(const std::vector<unsigned char>& f, const char* name)
  {
    if (const char* dir = std::getenv("ZV_PANEL_SHOT_DIR"))
      write_gl_pixels_png(std::string(dir) + "/" + name + ".png", f, window_w, window_h);
  }
  void receive(float hdef, float vdef, int from_to, float obs, int kind)
  {
    navi.nav1_hdef_dot[0][0] = hdef;
    navi.nav1_vdef_dot[0][0] = vdef;
    navi.nav1_fromto[0][0] = from_to;
    navi.nav1_obs_degm[0][0] = obs;
    navi.nav_type[0] = kind;
  }
};

TEST_F(SmallDials, CourseNeedleFollowsTheDeviation)
{
  if (!gl) GTEST_SKIP() << "no display";
  alert_catcher alerts;
  load_trainer();
  const veh_panl_class& vor = rec(inst_ins_VOR1_OBS);
  receive(0, 0, 1, 0, 3);
  const auto centred = frame();
  EXPECT_NEAR(brightest_column(centred, vor, 14, -24, 24), 0, 1);
  receive(2, 0, 1, 0, 3);
  const auto right = frame();
  EXPECT_FLOAT_EQ(slot(inst_ins_VOR1_OBS, 0), 2.0f);
  EXPECT_NEAR(brightest_column(right, vor, 14, -24, 24), 21, 2) << "10.5 pixels a dot";
  receive(-1, 0, 2, 0, 3);
  EXPECT_NEAR(brightest_column(frame(), vor, 14, -24, 24), -10, 2);
  // The glide-slope needle lies level and moves down for a fly-down deviation.
  receive(0, 1, 1, 0, 3);
  EXPECT_NEAR(brightest_row(frame(), vor, 12, -22, 22), -10, 2);
  shot(right, "vor_right_of_course");
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(SmallDials, CourseCardTurnsWithTheObs)
{
  if (!gl) GTEST_SKIP() << "no display";
  load_trainer();
  const veh_panl_class& vor = rec(inst_ins_VOR1_OBS);
  receive(0, 0, 1, 0, 3);
  const auto north = frame();
  receive(0, 0, 1, 90, 3);
  const auto east = frame();
  EXPECT_GT(changed(north, east, vor, 44), 100);
  shot(east, "vor_course_090");
}

TEST_F(SmallDials, FlagsShowTheReceiversState)
{
  if (!gl) GTEST_SKIP() << "no display";
  load_trainer();
  const veh_panl_class& vor = rec(inst_ins_VOR1_OBS);
  receive(0, 0, 0, 0, 0);
  const auto off = frame();
  // The flags' frames are placed at (9, 1) and (-20, 1); the art lifts the
  // OFF flag 13 pixels and moves the glide-slope flag 13 down and 9 in, off
  // the needle and the dots.
  EXPECT_GT(red(off, vor, 9, 14, 5), 30) << "OFF flag";
  EXPECT_GT(red(off, vor, -11, -12, 4), 20) << "glide-slope flag without a glide slope";
  shot(off, "vor_off");
  receive(0, 0, 1, 0, 6);
  const auto to = frame();
  EXPECT_EQ(red(to, vor, 9, 14, 5), 0);
  EXPECT_EQ(red(to, vor, -11, -12, 4), 0) << "a received glide slope hides its flag";
  receive(0, 0, 1, 0, 10);
  EXPECT_EQ(red(frame(), vor, -11, -12, 4), 0);
}

TEST_F(SmallDials, NeedlesGlideAndCentreWithoutPower)
{
  if (!gl) GTEST_SKIP() << "no display";
  load_trainer();
  xtim.frame_period = 0.05f;  // k = 0.2
  receive(1, -1, 1, 0, 3);
  frame();
  EXPECT_NEAR(slot(inst_ins_VOR1_OBS, 0), 0.2f, 1e-6f);
  EXPECT_NEAR(slot(inst_ins_VOR1_OBS, 1), -0.2f, 1e-6f);
  flt[0].avionics_on = 0;
  frame();
  EXPECT_NEAR(slot(inst_ins_VOR1_OBS, 0), 0.16f, 1e-6f) << "toward centre at the same rate";
  EXPECT_NEAR(slot(inst_ins_VOR1_OBS, 1), -0.16f, 1e-6f);
}

TEST_F(SmallDials, ObsKnobTurnsTheCourse)
{
  if (!gl) GTEST_SKIP() << "no display";
  load_trainer();
  const veh_panl_class& vor = rec(inst_ins_VOR1_OBS);
  navi.obs_course[0][0] = 359.5f;
  draw(vor.ins_x - 47 + 5, vor.ins_y - 55 + 5, true);
  EXPECT_NEAR(navi.obs_course[0][0], 0.5f, 1e-4f) << "one degree up, wrapping past north";
}

TEST_F(SmallDials, HeadingBugFollowsTheAutopilotHeading)
{
  if (!gl) GTEST_SKIP() << "no display";
  load_trainer();
  const veh_panl_class& dg = rec(inst_ins_DG);
  otto.heading_mag = 0;
  const auto north = frame();
  otto.heading_mag = 90;
  const auto east = frame();
  EXPECT_GT(changed(north, east, dg, 44), 40);
  shot(east, "dg_bug_east");
}

// A test panel of a turn needle and slip indicators on a grey panel, with
// the install folder's art and spec files copied into the test's folder.
class TurnAndSlip : public SmallDials {
 protected:
  void SetUp() override
  {
    SmallDials::SetUp();
    if (!gl) return;
    copy_install_art("standard six/turn slip", "ins_slip");
    copy_install_art("standard six/turn slip", "needle.txt");
    copy_install_art("supplement", "ins_needle");
    app_path = dir.str();
    png("Aircraft/T/cockpit/-panels-/panel.png", window_w, window_h, {110, 116, 122, 255});
    add(inst_ins_needle, 200, 300);
    add(inst_ins_slip_GA, 400, 300);
    add(inst_ins_slip_inverted, 600, 300);
    finish();
    acf().init_panel();
    OGL_make_back_tex();
  }
  // The needle's direction: the brightest point on a circle round the
  // pivot, degrees clockwise from straight up.
  static float needle_angle(const std::vector<unsigned char>& f, const veh_panl_class& r)
  {
    float best = 0;
    int level = -1;
    for (int a = -80; a <= 80; ++a) {
      const float rad = static_cast<float>(a) * 0.0174533f;
      const int x = static_cast<int>(std::lround(r.ins_x + 24 * std::sin(rad)));
      const int y = static_cast<int>(std::lround(r.ins_y + 24 * std::cos(rad)));
      const int b = brightness(f, x, y);
      if (b > level) level = b, best = static_cast<float>(a);
    }
    return best;
  }
  // The ball's centre: the middle of the longest dark run along row dy
  // (the lubber lines are thin).
  static float ball_x(const std::vector<unsigned char>& f, const veh_panl_class& r, int dy)
  {
    int best_from = 0, best_length = 0, from = 0, length = 0;
    for (int dx = -45; dx <= 45; ++dx) {
      if (brightness(f, static_cast<int>(r.ins_x) + dx, static_cast<int>(r.ins_y) + dy) < 120) {
        if (length++ == 0) from = dx;
        if (length > best_length) best_length = length, best_from = from;
      } else {
        length = 0;
      }
    }
    return best_length >= 6 ? static_cast<float>(best_from) + static_cast<float>(best_length - 1) / 2.0f : 999.0f;
  }
};

TEST_F(TurnAndSlip, NeedleDeflectsInATurn)
{
  if (!gl) GTEST_SKIP() << "no display";
  alert_catcher alerts;
  const veh_panl_class& needle = acf().panl[0];
  const auto level = frame();
  EXPECT_NEAR(needle_angle(level, needle), 0, 3);
  indi.turnrate_noroll = 34;  // a standard-rate turn to the right
  const auto turning = frame();
  EXPECT_NEAR(needle_angle(turning, needle), 34, 3);
  indi.turnrate_noroll = -20;
  EXPECT_NEAR(needle_angle(frame(), needle), -20, 3);
  shot(turning, "turn_needle_standard_rate");
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(TurnAndSlip, NeedleStopsAtItsLimits)
{
  if (!gl) GTEST_SKIP() << "no display";
  const veh_panl_class& needle = acf().panl[0];
  indi.turnrate_noroll = 40;
  const auto at_limit = frame();
  indi.turnrate_noroll = 200;
  EXPECT_EQ(changed(at_limit, frame(), needle, 44), 0);
  indi.turnrate_noroll = -200;
  EXPECT_NEAR(needle_angle(frame(), needle), -40, 3);
}

TEST_F(TurnAndSlip, BallsRollInASlip)
{
  if (!gl) GTEST_SKIP() << "no display";
  const veh_panl_class& needle = acf().panl[0];
  const veh_panl_class& slip = acf().panl[1];
  const auto centred = frame();
  EXPECT_NEAR(ball_x(centred, needle, -24), 0, 1);
  EXPECT_NEAR(ball_x(centred, slip, 0), 0, 1);
  indi.slip_deg = 8;
  indi.slip_inverted = -3;
  const auto slipping = frame();
  EXPECT_NEAR(ball_x(slipping, needle, -22), -140 * std::sin(8 * 0.0174533f), 2);
  EXPECT_NEAR(ball_x(slipping, slip, 2), -200 * std::sin(8 * 0.0174533f), 2);
  shot(slipping, "turn_and_slip_slipping");
  // The inverted tube takes its own ball angle.
  EXPECT_NEAR(inst.ins_smooth[2][0], 8 * 0.01745329f, 1e-6f);
  EXPECT_NEAR(inst.ins_smooth[2][1], -3 * 0.01745329f, 1e-6f);
}

}  // namespace
