/*
 * Checks how simulator state becomes the records and variables sent to the cockpit displays, and
 * which modes change on the way. The fixture puts fresh values into globals such as flt, navi,
 * otto and xtim, and a test then sets the few it needs. It calls set_gia_per_frame for one radio
 * record or g1000_rebuild_state for the whole set, and reads the outcome mainly from the global
 * g1000. Several tests rebuild more than once, because lost modes, speed crossings and self-test
 * timers depend on what an earlier pass left behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "fm/flt.h"
#include "hardware/g1000_afcs.h"
#include "hardware/g1000_state.h"
#include "hardware/g1000_taws.h"
#include "hardware/g1000_wire.h"
#include "hardware/hard.h"
#include "hardware/press_log.h"
#include "shell/fixed_tables.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "sound/soun.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "veh/veh.h"

namespace {

// Replaces the shared globals before each test, because they outlive a test and the rebuild keeps
// its memory from pass to pass in them. Slot 0 of flt is the user's aircraft; the slots after it
// stand for other traffic.
class link_state : public ::testing::Test {
 protected:
  void SetUp() override
  {
    MACIBM_fill_randrat();
    hard = hard_class{};
    flt.assign(4, flt_class{});
    veh.assign(1, veh_class{});
    veh[0].acf_num_engn = 1;
    g1000 = g1000_class{};
    g1000.terrain_test_request = 1;
    navi = navi_class{};
    otto = otto_class{};
    indi = indi_class{};
    xtim.total_running_time = 100.0f;
    xtim.total_flight_time = 50.0f;
    xtim.frame_period = 0.05f;
    xtim.sim_speed = 1.0f;
    soun.sound_on = 1;
  }
  // A mark stays until the next SetUp, so a test that fails 200 and later 207 has both failed from
  // then on.
  static void fail(int n) { flt[0].fail.state[static_cast<size_t>(n)] = fail_state_failed; }
  // The value of the first active entry with that id and rate, NAN for none.
  static float var(int id, int rate = 1, int nth = 0)
  {
    // nth is counted down only when id, rate and active flag all match, since && stops at the
    // first mismatch. An nth of 1 therefore skips the first match and returns the second.
    for (int k = 0; k < g1000.var_count; ++k)
      if (g1000.var_id[k] == id && g1000.var_rate[k] == rate && g1000.var_active[k] && nth-- == 0)
        return g1000.var_value[k];
    return NAN;
  }
};

// COM frequencies are held in 10 kHz units, so the third decimal has to be restored: a last digit
// of 2 or 7 gains 5 kHz, as in 12342 to 123425, while 11805 becomes plain 118050. The second half
// feeds one NAV receiver three kinds of source and checks the deviation or bearing written for
// each.
TEST_F(link_state, UnitRecordsCarryRadiosInTheirWireUnits)
{
  struct row {
    int com;
    std::uint32_t khz;
  } coms[] = {{12342, 123425}, {12340, 123400}, {12341, 123401}, {11805, 118050}, {13697, 136975}};
  for (const row& r : coms) {
    flt[0].com_freq[0] = r.com;
    set_gia_per_frame(0, &g1000.gia[0]);
    EXPECT_EQ(g1000_get32(g1000.gia[0].bytes + 4), r.khz) << r.com;
  }
  std::strcpy(navi.navaid_id[navi_nav2], "ABCDEFG");  // the receiver holds at most 7
  navi.nav_freq[2] = 11030;  // an ILS frequency: a localizer there has its own glideslope block
  navi.nav_type[navi_nav2] = 4;
  navi.nav1_vdef_dot[navi_nav2][0] = 1.0f;
  // Half a dot left becomes -0.5 * 32 = -16 degrees, and at 182.04445 units per degree (65536 for
  // a full turn) that is -2912 after truncation.
  navi.nav1_hdef_dot[navi_nav2][0] = -0.5f;
  set_gia_per_frame(1, &g1000.gia[1]);
  const unsigned char* g = g1000.gia[1].bytes;
  EXPECT_STREQ(reinterpret_cast<const char*>(g + 28 - 8), "ABCDEFG");
  EXPECT_EQ(g1000_get32(g + 12), 110300u);
  EXPECT_EQ(static_cast<std::int16_t>(g1000_get16(g + 18)), static_cast<std::int16_t>(-0.5f * 32.0f * 182.04445f));
  EXPECT_EQ(g1000_get16(g + 48), 0u);  // left as it was
  // The same record is filled again, so offset 48 moving from 0 to 3640 (20 degrees) is due to the
  // frequency alone.
  navi.nav_freq[2] = 11020;  // not an ILS frequency
  set_gia_per_frame(1, &g1000.gia[1]);
  EXPECT_EQ(static_cast<std::int16_t>(g1000_get16(g + 48)), static_cast<std::int16_t>(20.0f * 182.04445f));
  navi.nav_type[navi_nav2] = 3;  // a VOR: the bearing from the station
  navi.nav1_bearing_deg_mag[navi_nav2] = 90.0f;
  set_gia_per_frame(1, &g1000.gia[1]);
  EXPECT_EQ(static_cast<std::int16_t>(g1000_get16(g + 18)), static_cast<std::int16_t>(-90.0f * 182.04445f));
  EXPECT_EQ(g1000_get16(g + 8) & 0x200u, 0x200u);
}

TEST_F(link_state, GpsTrackBlendsFromHeadingToTrackBetweenOneAndTwoKnots)
{
  flt_class& f = flt[0];
  f.psi = f.magpsi = 0.0f;
  f.hpath = 90.0f;
  indi.attitude[0][0] = 10.0f;
  struct row {
    float kt, track_deg;
  } rows[] = {{0.5f, 10.0f}, {1.5f, 50.0f}, {3.0f, 90.0f}};
  for (const row& r : rows) {
    f.groundspeed = r.kt * 0.5144445f;
    set_gia_per_frame(0, &g1000.gia[0]);
    // The record holds radians, hence the factor back to degrees.
    EXPECT_NEAR(g1000_getf(g1000.gia[0].bytes + 76) * 57.29578f, r.track_deg, 0.01f) << r.kt;
    EXPECT_EQ(g1000.gia[0].bytes[153], r.kt > 1.0f ? 1 : 0);
  }
  fail(60);
  set_gia_per_frame(0, &g1000.gia[0]);
  EXPECT_EQ(g1000.gia[0].bytes[114], 0x18);
  EXPECT_FLOAT_EQ(g1000_getf(g1000.gia[0].bytes + 128), 32767.0f);
  // Record 1 was not filled in this test, so its zero shows that the call writes only to the
  // record it is given.
  EXPECT_EQ(g1000.gia[1].bytes[114], 0);
}

// A failed computer removes its entries, so var finds none and returns NAN, whereas a faulty
// sensor keeps its entry and sends a wrong value. Both are checked against neighbours that must
// stay as they were.
TEST_F(link_state, FailedEquipmentWithdrawsItsValuesAndFaultySensorsWander)
{
  flt[0].engn[0].fuel_flow_kg_sec = 0.01f;
  flt[0].engn[1].fuel_flow_kg_sec = 0.01f;
  fail(200);  // the air data computer takes its instruments with it
  g1000_rebuild_state();
  for (int id : {0x40, 0x42, 0x46, 0x48, 0x4A, 0x4E, 0x50}) EXPECT_TRUE(std::isnan(var(id, 0))) << id;
  EXPECT_FALSE(std::isnan(var(0x62, 0)));
  // The flow goes from kilograms to pounds, through 5.87 to US gallons and on to litres: 0.01 kg
  // per second is about 0.0142 litres per second.
  const float flow = 0.01f * 2.204622f / 5.87f * 3.785412f;
  EXPECT_FLOAT_EQ(var(0x50), flow);
  fail(207);  // the fuel-flow sensor: engine 1's value wanders, engine 2's does not
  float lo = 1e9f, hi = -1e9f;
  // The wander depends on running time, so 400 half-second steps sample 200 seconds of it.
  // Dividing by the true flow makes the limits factors: the extremes must stay within -2 and 2,
  // yet go below 0 and above 1.
  for (int t = 0; t < 400; ++t) {
    xtim.total_running_time = 100.0f + 0.5f * static_cast<float>(t);
    g1000_rebuild_state();
    lo = std::min(lo, var(0x50) / flow);
    hi = std::max(hi, var(0x50) / flow);
    EXPECT_FLOAT_EQ(var(0x69), flow);
  }
  EXPECT_GE(lo, -2.0f);
  EXPECT_LE(hi, 2.0f);
  EXPECT_LT(lo, 0.0f);
  EXPECT_GT(hi, 1.0f);
  hard.g1000_acf_enum = 2;  // three gauges a side, then the quantities by mass as well
  g1000_rebuild_state();
  // An nth of 1 demands a second active entry under the same id, which one gauge value alone would
  // not satisfy.
  EXPECT_FALSE(std::isnan(var(0x7A, 1, 1)));
  EXPECT_FALSE(std::isnan(var(0x7F, 1, 1)));
  EXPECT_FALSE(std::isnan(var(0x7C)));
}

// The rebuild compares the tuned source with the one it saw last. Changing the id from SEA to PAE
// while heading mode 2 is engaged presses the wing leveler once and keeps the old code 9 on show
// with colour 4.
TEST_F(link_state, ASourceChangeUnderTheNavModeIsALostModeShownForTenSeconds)
{
  press_log log({"sim/autopilot/wing_leveler"});
  otto.heading_mode = 2;
  otto.altitude_mode = 3;
  navi.nav_type[navi_nav1] = 3;
  std::strcpy(navi.navaid_id[navi_nav1], "SEA");
  g1000_rebuild_state();  // tuned while the autopilot is off
  otto.autopilot_mode = 2;
  g1000_rebuild_state();
  EXPECT_EQ(g1000.afcs[11], 9);  // VOR navigation
  EXPECT_EQ(g1000.afcs[12], 0);
  EXPECT_TRUE(log.pressed.empty());
  std::strcpy(navi.navaid_id[navi_nav1], "PAE");
  g1000_rebuild_state();
  EXPECT_EQ(log.pressed.size(), 1u);
  EXPECT_EQ(otto.hnav_armed, 0);
  EXPECT_EQ(g1000.afcs[12], 4);   // the lost-mode colour
  EXPECT_EQ(g1000.afcs[11], 9);   // still showing what was lost
  // Eleven seconds is just past the ten for which the lost mode is shown. The test sets the new
  // heading mode itself, and code 2 then replaces the 9.
  xtim.total_running_time += 11.0f;
  otto.heading_mode = 1;
  g1000_rebuild_state();
  EXPECT_EQ(g1000.afcs[12], 0);
  EXPECT_EQ(g1000.afcs[11], 2);
  EXPECT_EQ(g1000.afcs[7], 1);    // pitch
}

TEST_F(link_state, ModeCodesByModeSourceAndApproachKey)
{
  // Each row gives the autopilot settings and the codes expected in afcs bytes 11, 13 and 7. The
  // approach key alone separates two of them: mode 2 on source type 3 gives 9 without the key and
  // 5 with it.
  struct row {
    const char* what;
    int heading_mode, altitude_mode, source_type, hnav_armed, backcourse, approach_key;
    int lat_active, lat_armed, vert_active;
  } rows[] = {
      {"roll and pitch", 0, 3, 0, 0, 0, 0, 1, 0, 1},
      {"heading, VOR armed", 1, 4, 3, 1, 0, 0, 2, 7, 2},
      {"heading, localizer armed for APR", 1, 6, 4, 1, 0, 1, 2, 2, 5},
      {"heading, back course armed", 1, 5, 10, 1, 1, 0, 2, 6, 3},
      {"VOR navigation", 2, 3, 3, 0, 0, 0, 9, 0, 1},
      {"VOR approach", 2, 3, 3, 0, 0, 1, 5, 0, 1},
      {"localizer", 2, 3, 5, 0, 0, 0, 7, 0, 1},
      {"back course", 2, 3, 5, 0, 1, 0, 8, 0, 1},
      {"take-off", 10, 10, 0, 0, 0, 0, 11, 0, 8},
  };
  std::strcpy(navi.navaid_id[navi_nav1], "IXX");
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    // Passing through off between rows keeps a change of source, such as type 3 to type 5, from
    // meeting an engaged navigation mode. The zero expected in afcs[12] confirms that no row
    // counts as a lost mode.
    otto.autopilot_mode = 0;
    navi.nav_type[navi_nav1] = r.source_type;
    g1000_rebuild_state();  // off: the source is remembered
    otto.autopilot_mode = 1;
    otto.heading_mode = r.heading_mode;
    otto.altitude_mode = r.altitude_mode;
    otto.hnav_armed = r.hnav_armed;
    otto.backcourse_on = r.backcourse;
    g1000.approach_key = r.approach_key;
    g1000_rebuild_state();
    EXPECT_EQ(g1000.afcs[11], r.lat_active);
    EXPECT_EQ(g1000.afcs[13], r.lat_armed);
    EXPECT_EQ(g1000.afcs[7], r.vert_active);
    EXPECT_EQ(g1000.afcs[12], 0);
  }
  // With the autopilot off every code is blank.
  otto.autopilot_mode = 0;
  g1000_rebuild_state();
  for (int b : {7, 9, 10, 11, 13}) EXPECT_EQ(g1000.afcs[b], 0) << b;
}

// The stall warning stays set for both passes. The first lowers the autopilot from 2 to 1 and cuts
// the autothrottle; the second, with item 110 failed as well, takes it from 1 to 0.
TEST_F(link_state, TheStallWarningDropsTheServosToTheFlightDirector)
{
  otto.autopilot_mode = 2;
  otto.autothrottle_enabled = 1;
  flt[0].stallwarning = 1;
  g1000_rebuild_state();
  EXPECT_EQ(otto.autopilot_mode, 1);
  EXPECT_EQ(otto.autothrottle_enabled, 0);
  EXPECT_GT(otto.disconnect_time, -999.0f);
  EXPECT_FLOAT_EQ(soun.slot_gain[81], 1.0f);  // the tone sounds until the AP key acknowledges it
  EXPECT_EQ(g1000.afcs[4], 3);
  fail(110);  // without its computer the flight director goes too
  g1000_rebuild_state();
  EXPECT_EQ(otto.autopilot_mode, 0);
}

// The mode changes only when the speed crosses 30 knots: up to 31 gives 1, down to 29 gives 3.
// Between crossings the unit's own choice stands.
TEST_F(link_state, TransponderGoesToAltitudeReportingAtThirtyKnots)
{
  g1000.xpdr_state[1] = 3;
  flt[0].transponder_code = 4521;
  struct row {
    float kt;
    int mode;
  } rows[] = {{10.0f, 3}, {31.0f, 1}, {31.0f, 1}, {29.0f, 3}};
  for (const row& r : rows) {
    flt[0].groundspeed = r.kt / 1.9438444f;
    g1000_rebuild_state();
    EXPECT_EQ(g1000.xpdr_state[1], r.mode) << r.kt;
  }
  // The last row left the speed at 29 knots, so this rebuild uses up the upward crossing. Only
  // then is mode 2 written; earlier, the crossing itself would have replaced it.
  flt[0].groundspeed = 31.0f / 1.9438444f;
  g1000_rebuild_state();
  g1000.xpdr_state[1] = 2;  // set by the unit while sitting above 30 knots
  g1000_rebuild_state();
  g1000_rebuild_state();
  EXPECT_EQ(g1000.xpdr_state[1], 2);
  EXPECT_EQ(g1000_get32(g1000.xpdr_state + 12), 4521u);
}

TEST_F(link_state, SelfTestsSpeakAtFiveTenAndFifteenSecondsAndRestartWithPower)
{
  std::vector<std::string> calls;
  // 320 steps of 0.05 s make 16 seconds, just enough to pass the last announcement at 15.
  for (int k = 0; k < 16 * 20; ++k) {
    xtim.total_running_time += 0.05f;
    // Replacing the last callout before each rebuild means a name is collected only in the pass
    // that plays it, not again on every later step.
    g1000_soun_load_n_play("");
    g1000_rebuild_state();
    if (!g1000_last_callout().empty()) calls.push_back(g1000_last_callout());
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"TRAFFIC AVAIL.wav", "TAWS SYSTEM TEST OK.wav", "AUTO TEST.wav"}));
  EXPECT_EQ(g1000.afcs[15], 0);  // the AHRS test is over
  fail(493);
  xtim.total_flight_time = 60.0f;
  g1000_rebuild_state();
  EXPECT_FLOAT_EQ(g1000.test_timer[g1000_test_terrain], 0.0f);
  EXPECT_FLOAT_EQ(g1000.test_timer[g1000_test_traffic], 0.0f);
  EXPECT_EQ(g1000.traffic[2], 3);  // traffic off without display power
}

// Several fields share a word, so the shifts and masks spell out the layout: minutes in the low 6
// bits, hours in the next 5 and the day in the top 5. Here 59 + (23 << 6) + (5 << 11) makes 11771.
// In the next word the month takes 4 bits and the year the rest.
TEST_F(link_state, DateTimeMarkerAndStatusBytes)
{
  xtim.local_time_sec = 0.0f * 3600.0f + 0.0f * 60.0f + 30.0f;  // 00:00:30 reads one less: 23:59:29
  xtim.local_date_days = 31.0f + 4.0f;                          // 5 February
  xtim.cal_year = 26;
  navi.marker_lit[0] = navi.marker_lit[2] = 1;  // the later marker wins
  flt[0].generator_on[1] = 2;
  flt[0].anti_ice[flt_ice_all_on] = 1;
  fail(162);
  g1000_rebuild_state();
  const unsigned char* d = g1000.date_time;
  EXPECT_EQ(d[3] >> 2, 29);
  EXPECT_EQ(g1000_get16(d + 4) & 0x3F, 59u);
  EXPECT_EQ((g1000_get16(d + 4) >> 6) & 0x1F, 23u);
  EXPECT_EQ(g1000_get16(d + 4) >> 11, 5u);
  EXPECT_EQ(g1000_get16(d + 6) & 0xF, 2u);
  EXPECT_EQ(g1000_get16(d + 6) >> 4, 2026u);
  EXPECT_EQ(g1000.marker600[2], 4);
  EXPECT_EQ(g1000.marker701[1], 4);
  // All eight bytes are listed, so a condition that also set a neighbouring byte would fail the
  // test.
  const unsigned char status[8] = {1, 0, 0, 1, 0, 0, 0, 0};
  for (int b = 0; b < 8; ++b) EXPECT_EQ(g1000.status[b], status[b]) << b;
}

// Each aircraft has a 20-byte slot from offset 20, with height in hundreds of feet first and the
// threat level at 3. The near one, 150 ft above, reads 1 after truncation and its 1.5 nm reads
// 127; the far one is no threat and bears 90 degrees.
TEST_F(link_state, TrafficThreatsByHeightAndDistance)
{
  stg.num_acf = 3;
  // Starting the traffic self-test at 6 seconds, with its announcement marked as played, puts it
  // past the five-second point so that real traffic is reported.
  g1000.test_timer[g1000_test_traffic] = 6.0f;
  g1000.test_played[g1000_test_traffic] = 1;
  flt[1].update_type = flt[2].update_type = 1;
  flt[1].local_z = -1.5 * 1852.0;  // 1.5 nm north, 150 ft above
  flt[1].ele_mtr = 150.0f / 3.28084f;
  flt[2].local_x = 3.0 * 1852.0;  // 3 nm east, 1000 ft above
  flt[2].ele_mtr = 1000.0f / 3.28084f;
  g1000_rebuild_state();
  const unsigned char* t = g1000.traffic;
  EXPECT_EQ(t[1], 3);
  EXPECT_EQ(t[20 + 20 * 1 + 3], 3);
  EXPECT_EQ(static_cast<std::int8_t>(t[20 + 20 * 1]), 1);
  EXPECT_EQ(g1000_get16(t + 20 + 20 * 1 + 10), static_cast<unsigned>(1.5f * 85.0f));
  EXPECT_EQ(t[20 + 20 * 2 + 3], 0);
  EXPECT_EQ(static_cast<std::int16_t>(g1000_get16(t + 20 + 20 * 2 + 8)), static_cast<std::int16_t>(90.0f * 182.04445f));
  for (int k = 0; k < 20; ++k) EXPECT_EQ(t[20 + k], 0);  // the user's own slot stays empty
}

}  // namespace
