// The generic knobs, switches, trigger and radio frequency areas: their
// steps, wraps, presses and cursors, driven by a mouse placed by hand.
#include "panel/gen_controls.h"

#include <gtest/gtest.h>

#include <cstring>

#include "cmnd/cmnd.h"
#include "panel/ins_enum.h"
#include "panel/inst_class.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "support/zvpm_manager.h"
#include "ui/mbar.h"
#include "ui/wins.h"
#include "veh/veh.h"

namespace {

// Each group of digits wraps by itself and carries nothing over: com 13697 on knob 0 goes from 136
// to 118 and keeps 97, while knob 1 turns 97 into 00 and leaves 136 alone. Com fractions sit on a
// 25 kHz grid written without its last digit, hence 00, 02, 05. A direction of 0 still snaps,
// which takes nav 11033 to 11035.
TEST(GenRadiofreq, KnobsStepWrapAndSnapToTheChannelGrid)
{
  enum { com, nav, adf, xpdr, adf3 };
  // For xpdr, digits picks the digit counted from the left: 4 turns the units of 7777, which wrap
  // after 7 to give 7770, and 1 turns the thousands of 1200 down to 200.
  struct row {
    int type, digits, freq, knob, dir, want;
  } rows[] = {
      {com, 0, 13697, 0, 1, 11897},  {com, 0, 13697, 1, 1, 13600}, {com, 0, 11800, 1, -1, 11897},
      {com, 0, 12300, 1, 1, 12302},  {com, 0, 12302, 1, 1, 12305}, {com, 0, 12300, 1, -1, 12397},
      {com, 0, 11800, 0, -1, 13600}, {nav, 0, 11795, 0, 1, 10895}, {nav, 0, 11795, 1, 1, 11700},
      {nav, 0, 11033, 1, 1, 11040},  {nav, 0, 11033, 0, 0, 11035}, {xpdr, 4, 7777, 0, 1, 7770},
      {xpdr, 1, 1200, 0, -1, 200},   {adf, 3, 1750, 0, 1, 751},    {adf, 1, 345, 0, -1, 245},
      {adf3, 0, 345, 2, 1, 346},     {adf3, 0, 395, 1, 1, 305},    {adf3, 0, 5, 0, -1, 905},
  };
  for (const row& r : rows)
    EXPECT_EQ(gen_radiofreq_tune(r.type, r.digits, r.freq, r.knob, r.dir), r.want)
        << r.type << " " << r.freq << " knob " << r.knob << " dir " << r.dir;
}

// Mouse, window, menu and clock are globals, so they are set before each test and gen_control_kind
// is called directly, once per frame. Except in the radio test, value is both the registered
// dataref and the control's input, so what one frame stores is what the next one reads.
class GenControls : public ::testing::Test {
 protected:
  void SetUp() override
  {
    saved_frame = xtim.frame_period;
    // A fixed frame time makes held turns exact: a rate of 10 per second moves the value by 1 each
    // frame.
    xtim.frame_period = 0.1f;
    // With the window origin at zero, mouse coordinates in the tests read as offsets from the
    // instrument's centre.
    wins.org_x = wins.org_y = 0.0f;
    wins.draw_dy = 1000;
    mbar.open_menu = -1;
    mnw.mouse_went_down = mnw.mouse_is_down = mnw.mouse_held_quarter = 0;
    mnw.cursor_kind = 0;
  }
  void TearDown() override
  {
    veh.clear();
    // inst was set up from veh[0], so it is reset together with the vehicle list and no
    // per-instrument state reaches the next test.
    inst = inst_class{};
    xtim.frame_period = saved_frame;
    mnw.mouse_went_down = mnw.mouse_is_down = mnw.mouse_held_quarter = 0;
  }
  // One record driven by test/gen/v, outputs lo..hi over inputs lo..hi.
  veh_panl_class& build(int type, float lo, float hi)
  {
    veh_panl_class r;
    r.ins_type = type;
    std::strncpy(r.dataref_use, "test/gen/v", sizeof r.dataref_use - 1);
    // Two key frames whose outputs equal their inputs make the mapping an identity, so expected
    // values can be compared with the dataref directly. The one segment between them takes
    // kf_power[0], and 1 keeps it linear.
    r.kf_count = 2;
    r.kf_input[0] = r.kf_output[0] = lo;
    r.kf_input[1] = r.kf_output[1] = hi;
    r.kf_power[0] = 1.0f;
    r.click_rad = 20.0f;
    // The record has to be in the panel before init_inst_for_plane runs on it. The tests also
    // register test/gen/v before they call this.
    veh.assign(1, veh_class{});
    veh[0].panl.push_back(r);
    inst.init_inst_for_plane(&veh[0]);
    inst.set_ins(0);
    inst.ins_size = 1.0f;
    // Tests go on editing the record through this reference. The edits count from the next frame,
    // because frame() passes the same record again. Another build() would replace the vehicle and
    // leave the reference dangling.
    return veh[0].panl[0];
  }
  // One frame with the mouse at (x, y); click: the button went down now.
  void frame(float x, float y, bool click, bool down)
  {
    mnw.mouse_x = x;
    mnw.mouse_y = y;
    mnw.mouse_went_down = click ? 1 : 0;
    mnw.mouse_is_down = down ? 1 : 0;
    // Cleared each time, so a cursor seen after the call was chosen by this very frame.
    mnw.cursor_kind = 0;
    gen_control_kind(0, veh[0].panl[0], value, 0, 1);
  }
  void click(float x, float y) { frame(x, y, true, true); }

  // As a fixture member it outlives the scoped_dataref local to each test, so the registration is
  // undone while the manager still exists.
  const zvpm_manager_loaded manager;
  float value = 0.0f;
  float saved_frame = 0.0f;
};

// The sign of x + y picks the direction: positive steps up with cursor 11, negative steps down
// with cursor 10, and zero, as at (5, -5), does neither. A step drops the fraction, so 2.7 gives 3
// or 1 where rounding would give 4 or 2. At 0 and 5 the value stops instead of wrapping, yet the
// cursor still shows.
TEST_F(GenControls, RotaryStepsToWholePositionsWithinItsRange)
{
  ASSERT_TRUE(manager.loaded());
  scoped_dataref ref(register_float("test/gen/v", &value));
  build(inst_gen_rotary, 0.0f, 5.0f);
  struct row {
    float from, x, y, want;
    int cursor;
  } rows[] = {{2.7f, 5, 5, 3, 11}, {2.7f, -5, -5, 1, 10}, {0, -5, -5, 0, 10}, {5, 5, 5, 5, 11}, {3, 5, -5, 3, 0}};
  for (const row& r : rows) {
    value = r.from;
    click(r.x, r.y);
    EXPECT_FLOAT_EQ(value, r.want) << r.from << " at " << r.x << "," << r.y;
    EXPECT_EQ(mnw.cursor_kind, r.cursor);
  }
  value = 2.0f;
  // 30 lies beyond the click_rad of 20 that build() sets, so even a real press is ignored.
  click(30.0f, 30.0f);
  EXPECT_FLOAT_EQ(value, 2.0f) << "outside the box";
}

TEST_F(GenControls, PushCyclesAndMomentaryFollowsTheButton)
{
  ASSERT_TRUE(manager.loaded());
  scoped_dataref ref(register_float("test/gen/v", &value));
  veh_panl_class& r = build(inst_gen_rotary, 0.0f, 3.0f);
  // Type 3 has no up and down halves: the same spot is pressed four times, and the step past the
  // upper key frame, 3, returns to 0.
  r.rotary_type = 3;
  value = 0.0f;
  for (float want : {1.0f, 2.0f, 3.0f, 0.0f}) {
    click(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(value, want);
  }
  r.rotary_type = 4;
  r.digits = 2;
  value = 0.0f;
  click(1.0f, 1.0f);
  EXPECT_FLOAT_EQ(value, 1.0f) << "pressed shows digits - 1";
  // Storing the pressed value a second time would look the same as storing nothing. The odd 0.5
  // tells the two apart, since a write on the held frame would turn it back into 1.
  value = 0.5f;
  frame(1.0f, 1.0f, false, true);
  EXPECT_FLOAT_EQ(value, 0.5f) << "held, nothing further is stored";
  frame(1.0f, 1.0f, false, false);
  EXPECT_FLOAT_EQ(value, 0.0f) << "released";
}

TEST_F(GenControls, RotaryRheostatSnapsToItsGridWithoutAClick)
{
  ASSERT_TRUE(manager.loaded());
  scoped_dataref ref(register_float("test/gen/v", &value));
  veh_panl_class& r = build(inst_gen_rotary, 0.0f, 5.0f);
  r.rotary_type = 6;
  r.rhe_step1 = 0.5f;
  value = 0.7f;
  // The pointer is far outside the click box and no button is down, so the change can come only
  // from the snap: 0.7 is 1.4 steps of 0.5 and settles on one step.
  frame(500.0f, 500.0f, false, false);
  EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(GenControls, TwoWayRheostatWaitsAQuarterSecondOneWayDoesNot)
{
  ASSERT_TRUE(manager.loaded());
  scoped_dataref ref(register_float("test/gen/v", &value));
  veh_panl_class& r = build(inst_gen_rheostat, 0.0f, 100.0f);
  // rhe_step1 is added once per click, while rhe_step2 is a rate per second for a held button. At
  // 0.1 s per frame both come to 1 here, so the frame-by-frame checks show which of them acted.
  r.rhe_step1 = 1.0f;
  r.rhe_step2 = 10.0f;
  value = 50.0f;
  click(5.0f, 5.0f);
  EXPECT_FLOAT_EQ(value, 51.0f);
  frame(5.0f, 5.0f, false, true);
  EXPECT_FLOAT_EQ(value, 51.0f) << "not yet held past a quarter second";
  // Nothing in the fixture advances this flag, so the hold time is simulated by setting it, and it
  // must be cleared by hand before the next press.
  mnw.mouse_held_quarter = 1;
  frame(5.0f, 5.0f, false, true);
  EXPECT_FLOAT_EQ(value, 52.0f) << "10 per second over a 0.1 s frame";
  mnw.mouse_held_quarter = 0;
  click(-5.0f, -5.0f);
  EXPECT_FLOAT_EQ(value, 51.0f) << "the lower-left half turns down";

  // Switching the kind in place keeps the value at 51, and the quarter-second flag stays 0 from
  // here on, so the held turn below cannot owe anything to it.
  r.ins_type = inst_gen_rheostat_oneway;
  click(-5.0f, -5.0f);
  EXPECT_FLOAT_EQ(value, 52.0f) << "one way only, whichever half";
  frame(-5.0f, -5.0f, false, true);
  EXPECT_FLOAT_EQ(value, 53.0f) << "continuous from the next frame";
  frame(-5.0f, -5.0f, false, false);
  // The button is down over the knob but did not go down there in this frame, as when a press made
  // elsewhere is dragged in. The release frame before it ended the earlier hold.
  frame(-5.0f, -5.0f, false, true);
  EXPECT_FLOAT_EQ(value, 53.0f) << "a new hold needs a new click";
}

TEST_F(GenControls, WrappingRheostatAndDeadCentre)
{
  ASSERT_TRUE(manager.loaded());
  scoped_dataref ref(register_float("test/gen/v", &value));
  veh_panl_class& r = build(inst_gen_rheostat, 0.0f, 360.0f);
  r.rhe_step1 = 10.0f;
  r.wrap_rheo = 1;
  value = 355.0f;
  // 355 + 10 = 365, and taking off the span of 360 gives 5. Stopping at the upper key frame would
  // have left 360.
  click(5.0f, 5.0f);
  EXPECT_FLOAT_EQ(value, 5.0f);
  // For a rheostat, offset is the size of the dead centre. A point 2 right and 2 up is about 2.8
  // away, still inside 3.
  r.offset = 3.0f;
  mnw.cursor_kind = 0;
  click(2.0f, 2.0f);
  EXPECT_FLOAT_EQ(value, 5.0f) << "the dead centre does not turn";
  EXPECT_EQ(mnw.cursor_kind, 0) << "nor change the cursor";
  // mnw is shared by the whole program, so a press that is ignored here must still be visible to
  // whatever runs afterwards.
  EXPECT_EQ(mnw.mouse_went_down, 1) << "the mouse flags come back";
}

// The pointer only hovers, so the cursor is chosen without a press. Cursor 7 has a separate shape
// for each direction, 10 below and 11 above the diagonal, while 16 gives the single shape 19.
TEST_F(GenControls, CustomCursorKeepsTheChosenTurn)
{
  ASSERT_TRUE(manager.loaded());
  scoped_dataref ref(register_float("test/gen/v", &value));
  veh_panl_class& r = build(inst_gen_rheostat, 0.0f, 100.0f);
  r.custom_cursor = 7;  // ROT_BIG
  r.click_rad = 5.0f;
  frame(-2.0f, -2.0f, false, false);
  EXPECT_EQ(mnw.cursor_kind, 10);
  frame(2.0f, 2.0f, false, false);
  EXPECT_EQ(mnw.cursor_kind, 11);
  r.custom_cursor = 16;  // HANDLE
  frame(2.0f, 2.0f, false, false);
  EXPECT_EQ(mnw.cursor_kind, 19);
}

TEST_F(GenControls, TriggerHoldsItsCommandWhilePressed)
{
  ASSERT_TRUE(manager.loaded());
  scoped_dataref ref(register_float("test/gen/v", &value));
  const int32_t cmd = cmnd.find_or_add("test/gen/trigger", "a test trigger");
  int presses = 0, holds = 0, releases = 0;
  float last_step = 0.0f;
  cmnd.set_press(cmd, [&] { ++presses; });
  cmnd.set_hold(cmd, [&] {
    ++holds;
    // The step is read inside the handler, while the hold is being delivered, and checked after
    // the frames have run.
    last_step = cmnd.hold_step;
  });
  cmnd.set_release(cmd, [&] { ++releases; });
  // The record is put together by hand because a trigger is tied to a command through cmdstring,
  // where build() fills in a dataref and key frames.
  veh_panl_class r;
  r.ins_type = inst_gen_trigger;
  std::strncpy(r.cmdstring, "test/gen/trigger", sizeof r.cmdstring - 1);
  r.click_rad = 10.0f;
  veh.assign(1, veh_class{});
  veh[0].panl.push_back(r);
  inst.init_inst_for_plane(&veh[0]);
  inst.set_ins(0);
  inst.ins_size = 1.0f;
  click(1.0f, 1.0f);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(cmnd.held_count[static_cast<size_t>(cmd)], 1);
  for (int i = 0; i < 5; ++i) frame(1.0f, 1.0f, false, true);
  EXPECT_EQ(presses, 1);
  // The frame of the press already counts as a hold, so one click and five held frames make 6.
  EXPECT_EQ(holds, 6);
  EXPECT_GT(last_step, 0.0f);
  frame(1.0f, 1.0f, false, false);
  EXPECT_EQ(releases, 1);
  // held_count must come back to 0, or the command would still count as held after the button is
  // up.
  EXPECT_EQ(cmnd.held_count[static_cast<size_t>(cmd)], 0);
}

TEST_F(GenControls, RadioFrequencyAreaStoresOnlyOnAClick)
{
  ASSERT_TRUE(manager.loaded());
  int freq = 11033;
  // The dataref is the integer freq, while the control is handed the fixture's float value. The
  // two are not linked, so the test copies the new frequency into value before each further click.
  scoped_dataref ref(register_int("test/gen/f", &freq));
  veh_panl_class r;
  r.ins_type = inst_gen_radiofreq;
  // Type 1 is nav, as in the table of the first test, so 11033 clicked up goes to 11040 here too.
  r.radio_type = 1;
  std::strncpy(r.dataref_use, "test/gen/f", sizeof r.dataref_use - 1);
  veh.assign(1, veh_class{});
  veh[0].panl.push_back(r);
  inst.init_inst_for_plane(&veh[0]);
  inst.set_ins(0);
  inst.ins_size = 1.0f;
  value = 11033.0f;
  frame(3.0f, 3.0f, false, false);
  EXPECT_EQ(freq, 11033) << "the snapped value is not stored without a click";
  click(3.0f, 3.0f);
  EXPECT_EQ(freq, 11040) << "inner knob up";
  value = 11040.0f;
  // Distance from the centre picks the knob: at 3 the fraction turns, at 12 the whole megahertz
  // does, adding 100 to the stored number.
  click(12.0f, 12.0f);
  EXPECT_EQ(freq, 11140) << "outer knob up";
  value = 11140.0f;
  click(3.0f, -3.0f);
  EXPECT_EQ(freq, 11140) << "on the diagonal nothing turns";
}

}  // namespace

#include "panel/gen_display_kinds.h"

namespace {

// The yellow limits themselves belong to the normal band: 20 and 80 both give 0.2. Past them the
// shade is 0.5, and beyond the red limits 0.8. The shade is the height at which ins_pie samples
// its colour strip.
TEST(GenPie, ShadeFollowsTheRawValuesBands)
{
  veh_panl_class r;
  r.lo_red_val = 10.0f;
  r.lo_yel_val = 20.0f;
  r.hi_yel_val = 80.0f;
  r.hi_red_val = 90.0f;
  struct row {
    float u, shade;
  } rows[] = {{5, 0.8f}, {15, 0.5f}, {20, 0.2f}, {50, 0.2f}, {80, 0.2f}, {85, 0.5f}, {95, 0.8f}};
  for (const row& c : rows) EXPECT_FLOAT_EQ(gen_pie_shade(r, c.u), c.shade) << c.u;
}

TEST(GenText, ControlBytesStartRunsInTheirStyle)
{
  // The literal is split because a hex escape takes in every hex digit after it, so \x02 followed
  // directly by D and E would be read as one number. The length of 11 counts the bytes A to G with
  // their four control bytes.
  const auto runs = gen_text_runs(-1, std::string("ABC\x02" "DE\x01\x03" "F\x81G", 11));
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].text, "ABC");
  EXPECT_EQ(runs[0].style, 0);
  EXPECT_EQ(runs[1].text, "DE");
  EXPECT_EQ(runs[1].style, 1);
  EXPECT_EQ(runs[2].text, "F") << "two control bytes in a row draw nothing between them";
  EXPECT_EQ(runs[2].style, 2);
  EXPECT_EQ(runs[3].text, "G") << "a byte above 127 is a style code";
  // A style is its control byte less one, so 0x81, or 129, gives 128. The byte has to be read as
  // unsigned, as a signed char would make it negative.
  EXPECT_EQ(runs[3].style, 128);
}

}  // namespace

#include "panel_fixture.h"
#include "panel/gen_ins_update.h"
#include "panel/ins_families.h"

namespace {

// Unlike the tests above, these run on panel_test with real images and, where a display exists,
// real pixels. The order is generic() for the record, then its fields and image files, then
// make_current().
class GenDrawn : public panel_test {
 protected:
  void TearDown() override
  {
    mnw.mouse_went_down = mnw.mouse_is_down = 0;
    panel_test::TearDown();
  }
  veh_panl_class& generic(int type, const char* image, const char* use)
  {
    veh_panl_class r;
    r.ins_type = type;
    std::strncpy(r.pngfile, image, sizeof r.pngfile - 1);
    std::strncpy(r.dataref_use, use, sizeof r.dataref_use - 1);
    r.ins_x = r.ins_y = 100.0f;
    acf().panl.push_back(r);
    finish();
    return acf().panl[0];
  }
  void make_current()
  {
    acf().init_panel();
    inst.init_inst_for_plane(&acf());
    inst.set_ins(0);
    inst.ins_size = 1.0f;
    inst.pass = panel_pass_panel;
    inst.draw_base = 1;
    inst.draw_lit = 1;
    // The origin equals the record's position, so the instrument's centre is at pixel (100, 100).
    wins.org_x = wins.org_y = 100.0f;
    wins.draw_dy = 1000;
    mbar.open_menu = -1;
    colr.slots[0][0] = colr.slots[0][1] = colr.slots[0][2] = 1.0f;
  }
};

TEST_F(GenDrawn, APieFillsItsSectorInItsBandsColour)
{
  if (!gl) GTEST_SKIP() << "no display";
  // The colour strip: green low (the normal 20 %), red high.
  test_image strip(4, 10, 4);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 4; ++x) {
      std::uint8_t* p = strip.at(x, y);
      // The strip is sampled from the bottom up: shade 0.2 falls on file row 8, which is green,
      // and 0.8 on row 2, which is red.
      const bool low = y >= 5;  // file rows top down
      p[0] = low ? 0 : 255;
      p[1] = low ? 255 : 0;
      p[3] = 255;
    }
  veh_panl_class& r = generic(inst_gen_pie, "pie", "");
  r.kf_count = 0;
  r.click_rad = 40.0f;
  r.lo_red_val = -1.0f;
  r.hi_red_val = 1.0f;
  r.hi_yel_val = 1.0f;
  write_test_png(dir.path() / "Aircraft/T/cockpit/generic/pie-2.png", strip);
  png("Aircraft/T/cockpit/generic/pie-1.png", 8, 8, {0, 0, 0, 255});
  make_current();
  glClear(GL_COLOR_BUFFER_BIT);
  // The layer counts from 0, so 1 is the strip in pie-2.png. Angles run clockwise from straight
  // up, followed by the outer and the inner radius.
  ins_pie(1, 0.2f, 0.0f, 90.0f, 40.0f, 0.0f, 0);
  auto px = gl->read_pixels(0, 0, gl->width(), gl->height());
  // Rows come back bottom first, so y grows upward as it does for the mouse.
  const auto at = [&](int x, int y) { return &px[(static_cast<std::size_t>(y) * gl->width() + x) * 4]; };
  EXPECT_GT(at(115, 115)[1], 200) << "inside the quarter from 12 to 3 o'clock, in the normal colour";
  EXPECT_LT(at(85, 115)[1], 50) << "not left of 12 o'clock";
  EXPECT_LT(at(115, 85)[1], 50) << "nor below 3 o'clock";
  glClear(GL_COLOR_BUFFER_BIT);
  ins_pie(1, 0.8f, 0.0f, 360.0f, 30.0f, 10.0f, 0);
  px = gl->read_pixels(0, 0, gl->width(), gl->height());
  EXPECT_GT(at(100, 120)[0], 200) << "a ring, in the warning colour";
  EXPECT_LT(at(100, 100)[0], 50) << "hollow inside its inner radius";
}

TEST_F(GenDrawn, AHandleFollowsThePointerAndSnapsToItsDetents)
{
  if (!gl) GTEST_SKIP() << "no display";
  // Declared before the dataref, so it is destroyed after it.
  const zvpm_manager_loaded manager;
  ASSERT_TRUE(manager.loaded());
  float value = 0.0f;
  scoped_dataref ref(register_float("test/gen/handle", &value));
  veh_panl_class& r = generic(inst_gen_handle, "handle", "test/gen/handle");
  r.kf_count = 3;
  const float outs[3] = {0.0f, 50.0f, 100.0f};
  for (int k = 0; k < 3; ++k) r.kf_input[k] = r.kf_output[k] = outs[k];
  r.kf_power[0] = r.kf_power[1] = 1.0f;
  r.click_rad = 10.0f;
  png("Aircraft/T/cockpit/generic/handle-1.png", 8, 8, {255, 255, 255, 255});
  make_current();
  mnw.mouse_x = 100.0f;
  mnw.mouse_y = 100.0f + 30.0f;
  mnw.mouse_is_down = 1;
  update_gen_ins();
  // The pointer is 30 from the handle's old place at 0, three times click_rad, and still moves it.
  // The grab box therefore reaches along the travel and is not just a square around the handle.
  EXPECT_NEAR(value, 30.0f, 1e-3f) << "without detents the handle follows the pointer";
  acf().panl[0].has_detents = 1;
  mnw.mouse_y = 100.0f + 46.0f;
  update_gen_ins();
  // 46 is 4 short of the key frame at 50, inside the snapping distance of 6.
  EXPECT_NEAR(value, 50.0f, 1e-3f) << "within 6 of a key frame it snaps";
  mnw.mouse_y = 100.0f + 150.0f;
  update_gen_ins();
  EXPECT_NEAR(value, 50.0f, 1e-3f) << "outside its grab box it does not move";
}

}  // namespace
