// The standard paint-kit layout written into a new design.
#include <gtest/gtest.h>

#include "veh/veh.h"

namespace {

// Calls set_base_st on a new design and compares sample texture rectangles. Exact equality is
// right here because the expected fractions have powers of two below the line, which a float holds
// without rounding.
TEST(base_st, PartsGetTheirRectanglesAndBottomsMove)
{
  veh_class v;
  // A value that is not zero, set before the call, shows whether the call leaves this weapon
  // alone.
  v.wpn[24].body.top_t2 = 0.25f;
  v.set_base_st(0);
  struct rect_case {
    int p;
    int tex;
    float top[4];  // s1, s2, t1, t2
    float bot[4];
  };
  // Some bottoms are the top rectangle moved: part 56 by 252/1024 down in t, part 18 by 252/1024
  // up in s, and part 77 by 126/1024 down in t. Parts 20, 64 and 94 use one rectangle for both
  // sides.
  const rect_case cases[] = {
      {56, 0, {0, 0.75390625f, 0.755859375f, 1.0f}, {0, 0.75390625f, 0.509765625f, 0.75390625f}},
      {20, 1, {0, 0.1240234375f, 0.50390625f, 1.0f}, {0, 0.1240234375f, 0.50390625f, 1.0f}},
      {18, 0, {0.017578125f, 0.26171875f, 0, 259 / 1024.0f}, {0.263671875f, 0.5078125f, 0, 259 / 1024.0f}},
      {77, 0, {774 / 1024.0f, 1.0f, 0.87890625f, 1.0f}, {774 / 1024.0f, 1.0f, 0.755859375f, 0.876953125f}},
      {64, 1, {0.875f, 1.0f, 0, 127 / 256.0f}, {0.875f, 1.0f, 0, 127 / 256.0f}},
      {94, 0, {648 / 1024.0f, 772 / 1024.0f, 261 / 1024.0f, 303 / 1024.0f},
       {648 / 1024.0f, 772 / 1024.0f, 261 / 1024.0f, 303 / 1024.0f}},
  };
  for (const rect_case& c : cases) {
    SCOPED_TRACE(c.p);
    const veh_part_class& p = v.part[static_cast<std::size_t>(c.p)];
    EXPECT_EQ(p.part_tex, c.tex);
    const float top[4] = {p.top_s1, p.top_s2, p.top_t1, p.top_t2};
    const float bot[4] = {p.bot_s1, p.bot_s2, p.bot_t1, p.bot_t2};
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(top[k], c.top[k]) << k;
      EXPECT_EQ(bot[k], c.bot[k]) << k;
    }
  }
  EXPECT_EQ(v.wpn[23].body.top_t1, 0.5f);
  EXPECT_EQ(v.wpn[23].body.bot_t2, 0.5f);
  EXPECT_EQ(v.wpn[24].body.top_t2, 0.25f);  // not a carried weapon
  EXPECT_EQ(v.sbrk[3].out_t2, 129 / 1024.0f);
  EXPECT_EQ(v.door[19].inn_t1, 393 / 1024.0f);
  EXPECT_EQ(v.gear[9].strut_t1, 132 / 1024.0f);
  EXPECT_EQ(v.acf_wheel_tire_s2[1], 646 / 1024.0f);
}

}  // namespace
