// The panel drawing utilities: which part the next copy of a gauge or
// handle shows, the vertical lever, the vertical cell strip and the glass
// tapes, drawn and read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel/ins_click.h"
#include "panel/ins_vert_stack.h"
#include "panel/num_plot.h"
#include "panel/panel_fixture.h"
#include "panel/panel_utils.h"
#include "panel/tapes.h"
#include "shell/shell_globals.h"
#include "sky/sky_colors.h"
#include "ui/mbar.h"

namespace {

// Each test fills in one aircraft record, veh[0], and steps a counter as successive copies of a
// gauge or handle would. The stepping functions read the instrument type from the global inst, so
// it has to be set before each sequence, by run() or by the test itself.
class PanelCounters : public ::testing::Test {
 protected:
  void SetUp() override { veh.assign(1, veh_class{}); }
  void TearDown() override { veh.clear(); }
  static veh_class& acf() { return veh[0]; }
  // All copies share one counter through its address, so each result depends on the one before.
  // The default start of -1 makes the first step land on part 0. The type stays set in inst after
  // the call.
  static std::vector<int> run(int type, int copies, int start = -1)
  {
    inst.ins_type = type;
    int counter = start;
    std::vector<int> got;
    for (int k = 0; k < copies; ++k) got.push_back(get_next_eng(&counter));
    return got;
  }
};

TEST_F(PanelCounters, GaugesStepThroughThePartsThatSuitThem)
{
  acf().acf_num_engn = 2;
  acf().engn[0].type = 0;  // piston
  acf().engn[1].type = 4;  // jet
  EXPECT_EQ(run(inst_eng_rnd_EPR, 1), std::vector<int>{1}) << "the EPR gauge skips the piston";
  // After engine 0 the next candidate is the jet, which does not suit, so the search wraps and
  // gives 0 again.
  EXPECT_EQ(run(inst_ECAM_pie_MP, 2), (std::vector<int>{0, 0})) << "only the piston has manifold pressure";
  EXPECT_EQ(run(inst_eng_dig_N1, 3), (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(run(inst_eng_rnd_N1, 1, 7), std::vector<int>{0}) << "8 wraps to 0";
  // Only the piston is left, so no engine suits an EPR gauge. The search must still end, and both
  // calls must give part 0.
  acf().acf_num_engn = 1;
  int counter = -1;
  inst.ins_type = inst_eng_rnd_EPR;
  EXPECT_EQ(get_next_eng(&counter), 0);
  EXPECT_EQ(get_next_eng(&counter), 0);
  EXPECT_EQ(counter, 0) << "no jet: one full cycle back to where it stood";
  acf().acf_num_batteries = 3;
  // Battery gauges count by acf_num_batteries: three parts are stepped through although the
  // aircraft now has one engine.
  EXPECT_EQ(run(inst_panel_num_bat_volt, 4), (std::vector<int>{0, 1, 2, 0}));
  EXPECT_EQ(run(inst_eng_rnd_N1_APU, 2), (std::vector<int>{0, 0})) << "a gauge of no engine";
}

TEST_F(PanelCounters, HandlesStepThroughEnginesOrGovernedPropellers)
{
  inst.ins_type = inst_han_prop_lin;
  int counter = -1;
  EXPECT_EQ(get_next_han(&counter), 0);
  EXPECT_EQ(counter, -1) << "no propellers: the counter is left alone";
  acf().acf_num_prop = 2;
  acf().prop[0].prop_type = 1;  // constant RPM
  acf().prop[1].prop_type = 0;  // fixed pitch
  EXPECT_EQ(get_next_han(&counter), 0);
  // From propeller 0 the search passes the fixed-pitch propeller 1, which has nothing to govern,
  // and wraps to 0.
  EXPECT_EQ(get_next_han(&counter), 0);
  acf().acf_num_engn = 2;
  inst.ins_type = inst_han_mixture_vern;
  counter = -1;
  EXPECT_EQ(get_next_han(&counter), 0);
  // The mixture handle follows the engine count, so here both parts are visited and no propeller
  // type matters.
  EXPECT_EQ(get_next_han(&counter), 1);
}

// Drawing on one instrument at (100, 100) of a 256 x 256 frame.
class PanelUtilsDraw : public panel_test {
 protected:
  // Both coordinates of the instrument's centre, in pixels. An expected pixel is this plus the
  // offset passed to the drawing call, times the instrument's size.
  static constexpr float origin = 100.0f;
  void SetUp() override
  {
    panel_test::SetUp();
    if (!gl) return;
    // White in both colour slots leaves the image colours as they are, so the tests can compare
    // green values exactly.
    colr.slots[0][0] = colr.slots[0][1] = colr.slots[0][2] = 1.0f;
    colr.slots[inst_lit_col_slot][0] = colr.slots[inst_lit_col_slot][1] = colr.slots[inst_lit_col_slot][2] = 1.0f;
    mnw = mnw_record{};
    // -1 stands for no open menu; with a menu open, presses do not reach the instruments.
    mbar.open_menu = -1;
  }
  void TearDown() override
  {
    if (gl) mnw = mnw_record{};
    panel_test::TearDown();
  }
  // Sets by hand the state that a panel pass would have set up, so a test can call a drawing
  // function directly. Images have to be written before this call, and set_ins comes last because
  // it works on the finished record and on the pass and origin set above it.
  void make_current(int type, int lighting_mode = 0, float size = 1.0f)
  {
    add(type, origin, origin, size);
    acf().panl[0].lighting_mode = lighting_mode;
    finish();
    acf().init_panel();
    inst.pass = panel_pass_panel;
    inst.draw_base = 1;
    inst.draw_lit = 1;
    wins.org_x = origin;
    wins.org_y = origin;
    inst.set_ins(0);
  }
  // A strip of `cells` cells stacked up layer n, cell k with green 10 + 15 k.
  void strip(int type, int n, int w, int cells, int cell_h) const
  {
    test_image img(w, cells * cell_h, 4);
    for (int y = 0; y < cells * cell_h; ++y)
      for (int x = 0; x < w; ++x) {
        // With 16 cells of 10 rows, row 0 gives cell 15 and row 159 gives cell 0, so cell 0 is at
        // the bottom of the picture.
        const int cell = cells - 1 - y / cell_h;  // file rows run top down
        std::uint8_t* p = img.at(x, y);
        p[0] = 255;
        // The green value identifies the cell when a pixel is read back; 16 cells reach 10 + 15 *
        // 15 = 235, which still fits a byte.
        p[1] = static_cast<std::uint8_t>(10 + 15 * cell);
        p[3] = 255;
      }
    // Layers count from 0 and image files from 1, so layer 1 is written as "-2.png".
    write_test_png(dir.path() / own_image(type, "-" + std::to_string(n + 1) + ".png"), img);
  }
  rgba at(int x, int y) const
  {
    const auto px = gl->read_pixels(x, y, 1, 1);
    return {px[0], px[1], px[2], px[3]};
  }
};

TEST_F(PanelUtilsDraw, StackShowsTheCellOfTheValueClampedIntoTheStrip)
{
  strip(inst_ott_stec55, 1, 20, 16, 10);
  make_current(inst_ott_stec55);
  struct row {
    float value;
    int low_cell, high_cell;  // cells seen near the quad's bottom and top
  };
  // The quad covers rows 105 to 114. A value of 15.5 is held at the last cell and -3 at the first,
  // while 2.5 lies between two cells, so the lower half shows cell 2 and the upper half cell 3.
  for (const row r : {row{15.5f, 15, 15}, {-3.0f, 0, 0}, {4.0f, 4, 4}, {2.5f, 2, 3}}) {
    glClear(GL_COLOR_BUFFER_BIT);
    plot_ins_overlay_vert_stack(0.0f, 10.0f, r.value, 16.0f, 0, 1);
    EXPECT_EQ(at(100, 106).g, 10 + 15 * r.low_cell) << r.value;
    EXPECT_EQ(at(100, 114).g, 10 + 15 * r.high_cell) << r.value;
    EXPECT_EQ(at(100, 104).g, 0) << "one cell high, centred on y 10";
  }
}

TEST_F(PanelUtilsDraw, StackSizeIsRoundedToWholePixelsAtTheInstrumentScale)
{
  strip(inst_ott_stec55, 0, 40, 16, 10);
  make_current(inst_ott_stec55, 0, 1.5f);
  plot_ins_overlay_vert_stack(0.0f, 0.0f, 3.0f, 16.0f, 0, 0);
  // A cell of 40 by 10 at scale 1.5 becomes 60 by 15. It starts at x 100 - 30 = 70 and y 100 - 8 =
  // 92 and ends at row 106, so the odd row falls below the centre.
  const box b = red_box();
  EXPECT_EQ(b.x1 - b.x0 + 1, 60);
  EXPECT_EQ(b.y1 - b.y0 + 1, 15);
  EXPECT_EQ(b.x0, 70);
  EXPECT_EQ(b.y0, 92) << "hh = round(7.5) = 8 below the centre";
}

TEST_F(PanelUtilsDraw, BackLitStackDrawsBothLayersAndRestoresThePass)
{
  strip(inst_ott_stec55, 1, 20, 16, 10);
  acf().acf_num_buses = 1;
  // The bus voltage lives in the flight record, so one must exist before it is indexed.
  if (flt.empty()) flt.assign(1, flt_class{});
  flt[0].bus_volts[0] = 28.0f;
  colr.outside_light_level[0] = colr.outside_light_level[1] = colr.outside_light_level[2] = 1.0f;
  add(inst_ott_stec55, origin, origin);
  // bus_src counts from 1, so this instrument is fed by bus_volts[0].
  acf().panl[0].bus_src = 1;
  acf().panl[0].lighting_mode = 4;
  finish();
  acf().init_panel();
  inst.pass = panel_pass_panel;
  inst.draw_lit = 1;
  wins.org_x = wins.org_y = origin;
  inst.set_ins(0);
  // Without lit power the back-lit path would not be exercised, so the test stops here rather than
  // check the wrong case.
  ASSERT_EQ(inst.pwr_lit, 1);
  plot_ins_overlay_vert_stack(0.0f, 10.0f, 1.0f, 16.0f, 0, 1);
  // Drawing the lit layer may change the pass and the lit flag for a while; the caller's values
  // must be back afterwards, or the rest of the instrument would be drawn in the wrong pass.
  EXPECT_EQ(inst.pass, panel_pass_panel);
  EXPECT_EQ(inst.draw_lit, 1);
  EXPECT_GT(at(100, 110).r, 0);
}

TEST_F(PanelUtilsDraw, SliderDragsTheValueAlongItsTravelAndSnapsToDetents)
{
  png(own_image(inst_han_flap_act_GA, "-1.png"), 10, 10, {255, 0, 0, 255});
  make_current(inst_han_flap_act_GA);
  wins.draw_dy = 256;
  mnw.mouse_is_down = 1;
  mnw.mouse_x = origin;
  mnw.mouse_y = origin + 75.0f;
  float value = 1.0f;
  // The mouse is 75 units up a travel of 100, and the range runs from 1 at the bottom to 0 at the
  // top: 1 - 0.75 = 0.25.
  plot_eng_slider(0.0f, 1.0f, 0.0f, 0.0f, 100.0f, 10.0f, 0, &value, 0, 1.0f, 0);
  EXPECT_FLOAT_EQ(value, 0.25f) << "val_lo 1 at the bottom: dragging up lowers it";
  EXPECT_EQ(mnw.cursor_kind, ins_cursor_hand);
  const box b = red_box();
  EXPECT_EQ((b.y0 + b.y1 + 1) / 2, 175) << "the knob follows the value";

  veh_panl_class& rec = acf().panl[0];
  // The detents are the first kf_count entries of kf_output, and the last argument of the slider
  // call turns the snapping on.
  rec.kf_count = 3;
  rec.kf_output[0] = 0.0f;
  rec.kf_output[1] = 0.5f;
  rec.kf_output[2] = 1.0f;
  plot_eng_slider(0.0f, 1.0f, 0.0f, 0.0f, 100.0f, 10.0f, 0, &value, 0, 1.0f, 1);
  EXPECT_FLOAT_EQ(value, 0.0f) << "halfway between 0 and 0.5: the lower index wins";
  mnw.mouse_y = origin + 60.0f;
  // At 60 of 100 the raw value is 1 - 0.6 = 0.4, which is nearer to 0.5 than to 0.
  plot_eng_slider(0.0f, 1.0f, 0.0f, 0.0f, 100.0f, 10.0f, 0, &value, 0, 1.0f, 1);
  EXPECT_FLOAT_EQ(value, 0.5f);

  mnw.mouse_y = origin + 50.0f;
  // Both ends of the travel are at 40, so a mouse position cannot be turned into a fraction by
  // dividing by the length.
  plot_eng_slider(0.0f, 0.0f, 1.0f, 40.0f, 40.0f, 10.0f, 1, &value, 0, 1.0f, 0);
  EXPECT_FLOAT_EQ(value, 0.5f) << "no travel: the middle of the range";

  mnw.mouse_is_down = 0;
  mnw.mouse_y = origin + 500.0f;
  value = 0.3f;
  plot_eng_slider(0.0f, 0.0f, 1.0f, 0.0f, 100.0f, 10.0f, 0, &value, 0, 1.0f, 0);
  EXPECT_FLOAT_EQ(value, 0.3f) << "not pressed, not grabbed";
}

TEST_F(PanelUtilsDraw, ThrottleLeverOnlyDraws)
{
  png(own_image(inst_han_thrott_lin, "-1.png"), 10, 10, {255, 0, 0, 255});
  make_current(inst_han_thrott_lin);
  mnw.mouse_is_down = 1;
  mnw.mouse_x = origin;
  mnw.mouse_y = origin + 75.0f;
  float value = 0.4f;
  // The same press at 75 would drag another slider to 0.75. Here the value must stay 0.4, and the
  // knob is drawn at 100 + 40 = 140.
  plot_eng_slider(0.0f, 0.0f, 1.0f, 0.0f, 100.0f, 10.0f, 1, &value, 0, 1.0f, 0);
  EXPECT_FLOAT_EQ(value, 0.4f);
  const box b = red_box();
  EXPECT_EQ((b.y0 + b.y1 + 1) / 2, 140);
}

// A glass tape from a digit image whose tick column is blue and whose
// digit columns have green 10 + 20 c.
class GlassTape : public PanelUtilsDraw {
 protected:
  void build(int type)
  {
    // Sixteen glyph columns, each 10 pixels wide and 20 high.
    test_image digits(160, 20, 4);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 160; ++x) {
        const int c = x / 10;
        if (c == num_glyph_blank) continue;
        std::uint8_t* p = digits.at(x, y);
        // The tick column alone is blue, and digits are red and green, so one channel tells a tick
        // from a number when read back.
        if (c == num_glyph_bar) {
          p[2] = 255;
        } else {
          p[0] = 255;
          p[1] = static_cast<std::uint8_t>(10 + 20 * c);
        }
        p[3] = 255;
      }
    write_test_png(dir.path() / own_image(type, "-4.png"), digits);
    make_current(type);
  }
};

TEST_F(GlassTape, SpeedTapeTicksStartAtZeroAndCarryTheirNumbers)
{
  build(inst_EFIS_vvi_vert);
  // Value 10 at y 0, 2 pixels a knot: the tick of 0 at y -20, none below.
  plot_clear_tape(-40.0f, 20.0f, 0.0f, 80.0f, 10.0f, 2, 5.0f, 10, 10, 2.0f, 1, 2);
  // A speed v is drawn at row 100 + 2 * (v - 10): 0 at 80, 5 at 90, 20 at 120, and a tick of -5
  // would be at 70.
  EXPECT_EQ(at(125, 80).b, 255) << "tick of 0";
  EXPECT_EQ(at(125, 90).b, 255) << "tick of 5";
  EXPECT_EQ(at(125, 70).b, 0) << "no tick below 0";
  // The label position is 100 - 40 = 60, so x 55 samples the tens cell and x 65 the units cell.
  EXPECT_EQ(at(55, 120).g, 10 + 20 * 2) << "20: the tens digit one cell left of the label position";
  EXPECT_EQ(at(65, 120).g, 10) << "and its units";
  EXPECT_EQ(at(55, 80).r, 0) << "0 has no leading digit";
  EXPECT_EQ(at(65, 80).g, 10) << "right-aligned in two cells";
  EXPECT_EQ(at(65, 90).r, 0) << "5 is not a multiple of 10: no number";
}

TEST_F(GlassTape, PropellerAircraftSpeedTapeShowsItsColouredBands)
{
  if (flt.empty()) flt.assign(1, flt_class{});
  skyc = skyc_class{};
  skyc.light_attenuation = 1.0f;
  const float green[3] = {0, 1, 0}, red[3] = {1, 0, 0}, white[3] = {1, 1, 1}, yellow[3] = {1, 1, 0};
  for (int c = 0; c < 3; ++c) {
    // Each band has its own colour slot, given a pure colour here so that single channels identify
    // the band.
    colr.slots[68][c] = green[c];
    colr.slots[69][c] = red[c];
    colr.slots[61][c] = white[c];
    colr.slots[70][c] = yellow[c];
  }
  acf().acf_num_engn = 1;
  acf().engn[0].type = 0;
  acf().acf_Vso_kts = 40.0f;
  acf().acf_Vs_kts = 50.0f;
  acf().acf_Vfem_kts = 80.0f;
  acf().acf_Vno_kts = 120.0f;
  acf().acf_Vne_kts = 150.0f;
  build(inst_EFIS_airspeed);
  // 60 knots at y 100, 2 pixels a knot; the bands 9 to 15 units right.
  plot_clear_tape(-40.0f, 20.0f, 0.0f, 80.0f, 60.0f, 3, 10.0f, 20, 20, 2.0f, 1, 2);
  // Row 100 is 60 knots, inside both the green range of 50 to 120 and the white range of 40 to 80.
  // Column 113 lies in the outer half of the bands and column 110 in the inner half, where white
  // covers green.
  EXPECT_EQ(at(113, 100).g, 255) << "green from Vs to Vno";
  EXPECT_EQ(at(113, 100).r, 0);
  EXPECT_EQ(at(110, 100).r, 255) << "the white flap band over its inner half";
  EXPECT_EQ(at(110, 100).b, 255);
  // Row 50 is 25 knots lower, at 35, which is under the Vso of 40.
  EXPECT_EQ(at(113, 50).r, 255) << "red below Vso";
  EXPECT_EQ(at(113, 50).g, 0);
}

}  // namespace
