// The rendering-options window drawn for real (Mesa, off-screen) on the
// install's settings: its controls reach the settings, the tunables and the
// preferences, and it shows only what the machine and the settings allow.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ogl/ogl_font.h"
#include "render/ren_settings.h"
#include "render/ren_switches.h"
#include "render/reno.h"
#include "shell/interface_textures.h"
#include "shell/shell_globals.h"
#include "sim/stuf.h"
#include "shaders/ogl_hdr.h"
#include "support/alert_catcher.h"
#include "support/gl_2d_fixture.h"
#include "support/zvpm_manager.h"
#include "ui/focus_ring.h"
#include "ui/mbar.h"
#include "utl/stats.h"
#include "weather/wxr_region.h"

namespace {

constexpr int hdr = 18, scattering = 20;

class RenOptionsWindow : public gl_2d_test {
 protected:
  void SetUp() override
  {
    open(1024, 768);
    if (!gl) return;
    ASSERT_TRUE(manager.loaded());
    static const bool published = (UTL_stat::init_stats(), true);
    (void)published;
    saved_path_ = app_path;
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    glExt.gpu_shad4_avail = 1;
    REN_init_settings();
    REN_read_prefs({});
    TT_reset_font(tt_both);
    MACIBM_load_interface_textures();
    for (int c : {47, 49, 50, 51, 52, 54, 56, 61, 95}) colr.col_assign(c, 1.0f, 1.0f, 1.0f);
    wins.cur_win = 10;
    wins.box_dx = 1020.0f;
    wins.box_dy = 766.0f;
    mnw = mnw_record{};
    mbar = mbar_class{};
    mbar.mbar_nuke_menus(1);
    reno.max_aniso = 1.0f;
  }
  void TearDown() override
  {
    if (gl) {
      tman.unload_numbered_textures();
      app_path = saved_path_;
    }
    mbar = mbar_class{};
    mnw = mnw_record{};
    gl_2d_test::TearDown();
  }

  void frame()
  {
    BTN_begin_focus_ring();
    glClear(GL_COLOR_BUFFER_BIT);
    reno.reno_wind();
    glFinish();
    mnw.mouse_went_down = mnw.mouse_went_up = 0;
  }
  // A press and release at (x, y), one frame each.
  void click(float x, float y)
  {
    mnw.mouse_x = x;
    mnw.mouse_y = y;
    mnw.mouse_went_down = mnw.mouse_is_down = 1;
    frame();
    mnw.mouse_is_down = 0;
    mnw.mouse_went_up = 1;
    frame();
  }
  // Pixels of text and marks, far brighter than the grey boxes, in the box.
  int lit(int x, int y, int w, int h) const
  {
    const auto px = gl->read_pixels(x, y, w, h);
    int n = 0;
    for (std::size_t i = 0; i < px.size(); i += 4) n += px[i] + px[i + 1] + px[i + 2] > 450 ? 1 : 0;
    return n;
  }

  zvpm_manager_loaded manager;
  alert_catcher alerts;
  std::string saved_path_;
};

TEST_F(RenOptionsWindow, ACheckBoxChangesTheSettingItsTunablesAndThePreferences)
{
  if (!gl) return;
  frame();
  EXPECT_GT(lit(0, 0, 1024, 768), 20000);  // boxes, labels and controls are drawn
  // Scattering needs HDR: its place stays empty until HDR is on.
  EXPECT_EQ(lit(530, 618, 200, 16), 0);
  EXPECT_EQ(reno.draw_HDR, 0);

  click(540.0f, 652.0f);  // the HDR check box
  EXPECT_EQ(REN_setting_get_value(hdr), 1);
  EXPECT_EQ(reno.draw_HDR, 1);
  EXPECT_EQ(mnw.reload_scenery, 1);  // objects load again for the new lighting
  std::map<std::string, int> prefs;
  REN_get_all_settings(prefs);
  EXPECT_EQ(prefs["renopt_HDR"], 1);
  EXPECT_GT(lit(530, 618, 200, 16), 50);

  click(540.0f, 627.0f);
  EXPECT_EQ(REN_setting_get_value(scattering), 1);
  EXPECT_EQ(reno.draw_scattering, 1);
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(RenOptionsWindow, TheLevelOfDetailSliderWritesWholeLevels)
{
  if (!gl) return;
  frame();
  // Dragging to three quarters of the slider from 0 to 4 gives level 3.
  mnw.mouse_x = 280.0f - 50.0f + 76.0f;
  mnw.mouse_y = 360.0f;
  mnw.mouse_went_down = mnw.mouse_is_down = 1;
  frame();
  mnw.mouse_is_down = 0;
  frame();
  EXPECT_EQ(REN_setting_get_value(11), 3);
  EXPECT_FLOAT_EQ(reno.LOD_bias_rat, 0.75f);
}

TEST_F(RenOptionsWindow, CloudsRebuildOnceAfterTheDragEnds)
{
  if (!gl) return;
  wxr_region_class& region = wxr_region_master_reference;
  region.wxr_regen_all = region.wxr_changed = 0;
  frame();
  mnw.mouse_y = 175.0f;
  mnw.mouse_went_down = mnw.mouse_is_down = 1;
  for (float x : {60.0f, 100.0f, 140.0f}) {
    mnw.mouse_x = x;
    frame();
    EXPECT_EQ(region.wxr_changed, 0);
  }
  EXPECT_NEAR(region.cloud_pref_number, 0.5f, 1e-4f);
  mnw.mouse_is_down = 0;
  frame();
  EXPECT_EQ(region.wxr_regen_all, 1);
  EXPECT_EQ(region.wxr_changed, 1);
  region.wxr_regen_all = region.wxr_changed = 0;
  frame();
  EXPECT_EQ(region.wxr_changed, 0);
}

TEST_F(RenOptionsWindow, AnisotropyIsShownOnlyWhenOfferedAndSetFromItsList)
{
  if (!gl) return;
  reno.aniso_filter = 3;
  frame();
  EXPECT_EQ(reno.aniso_filter, 3);
  const int without = lit(40, 537, 120, 18);
  reno.max_aniso = 16.0f;
  frame();
  EXPECT_EQ(reno.aniso_filter, 1);  // 3 is no level: "1x" shows and is set
  EXPECT_GT(lit(40, 537, 120, 18), without);
}

TEST_F(RenOptionsWindow, ACustomModeShowsItsSizeFieldsKeptToTheirRange)
{
  if (!gl) return;
  frame();
  const int without = lit(180, 663, 160, 24);
  wins.pick_dx = 800;
  wins.pick_dy = 600;
  wins.pick_hz = -1;  // no listed mode: "Custom"
  frame();
  EXPECT_EQ(wins.pick_dx, 1024);
  EXPECT_EQ(wins.pick_dy, 768);
  EXPECT_GT(lit(180, 663, 160, 24), without);
}

}  // namespace
