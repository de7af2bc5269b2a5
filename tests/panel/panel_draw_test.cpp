// The per-frame panel draw: the dispatch table, the placement test, the
// mouse-over help, the kill switches, the pointer the instruments see, the
// background phase read back from the frame, the map range, the
// instrument clip box and the type descriptions.
#include "panel_fixture.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ogl/ogl_scissors.h"
#include "panel/ins_descrip.h"
#include "panel/panel_dispatch.h"
#include "panel/panel_draw.h"
#include "shell/mouse_help.h"
#include "sky/sky_colors.h"
#include "support/captured_log.h"
#include "systems/navi.h"
#include "utl/stats.h"

namespace {

// Tests the per-frame panel draw, from the dispatch table and its cursors up to the finished
// pixels. The first tests call lookups that need no window. The others add records, call finish()
// and init_panel(), draw one or more passes, and then read a counter, the help text, a shared
// record or the frame itself. SetUp and TearDown put back the pointer, the help and the kill
// switches, because the draw reads them from shared state and a leftover value would change the
// next test.
class PanelDraw : public panel_test {
 protected:
  void SetUp() override
  {
    panel_test::SetUp();
    if (!gl) return;
    if (flt.empty()) flt.assign(1, flt_class{});
    flt[0] = flt_class{};
    skyc = skyc_class{};
    mnw = mnw_record{};
    help.text.clear();
    stg.show_descrips = 0;
    g_kill_insts.value = 0.0f;
    g_kill_panel.value = 0.0f;
    colr.slots[0][0] = colr.slots[0][1] = colr.slots[0][2] = 1.0f;
    colr.slots[1][0] = 1.0f;  // the yaw string's colour
  }
  void TearDown() override
  {
    if (gl) {
      mnw = mnw_record{};
      stg.show_descrips = 0;
      g_kill_insts.value = 0.0f;
      g_kill_panel.value = 0.0f;
      help.text.clear();
    }
    panel_test::TearDown();
  }
  // A record whose box spans (l, b) to (r, t) on the panel.
  static int boxed(int type, float l, float b, float r, float t, const std::string& tooltip = "")
  {
    // add() takes a centre, so 285 to 300 is placed at 292.5. The edges are then written into the
    // record directly.
    const int i = add(type, 0.5f * (l + r), 0.5f * (b + t));
    veh_panl_class& rec = acf().panl[static_cast<std::size_t>(i)];
    rec.box_l = l;
    rec.box_b = b;
    rec.box_r = r;
    rec.box_t = t;
    rec.tooltip = tooltip;
    return i;
  }
  // The instruments one screen draw makes current.
  static float drawn()
  {
    // Zeroed first, as the draw adds to the counter; the result is the count for this one pass.
    num_instruments_drawn.value = 0.0f;
    APP_update_panel(panel_pass_panel, 0);
    return num_instruments_drawn.value;
  }
  std::vector<unsigned char> frame() const { return gl->read_pixels(0, 0, gl->width(), gl->height()); }
  std::uint8_t red_at(const std::vector<unsigned char>& px, int x, int y) const
  {
    return px[(static_cast<std::size_t>(y) * static_cast<std::size_t>(gl->width()) + x) * 4];
  }
};

TEST(PanelDispatch, EveryTypeHasOneEntryButTheGroupWhichTheDrawWalksItself)
{
  // -1 reports that no two entries claim the same type.
  EXPECT_EQ(panel_dispatch_first_overlap(), -1);
  for (int t = 0; t < ins_enum_count; ++t) EXPECT_EQ(panel_dispatch_has_entry(t), t != inst_ins_group) << t;
  // The bounds are checked on both sides, and ins_enum_count itself is already out of range.
  for (const int t : {-2, -1, ins_enum_count, 5000}) EXPECT_FALSE(panel_dispatch_has_entry(t)) << t;
}

TEST(PanelDispatch, CursorsStepThroughPartsUnitsAndGearSlots)
{
  int k = 0;
  std::vector<int> got;
  // The cursor is advanced through its reference and wraps at the count, so the third switch goes
  // back to battery 0.
  for (int i = 0; i < 3; ++i) got.push_back(panel_cursor_take(k, 2));
  EXPECT_EQ(got, (std::vector<int>{0, 1, 0})) << "three battery switches on two batteries";
  k = 0;
  // A count of zero has to be handled apart, since wrapping by it would divide by zero.
  EXPECT_EQ(panel_cursor_take(k, 0), 0);
  EXPECT_EQ(panel_cursor_take(k, 0), 0) << "no batteries: every switch shows battery 0";

  k = 0;
  got.clear();
  // Unlike the battery cursor this one stops at unit 1 and does not wrap.
  for (int i = 0; i < 3; ++i) got.push_back(panel_cursor_take_unit(k));
  EXPECT_EQ(got, (std::vector<int>{0, 1, 1})) << "three GPS heads";

  veh.assign(1, veh_class{});
  for (int s = 2; s <= 4; ++s) veh[0].gear[static_cast<std::size_t>(s)].gear_type = 2;
  k = 0;
  got.clear();
  // Slots without gear are skipped only after the first take: 0 comes out as it stands, then 2, 3
  // and 4, then back round to 2.
  for (int i = 0; i < 5; ++i) got.push_back(panel_cursor_take_gear(k));
  EXPECT_EQ(got, (std::vector<int>{0, 2, 3, 4, 2})) << "the first light takes the start value before any skip";
  veh.clear();
}

TEST(PanelDispatch, MapRangeFollowsTheButtonTypeAndZoomStep)
{
  struct row {
    int type, step;
    float range;
  };
  // The ordinary button doubles from 10: step 1 gives 20 and step 6 gives 640. Steps outside 1 to
  // 6 fall back to 10, or to 1 on the close-range button. A type that is no zoom button gives -1.
  for (const row r : {row{inst_but_map_zoom, 1, 20}, {inst_but_map_zoom, 6, 640}, {inst_but_map_zoom, 7, 10},
                      {inst_but_map_zoom, 0, 10}, {inst_but_map_zoom_close, 1, 4}, {inst_but_map_zoom_close, 6, 160},
                      {inst_but_map_zoom_close, -1, 1}, {inst_but_battery, 3, -1}})
    EXPECT_EQ(panel_map_range(r.type, r.step), r.range) << r.type << " step " << r.step;
}

TEST(PanelDescriptions, EveryTypeHasItsTextAndTheUserDefinedOnesNone)
{
  EXPECT_STREQ(ins_descrip[inst_ins_tailnum],
               "Tail number placard. This is the plane's registration number. Use this to identify yourself when "
               "you're talking to air traffic control.");
  EXPECT_STREQ(ins_descrip[inst_eng_rnd_pwr], "Current engine power output, in percent.");
  EXPECT_STREQ(ins_descrip[inst_panel_num_bat_volt], "Battery voltage, per battery.");
  std::size_t longest = 0;
  for (const char* d : ins_descrip) longest = std::max(longest, std::strlen(d));
  // Compares lengths, not positions, so another text of the same length would pass too.
  EXPECT_EQ(std::strlen(ins_descrip[inst_but_cmnd_slider]), longest) << "the slider buttons have the longest text";
  EXPECT_STRNE(ins_descrip[ins_enum_count - 1], "");
  EXPECT_STREQ(ins_descrip[inst_eng_dig_N1], ins_descrip[inst_ECAM_pie_N1]) << "every N1 gauge shares one text";
  int empty = 0, dots = 0;
  for (const char* d : ins_descrip) {
    empty += d[0] == '\0' ? 1 : 0;
    dots += std::strcmp(d, ".") == 0 ? 1 : 0;
  }
  // Exact counts catch a text lost or added anywhere in the table, which the few entries compared
  // by hand would miss.
  EXPECT_EQ(empty, 37);
  EXPECT_EQ(dots, 12);
  EXPECT_STREQ(ins_descrip[inst_gen_LED], "");
  EXPECT_STREQ(ins_descrip[inst_rad_nav1_ff_HM], ".");
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(std::string(ins_descrip[inst_IOS_alt]).rfind("Intended for use on the IOS only: ", 0), 0u);
}

TEST_F(PanelDraw, UnknownTypesAreSkippedWithOneLogLineEachAndTheRestDrawn)
{
  // The first number past the table, which the log prints as 912. It appears twice in the panel to
  // show that a repeated type is logged once.
  add(ins_enum_count, 50, 50);
  add(-7, 60, 60);
  add(inst_but_battery, 70, 70);
  add(ins_enum_count, 80, 80);
  finish();
  acf().init_panel();
  captured_log log;
  EXPECT_EQ(drawn(), 1.0f);
  // The second frame shows that the report is not repeated frame after frame, and that the battery
  // switch is still drawn.
  EXPECT_EQ(drawn(), 1.0f);
  const std::string text = log.text();
  const auto first = text.find("unknown type 912");
  ASSERT_NE(first, std::string::npos) << text;
  EXPECT_EQ(text.find("unknown type 912", first + 1), std::string::npos) << "reported once";
  EXPECT_NE(text.find("unknown type -7"), std::string::npos);
  EXPECT_NE(text.find("Aircraft/T/plane.acf"), std::string::npos);
}

TEST_F(PanelDraw, RecordsBeyondThirtyPixelsOffTheScreenAreSkippedExceptGenericOnes)
{
  // The visible panel is 0 to 256 either way.
  boxed(inst_but_battery, 285, 10, 300, 20);   // 29 past the right edge
  // Past the margin by one: 287 is 31 beyond the edge at 256, while 285 is 29 beyond and is drawn.
  boxed(inst_but_battery, 287, 10, 300, 20);   // 31 past
  boxed(inst_but_battery, 10, -51, 20, -31);   // 31 below
  boxed(inst_but_battery, -60, 10, -29, 20);   // 29 left
  boxed(inst_gen_LED, 400, 400, 410, 410);     // generic: always drawn
  finish();
  acf().init_panel();
  EXPECT_EQ(drawn(), 3.0f);
  // The view now spans 100 to 356, so 285 and 287 are both in, and the left record's edge at -29
  // is 129 out. With the generic one that is three again, but not the same three.
  zoom.pan_x = 100.0f;  // scrolled: the far right records come in, the left one goes
  EXPECT_EQ(drawn(), 3.0f);
}

TEST_F(PanelDraw, KillSwitchStopsInstrumentsForAnyNonzeroValue)
{
  boxed(inst_but_battery, 10, 10, 20, 20);
  boxed(inst_ins_tailnum, 30, 10, 40, 20);
  finish();
  acf().init_panel();
  // A negative value stops the draw as well, so the test in the draw is for nonzero and not for
  // above zero.
  for (const float kill : {1.0f, -1.0f}) {
    g_kill_insts.value = kill;
    EXPECT_EQ(drawn(), 0.0f) << kill;
  }
  g_kill_insts.value = 0.0f;
  EXPECT_EQ(drawn(), 2.0f);
}

TEST_F(PanelDraw, SmallestBoxUnderThePointerGivesTheHelpText)
{
  stg.show_descrips = 1;
  mnw.mouse_x = 50.0f;
  mnw.mouse_y = 50.0f;
  // The boxes measure 10000, 400 and 40000. The second beats the first, and the third, though
  // drawn last, is too large to replace it.
  boxed(inst_but_battery, 0, 0, 100, 100, "outer");
  boxed(inst_but_battery, 40, 40, 60, 60, "inner");
  boxed(inst_but_battery, 0, 0, 200, 200, "larger and later");
  finish();
  acf().init_panel();
  APP_update_panel(panel_pass_panel, 0);
  EXPECT_EQ(help.text, "inner");
  // The draw alters the pointer while the instruments run and must restore it for the code that
  // follows.
  EXPECT_EQ(mnw.mouse_x, 50.0f) << "the pointer is given back";
}

TEST_F(PanelDraw, ASmallerBoxWithoutTextStillLowersTheBound)
{
  stg.show_descrips = 1;
  mnw.mouse_x = 50.0f;
  mnw.mouse_y = 50.0f;
  boxed(inst_but_battery, 0, 0, 100, 100, "outer");
  // Its 400 becomes the bound although it has no text to give. The next box, 40 by 40 or 1600, is
  // then too large, and the text from the first one stays.
  boxed(inst_han_left_end, 40, 40, 60, 60);  // no tooltip, empty description
  boxed(inst_but_battery, 30, 30, 70, 70, "middle, later");
  finish();
  acf().init_panel();
  APP_update_panel(panel_pass_panel, 0);
  EXPECT_EQ(help.text, "outer");
}

TEST_F(PanelDraw, HelpFallsBackToTheDescriptionAndNeedsTheSettingAndAPanelView)
{
  mnw.mouse_x = 50.0f;
  mnw.mouse_y = 50.0f;
  boxed(inst_ins_tailnum, 0, 0, 100, 100);
  finish();
  acf().init_panel();
  APP_update_panel(panel_pass_panel, 0);
  EXPECT_EQ(help.text, "") << "descriptions off";
  stg.show_descrips = 1;
  // Neither of these views takes help from the panel, even with the setting on and the pointer
  // inside the box.
  for (const int view : {16, 3}) {
    zoom.view_type = view;
    APP_update_panel(panel_pass_panel, 0);
    EXPECT_EQ(help.text, "") << "view " << view;
  }
  zoom.view_type = 0;
  APP_update_panel(panel_pass_panel, 0);
  EXPECT_EQ(help.text, ins_descrip[inst_ins_tailnum]);
  // Nothing lies under the pointer now, yet the old text remains, so clearing it is up to the
  // caller.
  mnw.mouse_x = 300.0f;  // off the screen
  APP_update_panel(panel_pass_panel, 0);
  EXPECT_EQ(help.text, ins_descrip[inst_ins_tailnum]) << "the draw never clears the help";
}

TEST_F(PanelDraw, WipersAndYawStringAreDrawnBehindThePanelButNotInTheLitTexture)
{
  dial(own_image(inst_wiper_left, "-1.png"), 20, {255, 0, 0, 255});
  add(inst_wiper_left, 60, 60);
  finish();
  acf().init_panel();
  acf().acf_yawstring_x = 200.0f;
  acf().acf_yawstring_y = 100.0f;
  // Without sideslip the string stands straight up from its base at 200, 100. With 50 units of
  // length it covers y = 130 and ends short of 160.
  flt[0].beta = 0.0f;

  APP_update_panel(panel_pass_panel, 0);
  auto px = frame();
  EXPECT_GT(red_at(px, 60, 60), 200) << "the wiper";
  EXPECT_GT(red_at(px, 200, 130), 200) << "the yaw string points up without sideslip";
  EXPECT_LT(red_at(px, 200, 160), 50) << "50 units long";

  // Two ways to lose the background phase: the lit-texture pass with the panel switch off, and the
  // screen pass with it on.
  for (const panel_draw_type draw : {panel_pass_lit_tex, panel_pass_panel}) {
    // Red left from the earlier frame would otherwise still be there to read.
    glClear(GL_COLOR_BUFFER_BIT);
    g_kill_panel.value = draw == panel_pass_panel ? 1.0f : 0.0f;
    APP_update_panel(draw, 0);
    px = frame();
    EXPECT_LT(red_at(px, 60, 60), 50) << "draw " << draw;
    EXPECT_LT(red_at(px, 200, 130), 50) << "draw " << draw;
  }
}

TEST_F(PanelDraw, TexturePassesForceThePanelLightAndGiveItBack)
{
  add(inst_but_battery, 10, 10);
  finish();
  acf().init_panel();
  // A value that a forced full or zero light would not leave behind, so finding it again proves it
  // was put back.
  colr.cockpit_light_level[0] = 0.25f;
  APP_update_panel(panel_pass_lit_tex, 0);
  EXPECT_EQ(colr.cockpit_light_level[0], 0.25f);
  EXPECT_EQ(plg.panel_render_type, 2);
  APP_update_panel(panel_pass_day_tex, 0);
  EXPECT_EQ(plg.panel_render_type, 1);
  EXPECT_EQ(inst.draw_lit, 0);
  // With -1 no record is current, so code running after the draw cannot mistake the last
  // instrument for its own.
  EXPECT_EQ(inst.ins_type, -1) << "the context is cleared after the instruments";
}

TEST_F(PanelDraw, MapRangeIsSetFromTheLastMapZoomButton)
{
  // The panel has no instruments at all: the range comes from the remembered button type and step,
  // not from drawing a button.
  finish();
  acf().init_panel();
  navi.map_zoom_type = inst_but_map_zoom_close;
  // Step 3 on the close-range button is 20, and step 2 on the ordinary one is 10 doubled twice,
  // 40.
  navi.efis_map_range = 3;
  APP_update_panel(panel_pass_panel, 0);
  EXPECT_EQ(navi.map_range_nm, 20.0f);
  navi.map_zoom_type = inst_but_map_zoom;
  navi.efis_map_range = 2;
  APP_update_panel(panel_pass_panel, 0);
  EXPECT_EQ(navi.map_range_nm, 40.0f);
}

TEST_F(PanelDraw, ScissorsStayInsideTheInstrumentClipBoxWhileItIsOn)
{
  inst.clip_on = 1;
  inst.clip_l = 10.0f;
  inst.clip_b = 20.0f;
  inst.clip_r = 110.0f;
  inst.clip_t = 70.0f;
  GLint box[4] = {};
  // The request is cut to the clip box. GL reports a corner and a size, so 10 to 110 and 20 to 70
  // read back as 10, 20, 100 and 50.
  OGL_scissors(0.0f, 0.0f, 200.0f, 200.0f);
  glGetIntegerv(GL_SCISSOR_BOX, box);
  EXPECT_EQ(box[0], 10);
  EXPECT_EQ(box[1], 20);
  EXPECT_EQ(box[2], 100);
  EXPECT_EQ(box[3], 50);
  inst.clip_on = 0;
  OGL_scissors(0.0f, 0.0f, 200.0f, 200.0f);
  glGetIntegerv(GL_SCISSOR_BOX, box);
  EXPECT_EQ(box[2], 200);
  // Ends the scissoring so that it does not cut what is drawn later in this context.
  OGL_scissors_end();
}

}  // namespace
