// The Weather window drawn for real (Mesa, off-screen): its mode strip
// switches the panel in the same frame, the conditions panel edits the
// uniform weather and asks for a refill on release, and dragging over the
// map paints the grid.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ogl/ogl_font.h"
#include "shell/interface_textures.h"
#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "support/gl_2d_fixture.h"
#include "support/test_images.h"
#include "ui/focus_ring.h"
#include "ui/mbar.h"
#include "weather/wxr_region.h"
#include "weather/wxr_windows.h"

namespace {

constexpr int W = 1024, H = 768;

class WeatherWindow : public gl_2d_test {
 protected:
  void SetUp() override
  {
    open(W, H);
    if (!gl) return;
    saved_path_ = app_path;
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    TT_reset_font(tt_both);
    MACIBM_load_interface_textures();
    for (int c : {47, 49, 50, 51, 52, 54, 56, 61, 63, 95}) colr.col_assign(c, 1.0f, 1.0f, 1.0f);
    colr.col_assign(63, 1.0f, 0.0f, 0.0f);
    wins.cur_win = 4;
    wins.box_dx = static_cast<float>(W);
    wins.box_dy = static_cast<float>(H);
    mnw = mnw_record{};
    mbar = mbar_class{};
    mbar.mbar_nuke_menus(1);
    wxr_region_master_reference = wxr_region_class(0);
    region().lon_min = 0.0f;
    region().lon_max = 3.84f;
    region().lat_min = 40.0f;
    region().lat_max = 42.56f;
  }
  void TearDown() override
  {
    if (gl) {
      tman.unload_numbered_textures();
      app_path = saved_path_;
    }
    wxr_region_master_reference = wxr_region_class(0);
    mbar = mbar_class{};
    mnw = mnw_record{};
    gl_2d_test::TearDown();
  }
  static wxr_region_class& region() { return wxr_region_master_reference; }

  void frame()
  {
    BTN_begin_focus_ring();
    glClear(GL_COLOR_BUFFER_BIT);
    region().wxr_region_wind();
    glFinish();
    mnw.mouse_went_down = mnw.mouse_went_up = 0;
  }
  void press(float x, float y)
  {
    mnw.mouse_x = x;
    mnw.mouse_y = y;
    mnw.mouse_went_down = mnw.mouse_is_down = 1;
    frame();
  }
  void release()
  {
    mnw.mouse_is_down = 0;
    mnw.mouse_went_up = 1;
    frame();
  }
  int lit(int x, int y, int w, int h) const
  {
    const auto px = gl->read_pixels(x, y, w, h);
    int n = 0;
    for (std::size_t i = 0; i < px.size(); i += 4) n += px[i] + px[i + 1] + px[i + 2] > 450 ? 1 : 0;
    return n;
  }
  // Keeps a picture of the window when ZV_WEATHER_SHOTS names a folder.
  void shot(const std::string& name) const
  {
    const char* dir = std::getenv("ZV_WEATHER_SHOTS");
    if (!dir) return;
    const auto px = gl->read_pixels(0, 0, W, H);
    test_image img(W, H, 3);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x)
        for (int c = 0; c < 3; ++c) img.at(x, H - 1 - y)[c] = px[(static_cast<std::size_t>(y) * W + x) * 4 + c];
    write_test_png(std::filesystem::path(dir) / (name + ".png"), img);
  }

  alert_catcher alerts;
  std::string saved_path_;
};

TEST_F(WeatherWindow, TheModeStripSwitchesThePanelInTheSameFrame)
{
  if (!gl) return;
  frame();
  shot("uniform");
  EXPECT_GT(lit(0, 0, W, H), 20000);
  // The uniform panel has wind-layer sliders where the others have the map.
  const int uniform_winds = lit(440, 20, 200, 600);
  press(232.0f, H - 58.0f);  // "random"
  EXPECT_EQ(region().wxr_init_type, wxr_init_random);
  release();
  shot("random");
  EXPECT_NE(lit(440, 20, 200, 600), uniform_winds);
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(WeatherWindow, AnEditRegeneratesOnceTheButtonIsUp)
{
  if (!gl) return;
  frame();
  region().wxr_regen_all = region().wxr_changed = 0;
  press(304.0f, 340.0f);  // CAVOK
  EXPECT_EQ(region().uniform_env.cloud_type[0], 0.0f);
  EXPECT_EQ(region().wxr_regen_all, 0);  // the button is still held
  release();
  EXPECT_EQ(region().wxr_regen_all, 1);
  EXPECT_EQ(region().wxr_changed, 1);
  region().wxr_regen_all = 0;
  frame();
  EXPECT_EQ(region().wxr_regen_all, 0);
}

TEST_F(WeatherWindow, DraggingOverTheMapPaintsEachCellOnce)
{
  if (!gl) return;
  region().wxr_init_type = wxr_init_paint;
  frame();
  region().wxr_changed = 0;
  // The map box runs from x 225 to W - 15 and y 15 to H - 93; grid point
  // (4, 8) lies a quarter across and half way up.
  const float x = 225.0f + (W - 240.0f) * 0.25f, y = 15.0f + (H - 108.0f) * 0.5f;
  const float before = region().wxr_grid[4][8].cloud_type[0];
  press(x, y);
  frame();
  frame();
  EXPECT_FLOAT_EQ(region().wxr_grid[4][8].cloud_type[0], before + 1.0f);
  EXPECT_EQ(region().wxr_changed, 0);
  mnw.mouse_x = x + (W - 240.0f) / 16.0f;  // into the next cell east
  frame();
  mnw.mouse_x = x + (W - 240.0f) / 8.0f;
  frame();
  EXPECT_FLOAT_EQ(region().wxr_grid[5][8].cloud_type[0], region().wxr_grid[5][7].cloud_type[0] + 1.0f);
  shot("paint");
  // The trail is drawn in colour 63 (red here) between the cells entered.
  EXPECT_GT(red_box(225, W - 15).count, 10);
  release();
  EXPECT_EQ(region().wxr_changed, 1);
  EXPECT_EQ(wxr_map().map_dragging, 0);
}

}  // namespace

namespace {

TEST_F(WeatherWindow, LeavingPaintModeEndsTheStroke)
{
  if (!gl) return;
  region().wxr_init_type = wxr_init_paint;
  frame();
  region().wxr_changed = 0;
  press(225.0f + (W - 240.0f) * 0.5f, 15.0f + (H - 108.0f) * 0.5f);
  EXPECT_EQ(region().wxr_changed, 0);
  region().wxr_init_type = wxr_init_uniform;  // as another radio button would
  frame();
  EXPECT_EQ(region().wxr_changed, 1);
  EXPECT_FLOAT_EQ(region().wxr_grid[8][8].cloud_type[0], 4.0f);
}

}  // namespace
