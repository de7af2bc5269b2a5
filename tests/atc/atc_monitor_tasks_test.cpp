// The monitors a controller keeps on the aircraft it owns: altitude and
// speed compliance behind their 10 s gate, course keeping, the hand-off at
// the airspace edge and the contact and squawk nags.
#include <gtest/gtest.h>

#include <string>

#include "apt/apt_tables.h"
#include <vector>

#include "atc/atc_monitor_tasks.h"
#include "atc_fake_controllers.h"
#include "atc_test_aircraft.h"
#include "sim/xtim.h"
#include "support/default_airports.h"

namespace {

constexpr double nm_deg = 1.0 / 60.0;  // a nautical mile of latitude, roughly

class squawking_aircraft : public test_aircraft {
 public:
  int GetTxdrCode() const override { return set_code; }
  int set_code = 1200;
};

class Monitors : public ::testing::Test {
 protected:
  void SetUp() override
  {
    geoid.planet = 0;
    set_earth_frame(0.0f, 0.0f);
    xtim.total_running_time = 100.0f;
    // One leg due north along the prime meridian, 20 nm long.
    acf.route.StartEdit();
    acf.route.InsertBack({{0.0, 0.0}, {0.0, 20.0 * nm_deg}});
    leg()->type = ATCSeg_IFR;
    acf.route.FinishEdit(acf);
    acf.on_ground = false;
  }
  ATCFlightSegment* leg() { return acf.route.GetStart()->GetNextSeg(); }

  fake_controllers link;
  ATCController* app = link.ctl(4);
  squawking_aircraft acf;
};

TEST_F(Monitors, AltitudeIsReissuedOnlyToAnAircraftOffByMoreThan300FtAndNotCorrecting)
{
  leg()->alt_low = leg()->alt_high = 1524.0f;  // 5000 ft
  struct Step {
    float below_ft;
    bool reissue;
  } steps[] = {
      {310.0f, false},  // the first check only records
      {290.0f, false},  // within 300 ft
      {310.0f, true},   // off and not climbing
      {280.0f, false},  // back within
      {400.0f, true},
      {340.0f, false},  // climbed 60 ft since: correcting
      {310.0f, true},   // climbed only 30 ft
  };
  float now = 100.0f;
  for (const Step& s : steps) {
    acf.pos.z = 1524.0 - s.below_ft * 0.3048;
    EXPECT_EQ(ATCMonitorAltitude(app, acf, now), s.reissue) << s.below_ft;
    // A second look within the 10 s changes nothing.
    EXPECT_FALSE(ATCMonitorAltitude(app, acf, now + 5.0f));
    now += 10.0f;
  }
  EXPECT_EQ(link.txons.size(), 3u);
  EXPECT_EQ(link.txons.front(), (fake_controllers::txon{4, ".alt(5000)", true}));
}

TEST_F(Monitors, SpeedPhrasesForAnAircraftOutsideItsLimitsThatIsNotCorrecting)
{
  struct Case {
    bool has_min;
    float min;
    float first_kts, then_kts;
    const char* phrase;
  } cases[] = {
      {false, 0.0f, 267.0f, 265.0f, ""},  // slowed by 2 kt
      {false, 0.0f, 265.5f, 265.0f, ".speedSlowBelow(250)"},
      {true, 250.0f, 265.5f, 265.0f, ".speed(250)"},
      {true, 200.0f, 265.5f, 265.0f, ".speedBetween(200|250)"},
      {true, 200.0f, 180.0f, 185.0f, ""},
      {true, 200.0f, 185.0f, 185.5f, ".speedBetween(200|250)"},
  };
  for (const Case& c : cases) {
    leg()->has_max_speed = true;
    leg()->max_speed = 250.0f;
    leg()->has_min_speed = c.has_min;
    leg()->min_speed = c.min;
    acf.monitored_speed = 0.0f;
    acf.next_speed_check = 0.0f;
    std::string phrases;
    acf.kias = c.first_kts;
    EXPECT_FALSE(ATCMonitorSpeed(acf, 100.0f, phrases));  // records only
    acf.kias = c.then_kts;
    ATCMonitorSpeed(acf, 110.0f, phrases);
    EXPECT_EQ(phrases, c.phrase) << c.first_kts << " then " << c.then_kts;
  }
}

TEST_F(Monitors, OnCourseWithinTheLimitOrHeadingBackToTheLeg)
{
  struct Case {
    double east_nm;
    Vector2 vel;
    bool on;
  } cases[] = {
      {1.0, {0.0, 100.0}, true},      // within 2 nm
      {2.5, {-50.0, 100.0}, true},    // outside, turned back toward the leg
      {2.5, {50.0, 100.0}, false},    // outside, turning away
      {-2.5, {50.0, 100.0}, true},    // west of it, turned back east
      {0.5, {0.0, -100.0}, false},    // flying the leg backwards
  };
  for (const Case& c : cases) {
    acf.pos = {c.east_nm * nm_deg, 10.0 * nm_deg, 1000.0};
    acf.vel = c.vel;
    acf.next_course_check = 0.0f;
    EXPECT_EQ(ATCIsAircraftOnCourse(acf, 2.0f, 100.0f), c.on) << c.east_nm;
  }
  // Between checks the aircraft counts as on course.
  EXPECT_TRUE(ATCIsAircraftOnCourse(acf, 2.0f, 101.0f));
}

TEST_F(Monitors, TheAirspaceEdgeHandsTheAircraftOnOrLetsItGo)
{
  ATCTaskCheckForInAirHandoff task(app, &acf, 0.0f);
  link.airspace_owner = app;
  EXPECT_EQ(task.RunTask(), 3.0f);
  ATCController* centre = link.ctl(5);
  link.airspace_owner = centre;
  EXPECT_LT(task.RunTask(), 0.0f);
  EXPECT_EQ(link.transfers, (std::vector<std::pair<int, int>>{{4, 5}}));
  link.airspace_owner = nullptr;
  EXPECT_LT(task.RunTask(), 0.0f);
  ASSERT_EQ(link.txons.size(), 1u);
  EXPECT_EQ(link.txons[0].phrases, ".leaveAirRdrTerm()");
  EXPECT_EQ(link.drops, std::vector<int>{4});
}

TEST_F(Monitors, TheContactNagSendsThePilotToTheRightFrequency)
{
  ATCTaskCheckForContactNag nag(app, &acf, 0.0f);
  EXPECT_LT(nag.RunTask(), 0.0f);  // no check-in awaited
  acf.checkin_due = 120.0f;
  EXPECT_EQ(nag.RunTask(), 10.0f);
  EXPECT_TRUE(link.txons.empty());
  xtim.total_running_time = 125.0f;
  link.listening = app;
  EXPECT_EQ(nag.RunTask(), 10.0f);
  EXPECT_EQ(link.txons, (std::vector<fake_controllers::txon>{{4, ".withMe()", false}}));
  EXPECT_EQ(acf.checkin_due, 155.0f);
  // Listening to another controller: that one tells the pilot whom to call.
  xtim.total_running_time = 160.0f;
  link.listening = link.ctl(atc_link_role_tower);
  nag.RunTask();
  ASSERT_EQ(link.queued_tasks.size(), 1u);
  EXPECT_LT(link.queued_tasks[0]->RunTask(), 0.0f);
  EXPECT_EQ(link.txons.back(), (fake_controllers::txon{atc_link_role_tower, ".contact(F4|4|12004)", false}));
}

TEST_F(Monitors, TheSquawkNagLeavesVfrCodesAlone)
{
  ATCTaskCheckSquawkCodeNag nag(app, &acf, 0.0f);
  acf.txdr_code = 1200;
  acf.set_code = 4512;
  EXPECT_EQ(nag.RunTask(), 20.0f);
  EXPECT_TRUE(link.txons.empty());
  acf.txdr_code = 4512;
  acf.set_code = 1200;
  nag.RunTask();
  EXPECT_EQ(link.txons, (std::vector<fake_controllers::txon>{{4, ".sqwk(4512)", true}}));
  acf.set_code = 4512;
  nag.RunTask();
  EXPECT_EQ(link.txons.size(), 1u);
}

TEST_F(Monitors, CourseProgressAdvancesPastALegsEndAndWarnsOffCourse)
{
  ATCTaskCheckCourseProgress task(app, &acf, 0.0f);
  acf.pos = {0.0, 10.0 * nm_deg, 1000.0};  // mid-leg, on it
  acf.vel = {0.0, 100.0};
  EXPECT_EQ(task.RunTask(), 0.5f);
  EXPECT_EQ(link.advances, 0);
  acf.pos = {0.0, 20.5 * nm_deg, 1000.0};  // past its end
  xtim.total_running_time += 10.0f;
  task.RunTask();
  EXPECT_EQ(link.advances, 1);
  acf.pos = {2.5 * nm_deg, 10.0 * nm_deg, 1000.0};
  acf.vel = {50.0, 100.0};  // outside 2 nm and turning away
  xtim.total_running_time += 10.0f;
  task.RunTask();
  ASSERT_EQ(link.txons.size(), 1u);
  EXPECT_EQ(link.txons[0].phrases, ".offCourse()");
  // Approach controllers add their approach to every check.
  EXPECT_EQ(link.approaches, 3);
}

TEST_F(Monitors, ADepartureIsHandedOnAbove400FtAndVectorTurnsDelayTheNextCheck)
{
  vec_apt_struct field;
  field.elevation_mtr = 100.0f;
  leg()->type = ATCSeg_Runway;
  leg()->rwy_subtype = ATCRwy_Takeoff;
  leg()->airport = &field;
  ATCTaskCheckCourseProgress task(link.ctl(atc_link_role_tower), &acf, 0.0f);
  acf.pos.z = 100.0 + 399.0 / 3.2808399;
  task.RunTask();
  EXPECT_EQ(link.advances, 0);
  acf.pos.z = 100.0 + 401.0 / 3.2808399;
  task.RunTask();
  EXPECT_EQ(link.advances, 1);
  EXPECT_EQ(link.approaches, 0);  // a tower gives none

  leg()->type = ATCSeg_Vector;
  leg()->vec_subtype = ATCVec_Departure;
  struct Case {
    int lead;
    float turn, delay;
    int advances;
  } cases[] = {{0, 180.0f, 40.0f, 2}, {0, 45.0f, 0.5f, 3}, {2, 0.0f, 10.0f, 3}, {1, 0.0f, 0.5f, 3}};
  for (const Case& c : cases) {
    link.lead = c.lead;
    link.lead_turn = c.turn;
    EXPECT_FLOAT_EQ(task.RunTask(), c.delay) << c.lead << " " << c.turn;
    EXPECT_EQ(link.advances, c.advances);
  }
  ASSERT_FALSE(link.txons.empty());
  EXPECT_EQ(link.txons.back().phrases, ".offCourse()");
}

}  // namespace
