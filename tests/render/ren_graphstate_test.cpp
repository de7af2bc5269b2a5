// The map drawing colour the map set-ups of terrain and water share.
#include "render/ren_graphstate.h"

#include <gtest/gtest.h>

#include "world/colr.h"

namespace {

TEST(ren_graphstate, the_map_colour_follows_red_tint_then_night_vision)
{
  struct row {
    float red_tint;
    int night_vision;
    float r, g, b;
  } rows[] = {
      {0.0f, 0, 1, 1, 1},  {0.0f, 1, 0, 1, 0},    // white, or green under night vision
      {0.25f, 1, 1, 0.5f, 0.5f},                   // a tint wins over night vision
      {0.75f, 0, 1, 0, 0},                         // fully red, not negative
  };
  for (const row& c : rows) {
    colr.red_tint = c.red_tint;
    colr.night_vision_on = c.night_vision;
    float rgb[3];
    REN_map_color(rgb);
    EXPECT_FLOAT_EQ(rgb[0], c.r) << c.red_tint << ' ' << c.night_vision;
    EXPECT_FLOAT_EQ(rgb[1], c.g) << c.red_tint << ' ' << c.night_vision;
    EXPECT_FLOAT_EQ(rgb[2], c.b) << c.red_tint << ' ' << c.night_vision;
  }
}

}  // namespace
