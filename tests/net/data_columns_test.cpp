// What the columns of the data groups read: the computed ones and a table
// of wired variables with their conversions.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>

#include "fm/flt.h"
#include "net/dout.h"
#include "net/dout_columns.h"
#include "sim/fms_plan.h"
#include "systems/navi.h"
#include "utl/geoid.h"
#include "utl/le_bytes.h"
#include "windows/warn.h"
#include "veh/veh.h"
#include "views/zoom.h"
#include "weapons/wpn.h"

namespace {

// An integer source is read as it stands, a float source is multiplied by its factor, and a column
// with neither gives dout_val_empty. The columns are asked for again on each call, so computed
// values follow whatever the test has just set.
float out(int group, int column)
{
  const dout_column c = dout_columns(group)[static_cast<std::size_t>(column)];
  if (c.i) return static_cast<float>(*c.i);
  return c.f ? *c.f * c.factor : dout_val_empty;
}

class DataColumns : public ::testing::Test {
 protected:
  void SetUp() override
  {
    flt.assign(flt_slots, flt_class());
    // resize leaves existing entries as they are, unlike the three fresh assignments around it, so
    // a test must set the aircraft fields it reads.
    veh.resize(flt_slots);
    navi = navi_class();
    warn = warn_class();
  }
};

TEST_F(DataColumns, WindSpeedAndDirectionComeFromTheLocalComponents)
{
  struct wind_case {
    float x, z, knots, degrees;
  };
  // Speed goes from metres per second to knots: 10 x 1.944 = 19.44. The direction is the one the
  // wind comes from, so air moving towards negative x reads 90 degrees and towards negative z 180.
  for (const wind_case& w : {wind_case{-10.0f, 0.0f, 19.44f, 90.0f}, wind_case{5.0f, 0.0f, 9.72f, 270.0f},
                             wind_case{0.0f, -3.0f, 5.83f, 180.0f}}) {
    flt[0].wind.wind_now_x_msc = w.x;
    flt[0].wind.wind_now_z_msc = w.z;
    EXPECT_NEAR(out(5, 3), w.knots, 0.01f) << w.x << " " << w.z;
    EXPECT_NEAR(out(5, 4), w.degrees, 0.01f) << w.x << " " << w.z;
  }
}

TEST_F(DataColumns, MachIsTrueAirspeedOverTheSpeedOfSound)
{
  flt[0].speed_sound_ms = 340.0f;
  flt[0].true_airspeed = 340.0f;
  EXPECT_FLOAT_EQ(out(4, 0), 1.0f);
  flt[0].speed_sound_ms = 0.0f;  // before the first air update
  // A speed of sound of zero gives the empty value instead of a division by zero.
  EXPECT_EQ(out(4, 0), dout_val_empty);
}

TEST_F(DataColumns, TravelStatsStayFiniteWithTheEnginesStopped)
{
  veh[0].acf_num_engn = 2;
  flt[0].m_fuel[0] = 100.0f;
  flt[0].true_airspeed = 50.0f;
  // 100 kg of fuel is 220.462 lb.
  EXPECT_NEAR(out(132, 0), 220.462f, 0.01f);
  // Fuel flow never reads below 0.00001, which keeps the columns that divide by it finite, though
  // very large.
  EXPECT_FLOAT_EQ(out(132, 1), 0.00001f);
  EXPECT_FLOAT_EQ(out(132, 2), 0.00001f);
  for (int k = 3; k < 8; ++k) EXPECT_TRUE(std::isfinite(out(132, k))) << k;
  EXPECT_GT(out(132, 6), 1e6f);

  // With fuel flowing: 0.01 kg/s is 79.37 lb/h, 13.52 gallons of avgas.
  veh[0].engn[0].type = 0;
  flt[0].engn[0].FF = 0.01f;
  EXPECT_NEAR(out(132, 1), 79.366f, 0.01f);
  // Gallons are pounds divided by 5.87, the weight of a gallon of avgas, which engine type 0
  // selects.
  EXPECT_NEAR(out(132, 2), 79.366f / 5.87f, 0.01f);
  // Distance per pound of fuel is the speed in knots over pounds per hour: 97.19 / 79.366 is about
  // 1.22.
  EXPECT_NEAR(out(132, 5), 50.0f * 1.94384444f / 79.366f, 1e-3f);
}

TEST_F(DataColumns, EngineAnnunciatorsPackOneBitPerEngine)
{
  // Each warning starts at a base index, and the engine number less one is added, so engine 2 is
  // base + 1.
  warn.items[21 + 1] = 1;  // fuel pressure, engine 2
  warn.items[61] = 1;      // fire, engine 1
  warn.items[61 + 2] = 1;  // fire, engine 3
  warn.items[19 + 1] = 1;  // the second inverter
  warn.items[69 + 7] = 1;  // igniter, engine 8
  // Engine n sets bit n - 1: engine 2 gives 2, engines 1 and 3 together give 1 + 4 = 5, and engine
  // 8 gives 128.
  const float expected[8] = {2, 0, 0, 2, 0, 0, 5, 128};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(out(115, k), expected[k]) << k;
}

TEST_F(DataColumns, WeaponGuidanceShowsTheLastReleasedFreeFlyerElseSlotZero)
{
  std::vector<wpn_class>& w = veh[0].wpn;
  w[0].del_psi = -1.0f;
  // Stores the slot number as del_psi, so the value read back tells which slot the group chose.
  const auto arm = [&](std::size_t s, int exists, int free_flyer, int fired) {
    w[s].exists = exists, w[s].free_flyer = free_flyer, w[s].fired = fired;
    w[s].del_psi = static_cast<float>(s);
  };
  // Nothing has been released yet, so slot 0 is shown.
  EXPECT_FLOAT_EQ(out(119, 0), -1.0f);
  arm(4, 1, 1, 1);
  arm(9, 1, 1, 1);
  arm(12, 1, 0, 1);  // a gun firing is no guided flyer
  arm(15, 1, 1, 0);  // still on its rail
  // Slots 4 and 9 pass all three conditions and the higher one is taken; 12 and 15 each fail one.
  EXPECT_FLOAT_EQ(out(119, 0), 9.0f);
  w[9].Rrad = 1.0f;
  w[9].V_msc = 100.0f;
  w[9].dist_point = 1000.0f;
  // Radians become degrees here, and below metres per second become knots and metres become feet.
  EXPECT_NEAR(out(119, 2), 57.2957795f, 1e-4f);
  EXPECT_NEAR(out(119, 6), 194.384444f, 1e-3f);
  EXPECT_NEAR(out(119, 7), 3280.83992f, 1e-2f);
}

TEST_F(DataColumns, CameraLocationCopiesTheViewsDoubles)
{
  zoom.cam_lon = -122.3456789012;
  zoom.cam_ele = 1234.5;
  zoom.cam_phi = -12.0;
  zoom.cam_wxr_rats[0] = 0.25f;
  // The view keeps doubles while the columns point at floats, so the expected longitude goes
  // through the same narrowing.
  EXPECT_FLOAT_EQ(out(130, 0), static_cast<float>(-122.3456789012));
  EXPECT_FLOAT_EQ(out(130, 2), 1234.5f);
  EXPECT_FLOAT_EQ(out(130, 5), -12.0f);
  EXPECT_EQ(out(130, 6), dout_val_empty);
  EXPECT_FLOAT_EQ(out(130, 7), 0.25f);
  // What DATA input stores lands in the copies, never in the view.
  *dout_columns(130)[0].f = 5.0f;
  EXPECT_EQ(zoom.cam_lon, -122.3456789012);
}

TEST_F(DataColumns, TheDmeGroupReadsTheReceiverItsIndexNamesAndNoneOutsideThem)
{
  navi.dme_source = navi_gps1;
  navi.nav1_dme_dist_m[navi_gps1] = 12.5f;
  navi.nav_type[navi_gps1] = navi_type_gps_course;
  EXPECT_FLOAT_EQ(out(102, 3), 12.5f);
  EXPECT_FLOAT_EQ(out(102, 6), 21.0f);
  // Tries one index below the receivers, the first one past them and one far beyond. Column 0
  // still shows the raw index, while columns 2 to 6 read as empty and do not index the arrays.
  for (int bad : {-1, navi_receivers, 1000}) {
    navi.dme_source = bad;
    EXPECT_FLOAT_EQ(out(102, 0), static_cast<float>(bad));
    for (int k = 2; k <= 6; ++k) EXPECT_EQ(out(102, k), dout_val_empty) << bad << " " << k;
  }
}

TEST_F(DataColumns, WiredColumnsReadTheirVariableWithItsFactor)
{
  // One row: set stores a raw value in the variable behind the column, and factor is what the
  // column must multiply it by.
  struct wired {
    int group, column;
    std::function<void(float)> set;
    float factor;
  };
  // The lambdas below keep this reference, so flt must not be reassigned or resized while the
  // table is in use.
  flt_class& a = flt[0];
  // The factors convert units, such as pascals to inches of mercury in group 6 and kilograms to
  // pounds in group 62; 1.0 passes the value through. The row for group 103 sets the destination
  // entry first, because that choice decides which reference the column reads.
  const wired table[] = {
      {6, 0, [&](float v) { a.pressure_pa = v; }, 0.000295287435f},
      {20, 6, [&](float v) { geoid.lat_ctr = v; }, 1.0f},
      {20, 7, [&](float v) { geoid.lon_ctr = v; }, 1.0f},
      {34, 1, [&](float v) { a.engn[1].ENGN_power = v; }, 0.00134102185f},
      {57, 3, [&](float v) { a.battery_on[3] = static_cast<int>(v); }, 1.0f},
      {62, 2, [&](float v) { a.m_fuel[2] = v; }, 2.20462203f},
      {66, 1, [&](float v) { a.gear[1].tire_vrt_frc_veh = v; }, 0.225000903f},
      {70, 1, [&](float v) { a.wing[9].aileron1_deg = v; }, 1.0f},
      {74, 2, [&](float v) { a.wing[16].elevator2_deg = v; }, 1.0f},
      {75, 1, [&](float v) { a.wing[19].rudder1_deg = v; }, 1.0f},
      {87, 3, [&](float v) { a.wing[19].CL_grndeffect = v; }, 1.0f},
      {90, 0, [&](float v) { a.wing[0].CL_grndeffect = v; }, 1.0f},
      {92, 7, [&](float v) { a.wing[15].lift_sum = v; }, 0.225000903f},
      {96, 4, [&](float v) { a.com_freq[3] = static_cast<int>(v); }, 1.0f},
      {99, 5, [&](float v) { navi.nav1_hdef_dot[navi_nav1][0] = v; }, 1.0f},
      {100, 3, [&](float v) { navi.dir_degt[navi_nav2] = v; }, 1.0f},
      {101, 6, [&](float v) { navi.dir_degt[navi_adf2] = v; }, 1.0f},
      {103, 1, [&](float v) { xfms[0].dest_entry = 3; xfms[0].fms_ref[3] = static_cast<int>(v); }, 1.0f},
      {113, 2, [&](float v) { warn.master_accept_on = static_cast<int>(v); }, 1.0f},
      {113, 7, [&](float v) { warn.annunciator[6] = static_cast<int>(v); }, 1.0f},
      {125, 7, [&](float v) { a.dice.static_ice[1] = v; }, 1.0f},
      {126, 4, [&](float v) { a.dice.window_ice = v; }, 1.0f},
  };
  for (const wired& w : table) {
    // The value 3 passes unchanged through the rows that cast to int, so one number serves both
    // kinds of variable.
    w.set(3.0f);
    EXPECT_NEAR(out(w.group, w.column), 3.0f * w.factor, 1e-5f) << w.group << "/" << w.column;
  }
}

TEST_F(DataColumns, TheFlightPlanGroupWalksTheLegsAndTakesReceivedOnesBack)
{
  // Each call shows the next leg, from leg 1, and leg 0 follows leg 499.
  const int first = static_cast<int>(out(128, 0));
  EXPECT_EQ(static_cast<int>(out(128, 0)), (first + 1) % fms_entry_count);
  // Reading the column is what moves on to the next leg, so the loop needs no body and ends within
  // one lap.
  while (static_cast<int>(out(128, 0)) != 499) {
  }
  EXPECT_EQ(out(128, 0), 0.0f);

  xfms[0].fms_type[12] = 1;
  xfms[0].fms_found_type[12] = 3;
  xfms[0].fms_lat[12] = 0.0f;
  const float record[8] = {12.0f, dout_val_empty, 47.5f, -122.25f, 0.0f, 0.0f, 0.0f, 0.0f};
  // A record is the group number followed by eight floats, all as 4-byte little-endian words, so
  // value k starts at byte 4 + 4k.
  UTL_put_le32(dout.data_from_net.data(), 128u);
  for (int k = 0; k < 8; ++k) UTL_put_le32(dout.data_from_net.data() + 4 + 4 * k, std::bit_cast<std::uint32_t>(record[k]));
  dout.io_data(dout_mode_input, 128, 0);
  EXPECT_FLOAT_EQ(xfms[0].fms_lat[12], 47.5f);
  EXPECT_FLOAT_EQ(xfms[0].fms_lon[12], -122.25f);
  EXPECT_EQ(xfms[0].fms_found_type[12], 3);  // sent as -999: left alone
  EXPECT_EQ(xfms[0].fms_type[12], 1);

  const float far_off[8] = {600.0f, 5.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f};  // no such leg
  // The group number from the first record is still in the buffer, so only the values are
  // replaced.
  for (int k = 0; k < 8; ++k) UTL_put_le32(dout.data_from_net.data() + 4 + 4 * k, std::bit_cast<std::uint32_t>(far_off[k]));
  dout.io_data(dout_mode_input, 128, 0);
  EXPECT_FLOAT_EQ(xfms[0].fms_lat[12], 47.5f);
  // The type 5 sent with leg 600 must turn up in no entry, which shows that the record was dropped
  // and not moved to a valid leg.
  for (int e = 0; e < fms_entry_count; ++e) ASSERT_NE(xfms[0].fms_found_type[e], 5) << e;
}

TEST_F(DataColumns, TheSelectedSideChoosesTheNavReadings)
{
  navi.nav1_hdef_dot[navi_nav1][0] = 1.0f;
  navi.nav1_hdef_dot[navi_nav1][1] = -2.0f;
  // The second index is the side, so instrument_side picks between 1.0 and -2.0 here.
  navi.instrument_side = 1;
  EXPECT_FLOAT_EQ(out(99, 5), -2.0f);
  // Side 7 is brought down to 1, the last valid side, so the reading stays the same.
  navi.instrument_side = 7;  // kept within the two sides
  EXPECT_FLOAT_EQ(out(99, 5), -2.0f);
}

}  // namespace
