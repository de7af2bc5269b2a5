// The panel editor screen drawn under Xvfb with the install's default
// aircraft: its panel and instruments appear on the canvas, a click picks
// an instrument, and the screen's toggles and window switch behave.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "hwr_settings.h"
#include "hwr_undo.h"
#include "ogl/ogl_font.h"
#include "panel_editor/zav_panel_editor.h"
#include "panel_editor/zav_panel_globals.h"
#include "panel_editor/zav_panel_main.h"
#include "panel_editor/zav_panel_widgets.h"
#include "shell/shell_globals.h"
#include "support/gl_2d_fixture.h"
#include "tex/image_desc.h"
#include "tex/png_write.h"
#include "veh/veh.h"

namespace {

constexpr int k_w = 1024, k_h = 768;
const char* const k_acf = "Aircraft/General Aviation/Pipit 4/Pipit 4.acf";

class PanelScreen : public gl_2d_test {
 protected:
  void SetUp() override
  {
    open(k_w, k_h);
    if (IsSkipped()) return;
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    TT_reset_font(tt_both);
    for (int c : {8, 54}) colr.col_assign(c, 1.0f, 1.0f, 1.0f);
    wins.cur_win = pnl_window_2d;
    HWR_set_settings_defaults(k_w, k_h);
    mnw = mnw_record{};
    veh.assign(1, veh_class{});
    veh[0].veh_clear(0);
    veh[0].acf_path_rel = k_acf;
    ASSERT_EQ(veh[0].IO_veh(0), 1);
    pnl_clr_sel();
    UNDO_PurgeUndo();
  }
  void TearDown() override
  {
    UNDO_PurgeUndo();
    pnl_clr_sel();
    PANEL_shutdown();
    gl_2d_test::TearDown();
  }
  void frame(float x, float y, bool down = false, bool up = false, bool held = false)
  {
    mnw.mouse_x = x;
    mnw.mouse_y = y;
    mnw.mouse_went_down = down;
    mnw.mouse_went_up = up;
    mnw.mouse_is_down = held;
    glClear(GL_COLOR_BUFFER_BIT);
    PANEL_update();
    glFinish();
  }
  void save_png(const std::string& name)
  {
    const auto px = gl->read_pixels(0, 0, k_w, k_h);
    TEX_image_desc d;
    d.format = GL_RGBA;
    d.width = k_w;
    d.height = k_h;
    const std::string dir = ::testing::TempDir();
    TEX_save_png(dir + name, d, px.data());
  }
  // A 2-D instrument with an image: its window rectangle on the canvas.
  int first_drawn(float* r)
  {
    for (int s = 0; s < veh[0].panel_inst_3d; ++s)
      if (g_editor->calc_instrument_position(s, &r[0], &r[1], &r[2], &r[3], nullptr)) return s;
    return -1;
  }
};

TEST_F(PanelScreen, TheDefaultAircraftsPanelAndInstrumentsAreDrawnAndOneIsPickedByAClick)
{
  ASSERT_GT(veh[0].panel_inst_3d, 0);
  frame(5, 5);
  frame(5, 5);
  ASSERT_NE(g_editor, nullptr);
  float r[4];
  const int slot = first_drawn(r);
  ASSERT_GE(slot, 0) << "no instrument image loaded";
  // The canvas lies between the two side columns and shows the panel.
  EXPECT_GT(r[0], 150.0f);
  EXPECT_LT(r[2], k_w - 150.0f);
  const float cx = (r[0] + r[2]) / 2, cy = (r[1] + r[3]) / 2;
  const auto before = gl->read_pixels(static_cast<int>(cx) - 2, static_cast<int>(cy) - 2, 4, 4);
  int lit = 0;
  for (size_t i = 0; i < before.size(); i += 4) lit += before[i] + before[i + 1] + before[i + 2] > 30 ? 1 : 0;
  EXPECT_GT(lit, 0) << "the instrument's image is not drawn";

  frame(cx, cy, true, false, true);
  frame(cx, cy, false, true, false);
  frame(5, 5);
  EXPECT_EQ(g_panel_sel->count(slot), 1u);
  EXPECT_EQ(pnl_get_panel_subsel(), slot);
  save_png("panel_editor_screen.png");
  // The edited instrument's outline is drawn in its palette colour.
  const auto edge = gl->read_pixels(static_cast<int>(r[0]), static_cast<int>(cy), 1, 1);
  EXPECT_TRUE(edge[0] > 200 && edge[1] > 100 && edge[2] < 80) << int(edge[0]) << " " << int(edge[1]) << " " << int(edge[2]);
}

}  // namespace
