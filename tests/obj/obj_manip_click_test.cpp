// Clicks, drags, holds and wheel moves on a small 3-D cockpit panel read
// from object text: a heading knob, a dimmer, a toggle switch, a push
// button behind a plain cover, a starter button and a panel screen. The
// mouse goes in as window pixels through the matrices the panel is drawn
// with; what comes out is the data references and commands it moved.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "support/gl_test_context.h"

#include "cmnd/cmnd.h"
#include "obj/obj_anim_eval.h"
#include "obj/obj_cockpit_click.h"
#include "obj/obj_manip_action.h"
#include "obj/obj_test_files.h"
#include "ogl/ogl_matrix_utils.h"
#include "ogl/ogl_point_projection.h"
#include "shell/mouse_help.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "support/zvpm_manager.h"
#include "views/zoom.h"

namespace {

// The view is twice as wide as high, and the frustum in SetUp has the same proportion, so a metre
// covers equally many pixels both ways.
constexpr int view_w = 256;
constexpr int view_h = 128;

// Quads of the panel, each a 2-D box x0, y0, x1, y1 at depth z. The knob
// is built around its own centre and moved into place by its animation.
struct part {
  // Coordinates are in metres in the panel's own space, with z growing towards the eye.
  float x0, y0, x1, y1, z;
};
const part knob{-0.15f, -0.15f, 0.15f, 0.15f, 0.0f};
// Must match the ANIM_trans in the panel text, since tests aim at the knob with it while the
// object takes its place from the text.
const float knob_x = -0.75f;
const part dimmer{-0.5f, -0.15f, -0.2f, 0.15f, 0.0f};
const part toggle{-0.1f, -0.15f, 0.2f, 0.15f, 0.0f};
const part button{0.3f, -0.15f, 0.6f, 0.15f, 0.0f};
// Nearer the eye, the cover hides more than its own width: from 0.8 m away its edges at 0.3 and
// 0.45 fall on the button's plane at 0.4 and 0.6.
const part cover{0.3f, -0.15f, 0.45f, 0.15f, 0.2f};  // in front of the button's left half
const part starter{0.7f, -0.15f, 1.0f, 0.15f, 0.0f};
const part screen{-0.9f, 0.3f, 1.0f, 0.6f, 0.0f};

std::string quad(const part& p)
{
  // The corners run anticlockwise as the eye sees them, matching a normal towards the eye. Texture
  // coordinates go from 0 to 1 over the quad, which the screen test relies on.
  const float a[3] = {p.x0, p.y0, p.z}, b[3] = {p.x1, p.y0, p.z}, c[3] = {p.x1, p.y1, p.z}, d[3] = {p.x0, p.y1, p.z};
  const float n[3] = {0, 0, 1};
  return obj_quad(a, b, c, d, n, 0, 0, 1, 1);
}

std::string panel_text()
{
  // Seven quads with 4 vertices and 6 indices each give 28 and 42. Their order in the list fixes
  // the index ranges below: the knob draws from 0, the dimmer from 6, and so on up to the screen
  // from 36.
  std::string t = obj_header() + "POINT_COUNTS 28 0 0 42\n";
  for (const part* p : {&knob, &dimmer, &toggle, &button, &cover, &starter, &screen}) t += quad(*p);
  t += obj_quad_indices(7);
  // Both translation keys hold -0.75, so the knob stays put whatever its reference reads. Each
  // manipulator applies to the draws after it until the next one, so ATTR_manip_none is what keeps
  // the cover from inheriting the push button. The cockpit region counts as the sixth manipulator.
  t += "COCKPIT_REGION 0 0 1024 512\n"
       "ANIM_begin\n"
       "ANIM_trans -0.75 0 0 -0.75 0 0 0 1 sim/test/nothing\n"
       "ANIM_rotate 0 0 1 0 -360 0 360 sim/test/hdg\n"
       "ATTR_manip_wrap rotate_small 1 0 0 360 sim/test/hdg Heading bug\n"
       "TRIS 0 6\n"
       "ANIM_end\n"
       "ATTR_manip_drag_axis hand 1 0 0 0 1 sim/test/dimmer Panel lights\n"
       "TRIS 6 6\n"
       "ATTR_manip_toggle hand 1 0 sim/test/switch Battery\n"
       "TRIS 12 6\n"
       "ATTR_manip_push button 1 0 sim/test/button Test lights\n"
       "TRIS 18 6\n"
       "ATTR_manip_none\n"
       "TRIS 24 6\n"
       "ATTR_manip_command button sim/test/start Engine start\n"
       "TRIS 30 6\n"
       "ATTR_cockpit_region 0\n"
       "TRIS 36 6\n";
  return t;
}

struct command_count {
  int press = 0, hold = 0, release = 0;
};
// At file scope so that the command's actions can count without capturing the fixture.
command_count starter_count;

// Loads the panel and sets up the eye, then plays the mouse one frame at a time. The references
// point at the fixture's own floats, so a test sets a value, sends frames and reads the result.
// The click state lives outside the fixture and carries a held manipulator from one frame to the
// next.
class cockpit_panel : public obj_file_test {
 protected:
  void SetUp() override
  {
    // A current GL context has to exist before the matrix calls below and before the object is
    // loaded.
    gl = std::make_unique<gl_test_context>(view_w, view_h);
    if (!gl->ok()) GTEST_SKIP() << "no X display with GLX (run under xvfb-run -a)";
    ASSERT_TRUE(manager.loaded());
    // The panel text names these references and the command, so they are registered before it is
    // loaded.
    refs.push_back(std::make_unique<scoped_dataref>(register_float("sim/test/hdg", &hdg)));
    refs.push_back(std::make_unique<scoped_dataref>(register_float("sim/test/dimmer", &dim)));
    refs.push_back(std::make_unique<scoped_dataref>(register_float("sim/test/switch", &sw)));
    refs.push_back(std::make_unique<scoped_dataref>(register_int("sim/test/button", &btn)));
    start_cmd = cmnd.add_cmd("sim/test/start", "Engine start.");
    cmnd.set_actions(start_cmd, {[] { ++starter_count.press; }, [] { ++starter_count.hold; },
                                 [] { ++starter_count.release; }});
    put("cockpit/panel.obj", panel_text());
    obj = load("cockpit/panel.obj", load_cockpit_ok);
    ASSERT_NE(obj, nullptr) << log();
    // Five manipulators with an action and one for the screen. ATTR_manip_none adds no record.
    ASSERT_EQ(obj->manips.size(), 6u);

    glViewport(0, 0, view_w, view_h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The half height is 0.1 at a distance of 0.1, hence 0.8 at the panel 0.8 m away: 128 pixels
    // cover 1.6 m, which is 80 pixels per metre. A part 0.3 m wide is 24 pixels across.
    glFrustum(-0.1 * view_w / view_h, 0.1 * view_w / view_h, -0.1, 0.1, 0.1, 10.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0.0f, 0.0f, -0.8f);  // the pilot's eye 0.8 m in front of the panel

    xtim.smoothed_frame_period = 0.05f;
    // Clears any buttons, wheel steps and debug switches left from an earlier test.
    mnw = mnw_record{};
    help.text.clear();
  }
  void TearDown() override
  {
    // TearDown also runs when SetUp skipped or failed, and after tests that released the object
    // themselves, so obj may be null.
    if (obj) obj_release_kill(obj);
    mnw = mnw_record{};
  }

  // Window pixels of a point of the panel.
  static void window_of(float x, float y, float z, float out[2])
  {
    // Uses the matrices current at the call, so drawing code has to restore the modelview matrix
    // before a test asks for a point. An assertion failing here ends just this helper, not the
    // test.
    float mv[16], pr[16], wz;
    int vp[4];
    glGetFloatv(GL_MODELVIEW_MATRIX, mv);
    glGetFloatv(GL_PROJECTION_MATRIX, pr);
    glGetIntegerv(GL_VIEWPORT, vp);
    ASSERT_TRUE(gluProjectf(x, y, z, mv, pr, vp, &out[0], &out[1], &wz));
  }
  static void centre_of(const part& p, float out[2], float dx = 0.0f)
  {
    // dx shifts the point in metres on the panel, not in pixels.
    window_of((p.x0 + p.x1) / 2 + dx, (p.y0 + p.y1) / 2, p.z, out);
  }

  // One frame of the mouse at m.
  bool frame(const float m[2], int down, int went_down = 0, int went_up = 0, int wheel = 0)
  {
    // All mouse fields are written afresh each frame, so no edge or wheel step lasts into the next
    // one.
    mnw.mouse_is_down = down;
    mnw.mouse_went_down = went_down;
    mnw.mouse_went_up = went_up;
    mnw.wheel_count = wheel;
    // The cursor and the region start at values the tests do not expect, so a passing check shows
    // that the call wrote them.
    mnw.cursor_kind = 0;
    region = 7;
    return obj_cockpit_click(obj, 0, 0, 0, 0, 0, 0, m, st, region);
  }
  // The first frame of a press has both the button state and its going-down edge set; a held frame
  // has the state alone.
  void press(const float m[2]) { frame(m, 1, 1); }
  void release(const float m[2]) { frame(m, 0, 0, 1); }
  void click(const float m[2])
  {
    press(m);
    release(m);
  }

  // Members are destroyed in reverse order: the references go before the manager, and the GL
  // context goes last.
  std::unique_ptr<gl_test_context> gl;
  zvpm_manager_loaded manager;
  std::vector<std::unique_ptr<scoped_dataref>> refs;
  float hdg = 0.0f, dim = 0.0f, sw = 0.0f;
  int btn = 0;
  int32_t start_cmd = 0;
  obj_mod_struct* obj = nullptr;
  float st[2] = {};
  int32_t region = 0;
};

TEST_F(cockpit_panel, a_click_steps_the_heading_knob_round_and_the_wheel_turns_it_both_ways)
{
  float m[2];
  window_of(knob_x + 0.1f, 0.1f, 0.0f, m);  // off the knob's centre, so its turn matters
  // One step of 1 gives 360.5, which wraps to 0.5. The wheel then adds 2, and three steps back
  // from 2.5 reach -0.5, which wraps to 359.5.
  hdg = 359.5f;
  click(m);
  EXPECT_FLOAT_EQ(hdg, 0.5f);
  // Seen on the release frame, since each frame clears the cursor first.
  EXPECT_EQ(mnw.cursor_kind, 3);  // rotate_small while over it

  frame(m, 0, 0, 0, 2);
  EXPECT_FLOAT_EQ(hdg, 2.5f);
  EXPECT_EQ(mnw.wheel_count, 0);  // taken
  frame(m, 0, 0, 0, -3);
  EXPECT_FLOAT_EQ(hdg, 359.5f);
}

TEST_F(cockpit_panel, a_drag_moves_the_dimmer_along_its_axis_as_the_screen_shows_it)
{
  float m[2], one_metre_right[2];
  centre_of(dimmer, m);
  // The drag axis is 1 m long, so the distance between these two points, 80 pixels, is the full
  // travel from 0 to 1.
  centre_of(dimmer, one_metre_right, 1.0f);
  const float dx = one_metre_right[0] - m[0];

  press(m);  // at 0: the mouse stands at the start of the drag segment
  // 40 pixels along the axis and 20 across it: just the part along the axis counts, giving 0.5.
  const float half[2] = {m[0] + dx / 2, m[1] + 20};  // off the axis only across it
  EXPECT_FALSE(frame(half, 1));
  EXPECT_NEAR(dim, 0.5f, 1e-4f);
  // Three times the travel stops at 1, and one length to the left stops at 0.
  const float far_right[2] = {m[0] + 3 * dx, m[1]};
  frame(far_right, 1);
  EXPECT_FLOAT_EQ(dim, 1.0f);
  const float far_left[2] = {m[0] - dx, m[1]};
  frame(far_left, 1);
  EXPECT_FLOAT_EQ(dim, 0.0f);
  // Back at the halfway point the value is 0.5 again, so overshooting the ends has not shifted the
  // drag: the value follows from where the mouse is and is not summed up frame by frame.
  frame(half, 1);
  release(half);
  frame(far_right, 0);  // let go: moving no longer drags
  EXPECT_NEAR(dim, 0.5f, 1e-4f);
}

TEST_F(cockpit_panel, the_toggle_flips_on_every_press_and_a_value_between_turns_it_on)
{
  float m[2];
  centre_of(toggle, m);
  // Only a value equal to the on value turns off; 0.5 therefore goes to 1. The click includes the
  // release, which must not flip the switch back.
  const struct {
    float before, after;
  } cases[] = {{0.0f, 1.0f}, {1.0f, 0.0f}, {0.5f, 1.0f}};
  for (const auto& c : cases) {
    sw = c.before;
    click(m);
    EXPECT_EQ(sw, c.after) << c.before;
  }
}

TEST_F(cockpit_panel, the_push_button_behind_a_plain_cover_is_pressed_and_springs_back)
{
  float m[2];
  // The ray through the cover's centre at x 0.375 meets the button's plane at 0.375 x 0.8 / 0.6 =
  // 0.5, within the button's 0.3 to 0.6. The cover has no manipulator, so the search goes on to
  // what lies behind it.
  centre_of(cover, m);  // the cover is nearer the eye than the button
  press(m);
  EXPECT_EQ(btn, 1);
  EXPECT_EQ(mnw.cursor_kind, 18);
  // Holding the button leaves the value alone; the released value is written on the frame the
  // mouse goes up.
  frame(m, 1);
  EXPECT_EQ(btn, 1);
  release(m);
  EXPECT_EQ(btn, 0);
}

TEST_F(cockpit_panel, the_starter_runs_its_command_while_held_and_nothing_else_is_hit_meanwhile)
{
  float m[2], over_switch[2];
  centre_of(starter, m);
  centre_of(toggle, over_switch);
  press(m);
  EXPECT_EQ(starter_count.press, 1);
  // The press frame already runs one hold step, so two more held frames bring the count to 3.
  EXPECT_EQ(starter_count.hold, 1);
  EXPECT_EQ(cmnd.held_count[static_cast<size_t>(start_cmd)], 1);
  frame(m, 1);
  frame(over_switch, 1);  // dragged off: still held, the switch is not touched
  EXPECT_EQ(starter_count.hold, 3);
  EXPECT_EQ(starter_count.release, 0);
  // The release happens over the switch but still goes to the starter, which owns the mouse from
  // press to release.
  release(over_switch);
  EXPECT_EQ(starter_count.release, 1);
  EXPECT_EQ(cmnd.held_count[static_cast<size_t>(start_cmd)], 0);
  EXPECT_EQ(sw, 0.0f);
}

TEST_F(cockpit_panel, a_press_while_the_starter_is_still_held_lets_it_go_first)
{
  float m[2], over_switch[2];
  centre_of(starter, m);
  centre_of(toggle, over_switch);
  press(m);
  // A going-down edge arrives with no going-up edge before it. The starter is let go first, then
  // the same press is tested afresh and flips the switch.
  frame(over_switch, 1, 1);  // the release happened where clicks are not tested
  EXPECT_EQ(starter_count.release, 1);
  EXPECT_EQ(cmnd.held_count[static_cast<size_t>(start_cmd)], 0);
  EXPECT_EQ(sw, 1.0f);
}

TEST_F(cockpit_panel, the_screen_answers_with_its_region_and_texture_coordinates_and_a_knob_with_none)
{
  float m[2];
  // x = -0.9 + 0.75 x 1.9 and y = 0.3 + 0.75 x 0.3 both come to 0.525.
  window_of(0.525f, 0.525f, 0.0f, m);  // three quarters across, three quarters up the screen
  EXPECT_TRUE(frame(m, 0));
  EXPECT_EQ(region, 0);
  EXPECT_NEAR(st[0], 0.75f, 0.01f);
  EXPECT_NEAR(st[1], 0.75f, 0.01f);

  centre_of(toggle, m);
  EXPECT_FALSE(frame(m, 0));
  // A region of -2 says that no screen was hit, for a manipulator as well as for empty space.
  EXPECT_EQ(region, -2);
  // This lands at pixel row 64 + 0.9 x 80 = 136, above the view's 128 rows.
  window_of(0.0f, 0.9f, 0.0f, m);  // above everything
  EXPECT_FALSE(frame(m, 0));
  EXPECT_EQ(region, -2);
}

TEST_F(cockpit_panel, the_tooltip_shows_only_when_descriptions_are_on_and_the_view_allows)
{
  // The simulator's own setting, as the instructions window sets it.
  stg.show_descrips = 0;
  float m[2];
  centre_of(toggle, m);
  frame(m, 0);
  EXPECT_EQ(help.text, "");
  stg.show_descrips = 1;
  // The setting alone is not enough: with descriptions on, this view still gives no text. The help
  // text is empty from SetUp and is not cleared in between, so the first two frames must not have
  // written it.
  zoom.view_type = 18;
  frame(m, 0);
  EXPECT_EQ(help.text, "");
  zoom.view_type = 0;
  frame(m, 0);
  EXPECT_EQ(help.text, "Battery");
}

TEST_F(cockpit_panel, releasing_the_object_while_its_starter_is_held_forgets_it_and_lets_the_command_go)
{
  float m[2];
  centre_of(starter, m);
  press(m);
  obj_release_kill(obj);  // the aircraft goes away with the button down
  // Later frames pass obj on, and TearDown would otherwise release it a second time.
  obj = nullptr;
  frame(m, 1);  // would drag the forgotten manipulator
  EXPECT_EQ(starter_count.release, 1);
  EXPECT_EQ(cmnd.held_count[static_cast<size_t>(start_cmd)], 0);
  // The real release of the mouse comes after the command has been let go and must not end it
  // again.
  release(m);
  EXPECT_EQ(starter_count.release, 1);
}

TEST_F(cockpit_panel, a_command_that_releases_the_object_while_it_is_pressed_leaves_nothing_dangling)
{
  // Static, so the press action can reach the fixture's pointer without a capture.
  static obj_mod_struct** victim = nullptr;
  victim = &obj;
  // Replaces the press action alone; hold and release keep counting. The object is destroyed in
  // the middle of the click code's own press step, which must not touch the manipulator
  // afterwards.
  cmnd.set_press(start_cmd, [] {
    obj_release_kill(*victim);
    *victim = nullptr;
  });
  float m[2];
  centre_of(starter, m);
  press(m);
  EXPECT_EQ(obj, nullptr);
  EXPECT_EQ(starter_count.hold, 0);  // no hold step on a forgotten manipulator
  frame(m, 1);
  // The release comes with the next frame, not inside the press that destroyed the object.
  EXPECT_EQ(starter_count.release, 1);  // the orphaned command is let go
  release(m);
  EXPECT_EQ(starter_count.release, 1);
}

TEST_F(cockpit_panel, a_reload_in_place_forgets_the_held_manipulator)
{
  float m[2];
  centre_of(dimmer, m);
  press(m);
  // The reload keeps the record's address but rebuilds its contents, so an unchanged pointer does
  // not prove that the held manipulator is still valid.
  obj_mod_struct* again = load("cockpit/panel.obj", load_cockpit_ok | load_force_reload);
  ASSERT_EQ(again, obj);
  // The reload took a reference of its own; the fixture keeps the first.
  obj_release_kill(again);
  // 40 pixels are half the dimmer's travel, so a drag still alive would set 0.5.
  const float moved[2] = {m[0] + 40, m[1]};
  frame(moved, 1);
  EXPECT_EQ(dim, 0.0f);
}

// Draws the panel in flat colours, one per manipulator, posed as the
// probe poses it.
void draw_panel(const obj_mod_struct& o)
{
  // The first colour is for geometry without a manipulator; manipulator k takes entry k + 1.
  static const float colours[][3] = {{0.3f, 0.3f, 0.3f}, {0.9f, 0.6f, 0.1f}, {0.2f, 0.6f, 0.9f},
                                     {0.1f, 0.8f, 0.2f}, {0.9f, 0.1f, 0.1f}, {0.9f, 0.9f, 0.2f},
                                     {0.1f, 0.2f, 0.4f}};
  glClearColor(0.05f, 0.05f, 0.05f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  // Paired with the pop at the end, so the eye's matrix is unchanged when the click is tested
  // after drawing.
  glPushMatrix();
  // Negative means no manipulator, which holds until the first manipulator command.
  int32_t manip = -1;
  const float* data = o.pool.data.data();
  // Only the first level is drawn, which is enough because the panel text declares none.
  for (const vec_act_struct& c : o.lods->cmds) {
    switch (c.cmd) {
      case obj_cmd_manip:
        manip = c.argi(0);
        break;
      case obj_cmd_anim_push:
        glPushMatrix();
        break;
      case obj_cmd_anim_pop:
        glPopMatrix();
        break;
      case obj_cmd_anim_translate: {
        // One reference value drives all three axes, each through its own key table.
        const obj_animation_struct& a = o.anims[static_cast<size_t>(c.argi(0))];
        const double v = obj_anim_value(a);
        glTranslatef(static_cast<float>(obj_anim_key_eval(a.key_tables[0], v)),
                     static_cast<float>(obj_anim_key_eval(a.key_tables[1], v)),
                     static_cast<float>(obj_anim_key_eval(a.key_tables[2], v)));
        break;
      }
      case obj_cmd_anim_rotate: {
        const obj_animation_struct& a = o.anims[static_cast<size_t>(c.argi(0))];
        glRotatef(static_cast<float>(obj_anim_key_eval(a.key_tables[0], obj_anim_value(a))), a.axis[0], a.axis[1],
                  a.axis[2]);
        break;
      }
      case obj_cmd_tris: {
        // The toggle is manipulator 2 and takes entry 3, the green one.
        const float* col = colours[manip < 0 ? 0 : 1 + manip % 6];
        glColor3fv(col);
        glBegin(GL_TRIANGLES);
        // The command's arguments are the first index and the index count. Each index is scaled by
        // the floats in a vertex, whose position comes first.
        for (int32_t k = 0; k < c.argi(1); ++k)
          glVertex3fv(data + o.pool.indices[static_cast<size_t>(c.argi(0) + k)] * obj_floats_per_vt);
        glEnd();
        break;
      }
      default:
        break;
    }
  }
  glPopMatrix();
  // Drawing has to be complete before the pixels are read back.
  glFinish();
}

TEST_F(cockpit_panel, a_click_found_by_its_colour_on_screen_flips_the_switch_it_lands_on)
{
  // Turns the knob away from its rest position before it is drawn.
  hdg = 30.0f;
  draw_panel(*obj);
  const auto px = gl->read_pixels(0, 0, view_w, view_h);
  // The toggle's colour (manipulator 2: green): the middle of its pixels
  // is where the pilot would click.
  long sx = 0, sy = 0, n = 0;
  for (int y = 0; y < view_h; ++y)
    for (int x = 0; x < view_w; ++x) {
      // Rows follow one another without gaps, at four bytes per pixel.
      const unsigned char* p = &px[(static_cast<size_t>(y) * view_w + x) * 4];
      // The toggle's green comes out near 26, 204, 51. No other panel colour nor the background
      // has green above 180 with red below 60.
      if (p[0] < 60 && p[1] > 180 && p[2] < 100) sx += x, sy += y, ++n;
    }
  // The toggle covers about 24 x 24 = 576 pixels, so 100 leaves room for edges and also guards the
  // divisions below.
  ASSERT_GT(n, 100);
  // Half a pixel moves from a pixel's index to its middle: columns 120 to 143 average 131.5, and
  // 132 is the toggle's centre, 128 + 0.05 x 80.
  const float m[2] = {static_cast<float>(sx) / n + 0.5f, static_cast<float>(sy) / n + 0.5f};
  click(m);
  EXPECT_EQ(sw, 1.0f);
}

// The manipulator steps with rays left out: what a press, a held frame and
// a release do to data references and commands.
class manip_steps : public ::testing::Test {
 protected:
  void SetUp() override
  {
    ASSERT_TRUE(manager.loaded());
    refs.push_back(std::make_unique<scoped_dataref>(register_float("sim/test/a", &a)));
    refs.push_back(std::make_unique<scoped_dataref>(register_float("sim/test/b", &b)));
    refs.push_back(std::make_unique<scoped_dataref>(register_int("sim/test/i", &i)));
    pos = cmnd.add_cmd("sim/test/up", "Up.");
    neg = cmnd.add_cmd("sim/test/down", "Down.");
    // Each action adds to the log, so one string shows both the calls and their order: P+ and P-
    // are press and release of the first command, p is its hold step, and N and n stand for the
    // second.
    for (int32_t c : {pos, neg})
      cmnd.set_actions(c, {[this, c] { log += c == pos ? "P+" : "N+"; }, [this, c] { log += c == pos ? "p" : "n"; },
                           [this, c] { log += c == pos ? "P-" : "N-"; }});
  }
  obj_manipulation_struct make(int32_t kind, float v1, float v2, float v3 = 0, float v4 = 0,
                               const char* ref = "sim/test/a")
  {
    obj_manipulation_struct m;
    m.kind = kind;
    m.dref1 = data_ref(ref);
    m.dref2 = data_ref("sim/test/b");
    // What the values mean depends on the kind. Delta and wrap take click step, rate while held,
    // low end and high end; the two-way drag takes a range for each reference.
    m.val1 = v1, m.val2 = v2, m.val3 = v3, m.val4 = v4;
    m.cmd1 = pos, m.cmd2 = neg;
    return m;
  }

  zvpm_manager_loaded manager;
  std::vector<std::unique_ptr<scoped_dataref>> refs;
  float a = 0.0f, b = 0.0f;
  int i = 0;
  int32_t pos = 0, neg = 0;
  std::string log;
  obj_click_state s;
  const float no_axis[2] = {};
};

TEST_F(manip_steps, delta_and_wrap_clicks_stay_in_range_or_go_round)
{
  const struct {
    int32_t kind;
    float step, lo, hi, before, after;
  } cases[] = {
      {manip_delta, 1, 0, 10, 10, 10},  {manip_delta, 1, 0, 10, 3, 4},   {manip_delta, -1, 0, 10, 0, 0},
      {manip_wrap, 1, 0, 360, 359.5f, 0.5f}, {manip_wrap, -1, 0, 360, 0.5f, 359.5f},
      {manip_wrap, 1, 10, 10, 4, 4},  // no range: nothing happens
      {manip_wrap, 1, 20, 10, 4, 4},
  };
  const float mouse[2] = {};
  for (const auto& c : cases) {
    obj_manipulation_struct m = make(c.kind, c.step, 0, c.lo, c.hi);
    a = c.before;
    manip_press(s, m, nullptr, mouse, no_axis);
    // Each case lets go, so the next press starts with nothing held.
    manip_release(s);
    EXPECT_NEAR(a, c.after, 1e-3f) << c.kind << " " << c.before;
  }
  // Far outside the range the wrap still ends, inside it.
  obj_manipulation_struct m = make(manip_wrap, 1, 0, 0, 360);
  // Near 3e30 neighbouring floats lie about 3e23 apart, so taking off 360 changes nothing and a
  // loop of subtractions would never finish.
  a = 3e30f;
  manip_press(s, m, nullptr, mouse, no_axis);
  EXPECT_GE(a, 0.0f);
  EXPECT_LE(a, 360.0f);
}

TEST_F(manip_steps, a_held_delta_moves_at_its_rate_and_a_wrap_past_its_end)
{
  const float mouse[2] = {};
  obj_manipulation_struct d = make(manip_delta, 1, 2, 0, 10);
  // The press steps 3 to 4, then ten frames of 0.05 s at 2 per second add 1 more.
  a = 3;
  manip_press(s, d, nullptr, mouse, no_axis);
  for (int k = 0; k < 10; ++k) manip_drag(s, mouse, 0.05f);
  manip_release(s);
  EXPECT_NEAR(a, 5.0f, 1e-4f);

  obj_manipulation_struct w = make(manip_wrap, 0, 100, 0, 360);
  // With a click step of 0 the press changes nothing; 0.2 s at 100 per second gives 370, which
  // wraps to 10.
  a = 350;
  manip_press(s, w, nullptr, mouse, no_axis);
  manip_drag(s, mouse, 0.2f);
  EXPECT_NEAR(a, 10.0f, 1e-3f);
}

TEST_F(manip_steps, integer_references_take_the_nearest_whole_value)
{
  // The second value is the one written at the press: 2.7 rounds to 3, where cutting off the
  // fraction would give 2.
  obj_manipulation_struct m = make(manip_push, 0, 2.7f, 0, 0, "sim/test/i");
  const float mouse[2] = {};
  manip_press(s, m, nullptr, mouse, no_axis);
  EXPECT_EQ(i, 3);
}

TEST_F(manip_steps, a_two_way_drag_follows_the_mouse_on_both_references)
{
  obj_manipulation_struct m = make(manip_drag_xy, 0, 1, 0, 1);
  // The axis holds the pixels that span each full range. Moving 25 pixels both ways adds 25 / 100
  // to the first reference and 25 / 50 to the second.
  m.axis[0] = 100;
  m.axis[1] = 50;
  a = b = 0.5f;
  const float at[2] = {300, 200};
  manip_press(s, m, nullptr, at, no_axis);
  const float moved[2] = {325, 225};
  manip_drag(s, moved, 0.02f);
  EXPECT_FLOAT_EQ(a, 0.75f);
  EXPECT_FLOAT_EQ(b, 1.0f);

  obj_manipulation_struct flat = make(manip_drag_xy, 0, 1, 0, 1);  // no screen length: no change, no NaN
  manip_press(s, flat, nullptr, at, no_axis);
  manip_drag(s, moved, 0.02f);
  EXPECT_FLOAT_EQ(a, 0.75f);
}

TEST_F(manip_steps, a_command_axis_holds_the_side_the_mouse_is_dragged_to)
{
  obj_manipulation_struct m = make(manip_command_axis, 0, 0);
  // The axis is 100 pixels long on screen, and 11 pixels to either side are enough to engage a
  // command.
  const float at[2] = {100, 100}, screen_axis[2] = {100, 0};  // the mouse in the middle
  manip_press(s, m, nullptr, at, screen_axis);
  const float right[2] = {111, 100}, left[2] = {89, 100}, middle[2] = {100, 100};
  manip_drag(s, right, 0.02f);
  manip_drag(s, right, 0.02f);
  manip_drag(s, left, 0.02f);
  manip_drag(s, middle, 0.02f);
  manip_drag(s, left, 0.02f);
  manip_release(s);
  // Right gives P+p and then p; left lets the first command go before starting the second, P-N+n;
  // the middle ends it with N-; left again starts it anew, and the release ends it. The two
  // commands are never held together.
  EXPECT_EQ(log, "P+ppP-N+nN-N+nN-");
}

TEST_F(manip_steps, the_hold_rate_grows_from_the_frame_time_to_four_times_it)
{
  obj_manipulation_struct m = make(manip_command, 0, 0);
  const float mouse[2] = {};
  // manip_press takes no frame time, so its first hold step uses this global one, while the drags
  // are given theirs.
  xtim.smoothed_frame_period = 0.1f;
  manip_press(s, m, nullptr, mouse, no_axis);  // 0.1 s held
  EXPECT_NEAR(cmnd.hold_step, 0.1f, 1e-6f);
  for (int k = 0; k < 8; ++k) manip_drag(s, mouse, 0.1f);  // 0.9 s
  EXPECT_NEAR(cmnd.hold_step, 0.1f, 1e-6f);
  // The checks fit a factor of 1 for the first second that rises to 4 at two seconds: at 1.5 s it
  // is 1 + 3 x 0.5 = 2.5, and at 2.5 s it stays at 4.
  for (int k = 0; k < 6; ++k) manip_drag(s, mouse, 0.1f);  // 1.5 s
  EXPECT_NEAR(cmnd.hold_step, 0.25f, 1e-4f);
  for (int k = 0; k < 10; ++k) manip_drag(s, mouse, 0.1f);  // 2.5 s
  EXPECT_NEAR(cmnd.hold_step, 0.4f, 1e-4f);
  manip_release(s);
  EXPECT_EQ(cmnd.held_count[static_cast<size_t>(pos)], 0);
}

}  // namespace
