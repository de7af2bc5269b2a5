// The projector warp: when it is on, the capture it makes, and the frame
// drawn back through its mesh, read back from a real buffer.
#include "world/projector_warp.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "prefs/pref_class.h"
#include "render/reno.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "support/gl_2d_fixture.h"
#include "support/temp_dir.h"
#include "tex/tex_bind.h"
#include "veh/veh.h"

namespace {

TEST(projector_capture, WindowSizeClampedAndRoundedUpToPowersOfTwo)
{
  struct size_case {
    int x_pix, y_pix, cap_dx, cap_dy, tot_dx, tot_dy;
    float s2, t2;
  } cases[] = {
      {3000, 1200, 2048, 1200, 2048, 2048, 1.0f, 0.5859375f},
      {1280, 720, 1280, 720, 2048, 1024, 0.625f, 0.703125f},
      {1024, 768, 1024, 768, 1024, 1024, 1.0f, 0.75f},
      {0, 1, 0, 1, 1, 1, 0.0f, 1.0f},
  };
  for (const size_case& c : cases) {
    const projector_capture p = projector_capture_for(c.x_pix, c.y_pix);
    EXPECT_EQ(p.cap_dx, c.cap_dx) << c.x_pix;
    EXPECT_EQ(p.cap_dy, c.cap_dy) << c.y_pix;
    EXPECT_EQ(p.tot_dx, c.tot_dx) << c.x_pix;
    EXPECT_EQ(p.tot_dy, c.tot_dy) << c.y_pix;
    EXPECT_FLOAT_EQ(p.tex_s2, c.s2) << c.x_pix;
    EXPECT_FLOAT_EQ(p.tex_t2, c.t2) << c.y_pix;
  }
}

TEST(projector_switch, OnForScreensCornersAndBowsButNotDistortionsAlone)
{
  struct switch_case {
    const char* name;
    void (*set)(reno_class&);
    bool on, shaped;
  } cases[] = {
      {"nothing set", [](reno_class&) {}, false, false},
      {"only a distortion", [](reno_class& r) { r.dis_lft = 20.0f; }, false, false},
      {"corner below the threshold", [](reno_class& r) { r.bl_dx = 0.05f; }, false, false},
      {"corner above the threshold", [](reno_class& r) { r.tr_dy = -0.2f; }, true, true},
      {"a bow", [](reno_class& r) { r.bow_top = 3.0f; }, true, true},
      {"dome", [](reno_class& r) { r.proj_dome = 1; }, true, false},
      {"cylinder", [](reno_class& r) { r.proj_cyl = 1; }, true, false},
  };
  for (const switch_case& c : cases) {
    reno_class r;
    c.set(r);
    EXPECT_EQ(projector_warp_on(r), c.on) << c.name;
    EXPECT_EQ(projector_warp_shaped(r), c.shaped) << c.name;
  }
}

TEST(projector_mesh, FiftyStripsOfFiftyOneColumnsAndNoneForAnEmptyField)
{
  reno_class r;
  projector_view v{60.0f, 40.0f, 1.0f, 640, 480, 0.0f, 0.0f, 640.0f, 480.0f};
  const projector_capture cap = projector_capture_for(640, 480);
  const auto rows = projector_mesh(r, v, cap);
  ASSERT_EQ(rows.size(), 50u);
  for (const auto& strip : rows) ASSERT_EQ(strip.size(), 102u);
  // The mesh spans the world viewport exactly, corner to corner.
  EXPECT_FLOAT_EQ(rows.front().front().x, 0.0f);
  EXPECT_FLOAT_EQ(rows.front().front().y, 0.0f);
  EXPECT_FLOAT_EQ(rows.back().back().x, 640.0f);
  EXPECT_FLOAT_EQ(rows.back().back().y, 480.0f);
  EXPECT_FLOAT_EQ(rows.back().back().s, cap.tex_s2);
  EXPECT_FLOAT_EQ(rows.back().back().t, cap.tex_t2);

  v.v_fov = 0.0f;
  EXPECT_TRUE(projector_mesh(r, v, cap).empty());
}

// A frame drawn into a small buffer, then warped.
class projector_warp_draw : public gl_2d_test {
 protected:
  void TearDown() override
  {
    reno = reno_class{};
    gl_2d_test::TearDown();
  }
  projector_view view(float fov_h, float fov_v) const
  {
    const int w = gl->width(), h = gl->height();
    return {fov_h, fov_v, 1.0f, w, h, 0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)};
  }
  static void rect(float r, float g, float b, float x0, float y0, float x1, float y1)
  {
    OGL_setstate(1, 0, 1, 0, 1, 1);
    glColor3f(r, g, b);
    glRectf(x0, y0, x1, y1);
  }
};

TEST_F(projector_warp_draw, WithoutCorrectionThePictureStaysAsDrawn)
{
  open(100, 60);  // not a power of two: the capture fills part of its texture
  if (!gl) return;
  // A colour ramp across and up the frame.
  OGL_setstate(1, 0, 1, 0, 1, 1);
  glBegin(GL_QUADS);
  glColor3f(0, 0, 0.5f);
  glVertex2f(0, 0);
  glColor3f(1, 0, 0.5f);
  glVertex2f(100, 0);
  glColor3f(1, 1, 0.5f);
  glVertex2f(100, 60);
  glColor3f(0, 1, 0.5f);
  glVertex2f(0, 60);
  glEnd();
  const auto before = gl->read_pixels(0, 0, 100, 60);

  projector_warp warp;
  warp.per_frame(view(1.0f, 1.0f));  // every setting 0: off
  EXPECT_FALSE(tman.tex_exists(305)) << "no capture while the warp is off";

  // A dome over a narrow field: the perspective correction is all but
  // linear, so the frame comes back where it was.
  reno.proj_dome = 1;
  warp.per_frame(view(1.0f, 1.0f));
  ASSERT_TRUE(tman.tex_loaded(305));
  EXPECT_EQ(tman.get_path(305), "scratch_array-t_dome_render_f");
  const auto after = gl->read_pixels(0, 0, 100, 60);
  int worst = 0;
  for (size_t i = 0; i < after.size(); ++i) worst = std::max(worst, std::abs(after[i] - before[i]));
  EXPECT_LE(worst, 3);
}

TEST_F(projector_warp_draw, CornerOffsetsMoveThePictureAndBareAreasShowTheBackColour)
{
  struct corner_case {
    const char* name;
    void (*set)(reno_class&);
    float a_x0, a_y0, b_x0, b_y0;  // where the two squares' lower-left pixels land
  };
  // Square a at (40, 20) and b at (80, 45), 4 pixels each, in a 100 x 60 frame;
  // u and q are their centres' places across the view.
  const float au = 42.0f / 100, aq = 22.0f / 60, bu = 82.0f / 100, bq = 47.0f / 60;
  const float a_shift = 30 * (1 - au) * (1 - aq), b_shift = 30 * (1 - bu) * (1 - bq);
  const corner_case cases[] = {
      {"every corner by (16, 8)",
       [](reno_class& r) {
         r.bl_dx = r.tl_dx = r.br_dx = r.tr_dx = 16.0f;
         r.bl_dy = r.tl_dy = r.br_dy = r.tr_dy = 8.0f;
       },
       56, 28, 96, 53},
      {"the bottom-left corner 30 right", [](reno_class& r) { r.bl_dx = 30.0f; }, 40 + a_shift, 20, 80 + b_shift, 45},
  };
  for (const corner_case& c : cases) {
    reno = reno_class{};
    gl.reset();  // one context at a time: the last case's goes first
    open(100, 60);
    if (!gl) return;
    TEX_reset_bind();  // its texture names went with it
    colr.col_assign(85, 0.0f, 0.0f, 1.0f);
    rect(1, 0, 0, 40, 20, 44, 24);
    rect(1, 0, 0, 80, 45, 84, 49);
    c.set(reno);
    projector_warp warp;
    warp.per_frame(view(1.0f, 1.0f));

    const box a = red_box(0, 75), b = red_box(75, 100);
    EXPECT_NEAR(a.x0, c.a_x0, 1.0) << c.name;
    EXPECT_NEAR(a.y0, c.a_y0, 1.0) << c.name;
    EXPECT_NEAR(b.x0, c.b_x0, 1.0) << c.name;
    EXPECT_NEAR(b.y0, c.b_y0, 1.0) << c.name;
    // The mesh left the bottom-left corner: the back colour shows there.
    const auto corner = gl->pixel(2, 2);
    EXPECT_EQ(corner[2], 255) << c.name;
    EXPECT_EQ(corner[0], 0) << c.name;
  }
}

TEST_F(projector_warp_draw, DomeLaysTheViewOutByAngle)
{
  open(128, 128);
  if (!gl) return;
  // A line a quarter of the way across a flat 90-degree view...
  rect(1, 0, 0, 31, 0, 33, 128);
  reno.proj_dome = 1;
  projector_warp warp;
  warp.per_frame(view(90.0f, 90.0f));
  // ...lies at the view angle atan(-0.5) from the centre, which an
  // angle-linear screen shows at (45 + atan(-0.5)) / 90 of its width.
  const double want = (45.0 + std::atan(-0.5) * 180.0 / M_PI) / 90.0 * 128.0;
  const box line = red_box();
  ASSERT_GT(line.count, 0);
  EXPECT_NEAR((line.x0 + line.x1 + 1) / 2.0, want, 1.0);
  EXPECT_EQ(line.y0, 0);
  EXPECT_EQ(line.y1, 127);
}

TEST(projector_prefs, SettingsRoundTripThroughThePreferenceFile)
{
  temp_dir dir;
  alert_catcher alerts;
  app_path = dir.str();
  std::filesystem::create_directories(dir.path() / prefs_path);
  veh.resize(veh_slots);
  struct key {
    const char* name;
    float* f;
    int* i;
  } keys[] = {
      {"_proj_cyl", nullptr, &reno.proj_cyl}, {"_proj_dome", nullptr, &reno.proj_dome},
      {"_bl_dx", &reno.bl_dx, nullptr},       {"_bl_dy", &reno.bl_dy, nullptr},
      {"_tl_dx", &reno.tl_dx, nullptr},       {"_tl_dy", &reno.tl_dy, nullptr},
      {"_br_dx", &reno.br_dx, nullptr},       {"_br_dy", &reno.br_dy, nullptr},
      {"_tr_dx", &reno.tr_dx, nullptr},       {"_tr_dy", &reno.tr_dy, nullptr},
      {"_bow_lft", &reno.bow_lft, nullptr},   {"_bow_rgt", &reno.bow_rgt, nullptr},
      {"_bow_bot", &reno.bow_bot, nullptr},   {"_bow_top", &reno.bow_top, nullptr},
      {"_dis_lft", &reno.dis_lft, nullptr},   {"_dis_rgt", &reno.dis_rgt, nullptr},
      {"_dis_bot", &reno.dis_bot, nullptr},   {"_dis_top", &reno.dis_top, nullptr},
  };
  auto value = [](int n) { return n * 1.25f - 7.5f; };
  int n = 0;
  for (const key& k : keys) k.f ? (*k.f = value(++n)) : (*k.i = ++n);
  pref.IO_set(pref_main, 1);
  std::ifstream in(dir.path() / pref_text_file_path(pref_main));
  std::stringstream text;
  text << in.rdbuf();
  reno = reno_class{};
  pref.IO_set(pref_main, 0);

  n = 0;
  for (const key& k : keys) {
    ++n;
    EXPECT_NE(text.str().find(std::string("\n") + k.name + " "), std::string::npos) << k.name;
    if (k.f)
      EXPECT_FLOAT_EQ(*k.f, value(n)) << k.name;
    else
      EXPECT_EQ(*k.i, n) << k.name;
  }
  reno = reno_class{};
  veh.clear();
  app_path.clear();
}

}  // namespace
