// Arming, firing and repairing failures of the user's aircraft, and what a
// fired failure does to the flight.
#include <string>
#include <vector>

#include "fail_rig.h"
#include "failures/fail_catalogue.h"

namespace {

using fail_triggers = fail_rig;

constexpr float ms_per_kt = 0.5144444f;
constexpr float m_per_ft = 0.3048f;

// The share of the design's failures that are failed.
double failed_share()
{
  int can = 0, failed = 0;
  for (int i = 0; i < fail_count; ++i) {
    if (i >= fail_first_part && i <= fail_last_part) continue;
    if (veh[0].can_break(i) == 0) continue;
    ++can;
    failed += flt[0].fail.broken(i);
  }
  return static_cast<double>(failed) / can;
}

void arm_all(int m)
{
  for (int& s : flt[0].fail.state) s = m;
}

TEST_F(fail_triggers, MeanTimesMeanWhatTheirLabelsSay)
{
  // Each failure with a mean time of one minute: after one minute about
  // 1 - 1/e of them have failed, not nearly all.
  arm_all(fail_mode_mean_time);
  F().fail.fail_mean_min.fill(1.0f);
  seconds(60.0f);
  EXPECT_NEAR(failed_share(), 0.632, 0.06);
}

TEST_F(fail_triggers, RandomFailuresFollowTheMeanTimeBetweenFailuresInHours)
{
  fail.real_MTBF_hours = 0.1f;  // six minutes
  seconds(360.0f);
  EXPECT_NEAR(failed_share(), 0.632, 0.06);

  F().fail = failure_states{};
  fail.use_MTBF = 0;
  fail.real_MTBF_hours = 0.0f;
  seconds(60.0f);
  EXPECT_EQ(failed_share(), 0.0);
}

TEST_F(fail_triggers, ExactTimeSpeedAltitudeAndCommand)
{
  V().acf_num_engn = 1;
  mode(262) = fail_mode_exact_time;  // engine fail #1, five minutes
  mode(39) = fail_mode_at_speed;     // pilot airspeed indicator, 120 kts
  mode(41) = fail_mode_at_altitude;  // pilot altimeter, 100 ft
  mode(81) = fail_mode_on_command;
  F().sigma = 1.0f;

  // The countdown runs every frame; the test only on ticks.
  for (int k = 0; k < 2990; ++k) frame(0.1f, false);
  frame(0.05f, true);  // a second of the five minutes is left
  EXPECT_EQ(F().fail.broken(262), 0);
  frame(2.0f, false);
  EXPECT_EQ(F().fail.broken(262), 0);
  frame(0.0f, true);
  EXPECT_EQ(F().fail.broken(262), 1);

  const struct {
    float kts, ft;
    int asi, alt;
  } rows[] = {{118.9f, 94.0f, 0, 0}, {121.1f, 106.0f, 0, 0}, {119.2f, 104.0f, 1, 1}};
  for (const auto& r : rows) {
    F().true_airspeed = r.kts * ms_per_kt;
    F().y_agl = r.ft * m_per_ft;
    frame(0.05f, true);
    EXPECT_EQ(F().fail.broken(39), r.asi) << r.kts;
    EXPECT_EQ(F().fail.broken(41), r.alt) << r.ft;
  }

  fail.fail_now_hit = 1;  // the command on a frame without a tick waits for one
  frame(0.05f, false);
  EXPECT_EQ(F().fail.broken(81), 0);
  frame(0.05f, true);
  EXPECT_EQ(F().fail.broken(81), 1);
  EXPECT_EQ(fail.fail_now_hit, 0);
}

TEST_F(fail_triggers, PartsAndWhatTheDesignLacksNeverFireByThemselves)
{
  fail.real_MTBF_hours = 0.0f;
  arm_all(fail_mode_mean_time);
  F().fail.fail_mean_min.fill(0.0f);  // would fire on the first tick
  seconds(1.0f);
  for (int i = fail_first_part; i <= fail_last_part; ++i) EXPECT_EQ(F().fail.broken(i), 0) << i;
  EXPECT_EQ(F().fail.broken(262), 0);  // the design has no engine
  EXPECT_EQ(F().fail.broken(22), 1);
}

TEST_F(fail_triggers, ResetsRepairAndOnlyTheUsersIsSentOn)
{
  static std::vector<std::string> sent;
  sent.clear();
  inet.send_tap = [](const char* label, const void*, std::size_t length, int) {
    sent.emplace_back(label, 4);
    EXPECT_EQ(length, 0u);
  };
  vec_nav.assign(2, vec_nav_struct{});
  vec_nav[1].failed = true;
  mode(39) = fail_state_failed;
  mode(262) = fail_mode_exact_time;
  F().fail.fail_left_min[262] = 2.0f;
  F().gear[3].tire_drag_dis = 50.0f;

  fail.fail_reset(1, 0);
  EXPECT_TRUE(sent.empty());
  EXPECT_TRUE(vec_nav[1].failed);

  fail.fail_reset(0, 0);
  EXPECT_EQ(mode(39), fail_state_working);
  EXPECT_EQ(mode(262), fail_mode_exact_time);
  EXPECT_FLOAT_EQ(F().fail.fail_left_min[262], 2.0f);
  EXPECT_FALSE(vec_nav[1].failed);
  EXPECT_FLOAT_EQ(F().gear[3].tire_drag_dis, 0.0f);
  ASSERT_EQ(sent.size(), 40u);
  EXPECT_EQ(sent[0], "RESE");

  sent.clear();
  fail.fail_reset_here(0, 1);
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(mode(262), fail_state_working);
  EXPECT_FLOAT_EQ(F().fail.fail_left_min[262], 5.0f);
}

}  // namespace
