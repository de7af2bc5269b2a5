// How the runways of two aircraft relate.
#include <gtest/gtest.h>

#include "apt/apt_tables.h"
#include "atc/atc_controller_utils.h"
#include "atc_test_aircraft.h"
#include "support/default_airports.h"

namespace {

// Checks how two aircraft on runway segments are classed against each other. Runways are built
// from metre offsets about one reference point, each aircraft is put at a threshold with a
// one-segment route, and a table pairs runway a with a second runway, the ends used and the
// expected class.
constexpr double rwy_sep_lon0 = -122.3, rwy_sep_lat0 = 47.45;
constexpr double m_per_deg_lat = 111194.9;

vec_rwy_struct runway(double east_m, double north_m, double heading)
{
  vec_rwy_struct r;
  // A degree of longitude shrinks with the cosine of latitude: at 47.45 degrees it is about 75,190
  // m.
  const double m_per_deg_lon = m_per_deg_lat * std::cos(rwy_sep_lat0 * M_PI / 180.0);
  const double h = heading * M_PI / 180.0;
  auto at = [&](double along, double& la, double& lo) {
    la = rwy_sep_lat0 + (north_m + along * std::cos(h)) / m_per_deg_lat;
    lo = rwy_sep_lon0 + (east_m + along * std::sin(h)) / m_per_deg_lon;
  };
  // End 1 lies 1000 m behind the centre and end 2 1000 m ahead, so using end 1 means moving along
  // the heading.
  at(-1000.0, r.end1_lat, r.end1_lon);
  at(1000.0, r.end2_lat, r.end2_lon);
  // Runs last because both ends must be set first.
  r.build_cache();
  return r;
}

// On a runway segment of r's end (true: the second end), standing at its
// threshold.
struct on_runway : test_aircraft {
  on_runway(vec_rwy_struct& r, bool end, std::int32_t subtype)
  {
    const Point2 t = end ? Point2{r.end2_lon, r.end2_lat} : Point2{r.end1_lon, r.end1_lat};
    const Point2 f = end ? Point2{r.end1_lon, r.end1_lat} : Point2{r.end2_lon, r.end2_lat};
    pos = {t.x, t.y, 0.0};
    // Two points are needed before there is a segment to fetch and mark.
    route.InsertBack({t, f});
    ATCFlightSegment* s = route.GetStart()->GetNextSeg();
    s->type = ATCSeg_Runway;
    s->rwy_subtype = subtype;
    // Keeps a pointer to r, so the runway must outlive this aircraft.
    s->runway = {&r, end};
  }
};

TEST(AtcRwySep, classes_of_two_runways)
{
  set_earth_frame(static_cast<float>(rwy_sep_lon0), static_cast<float>(rwy_sep_lat0));
  vec_rwy_struct a = runway(0, 0, 90), near = runway(0, 1000, 90), far = runway(0, 3000, 90);
  // Against a, which points east, skew's line meets 5671 m east of a's centre, crossing's at both
  // midpoints, and behind's 2000 m behind each end 1.
  vec_rwy_struct skew = runway(0, 1000, 100), crossing = runway(0, 0, 0), behind = runway(-3000, 3000, 0);
  struct sep_case {
    const char* name;
    vec_rwy_struct* rb;
    bool end_a, end_b;
    std::int32_t subtype;
    ATCRwySepType want;
  } cases[] = {
      {"same end", &a, false, false, ATCRwy_Takeoff, atc_RwySep_SameRwySameDir},
      {"opposite ends", &a, false, true, ATCRwy_Takeoff, atc_RwySep_SameRwyOppDir},
      {"parallel close", &near, false, false, ATCRwy_Takeoff, atc_RwySep_ParallelSameDirClose},
      {"parallel far", &far, false, false, ATCRwy_Takeoff, atc_RwySep_ParallelSameDirFar},
      {"opposite close", &near, false, true, ATCRwy_Takeoff, atc_RwySep_ParallelOppDirClose},
      {"opposite far", &far, false, true, ATCRwy_Takeoff, atc_RwySep_ParallelOppDirFar},
      // Ten degrees apart is no longer parallel: the lines meet far beyond
      // both runways' far ends.
      {"ten degrees, arrivals meeting beyond both", &skew, false, false, ATCRwy_Landing, atc_RwySep_CrossingClear},
      {"arrivals meeting on both", &crossing, false, false, ATCRwy_Landing, atc_RwySep_CrossingConverge},
      {"departures meeting behind both", &behind, false, false, ATCRwy_Takeoff, atc_RwySep_CrossingClear},
  };
  for (const sep_case& c : cases) {
    on_runway x(a, c.end_a, c.subtype), y(*c.rb, c.end_b, c.subtype);
    EXPECT_EQ(ATCControllerUtils::DetermineRwySepType(nullptr, &x, &y), c.want) << c.name;
  }
}

}  // namespace
