// The panel editor screen drawn under Xvfb with the install's default
// aircraft: its panel and instruments appear on the canvas, a click picks
// an instrument, and the screen's toggles and window switch behave.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "hwr_settings.h"
#include "panel_editor/zav_panel_inst_picker.h"
#include "panel_editor/zav_panel_inst_props.h"
#include "panel_editor/zav_panel_table.h"
#include "support/temp_dir.h"
#include "ui/focus_ring.h"
#include "hwr_undo.h"
#include "ogl/ogl_font.h"
#include "panel_editor/zav_panel_editor.h"
#include "panel_editor/zav_panel_globals.h"
#include "panel_editor/zav_panel_main.h"
#include "panel_editor/zav_panel_widgets.h"
#include "panel_editor/zav_panel_controls.h"
#include "panel_editor/zav_panel_cmnds.h"
#include "shell/shell_globals.h"
#include "support/gl_2d_fixture.h"
#include "tex/image_desc.h"
#include "tex/png_write.h"
#include "veh/veh.h"

#include "acdraw/panel_paths.h"

namespace {

const std::string& ins_path_of(int type) { return ins_path[static_cast<size_t>(type)]; }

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
    BTN_begin_focus_ring();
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
  // The first widget of the tree for which pick holds.
  template <class T, class F>
  T* find(pnl_widget* w, F pick)
  {
    if (auto* t = dynamic_cast<T*>(w); t != nullptr && pick(t)) return t;
    for (pnl_widget* c : w->children)
      if (T* hit = find<T>(c, pick)) return hit;
    return nullptr;
  }
  void bounds_of(pnl_widget* w, float* r) { PANEL_root()->get_widget_bounds(w, r); }
  // A click: the press frame and the release frame.
  void click(float x, float y)
  {
    frame(x, y, true, false, true);
    frame(x, y, false, true, false);
  }
  // A press at (x0, y0), held over a few frames to (x1, y1), released there.
  void drag(float x0, float y0, float x1, float y1)
  {
    frame(x0, y0, true, false, true);
    for (int i = 1; i <= 4; ++i) frame(x0 + (x1 - x0) * i / 4, y0 + (y1 - y0) * i / 4, false, false, true);
    frame(x1, y1, false, true, false);
  }
  // An aircraft of the test's own in dir, its generic images written by
  // image (name, width, height, rgba or rgb, fill of four bytes).
  void own_aircraft(temp_dir& dir)
  {
    std::filesystem::create_directory_symlink(std::filesystem::path(ZV_INSTALL_DIR) / "Resources",
                                              dir.path() / "Resources");
    std::filesystem::create_directories(dir.path() / "Aircraft/Test/cockpit/generic");
    app_path = dir.str();
    veh[0].acf_path_rel = "Aircraft/Test/test.acf";  // the light single's records, this folder's images
  }
  void image(const temp_dir& dir, const std::string& name, int w, int h, bool rgba, const unsigned char fill[4])
  {
    const int bpp = rgba ? 4 : 3;
    std::vector<unsigned char> px(static_cast<size_t>(w * h * bpp));
    for (size_t i = 0; i < px.size(); ++i) px[i] = fill[i % static_cast<size_t>(bpp)];
    TEX_image_desc d;
    d.format = rgba ? GL_RGBA : GL_RGB;
    d.width = w;
    d.height = h;
    ASSERT_TRUE(TEX_save_png(dir.str() + "Aircraft/Test/cockpit/generic/" + name, d, px.data()));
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

TEST_F(PanelScreen, TheWindowButtonsSwitchPanelsAndTheAnimationShowsTheMovingParts)
{
  frame(5, 5);
  auto button = [&](const char* image) {
    return find<pnl_toggle_button>(PANEL_root()->top, [&](pnl_toggle_button* b) { return b->image == image; });
  };
  float r[4];
  bounds_of(button("2d.png"), r);
  click((r[0] + r[2]) / 2, (r[1] + r[3]) / 2);  // the panel already shown: nothing changes
  EXPECT_EQ(wins.cur_win, pnl_window_2d);
  hwr_stg.show_inst_overlays = 0;
  bounds_of(button("animation.png"), r);
  click((r[0] + r[2]) / 2, (r[1] + r[3]) / 2);
  EXPECT_EQ(hwr_stg.animate_insts, 1);
  EXPECT_EQ(hwr_stg.show_inst_overlays, 1);
  bounds_of(button("overlays.png"), r);
  click((r[0] + r[2]) / 2, (r[1] + r[3]) / 2);
  EXPECT_EQ(hwr_stg.show_inst_overlays, 0);
  EXPECT_EQ(hwr_stg.animate_insts, 0);
  bounds_of(button("3d.png"), r);
  frame((r[0] + r[2]) / 2, (r[1] + r[3]) / 2, true, false, true);
  EXPECT_EQ(wins.cur_win, pnl_window_3d);
  frame(5, 5, false, true, false);
  // The canvas now shows the 3-D panel's instruments.
  float box[4];
  for (int s = 0; s < veh[0].panel_inst_3d; ++s)
    EXPECT_FALSE(g_editor->calc_instrument_position(s, &box[0], &box[1], &box[2], &box[3], nullptr) &&
                 g_panel_sel->count(s) != 0);
  EXPECT_EQ(hwr_stg.show_inst_prop, 1);
}

TEST_F(PanelScreen, AMovedInstrumentSnapsToTheEdgeOfAnotherAndABandSelectsWhatItCovers)
{
  veh[0].panl.resize(2);
  veh[0].panel_inst_3d = 2;
  for (int s = 0; s < 2; ++s) veh[0].panl[s] = veh[0].panl[0];
  veh[0].panl[0].ins_x = 100;
  veh[0].panl[0].ins_y = 300;
  veh[0].panl[1].ins_x = 350;
  veh[0].panl[1].ins_y = 300;
  frame(5, 5);
  frame(5, 5);
  float a[4], b[4];
  ASSERT_TRUE(g_editor->calc_instrument_position(0, &a[0], &a[1], &a[2], &a[3], nullptr));
  ASSERT_TRUE(g_editor->calc_instrument_position(1, &b[0], &b[1], &b[2], &b[3], nullptr));
  // A band around the second instrument selects it alone.
  drag(b[0] - 5, b[1] - 5, b[2] + 5, b[3] + 5);
  EXPECT_EQ(*g_panel_sel, (std::set<int>{1}));
  // Moved so that its left edge comes 3 pixels right of the first one's
  // right edge, it snaps onto that edge.
  const float cx = (b[0] + b[2]) / 2, cy = (b[1] + b[3]) / 2;
  const float move = (a[2] + 3) - b[0];
  drag(cx, cy, cx + move, cy + 7);
  float after[4];
  ASSERT_TRUE(g_editor->calc_instrument_position(1, &after[0], &after[1], &after[2], &after[3], nullptr));
  EXPECT_FLOAT_EQ(after[0], a[2]);
  EXPECT_EQ(UNDO_undo_count(), 2);
  UNDO_Undo();
  EXPECT_FLOAT_EQ(veh[0].panl[1].ins_x, 350);
}

TEST_F(PanelScreen, AnAircraftWithoutAPanelPictureGetsAFullSizeCanvasWithItsOwnInstrumentImages)
{
  // An aircraft folder of the test's own, with one generic instrument face.
  temp_dir dir;
  std::filesystem::create_directory_symlink(std::filesystem::path(ZV_INSTALL_DIR) / "Resources", dir.path() / "Resources");
  std::filesystem::create_directories(dir.path() / "Aircraft/Test/cockpit/generic");
  std::vector<unsigned char> face(64 * 64 * 4, 40);
  for (size_t i = 3; i < face.size(); i += 4) face[i] = 255;
  TEX_image_desc d;
  d.format = GL_RGBA;
  d.width = d.height = 64;
  app_path = dir.str();
  ASSERT_TRUE(TEX_save_png(dir.str() + "Aircraft/Test/cockpit/generic/face.png", d, face.data()));
  // A needle without a moving part of its own would be faulty for that.
  ASSERT_TRUE(TEX_save_png(dir.str() + "Aircraft/Test/cockpit/generic/face-1.png", d, face.data()));
  veh[0].acf_path_rel = "Aircraft/Test/test.acf";
  veh[0].panl.clear();
  veh[0].panel_inst_3d = 0;
  frame(5, 5);
  float w = 0, h = 0;
  g_editor->minimum_size(w, h);
  EXPECT_EQ(w, 1024);
  EXPECT_EQ(h, 768);
  const int slot = pnl_allocate_instrument(802, "needle");
  std::strcpy(veh[0].panl[slot].pngfile, "face");
  veh[0].panl[slot].ins_x = 300;
  veh[0].panl[slot].ins_y = 500;
  frame(5, 5);
  float r[4];
  ASSERT_TRUE(g_editor->calc_instrument_position(slot, &r[0], &r[1], &r[2], &r[3], nullptr));
  EXPECT_EQ(r[2] - r[0], 64);
  const auto centre = gl->read_pixels(static_cast<int>(r[0] + 32), static_cast<int>(r[1] + 32), 1, 1);
  EXPECT_EQ(centre[0], 40);

  // Key frames that are no numbers are a problem the error search finds.
  EXPECT_FALSE(pnl_has_error(slot));
  veh[0].panl[slot].kf_output[1] = std::nanf("");
  veh[0].panl[slot].ins_size = 1.5f;  // a change the canvas refreshes for
  frame(5, 5);
  EXPECT_TRUE(pnl_has_error(slot));
  pnl_clr_sel();
  panel_handle_cmnd_once(cmnd_next_error);
  EXPECT_EQ(*g_panel_sel, (std::set<int>{slot}));
}

TEST_F(PanelScreen, AnInstrumentDraggedFromThePickerIsMovedRenamedUndoneAndSavedWhereItWasPut)
{
  frame(5, 5);
  frame(5, 5);
  const int type = veh[0].panl[0].ins_type;  // the panel's own airspeed indicator
  const std::string& path = ins_path_of(type);
  // Open the folders down to the type's entry; the picker lists it then.
  for (auto slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1))
    pnl_find_inst(path.substr(0, slash))->is_open = 1;
  rebuild_pick_cache();
  int index = -1;
  for (size_t i = 0; i < g_inst_cache.size(); ++i)
    if (g_inst_cache[i]->ins_type == type) index = static_cast<int>(i);
  ASSERT_GE(index, 0);
  auto* picker = find<pnl_table>(PANEL_root()->top, [](pnl_table* t) { return dynamic_cast<pnl_picker_list*>(t->content) != nullptr; });
  ASSERT_NE(picker, nullptr);
  const int row = static_cast<int>(g_inst_cache.size()) - 1 - index;
  float tb[4], view[4];
  for (int guard = 0; guard < 100; ++guard) {
    bounds_of(picker, tb);
    bounds_of(picker->parent, view);
    const float y = tb[1] + row * 18 + 9;
    if (y > view[1] + 4 && y < view[3] - 4) break;
    mnw.wheel_count = y <= view[1] + 4 ? -3 : 3;
    frame((view[0] + view[2]) / 2, (view[1] + view[3]) / 2);
  }
  const float px = (view[0] + view[2]) / 2, py = tb[1] + row * 18 + 9;
  ASSERT_TRUE(py > view[1] && py < view[3]);
  click(px, py);
  ASSERT_EQ(g_panel_picker_inst, type);

  // Drop it on the canvas, in the panel's empty upper part.
  const int before = static_cast<int>(veh[0].panl.size());
  float canvas[4];
  bounds_of(g_editor, canvas);
  float viewport[4];
  bounds_of(g_editor->parent, viewport);
  const float dx = viewport[0] + 120, dy = viewport[3] - 100;
  drag(px, py, dx, dy);
  ASSERT_EQ(static_cast<int>(veh[0].panl.size()), before + 1);
  ASSERT_EQ(g_panel_sel->size(), 1u);
  const int slot = *g_panel_sel->begin();
  EXPECT_EQ(veh[0].panl[slot].ins_type, type);
  EXPECT_LT(slot, veh[0].panel_inst_3d);
  EXPECT_NEAR(veh[0].panl[slot].ins_x, g_editor->s2p_x(dx), 1.0f);
  const int undo_after_add = UNDO_undo_count();
  EXPECT_GE(undo_after_add, 1);

  // Move it 30 pixels right and 20 down.
  frame(5, 5);
  const float x0 = veh[0].panl[slot].ins_x, y0 = veh[0].panl[slot].ins_y;
  drag(dx, dy, dx + 30, dy - 20);
  EXPECT_FLOAT_EQ(veh[0].panl[slot].ins_x, x0 + 30);
  EXPECT_FLOAT_EQ(veh[0].panl[slot].ins_y, y0 - 20);
  save_png("panel_editor_dropped.png");

  // Rename it in the properties table: the name is its top row.
  auto* props = find<pnl_table>(PANEL_root()->top, [](pnl_table* t) {
    auto* c = dynamic_cast<pnl_inst_props*>(t->content);
    return c != nullptr && c->is_list && !c->is_kf;
  });
  ASSERT_NE(props, nullptr);
  float pb[4];
  bounds_of(props, pb);
  const int rows = props->content->get_num_rows();
  click(pb[0] + props->get_column_left(1) + 20, pb[1] + (rows - 1) * 18 + 9);
  ASSERT_TRUE(props->editing);
  frame(5, 5);
  for (char c : std::string("ias"))
    BTN_dispatch_to_focus(c, c, 0);
  BTN_dispatch_to_focus(13, 13, 0);
  frame(5, 5);
  EXPECT_STREQ(veh[0].panl[slot].name, "ias");
  EXPECT_FALSE(props->editing);

  UNDO_Undo();
  EXPECT_STRNE(veh[0].panl[slot].name, "ias");
  UNDO_Redo();
  EXPECT_STREQ(veh[0].panl[slot].name, "ias");
  const float saved_x = veh[0].panl[slot].ins_x, saved_y = veh[0].panl[slot].ins_y;

  // Save into a folder of the test's own and read the aircraft back.
  temp_dir dir;
  app_path = dir.path().string() + "/";
  std::filesystem::create_directories(dir.path() / "Aircraft/General Aviation/Pipit 4");
  ASSERT_TRUE(veh[0].write_veh());
  veh.assign(1, veh_class{});
  veh[0].veh_clear(0);
  veh[0].acf_path_rel = k_acf;
  ASSERT_EQ(veh[0].IO_veh(0), 1);
  int found = -1;
  for (int s = 0; s < veh[0].panel_inst_3d; ++s)
    if (std::string(veh[0].panl[s].name) == "ias") found = s;
  ASSERT_GE(found, 0);
  EXPECT_EQ(veh[0].panl[found].ins_type, type);
  EXPECT_FLOAT_EQ(veh[0].panl[found].ins_x, saved_x);
  EXPECT_FLOAT_EQ(veh[0].panl[found].ins_y, saved_y);
}

// A generic needle's moving part is drawn on the canvas by the simulator's
// instrument drawing from the aircraft's atlas, and only while the moving
// parts are shown.
TEST_F(PanelScreen, AGenericNeedlesMovingPartIsDrawnWhileTheMovingPartsAreShown)
{
  temp_dir dir;
  own_aircraft(dir);
  const unsigned char grey[4] = {40, 40, 40, 255}, red[4] = {255, 0, 0, 255};
  colr.col_assign(0, 1.0f, 1.0f, 1.0f);  // the instruments' unlit colour
  image(dir, "face.png", 64, 64, true, grey);
  image(dir, "face-1.png", 8, 40, true, red);
  frame(5, 5);
  const int slot = pnl_allocate_instrument(802, "needle");
  std::strcpy(veh[0].panl[slot].pngfile, "face");
  veh[0].panl[slot].ins_x = 300;
  veh[0].panl[slot].ins_y = 500;
  hwr_stg.show_inst_overlays = 1;
  frame(5, 5);
  frame(5, 5);
  save_png("panel_editor_needle.png");
  float r[4];
  ASSERT_TRUE(g_editor->calc_instrument_position(slot, &r[0], &r[1], &r[2], &r[3], nullptr));
  auto reds = [&] {
    const auto px = gl->read_pixels(static_cast<int>(r[0]), static_cast<int>(r[1]), 64, 64);
    int n = 0;
    for (size_t i = 0; i < px.size(); i += 4) n += px[i] > 200 && px[i + 1] < 60 && px[i + 2] < 60 ? 1 : 0;
    return n;
  };
  EXPECT_GT(reds(), 150);  // most of the 8 by 40 needle
  hwr_stg.show_inst_overlays = 0;
  frame(5, 5);
  EXPECT_EQ(reds(), 0);
}

// The moving-part images are checked against the instrument's lighting:
// each fault found is named in its problem text.
TEST_F(PanelScreen, TheMovingPartImagesAreCheckedAgainstTheLighting)
{
  temp_dir dir;
  own_aircraft(dir);
  const unsigned char grey[4] = {40, 40, 40, 255}, clear[4] = {255, 255, 255, 128};
  image(dir, "face.png", 64, 64, true, grey);
  image(dir, "a-1.png", 8, 8, false, grey);   // day, no alpha
  image(dir, "a_LIT-1.png", 8, 8, true, clear);  // lit, with alpha
  image(dir, "b-1.png", 8, 8, false, grey);   // day only
  frame(5, 5);
  const struct {
    const char* overlays;
    int lighting;
    const char* expected;  // a piece of the message, or none
  } cases[] = {
      {"a", 1, "but the LIT texture has an alpha channel"},
      {"a", 0, "does not have the same alpha as the day texture"},
      {"b", 4, "missing _LIT overlay textures"},
      {"b", 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.overlays << " lighting " << c.lighting);
    // The overlays are named after the instrument's own image.
    std::filesystem::copy_file(dir.path() / "Aircraft/Test/cockpit/generic/face.png",
                               dir.path() / "Aircraft/Test/cockpit/generic" / (std::string(c.overlays) + ".png"),
                               std::filesystem::copy_options::overwrite_existing);
    const int slot = pnl_allocate_instrument(802, "needle");
    std::strcpy(veh[0].panl[slot].pngfile, c.overlays);
    veh[0].panl[slot].lighting_mode = c.lighting;
    veh[0].panl[slot].ins_x = 300;
    veh[0].panl[slot].ins_y = 500;
    frame(5, 5);
    const std::string& problems = g_editor->problems_of(slot);
    if (c.expected)
      EXPECT_NE(problems.find(c.expected), std::string::npos) << problems;
    else
      EXPECT_EQ(problems.find("LIT"), std::string::npos) << problems;
  }
}

}  // namespace
