// The EFIS elements' rules: the wind direction under 1 kt, the arrival
// time, the gear summary's ten seconds and the DME window's colour rows;
// and the radio-altitude readout drawn.
#include "panel/efis_elements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fm/flt.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/panel_fixture.h"
#include "ui/wins.h"

namespace {

// Below 1 kt the direction is multiplied by the speed: 0.4 * 250 = 100. The result is kept from 1
// to 360, so calm shows 1 and not 0.
TEST(EfisElements, WindDirectionShrinksWithALightWind)
{
  EXPECT_EQ(efis_wind_direction_shown(0.4f, 250.0f), 100);
  EXPECT_EQ(efis_wind_direction_shown(0.0f, 250.0f), 1) << "calm";
  EXPECT_EQ(efis_wind_direction_shown(12.0f, 270.0f), 270);
  EXPECT_EQ(efis_wind_direction_shown(12.0f, 400.0f), 360);
}

// The arguments are the distance, the ground speed in the same unit per hour, and the time now in
// seconds.
TEST(EfisElements, ArrivalTimeIsCappedAndWrappedIntoTheDay)
{
  EXPECT_FLOAT_EQ(efis_arrival_time_sec(0.0f, 0.0f, 3600.0f), 3600.0f) << "on the waypoint";
  // 999 hours are 3596400 s. With the 3600 s of now that makes 3600000, and taking off 41 whole
  // days leaves 57600, or 16:00.
  EXPECT_FLOAT_EQ(efis_arrival_time_sec(10.0f, 0.0f, 3600.0f), std::fmod(3596400.0f + 3600.0f, 86400.0f))
      << "a standing aircraft arrives in 999 hours";
  // 100 at 200 an hour takes 1800 s, so the arrival at 87800 s passes midnight and shows as 1400.
  EXPECT_FLOAT_EQ(efis_arrival_time_sec(100.0f, 200.0f, 86000.0f), 86000.0f + 1800.0f - 86400.0f);
  EXPECT_FLOAT_EQ(efis_arrival_time_sec(-5.0f, 200.0f, 100.0f), 100.0f) << "behind counts as now";
}

// Returns 0 for down, 1 for moving, 2 for up and -1 for nothing. The caller keeps the timeout
// between calls, so the order of these calls matters.
TEST(EfisElements, GearSummaryShowsUpForTenSecondsThenHides)
{
  float timeout = 0.0f;
  const float down[3] = {1, 1, 1}, moving[3] = {1, 0.5f, 1}, up[3] = {0, 0, 0};
  EXPECT_EQ(efis_gear_frame(down, 100.0f, &timeout), 0);
  EXPECT_EQ(efis_gear_frame(down, 5000.0f, &timeout), 0) << "down shows for good";
  // One leg part way is enough to count as moving. This call sets the timeout to 5001 + 10 = 5011.
  EXPECT_EQ(efis_gear_frame(moving, 5001.0f, &timeout), 1);
  EXPECT_EQ(efis_gear_frame(up, 5002.0f, &timeout), 2);
  // Frames with the gear up do not extend the time. If the one at 5002 did, the summary would
  // still show at 5011.
  EXPECT_EQ(efis_gear_frame(up, 5010.9f, &timeout), 2);
  EXPECT_EQ(efis_gear_frame(up, 5011.0f, &timeout), -1) << "ten seconds after the last motion";
  EXPECT_EQ(efis_gear_frame(moving, 6000.0f, &timeout), 1) << "moving again shows at once";
}

// The first argument is the selector and the second the kind of station. Selector 1 gives no row
// even with kind 3, which gives row 0 under selector 2.
TEST(EfisElements, DmeWindowRowsFollowTheSelector)
{
  EXPECT_EQ(efis_dme_row(2, 3), 0) << "a VOR received";
  EXPECT_EQ(efis_dme_row(2, 4), 2);
  EXPECT_EQ(efis_dme_row(0, 0), 1) << "ADF";
  EXPECT_EQ(efis_dme_row(1, 3), -1) << "off draws nothing";
}

}  // namespace

namespace {

// A radio-altitude element at (128, 128): a dark grey frame and a digit
// sheet of bright green glyphs.
class EfisRadioAlt : public panel_test {
 protected:
  void SetUp() override
  {
    panel_test::SetUp();
    if (!gl) return;
    // The two colours let the pixel counts tell the frame from the digits: equal red and green for
    // the frame, green alone for the digits.
    png(own_image(inst_EFIS_radio_alt, "-1.png"), 60, 20, {40, 40, 40, 255});
    png(own_image(inst_EFIS_radio_alt, "-4.png"), 160, 40, {0, 255, 0, 255});
    add(inst_EFIS_radio_alt, 128, 128);
    finish();
    acf().init_panel();
    // The height and the failure states are read from flt[0], so the record must be there before
    // the first draw.
    flt.assign(1, flt_class{});
    inst.pass = panel_pass_panel;
    inst.set_ins(0);
    inst.draw_base = inst.draw_lit = 1;
    wins.org_x = wins.org_y = 128.0f;
  }
  void TearDown() override
  {
    flt.clear();
    panel_test::TearDown();
  }
  // Clears and redraws before it counts. grey_pixels below only reads what is on the screen, so it
  // describes the frame that this method drew last.
  int green_pixels()
  {
    glClear(GL_COLOR_BUFFER_BIT);
    update_EFIS_element();
    const std::vector<unsigned char> px = gl->read_pixels(0, 0, 256, 256);
    int n = 0;
    // The frame's red and green are both 40, so it fails the green limit and only digit pixels
    // count.
    for (std::size_t k = 0; k < px.size(); k += 4) n += px[k + 1] > 200 && px[k] < 100 ? 1 : 0;
    return n;
  }
  int grey_pixels()
  {
    const std::vector<unsigned char> px = gl->read_pixels(0, 0, 256, 256);
    int n = 0;
    // The lower limit leaves out the black background, and the equality leaves out the digits,
    // whose red is 0.
    for (std::size_t k = 0; k < px.size(); k += 4) n += px[k] > 20 && px[k] == px[k + 1] ? 1 : 0;
    return n;
  }
};

TEST_F(EfisRadioAlt, TheReadoutIsBlankFrom2500FeetButTheFrameStays)
{
  if (!gl) GTEST_SKIP() << "no display";
  // y_agl is in metres, so the limits in feet are divided by 3.28084.
  flt[0].y_agl = 2400.0f / 3.28084f;
  EXPECT_GT(green_pixels(), 100) << "four digits";
  flt[0].y_agl = 2500.0f / 3.28084f;
  EXPECT_EQ(green_pixels(), 0);
  // The frame picture covers 60 * 20 = 1200 pixels, so 500 leaves room for parts that are covered
  // or cut off.
  EXPECT_GT(grey_pixels(), 500) << "the frame is still drawn";
  flt[0].fail.state[51] = fail_state_failed;
  // Called for its redraw, not its count. Without it the next line would count the frame drawn
  // before the failure.
  green_pixels();
  EXPECT_EQ(grey_pixels(), 0) << "a failed EFIS shows nothing";
}

}  // namespace
