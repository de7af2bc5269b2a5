// The approach tee on a north-facing runway: zones, turn headings, rollout
// and jump-off points, passing a point and the time to the threshold.
#include <gtest/gtest.h>

#include <cmath>

#include "apt/apt_tables.h"
#include "atc/atc_geometry.h"
#include "atc/atc_vectoring.h"
#include "atc_test_aircraft.h"
#include "support/default_airports.h"

namespace {

// Checks the geometry that turns an aircraft's position and velocity into a heading to fly. Tee
// parameters come from the aircraft's landing point, the zone from the parameters and the
// position, and the turn heading from the zone. Positions are given in nautical miles from the
// threshold; at() makes them metres in the local plane, and ATCGeomXZToLonLat makes those degrees
// where a call wants them.
constexpr double nm = 1852.0;

class Vectoring : public ::testing::Test {
 protected:
  void SetUp() override
  {
    // The frame is centred on the runway's middle, which puts the ends 1500 metres either side of
    // the plane's origin. It must be set before the conversions below.
    set_earth_frame(-100.0f, 40.0f);
    // 3000 metres long, end 1 south: landing north from end 1.
    const Point2 south = ATCGeomXZToLonLat(Point2{0.0, -1500.0}), north = ATCGeomXZToLonLat(Point2{0.0, 1500.0});
    rwy.end1_lon = south.x, rwy.end1_lat = south.y;
    rwy.end2_lon = north.x, rwy.end2_lat = north.y;
    rwy.ctr_lon = -100.0, rwy.ctr_lat = 40.0;
    rwy.heading = 0.0f;
    rwy.length_mtr = 3000.0f;
    threshold = ATCGeomLonLatToXZPt(Point2{rwy.end1_lon, rwy.end1_lat});
  }
  // east and north of the threshold, nautical miles, in the plane
  Point2 at(double east, double north) const { return {threshold.x + east * nm, threshold.y + north * nm}; }

  vec_rwy_struct rwy;
  ATCRunwayEnd end{&rwy, false};
  Point2 threshold;
};

TEST_F(Vectoring, tee_parameters_follow_the_landing_point_and_the_tunables)
{
  struct params_case {
    bool ils;
    float ldg_nm;
    bool tunables;
    float final_nm, intercept_nm, stem_ext;
  } cases[] = {{false, 2, false, 3, 4, 0}, {false, 5, false, 5, 6, 0}, {true, 5, false, 5, 8, 0}, {false, 2, true, 3, 4, 1}};
  // The final reaches the landing point but is 3 miles when that is only 2 out. The intercept lies
  // 1 mile further for a visual approach (5 gives 6) and 3 for an ILS (5 gives 8). The tunables
  // lengthen only stem and arms.
  for (const params_case& c : cases) {
    test_aircraft a;
    a.ldg_pt_nm = c.ldg_nm;
    ATCVectorTeeParams p;
    if (c.ils)
      ATCUtilsCreateILSVectorTeeParams(a, c.tunables, p);
    else
      ATCUtilsCreateVisualVectorTeeParams(a, c.tunables, p);
    EXPECT_EQ(p.final_nm, c.final_nm);
    EXPECT_EQ(p.intercept_nm, c.intercept_nm);
    EXPECT_EQ(p.stem_ext_nm, c.stem_ext);
    EXPECT_EQ(p.arm_ext_nm, c.tunables ? 2.0f : 0.0f);
  }

  test_aircraft a;
  ATCVectorTeeParams p;
  ATCUtilsCreateVisualVectorTeeParams(a, false, p);
  ATCVectorTee_t tee;
  ATCUtilsCreateVectoringTee({rwy.end1_lon, rwy.end1_lat}, 360, p, tee);
  // Out to the south; T3 on the landing aircraft's right (east).
  const double want[9][2] = {{0, 0},          {0, -3},          {0, -4},          {2.155, -7.732}, {-2.155, -7.732},
                             {7.155, -7.732}, {-7.155, -7.732}, {7.155, 0.577},   {-7.155, 0.577}};
  // From T2 the sides spread at 30 degrees to the centreline, 2.155 across for 3.732 further out.
  // The arms then run 5 miles outward, to 7.155.
  for (int i = 0; i < 9; ++i) {
    EXPECT_NEAR((tee.pts[i].x - threshold.x) / nm, want[i][0], 0.002) << "T" << i;
    EXPECT_NEAR((tee.pts[i].y - threshold.y) / nm, want[i][1], 0.002) << "T" << i;
  }
}

TEST_F(Vectoring, zones_and_their_headings)
{
  test_aircraft a;
  ATCVectorTeeParams p;
  ATCUtilsCreateVisualVectorTeeParams(a, false, p);
  const Vector2 north_150kt{0.0, 150.0 * 0.5144445};
  // With the tee's arms ending 7.155 miles out, 3 east is still inner and 9 east is downwind. The
  // final goes on beyond the tee's base at 7.732 south: 10 south still counts.
  struct zone_case {
    double east, south;
    ATCVectorZoneType zone;
  } cases[] = {{0, 10, ATCVecZone_Final},  {1, 10, ATCVecZone_Intercept}, {5, 9, ATCVecZone_Base},
               {9, 3, ATCVecZone_Downwind}, {3, 3, ATCVecZone_Inner},     {-9, 3, ATCVecZone_Downwind},
               {-1, 10, ATCVecZone_Intercept}};
  for (const zone_case& c : cases)
    EXPECT_EQ(ATCUtilsDetermineAppVectorZone(at(c.east, -c.south), north_150kt, end, p, 360), c.zone)
        << c.east << " east, " << c.south << " south";

  // A runway heading other than north shows that the results follow the course. Inner traffic is
  // sent square away from the centreline, downwind traffic flies the reciprocal, and the intercept
  // cuts in at 30 degrees: from the east, 10 - 30 wraps to 340.
  rwy.heading = 10.0f;
  struct heading_case {
    double east;
    ATCVectorZoneType zone;
    int want;
  } headings[] = {{-3, ATCVecZone_Inner, 280},     {3, ATCVecZone_Inner, 100},    {-3, ATCVecZone_Downwind, 190},
                  {3, ATCVecZone_Downwind, 190},   {-3, ATCVecZone_Intercept, 40}, {3, ATCVecZone_Intercept, 340},
                  {3, ATCVecZone_Final, 10},       {3, 7, -1}};
  for (const heading_case& c : headings)
    EXPECT_EQ(ATCUtilsDetermineVectorTeeTurnHeading(at(c.east, -5), end, 10, c.zone), c.want)
        << c.east << " zone " << c.zone;
}

TEST_F(Vectoring, rollout_points_and_the_effective_zone)
{
  const Point2 p{1000.0, 2000.0};
  const Vector2 north{0.0, 100.0};
  const double r = ATCGeomCalcTurnRadius(static_cast<float>(100.0 * 1.9438444));
  struct rollout_case {
    float hdg;
    double dx, dy;  // in turn radii
  } cases[] = {{0, 0, 0}, {180, 2, 0}, {270, -1, 1}};
  // The rollout point is where the turn ends. Half a circle to the right ends two radii east and
  // no further north; a quarter to the left ends one radius west and one north.
  for (const rollout_case& c : cases) {
    const Point2 q = ATCUtilsFindRolloutPoint(p, north, c.hdg);
    EXPECT_NEAR(q.x, p.x + c.dx * r, 0.5) << c.hdg;
    EXPECT_NEAR(q.y, p.y + c.dy * r, 0.5) << c.hdg;
  }

  // Flying north 12 miles out on the centreline: already on final.
  test_aircraft a;
  ATCVectorTeeParams params;
  ATCUtilsCreateVisualVectorTeeParams(a, false, params);
  // Starts at -1 so that the 0 expected below must have been written by the call.
  float turn = -1.0f;
  EXPECT_EQ(ATCUtilsDetermineEffectiveAppVectorZone(at(0, -12), north, end, params, 360, &turn), ATCVecZone_Final);
  EXPECT_EQ(turn, 0.0f);
}

TEST_F(Vectoring, jumpoff_points_passing_and_time_to_the_threshold)
{
  Point2 j{0, 0};
  // At 5 miles out there is no jump-off point, and the output keeps the value it had.
  EXPECT_FALSE(ATCUtilsGetJumpoffPoint(end, ATCGeomXZToLonLat(at(0, -5)), j));
  EXPECT_EQ(j.x, 0.0);
  struct jump_case {
    double east;
    double want_east_sign;  // of the corner chosen
  } cases[] = {{0.5, 1}, {-0.5, -1}, {0, 1}};
  for (const jump_case& c : cases) {
    ASSERT_TRUE(ATCUtilsGetJumpoffPoint(end, ATCGeomXZToLonLat(at(c.east, -30)), j));
    const Point2 q = ATCGeomLonLatToXZPt(j);
    // The 16 miles are measured from the far end of the runway, not from the landing threshold.
    const Point2 far = ATCGeomLonLatToXZPt(Point2{rwy.end2_lon, rwy.end2_lat});
    EXPECT_NEAR(std::hypot(q.x - far.x, q.y - far.y) / nm, 16.0, 0.01);
    EXPECT_GT((q.x - threshold.x) * c.want_east_sign, 0.0) << c.east;
  }

  const Point2 a0{0, 0}, b0{0, 1000}, c0{1000, 2000};
  // With no next point, the line to cross runs square to the leg through B, and being exactly on
  // it is not yet past.
  const Point2 abreast{50, 1000}, beyond{0, 1001}, short_of{0, 999};
  EXPECT_FALSE(ATCUtilsIsPtPastSeg(&a0, &b0, nullptr, &abreast));
  EXPECT_TRUE(ATCUtilsIsPtPastSeg(&a0, &b0, nullptr, &beyond));
  EXPECT_FALSE(ATCUtilsIsPtPastSeg(&a0, &b0, nullptr, &short_of));
  // Turning right at B: past once over the bisector on the outgoing side.
  const Point2 turned{200, 1100}, before{-200, 900};
  EXPECT_TRUE(ATCUtilsIsPtPastSeg(&a0, &b0, &c0, &turned));
  EXPECT_FALSE(ATCUtilsIsPtPastSeg(&a0, &b0, &c0, &before));

  test_aircraft ac;
  ac.kias = 120.0f;
  const Point2 out = ATCGeomXZToLonLat(at(0, -2));
  ac.pos = {out.x, out.y, 300.0};
  ac.route.InsertBack({out, {rwy.end1_lon, rwy.end1_lat}});
  ac.route.GetStart()->GetNextSeg()->runway = end;
  // 2 miles at 120 knots is a sixtieth of an hour, 60 seconds.
  EXPECT_NEAR(ATCUtilsTimeUntilThreshold(ac), 60.0f, 0.2f);
  const Point2 over = ATCGeomXZToLonLat(at(0, 0.5));
  // Half a mile beyond the threshold the time is zero, not negative.
  ac.pos = {over.x, over.y, 0.0};
  EXPECT_EQ(ATCUtilsTimeUntilThreshold(ac), 0.0f);
}

}  // namespace
