/*
 * Packs aircraft slots into snapshot records and unpacks them again, checking what is restored,
 * what is blended and what is refused. One function does both directions, working between a record
 * and the global aircraft, time, boat and instrument state. Most tests follow the same order: set
 * the state, pack, change the state, unpack, then see whether the packed or the changed value
 * stands. The use argument matters, since records from the network are treated more strictly than
 * recorded ones.
 */
#include "sim/snap_io.h"
#include "sim/snap_quant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "snap_fixture.h"
#include "support/alert_catcher.h"
#include "support/temp_dir.h"
#include "systems/indi.h"
#include "weapons/boat.h"

namespace {

using SnapIo = snap_fixture;

// Direction 0 packs. The same record serves as both ends, as there is nothing to blend when
// packing.
shot_struct pack(int p)
{
  shot_struct s;
  snap_io(p, &s, &s, 0.0f, 0, snap_use_record);
  return s;
}

// Takes the record by value and uses a copy as the later end. With equal ends the fraction has no
// effect, so a test that needs blending calls the function directly.
void unpack(int p, shot_struct s, int use, float frac = 0.0f)
{
  shot_struct later = s;
  snap_io(p, &s, &later, frac, 1, use);
}

std::string read_file(const std::filesystem::path& path)
{
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TEST_F(SnapIo, PackFillsEveryArrayAndTheHeader)
{
  place(2, 1000.0, 500.0, -2000.0, 90.0f);
  const shot_struct s = pack(2);
  EXPECT_EQ(s.byts[0], 2);
  EXPECT_EQ(s.byts[1], shot_version);
  // The running positions in the arrays must finish exactly at the array sizes. A lower number
  // would mean an entry left unfilled, a higher one a write past the end.
  EXPECT_EQ(d_index, 3);
  EXPECT_EQ(f_index, 148);
  EXPECT_EQ(i_index, 4);
  EXPECT_EQ(b_index, 460);
  EXPECT_EQ(s_index, 93);
  // The leading point is the packed position in local metres (the longitude
  // passes through a single-precision arctangent, hence centimetres).
  EXPECT_NEAR(s.lead[0], 1000.0f, 0.05f);
  EXPECT_NEAR(s.lead[1], 500.0f, 0.05f);
  EXPECT_NEAR(s.lead[2], -2000.0f, 0.05f);
  // Much tighter than the checks above, because it compares with the slot's position after the
  // pack, not with the one the test placed.
  EXPECT_NEAR(s.lead[0], flt[2].local_x, 1e-3);
  EXPECT_EQ(snap[2].flap_byte, snap_flap_byte);
  EXPECT_EQ(snap[2].gear_mask, snap_gear_mask);
}

TEST_F(SnapIo, RepackingAnUnpackedRecordMovesNoCodeByMoreThanOneStep)
{
  place(3, 1234.5, 321.0, -777.0, 123.0f);
  flt_class& f = flt[3];
  f.theta = 12.0f;
  f.phi = -33.0f;
  f.yoke_pitch_ratio = 0.3f;
  f.alpha = -7.0f;
  f.engn[1].N1 = 87.0f;
  f.engn[2].tacrad = 210.0f;
  f.groundspeed = 77.7f;
  f.gear_handle_down = 1;
  f.fail.state[100] = fail_state_failed;
  unpack(3, pack(3), snap_use_record);  // latitude and longitude now agree with the local position
  const shot_struct first = pack(3);
  const double packed_x = flt[3].local_x;
  unpack(3, first, snap_use_record);
  const shot_struct second = pack(3);
  // Codes may shift by one step through rounding, while the doubles below must come back
  // unchanged. The first bytes are left out; two of them are the slot and the version.
  for (int i = 3; i < shot_byt_count; ++i) EXPECT_LE(std::abs(first.byts[i] - second.byts[i]), 1) << "byte " << i;
  for (int i = 0; i < shot_sho_count; ++i) EXPECT_LE(std::abs(first.shos[i] - second.shos[i]), 1) << "short " << i;
  for (int i = 0; i < shot_dob_count; ++i) EXPECT_DOUBLE_EQ(first.dobs[i], second.dobs[i]);
  EXPECT_EQ(first.ints[0], second.ints[0]);
  // Failures are packed one bit each, 32 to a word, so failure 100 is bit 4 of word 3, with the
  // value 16.
  EXPECT_EQ(second.fail[100 / 32], 1u << (100 % 32));
  EXPECT_EQ(flt[3].fail.state[100], fail_state_failed);
  EXPECT_NEAR(flt[3].local_x, packed_x, 1e-6);
  EXPECT_NEAR(flt[3].local_x, 1234.5, 0.05);
}

TEST_F(SnapIo, UserOnlySlotsAreRestoredOnlyIntoTheUsersAircraft)
{
  indi.airspeed_kts_pilot = 150.0f;
  indi.compass_heading_deg_mag = 90.0f;
  place(0, 0.0, 100.0, 0.0);
  place(3, 0.0, 100.0, 0.0);
  const shot_struct s = pack(0);
  indi.airspeed_kts_pilot = 10.0f;
  indi.compass_heading_deg_mag = 10.0f;
  // The record came from slot 0, but the slot passed in decides where it goes. Unpacked into slot
  // 3 it must leave the user's instruments at 10.
  unpack(3, s, snap_use_record);
  EXPECT_EQ(indi.airspeed_kts_pilot, 10.0f);
  EXPECT_EQ(indi.compass_heading_deg_mag, 10.0f);
  unpack(0, s, snap_use_record);
  EXPECT_NEAR(indi.airspeed_kts_pilot, 150.0f, 0.2f);
  EXPECT_NEAR(indi.compass_heading_deg_mag, 90.0f, 1.5f);
}

TEST_F(SnapIo, AFloatHeadingTakesTheShorterWay)
{
  place(3, 0.0, 100.0, 0.0, 359.0f);
  shot_struct a = pack(3);
  flt[3].psi = 1.0f;
  shot_struct b = pack(3);
  snap_io(3, &a, &b, 0.5f, 1, snap_use_record);
  // Halfway from 359 to 1 the short way is north, while a plain average would give 180. Rounding
  // may land on either side of north, so both are accepted.
  EXPECT_TRUE(flt[3].psi < 0.01f || flt[3].psi > 359.99f) << flt[3].psi;
}

TEST_F(SnapIo, ReceivedRecordsKeepTheReceiversTimeOfDay)
{
  place(3, 0.0, 100.0, 0.0);
  xtim.zulu_time_sec = 3600.0f;
  xtim.local_date_days = 100.0f;
  const shot_struct s = pack(3);
  xtim.zulu_time_sec = 7200.0f;
  xtim.local_date_days = 200.0f;
  // The same record is unpacked twice, first as network data, which must leave the clock alone,
  // then as a recording, which must set it.
  unpack(3, s, snap_use_network);
  EXPECT_EQ(xtim.zulu_time_sec, 7200.0f);
  EXPECT_EQ(xtim.local_date_days, 200.0f);
  unpack(3, s, snap_use_record);
  EXPECT_EQ(xtim.zulu_time_sec, 3600.0f);
  EXPECT_NEAR(xtim.local_date_days, 100.0f, 0.01f);
}

TEST_F(SnapIo, AWrongVersionFromTheNetworkIsRefusedAndLoggedOnce)
{
  temp_dir dir;
  xer.open(dir.path() / "Log.txt", std::ios::trunc);
  alert_catcher alerts;
  place(3, 0.0, 100.0, 0.0);
  shot_struct s = pack(3);
  s.byts[1] = 2;
  // A marker position. It still reads 55 after the refused records, and goes back to about 0 once
  // the record is accepted below.
  flt[3].local_x = 55.0;
  unpack(3, s, snap_use_network);
  // Sent a second time to show that the log line is not repeated.
  unpack(3, s, snap_use_network);
  EXPECT_EQ(flt[3].local_x, 55.0);
  EXPECT_TRUE(alerts.alerts().empty());
  xer.close();
  const std::string log = read_file(dir.path() / "Log.txt");
  const std::string line = "different versions of Zarvex";
  ASSERT_NE(log.find(line), std::string::npos);
  // Searches again from one character past the first match, so any second copy of the line would
  // be found.
  EXPECT_EQ(log.find(line, log.find(line) + 1), std::string::npos);
  unpack(3, s, snap_use_record);  // any other use takes it
  EXPECT_NEAR(flt[3].local_x, 0.0, 1e-6);
}

TEST_F(SnapIo, AircraftCountIsTakenOnlyWhenInRangeAndNoPeerFlagIsSet)
{
  place(3, 0.0, 100.0, 0.0);
  stg.num_acf = 7;
  shot_struct s = pack(3);
  stg.num_acf = 2;
  unpack(3, s, snap_use_network);
  EXPECT_EQ(stg.num_acf, 7);
  s.byts[359] = 200;  // more aircraft than there are slots
  unpack(3, s, snap_use_network);
  EXPECT_EQ(stg.num_acf, 7);
  s.byts[359] = 5;
  // The count of 5 is in range, so only the flag can be what refuses it. The flag belongs to slot
  // 4 while slot 3 is unpacked, so it need not be the same slot.
  inet.is_external_visual[4] = 1;
  unpack(3, s, snap_use_network);
  EXPECT_EQ(stg.num_acf, 7);
}

TEST_F(SnapIo, PeerFlagsLeaveTheFailuresAlone)
{
  place(3, 0.0, 100.0, 0.0);
  flt[3].fail.state[7] = fail_state_failed;
  const shot_struct s = pack(3);
  // Repaired after packing, so the state shows whether the record's failure was applied: working
  // while the flag is set, failed once it is cleared.
  flt[3].fail.state[7] = fail_state_working;
  inet.is_external_visual[0] = 1;
  unpack(3, s, snap_use_record);
  EXPECT_EQ(flt[3].fail.state[7], fail_state_working);
  inet.is_external_visual[0] = 0;
  unpack(3, s, snap_use_record);
  EXPECT_EQ(flt[3].fail.state[7], fail_state_failed);
}

TEST_F(SnapIo, OutOfRangeSelectorsKeepTheirValue)
{
  place(0, 0.0, 100.0, 0.0);
  shot_struct s = pack(0);
  // Set after the pack, so 3 is the receiver's own value and not one restored from the record.
  flt[0].wpn_sel_console = 3;
  s.byts[361] = 250;  // selected weapon beyond the 25 stations
  unpack(0, s, snap_use_record);
  EXPECT_EQ(flt[0].wpn_sel_console, 3);
}

TEST_F(SnapIo, BoatsJumpFromFarAndGlideFromNear)
{
  place(3, 0.0, 100.0, 0.0);
  boat[0] = boat_class{100.0f, 0.0f, 100.0f, 10.0f};
  boat[1] = boat_class{500.0f, 0.0f, 500.0f, 0.0f};
  const shot_struct s = pack(3);
  boat[0].x = 150.0f;   // 50 m away: moves by the frame period's share
  boat[0].psi = 30.0f;
  boat[1].x = 0.0f;     // 500 m away: jumps
  xtim.frame_period = 0.1f;
  unpack(3, s, snap_use_record);
  // One tenth of the way back to the packed 100: 150 - 0.1 x 50 = 145. The heading moves by the
  // same share, 30 - 0.1 x 20 = 28.
  EXPECT_NEAR(boat[0].x, 145.0f, 0.1f);
  EXPECT_NEAR(boat[0].psi, 28.0f, 0.01f);
  EXPECT_NEAR(boat[1].x, 500.0f, 1.0f);
}

TEST_F(SnapIo, TargetSearchSkipsEmptySlotsAndKeepsTheLowestIndex)
{
  stg.num_acf = 6;
  for (int i = 0; i < 6; ++i) place(i, 0.0, 100.0, 0.0);
  flt[0].lat_deg = 10.0f;
  flt[1].lat_deg = 47.0f;  // the target
  flt[1].lon_deg = 10.0f;
  // An exact copy of slot 1, so both match the target's position equally well.
  flt[2] = flt[1];
  flt[4].lat_deg = 47.0f;
  flt[4].lon_deg = 10.0f;
  // Slot 4 has the target's latitude and longitude too, but it is empty and must not be
  // considered.
  flt[4].update_type = flt_kind_empty;
  flt[3].plane_target_index = 2;
  const shot_struct s = pack(3);
  flt[3].plane_target_index = 0;
  flt[1].lat_deg = flt[2].lat_deg = 47.0f;  // the unpack moved nothing of slots 1 and 2
  unpack(3, s, snap_use_record);
  // Slot 2 was the target when packed, yet slot 1 comes back: the target is found again by
  // searching the slots, and the lowest of equal matches wins. The index was cleared after
  // packing, so the 1 cannot be a leftover.
  EXPECT_EQ(flt[3].plane_target_index, 1);
}
