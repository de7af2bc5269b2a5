// The 2-D local map drawn for real: what it queues, where, and what reaches
// the pixels.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>

#include "ogl/ogl_colors.h"
#include "sim/snap.h"
#include "utl/stats.h"
#include "sim/stuf.h"
#include "obj/obj_registry.h"
#include "tex/tman.h"
#include "weapons/anim.h"
#include "weapons/boat.h"
#include "world/colr.h"
#include "utl/debug_log.h"
#include "windows/map_2d.h"
#include "windows/map_icons.h"
#include "windows/map_layers.h"
#include "windows/map_fixture.h"
#include "weather/wxr_bucket_3d.h"
#include "weather/wxr_display.h"
#include "weather/wxr_region.h"

namespace {

// Whether the pixel differs from the plain background of the map.
bool drawn_at(const gl_test_context& gl, int x, int y)
{
  // The colour comes back as three floats from 0 to 1, while the pixel holds bytes.
  float bg[3];
  OGL_index_rgb(67, bg);
  const auto p = gl.pixel(x, y);
  int d = 0;
  // Adding 0.5 before the cast rounds to the nearest byte: 0.5 becomes 127.5, then 128.
  for (int c = 0; c < 3; ++c) d += std::abs(p[static_cast<std::size_t>(c)] - static_cast<int>(bg[c] * 255.0f + 0.5f));
  // The three channel differences are summed, so a total of 40 or less still counts as background
  // and small rounding errors are not taken for a symbol.
  return d > 40;
}

TEST_F(map_window_test, ShowsAircraftRunwaysNavaidsAndFixesAtTheirPlaces)
{
  pmap.map_scale = 12.0f;  // runway designators come above 10
  plot_culled_as_the_window();
  shot("map_ksea.png");

  // The user's aircraft sits on the pan point, in the box's middle.
  const plot_2d_struct* us = item(plot_aircraft, 0);
  // A missing item has to end the test here, because the lines below read through the pointer.
  ASSERT_NE(us, nullptr);
  EXPECT_NEAR(us->x, 320, 1);
  EXPECT_NEAR(us->y, 240, 1);
  EXPECT_TRUE(drawn_at(*gl, us->x, us->y + 5));

  // Every layer is queued where its latitude and longitude project to.
  const map_view& v = map_current_view();
  for (int type : {plot_airport, plot_vor, plot_ndb, plot_fix}) {
    const plot_2d_struct* p = item(type);
    ASSERT_NE(p, nullptr) << "type " << type;
    float lx = 0, ly = 0, lz = 0, px = 0, py = 0;
    // Each kind has its own anchor. A fix is expected at the first fix, an airport at end 1 of its
    // first runway, and a navaid at the record its queued index names. The geoid takes longitude
    // before latitude.
    if (type == plot_fix)
      geoid.lle_to_xyz(vec_fix[0].lon, vec_fix[0].lat, 0, lx, ly, lz);
    else if (type == plot_airport)
      geoid.lle_to_xyz(vec_apt[ksea].runways[0].end1_lon, vec_apt[ksea].runways[0].end1_lat, 0, lx, ly, lz);
    else
      geoid.lle_to_xyz(vec_nav[p->index].lon, vec_nav[p->index].lat, 0, lx, ly, lz);
    v.to_pix(lx, lz, px, py);
    // Queued positions are whole pixels with the fraction cut off, so the expected value is cast
    // the same way: 320.9 is 320, not 321.
    EXPECT_EQ(p->x, static_cast<int>(px));
    EXPECT_EQ(p->y, static_cast<int>(py));
    // Two neighbouring pixels are tried as well, so a symbol that leaves its own centre bare still
    // counts as drawn.
    EXPECT_TRUE(drawn_at(*gl, p->x, p->y) || drawn_at(*gl, p->x + 2, p->y) || drawn_at(*gl, p->x, p->y + 2))
        << "nothing drawn for type " << type;
  }

  // KSEA's three parallel runways run north-south through the field: the
  // middle of each is painted in the runway grey.
  float rwy[3];
  OGL_index_rgb(12, rwy);
  int runway_pixels = 0;
  for (const vec_rwy_struct& r : vec_apt[ksea].runways) {
    float lx = 0, ly = 0, lz = 0, px = 0, py = 0;
    geoid.lle_to_xyz(r.ctr_lon, r.ctr_lat, 0, lx, ly, lz);
    v.to_pix(lx, lz, px, py);
    bool hit = false;
    for (int dx = -2; dx <= 2; ++dx) {
      // The runways run up the screen, so stepping in x crosses the strip. Five pixels are tried,
      // 30 above the runway's centre, to allow for a strip that lands a pixel or two aside.
      const auto p = gl->pixel(static_cast<int>(px) + dx, static_cast<int>(py) + 30);
      hit = hit || std::abs(p[0] - static_cast<int>(rwy[0] * 255.0f + 0.5f)) < 8;
    }
    if (hit) ++runway_pixels;
  }
  EXPECT_EQ(runway_pixels, static_cast<int>(vec_apt[ksea].runways.size()));
  // Their designators are queued at both ends.
  EXPECT_EQ(pmap.rnum_items.size(), 2 * vec_apt[ksea].runways.size());

  // The point under the mouse comes back in local metres.
  mnw.mouse_x = 320 + 100;
  // The pointer is 100 pixels right of the box's middle and level with it, so only x may differ
  // from the map's centre, by 100 / ppm metres.
  mnw.mouse_y = 240;
  float x = 0, z = 0;
  pmap.plot_2d_map(&x, &z);
  EXPECT_NEAR(x - pmap.center_x, 100.0f / v.ppm, 1.0f);
  EXPECT_NEAR(z, pmap.center_z, 1.0f);
  // A nautical mile is 1852 metres, which turns pixels per metre into pixels per mile.
  EXPECT_NEAR(pmap.pix_per_nm, v.ppm * 1852.0f, 1e-3f);
}

TEST_F(map_window_test, AircraftWithoutAnIconPictureIsDrawnAsAnArrowhead)
{
  // No aircraft folder has an icon picture: the arrowhead stands in, in
  // the user's colour, here away from the field's symbols.
  tman.unload_texture(acf_icon_plan_tex);
  place_user(47.30f, -122.10f);
  // The map's centre has to follow the aircraft to its new place, or the arrowhead would not lie
  // in the middle of the box.
  pmap.center_x = static_cast<float>(flt[0].local_x);
  pmap.center_z = static_cast<float>(flt[0].local_z);
  plot_culled_as_the_window();
  shot("map_arrowhead.png");
  const plot_2d_struct* us = item(plot_aircraft, 0);
  ASSERT_NE(us, nullptr);
  float user[3];
  OGL_index_rgb(us->colour, user);
  int in_colour = 0;
  // The square holds 25 by 25 = 625 pixels, and more than 60 of them must come within 30 of the
  // aircraft's colour, summed over the channels.
  for (int dy = -12; dy <= 12; ++dy)
    for (int dx = -12; dx <= 12; ++dx) {
      const auto p = gl->pixel(us->x + dx, us->y + dy);
      int d = 0;
      for (int c = 0; c < 3; ++c) d += std::abs(p[static_cast<std::size_t>(c)] - static_cast<int>(user[c] * 255.0f + 0.5f));
      in_colour += d < 30;
    }
  EXPECT_GT(in_colour, 60) << "no arrowhead at the aircraft's place";
}

TEST_F(map_window_test, ZoomAndPanMoveTheSymbols)
{
  float x = 0, z = 0;
  pmap.plot_2d_map(&x, &z);
  // Copied by value, because the next plot builds the list anew and a pointer into it would no
  // longer show the old position.
  const plot_2d_struct vor = *item(plot_vor);
  const float dt = 0.05f;
  // Each step of 0.05 s multiplies the scale by 1.1, so ten steps take it from 5 to about 12.97, a
  // factor of 2.59.
  for (int i = 0; i < 10; ++i) pmap.poke_pmap_dt(cmnd_map_zoom_in, dt);
  EXPECT_NEAR(pmap.map_scale, 5.0f * std::pow(1.1f, 10.0f), 1e-3f);
  pmap.plot_2d_map(&x, &z);
  const plot_2d_struct zoomed = *item(plot_vor);
  // Zooming in about the box's centre pushes the VOR outward by the factor.
  EXPECT_NEAR(zoomed.y - 240, (vor.y - 240) * std::pow(1.1f, 10.0f), 2.0f);
  shot("map_ksea_zoomed.png");

  // Following is switched on first, so that the zero below shows the pan command itself let go of
  // the aircraft.
  pmap.map_follow_acf = 1;
  pmap.poke_pmap_dt(cmnd_map_right, dt);
  EXPECT_EQ(pmap.map_follow_acf, 0);
  pmap.plot_2d_map(&x, &z);
  EXPECT_LT(item(plot_vor)->x, zoomed.x);  // the view moved east, the VOR west
}

TEST_F(map_window_test, TexturedChartHidesNavaidsButKeepsAirports)
{
  // The navaids must be missing from the queue itself, not merely left unpainted, while the
  // airport stays in it with another colour.
  pmap.mapW_tab = 4;
  float x = 0, z = 0;
  pmap.plot_2d_map(&x, &z);
  EXPECT_EQ(item(plot_vor), nullptr);
  EXPECT_EQ(item(plot_fix), nullptr);
  ASSERT_NE(item(plot_airport), nullptr);
  EXPECT_EQ(item(plot_airport)->colour, 61);
}

TEST_F(map_window_test, UnknownTypesAreLoggedOncePerTypeAndSkipped)
{
  // The counts below are taken from the log's lines, so logging has to be running before the first
  // plot.
  zarvex_log_start();
  add_nav(77, 47.45f, -122.3f, "ODD", "ODD ONE", 0);
  float x = 0, z = 0;
  // Both unknown types come up three times, 77 through the navaid list and 99 through the direct
  // call. Without a memory of the types already reported, each count would be 3 instead of 1.
  for (int i = 0; i < 3; ++i) {
    pmap.plot_2d_map(&x, &z);
    plot_icon(10, 99, 10, 0, 0, 61, 1);
  }
  int nav_lines = 0, icon_lines = 0;
  for (const std::string& line : gVecDebugLog) {
    if (line.find("unplanned nav type!") != std::string::npos) ++nav_lines;
    if (line.find("Bad plot_icon type!") != std::string::npos && line.find("type=99") != std::string::npos)
      ++icon_lines;
  }
  EXPECT_EQ(nav_lines, 1);
  EXPECT_EQ(icon_lines, 1);
  zarvex_log_stop();
}

// Runs without the fixture, so each case sets up the window number and the map state by itself.
// Every row of the table is a single command with a step of 0.05 s.
TEST(map_rules, MapCommands)
{
  struct row {
    int cmd;
    int win;
    int in_3d;
    float scale, heading, pitch;
    float want_scale, want_heading, want_pitch;
  };
  // Zoom multiplies or divides by 1.1, or by 1.5 in the fast form, and is held between 0.2 and
  // 100000: 99999 times 1.1 would be 109998.9. Turning moves 1.25 degrees a step and wraps, so 359
  // becomes 0.25 and 1 becomes 359.75. Pitch takes the same step: -88 would reach -89.25 and stops
  // at -89 in window 16, while 0.5 stops at 0 in window 15 with the 3-D view on.
  const row rows[] = {
      {cmnd_map_zoom_in, 15, 0, 99999.0f, 45, 45, 100000.0f, 45, 45},
      {cmnd_map_zoom_out, 15, 0, 0.2001f, 45, 45, 0.2f, 45, 45},
      {cmnd_map_zoom_in + cmnd_map_fast_offset, 15, 0, 1.0f, 45, 45, 1.5f, 45, 45},
      {cmnd_map_left, 16, 0, 1.0f, 359.0f, 0, 1.0f, 0.25f, 0},
      {cmnd_map_right, 16, 0, 1.0f, 1.0f, 0, 1.0f, 359.75f, 0},
      {cmnd_map_up, 16, 0, 1.0f, 0, -88.0f, 1.0f, 0, -89.0f},
      {cmnd_map_up, 15, 1, 1.0f, 0, 0.5f, 1.0f, 0, 0.0f},
  };
  for (const row& r : rows) {
    // A fresh state for each row keeps one command's result out of the next.
    pmap = pmap_class{};
    wins.cur_win = r.win;
    pmap.map_has_3d = r.in_3d;
    pmap.map_scale = r.scale;
    pmap.map_3d_heading = r.heading;
    pmap.map_3d_pitch = r.pitch;
    pmap.poke_pmap_dt(r.cmd, 0.05f);
    EXPECT_NEAR(pmap.map_scale, r.want_scale, 1e-3f) << r.cmd;
    EXPECT_NEAR(pmap.map_3d_heading, r.want_heading, 1e-3f) << r.cmd;
    EXPECT_NEAR(pmap.map_3d_pitch, r.want_pitch, 1e-3f) << r.cmd;
  }
  // Pan mode: five times the step for the fast form; north is -z.
  pmap = pmap_class{};
  wins.cur_win = 15;
  pmap.map_scale = 1.0f;
  // At scale 1 a step of 0.1 s pans 3000 metres. The fast step below goes 15000 the other way
  // along x, which still stands at 0 because this one moved only z.
  pmap.poke_pmap_dt(cmnd_map_up, 0.1f);
  EXPECT_NEAR(pmap.center_z, -3000.0f, 1e-2f);
  pmap.poke_pmap_dt(cmnd_map_left + cmnd_map_fast_offset, 0.1f);
  EXPECT_NEAR(pmap.center_x, -15000.0f, 1e-2f);
  // There is no TearDown here, so the globals are put back by hand for the tests that follow.
  wins = wins_class{};
  pmap = pmap_class{};
}

TEST(map_rules, RoseRingsRulerTagsAndRoadFading)
{
  float in = 0, out = 0;
  // The inner ring grows as the map zooms out, and the outer one is twice as far. At 10 pixels per
  // mile the rings lie at 5 and 10 miles, or 50 and 100 pixels.
  for (auto [ppn, want_in] : {std::pair{100.0f, 1.0f}, {10.0f, 5.0f}, {1.0f, 20.0f}}) {
    rose_rings_nm(ppn, &in, &out);
    EXPECT_EQ(in, want_in) << ppn;
    EXPECT_EQ(out, 2 * want_in);
  }
  EXPECT_EQ(map_ruler_step_nm(40.0f), 2.0f);
  EXPECT_EQ(map_ruler_step_nm(600.0f), 50.0f);
  EXPECT_EQ(map_tag_name("SEATTLE-TACOMA INTL"), "SEATTLE-TACOMA INTL");
  // The tag ends before "-ILS". The hyphen in the Seattle name above must not cut it, so a hyphen
  // alone is not the end of a name.
  EXPECT_EQ(map_tag_name("PORTLAND IN-ILS 10R"), "PORTLAND IN");
  EXPECT_NEAR(map_road_alpha(1.0f), 0.2f, 1e-6f);
  EXPECT_NEAR(map_road_alpha(20.0f), 1.0f, 1e-6f);
  EXPECT_EQ(map_tower_step(1.0f), 16);
  EXPECT_EQ(map_tower_step(16.0f), 1);
  // A sprite turned by 90 degrees swaps its half sizes, clockwise.
  float c[8];
  // The half sizes are 10 and 5, so the corner at offset (-10, -5) turns clockwise to (-5, 10) and
  // lands at (95, 110). The array holds x and y in turn.
  map_sprite_corners(100, 100, 10, 5, 90, c);
  EXPECT_EQ(c[0], 95);   // (uL, vB) goes to the upper left
  EXPECT_EQ(c[1], 110);
}

TEST_F(map_window_test, RecordedPathIsDrawnFromAboveWhenSwitchedOn)
{
  // Both colours have full red and full blue, so the check on those two channels below accepts
  // either of them.
  colr.col_assign(101, 1.0f, 0.0f, 1.0f);
  colr.col_assign(102, 1.0f, 1.0f, 1.0f);
  // Starts from an empty recording, so that the path consists of the samples added here and
  // nothing else.
  snap[0] = snap_class{};
  // A path flown due east from 3 km west of the aircraft to 3 km east.
  for (int k = 0; k <= 60; ++k) {
    shot_struct s;
    s.lead[0] = static_cast<float>(flt[0].local_x) - 3000.0f + 100.0f * k;
    s.lead[1] = 500.0f;
    s.lead[2] = static_cast<float>(flt[0].local_z) - 4000.0f;
    s.flts[0] = static_cast<float>(k);
    snap[0].append(s);
  }
  float x = 0, z = 0, px = 0, py = 0;
  pmap.plot_2d_map(&x, &z);
  shot("map_path.png");
  // 1550 metres lies halfway between sample 45 at 1500 and sample 46 at 1600, so this looks at the
  // line that joins the samples rather than at a sample.
  map_current_view().to_pix(static_cast<float>(flt[0].local_x) + 1550.0f, static_cast<float>(flt[0].local_z) - 4000.0f,
                            px, py);
  bool seen = false;
  // The line may be rasterized a row or two away from the truncated position, so five rows are
  // searched.
  for (int dy = -2; dy <= 2; ++dy) {
    const auto p = gl->pixel(static_cast<int>(px), static_cast<int>(py) + dy);
    seen = seen || (p[0] > 240 && p[2] > 240);
  }
  EXPECT_TRUE(seen) << "no path at " << px << ", " << py;

  // The same pixels must lose the colour once the path is off, which shows that it came from the
  // path and not from something beneath.
  pmap.map_has_path = 0;
  pmap.plot_2d_map(&x, &z);
  for (int dy = -2; dy <= 2; ++dy) {
    const auto p = gl->pixel(static_cast<int>(px), static_cast<int>(py) + dy);
    EXPECT_FALSE(p[0] > 240 && p[2] > 240);
  }
  snap[0] = snap_class{};
}

TEST_F(map_window_test, ShipsWithTheirObjectsLoadedAreShownAtTheirPlaces)
{
  obj_mod_struct carrier_object;
  // The table is static and keeps only the address of a local object, so the entry has to be
  // cleared before this test's scope ends.
  boat_class::obj[boat_carrier] = &carrier_object;
  // East is +x, so the ship lies 3 km to the right of the aircraft on the map.
  boat[boat_carrier].x = static_cast<float>(flt[0].local_x) + 3000.0f;
  boat[boat_carrier].z = static_cast<float>(flt[0].local_z);
  boat[boat_carrier].psi = 90.0f;
  stuf.draw_boats = 1;
  float x = 0, z = 0;
  pmap.plot_2d_map(&x, &z);
  shot("map_ship.png");
  const plot_2d_struct* ship = item(plot_carrier);
  ASSERT_NE(ship, nullptr);
  float px = 0, py = 0;
  map_current_view().to_pix(boat[boat_carrier].x, boat[boat_carrier].z, px, py);
  EXPECT_EQ(ship->x, static_cast<int>(px));
  EXPECT_EQ(ship->heading, 90.0f);
  EXPECT_TRUE(drawn_at(*gl, ship->x, ship->y) || drawn_at(*gl, ship->x + 2, ship->y) ||
              drawn_at(*gl, ship->x, ship->y + 2));
  EXPECT_EQ(item(plot_frigate), nullptr);  // its object is not loaded

  stuf.draw_boats = 0;
  pmap.plot_2d_map(&x, &z);
  EXPECT_EQ(item(plot_carrier), nullptr);
  stuf.draw_boats = 1;
  boat_class::obj[boat_carrier] = nullptr;
  boat[boat_carrier] = boat_class{};
}

TEST_F(map_window_test, AtcCrumbsShowOnlyWithTheirTunable)
{
  natc_class& n = flt[0].natc;
  // The three lists run in parallel: entry i of each belongs to crumb i.
  n.crumb_lat = {47.46f, 47.47f};
  n.crumb_lon = {-122.30f, -122.29f};
  n.crumb_ele = {300.0f, 400.0f};
  float x = 0, z = 0;
  pmap.plot_2d_map(&x, &z);
  EXPECT_EQ(item(plot_crumb), nullptr);

  ai_crumbs.value = 1.0f;
  pmap.plot_2d_map(&x, &z);
  shot("map_crumbs.png");
  // Switched off before the checks, so that an assertion ending the test early cannot leave the
  // crumbs on for later tests. The queue from the last plot is still there to be read.
  ai_crumbs.value = 0.0f;
  for (int i = 0; i < 2; ++i) {
    const plot_2d_struct* c = item(plot_crumb, i);
    ASSERT_NE(c, nullptr) << i;
    float lx = 0, ly = 0, lz = 0, px = 0, py = 0;
    // The crumb's height goes into the projection too, because on a round earth it shifts the
    // local x and z a little.
    geoid.lle_to_xyz(n.crumb_lon[i], n.crumb_lat[i], n.crumb_ele[i], lx, ly, lz);
    map_current_view().to_pix(lx, lz, px, py);
    EXPECT_EQ(c->x, static_cast<int>(px));
    EXPECT_EQ(c->y, static_cast<int>(py));
    EXPECT_TRUE(drawn_at(*gl, c->x - 8, c->y + 4)) << i;  // its numbered box
  }
}

TEST_F(map_window_test, BirdsAndDeerShowWhileTheAnimalsAreOut)
{
  anim.flock_lat[anim_birds] = 47.47;
  anim.flock_lon[anim_birds] = -122.33;
  anim.flock_lat[anim_deer] = 47.43;
  anim.flock_lon[anim_deer] = -122.28;
  stuf.draw_deer_birds = 0;
  float x = 0, z = 0;
  pmap.plot_2d_map(&x, &z);
  EXPECT_EQ(item(plot_birds), nullptr);

  stuf.draw_deer_birds = 1;
  flt[0].wxr.temperature_sealevel_c = 20.0f;
  pmap.plot_2d_map(&x, &z);
  shot("map_animals.png");
  for (int type : {plot_birds, plot_deer}) {
    const plot_2d_struct* a = item(type);
    ASSERT_NE(a, nullptr) << type;
    // The plot types and the flock slots are numbered apart, so the type has to be turned into its
    // slot before the position is looked up.
    const int k = type == plot_birds ? anim_birds : anim_deer;
    float lx = 0, ly = 0, lz = 0, px = 0, py = 0;
    geoid.lle_to_xyz(anim.flock_lon[k], anim.flock_lat[k], 0, lx, ly, lz);
    map_current_view().to_pix(lx, lz, px, py);
    EXPECT_EQ(a->x, static_cast<int>(px));
    EXPECT_EQ(a->y, static_cast<int>(py));
  }
  // The flocks are global, so later tests would otherwise find these two still placed.
  anim = anim_class{};
}

}  // namespace

namespace {

// Forest fires show in warm, dry weather while the region has them and the
// fire effect is on; each burning slot at its point.
TEST_F(map_window_test, ForestFiresShowOnlyInWarmDryWeatherWhileFound)
{
  const float fx = static_cast<float>(flt[0].local_x) + 2000.0f, fz = static_cast<float>(flt[0].local_z) - 1500.0f;
  for (float* p : {stuf.fire_pts[0], stuf.fire_pts[3]}) {
    p[0] = fx;
    p[1] = 100.0f;
    p[2] = fz;
  }
  // Both slots were given the same point above. Moving slot 3 by 600 metres lets the position
  // check below tell it from slot 0.
  stuf.fire_pts[3][0] += 600.0f;
  stuf.fire_on[0] = stuf.fire_on[3] = 1;
  // The first row meets every condition, and each later row breaks just one: the effect switched
  // off, no fires found, 15 degrees, a little rain, or window 4. Two slots burn, so a row shows
  // either two fires or none.
  struct fire_case {
    int draw, found;
    float temp_c, precip;
    int window;
    bool shown;
  } cases[] = {
      {1, 1, 25.0f, 0.0f, 15, true},  {0, 1, 25.0f, 0.0f, 15, false}, {1, 0, 25.0f, 0.0f, 15, false},
      {1, 1, 15.0f, 0.0f, 15, false}, {1, 1, 25.0f, 0.1f, 15, false}, {1, 1, 25.0f, 0.0f, 4, false},
  };
  for (const fire_case& c : cases) {
    stuf.draw_fire_ball = c.draw;
    stuf.fire_found = c.found;
    flt[0].temperature_ambient_c = c.temp_c;
    flt[0].precip_ratio = c.precip;
    wins.cur_win = c.window;
    float x = 0, z = 0;
    pmap.plot_2d_map(&x, &z);
    int shown = 0;
    for (const plot_2d_struct& p : pmap.plot_items) shown += p.type == plot_fire;
    EXPECT_EQ(shown, c.shown ? 2 : 0) << c.draw << c.found << " " << c.temp_c << " " << c.precip << " " << c.window;
  }
  // The last row left another window selected, so the conditions of the shown case are set again
  // before the picture and the position checks.
  wins.cur_win = 15;
  stuf.draw_fire_ball = stuf.fire_found = 1;
  flt[0].temperature_ambient_c = 25.0f;
  flt[0].precip_ratio = 0.0f;
  float x = 0, z = 0;
  pmap.plot_2d_map(&x, &z);
  shot("map_fires.png");
  const plot_2d_struct* fire = item(plot_fire, 3);
  ASSERT_NE(fire, nullptr);
  float px = 0, py = 0;
  map_current_view().to_pix(stuf.fire_pts[3][0], fz, px, py);
  EXPECT_EQ(fire->x, static_cast<int>(px));
  EXPECT_EQ(fire->y, static_cast<int>(py));
  EXPECT_TRUE(drawn_at(*gl, fire->x, fire->y) || drawn_at(*gl, fire->x + 2, fire->y) ||
              drawn_at(*gl, fire->x, fire->y + 2));
  stuf = stuf_record{};
}

// The weather display's region cells lead the plot list, four corners
// each, and the switched-on pictures cover those cells' quadrilaterals.
TEST_F(map_window_test, WeatherPicturesCoverTheirRegionCells)
{
  wxr_bucket_3d_descrip d;
  d.west_lon = -122.35f;
  d.east_lon = -122.25f;
  d.south_lat = 47.42f;
  d.north_lat = 47.48f;
  d.base_alt = -128000.0f;
  d.top_alt = -64000.0f;
  d.res_level = 5;
  // The test owns this bucket. The cell below only borrows the pointer until the end.
  auto* b = new wxr_bucket_3d_class(d, 0, wxr_region_master_reference);
  // Plain pictures: clouds white, precipitation black.
  b->map_tex_slot = wxr_map_tex_first_slot;
  b->precip_tex_slot = wxr_precip_tex_first_slot;
  for (int k = 0; k < 2; ++k) {
    auto* px = static_cast<unsigned char*>(std::calloc(4 * 4, 4));
    // The first picture gets 255 in all four bytes, opaque white. The second stays zero here, its
    // alpha included, so the next line has to make its black opaque.
    for (int i = 0; i < 16; ++i) px[4 * i] = px[4 * i + 1] = px[4 * i + 2] = px[4 * i + 3] = k == 0 ? 255 : 0;
    for (int i = 0; i < 16 && k == 1; ++i) px[4 * i + 3] = 255;
    tman.load_texture_mem_idx(k == 0 ? b->map_tex_slot : b->precip_tex_slot, 0x100202, px, 4, 4, "wxr");
  }
  wxr_resolution_class& coarse = wxr_display.wxr_res[wxr_levels - 1];
  coarse.cells[2][0][1].bucket = b;
  float x = 0, z = 0;
  // This plot has both pictures switched off and gives the bare colours that the later ones are
  // compared with.
  pmap.plot_2d_map(&x, &z);

  // Five entries are needed: four corners, and the one after them that is read below to show that
  // the corners stop there.
  ASSERT_GE(pmap.plot_items.size(), 5u);
  // The corners go round the cell from the south-west through north-west and north-east to
  // south-east. Each pair holds latitude first, so the two are swapped when passed to the geoid.
  const float corner[4][2] = {{d.south_lat, d.west_lon}, {d.north_lat, d.west_lon}, {d.north_lat, d.east_lon},
                              {d.south_lat, d.east_lon}};
  for (int i = 0; i < 4; ++i) {
    const plot_2d_struct& p = pmap.plot_items[static_cast<std::size_t>(i)];
    EXPECT_EQ(p.type, plot_wxr_corner) << i;
    float lx = 0, ly = 0, lz = 0, px = 0, py = 0;
    geoid.lle_to_xyz(corner[i][1], corner[i][0], 0.0, lx, ly, lz);
    map_current_view().to_pix(lx, lz, px, py);
    EXPECT_EQ(p.x, static_cast<int>(px)) << i;
    EXPECT_EQ(p.y, static_cast<int>(py)) << i;
  }
  EXPECT_NE(pmap.plot_items[4].type, plot_wxr_corner);
  // A point inside the cell, clear of symbols, and one outside it.
  const int in_x = (pmap.plot_items[0].x + pmap.plot_items[2].x) / 2 - 40;
  // Corners 0 and 1 are the two ends of the west side, so their mean is the cell's middle height.
  // The outside point shares this height and lies 40 pixels past the east side.
  const int in_y = (pmap.plot_items[0].y + pmap.plot_items[1].y) / 2 + 60;
  const int out_x = pmap.plot_items[2].x + 40, out_y = in_y;
  const auto bare_in = gl->pixel(in_x, in_y), bare_out = gl->pixel(out_x, out_y);

  pmap.map_has_clouds = 1;
  pmap.plot_2d_map(&x, &z);
  shot("map_weather.png");
  const auto cloudy = gl->pixel(in_x, in_y);
  EXPECT_GT(cloudy[0], bare_in[0]) << "the white cloud picture lightens its cell";
  EXPECT_EQ(gl->pixel(out_x, out_y), bare_out);

  // The clouds go off first, so that any darkening comes from the precipitation picture alone.
  pmap.map_has_clouds = 0;
  pmap.map_has_precip = 1;
  pmap.plot_2d_map(&x, &z);
  const auto rainy = gl->pixel(in_x, in_y);
  EXPECT_LT(rainy[0], bare_in[0]) << "the dark precipitation picture darkens its cell";
  EXPECT_EQ(gl->pixel(out_x, out_y), bare_out);

  // The cell lets go of the bucket before it is deleted, so that the display never holds a pointer
  // to freed memory.
  coarse.cells[2][0][1].bucket = nullptr;
  delete b;
}

}  // namespace

#include "tiles/ren_region.h"
#include "world/scene_tile.h"

namespace {

// The terrain patch the charts' test tile draws: a green rectangle on the
// ground, local metres.
float g_patch[4];  // x0, z0, x1, z1

// Serves as the terrain layer's drawing function and ignores both arguments. The rectangle comes
// from g_patch, which has to be filled before the map is plotted.
void draw_green_patch(xdl*, float)
{
  // The layer's own state would set this up: plain colour, unlit.
  glDisable(GL_LIGHTING);
  // With texturing on, the green could be mixed with whatever texture is bound, and green_at would
  // miss it.
  glDisable(GL_TEXTURE_2D);
  glColor3f(0.0f, 1.0f, 0.0f);
  glBegin(GL_QUADS);
  // The corners go round the rectangle in order, so its sides do not cross. With z0 north of z1
  // they run counter-clockwise seen from above, which is the front face by OpenGL's default.
  glVertex3f(g_patch[0], 0.0f, g_patch[1]);
  glVertex3f(g_patch[0], 0.0f, g_patch[3]);
  glVertex3f(g_patch[2], 0.0f, g_patch[3]);
  glVertex3f(g_patch[2], 0.0f, g_patch[1]);
  glEnd();
}

// The limits ask for nearly pure green, so a pixel blended half and half with the ground fails.
bool green_at(const gl_test_context& gl, float x, float y)
{
  const auto p = gl.pixel(static_cast<int>(x), static_cast<int>(y));
  return p[0] < 40 && p[1] > 200 && p[2] < 40;
}

// Every chart draws the loaded terrain in its own style under the symbols,
// each ground point where its symbols would be, with the tall obstacles;
// without a chart the ground is plain and the runways are drawn instead.
TEST_F(map_window_test, ChartsDrawTheTerrainWhereItLiesWithItsTallObstacles)
{
  scene_tile st;
  // The tile is named by the whole degrees at its south-west corner, and object positions are
  // stored as fractions counted from there.
  st.tile.lat = 47;
  st.tile.lon = -123;
  REN_layer& terrain = st.layer(5);
  terrain.draw_func = draw_green_patch;
  const float fx = static_cast<float>(flt[0].local_x), fz = static_cast<float>(flt[0].local_z);
  // The patch reaches 3000 metres west, 1000 east, 2000 north and 2500 south of the aircraft. The
  // unequal sides would show up a mirrored or shifted drawing.
  g_patch[0] = fx - 3000.0f;
  g_patch[1] = fz - 2000.0f;
  g_patch[2] = fx + 1000.0f;
  g_patch[3] = fz + 2500.0f;
  st.patch(st.node(terrain.patches, fx, 0, fz, 5000.0f), fx, 0, fz, 5000.0f, -1.0f, -1.0f, 1);
  // A 60 m mast and a 25 m shed, each in its own cell.
  obj_mod_struct& mast = st.object(30.0f, {10000.0f});
  // The height is the sphere's centre plus the size given above: 30 + 30 = 60 for the mast, and 10
  // + 15 = 25 for the shed.
  mast.sphere[1] = 30.0f;
  obj_mod_struct& shed = st.object(15.0f, {10000.0f});
  shed.sphere[1] = 10.0f;
  // The first number of each cell entry below is a place in this list, so the order matters: 0 is
  // the mast and 1 the shed.
  st.tile.object_defs = {&mast, &shed};
  // The part of the degree above lo is spread over 32 bits, so 47.47 with lo 47 stores 0.47 of the
  // full range. lo must not lie above deg, as a negative value does not fit the unsigned result.
  auto frac = [](double deg, int lo) { return static_cast<std::uint32_t>((deg - lo) * 4294967295.0); };
  st.tile.object_cells[5].push_back({0, 1, 0.0f, object_on_ground, frac(47.47, 47), frac(-122.33, -123)});
  st.tile.object_cells[6].push_back({1, 2, 0.0f, object_on_ground, frac(47.44, 47), frac(-122.29, -123)});
  // The region keeps a pointer to a tile inside the local st, so the list has to be emptied before
  // st goes out of scope.
  master_region.degrees.push_back(&st.tile);
  colr.col_assign(85, 1.0f, 1.0f, 1.0f);  // the obstacles' colour

  const struct {
    int chart;
    const char* style;
  } charts[] = {{1, "map_untex"}, {2, "map_untex"}, {3, "map_alt"}, {4, "world"}};
  const map_view* v = nullptr;
  for (const auto& c : charts) {
    // Emptied for each chart, so that the first call found below belongs to this plot and not to
    // the one before.
    scene_tile::state_of(terrain).calls.clear();
    pmap.mapW_tab = c.chart;
    float x = 0, z = 0;
    pmap.plot_2d_map(&x, &z);
    if (c.chart == 3) shot("map_terrain.png");
    v = &map_current_view();
    ASSERT_FALSE(scene_tile::state_of(terrain).calls.empty()) << c.chart;
    EXPECT_EQ(scene_tile::state_of(terrain).calls.front(), c.style) << c.chart;
    // The patch's corners fall where the symbols' projection puts them.
    float l = 0, t = 0, r = 0, b = 0;
    // North is -z and lies up the screen, so the patch's first corner gives its left and top, and
    // the second its right and bottom.
    v->to_pix(g_patch[0], g_patch[1], l, t);
    v->to_pix(g_patch[2], g_patch[3], r, b);
    EXPECT_TRUE(green_at(*gl, l + 2, t - 2)) << c.chart;
    EXPECT_TRUE(green_at(*gl, r - 2, b + 2)) << c.chart;
    // Each of these four points lies 2 pixels outside one side and 20 pixels in from a corner, so
    // each tests a single side: west, east, north, then south.
    EXPECT_FALSE(green_at(*gl, l - 2, t - 20)) << c.chart;
    EXPECT_FALSE(green_at(*gl, r + 2, b + 20)) << c.chart;
    EXPECT_FALSE(green_at(*gl, l + 20, t + 2)) << c.chart;
    EXPECT_FALSE(green_at(*gl, r - 20, b - 2)) << c.chart;

    int obstacles = 0;
    // The shed is in the region as well but is too low to be queued, so only the mast may be
    // counted.
    for (const plot_2d_struct& p : pmap.plot_items) obstacles += p.type == plot_obstacle;
    EXPECT_EQ(obstacles, 1) << c.chart;
  }
  const plot_2d_struct* o = item(plot_obstacle);
  ASSERT_NE(o, nullptr);
  float lx = 0, ly = 0, lz = 0, px = 0, py = 0;
  // The position is rebuilt from the stored fractions rather than from 47.47 and -122.33, so the
  // expected pixel carries the same rounding as the map's own.
  geoid.lle_to_xyz(-123.0 + frac(-122.33, -123) / 4294967295.0, 47.0 + frac(47.47, 47) / 4294967295.0, 0.0, lx, ly,
                   lz);
  v->to_pix(lx, lz, px, py);
  EXPECT_EQ(o->x, static_cast<int>(px));
  EXPECT_EQ(o->y, static_cast<int>(py));
  // Its symbol reaches the pixels: the mast lowered to 25 m leaves them bare.
  auto around = [&] { return gl->read_pixels(o->x - 8, o->y - 8, 16, 16); };
  const auto with_mast = around();
  mast.sphere[1] = -10.0f;
  float x = 0, z = 0;
  pmap.plot_2d_map(&x, &z);
  EXPECT_EQ(item(plot_obstacle), nullptr);
  EXPECT_NE(around(), with_mast);

  // No chart: the plain ground, the runways, no obstacles.
  mast.sphere[1] = 30.0f;
  pmap.mapW_tab = 0;
  // Without this the calls of the last chart would still be listed, and the check for no terrain
  // drawing would fail.
  scene_tile::state_of(terrain).calls.clear();
  pmap.plot_2d_map(&x, &z);
  EXPECT_TRUE(scene_tile::state_of(terrain).calls.empty());
  EXPECT_EQ(item(plot_obstacle), nullptr);
  float cx = 0, cy = 0;
  // This point is 200 metres inside the patch's north-west corner, on ground that the charts paint
  // green.
  v->to_pix(g_patch[0] + 200.0f, g_patch[1] + 200.0f, cx, cy);
  EXPECT_FALSE(drawn_at(*gl, static_cast<int>(cx), static_cast<int>(cy)));
  master_region.degrees.clear();
}

}  // namespace
