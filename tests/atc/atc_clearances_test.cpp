// Altitude and speed clearances for a new route segment: the commands the
// aircraft gets and the phrase it hears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "atc/atc_controller.h"
#include "atc_test_aircraft.h"
#include "support/default_airports.h"

namespace {

// Stands in for the aircraft in these tests and writes each command it is given into got as one
// line of text, in call order. The two crossing commands drop their coordinates, so the expected
// strings hold altitudes alone. Altitudes arrive as whole metres: 914.4 becomes "914".
struct commanded_aircraft : test_aircraft {
  std::vector<std::string> got;
  void SetAlt(int l, int h) override { got.push_back("SetAlt " + std::to_string(l) + " " + std::to_string(h)); }
  void CrossAtAlt(double, double, int a) override { got.push_back("CrossAtAlt " + std::to_string(a)); }
  void SetAltThenCrossAtAlt(int l, int h, double, double, int cl, int ch) override
  {
    got.push_back("SetAltThenCross " + std::to_string(l) + " " + std::to_string(h) + " " + std::to_string(cl) + " " +
                  std::to_string(ch));
  }
  void ClearILSApproach(const vec_apt_struct*, const ATCRunwayEnd&) override { got.push_back("ILS"); }
  void SetSpeed(int s, bool slower, bool faster) override
  {
    got.push_back("SetSpeed " + std::to_string(s) + (slower ? " or slower" : "") + (faster ? " or faster" : ""));
  }
  void SetSpeedBetween(int l, int h) override
  {
    got.push_back("SetSpeedBetween " + std::to_string(l) + " " + std::to_string(h));
  }
};

// One row of the altitude table. The units are mixed: limits are in metres, while at_ft and the
// figures inside phrase are in feet, so 914.4 goes with 3000 and 1524 with 5000. An empty command
// and phrase mean that nothing may be issued.
struct clearance_case {
  const char* name;
  std::int32_t kind;
  float low, high;  // metres
  float at_ft;
  float cross_min, cross_max;  // metres at the waypoint ahead; 0: none
  const char* command;
  const char* phrase;
};

TEST(AtcClearances, altitudes_for_the_segment_ahead)
{
  set_earth_frame(-122.3f, 47.45f);
  // An aircraft exactly at its altitude is still told to climb and maintain. At 4800 ft with a
  // 5000 ft crossing ahead, the remaining 200 ft brings no command and no phrase. A descent block
  // entered from above commands its low end, 1524, and a climb block its high end, 3048.
  const clearance_case cases[] = {
      {"hard, below", atc_alt_hard, 914.4f, 914.4f, 2000, 0, 0, "SetAlt 914 914", ".clmbMaint(3000)"},
      {"hard, above", atc_alt_hard, 914.4f, 914.4f, 4000, 0, 0, "SetAlt 914 914", ".descMaint(3000)"},
      {"hard, exactly at", atc_alt_hard, 914.4f, 914.4f, 3000, 0, 0, "SetAlt 914 914", ".clmbMaint(3000)"},
      {"hard, cross above", atc_alt_hard, 914.4f, 914.4f, 2000, 1524, 1524, "CrossAtAlt 1524", ".clmbNowCross(5000|FIX)"},
      {"hard, near the crossing", atc_alt_hard, 914.4f, 914.4f, 4800, 1524, 1524, "", ""},
      {"descent block from above", atc_alt_implicit_high, 1524, 3048, 12000, 0, 0, "SetAlt 1524 1524",
       ".descNowAltDescPd(10000|5000)"},
      {"climb block from below", atc_alt_implicit_low, 1524, 3048, 2000, 0, 0, "SetAlt 3048 3048",
       ".clmbNowAltClmbPd(5000|10000)"},
      {"climb block inside", atc_alt_implicit_low, 1524, 3048, 7000, 0, 0, "SetAlt 3048 3048", ".clmbPd(10000)"},
      {"block", 1, 1524, 3048, 7000, 0, 0, "SetAlt 1524 3048", ".maintainBlockAlt(5000|10000)"},
      {"approach", atc_alt_approach, 0, 762, 5000, 0, 0, "ILS", ".descMaint(2500)"},
  };
  for (const clearance_case& c : cases) {
    SCOPED_TRACE(c.name);
    commanded_aircraft a;
    a.pos = {-122.3, 47.45, c.at_ft * 0.3048};
    // Three points put another segment beyond the waypoint ahead, and the loop below gives each
    // segment the same limits, so nothing changes past that waypoint.
    a.route.InsertBack({{-122.3, 47.45}, {-122.3, 47.55}, {-122.3, 47.65}});
    ATCFlightSegment* s = a.route.GetStart()->GetNextSeg();
    for (ATCFlightSegment* x = s; x != nullptr; x = x->GetNextSeg()) {
      x->alt_kind = c.kind;
      x->alt_low = c.low;
      x->alt_high = c.high;
    }
    ATCWaypoint* ahead = s->GetDstPt();
    ahead->name = "FIX";
    if (c.cross_min != 0) {
      ahead->min_alt = c.cross_min;
      ahead->has_min_alt = true;
      ahead->max_alt = c.cross_max;
      ahead->has_max_alt = true;
    }
    ATCController ctl(0);
    ATCTxon t;
    ctl.IssueAltitudeClearance(&a, t);
    // Calling front() on an empty vector is undefined, so no command is turned into an empty
    // string first. Just the first command is compared.
    EXPECT_EQ(a.got.empty() ? std::string() : a.got.front(), c.command);
    EXPECT_EQ(t.Text(), c.phrase);
  }
}

TEST(AtcClearances, altitude_and_speed_only_when_the_segment_changes_them)
{
  set_earth_frame(-122.3f, 47.45f);
  commanded_aircraft a;
  a.pos = {-122.3, 47.45, 600.0};
  a.route.InsertBack({{-122.3, 47.45}, {-122.3, 47.55}});
  ATCFlightSegment* s = a.route.GetStart()->GetNextSeg();
  s->alt_low = s->alt_high = 914.4f;
  // The copy is taken after the altitude is set and before the speeds are, so against it the
  // segment differs in speed alone.
  ATCFlightSegment before = *s;
  ATCController ctl(0);
  EXPECT_FALSE(ctl.IsAltClearanceNeeded(&a, &before));
  ATCTxon t;
  s->min_speed = 210.0f;
  s->has_min_speed = true;
  s->max_speed = 250.0f;
  s->has_max_speed = true;
  ctl.IssueSpeedIfNecessary(&a, &before, t);
  EXPECT_EQ(t.Text(), ".speedBetween(210|250)");
  EXPECT_EQ(a.got, (std::vector<std::string>{"SetSpeedBetween 210 250"}));

  // Leaving the restriction says nothing.
  ATCFlightSegment restricted = *s;
  // The stored 210 and 250 stay in place; clearing the flags is what lifts the restriction.
  s->has_min_speed = s->has_max_speed = false;
  ATCTxon quiet;
  // The earlier SetSpeedBetween is still recorded and would fail the empty check below.
  a.got.clear();
  ctl.IssueSpeedIfNecessary(&a, &restricted, quiet);
  EXPECT_TRUE(quiet.IsEmpty());
  EXPECT_TRUE(a.got.empty());
}

}  // namespace
