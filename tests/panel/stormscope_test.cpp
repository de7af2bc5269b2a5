// The lightning detector: a strike per bolt at its first frame, dots heading
// up within 50 km for two minutes, a ring of thirty, and nothing recorded
// without avionics power.
#include "panel_fixture.h"

#include "panel/ins_enum.h"
#include "sim/xtim.h"
#include "sky/ligt.h"
#include "ui/mbar.h"

namespace {

class StormscopePanel : public flight_panel_test {
 protected:
  void SetUp() override
  {
    flight_panel_test::SetUp();
    if (!gl) return;
    ligt = ligt_class{};
    png(own_image(inst_ins_stormscope, "-1.png"), 4, 4, {255, 0, 0, 255});   // the dot
    png(own_image(inst_ins_stormscope, "-3.png"), 100, 100, {0, 0, 0, 0});  // a clear cover
    const int i = add(inst_ins_stormscope, 128, 128);
    acf().panl[static_cast<std::size_t>(i)].bus_src = 1;
    finish();
    acf().acf_num_buses = 1;
    acf().init_panel();
    flt[0].bus_volts[0] = 28.0f;
    flt[0].avionics_on = 1;
  }
  void TearDown() override
  {
    if (gl) {
      ligt = ligt_class{};
    }
    flight_panel_test::TearDown();
  }
  // One frame with or without a bolt whose root is at local (x, z).
  box frame(bool bolt, float x = 0.0f, float z = 0.0f)
  {
    ligt.flash_timer = bolt ? 0.2f : -0.1f;
    ligt.bolt[0][0][0] = x;
    ligt.bolt[0][0][2] = z;
    glClear(GL_COLOR_BUFFER_BIT);
    draw(-50, -50, false);
    xtim.total_running_time += 0.05f;
    return red_box();
  }
  static int cx(const box& b) { return (b.x0 + b.x1) / 2; }
  static int cy(const box& b) { return (b.y0 + b.y1) / 2; }
};

TEST_F(StormscopePanel, ABoltAheadShowsUpAndMovesLeftWhenTheAircraftTurnsRight)
{
  if (!gl) GTEST_SKIP() << "no display";
  // 25 km north (z points south): half the radius of 44, straight up.
  frame(true, 0.0f, -25000.0f);
  box b = frame(false);
  EXPECT_EQ(b.count, 16);
  EXPECT_NEAR(cx(b), 128, 1);
  EXPECT_NEAR(cy(b), 128 + 22, 1);
  flt[0].psi = 90.0f;
  b = frame(false);
  EXPECT_NEAR(cx(b), 128 - 22, 1);
  EXPECT_NEAR(cy(b), 128, 1);
  // Two minutes later it is gone.
  xtim.total_running_time += 120.0f;
  EXPECT_EQ(frame(false).count, 0);
}

TEST_F(StormscopePanel, ABoltOfSeveralFramesIsOneStrikeAndAFarOneShowsOnceWithinRange)
{
  if (!gl) GTEST_SKIP() << "no display";
  frame(true, 20000.0f, 0.0f);
  frame(true, -20000.0f, 0.0f);  // the same bolt, later frames
  frame(true, -20000.0f, 0.0f);
  box b = frame(false);
  EXPECT_EQ(b.count, 16) << "one dot";
  EXPECT_GT(cx(b), 128) << "where the bolt began";
  frame(true, 0.0f, 60000.0f);  // 60 km south: recorded, not shown
  EXPECT_EQ(frame(false).count, 16);
  flt[0].local_z = 20000.0;  // now 40 km away, and the first one 28 km
  b = frame(false);
  EXPECT_EQ(b.count, 32);
  EXPECT_LT(b.y0, 128 - 30);
}

TEST_F(StormscopePanel, TheThirtyFirstStrikeOverwritesTheOldestAndNoPowerRecordsNothing)
{
  if (!gl) GTEST_SKIP() << "no display";
  // The first strike 10 km west, the thirty after it along a line east.
  frame(true, -10000.0f, 0.0f);
  frame(false);
  EXPECT_LT(frame(false).x0, 128);
  for (int k = 1; k <= 30; ++k) {
    frame(true, 1500.0f * static_cast<float>(k + 1), 0.0f);
    frame(false);
  }
  const box b = frame(false);
  EXPECT_GE(b.x0, 128) << "the western strike is gone";
  flt[0].avionics_on = 0;
  frame(true, -30000.0f, 0.0f);
  flt[0].avionics_on = 1;
  EXPECT_GE(frame(false).x0, 128) << "nothing recorded to the west";
}

}  // namespace
