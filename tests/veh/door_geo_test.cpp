// Door panels filled in from their four corners, with their frontal area.
#include <gtest/gtest.h>

#include "veh/veh_door.h"

namespace {

// Puts the corners into the grid and fills it in place, as the editor does.
void fill(veh_door_class& d, const float (&c)[4][3])
{
  const int at[4][2] = {{0, 0}, {0, 3}, {3, 3}, {3, 0}};
  for (int n = 0; n < 4; ++n)
    for (int k = 0; k < 3; ++k) d.geo[at[n][0]][at[n][1]][k] = c[n][k];
  d.set_door_geo(d.geo[0][0], d.geo[0][3], d.geo[3][3], d.geo[3][0]);
}

TEST(door_geo, AUnitSquareBecomesARegularLatticeOfArea1)
{
  veh_door_class d;
  fill(d, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      EXPECT_FLOAT_EQ(d.geo[i][j][0], j / 3.0f) << i << "," << j;
      EXPECT_FLOAT_EQ(d.geo[i][j][1], i / 3.0f) << i << "," << j;
      EXPECT_EQ(d.geo[i][j][2], 0.0f);
    }
  EXPECT_NEAR(d.area, 1.0f, 1e-6f);

  const veh_door_class once = d;
  d.set_door_geo(d.geo[0][0], d.geo[0][3], d.geo[3][3], d.geo[3][0]);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      for (int k = 0; k < 3; ++k) EXPECT_NEAR(d.geo[i][j][k], once.geo[i][j][k], 1e-6f);
  EXPECT_NEAR(d.area, once.area, 1e-6f);
}

TEST(door_geo, AreaIsTheProjectionAcrossTheLongAxis)
{
  struct area_case {
    const char* what;
    float corners[4][3];
    float area;
  };
  const area_case cases[] = {
      {"in the y-z plane", {{2, 0, 0}, {2, 0, 1}, {2, 1, 1}, {2, 1, 0}}, 0.0f},
      {"one point", {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}}, 0.0f},
      {"tilted 2 x 3", {{0, 0, 0}, {2, 0, 5}, {2, 3, 9}, {0, 3, 4}}, 6.0f},
      // Corners crossed into a bow tie: the outer strips, 2/9 each, face
      // opposite ways and still add, as does the middle strip (1/9).
      {"folded", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, 5.0f / 9.0f},
  };
  for (const area_case& c : cases) {
    SCOPED_TRACE(c.what);
    veh_door_class d;
    fill(d, c.corners);
    EXPECT_NEAR(d.area, c.area, 1e-5f);
  }
  veh_door_class point;
  fill(point, cases[1].corners);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_EQ(point.geo[i][j][1], 2.0f);
}

}  // namespace
