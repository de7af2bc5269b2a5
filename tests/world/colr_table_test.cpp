// The colour table's gamma ramps, spectrum and cockpit lighting.
#include <gtest/gtest.h>

#include <memory>

#include "failures/failure_states.h"
#include "fm/flt.h"
#include "sky/sky_colors.h"
#include "systems/navi.h"
#include "systems/systems_failures.h"
#include "veh/veh.h"
#include "views/zoom.h"
#include "world/colr.h"

namespace {

struct ramp_case {
  float gamma;
  int i;
  int want18;
  int want22;
};

TEST(colr_gamma, RampsMapAuthoredGammaToScreenGamma)
{
  // The wanted values fit 255 * (i / 255) ^ (screen gamma / gamma), rounded to nearest, with
  // screen gamma 1.8 or 2.2. At i = 64 the exponents are 1.8 / 2.5 = 0.72 and 2.2 / 2.5 = 0.88,
  // giving 94.2 and 75.6, hence 94 and 76.
  const ramp_case cases[] = {
      {2.5f, 0, 0, 0},     {2.5f, 1, 5, 2},     {2.5f, 64, 94, 76},  {2.5f, 128, 155, 139},
      {2.5f, 192, 208, 199}, {2.5f, 255, 255, 255},
  };
  auto table = std::make_unique<colr_class>();
  for (const ramp_case& c : cases) {
    table->gamma = c.gamma;
    // gamma is a plain float, so storing it leaves the ramps as they were; they follow only after
    // this call.
    table->rebuild_gamma();
    EXPECT_EQ(table->ramp18[c.i], c.want18) << c.gamma << " at " << c.i;
    EXPECT_EQ(table->ramp22[c.i], c.want22) << c.gamma << " at " << c.i;
  }
}

TEST(colr_gamma, ConstructorBuildsRampsForItsGamma)
{
  auto table = std::make_unique<colr_class>();
  EXPECT_FLOAT_EQ(table->gamma, 2.5f);
  EXPECT_EQ(table->ramp18[128], 155);
  EXPECT_EQ(table->ramp22[64], 76);
}

// With gamma equal to the screen's own, the exponent is 1 and every entry must come back as its
// index, with no rounding drift.
TEST(colr_gamma, RampOfTheScreenGammaIsTheIdentity)
{
  auto table = std::make_unique<colr_class>();
  table->gamma = 1.8f;
  table->rebuild_gamma();
  for (int i = 0; i < 256; ++i) EXPECT_EQ(table->ramp18[i], i);
  table->gamma = 2.2f;
  table->rebuild_gamma();
  for (int i = 0; i < 256; ++i) EXPECT_EQ(table->ramp22[i], i);
}

void expect_rgb(const float* got, float r, float g, float b, float tol = 1e-5f)
{
  EXPECT_NEAR(got[0], r, tol);
  EXPECT_NEAR(got[1], g, tol);
  EXPECT_NEAR(got[2], b, tol);
}

TEST(colr_spectrum, RainbowRunsRedToViolet)
{
  auto table = std::make_unique<colr_class>();
  expect_rgb(table->spectrum[0], 1.0f, 0.0f, 0.0f);
  expect_rgb(table->spectrum[200], 1.0f, 0.32f, 0.08f);
  expect_rgb(table->spectrum[500], 0.5f, 1.0f, 0.0f);
  expect_rgb(table->spectrum[800], 0.0f, 0.0f, 1.0f);
  // The wider tolerance lets the last entry stop slightly short of the violet end point.
  expect_rgb(table->spectrum[999], 0.8f, 0.0f, 0.8f, 0.01f);
  // Each segment meets the next without a jump.
  for (int i = 1; i < colr_spectrum_size; ++i)
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(table->spectrum[i][c], table->spectrum[i - 1][c], 0.006f) << i;
}

// Kinds 1 to 3 fill a black-to-full ramp in one channel, red, green or blue, so entry 500 of 1000
// is 0.5 in channel kind - 1. Kind 0 brings the rainbow back.
TEST(colr_spectrum, InitPicksARampOrKeepsTheTable)
{
  auto table = std::make_unique<colr_class>();
  for (int kind = 1; kind <= 3; ++kind) {
    table->spectrum_init(kind);
    float want[3] = {};
    want[kind - 1] = 0.5f;
    expect_rgb(table->spectrum[500], want[0], want[1], want[2]);
    want[kind - 1] = 0.0f;
    expect_rgb(table->spectrum[0], 0.0f, 0.0f, 0.0f);
  }
  // The loop ended on kind 3, so the blue ramp is still loaded. Unknown kinds, above or below the
  // range, must leave it there, which is why these checks come before kind 0.
  table->spectrum_init(7);
  expect_rgb(table->spectrum[500], 0.0f, 0.0f, 0.5f);
  table->spectrum_init(-1);
  expect_rgb(table->spectrum[500], 0.0f, 0.0f, 0.5f);
  table->spectrum_init(0);
  expect_rgb(table->spectrum[500], 0.5f, 1.0f, 0.0f);
}

// Slots 58, 59 and 60 are slot 57 multiplied channel by channel by slots 11, 14 and 16. For slot
// 60, (1, 0.5, 0) times 0.5 gives (0.5, 0.25, 0).
TEST(colr_slots, LitArcsAreTheArcColoursTimesTheInstrumentLight)
{
  auto table = std::make_unique<colr_class>();
  table->col_assign(57, 1.0f, 0.5f, 0.0f);
  table->col_assign(11, 0.0f, 1.0f, 0.0f);
  table->col_assign(14, 1.0f, 1.0f, 1.0f);
  table->col_assign(16, 0.5f, 0.5f, 0.5f);
  table->set_lit_arc();
  expect_rgb(table->slots[58], 0.0f, 0.5f, 0.0f);
  expect_rgb(table->slots[59], 1.0f, 0.5f, 0.0f);
  expect_rgb(table->slots[60], 0.5f, 0.25f, 0.0f);
}

TEST(colr_slots, AssignOutsideTheTableChangesNothing)
{
  auto table = std::make_unique<colr_class>();
  const auto before = std::make_unique<colr_class>(*table);
  table->col_assign(-1, 0.3f, 0.3f, 0.3f);
  // colr_count is the first index past the end, so this and -1 probe both edges of the bounds
  // check.
  table->col_assign(colr_count, 0.3f, 0.3f, 0.3f);
  for (int s = 0; s < colr_count; ++s)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(table->slots[s][c], before->slots[s][c]) << s;
}

// The user's aircraft with a red forward and a blue side night lighting,
// outside light 0.2 everywhere.
class colr_cockpit_lights : public ::testing::Test {
 protected:
  void SetUp() override
  {
    veh.assign(1, veh_class{});
    const float front[3] = {1.0f, 0.4f, 0.2f};
    const float side[3] = {0.0f, 0.0f, 1.0f};
    std::copy(front, front + 3, veh[0].acf_rgb_lite_front);
    std::copy(side, side + 3, veh[0].acf_rgb_lite_side);
    skyc.use_cockpit_lights = 1.0f;
    skyc.light_attenuation = 1.0f;
    zoom.view_type = 0;
    for (float& o : colr.outside_light_level) o = 0.2f;
  }
  // These globals outlive the test, so each one changed here is put back for later tests.
  // Replacing colr also resets the outside light and the computed cockpit level.
  void TearDown() override
  {
    veh.clear();
    skyc = skyc_class{};
    navi.cockpit_lights = 1.0f;
    flt[0].fail = failure_states{};
    zoom.view_type = 0;
    colr = colr_class{};
  }
};

struct lights_case {
  const char* name;
  float use_lights;
  float ratio;
  float attenuation;
  bool flood_failed;
  int view;
  float want[3];
};

TEST_F(colr_cockpit_lights, LitLevelIsNeverBelowTheOutsideLight)
{
  // Each channel is the larger of the outside light and colour * knob * attenuation, with the knob
  // capped at 1. Half bright and forward, (1, 0.4, 0.2) * 0.5 = (0.5, 0.2, 0.1), and the last
  // channel rises to 0.2. View 13 takes the side colour instead of the forward one.
  const lights_case cases[] = {
      {"lights not in use", 0.0f, 1.0f, 1.0f, false, 0, {0.2f, 0.2f, 0.2f}},
      {"knob below the floor", 1.0f, 0.004f, 1.0f, false, 0, {0.2f, 0.2f, 0.2f}},
      {"half bright, forward", 1.0f, 0.5f, 1.0f, false, 0, {0.5f, 0.2f, 0.2f}},
      {"knob above 1 clamped", 1.0f, 3.0f, 1.0f, false, 0, {1.0f, 0.4f, 0.2f}},
      {"daylight attenuates", 1.0f, 1.0f, 0.5f, false, 0, {0.5f, 0.2f, 0.2f}},
      {"attenuated below the floor", 1.0f, 0.5f, 0.01f, false, 0, {0.2f, 0.2f, 0.2f}},
      {"flood light failed", 1.0f, 1.0f, 1.0f, true, 0, {0.2f, 0.2f, 0.2f}},
      {"side view", 1.0f, 1.0f, 1.0f, false, 13, {0.2f, 0.2f, 1.0f}},
  };
  for (const lights_case& c : cases) {
    // Every row sets all five inputs, so a failed flood light or a side view cannot carry over
    // into the next row.
    skyc.use_cockpit_lights = c.use_lights;
    skyc.light_attenuation = c.attenuation;
    navi.cockpit_lights = c.ratio;
    flt[0].fail.state[sys_fail_lites_floodlight] = c.flood_failed ? fail_state_failed : fail_state_working;
    zoom.view_type = c.view;
    colr.set_lites_for_cockpit();
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(colr.cockpit_light_level[i], c.want[i], 1e-5f) << c.name << " " << i;
  }
}

TEST_F(colr_cockpit_lights, NoAircraftLeavesTheOutsideLight)
{
  // SetUp added one aircraft; emptying the list checks that the lighting copes without an entry 0
  // to read colours from.
  veh.clear();
  colr.set_lites_for_cockpit();
  for (float l : colr.cockpit_light_level) EXPECT_FLOAT_EQ(l, 0.2f);
}

}  // namespace
