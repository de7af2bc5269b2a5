// The 2-D overlay over the world, drawn for real and read back: status and
// warning texts by their conditions, what a replay hides, the boxes, the
// first-run lesson, the G dimming, cockpit smoke, the glance-view
// indicator, the mouse-flight marks and the once-per-frame guard.
#include "world/world_overlay.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "atc/aitc.h"
#include "failures/failure_states.h"
#include "fm/flt.h"
#include "input/joys.h"
#include "net/dout.h"
#include "net/inet.h"
#include "ogl/ogl_font.h"
#include "prefs/stls.h"
#include "render/reno.h"
#include "shell/shell_globals.h"
#include "sim/chec.h"
#include "sim/xtim.h"
#include "shell/fixed_tables.h"
#include "sound/soun.h"
#include "tex/image_load.h"
#include "tex/tman.h"
#include "support/alert_catcher.h"
#include "support/gl_2d_fixture.h"
#include "veh/veh.h"
#include "views/zoom.h"
#include "world/world_overlay_dimming.h"
#include "world/world_overlay_edge_blend.h"
#include "world/world_view_centre.h"

namespace {

// Draws the overlay into a 1024 by 768 window over a plain blue world and judges it by the pixels
// read back: white for texts, red for marks recoloured by a test, the blue level for dimming and
// smoke. The fixture resets global records the overlay reads, a test sets the few that matter, and
// frame() advances the frame count, clears, draws once and waits for GL to finish. Levels that
// build up over time need several frames with a frame period set. Some plain TESTs check the
// arithmetic of dimming, edge widths and view centre without a window.
constexpr int W = 1024, H = 768;
constexpr int cx = W / 2;

class world_overlay : public gl_2d_test {
 protected:
  void SetUp() override
  {
    open(W, H);
    // Without a GL context there is nothing to draw on. A derived SetUp has to repeat this check,
    // since returning here ends only this function.
    if (!gl) return;
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    TT_reset_font(tt_both);
    mnw = mnw_record{};
    mnw.has_joystick = 1;  // no yoke cross unless a test asks for it
    joys = joys_class{};
    inet.override_joystick = inet.override_artstab = inet.override_flightcontrol = 0;
    ren = ren_record{};
    stg.warn_text = 1;
    xtim = xtim_class{};
    xtim.first_frame = 0;
    dout = dout_class{};
    aitc = aitc_class{};
    chec = chec_class{};
    soun.text_out = 0;
    zoom = zoom_class{};
    // Both vectors are filled before the link is taken, because assign may move their elements;
    // TearDown drops flt first, as it holds the pointer.
    veh.assign(veh_slots, veh_class{});
    flt.assign(veh_slots, flt_class{});
    flt[0].veh_link = &veh[0];
    flt[0].update_type = 1;
  }
  void TearDown() override
  {
    flt.clear();
    veh.clear();
    mnw = mnw_record{};
    ren = ren_record{};
    app_path.clear();
    gl_2d_test::TearDown();
  }

  // One frame over a dark blue world, on which the grey plates and the
  // white text both show.
  void frame()
  {
    // Must precede each draw: a second overlay call under the same count is fatal, as
    // CallingItTwiceInOneFrameIsFatal shows.
    ++xtim.frame_count;
    glClearColor(0.0f, 0.0f, 0.5f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    OGL_scenery_per_frame_2d();
    glFinish();
  }
  // White (text) pixels in the rows just above the baseline H - below_top,
  // columns x0 to before x1. The rows stay clear of the lines 10 pixels
  // above and below.
  int text_pixels(int below_top, int x0, int x1) const
  {
    // GL counts rows from the bottom. For 110 this reads rows 659 to 665, above the baseline at
    // 658 and short of the next one at 668.
    const int y0 = H - below_top + 1, rows = 7;
    const auto px = gl->read_pixels(x0, y0, x1 - x0, rows);
    int n = 0;
    for (std::size_t i = 0; i + 3 < px.size(); i += 4)
      if (px[i] > 200 && px[i + 1] > 200 && px[i + 2] > 200) ++n;
    return n;
  }
  // Pixels anywhere that differ from the world.
  int changed_pixels() const
  {
    const auto px = gl->read_pixels(0, 0, W, H);
    int n = 0;
    // The clear colour's blue of 0.5 is about 128 in bytes; 8 either way allows for rounding.
    for (std::size_t i = 0; i + 3 < px.size(); i += 4)
      if (px[i] > 8 || px[i + 1] > 8 || px[i + 2] < 120 || px[i + 2] > 136) ++n;
    return n;
  }
  int centre_text(int below_top) const { return text_pixels(below_top, cx - 200, cx + 200); }
  int right_text(int below_top) const { return text_pixels(below_top, W - 130, W); }
};

TEST_F(world_overlay, PausedTextShowsOnlyWhenPaused)
{
  struct speed_case {
    float sim_speed;
    bool shown;
  };
  // Speeds 0 and 2 show the text, 1 and 3 do not; with nothing else to show, a running frame must
  // leave the world untouched.
  for (const speed_case c : {speed_case{0.0f, true}, {1.0f, false}, {3.0f, false}, {2.0f, true}}) {
    xtim.sim_speed = c.sim_speed;
    frame();
    EXPECT_EQ(centre_text(110) > 20, c.shown) << "speed " << c.sim_speed;
    EXPECT_EQ(changed_pixels() > 0, c.shown) << "speed " << c.sim_speed;
  }
}

TEST_F(world_overlay, StatusTextsSitOnTheirRows)
{
  struct status_case {
    const char* name;
    void (*set)();
    int below_top;
  };
  const status_case cases[] = {
      {"catapult", [] { ren.cat_attached = 1; }, 50},
      {"aero-tow waits", [] { ren.glider_tow_armed = 1; }, 60},
      {"tow rope on", [] { ren.glider_tow_linked = 1; }, 70},
      {"winch waits", [] { ren.winch_armed = 1; }, 80},
      {"winch cable on", [] { ren.winch_linked = 1; }, 90},
      {"drop", [] { flt[1].update_type = 24; }, 100},
      {"separation", [] { flt[1].update_type = 25; }, 100},
      {"frozen", [] { xtim.ground_speed = 0.0f; }, 120},
      {"6x ground speed", [] { xtim.ground_speed = 6.0f; }, 120},
      {"anchor", [] { flt[0].anchored = 1; }, 130},
  };
  for (const status_case& c : cases) {
    // Undoes what the cases can set, since they share one fixture; a ground speed of 1 is the
    // normal rate that shows no text.
    ren = ren_record{};
    flt[0].anchored = 0;
    flt[1].update_type = 0;
    xtim.ground_speed = 1.0f;
    c.set();
    frame();
    EXPECT_GT(centre_text(c.below_top), 20) << c.name;
    // A text on the wrong row, or a second one set off by the same state, shows up as white pixels
    // on a row that should be empty.
    for (int other = 50; other <= 130; other += 10) {
      if (other == c.below_top) continue;
      EXPECT_EQ(centre_text(other), 0) << c.name << " at H - " << other;
    }
  }
}

TEST_F(world_overlay, WarningsShowByTheirConditions)
{
  // Gear 3 exists and gear 5 does not; their tire failures are states 103 and 105, so only the
  // first may warn. Two engines make indices 0 and 1 valid and 2 not.
  veh[0].gear[3].gear_type = 1;
  veh[0].acf_num_engn = 2;
  struct warning_case {
    const char* name;
    void (*set)();
    int below_top;  // 0: no warning
  };
  // The carb ice limit is strict: 0.01 gives no warning and 0.02 does.
  const warning_case cases[] = {
      {"network debugging", [] { mnw.debug_network = 1; }, 30},
      {"disk output", [] { dout.data_to_disk[7] = 1; }, 40},
      {"disk output switched off", [] { dout.data_to_disk[7] = 1, dout.output_disk = 0; }, 0},
      {"tire of gear 3", [] { flt[0].fail.state[103] = fail_state_failed; }, 50},
      {"tire of a gear that is not there", [] { flt[0].fail.state[105] = fail_state_failed; }, 0},
      {"carb ice on engine 2", [] { flt[0].engn[1].crbice = 0.02f; }, 60},
      {"carb ice at the threshold", [] { flt[0].engn[1].crbice = 0.01f; }, 0},
      {"carb ice on an engine the design lacks", [] { flt[0].engn[2].crbice = 0.5f; }, 0},
      {"over-G", [] { ren.over_g = 1; }, 70},
      {"over-speed", [] { ren.over_vne = 1; }, 80},
      {"flap over-speed", [] { ren.over_vfe = 1; }, 90},
      {"gear over-speed", [] { ren.over_vle = 1; }, 100},
      {"preference off", [] { ren.over_g = 1, stg.warn_text = 0; }, 0},
  };
  for (const warning_case& c : cases) {
    mnw.debug_network = 0;
    ren = ren_record{};
    dout = dout_class{};
    stg.warn_text = 1;
    flt[0].fail = {};
    flt[0].engn = {};
    c.set();
    frame();
    // A below_top of 0 matches no row from 30 to 100, so those cases require all eight rows to
    // stay empty.
    for (int row = 30; row <= 100; row += 10)
      EXPECT_EQ(right_text(row) > 20, row == c.below_top) << c.name << " at H - " << row;
  }
}

TEST_F(world_overlay, AReplayHidesTextsAndBoxesAndClosesTheAtcMenu)
{
  xtim.sim_speed = 0.0f;
  ren.over_g = 1;
  flt[0].anchored = 1;
  chec.list_loaded = chec.list_shown = true;
  // The first frame proves that the texts do show in this state, so the empty second one is the
  // replay's doing.
  frame();
  EXPECT_GT(centre_text(110), 20);
  EXPECT_GT(right_text(70), 20);

  mnw.replay_state = 1;
  aitc.menu_shown = 1;
  frame();
  EXPECT_EQ(changed_pixels(), 0);
  EXPECT_EQ(aitc.menu_shown, 0);
}

TEST_F(world_overlay, AnExternalVisualShowsWarningsButNoStatus)
{
  // Slot 0 becomes a network aircraft. The pause that would otherwise give a centre text must now
  // stay silent, while the over-speed on the right still shows.
  flt[0].update_type = flt_kind_network;
  xtim.sim_speed = 0.0f;
  ren.over_vne = 1;
  frame();
  EXPECT_EQ(centre_text(110), 0);
  EXPECT_GT(right_text(80), 20);
}

TEST_F(world_overlay, ATextPageClosesTheAtcMenu)
{
  chec.text_loaded = chec.text_shown = true;
  chec.text = "Before start\n";
  aitc.menu_shown = 1;
  frame();
  EXPECT_EQ(aitc.menu_shown, 0);
  EXPECT_GT(changed_pixels(), 0);
}

TEST_F(world_overlay, SpokenTextShowsUntilItsDeadline)
{
  soun.text_out = 1;
  stls.spoken_text = "Cleared for take-off";
  stls.spoken_until = 10.0f;
  xtim.network_time_sec = 9.0f;
  frame();
  const int shown = changed_pixels();
  EXPECT_GT(shown, 0);
  // The deadline itself is already too late: 9 shows the text, 10 does not.
  xtim.network_time_sec = 10.0f;
  frame();
  EXPECT_EQ(changed_pixels(), 0);
}

TEST_F(world_overlay, TheLessonShowsOnceAfter45sWithoutPreferences)
{
  alert_catcher alerts;
  // 45 is still too early, the limit has to be passed. The second of the two frames at 46 must
  // raise no further alert.
  xtim.total_running_time = 45.0f;
  frame();
  EXPECT_TRUE(alerts.alerts().empty());
  xtim.total_running_time = 46.0f;
  frame();
  frame();
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "OK quick lesson!");
  EXPECT_EQ(alerts.alerts()[0].kind, t_warn);
}

TEST_F(world_overlay, NoLessonWhenPreferencesWereFound)
{
  alert_catcher alerts;
  mnw.prefs_found = 1;
  xtim.total_running_time = 60.0f;
  frame();
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(world_overlay, CallingItTwiceInOneFrameIsFatal)
{
  alert_catcher alerts;
  frame();
  // Called directly, not through frame(), so the frame count stays the same. The catcher turns the
  // fatal alert into an exception, and the test lives on to check the text.
  EXPECT_THROW(OGL_scenery_per_frame_2d(), alert_catcher::fatal);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "We do not want shadows, reflections, etc etc etc of this stuff!");
  EXPECT_EQ(alerts.alerts()[0].lines[1], "Called vis effects twice in one frame!");
  EXPECT_EQ(alerts.alerts()[0].kind, t_crash);
}

TEST(overlay_dimming_levels, TargetsBeginPastTheirThresholds)
{
  struct g_case {
    float g;
    float redout, blackout;
  };
  // With dt 1 a level jumps to its target.
  for (const g_case c : {g_case{-2.5f, 0.0f, 0.0f}, {-3.0f, 0.5f, 0.0f}, {-9.0f, 1.0f, 0.0f}, {7.0f, 0.0f, 0.0f},
                         {8.5f, 0.0f, 0.5f}, {10.0f, 0.0f, 1.0f}, {15.0f, 0.0f, 1.0f}}) {
    // A new object for each case, so no level carries over. Blackout fits a rise from 7 to 10 G:
    // 8.5 gives (8.5 - 7) / 3 = 0.5, and 15 is held at 1.
    overlay_dimming d;
    d.step(1.0f, c.g, false, 0.0f);
    EXPECT_FLOAT_EQ(d.g_redout, c.redout) << c.g;
    EXPECT_FLOAT_EQ(d.g_blackout, c.blackout) << c.g;
  }
}

TEST(overlay_dimming_levels, HypoxiaFollowsThePressurisedCabinOnly)
{
  overlay_dimming d;
  d.step(10.0f, 1.0f, true, 15000.0f);  // 0.1 dt = 1: straight to the target
  EXPECT_FLOAT_EQ(d.o2_blackout, 1.0f);
  d.step(10.0f, 1.0f, false, 0.0f);  // unpressurised: kept
  EXPECT_FLOAT_EQ(d.o2_blackout, 1.0f);
  // 13000 gives 0.2 and 15000 gave 1, which fits a rise from 0 at 12500: 500 / 2500 = 0.2.
  d.step(10.0f, 1.0f, true, 13000.0f);
  EXPECT_FLOAT_EQ(d.o2_blackout, 0.2f);
  d.g_redout = 0.5f;
  // The total adds the two kinds, 0.5 + 0.2 = 0.7, and redness is the red share of it, about 0.71.
  EXPECT_FLOAT_EQ(d.total(), 0.7f);
  EXPECT_NEAR(d.redness(), 0.5f / 0.7f, 1e-6);
}

TEST_F(world_overlay, HighGDarkensAndNegativeGReddensTheView)
{
  xtim.frame_period = 0.5f;
  flt[0].g_nrml = 10.0f;
  // The level follows the G load gradually, so 8 frames of 0.5 s give it 4 s to get close to its
  // target.
  for (int k = 0; k < 8; ++k) frame();
  auto px = gl->pixel(W / 2, H / 2);
  EXPECT_LT(px[0], 10);
  EXPECT_LT(px[1], 10);

  zoom.view_type = 18;  // outside: cleared at once
  frame();
  px = gl->pixel(W / 2, H / 2);
  EXPECT_NEAR(px[2], 128, 2);

  // Back inside with the blackout already cleared by the outside frame, so what shows now is the
  // redout alone.
  zoom.view_type = 0;
  flt[0].g_nrml = -6.0f;
  for (int k = 0; k < 8; ++k) frame();
  px = gl->pixel(W / 2, H / 2);
  EXPECT_GT(px[0], 200);
  EXPECT_LT(px[1], 10);
}

TEST(overlay_edge_blend, WidthRunsFromBottomToTopWithinItsEnds)
{
  // The width runs in a straight line: half way up it is half way between 100 and 20, which is 60.
  // Past the top it is held at 20, and a height of 0 gives the middle value instead of a division
  // by zero.
  EXPECT_FLOAT_EQ(OVL_edge_width(100.0f, 20.0f, 0.0f, 800.0f), 100.0f);
  EXPECT_FLOAT_EQ(OVL_edge_width(100.0f, 20.0f, 400.0f, 800.0f), 60.0f);
  EXPECT_FLOAT_EQ(OVL_edge_width(100.0f, 20.0f, 800.8f, 800.0f), 20.0f);  // the last step, just past the top
  EXPECT_FLOAT_EQ(OVL_edge_width(100.0f, 20.0f, 0.0f, 0.0f), 60.0f);
}

TEST_F(world_overlay, ProjectorEdgesFadeEachSideByItsWidths)
{
  // An opaque white gradient: the strips show in colour entry 12 (black).
  constexpr int side = 8;
  auto* px = static_cast<unsigned char*>(std::malloc(side * side * 4));
  std::memset(px, 255, side * side * 4);
  ASSERT_EQ(tman.load_texture_mem_idx(306, 0x100202, px, side, side, "gradient"), 306);
  // The left strip narrows from 100 pixels at the bottom to none at the top, the right one is 40
  // at both ends: its inner edge lies at x = 984, between the two columns probed last.
  reno.gradient_width_bl = 100.0f;
  reno.gradient_width_tl = 0.0f;
  reno.gradient_width_br = reno.gradient_width_tr = 40.0f;
  frame();
  auto blue = [&](int x, int y) { return gl->pixel(x, y)[2]; };
  EXPECT_LT(blue(50, 2), 10);        // left, bottom: inside the 100-pixel strip
  EXPECT_GT(blue(150, 2), 120);      // ... and outside it
  EXPECT_GT(blue(50, H - 2), 120);   // left, top: no strip
  EXPECT_LT(blue(W - 20, H / 2), 10);
  EXPECT_GT(blue(W - 60, H / 2), 120);
  // The fixture's SetUp does not reset reno, so the widths would otherwise fade the edges in later
  // tests.
  reno = reno_class{};
}

// ---- smoke in the cockpit ----

std::string smoke_sheet_path() { return std::string(ZV_INSTALL_DIR) + "/Resources/bitmaps/world/clouds/smoke_puff.png"; }

TEST(overlay_smoke_art, TheSheetHoldsFourByFourSeparatePuffs)
{
  unsigned char* px = nullptr;
  TEX_image_desc d;
  ASSERT_NE(TEX_load_any(smoke_sheet_path(), px, GL_RGBA, 0, png_alpha_keep, 0, d), 0);
  ASSERT_EQ(d.width, d.height);
  // Otherwise a quarter of the side is no whole number of pixels and the cells checked below would
  // drift.
  ASSERT_EQ(d.width % 4, 0);
  const int cell = d.width / 4;
  auto alpha = [&](int x, int y) { return px[(static_cast<std::size_t>(y) * d.width + x) * 4 + 3]; };
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      const int x0 = col * cell, y0 = row * cell;
      EXPECT_GT(alpha(x0 + cell / 2, y0 + cell / 2), 100) << "cell " << col << "," << row;
      // Nothing reaches a cell's border, or a drawn cell would show a cut
      // edge of its neighbour.
      int border = 0;
      // Walks the four edges of the cell at once and keeps the highest alpha, so one limit covers
      // them all.
      for (int k = 0; k < cell; ++k)
        border = std::max({border, int(alpha(x0 + k, y0)), int(alpha(x0 + k, y0 + cell - 1)), int(alpha(x0, y0 + k)),
                           int(alpha(x0 + cell - 1, y0 + k))});
      EXPECT_LT(border, 8) << "cell " << col << "," << row;
    }
  std::free(px);
}

class world_overlay_smoke : public world_overlay {
 protected:
  void SetUp() override
  {
    world_overlay::SetUp();
    if (!gl) return;
    MACIBM_fill_randrat();
    ASSERT_EQ(tman.load_texture(tex_fail_quiet, 991, 0x222, tex_load_now, smoke_sheet_path()), 991);
    xtim.frame_period = 1.0f;  // 0.1 of density per frame
    xtim.total_flight_time = 10.0f;
  }
  void burning(bool on) { flt[0].fail.state[21] = on ? fail_state_failed : fail_state_working; }
  void frames(int n)
  {
    for (int k = 0; k < n; ++k) {
      xtim.total_running_time += xtim.frame_period;
      frame();
    }
  }
  // How much the smoke darkens the blue world, averaged over the window.
  double darkening() const
  {
    const auto px = gl->read_pixels(0, 0, W, H);
    double sum = 0.0;
    // Starts at byte 2 to take blue only; a window without smoke gives about 0, and one quite
    // black gives 128.
    for (std::size_t i = 2; i < px.size(); i += 4) sum += 128.0 - px[i];
    return sum / (W * H);
  }
};

TEST_F(world_overlay_smoke, ThickensWhileTheFailureLastsAndClearsAfter)
{
  burning(true);
  frames(1);
  const double thin = darkening();
  // Nine more frames at 0.1 each bring the density from 0.1 to 1.
  frames(9);
  const double thick = darkening();
  EXPECT_GT(thin, 5.0);
  EXPECT_GT(thick, 3.0 * thin);
  frames(2);  // full density holds
  EXPECT_NEAR(darkening(), thick, 0.1 * thick);

  burning(false);
  // Clearing takes as long as thickening: 5 frames should leave about half, and 5 more leave none.
  frames(5);
  EXPECT_LT(darkening(), 0.8 * thick);
  EXPECT_GT(darkening(), 0.2 * thick);
  frames(5);
  EXPECT_EQ(changed_pixels(), 0);
}

TEST_F(world_overlay_smoke, NoneInTheOutsideViews)
{
  burning(true);
  // The smoke goes on thickening unseen: 3 views with 3 frames each bring the density to 0.9, and
  // the cockpit frame below adds the last 0.1.
  for (const int view : {16, 18, 24}) {
    zoom.view_type = view;
    frames(3);
    EXPECT_EQ(changed_pixels(), 0) << "view " << view;
  }
  zoom.view_type = 15;  // the 3-D cockpit: there, and already thick
  frames(1);
  EXPECT_GT(darkening(), 50.0);
}

TEST_F(world_overlay_smoke, NoneInTheFlightsFirstSecond)
{
  burning(true);
  xtim.total_flight_time = 0.5f;
  frames(10);
  EXPECT_EQ(changed_pixels(), 0);
  // Nor did it build up meanwhile.
  xtim.total_flight_time = 1.0f;
  frames(1);
  const double first = darkening();
  EXPECT_GT(first, 0.0);
  // Had the density grown during the first second, the first visible frame would be near full and
  // a threefold rise could not follow.
  frames(9);
  EXPECT_GT(darkening(), 3.0 * first);
}

// ---- the glance-view indicator ----

TEST_F(world_overlay, ViewIndicatorWedgeTurnsToTheView)
{
  reno.draw_view_ind = 1;
  colr.slots[66][0] = 1.0f;  // red, so the wedge stands out from the blue world
  const float icon_x = cx, icon_y = H - 50;
  constexpr float pi = 3.14159265f;
  struct wedge_case {
    int view;
    float deg;  // counter-clockwise from straight up
  };
  for (const wedge_case c : {wedge_case{1, 45.0f}, {3, 90.0f}, {4, -90.0f}, {6, -135.0f}, {7, 180.0f}}) {
    zoom.view_type = c.view;
    frame();
    // The red pixels' centre lies two thirds along the wedge's axis.
    const auto px = gl->read_pixels(0, 0, W, H);
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x)
        if (px[(static_cast<std::size_t>(y) * W + x) * 4] > 60) sx += x + 0.5, sy += y + 0.5, ++n;
    // Few red pixels would make the mean unreliable, and none would divide by zero.
    ASSERT_GT(n, 300) << "view " << c.view;
    const float a = c.deg * pi / 180.0f;
    // Two thirds of a 30-pixel wedge is 20. Angles run counter-clockwise, so x takes minus the
    // sine: view 3 at 90 degrees puts the centre 20 pixels to the left.
    EXPECT_NEAR(sx / n - icon_x, -20.0 * std::sin(a), 2.0) << "view " << c.view;
    EXPECT_NEAR(sy / n - icon_y, 20.0 * std::cos(a), 2.0) << "view " << c.view;
  }
  for (const int view : {0, 10, 18}) {
    zoom.view_type = view;
    frame();
    EXPECT_EQ(changed_pixels(), 0) << "view " << view;
  }
  zoom.view_type = 3;
  reno.draw_view_ind = 0;
  frame();
  EXPECT_EQ(changed_pixels(), 0);
}

TEST_F(world_overlay, ViewIndicatorDrawsTheAircraftIconWhenItIsThere)
{
  reno.draw_view_ind = 1;
  colr.slots[66][0] = 1.0f;
  zoom.view_type = 3;  // the wedge points left, so right of the centre only the icon shows
  const int x = cx + 10, y = H - 50;
  frame();
  // Without the texture this point stays free of red; loading it is the only change between the
  // two frames, so a bright pixel there is the icon.
  EXPECT_LT(gl->pixel(x, y)[0], 10);
  constexpr int side = 8;
  auto* px = static_cast<unsigned char*>(std::malloc(side * side * 4));
  std::memset(px, 255, side * side * 4);
  ASSERT_EQ(tman.load_texture_mem_idx(308, 0x100202, px, side, side, "icon top"), 308);
  frame();
  EXPECT_GT(gl->pixel(x, y)[0], 200);
}

// ---- mouse flight ----

class world_overlay_mouse : public world_overlay {
 protected:
  void SetUp() override
  {
    world_overlay::SetUp();
    if (!gl) return;
    colr.slots[0][0] = 1.0f;  // the marks in red
    zoom.view_type = 18;      // outside: centred on the window's middle
  }
};

TEST_F(world_overlay_mouse, TheBoxShowsWhileTheMouseIsTheJoystick)
{
  joys.mouse_is_joystick = 1;
  frame();
  const box b = red_box();
  // The box reaches 100 pixels from the centre to each side, the same distance the yoke cross
  // travels at full roll or pitch.
  EXPECT_NEAR(b.x0, cx - 100, 1);
  EXPECT_NEAR(b.x1, cx + 100, 1);
  EXPECT_NEAR(b.y0, H / 2 - 100, 1);
  EXPECT_NEAR(b.y1, H / 2 + 100, 1);
  // The cross at its centre.
  EXPECT_GT(gl->pixel(cx + 3, H / 2)[0], 100);

  mnw.replay_state = 1;
  frame();
  EXPECT_EQ(red_box().count, 0);
  mnw.replay_state = 0;
  joys.mouse_is_joystick = 0;  // a joystick is there (the fixture's), so nothing
  frame();
  EXPECT_EQ(red_box().count, 0);
}

TEST_F(world_overlay_mouse, TheYokeCrossFollowsTheYoke)
{
  mnw.has_joystick = 0;
  struct yoke_case {
    float roll, pitch;
  };
  for (const yoke_case c : {yoke_case{0.0f, 0.0f}, {0.5f, 0.25f}, {-1.0f, -1.0f}}) {
    flt[0].yoke_roll_ratio = c.roll;
    flt[0].yoke_pitch_ratio = c.pitch;
    frame();
    const box b = red_box();
    ASSERT_GT(b.count, 0) << c.roll << " " << c.pitch;
    // Positive roll moves the cross right and positive pitch moves it down: 0.5 and 0.25 put it at
    // 512 + 50 = 562 and 384 - 25 = 359.
    EXPECT_NEAR((b.x0 + b.x1) / 2.0, cx + 100 * c.roll, 1.0) << c.roll;
    EXPECT_NEAR((b.y0 + b.y1) / 2.0, H / 2 - 100 * c.pitch, 1.0) << c.pitch;
    EXPECT_LE(b.x1 - b.x0, 11);
    EXPECT_LE(b.y1 - b.y0, 11);
  }
}

TEST_F(world_overlay_mouse, NoYokeCrossWhenSomethingElseFlies)
{
  const struct {
    const char* name;
    int* flag;
  } takers[] = {{"joystick", &mnw.has_joystick},
                {"yoke equipment", &joys.eq_pfc_yoke},
                {"plug-in joystick", &inet.override_joystick},
                {"plug-in stability", &inet.override_artstab},
                {"plug-in controls", &inet.override_flightcontrol}};
  for (const auto& t : takers) {
    mnw.has_joystick = 0;
    *t.flag = 1;
    frame();
    EXPECT_EQ(red_box().count, 0) << t.name;
    *t.flag = 0;
  }
  // With the flags all clear the cross is back, so its absence above was due to the flag set at
  // the time.
  frame();
  EXPECT_GT(red_box().count, 0);
}

TEST_F(world_overlay_mouse, TheMarksCentreOnThePanelsHudCentre)
{
  mnw.has_joystick = 0;
  zoom.view_type = 0;
  // 300 less the pan of 40 puts the marks at 260, instead of the window's middle at 384.
  veh[0].acf_cockpit_planned_vanish_y[0] = 300.0f;
  zoom.pan_y = 40.0f;
  frame();
  const box b = red_box();
  EXPECT_NEAR((b.y0 + b.y1) / 2.0, 260.0, 1.0);
}

TEST(overlay_view_centre, FollowsTheViewKind)
{
  veh.assign(1, veh_class{});
  veh[0].acf_cockpit_planned_vanish_y[0] = 500.0f;
  veh[0].acf_cockpit_planned_vanish_y[2] = 300.0f;
  // In a window 768 high the cockpit overflows by 1000 - 768 = 232.
  mnw.cockpit_dy[0] = 1000;
  struct centre_case {
    const char* name;
    int view, cockpit_array;
    float scrolldef, expected;
  };
  // Panel views take the array's centre less the pan: 300 - 50 = 250. For views 14 and 15 the
  // scroll is 232 less the offset, held between 0 and 232: an offset of 32 gives 500 - 200 = 300,
  // one of 500 gives no scroll, and -100 gives the full 232 and so 268.
  const centre_case cases[] = {
      {"panel array 2, scrolled 50", 0, 2, 0.0f, 250.0f},
      {"3-D cockpit panel counts as array 0", 5, 9, 0.0f, 450.0f},
      {"3-D cockpit: overflow 232 less offset 32", 14, 9, 32.0f, 300.0f},
      {"3-D cockpit: offset past the overflow", 15, 9, 500.0f, 500.0f},
      {"3-D cockpit: scroll held at the overflow", 14, 9, -100.0f, 268.0f},
      {"HUD view", 12, 0, 0.0f, 384.0f},
      {"outside", 20, 0, 0.0f, 384.0f},
  };
  for (const centre_case& c : cases) {
    zoom = zoom_class{};
    zoom.view_type = c.view;
    zoom.cockpit_array_index = c.cockpit_array;
    // Set for all cases, though the values expected for views 12, 14, 15 and 20 do not contain it:
    // only the panel centres move with the pan.
    zoom.pan_y = 50.0f;
    veh[0].acf_scrolldef_y = c.scrolldef;
    EXPECT_FLOAT_EQ(world_view_centre_y(768.0f), c.expected) << c.name;
  }
  veh.clear();
  mnw = mnw_record{};
  zoom = zoom_class{};
}

}  // namespace
