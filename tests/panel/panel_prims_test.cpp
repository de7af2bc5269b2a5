// The instrument drawing primitives: layer images centred, framed, snapped
// and rotated; texture fractions held inside the slot; digit and font
// glyphs; the back-lit two-pass drawing; click boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel/ins_click.h"
#include "panel/ins_overlay.h"
#include "panel/num_plot.h"
#include "panel/panel_fixture.h"
#include "panel/text_plot.h"
#include "shell/shell_globals.h"
#include "sky/sky_colors.h"
#include "systems/navi.h"
#include "ui/mbar.h"

namespace {

// Draws single primitives for a generated instrument and reads the window back to check place,
// size, frame and glyph. The pictures that build writes carry their frame or glyph number in the
// colour, so a test can call a primitive and decode what it sees through at, read_cell, font_cell
// or red_box. build also overwrites parts of inst and wins, so tests change those after calling
// it. Tests that draw several cases clear the window between them.
constexpr int panel_prims_airspeed = 36;
constexpr int throttle_handle = 170;
constexpr float origin = 100.0f;

// Frame f of the strip on layer 1 has green 40 + 60 f.
std::uint8_t frame_green(int f) { return static_cast<std::uint8_t>(40 + 60 * f); }
// Digit glyph column c has green 10 + 15 c; row r blue 200 r; the blank
// column is transparent.
std::uint8_t digit_green(int c) { return static_cast<std::uint8_t>(10 + 15 * c); }
// Font column c has green 4 c + 40; column 0, the space, is transparent.
std::uint8_t font_green(int c) { return static_cast<std::uint8_t>(40 + 4 * c); }

class PanelPrims : public panel_test {
 protected:
  void SetUp() override
  {
    panel_test::SetUp();
    if (!gl) return;
    // Slot 0 is white. Slot 70 gets full red, which the click spot test looks for in the red
    // channel.
    colr.slots[0][0] = colr.slots[0][1] = colr.slots[0][2] = 1.0f;
    colr.slots[70][0] = 1.0f;
    mnw = mnw_record{};
    stg.show_hotspots = 0;
    mbar.open_menu = -1;
  }
  void TearDown() override
  {
    if (gl) {
      mnw = mnw_record{};
      stg.show_hotspots = 0;
    }
    panel_test::TearDown();
  }

  void write(const std::string& rel, test_image& img) const { write_test_png(dir.path() / rel, img); }

  // An instrument at (100, 100) with a 21 x 11 red layer 0, a four-frame
  // strip on layer 1, a 16 x 2 digit image on layer 3 (cells 10 x 10) and a
  // 53-column font on layer 2 (cells 4 x 8), made current on the day
  // texture pass with the drawing offset on its position.
  void build(int type = panel_prims_airspeed, int lighting_mode = 0)
  {
    // The pictures have to be on disk before init_panel below builds the panel from them.
    png(own_image(type, "-1.png"), 21, 11, {255, 0, 0, 255});
    test_image strip(40, 10, 4);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 40; ++x) {
        std::uint8_t* p = strip.at(x, y);
        // Red stays 0 throughout the strip, so red in a pixel read back must come from another
        // layer.
        p[1] = frame_green(x / 10);
        p[3] = 255;
      }
    write(own_image(type, "-2.png"), strip);
    test_image digits(160, 20, 4);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 160; ++x) {
        const int c = x / 10, row = y < 10 ? 1 : 0;  // file rows run top down
        if (c == num_glyph_blank) continue;
        std::uint8_t* p = digits.at(x, y);
        // Full red marks a drawn cell, which lets read_cell tell a glyph from the empty background
        // by red alone.
        p[0] = 255;
        p[1] = digit_green(c);
        p[2] = static_cast<std::uint8_t>(200 * row);
        p[3] = 255;
      }
    write(own_image(type, "-4.png"), digits);
    test_image font(212, 8, 4);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 212; ++x) {
        const int c = x / 4;
        if (c == 0) continue;
        std::uint8_t* p = font.at(x, y);
        p[0] = 255;
        p[1] = font_green(c);
        p[3] = 255;
      }
    write(own_image(type, "-3.png"), font);
    add(type, origin, origin);
    acf().panl[0].lighting_mode = lighting_mode;
    finish();
    acf().init_panel();
    // The primitives are called outside a panel pass here, so the pass, the layer flags, the
    // drawing origin and the current instrument are set by hand.
    inst.pass = panel_pass_day_tex;
    inst.draw_base = 1;
    inst.draw_lit = 0;
    wins.org_x = origin;
    wins.org_y = origin;
    inst.set_ins(0);
  }

  std::vector<unsigned char> frame() const { return gl->read_pixels(0, 0, gl->width(), gl->height()); }
  rgba at(const std::vector<unsigned char>& px, int x, int y) const
  {
    // Four bytes a pixel, one window row after another: in a window 256 wide, pixel (96, 100)
    // starts at byte (100 * 256 + 96) * 4 = 102784.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(gl->width()) + x) * 4;
    return {px[i], px[i + 1], px[i + 2], px[i + 3]};
  }
  void clear() const { glClear(GL_COLOR_BUFFER_BIT); }
};

TEST_F(PanelPrims, UnrotatedOverlayIsCentredOnAWholePixelWithTheOddPixelLeft)
{
  build();
  // All three offsets snap to window column 100. The 21 columns start at 100 - 11 = 89 and end at
  // 109; the 11 rows start at 100 - 6 = 94.
  for (const float x : {0.0f, 0.4f, -0.4f}) {
    clear();
    plot_ins_overlay(x, 0.0f, 30.0f, 0, 1, 0, 0, 0);
    const box b = red_box();
    EXPECT_EQ(b.x0, 89) << x << ": eleven pixels left of the centre";
    EXPECT_EQ(b.x1, 109) << x << ": ten right";
    EXPECT_EQ(b.y0, 94) << x;
    EXPECT_EQ(b.y1, 104) << x;
    EXPECT_EQ(b.count, 21 * 11) << x << ": the angle is ignored";
  }
}

TEST_F(PanelPrims, RotatedOverlayTurnsClockwiseAboutTheUnsnappedPoint)
{
  build();
  // Size scales the offset as well as the picture: 10.25 * 2 puts the centre at 100 + 20.5 =
  // 120.5, and no snapping follows when the image is rotated.
  inst.ins_size = 2.0f;
  plot_ins_overlay(10.25f, 0.0f, 90.0f, 0, 1, 0, 1, 0);
  const box b = red_box();
  // 42 x 22 at size 2, stood on end about (120.5, 100).
  // Pixel edges: left of x0, right of x1.
  EXPECT_NEAR(b.x0, 120.5f - 11.0f, 1.0f);
  // The one-pixel tolerance is needed because the edges, 109.5 and 131.5, fall exactly on pixel
  // centres, where either neighbour may be filled.
  EXPECT_NEAR(b.x1 + 1, 120.5f + 11.0f, 1.0f);
  EXPECT_NEAR(b.y0, 100 - 21, 1.0f);
  EXPECT_NEAR(b.y1 + 1, 100 + 21, 1.0f);
}

TEST_F(PanelPrims, FramesAreClampedAndFractionalFramesSpanTwo)
{
  build();
  struct row {
    float frame;
    int left, right;  // the frame seen in the left and right half
  } cases[] = {{-2.0f, 0, 0}, {0.0f, 0, 0}, {2.0f, 2, 2}, {4.0f, 3, 3}, {9.0f, 3, 3}, {1.5f, 1, 2}};
  // Frames are held to 0 to 3, so 4 and 9 both show the last one. Frame 1.5 shows strip columns 15
  // to 24: the right half of frame 1, then the left half of frame 2.
  for (const row& c : cases) {
    clear();
    plot_ins_overlay(0.0f, 0.0f, 0.0f, c.frame, 4.0f, 0, 0, 1);
    const auto px = frame();
    // The 10 x 10 frame spans columns 95 to 104.
    EXPECT_NEAR(at(px, 96, 100).g, frame_green(c.left), 3) << c.frame;
    // A tolerance of 3 is far below the step of 60 between frames, so a neighbouring frame cannot
    // pass.
    EXPECT_NEAR(at(px, 103, 100).g, frame_green(c.right), 3) << c.frame;
    EXPECT_EQ(at(px, 94, 100).g, 0) << c.frame;
    EXPECT_EQ(at(px, 105, 100).g, 0) << c.frame;
  }
}

TEST_F(PanelPrims, QuadFractionsOutsideTheLayerSampleItsEdgeOnly)
{
  build();
  // The corners put the quad on columns 80 to 119. The fractions -3 and 4 are held to 0 and 1, so
  // the 40 strip columns map one to one: column 81 falls in frame 0 and column 118 in frame 3.
  ins_quad(1, 1.0f, -20.0f, -20.0f, -3.0f, -3.0f, 20.0f, 20.0f, 4.0f, 4.0f, 0);
  const auto px = frame();
  // The whole strip, and only it, is stretched over the quad.
  EXPECT_NEAR(at(px, 81, 100).g, frame_green(0), 3);
  EXPECT_NEAR(at(px, 118, 100).g, frame_green(3), 3);
  for (const int x : {81, 100, 118}) EXPECT_EQ(at(px, x, 100).r, 0) << x << ": no texel of the red layer";
  EXPECT_EQ(at(px, 79, 100).g, 0) << "the quad ends at its corners";
}

TEST_F(PanelPrims, CutOutCoversItsPixelsAndStaysInsideItsLayer)
{
  build();
  // Frames 1 and 2 of the strip: columns 10 to 30 of the 40 x 10 image.
  plot_ins_overlay_stpix(0.0f, 0.0f, 10.0f, 30.0f, 0.0f, 10.0f, 0, 1);
  auto px = frame();
  EXPECT_NEAR(at(px, 91, 100).g, frame_green(1), 3);
  EXPECT_NEAR(at(px, 108, 100).g, frame_green(2), 3);
  EXPECT_EQ(at(px, 89, 100).g, 0) << "20 pixels wide, ten left of the centre";
  EXPECT_EQ(at(px, 110, 100).g, 0);
  clear();
  // The width is still 60 - 30 = 30 pixels, window columns 85 to 114. The image ends at its column
  // 40, which falls at window column 95, so the samples at 99 and 112 both lie beyond it.
  plot_ins_overlay_stpix(0.0f, 0.0f, 30.0f, 60.0f, 0.0f, 10.0f, 0, 1);
  px = frame();
  EXPECT_NEAR(at(px, 99, 100).g, frame_green(3), 3) << "past the layer's edge: its last column repeats";
  EXPECT_NEAR(at(px, 112, 100).g, frame_green(3), 3);
  EXPECT_EQ(at(px, 112, 100).r, 0) << "no texel of a neighbour";
  clear();
  plot_ins_overlay_stpix(0.0f, 0.0f, 10.0f, 30.0f, 0.0f, 10.0f, 1, 1);
  EXPECT_EQ(at(frame(), 100, 100).g, 0) << "lit, while the lit layer is not drawn";
}

// The glyph (by green) and row (by blue) of cell k of a run of 10-pixel
// cells starting at x0, centred on y; -1 for an empty cell.
struct cell {
  int glyph, row;
};
cell read_cell(const std::vector<unsigned char>& px, int width, int x0, int k, int y)
{
  // Samples the middle of the cell, five pixels in, so a small shift at the cell's edges does not
  // change the answer.
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x0 + 10 * k + 5) * 4;
  if (px[i] < 128) return {-1, -1};
  // Adding 7 rounds to the nearest column: glyph 5 is written as green 85, and 78 to 92 all decode
  // to 5.
  return {(px[i + 1] - 10 + 7) / 15, px[i + 2] > 100 ? 1 : 0};
}

TEST_F(PanelPrims, NumbersBlankLeadingZerosAndGiveEachPositionItsRow)
{
  build();
  constexpr int blank = -1, point = num_glyph_point, minus = num_glyph_minus;
  struct row {
    float value;
    int digits, decimals;
    std::vector<int> glyphs;  // from the start, one cell each
    std::vector<int> rows;
  } cases[] = {
      {0.0f, 3, 1, {blank, blank, point, blank}, {-1, -1, 0, -1}},
      {0.05f, 3, 2, {blank, point, blank, 5}, {-1, 1, -1, 0}},
      {123.4f, 3, 0, {1, 2, 3}, {1, 1, 0}},
      {-0.2f, 1, 0, {blank}, {-1}},
      {1234567.0f, 8, 0, {2, 3, 4, 5, 6, 7}, {1, 1, 1, 1, 1, 0}},
      {8.76f, 4, 3, {8, point, 7, 6, 0}, {1, 1, 1, 1, 0}},
  };
  // The digit count includes the decimals: 0.05 with 3 and 2 gives blank, point, blank, 5. The
  // last place uses row 0 and earlier ones row 1, and a point takes the row of the place after it.
  // Asked for 8 digits, the run still holds six, so 1234567 shows as 234567.
  for (const row& c : cases) {
    clear();
    NUM_plot_number(0.4f, 0.0f, c.value, c.digits, c.decimals, 0, 2.0f, 0, 0.0f);
    const auto px = frame();
    for (std::size_t k = 0; k < c.glyphs.size(); ++k) {
      const cell got = read_cell(px, gl->width(), 100, static_cast<int>(k), 100);
      EXPECT_EQ(got.glyph, c.glyphs[k]) << c.value << " cell " << k;
      if (c.glyphs[k] >= 0) {
        EXPECT_EQ(got.row, c.rows[k]) << c.value << " cell " << k;
      }
    }
    // The cell from 90 to 99 lies just before the number. Even -0.2, whose single digit is blank,
    // keeps its minus there.
    const cell before = read_cell(px, gl->width(), 90, 0, 100);
    EXPECT_EQ(before.glyph, c.value < 0 ? minus : blank) << c.value << ": the minus hangs left of the start";
    // The cell after the last expected glyph must be empty, which catches a run that is too long.
    EXPECT_EQ(read_cell(px, gl->width(), 100, static_cast<int>(c.glyphs.size()), 100).glyph, blank) << c.value;
  }
}

TEST_F(PanelPrims, NumberPointTakesItsOwnWidthInWindowPixels)
{
  build();
  // The last argument is the width of the point; with 0, as in the test above, it takes a full
  // cell. Here the 1 covers 100 to 109, the point 110 to 113, and the 5 starts at 114.
  NUM_plot_number(0.0f, 0.0f, 1.5f, 2, 1, 0, 2.0f, 0, 4.0f);
  const auto px = frame();
  EXPECT_EQ(read_cell(px, gl->width(), 100, 0, 100).glyph, 1);
  EXPECT_EQ(read_cell(px, gl->width(), 104, 1, 100).glyph, 5) << "the 5 follows a 4-pixel point";
}

TEST_F(PanelPrims, DigitStringsDrawKnownCharactersAndAdvanceOverOthers)
{
  build();
  NUM_plot_string(0.0f, 0.0f, "1:-x2", 2.0f, 0);
  const auto px = frame();
  // The colon is column 13. The x has no glyph but still uses up its cell, so the 2 is read in
  // cell 4, at column 100 + 40 + 5 = 145.
  const std::vector<int> want{1, 13, num_glyph_minus, -1, 2};
  for (std::size_t k = 0; k < want.size(); ++k)
    EXPECT_EQ(read_cell(px, gl->width(), 100, static_cast<int>(k), 100).glyph, want[k]) << k;
}

// The font column under the centre of 4-pixel cell k from x0, glyphs
// standing on y; -1 for an empty cell.
int font_cell(const std::vector<unsigned char>& px, int width, int x0, int k, int y)
{
  // Samples half way up the 8-pixel glyph and in the middle of its 4-pixel cell.
  const std::size_t i = (static_cast<std::size_t>(y + 4) * static_cast<std::size_t>(width) + x0 + 4 * k + 2) * 4;
  if (px[i] < 128) return -1;
  // Adding 2 rounds to the nearest column: column 11 is written as green 84, and 82 to 85 decode
  // to 11.
  return (px[i + 1] - 40 + 2) / 4;
}

TEST_F(PanelPrims, TextUsesFontColumnsAndStandsOnItsLine)
{
  build();
  // Instruments of type 267 keep their font on layer 2, as this one does.
  inst.ins_type = inst_EFIS_orbiter_prim;
  TEXT_plot_string(0.0f, 0.0f, "Az0%*#9 .", 0.0f, 1.0f, 0);
  const auto px = frame();
  // Digits take columns 1 to 10 and letters follow from 11 without regard to case, so z is 11 + 25
  // = 36. The # draws nothing but advances like the space, which keeps the 9 in cell 6.
  const std::vector<int> want{11, 36, 1, 37, 52, -1, 10, -1, 47};
  for (std::size_t k = 0; k < want.size(); ++k)
    EXPECT_EQ(font_cell(px, gl->width(), 100, static_cast<int>(k), 100), want[k]) << k;
  const box b = red_box();
  EXPECT_EQ(b.y0, 100) << "glyphs stand on the line";
  EXPECT_EQ(b.y1, 107);
}

TEST_F(PanelPrims, TextNumbersShowLeadingZerosAndHangTheMinusLeft)
{
  build();
  inst.ins_type = inst_EFIS_orbiter_prim;
  struct row {
    float value;
    int digits, decimals;
    std::vector<int> columns;  // from one cell before the start
  } cases[] = {
      {7.0f, 3, 0, {-1, 1, 1, 8}},
      {-0.2f, 1, 0, {-1, 1}},
      {-5.0f, 2, 0, {40, 1, 6}},
      {2.5f, 2, 1, {-1, 3, 47, 6}},
  };
  // A digit's column is one above its value, so 7 in three places reads 1, 1, 8. Here -0.2 rounds
  // to zero and loses its minus, unlike in NUM_plot_number, while -5 puts column 40, the minus, in
  // the cell at 96.
  for (const row& c : cases) {
    clear();
    TEXT_plot_number(0.0f, 0.0f, c.value, c.digits, c.decimals, 0.0f, 1.0f, 0);
    const auto px = frame();
    for (std::size_t k = 0; k < c.columns.size(); ++k)
      EXPECT_EQ(font_cell(px, gl->width(), 96, static_cast<int>(k), 100), c.columns[k]) << c.value << " cell " << k;
  }
}

TEST_F(PanelPrims, BackLitInstrumentsDrawDayThenLitArtworkInThePanelPass)
{
  // Layer 0 is red by day and green lit; powered lights add the green.
  png(own_image(panel_prims_airspeed, "_LIT-1.png"), 21, 11, {0, 255, 0, 255});
  acf().acf_num_buses = 1;
  acf().acf_red_lo_bat_volt = 20.0f;
  for (const bool powered : {true, false}) {
    SCOPED_TRACE(powered);
    // build appends its record and then works on record 0, so the first round's records must go or
    // the second round would test the old one.
    acf().panl.clear();
    // 28 volts lies above the low limit of 20 and 0 below it; pwr_lit is expected to follow.
    flt[0].bus_volts[0] = powered ? 28.0f : 0.0f;
    build(panel_prims_airspeed, 1);
    acf().panl[0].bus_src = 1;
    navi.instrument_brightness_ratio[0] = 1.0f;
    skyc.light_attenuation = 1.0f;
    inst.pass = panel_pass_panel;
    inst.draw_lit = 1;
    // build has already made this instrument current with the day settings. It is selected again
    // so that pwr_lit reflects the bus, brightness and pass set since.
    inst.set_ins(0);
    ASSERT_EQ(inst.pwr_lit, powered ? 1 : 0);
    clear();
    plot_ins_overlay(0.0f, 0.0f, 0.0f, 0, 1, 0, 0, 0);
    const rgba p = at(frame(), 100, 100);
    EXPECT_EQ(inst.pass, panel_pass_panel) << "the pass comes back";
    EXPECT_EQ(inst.draw_lit, 1);
    if (powered) {
      // Red comes from the day picture and green from the lit one, so both being high proves that
      // two layers were added together.
      EXPECT_GT(p.r, 200) << "day artwork";
      EXPECT_GT(p.g, 200) << "lit artwork added";
    } else {
      EXPECT_FALSE(p.r > 200 && p.g > 200) << "drawn once";
    }
  }
}

TEST_F(PanelPrims, PrimitivesDrawOnlyTheLayersThePassAllows)
{
  build();
  struct row {
    int draw_base, draw_lit, lit;
    bool drawn;
  } cases[] = {{1, 0, 0, true}, {0, 1, 0, false}, {0, 1, 1, true}, {1, 0, 1, false}};
  for (const row& c : cases) {
    clear();
    inst.draw_base = c.draw_base;
    inst.draw_lit = c.draw_lit;
    // An unlit primitive needs draw_base and a lit one draw_lit. In the cases that forbid drawing,
    // neither the overlay nor the number 50 pixels above it may leave any red.
    plot_ins_overlay(0.0f, 0.0f, 0.0f, 0, 1, c.lit, 0, 0);
    NUM_plot_number(0.0f, 50.0f, 7.0f, 1, 0, 0, 2.0f, c.lit, 0.0f);
    EXPECT_EQ(red_box().count > 0, c.drawn) << c.draw_base << c.draw_lit << c.lit;
  }
}

TEST_F(PanelPrims, ClickBoxesTestTheMouseInInstrumentUnits)
{
  build();
  // At size 2 the box from -10 to 10 covers window positions 80 to 120 on both axes. The corner
  // (120, 80) still counts, while 120.5 is outside.
  inst.ins_size = 2.0f;
  struct row {
    const char* name;
    float mx, my;
    int open_menu, went_down, is_down, held;
    bool in_box;
    int click;
  } cases[] = {
      {"inside, pressed", 110, 110, -1, 1, 1, 0, true, 1},
      {"inside, held but not new", 110, 110, -1, 0, 1, 0, true, 0},
      {"inside, held, held asked", 110, 110, -1, 0, 1, 1, true, 1},
      {"edge included", 120, 80, -1, 1, 1, 0, true, 1},
      {"just outside", 120.5f, 100, -1, 1, 1, 0, false, 0},
      {"menu open", 110, 110, 3, 1, 1, 0, false, 0},
  };
  for (const row& c : cases) {
    mnw.mouse_x = c.mx;
    mnw.mouse_y = c.my;
    mnw.mouse_went_down = c.went_down;
    mnw.mouse_is_down = c.is_down;
    mnw.cursor_kind = 0;
    mbar.open_menu = c.open_menu;
    EXPECT_EQ(in_ins_box(-10, -10, 10, 10), c.in_box) << c.name;
    // A new press clicks at once, but a button that is merely down clicks only when the last
    // argument asks for it.
    EXPECT_EQ(but_bool(0, 0, 10, c.held), c.click) << c.name;
    // The cursor changes wherever the mouse is inside the box, even when no click is reported.
    EXPECT_EQ(mnw.cursor_kind, c.in_box ? 18 : 0) << c.name;
  }
  // The last case leaves menu 3 open and this fixture's TearDown does not close it.
  mbar.open_menu = -1;
}

TEST_F(PanelPrims, TheMenuStripHidesClicksAndHandlesShowAHand)
{
  build(throttle_handle);
  // The box now spans 220 to 240, so both mouse heights lie inside it and only the strip decides.
  // The window is 256 high: 256 - 18 = 238 still clicks, 238.5 does not.
  wins.org_y = 230.0f;  // the instrument reaches the window's top
  mnw.mouse_x = 100.0f;
  mnw.mouse_y = 238.0f;
  mnw.mouse_went_down = 1;
  EXPECT_EQ(but_bool(0, 0, 10, 0), 1);
  EXPECT_EQ(mnw.cursor_kind, 19);
  mnw.cursor_kind = 0;
  mnw.mouse_y = 238.5f;  // above window height - 18
  EXPECT_EQ(but_bool(0, 0, 10, 0), 0);
  EXPECT_FALSE(in_ins_box(-10, -10, 10, 10));
  EXPECT_EQ(mnw.cursor_kind, 0);
}

TEST_F(PanelPrims, ShownClickSpotsOutlineTheBox)
{
  build();
  stg.show_hotspots = 1;
  // With show_hotspots set, the test for the mouse also draws the box, so the call matters here
  // although its result is dropped.
  in_ins_box(-10, -10, 10, 10);
  const auto px = frame();
  EXPECT_GT(at(px, 90, 100).r, 100) << "colour 70 at half alpha";
  EXPECT_GT(at(px, 110, 100).r, 100);
  EXPECT_EQ(at(px, 100, 100).r, 0) << "an outline, not a fill";
}

}  // namespace
