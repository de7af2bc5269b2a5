// The landing signal officer's calls on an approach to the carrier.
#include <gtest/gtest.h>

#include <cmath>

#include "atc/aitc.h"
#include "fm/flt.h"
#include "prefs/stls.h"
#include "utl/geoid.h"
#include "weapons/boat.h"

namespace {

struct lso : ::testing::Test {
  void SetUp() override
  {
    flt.resize(1);
    aitc = aitc_class{};
    geoid.x_min = geoid.z_min = -100000.0f;
    geoid.x_max = geoid.z_max = 100000.0f;
    boat[boat_carrier].x = boat[boat_carrier].z = 0.0f;
    boat[boat_carrier].psi = 8.0f;  // the angled deck points north
    flt[0].psi = 0.0f;
    flt[0].alpha = 8.0f;
    flt[0].onground_any = 0;
  }
  // The aircraft nm out on the deck line, glide degrees up, line_up
  // degrees off it (positive: east of the line).
  std::string call(float nm, float glide, float line_up = 0.0f)
  {
    const float d = nm * 1852.0f;
    const float a = line_up * 0.017453292f;
    aitc.lso_x = -d * std::sin(a);
    aitc.lso_z = d * std::cos(a);
    aitc.lso_y = d * std::tan(glide * 0.017453292f);
    stls.spoken_text.clear();
    aitc.respond_LSO();
    return stls.spoken_text;
  }
};

TEST_F(lso, the_ball_is_called_once_then_the_approach_is_graded)
{
  EXPECT_EQ(call(4.0f, 3.5f), "Call the ball, I L S 1 0 8 point 1 0, heading  3 6 0");
  EXPECT_EQ(call(4.0f, 3.5f), "") << "on glide path, speed and line-up";
  struct grade_case {
    float nm, glide, line_up, alpha;
    const char* said;
    int wave_off;
  } cases[] = {
      {2.0f, 6.0f, 0.0f, 8.0f, "Power Off", 0}, {2.0f, 2.0f, 0.0f, 8.0f, "Power", 0},
      {2.0f, 4.0f, 0.0f, 5.0f, "Power Off", 0}, {2.0f, 4.0f, 0.0f, 13.0f, "Power", 0},
      {2.0f, 4.0f, 5.0f, 8.0f, "Right for line up", 0}, {2.0f, 4.0f, -5.0f, 8.0f, "Come left", 0},
      {0.3f, 2.5f, 0.0f, 8.0f, "Wave Off!", 1}, {0.3f, 4.0f, 0.0f, 5.0f, "Attitude!", 0},
  };
  for (const grade_case& c : cases) {
    flt[0].alpha = c.alpha;
    EXPECT_EQ(call(c.nm, c.glide, c.line_up), c.said) << c.said;
    EXPECT_EQ(aitc.wave_off, c.wave_off) << c.said;
  }

  // Out of the window and back: the ball is called again.
  flt[0].alpha = 8.0f;
  EXPECT_EQ(call(7.0f, 3.5f), "");
  EXPECT_EQ(aitc.ball_called, 0);
  EXPECT_NE(call(4.0f, 3.5f).find("Call the ball"), std::string::npos);

  // On deck nothing is said and the flag stays.
  flt[0].onground_any = 1;
  EXPECT_EQ(call(9.0f, 3.5f), "");
  EXPECT_EQ(aitc.ball_called, 1);
}

}  // namespace
