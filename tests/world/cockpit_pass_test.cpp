// The cockpit passes, the 3-D cockpit click test, the weapon switches and
// the aircraft icon drawn for real.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "obj/obj_ref.h"
#include "panel/panel_click_3d.h"
#include "support/gl_2d_fixture.h"
#include "world/cockpit_pass.h"
#include "world/scene_recorder.h"

namespace {

using lines = std::vector<std::string>;

TEST(cockpit_view_kind, FollowsTheViewMode)
{
  const std::pair<int, int> cases[] = {{0, 0},  {1, 3},  {11, 3}, {12, 2}, {13, 2}, {14, 1},
                                       {15, 1}, {16, 4}, {24, 4}, {-1, 4}};
  for (const auto& [mode, kind] : cases) EXPECT_EQ(veh_view_type(mode), kind) << "view mode " << mode;
}

class cockpit_pass : public gl_2d_test {
 protected:
  void SetUp() override { open(64, 64); }
  lines solid(rendering_pass pass)
  {
    return scene_recorder::record([&] { OGL_scenery_per_cockpit_solid(&rec.cam, pass); });
  }
  lines blend(rendering_pass pass)
  {
    return scene_recorder::record([&] { OGL_scenery_per_cockpit_blend(&rec.cam, pass); });
  }
  scene_recorder rec;
};

TEST_F(cockpit_pass, DrawsTheUsersAircraftFromInsideUnlessTheWorldDidFromOutside)
{
  if (!gl) return;
  zoom.view_type = 14;  // the 3-D cockpit: view kind 1
  hack_we_drew_p0_in_dome = 0;
  EXPECT_EQ(solid(0), (lines{"wpns 0 1", "plane 0 1 141"}));
  EXPECT_EQ(blend(0), (lines{"plane 0 1 130"}));
  hack_we_drew_p0_in_dome = 1;
  EXPECT_EQ(solid(0), (lines{"plane 0 1 136"}));
  EXPECT_EQ(blend(0), lines{});
}

TEST_F(cockpit_pass, LeavesTheModelviewAsItFoundIt)
{
  if (!gl) return;
  flt[0].local_x = 10.0;
  flt[0].psi = 30.0f;
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  solid(0);
  float m[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, m);
  for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(m[i], i % 5 == 0 ? 1.0f : 0.0f);
  EXPECT_TRUE(rec.cam.modelview_stale);
}

// The solid world pass draws every weapon but the user's own near ones
// when the user is inside; the cockpit pass draws exactly those.
TEST_F(cockpit_pass, WeaponSwitchesSplitTheUsersNearWeaponsFromTheRest)
{
  if (!gl) return;
  veh[0].wpn[2].exists = 1;
  veh[1].wpn[5].exists = 1;
  flt[0].local_z = -5.0;  // the camera within the user's 10 m size
  const auto drawn = [&](int far_ok, int near_ok) {
    return scene_recorder::record([&] { plot_wpns(far_ok, near_ok, &rec.cam); });
  };
  EXPECT_EQ(drawn(1, 0), (lines{"wpn 1 5"}));
  EXPECT_EQ(drawn(0, 1), (lines{"wpn 0 2"}));
  EXPECT_EQ(drawn(1, 1), (lines{"wpn 0 2", "wpn 1 5"}));
  flt[0].local_z = -50.0;  // now far: the user's weapon follows far_ok
  EXPECT_EQ(drawn(1, 0), (lines{"wpn 0 2", "wpn 1 5"}));
  flt[1].local_z = 5000.0;  // behind the camera: culled
  EXPECT_EQ(drawn(1, 0), (lines{"wpn 0 2"}));
}

// What the cockpit object answers to the pointer, and how often it was asked.
struct fake_hit {
  bool found = true;
  float u = 0.5f, v = 0.25f;
  int region = -1;
  int rect[4] = {};
  int calls = 0;
};
fake_hit hit;

class cockpit_click : public cockpit_pass {
 protected:
  void SetUp() override
  {
    cockpit_pass::SetUp();
    if (gl) arrange();
  }
  // The 3-D cockpit view with an inside object under the pointer, pressed.
  void arrange()
  {
    gKillClick.value = 0.0f;
    zoom.view_type = 14;
    veh[0].acf_new_plot_ZV3D_cock[1] = 1;
    auto* o = new obj_mod_struct;
    o->ref_count = 1;
    veh[0].cockpit_obj_inn = obj_ref(o);
    mnw = mnw_record{};
    plg = plg_record{};
    panel_click_3d = panel_click_3d_record{};
    mnw.mouse_x = 20.0f;
    mnw.mouse_y = 20.0f;
    mnw.mouse_went_down = 1;
    mnw.mouse_is_down = 1;
    hit = {};
    scene_calls.obj_cockpit_click = [](const obj_ref&, float, float, float, float, float, float, float, float,
                                       float* u, float* v, int* region, int rect[4]) {
      ++hit.calls;
      if (!hit.found) return false;
      *u = hit.u;
      *v = hit.v;
      *region = hit.region;
      std::memcpy(rect, hit.rect, sizeof hit.rect);
      return true;
    };
  }
  void TearDown() override
  {
    mnw = mnw_record{};
    plg = plg_record{};
    gKillClick.value = 0.0f;
    cockpit_pass::TearDown();
  }
};

TEST_F(cockpit_click, HitGivesPanelPixelsRatiosAndTheButtonState)
{
  if (!gl) return;
  struct click_case {
    const char* name;
    int region;
    int rect[4];
    float u, v;
    int x_px, y_px;
  };
  const click_case cases[] = {
      {"whole panel, at least 1024 pixels", -1, {}, 0.5f, 0.25f, 512, 256},
      {"a region, y running downward", 2, {100, 200, 300, 100}, 0.5f, 0.25f, 200, 175},
      {"a region, ratio past its edge", 2, {100, 200, 300, 100}, 1.5f, -1.0f, 300, 200},
  };
  for (const click_case& c : cases) {
    SCOPED_TRACE(c.name);
    hit.region = c.region;
    std::memcpy(hit.rect, c.rect, sizeof c.rect);
    hit.u = c.u;
    hit.v = c.v;
    panel_click_3d = panel_click_3d_record{};
    solid(0);
    EXPECT_EQ(mnw.click_3d_x_pixels, c.x_px);
    EXPECT_EQ(mnw.click_3d_y_pixels, c.y_px);
    EXPECT_FLOAT_EQ(plg.click_3d_x, c.u);
    EXPECT_FLOAT_EQ(plg.click_3d_y, c.v);
    EXPECT_EQ(panel_click_3d.went_down, 1);
    EXPECT_EQ(panel_click_3d.is_down, 1);
  }
}

// When no click may happen the pixel results are -1 (tested and missed,
// or not allowed) or unchanged (nothing to test in this pass or view).
TEST_F(cockpit_click, NoClickWhereTheTestMustNotRun)
{
  if (!gl) return;
  struct no_click_case {
    const char* name;
    void (*arrange)();
    rendering_pass pass;
    int expected_px;
    int expected_calls;
  };
  const no_click_case cases[] = {
      {"missed", [] { hit.found = false; }, 0, -1, 1},
      {"switched off", [] { gKillClick.value = 1.0f; }, 0, -1, 0},
      {"pointer on the menu strip", [] { mnw.mouse_y = 50.0f; }, 0, -1, 0},
      {"plug-in hides the cockpit", [] { plg.disable_cockpit_object = 1; }, 0, 7, 0},
      {"view shows no cockpit object", [] { veh[0].acf_new_plot_ZV3D_cock[1] = 0; }, 0, 7, 0},
      {"outside view without an outside object", [] { zoom.view_type = 17; }, 0, 7, 0},
      {"not the main pass", [] {}, 3, 7, 0},
  };
  for (const no_click_case& c : cases) {
    SCOPED_TRACE(c.name);
    arrange();
    c.arrange();
    mnw.click_3d_x_pixels = mnw.click_3d_y_pixels = 7;
    solid(c.pass);
    EXPECT_EQ(mnw.click_3d_x_pixels, c.expected_px);
    EXPECT_EQ(mnw.click_3d_y_pixels, c.expected_px);
    EXPECT_EQ(hit.calls, c.expected_calls);
    EXPECT_EQ(panel_click_3d.went_down, 0);
  }
}

class acf_icon : public gl_2d_test {
 protected:
  void SetUp() override
  {
    open(64, 64);
    if (!gl) return;
    for (int slot : {acf_icon_side_tex, acf_icon_plan_tex}) load(slot);
    colr.slots[white][0] = colr.slots[white][1] = colr.slots[white][2] = 1.0f;
  }
  static void load(int slot)
  {
    // Left half red, right half blue, so a mirror or a turn shows.
    constexpr int w = 8, h = 8;
    auto* px = static_cast<unsigned char*>(std::malloc(w * h * 4));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        unsigned char* p = px + 4 * (y * w + x);
        p[0] = x < w / 2 ? 255 : 0;
        p[1] = 0;
        p[2] = x < w / 2 ? 0 : 255;
        p[3] = 255;
      }
    ASSERT_EQ(tman.load_texture_mem_idx(slot, 0x100202, px, w, h, "icon"), slot);
  }
  // Red or blue at a pixel, as 'r', 'b' or '.' for neither.
  char at(int x, int y) const
  {
    const auto p = gl->pixel(x, y);
    if (p[0] > 200 && p[2] < 60) return 'r';
    if (p[2] > 200 && p[0] < 60) return 'b';
    return '.';
  }
  static constexpr int white = 117;
};

TEST_F(acf_icon, SideViewMirrorsFromNinetyDegrees)
{
  if (!gl) return;
  // The icon spans 16..48; sample the left and right quarters.
  const std::pair<float, std::string> cases[] = {{0.0f, "rb"}, {89.9f, "rb"}, {90.0f, "br"}, {180.0f, "br"}};
  for (const auto& [heading, expect] : cases) {
    SCOPED_TRACE(heading);
    glClear(GL_COLOR_BUFFER_BIT);
    plot_acf_icon(acf_icon_side_tex, 32, 32, heading, 16, white);
    glFinish();
    EXPECT_EQ((std::string{at(22, 32), at(42, 32)}), expect);
    EXPECT_EQ(at(10, 32), '.');  // nothing outside the square
  }
}

TEST_F(acf_icon, PlanViewTurnsClockwiseWithTheHeading)
{
  if (!gl) return;
  struct turn_case {
    float heading;
    std::string left_right_top_bottom;  // at (22, 32), (42, 32), (32, 42), (32, 22)
  };
  const turn_case cases[] = {{0.0f, "rb.."}, {90.0f, "..rb"}, {180.0f, "br.."}, {270.0f, "..br"}};
  for (const turn_case& c : cases) {
    SCOPED_TRACE(c.heading);
    glClear(GL_COLOR_BUFFER_BIT);
    plot_acf_icon(acf_icon_plan_tex, 32, 32, c.heading, 16, white);
    glFinish();
    const std::string seen{at(22, 32), at(42, 32), at(32, 42), at(32, 22)};
    // Across the stripe the two samples are on its boundary; only the
    // samples along the colour axis are checked.
    if (c.left_right_top_bottom[0] != '.')
      EXPECT_EQ(seen.substr(0, 2), c.left_right_top_bottom.substr(0, 2));
    else
      EXPECT_EQ(seen.substr(2, 2), c.left_right_top_bottom.substr(2, 2));
  }
}

}  // namespace
