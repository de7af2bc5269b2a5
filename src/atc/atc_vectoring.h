#pragma once
// Vectoring arrivals through the approach tee laid on a landing runway's
// extended centreline: the tee's points, the zone an aircraft is in or will
// be in once its turn is flown, the heading of each zone, rollout and
// jump-off points, passing a route point and the time to the threshold.
// Positions and velocities are in the local plane (metres, x east, y north)
// unless said otherwise.
#include "atc/atc_flight_route.h"
#include "dsf/geometry_2d.h"
#include "utl/stats.h"

class ATCAircraft;

struct ATCVectorTeeParams {
  float stem_ext_nm = 0.0f;
  float arm_ext_nm = 0.0f;
  float side_ext_nm = 0.0f;
  float final_nm = 0.0f;
  float intercept_nm = 0.0f;
  float turn_pad_nm = 0.0f;
  float intercept_deg = 0.0f;
  float downwind_nm = 0.0f;
};

// T0 threshold, T1 final approach point, T2 intercept point, T3/T4 base
// turns (right/left), T5/T6 downwind turns, T7/T8 downwind entries.
struct ATCVectorTee_t {
  Point2 pts[9];
};

enum ATCVecZone : ATCVectorZoneType {
  ATCVecZone_Inner = 0,
  ATCVecZone_Downwind = 1,
  ATCVecZone_Base = 2,
  ATCVecZone_Intercept = 3,
  ATCVecZone_Final = 4,
};

extern UTL_stat atc_debug_vector_tee;  // "atc/debug/vector_tee"
extern UTL_stat atc_debug_w1;          // "atc/debug/vector_w1"
extern UTL_stat atc_debug_w2;          // "atc/debug/vector_w2"
extern UTL_stat atc_debug_w3;          // "atc/debug/vector_w3"

void ATCUtilsCreateVisualVectorTeeParams(const ATCAircraft& aircraft, bool use_tunables, ATCVectorTeeParams& out);
void ATCUtilsCreateILSVectorTeeParams(const ATCAircraft& aircraft, bool use_tunables, ATCVectorTeeParams& out);
// threshold in longitude and latitude; heading in whole degrees.
void ATCUtilsCreateVectoringTee(const Point2& threshold, int landing_hdg, const ATCVectorTeeParams& params,
                                ATCVectorTee_t& out);
ATCVectorZoneType ATCUtilsDetermineAppVectorZone(const Point2& pos, const Vector2& vel, const ATCRunwayEnd& end,
                                                 const ATCVectorTeeParams& params, int landing_hdg);
// -1 for a zone outside 0 to 4.
int ATCUtilsDetermineVectorTeeTurnHeading(const Point2& pos, const ATCRunwayEnd& end, int landing_hdg,
                                          ATCVectorZoneType zone);
Point2 ATCUtilsFindRolloutPoint(const Point2& pos, const Vector2& vel, float new_hdg);
ATCVectorZoneType ATCUtilsDetermineEffectiveAppVectorZone(const Point2& pos, const Vector2& vel,
                                                          const ATCRunwayEnd& end, const ATCVectorTeeParams& params,
                                                          int landing_hdg, float* turn);
// In longitude and latitude; false, out untouched, inside the approach area.
bool ATCUtilsGetJumpoffPoint(const ATCRunwayEnd& end, const Point2& pos, Point2& out);
// c may be null (no next leg).
bool ATCUtilsIsPtPastSeg(const Point2* a, const Point2* b, const Point2* c, const Point2* p);
// Seconds; 0 abeam or past the threshold, and for an aircraft without a
// runway on its current segment or without airspeed.
float ATCUtilsTimeUntilThreshold(ATCAircraft& aircraft);
