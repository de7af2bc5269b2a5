// The synthetic-vision display and the camera screens: the view's set-up
// values, the weapon camera's choice and steering, and screens drawn over
// a flat green land 300 m below, read back.
#include "panel/hits_render.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "panel/inst_specs.h"
#include "panel/panel_fixture.h"
#include "shell/shell_globals.h"
#include "sky/sky_colors.h"
#include "systems/navi.h"
#include "tex/tman.h"
#include "ui/wins.h"
#include "weapons/wpn.h"
#include "world/scene_tile.h"

namespace {

// The field of view divides 90 to give the half angle, so zero or a non-number must be replaced
// before use. Two low cases differ: 0.05 counts as unset and becomes 90, while 0.5 is raised to
// the minimum of 1. For 180 the half angle is atan(90 / 180) = 26.565 degrees.
TEST(HitsView, TheFieldOfViewIsMadeUsableAndStoredBack)
{
  struct row {
    float fov, valid, half_angle_deg;
  } rows[] = {
      {0.0f, 90.0f, 45.0f},       {0.05f, 90.0f, 45.0f},   {180.0f, 180.0f, 26.565f},
      {45.0f, 45.0f, 63.435f},    {0.5f, 1.0f, 89.363f},   {2e5f, 1e5f, 0.0516f},
      {std::nanf(""), 90.0f, 45.0f},
  };
  for (const row& r : rows) {
    veh_class design;
    design.acf_camera_fov_zoom = r.fov;
    const float fov = hits_valid_fov(design);
    EXPECT_FLOAT_EQ(fov, r.valid) << r.fov;
    EXPECT_FLOAT_EQ(design.acf_camera_fov_zoom, r.valid) << "stored back";
    EXPECT_NEAR(std::atan(90.0f / fov) * 57.29578f, r.half_angle_deg, 1e-3f) << r.fov;
  }
}

// The distance is half the height, then limited: 12 m gives 6, 50 m gives 25 and is cut to 10, and
// 0.4 m gives 0.2 and is raised to 1. A height that is not a number ends at the upper limit.
TEST(HitsView, TheNearPlaneFollowsTheHeightWithinOneToTenMetres)
{
  EXPECT_FLOAT_EQ(hits_near_plane(0.4f), 1.0f);
  EXPECT_FLOAT_EQ(hits_near_plane(12.0f), 6.0f);
  EXPECT_FLOAT_EQ(hits_near_plane(50.0f), 10.0f);
  EXPECT_FLOAT_EQ(hits_near_plane(-3.0f), 1.0f) << "under the ground after a crash";
  EXPECT_FLOAT_EQ(hits_near_plane(std::nanf("")), 10.0f);
}

TEST(HitsView, DarkAndNightLooks)
{
  struct row {
    float b;
    bool failed, night;
    float sky[3], light[3];
  } rows[] = {
      {1.0f, false, false, {0.7f, 0.8f, 1.0f}, {1, 1, 1}},
      {0.5f, false, false, {0.35f, 0.4f, 0.5f}, {0.5f, 0.5f, 0.5f}},
      {0.009f, false, false, {0, 0, 0}, {0, 0, 0}},
      {1.0f, true, false, {0, 0, 0}, {0, 0, 0}},
      {0.5f, false, true, {0, 0.55f, 0}, {0, 0.55f, 0}},
      {1.0f, true, true, {0, 0.1f, 0}, {0, 0.1f, 0}},
  };
  for (const row& r : rows) {
    const hits_look l = hits_look_for(r.b, r.failed, r.night);
    for (int c = 0; c < 3; ++c) {
      EXPECT_FLOAT_EQ(l.sky[c], r.sky[c]) << r.b << " " << r.failed << r.night << " sky " << c;
      EXPECT_FLOAT_EQ(l.light[c], r.light[c]) << r.b << " " << r.failed << r.night << " light " << c;
    }
  }
}

// A flying weapon has both free_flyer and fired set, and one on board has neither; mixed states
// are not made here.
wpn_class weapon(int type, bool flying)
{
  wpn_class w;
  w.exists = 1;
  w.type = type;
  w.free_flyer = flying ? 1 : 0;
  w.fired = flying ? 1 : 0;
  return w;
}

TEST(HitsWeapon, AFlyingCameraWeaponWinsOverOnesOnBoard)
{
  std::vector<wpn_class> w(wpn_slots);
  EXPECT_EQ(hits_camera_weapon(w), -1) << "nothing carried";
  w[2] = weapon(8, false);  // an air-to-air missile has no camera
  EXPECT_EQ(hits_camera_weapon(w), -1);
  w[5] = weapon(14, false);
  w[9] = weapon(20, false);
  EXPECT_EQ(hits_camera_weapon(w), 9) << "the higher slot on board";
  w[3] = weapon(21, true);
  EXPECT_EQ(hits_camera_weapon(w), 3) << "released and flying, though in a lower slot";
  // The weapon in slot 24 stays flying for the rest of the test, so the last check also shows that
  // the search passes over it once slot 3 is out of use.
  w[24] = weapon(14, true);
  EXPECT_EQ(hits_camera_weapon(w), 3) << "station 24 is not a weapon slot";
  // Clearing exists alone takes the slot out of the choice although its flying flags remain set,
  // and the search falls back to slot 9 on board.
  w[3].exists = 0;
  EXPECT_EQ(hits_camera_weapon(w), 9) << "a slot not in use";
}

// Each input is the pointer offset over the half size, less half the turn rate, limited to -1 to
// 1. In the fourth row the elevator is 45 / 90 - 0.4 / 2 = 0.3 and the rudder 0 - 0.6 / 2 = -0.3.
// In the last row the elevator is -1 + 2 = 1.
TEST(HitsWeapon, SteeringFollowsThePointerDampedByTheTurnRates)
{
  struct row {
    float dx, dy, q, r, rudd, elev;
  } rows[] = {
      {120, 0, 0, 0, 1.0f, 0.0f},     // the right edge
      {120, 0, 0, -1, 1.0f, 0.0f},    // limited
      {60, -45, 0, 0, 0.5f, -0.5f},
      {0, 45, 0.4f, 0.6f, -0.3f, 0.3f},
      {-120, -90, -4, 0, -1.0f, 1.0f},
  };
  for (const row& r : rows) {
    wpn_class w;
    w.Qrad = r.q;
    w.Rrad = r.r;
    hits_steer_weapon(w, r.dx, r.dy, 120, 90);
    EXPECT_FLOAT_EQ(w.rudd_rat, r.rudd) << r.dx << "," << r.dy;
    EXPECT_FLOAT_EQ(w.elev_rat, r.elev) << r.dx << "," << r.dy;
  }
  wpn_class w;
  w.rudd_rat = 0.25f;
  w.Rrad = std::nanf("");
  hits_steer_weapon(w, 120, 0, 120, 90);
  EXPECT_FLOAT_EQ(w.rudd_rat, 0.25f) << "a rate that is not a number keeps the last input";
}

// The land: lit green 100 km across at height 0 in cells of 1 km, as a
// scenery layer of the flat band draws it (fog is reckoned per vertex).
void draw_land(xdl*, float)
{
  // The pop at the end undoes the enables, the material and the current normal changed here, so
  // the rest of the scene is drawn with the caller's state.
  glPushAttrib(GL_ENABLE_BIT | GL_LIGHTING_BIT | GL_CURRENT_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_CULL_FACE);
  // With colour material on, the current glColor would replace the grass material set below.
  glDisable(GL_COLOR_MATERIAL);
  const float grass[4] = {0.2f, 0.45f, 0.1f, 1.0f};
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, grass);
  glNormal3f(0.0f, 1.0f, 0.0f);
  // The square is centred on the origin: 100 cells of 1000 m put its edges at -50000 and 50000.
  constexpr int cells = 100;
  constexpr float cell = 1000.0f, h = cells * cell / 2.0f;
  glBegin(GL_QUADS);
  for (int i = 0; i < cells; ++i)
    for (int j = 0; j < cells; ++j) {
      const float x = -h + cell * static_cast<float>(i), z = -h + cell * static_cast<float>(j);
      glVertex3f(x, 0.0f, z);
      glVertex3f(x + cell, 0.0f, z);
      glVertex3f(x + cell, 0.0f, z + cell);
      glVertex3f(x, 0.0f, z + cell);
    }
  glEnd();
  glPopAttrib();
}

constexpr int win = 256, mid = 128;
constexpr float half_w = 80.0f, half_h = 60.0f;

// One screen of the given type at the window centre, 160 x 120 inside a
// dark grey bezel, 300 m over the land and looking north.
class HitsScreen : public panel_test {
 protected:
  void SetUp() override
  {
    panel_test::SetUp();
    if (!gl) return;
    // These spec arrays are global and build overwrites entries in them, so the old values are
    // kept in this type order for TearDown to put back.
    for (int t : {inst_EFIS_HITS, inst_EFIS_camera, inst_EFIS_tvguide}) {
      saved_specs_[0].push_back(cus_dat_1[static_cast<std::size_t>(t)]);
      saved_specs_[1].push_back(cus_dat_2[static_cast<std::size_t>(t)]);
      // The bezel is the 160 x 120 screen plus a rim of 8 pixels on each side. Its middle is
      // transparent, so the picture shows through although the bezel is drawn over it.
      test_image bezel(176, 136, 4);
      for (int y = 0; y < 136; ++y)
        for (int x = 0; x < 176; ++x) {
          std::uint8_t* p = bezel.at(x, y);
          const bool rim = x < 8 || y < 8 || x >= 168 || y >= 128;
          p[0] = p[1] = p[2] = 60;
          p[3] = rim ? 255 : 0;
        }
      write_test_png(dir.path() / own_image(t, "-1.png"), bezel);
    }
    REN_layer& l = land_.layer(70);
    l.draw_func = draw_land;
    land_.patch(land_.node(l.patches, 0, 0, 0, 1e6f), 0, 0, 0, 1e6f, 0, -1, 70);
    // The region gets the address of a member of this fixture, so the entry must be removed before
    // the fixture is destroyed; TearDown does that.
    master_region.degrees.push_back(&land_.tile);
    flt.assign(1, flt_class{});
    flt[0].y_agl = 300.0f;
    zoom.cam_y = 300.0;
    zoom.FOVx = 60.0;
    zoom.zoom_rat_now = 1.0;
    skyc.light_attenuation = 1.0f;
    navi = navi_class{};
  }
  void TearDown() override
  {
    // Without a display SetUp stops before saving any specs, and indexing the empty lists here
    // would run past their end.
    if (gl) {
      master_region.degrees.clear();
      int k = 0;
      for (int t : {inst_EFIS_HITS, inst_EFIS_camera, inst_EFIS_tvguide}) {
        cus_dat_1[static_cast<std::size_t>(t)] = saved_specs_[0][static_cast<std::size_t>(k)];
        // The index moves on in this second assignment, so both arrays are restored from the same
        // saved position.
        cus_dat_2[static_cast<std::size_t>(t)] = saved_specs_[1][static_cast<std::size_t>(k++)];
      }
      flt.clear();
      navi = navi_class{};
      skyc = skyc_class{};
    }
    panel_test::TearDown();
  }
  void build(int type)
  {
    add(type, mid, mid);
    finish();
    acf().init_panel();
    inst.init_inst_for_plane(&acf());
    acf().panl[0].light_rheo = -1;
    // The panel's set-up read the screen sizes from spec files this
    // install does not have.
    cus_dat_1[static_cast<std::size_t>(type)] = half_w;
    cus_dat_2[static_cast<std::size_t>(type)] = half_h;
  }
  // One lit pass of the screen, the pointer held down at (x, y) when asked.
  std::vector<unsigned char> frame(bool held = false, float x = 0, float y = 0)
  {
    // The bezel's rim is 60 in every colour channel, so a black background lets the tests tell a
    // drawn bezel from nothing at all.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    inst.pass = panel_pass_panel;
    inst.set_ins(0);
    inst.draw_base = inst.draw_lit = 1;
    // The window origin is the screen's centre, so the pointer is given in window pixels: the
    // right edge of the screen is mid + half_w = 208.
    wins.org_x = wins.org_y = static_cast<float>(mid);
    mnw.mouse_x = x;
    mnw.mouse_y = y;
    mnw.mouse_is_down = held ? 1 : 0;
    HITS_render();
    mnw.mouse_is_down = 0;
    return gl->read_pixels(0, 0, win, win);
  }
  static rgba at(const std::vector<unsigned char>& px, int x, int y)
  {
    const unsigned char* p = &px[(static_cast<std::size_t>(y) * win + static_cast<std::size_t>(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
  // The full-brightness sky of 0.7, 0.8, 1.0 reads as about 178, 204, 255 and passes. The land
  // test wants green at least 60 above blue, so one pixel cannot pass both.
  static bool sky(const rgba& c) { return c.b > 230 && c.b > c.g && c.r > 150; }
  static bool land(const rgba& c) { return c.g > 150 && c.g > c.b + 60 && c.r < c.g; }
  // Pictures are written for viewing when the environment variable names a folder; the checks do
  // not depend on them.
  void shot(const std::vector<unsigned char>& px, const std::string& name) const
  {
    const char* dir = std::getenv("ZV_PANEL_SHOT_DIR");
    if (!dir) return;
    write_gl_pixels_png(std::string(dir) + "/" + name + ".png", px, win, win);
  }

  // Must outlive the pointer to its tile that SetUp puts into master_region.
  scene_tile land_;
  std::vector<float> saved_specs_[2];
};

TEST_F(HitsScreen, SkyAboveTheLandBelowAndTheHorizonTiltsWithBank)
{
  if (!gl) GTEST_SKIP() << "no display";
  build(inst_EFIS_HITS);
  std::vector<unsigned char> px = frame();
  shot(px, "synthetic vision level");
  EXPECT_TRUE(sky(at(px, mid, mid + 50))) << "sky at the top of the screen";
  EXPECT_TRUE(land(at(px, mid, mid - 50))) << "land near the bottom";
  EXPECT_TRUE(land(at(px, mid - 70, mid - 20)) && land(at(px, mid + 70, mid - 20))) << "a level horizon";
  EXPECT_TRUE(sky(at(px, mid - 70, mid + 10)) && sky(at(px, mid + 70, mid + 10)));
  // The screen ends 60 above the middle and the rim runs on to 68, so 64 lies on the bezel and 80
  // beyond it.
  const rgba rim = at(px, mid, mid + 64);
  EXPECT_EQ(rim.r, 60) << "the bezel is drawn over the screen's edge";
  EXPECT_EQ(at(px, mid, mid + 80).r, 0) << "nothing outside the screen";

  // A 30-degree bank lifts the horizon by 50 * tan 30 = 29 pixels at 50 right of the middle. That
  // puts land at mid + 10 and still leaves sky at mid + 45.
  flt[0].phi = 30.0f;  // right wing down
  px = frame();
  shot(px, "synthetic vision banked right");
  EXPECT_TRUE(land(at(px, mid + 50, mid + 10))) << "the land rises on the right";
  EXPECT_TRUE(sky(at(px, mid - 50, mid + 10)));
  EXPECT_TRUE(sky(at(px, mid + 50, mid + 45)));
  flt[0].phi = -30.0f;
  px = frame();
  EXPECT_TRUE(land(at(px, mid - 50, mid + 10))) << "and on the left in a left bank";
  EXPECT_TRUE(sky(at(px, mid + 50, mid + 10)));

  flt[0].phi = 0.0f;
  flt[0].theta = 20.0f;
  px = frame();
  EXPECT_TRUE(sky(at(px, mid, mid - 20))) << "nose up: the horizon drops";
  EXPECT_TRUE(land(at(px, mid, mid - 50)));
}

TEST_F(HitsScreen, TheLandShowsWhereTheCameraIsAndHowHighItFlies)
{
  if (!gl) GTEST_SKIP() << "no display";
  build(inst_EFIS_HITS);
  zoom.cam_y = 30000.0;  // above the far plane's reach: only sky
  std::vector<unsigned char> px = frame();
  EXPECT_TRUE(sky(at(px, mid, mid - 50))) << "the land is out of range";
  // 250 m plus the 50 m camera offset gives the 300 m at which the other tests see the land.
  zoom.cam_y = 250.0;
  acf().acf_camera_offset_y = 50.0f;
  acf().acf_camera_fov_zoom = 0.0f;
  px = frame();
  EXPECT_TRUE(land(at(px, mid, mid - 50))) << "view height plus the camera offset";
  EXPECT_FLOAT_EQ(acf().acf_camera_fov_zoom, 90.0f) << "the design's field of view was made usable";
}

TEST_F(HitsScreen, FailuresDarknessNightAndTheRedLight)
{
  if (!gl) GTEST_SKIP() << "no display";
  build(inst_EFIS_HITS);
  // A failed display draws nothing at all, whereas the failed instrument lights further down
  // blacken the picture and keep the bezel. The cases share one fixture, so each is undone before
  // the next.
  flt[0].fail.state[51] = fail_state_failed;  // "EFIS PFD"
  std::vector<unsigned char> px = frame();
  EXPECT_EQ(at(px, mid, mid + 50).b, 0) << "a failed display shows nothing";
  EXPECT_EQ(at(px, mid, mid + 64).r, 0) << "not even its bezel";
  flt[0].fail.state[51] = 0;

  flt[0].fail.state[129] = fail_state_failed;  // "lites: instruments"
  px = frame();
  EXPECT_EQ(at(px, mid, mid + 50).b, 0) << "dark: a black sky";
  EXPECT_LT(at(px, mid, mid - 50).g, 40) << "and unlit land";
  EXPECT_EQ(at(px, mid, mid + 64).r, 60) << "the bezel still shows";
  flt[0].fail.state[129] = 0;

  // This selects brightness entry 3, where build had set -1. At 0.5 the sky's blue of 255 is
  // halved to about 128.
  acf().panl[0].light_rheo = 3;
  navi.instrument_brightness_ratio[3] = 0.5f;
  px = frame();
  EXPECT_NEAR(at(px, mid, mid + 50).b, 128, 3) << "the brightness knob dims the sky";

  navi.instrument_brightness_ratio[3] = 1.0f;
  colr.night_vision_on = 1;
  px = frame();
  const rgba green = at(px, mid, mid + 50);
  EXPECT_EQ(green.r, 0);
  EXPECT_EQ(green.b, 0);
  EXPECT_GT(green.g, 200) << "night vision: a green sky";
  colr.night_vision_on = 0;

  colr.red_tint = 0.5f;
  px = frame();
  const rgba red = at(px, mid, mid + 50);
  EXPECT_GT(red.r, 250) << "red night lighting turns the sky pure red";
  EXPECT_EQ(red.g, 0);
  EXPECT_EQ(red.b, 0);
  colr.red_tint = 0.0f;
}

// A white noise picture in the slot the world set-up loads it into.
void load_static()
{
  // A uniform white picture reads the same wherever it is sampled, so the expected level is simply
  // 255 / 5 = 51.
  constexpr int side = 8;
  auto* mem = static_cast<unsigned char*>(std::malloc(side * side * 4));
  std::memset(mem, 255, side * side * 4);
  tman.load_texture_mem_idx(1058, 2, mem, side, side, "test static");
}

TEST_F(HitsScreen, CameraScreensShowNoiseOnlyWithCameraPower)
{
  if (!gl) GTEST_SKIP() << "no display";
  build(inst_EFIS_camera);
  load_static();
  std::vector<unsigned char> px = frame();
  EXPECT_EQ(at(px, mid, mid).r, 0) << "camera power off: blank";
  EXPECT_EQ(at(px, mid, mid + 64).r, 0);
  flt[0].camera_power_on = 1;
  px = frame();
  shot(px, "camera screen");
  const rgba noise = at(px, mid, mid);
  EXPECT_NEAR(noise.r, 51, 3) << "white noise at a fifth";
  EXPECT_EQ(noise.r, noise.b);
  EXPECT_EQ(at(px, mid, mid + 64).r, 60) << "under the bezel";
  // The light on the cockpit, which the panel sets per instrument from the
  // light outside.
  colr.outside_light_level[0] = colr.outside_light_level[1] = colr.outside_light_level[2] = 0.2f;
  // Power and noise are unchanged from the frame before; the lower outside light alone moves the
  // picture from grey to green.
  px = frame();
  const rgba night = at(px, mid, mid);
  EXPECT_NEAR(night.g, 51, 3) << "a dark cockpit: the green night look";
  EXPECT_LT(night.r, night.g / 2);
}

TEST_F(HitsScreen, TheSyntheticViewDrawsWithTheCameraOff)
{
  if (!gl) GTEST_SKIP() << "no display";
  build(inst_EFIS_HITS);
  // Darker still than the level that turned the camera screen green, yet the synthetic view must
  // keep its day sky.
  colr.outside_light_level[0] = colr.outside_light_level[1] = colr.outside_light_level[2] = 0.0f;
  const std::vector<unsigned char> px = frame();
  EXPECT_TRUE(sky(at(px, mid, mid + 50))) << "its night look follows night vision only";
}

TEST_F(HitsScreen, TheWeaponScreenSteersATvGuidedWeaponByDrag)
{
  if (!gl) GTEST_SKIP() << "no display";
  build(inst_EFIS_tvguide);
  load_static();
  flt[0].camera_power_on = 1;
  std::vector<unsigned char> px = frame(true, mid + half_w, mid);
  EXPECT_EQ(at(px, mid, mid + 64).r, 0) << "no camera weapon: blank";

  // Both weapons are on board, so the higher slot 6 supplies the picture. The held pointer would
  // give full rudder on a steered weapon, but slot 6 must stay at 0.
  acf().wpn[4] = weapon(14, false);
  acf().wpn[6] = weapon(15, false);  // GPS-guided: shown, not steered
  px = frame(true, mid + half_w, mid);
  EXPECT_EQ(at(px, mid, mid + 64).r, 60) << "the weapon's picture";
  EXPECT_EQ(acf().wpn[6].rudd_rat, 0.0f);
  // Once flying, slot 4 wins over slot 6 on board and takes the steering.
  acf().wpn[4].fired = acf().wpn[4].free_flyer = 1;
  // The rudder sum is 1 + 0.5 = 1.5, limited to 1. The pointer 30 above the middle, over a half
  // height of 60, gives the elevator 0.5.
  acf().wpn[4].Rrad = -1.0f;
  frame(true, mid + half_w, mid + half_h / 2);
  EXPECT_FLOAT_EQ(acf().wpn[4].rudd_rat, 1.0f) << "the flying weapon, held at the right edge";
  EXPECT_FLOAT_EQ(acf().wpn[4].elev_rat, 0.5f);
  frame(false, mid - half_w, mid);
  EXPECT_FLOAT_EQ(acf().wpn[4].rudd_rat, 1.0f) << "released: the input stays";
  frame(true, mid + half_w + 5, mid);
  EXPECT_FLOAT_EQ(acf().wpn[4].rudd_rat, 1.0f) << "outside the screen: no steering";
  // The pointer is 40 left of the middle: -40 / 80 = -0.5, and subtracting half of -1 brings it to
  // 0.
  frame(true, mid - half_w / 2, mid);
  EXPECT_FLOAT_EQ(acf().wpn[4].rudd_rat, 0.0f) << "half left, less half the yaw rate of -1";
}

}  // namespace
