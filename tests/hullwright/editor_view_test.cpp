// The editor's frame drawn for real: the install's light single in the
// aircraft view with its tool bar, and the fuselage's body editor, whose
// station cards show the cross-sections and take a drag of a point that
// undo takes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "editor_screen_setup.h"
#include "fm/flt.h"
#include "hwr_acf_io.h"
#include "hwr_body_editor.h"
#include "hwr_new_aircraft.h"
#include "hwr_param_frame.h"
#include "hwr_settings.h"
#include "hwr_undo.h"
#include "obj/obj_light_table.h"
#include "obj/obj_point_pool.h"
#include "obj/obj_registry.h"
#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_font.h"
#include "render/reno.h"
#include "shell/fixed_tables.h"
#include "shell/interface_textures.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "sim/app_update.h"
#include "sim/xtim.h"
#include "support/alert_catcher.h"
#include "support/gl_test_context.h"
#include "support/temp_dir.h"
#include "support/test_images.h"
#include "tex/tman.h"
#include "ui/focus_ring.h"
#include "ui/mbar.h"
#include "ui/wins.h"
#include "veh/veh.h"
#include "views/zoom.h"
#include "world/colr.h"

namespace {

constexpr int screen_dx = 1024, screen_dy = 768;

class EditorView : public ::testing::Test {
 protected:
  void SetUp() override
  {
    if (!editor_screen_open(gl, screen_dx, screen_dy)) GTEST_SKIP() << "no X display with GLX";
    MACIBM_fill_trig_tables();  // the wheels and the markers are round
    // As the program's window starts: back faces culled, lit surfaces
    // coloured, fog linear.
    glFrontFace(GL_CW);
    glEnable(GL_CULL_FACE);
    glEnable(GL_COLOR_MATERIAL);
    glFogi(GL_FOG_MODE, GL_LINEAR);
    for (int c : {3, 54, 56}) colr.col_assign(c, c == 3 ? 0.1f : 1.0f, c == 3 ? 0.1f : 1.0f, c == 3 ? 0.1f : 1.0f);
    hwr_stg = hwr_settings{};
    zoom.zoom_rat = 1.0;
    veh.assign(2, veh_class{});
    flt.assign(2, flt_class{});
    veh[0].veh_clear(0);
    veh[0].acf_path_rel = "Aircraft/General Aviation/Pipit 4/Pipit 4.acf";
    ASSERT_EQ(read_acf(1), 1);
    UNDO_PurgeUndo();
  }
  void TearDown() override
  {
    UNDO_PurgeUndo();
    HWR_set_undo_body(nullptr);
    veh.clear();
    flt.clear();
    editor_screen_close(gl);
  }
  void frame()
  {
    BTN_begin_focus_ring();
    glViewport(0, 0, screen_dx, screen_dy);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, screen_dx, 0, screen_dy, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    APP_update();
    glFinish();
    mnw.mouse_went_down = 0;
  }
  void open(int win)
  {
    wins.cur_win = win;
    wins.box_dx = screen_dx;
    wins.box_dy = screen_dy;
    wins.org_x = wins.org_y = 0.0f;
  }
  int count(int x0, int y0, int w, int h, bool (*match)(const unsigned char*)) const
  {
    const std::vector<unsigned char> px = gl->read_pixels(x0, y0, w, h);
    int n = 0;
    for (std::size_t i = 0; i < px.size(); i += 4) n += match(&px[i]) ? 1 : 0;
    return n;
  }
  void shot(const std::string& name) const
  {
    write_gl_pixels_png(std::filesystem::path(::testing::TempDir()) / (name + ".png"),
                        gl->read_pixels(0, 0, screen_dx, screen_dy), screen_dx, screen_dy);
  }
  std::unique_ptr<gl_test_context> gl;
  alert_catcher alerts;
};

// Anything but the view's dark plate and the blue-grey backdrop.
bool airframe(const unsigned char* p)
{
  const bool plate = p[0] < 40 && p[1] < 40 && p[2] < 40;
  return !plate;
}

TEST_F(EditorView, TheLightSingleStandsInTheAircraftView)
{
  flt[0].psi = 250.0f;  // the three-quarter view a new design is shown in
  flt[0].phi = -30.0f;
  frame();
  frame();
  shot("hullwright_view");
  // The middle of the view holds the aircraft; its corners only the plate.
  EXPECT_GT(count(312, 284, 400, 200, airframe), 4000);
  EXPECT_EQ(count(20, 600, 100, 100, airframe), 0);
}

TEST_F(EditorView, TheFuselageCardsTakeADragThatUndoTakesBack)
{
  open(612);
  frame();
  shot("hullwright_fuselage");
  veh_part_class& body = veh[0].part[56];
  const int s = 3;  // the fourth card
  const float cx = body_card_x0 + body_card_pitch * s, scale = BODY_card_scale(body);
  const float before_y = body.geo_xyz[s][2][1];
  // Point 2 of the station, grabbed where it is drawn and moved down 20 px.
  const float px = cx + scale * body.geo_xyz[s][2][0], py = body_grid_cy + scale * before_y;
  mnw.mouse_x = px, mnw.mouse_y = py;
  mnw.mouse_went_down = 1;
  mnw.mouse_is_down = 1;
  frame();
  mnw.mouse_y = py - 20.0f;
  frame();
  mnw.mouse_is_down = 0;
  frame();
  shot("hullwright_fuselage_dragged");
  EXPECT_NEAR(body.geo_xyz[s][2][1], before_y - 20.0f / scale, 1.5f / scale);
  // The mirror point follows.
  EXPECT_FLOAT_EQ(body.geo_xyz[s][body.r_dim - 3][1], body.geo_xyz[s][2][1]);
  char name[64] = {};
  ASSERT_TRUE(UNDO_HasUndo(name));
  EXPECT_STREQ(name, "Edit point.");
  UNDO_Undo();
  EXPECT_FLOAT_EQ(body.geo_xyz[s][2][1], before_y);
  UNDO_Redo();
  EXPECT_NEAR(body.geo_xyz[s][2][1], before_y - 20.0f / scale, 1.5f / scale);
}

// The tabbed body windows edit the body of their selected tab, the other
// tabs blank for want of their bodies, and undo puts that body back,
// leaving the fuselage alone.
TEST_F(EditorView, EachBodyWindowEditsTheBodyOfItsTab)
{
  const struct {
    int window, tab, part;
  } cases[] = {{613, 12, 69}, {615, 1, 78}, {616, 3, 88}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    veh_part_class& body = veh[0].part[static_cast<std::size_t>(c.part)];
    set_base_body(c.part, &body, 0);
    body.part_specs_eq = 1;
    const std::vector<float> fuselage(&veh[0].part[56].geo_xyz[0][0][0], &veh[0].part[56].geo_xyz[0][0][0] + 30);
    open(c.window);
    *HWR_cur_tab(c.window) = c.tab;
    BODY_edit_view() = 0;
    frame();
    UNDO_PurgeUndo();
    const int s = 2;
    const float cx = body_card_x0 + body_card_pitch * s, scale = BODY_card_scale(body);
    const float before_y = body.geo_xyz[s][2][1];
    const float px = cx + scale * body.geo_xyz[s][2][0], py = body_grid_cy + scale * before_y;
    mnw.mouse_x = px, mnw.mouse_y = py;
    mnw.mouse_went_down = 1;
    mnw.mouse_is_down = 1;
    frame();
    mnw.mouse_y = py - 20.0f;
    frame();
    mnw.mouse_is_down = 0;
    frame();
    if (c.window == 615) shot("hullwright_nacelle_dragged");
    EXPECT_NEAR(body.geo_xyz[s][2][1], before_y - 20.0f / scale, 1.5f / scale);
    EXPECT_TRUE(std::equal(fuselage.begin(), fuselage.end(), &veh[0].part[56].geo_xyz[0][0][0]));
    UNDO_Undo();
    EXPECT_FLOAT_EQ(body.geo_xyz[s][2][1], before_y);
  }
}

// The aircraft's lights shine from the light table in the view: the left
// navigation light red, the right one green, each a glowing billboard.
TEST_F(EditorView, TheNavigationLightsShineInTheirColours)
{
  OBJ_lights_init_from_disk(bmp_path + "world/lites/lights.txt");
  glEnableClientState(GL_VERTEX_ARRAY);  // as the program's window leaves it
  flt[0].psi = 180.0f;                   // from ahead, the left wing on the right
  auto red = [](const unsigned char* p) { return p[0] > 150 && p[1] < 110 && p[2] < 110; };
  auto green = [](const unsigned char* p) { return p[1] > 150 && p[0] < 130 && p[2] < 170; };
  frame();
  frame();
  shot("hullwright_nav_lights");
  EXPECT_GT(count(512, 0, 512, screen_dy, red), 10);
  EXPECT_GT(count(0, 0, 512, screen_dy, green), 10);
}

// An export records the next draw of the view, gear and navigation lights
// and all, into one object in metres beside the install, and only that
// draw.
TEST_F(EditorView, TheExportRecordsTheWholeAircraftInOneDraw)
{
  frame();  // fonts and paint come from the install
  temp_dir out;
  const std::string install = app_path;
  app_path = out.str();
  hwr_stg.obj_export_active = 1;
  frame();
  app_path = install;
  EXPECT_EQ(hwr_stg.obj_export_active, 0);
  std::ifstream in(out.path() / "aircraft.obj", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(text.find("\n800\nOBJ\n"), 1u) << text.substr(0, 40);
  EXPECT_NE(text.find("TEXTURE Aircraft/General Aviation/Pipit 4/Pipit 4_paint.png\n"), std::string::npos);
  // The main lights go out as named lights, lit in this frame or not: each
  // once, a landing light from its core only; glows, flares, cones and
  // spills are not named.
  struct named_kind {
    std::vector<veh_lite_type> kinds;
    const char* line;
  };
  const named_kind named_kinds[] = {
      {{veh_lite_type::nav_left}, "LIGHT_NAMED airplane_nav_left "},
      {{veh_lite_type::nav_right}, "LIGHT_NAMED airplane_nav_right "},
      {{veh_lite_type::nav_tail}, "LIGHT_NAMED airplane_nav_tail "},
      {{veh_lite_type::strobe}, "LIGHT_NAMED airplane_strobe "},
      {{veh_lite_type::beacon_rotate, veh_lite_type::beacon_strobe}, "LIGHT_NAMED airplane_beacon "},
      {{veh_lite_type::landing}, "LIGHT_NAMED airplane_landing "},
  };
  auto occurrences = [&text](const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  };
  for (const named_kind& k : named_kinds) {
    std::size_t lights = 0;
    for (const veh_lite_class& l : veh[0].lite)
      lights += std::find(k.kinds.begin(), k.kinds.end(), l.lite_type) != k.kinds.end() ? 1 : 0;
    EXPECT_GT(lights, 0u) << k.line;
    EXPECT_EQ(occurrences(k.line), lights) << k.line;
  }
  EXPECT_EQ(occurrences("LIGHT_NAMED airplane_landing_"), 0u);
  // The tires turn with their data reference.
  EXPECT_NE(text.find("sim/flightmodel2/gear/tire_rotation_angle_deg"), std::string::npos);
  // The fuselage's length, from feet to metres.
  const veh_part_class& fuselage = veh[0].part[56];
  float lo = 1e9f, hi = -1e9f;
  for (int s = 0; s < fuselage.s_dim; ++s) {
    lo = std::min(lo, fuselage.geo_xyz[s][0][2] + fuselage.part_z);
    hi = std::max(hi, fuselage.geo_xyz[s][0][2] + fuselage.part_z);
  }
  float zlo = 1e9f, zhi = -1e9f;
  std::istringstream lines(text);
  for (std::string l; std::getline(lines, l);) {
    float x, y, z;
    if (std::sscanf(l.c_str(), "VT %f %f %f", &x, &y, &z) != 3) continue;
    zlo = std::min(zlo, z);
    zhi = std::max(zhi, z);
  }
  EXPECT_LE(zlo, lo * 0.3048f + 0.05f);
  EXPECT_GE(zhi, hi * 0.3048f - 0.05f);
  EXPECT_LT(zhi - zlo, 3.0f * (hi - lo) * 0.3048f);
  // The simulator's object reader takes it, animations and all.
  app_path = out.str();
  obj_mod_struct* o = build_obs("aircraft.obj", 0, tex_load_later, tex_fail_quiet, 0);
  app_path = install;
  ASSERT_NE(o, nullptr);
  EXPECT_GT(o->pool.vt_count, 1000);
  obj_release_kill(o);
  // The next frame draws to the screen again and writes nothing.
  std::filesystem::remove(out.path() / "aircraft.obj");
  app_path = out.str();
  frame();
  app_path = install;
  EXPECT_FALSE(std::filesystem::exists(out.path() / "aircraft.obj"));
}

// The wire-frame view marks the reference points in colour 85 and outlines
// the interior spot lights in their own colours; the solid view has none.
TEST_F(EditorView, TheWireFrameViewMarksTheReferencePoints)
{
  colr.col_assign(85, 1.0f, 0.0f, 1.0f);
  veh_class& v = veh[0];
  const float green[3] = {0.0f, 1.0f, 0.0f}, cyan[3] = {0.0f, 1.0f, 1.0f};
  std::copy(green, green + 3, v.acf_spot1_3d_rgb);
  std::copy(cyan, cyan + 3, v.acf_spot2_3d_rgb);
  v.acf_spot_angle[0] = 30.0f;  // a cone
  v.acf_spot_angle[1] = 0.0f;   // a sphere
  v.acf_spot_size[0] = v.acf_spot_size[1] = 3.0f;
  v.acf_spot1_3d_xyz[2] = v.acf_pe_xyz[2] + 2.0f;
  v.acf_spot2_3d_xyz[2] = v.acf_pe_xyz[2] - 4.0f;
  v.acf_spot1_3d_xyz[1] = v.acf_spot2_3d_xyz[1] = v.acf_pe_xyz[1];
  flt[0].psi = 270.0f;  // from the side
  auto magenta = [](const unsigned char* p) { return p[0] > 100 && p[1] < 40 && p[2] > 100; };
  auto spot_green = [](const unsigned char* p) { return p[0] < 40 && p[1] > 100 && p[2] < 40; };
  auto spot_cyan = [](const unsigned char* p) { return p[0] < 40 && p[1] > 100 && p[2] > 100; };
  frame();
  EXPECT_EQ(count(0, 0, screen_dx, screen_dy, magenta), 0);
  hwr_stg.draw_type = 55;
  frame();
  shot("hullwright_wire_markers");
  EXPECT_GT(count(0, 0, screen_dx, screen_dy, spot_green), 20);
  EXPECT_GT(count(0, 0, screen_dx, screen_dy, spot_cyan), 20);
  // The airframe's lines take the markers' colour too.
  EXPECT_GT(count(362, 354, 300, 60, magenta), 300);
  // A hook raised well above the airframe shows there as a disc.
  const int above_before = count(10, 488, 1000, 180, magenta);
  v.acf_tow_hook_Y = v.acf_cgY + 8.0f;
  frame();
  EXPECT_GT(count(10, 488, 1000, 180, magenta), above_before + 20);
}

// The part the open wing screen edits pulses grey; in the wire-frame view
// every part takes colour 85.
TEST_F(EditorView, ThePartOfTheOpenWingScreenPulses)
{
  colr.col_assign(85, 1.0f, 0.0f, 1.0f);
  xtim.real_elapsed_time = 3.14159265f / 8.0f;  // the pulse at its brightest, a quarter
  const struct {
    int window, tab, part;
    bool pulses;
  } cases[] = {
      {608, 1, 10, true}, {608, 1, 11, true}, {608, 1, 12, false}, {608, 6, 19, true}, {608, 6, 18, false},
      {609, 12, 32, true}, {609, 12, 20, false}, {610, 1, 48, true}, {0, 0, 10, false},
  };
  auto colour_after_bind = [&](int part, int options) {
    glColor3f(1.0f, 1.0f, 1.0f);
    veh[0].bind_acf_texes(part, 0, 0, options);
    float c[4];
    glGetFloatv(GL_CURRENT_COLOR, c);
    return std::vector<float>{c[0], c[1], c[2]};
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window << " tab " << c.tab << " part " << c.part);
    wins.cur_win = c.window;
    if (int* tab = HWR_cur_tab(c.window)) *tab = c.tab;
    const float v = c.pulses ? 0.25f : 1.0f;
    const std::vector<float> got = colour_after_bind(c.part, hwr_draw_normal);
    for (float g : got) EXPECT_NEAR(g, v, 0.01f);
    EXPECT_EQ(colour_after_bind(c.part, 55), (std::vector<float>{1.0f, 0.0f, 1.0f}));
  }
}

}  // namespace
