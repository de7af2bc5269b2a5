// The flock and the herd: fixed ratios, placements and their "FLOC"
// messages, the steering, and the bird strikes on the user's aircraft.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "fm/flt.h"
#include "net/inet.h"
#include "shell/fixed_tables.h"
#include "shell/shell_globals.h"
#include "sim/stuf.h"
#include "sim/xtim.h"
#include "sound/soun.h"
#include "support/captured_log.h"
#include "support/test_ground.h"
#include "ui/wins.h"
#include "utl/geoid.h"
#include "utl/le_bytes.h"
#include "veh/veh.h"
#include "veh/veh_slots.h"
#include "weapons/anim.h"
#include "weapons/anim_strike.h"
#include "weather/wxr_region.h"
#include "world/yter.h"

namespace {

struct sent {
  std::string label;
  std::vector<unsigned char> payload;
  int connection;
};
std::vector<sent> g_sent;

// Starts each test with zeroed animals, a fixed random seed, flat grass at height 0 and one
// aircraft flying east, so that placements and movements repeat exactly. Outgoing messages are
// caught in g_sent. Tests then call the placement, movement or strike functions directly and read
// the results from the global anim.
class Animals : public ::testing::Test {
 protected:
  void SetUp() override
  {
    MACIBM_fill_randrat();
    MACIBM_fill_trig_tables();
    veh_make_slots();
    geoid.planet = 0;
    geoid.radius = 6378145.0;
    geoid.lat_rad = geoid.lon_rad = 0.0;
    geoid.sin_lat = 0.0;
    geoid.cos_lat = 1.0;
    geoid.lat_ctr = geoid.lon_ctr = 0.0f;
    // 180 / (pi * 6378145) is about 8.98e-6 degrees per metre. With the centre at latitude and
    // longitude 0, a placement at (0, 0) falls on the local origin.
    geoid.deg_per_mtr = static_cast<float>(180.0 / (3.14159265358979 * geoid.radius));
    geoid.x_min = geoid.z_min = -50000.0f;
    geoid.x_max = geoid.z_max = 50000.0f;
    test_ground_set(0.0f, yter_grass);
    wxr_region_master_reference.wxr_seed = 0;
    xtim.frame_period = 0.02f;
    xtim.total_running_time = 1000.0f;
    std::memset(static_cast<void*>(&anim), 0, sizeof anim);
    g_sent.clear();
    // The lambda captures nothing and writes to the global g_sent. It takes exactly four
    // characters of the label, so no terminator is needed.
    inet.send_tap = [](const char* label, const void* payload, std::size_t length, int connection) {
      const auto* p = static_cast<const unsigned char*>(payload);
      g_sent.push_back({std::string(label, 4), std::vector<unsigned char>(p, p + length), connection});
    };
    soun.sound_on = 1;
    wins.log_l = 0.0f;
    wins.log_r = 1024.0f;
    wins.log_b = 0.0f;
    wins.log_t = 768.0f;
    // A jet of 10 m half-span flying east at 60 m/s, 100 m up, eye 4 m ahead.
    veh_class& v = veh[0];
    v.acf_size_x = 10.0f;
    v.acf_size_y = 2.0f;
    v.acf_size_z = 8.0f;
    v.acf_num_engn = 2;
    v.acf_pe_xyz[0] = 0.0f;
    v.acf_pe_xyz[1] = 1.0f / 0.3048f;
    flt_class& f = flt[0];
    f.local_x = 0.0;
    f.local_y = 100.0;
    f.local_z = 0.0;
    f.psi = 90.0f;
    // The sines and cosines are kept apart from the angles and have to be set by hand to agree
    // with them: for heading 90 the sine is 1 and the cosine 0.
    f.sh = 1.0f;
    f.ch = 0.0f;
    f.sp = f.sr = 0.0f;
    f.cp = f.cr = 1.0f;
    f.local_vx = 60.0f;
    f.groundspeed = 60.0f;
    f.wxr.temperature_sealevel_c = 15.0f;
    stuf.draw_deer_birds = 1;
  }
  void TearDown() override { inet.send_tap = nullptr; }

  // Every bird dead but slot i, which is put at (x, y, z).
  static void only_bird(int i, float x, float y, float z)
  {
    // Only the bird slots are touched; the deer stay as they were.
    for (int k = anim_first_bird; k <= anim_last_bird; ++k) anim.dead[k] = 1;
    anim.dead[i] = 0;
    anim.x[i] = x;
    anim.y[i] = y;
    anim.z[i] = z;
  }
  static int failed_in(int lo, int hi)
  {
    int n = 0;
    // Both ends of the range are included.
    for (int i = lo; i <= hi; ++i) n += flt[0].fail.state[static_cast<std::size_t>(i)] == fail_state_failed ? 1 : 0;
    return n;
  }
  static float floc_float(const sent& s, int k)
  {
    const std::uint32_t bits = UTL_get_le32(s.payload.data() + 4 * k);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
  }
};

}  // namespace

TEST_F(Animals, RatiosComeFromTheTableBySeedKindAndSlot)
{
  EXPECT_EQ(anim_ratio(7, 0), randrat[7]);
  // The kind shifts the table index by 511, so birds and deer in the same slot get different
  // ratios.
  EXPECT_EQ(anim_ratio(7, 1), randrat[511 + 7]);
  wxr_region_master_reference.wxr_seed = 99995;
  // 99995 + 10 = 100005, which wraps to 5 in a table of 100000 entries.
  EXPECT_EQ(anim_ratio(10, 0), randrat[5]) << "wraps at the table's end";
  for (float a = 0.0f; a < 5.0f; a += 0.37f) {
    const float n = anim_noise(3, a, 2.0f * a);
    EXPECT_GE(n, 0.0f);
    EXPECT_LT(n, 1.0f);
  }
  EXPECT_EQ(anim_noise(3, -1.5f, 2.0f), anim_noise(3, 1.5f, 2.0f)) << "negative inputs are mirrored";
}

TEST_F(Animals, TheLevelCrossingGateOpensAndClosesEveryThousandSeconds)
{
  // The gate keeps its cycle even with the animals switched off.
  stuf.draw_deer_birds = 0;
  // The gate opens over the first 8 s of each 1000 s, stays open to 60 s and closes by 68 s.
  // Halfway through either movement, at 4 s and 64 s, it stands at 0.5, and 1004 s reads like 4 s.
  for (const auto& [t, gate] : {std::pair{0.0f, 0.0f}, {4.0f, 0.5f}, {8.0f, 1.0f}, {60.0f, 1.0f}, {64.0f, 0.5f},
                                {68.0f, 0.0f}, {500.0f, 0.0f}, {1004.0f, 0.5f}}) {
    xtim.zulu_time_sec = t;
    anim.anim_per_frame();
    EXPECT_NEAR(anim.level_crossing_gate, gate, 1e-4f) << t;
  }
}

TEST_F(Animals, AHeldCentreIgnoresAutomaticPlacementsButNotReceivedOnes)
{
  // The last argument tells where a placement comes from: 0 is automatic, 1 is set here and 2 is
  // received from another station.
  anim.init_flock_lle(anim_birds, 0.01, 0.02, 50.0, 1, 1, 1, 1);
  EXPECT_DOUBLE_EQ(anim.flock_lat[anim_birds], 0.01);
  anim.init_flock_lle(anim_birds, 0.05, 0.05, 50.0, 0, 0, 0, 0);
  EXPECT_DOUBLE_EQ(anim.flock_lat[anim_birds], 0.01) << "the automatic placement is held off";
  EXPECT_EQ(anim.flock_mode[anim_birds], 0) << "the mode still follows";
  anim.init_flock_lle(anim_birds, 0.03, 0.03, 50.0, 1, 0, 0, 2);
  EXPECT_DOUBLE_EQ(anim.flock_lat[anim_birds], 0.03) << "a received placement applies at once";
  xtim.total_running_time += 601.0f;
  anim.init_flock_lle(anim_birds, 0.05, 0.05, 50.0, 0, 0, 0, 0);
  EXPECT_DOUBLE_EQ(anim.flock_lat[anim_birds], 0.05) << "the hold ends after 600 s";
}

TEST_F(Animals, ACreationPutsEveryAnimalNearItsCentreAndCountsDownInItsMessages)
{
  anim.init_flock_lle(anim_deer, 0.0, 0.0, 0.0, 0, 1, 1, 1);
  for (int i = anim_first_deer; i <= anim_last_deer; ++i) {
    // The centre is the local origin, so the distance from it is the spread itself: 5 m, with a
    // little room for rounding.
    EXPECT_LE(std::hypot(anim.x[i], anim.z[i]), 5.01f) << i;
    EXPECT_EQ(anim.flying[i], 1);
  }
  // Two runs of 20 connections. The gap between them, 39 to 41, is where the bird strike messages
  // go.
  ASSERT_EQ(g_sent.size(), 40u) << "a local placement goes to 19 to 38 and 42 to 61";
  EXPECT_EQ(g_sent.front().connection, 19);
  EXPECT_EQ(g_sent.back().connection, 61);
  EXPECT_EQ(g_sent[0].label, "FLOC");
  ASSERT_EQ(g_sent[0].payload.size(), anim_floc_size);
  EXPECT_EQ(floc_float(g_sent[0], 0), 1.0f);
  EXPECT_EQ(floc_float(g_sent[0], 5), 76.0f);
  EXPECT_EQ(floc_float(g_sent[0], 6), 1.0f);

  // Automatic placements send once per tenth-second pulse, to one
  // destination each, the first at cursor position 19.
  g_sent.clear();
  xtim.sim_tick[tick_0_1s] = 1;
  // The cursor moves one place per call and reaches its first destination on the 19th, so the 18
  // calls before it send nothing. The countdown still drops on each one: 76 - 19 = 57.
  for (int n = 0; n < 19; ++n) anim.init_flock_lle(anim_deer, 0.0, 0.0, 0.0, 0, 0, 0, 0);
  ASSERT_EQ(g_sent.size(), 1u);
  EXPECT_EQ(g_sent[0].connection, 19);
  EXPECT_EQ(floc_float(g_sent[0], 5), 57.0f) << "one count used per message built";
  xtim.sim_tick[tick_0_1s] = 0;
  anim.init_flock_lle(anim_deer, 0.0, 0.0, 0.0, 0, 0, 0, 0);
  EXPECT_EQ(g_sent.size(), 1u) << "no pulse, no message";
}

TEST_F(Animals, AReceivedPlacementIsCheckedBeforeItApplies)
{
  captured_log log;
  unsigned char payload[anim_floc_size];
  anim.flock_lat[anim_birds] = 0.002;
  // The message is packed from the flock's current state, so the latitude is set for the packing
  // and then cleared; only a message that is applied can bring 0.002 back.
  anim_pack_floc(anim_birds, 1, 5, 1, payload);
  anim.flock_lat[anim_birds] = 0.0;
  EXPECT_FALSE(anim_receive_floc(payload, anim_floc_size - 1));
  EXPECT_DOUBLE_EQ(anim.flock_lat[anim_birds], 0.0);
  unsigned char bad_kind[anim_floc_size];
  std::memcpy(bad_kind, payload, sizeof payload);
  // The first field is the kind. Birds and deer are the two kinds there are, so 2 must be refused,
  // and the refusal must appear in the log.
  const float two = 2.0f;
  std::uint32_t bits;
  std::memcpy(&bits, &two, sizeof bits);
  UTL_put_le32(bad_kind, bits);
  EXPECT_FALSE(anim_receive_floc(bad_kind, anim_floc_size));
  EXPECT_NE(log.text().find("FLOC"), std::string::npos);

  EXPECT_TRUE(anim_receive_floc(payload, anim_floc_size));
  EXPECT_NEAR(anim.flock_lat[anim_birds], 0.002, 1e-7);
  EXPECT_EQ(anim.flock_mode[anim_birds], 1);
  EXPECT_TRUE(g_sent.empty()) << "a received placement is never sent on";
  float x = 0, y = 0, z = 0;
  // The starting place of a slot can be computed again from the flock's state, so a match shows
  // that bird 0 was created anew.
  anim.init_anim_xyz(anim_birds, 0, &x, &y, &z);
  EXPECT_FLOAT_EQ(anim.x[0], x) << "a countdown above zero re-creates the flock";
}

TEST_F(Animals, AFlyingBirdInSettleModeDivesAndLandsThenWalksOnTheGround)
{
  anim.init_flock_lle(anim_birds, 0.0, 0.0, 40.0, 0, 1, 0, 1);
  // The bird keeps the place it was given; the call is made to remove all the others.
  only_bird(5, anim.x[5], anim.y[5], anim.z[5]);
  anim.speed[5] = 7.0f;
  flt[0].local_y = 5000.0;  // far out of the way
  float steepest = 0.0f;
  int frames = 0;
  // The frame limit gives the bird 5000 * 0.02 = 100 s to land and keeps the loop from running on
  // if it does not.
  while (anim.flying[5] != 0 && frames < 5000) {
    anim.move_all_birds();
    steepest = std::fmin(steepest, anim.theta[5]);
    ++frames;
  }
  ASSERT_EQ(anim.flying[5], 0) << "the bird landed";
  // A bird on the ground is held 0.2 m above it, whereas the deer below stand at ground height
  // exactly.
  const float floor = yter.ret_ter_y_hs(anim.x[5], anim.z[5], yter_checker_birds) + 0.2f;
  EXPECT_NEAR(anim.y[5], floor, 1e-3f);
  EXPECT_GE(steepest, -31.0f);
  for (int k = 0; k < 300; ++k) anim.move_all_birds();
  EXPECT_NEAR(anim.y[5], yter.ret_ter_y_hs(anim.x[5], anim.z[5], yter_checker_birds) + 0.2f, 1e-3f);
  EXPECT_LT(anim.speed[5], 1.0f) << "walking pace";
}

TEST_F(Animals, DeerRunOnTheGroundTowardsTheirSpots)
{
  anim.init_flock_lle(anim_deer, 0.0, 0.0, 0.0, 0, 1, 0, 1);
  anim.x[501] = 300.0f;
  // 3000 frames are 60 s. At about 8.5 m/s a deer can cover some 510 m in that time, enough to
  // bring it back from 300 m out.
  for (int k = 0; k < 3000; ++k) anim.move_all_deer();
  EXPECT_LT(std::hypot(anim.x[501], anim.z[501]), 100.0f);
  EXPECT_GE(anim.phase[501], 0.0f);
  EXPECT_LE(anim.phase[501], 1.0f);
  EXPECT_NEAR(anim.speed[501], 8.5f, 2.5f);
  EXPECT_NEAR(anim.y[501], yter.ret_ter_y_hs(anim.x[501], anim.z[501], yter_checker_deer), 1e-3f);
}

TEST_F(Animals, BelowFreezingTheAnimalsStayPut)
{
  anim.init_flock_lle(anim_birds, 0.0, 0.0, 40.0, 1, 1, 0, 1);
  const float x0 = anim.x[0], y0 = anim.y[0], z0 = anim.z[0];
  const auto moved = [&] { return anim.x[0] != x0 || anim.y[0] != y0 || anim.z[0] != z0; };
  // Zero degrees already counts as too cold, and a single frame at 5 degrees is enough to show
  // movement.
  flt[0].wxr.temperature_sealevel_c = 0.0f;
  anim.anim_per_frame();
  EXPECT_FALSE(moved());
  flt[0].wxr.temperature_sealevel_c = 5.0f;
  anim.anim_per_frame();
  EXPECT_TRUE(moved());
}

TEST_F(Animals, ABirdHitsOnlyInTheBoxAndAboveTwentyMetresPerSecond)
{
  struct hit_case {
    float ahead_m, right_m, groundspeed;
    bool hit;
  } cases[] = {
      {0.0f, 0.0f, 60.0f, true},     // on the nose (the aircraft flies east: ahead is +x)
      {0.0f, 0.0f, 20.0f, false},    // too slow
      {0.0f, 9.0f, 60.0f, false},    // outside 0.75 of the half-span
      {0.0f, 7.0f, 60.0f, true},
      {7.0f, 0.0f, 60.0f, false},    // ahead of the box (bz below -az)
  };
  for (const hit_case& c : cases) {
    flt[0].groundspeed = c.groundspeed;
    only_bird(3, c.ahead_m, 100.0f, c.right_m);
    // The aircraft's state is gathered anew for each case, after the ground speed was changed,
    // because the strike test works from this record.
    const anim_strike_call call = anim_strike_onset();
    anim_strike_test(call, 3);
    EXPECT_EQ(anim.dead[3] != 0, c.hit) << c.ahead_m << " " << c.right_m << " " << c.groundspeed;
  }
}

TEST_F(Animals, AHitNearTheEyeMarksTheWindshieldAndTellsTheStations)
{
  only_bird(3, 0.0f, 101.0f, 0.0f);
  // SetUp does not reset the sound counters, so the test compares against the count before the
  // strike.
  const int sets = soun.slot_sets[61];
  anim_strike_test(anim_strike_onset(), 3);
  ASSERT_EQ(anim.dead[3], 1);
  EXPECT_EQ(soun.slot_sets[61], sets + 1);
  EXPECT_EQ(soun.slot_pitch[61], 3.0f);
  EXPECT_EQ(anim.struck[3], 1);
  EXPECT_GE(anim.mark_size[3], 200.0f);
  EXPECT_LE(anim.mark_size[3], 400.0f);
  ASSERT_EQ(g_sent.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(g_sent[static_cast<std::size_t>(k)].label, "SMAK");
    EXPECT_EQ(g_sent[static_cast<std::size_t>(k)].connection, 39 + k);
  }
  // The second mark of the frame is scaled by 0.85.
  anim.dead[4] = 0;
  anim.x[4] = 0.0f;
  anim.y[4] = 101.0f;
  anim.z[4] = 0.0f;
  anim_strike_test(anim_strike_onset(), 4);
  // The plain range of 200 to 400 becomes 170 to 340.
  EXPECT_GE(anim.mark_size[4], 200.0f * 0.85f);
  EXPECT_LE(anim.mark_size[4], 400.0f * 0.85f);

  anim_receive_smak();
  // Two strikes here and one received make three; the received one needs no bird.
  EXPECT_EQ(soun.slot_sets[61], sets + 3) << "a station's strike plays here too";

  anim.strike_reset();
  EXPECT_EQ(anim.struck[3], 0);
  EXPECT_EQ(anim.mark_size[4], 0.0f);
  EXPECT_EQ(anim.dead[3], 1) << "a killed bird stays dead";
}

TEST_F(Animals, TheBirdStrikeFailurePlacesTheFlockAheadAndForcesOneWindshieldHit)
{
  flt[0].lat_deg = 0.0f;
  flt[0].lon_deg = 0.0f;
  flt[0].ele_mtr = 100.0f;
  flt[0].fail.state[anim_bird_strike_failure] = fail_state_failed;
  anim.move_all_birds();
  // 3 s at 60 m/s is 180 m east, about 0.00162 degrees of longitude at the equator.
  EXPECT_NEAR(anim.flock_lon[anim_birds], 3.0 * 60.0 * geoid.deg_per_mtr, 1e-6)
      << "3 s ahead along the velocity";
  EXPECT_NEAR(anim.flock_ele[anim_birds], 85.0, 1e-3) << "15 m below";
  // A bird far out to the side but abeam in the aft axis still hits.
  only_bird(8, 0.0f, 60.0f, 40.0f);
  anim.flying[8] = 1;
  anim_strike_test(anim_strike_onset(), 8);
  EXPECT_EQ(anim.dead[8], 1);
  EXPECT_EQ(anim.struck[8], 1) << "the forced strike always marks the windshield";
  // The count must be exactly one, so the forced strike hits a single engine and not both.
  EXPECT_EQ(failed_in(246, 247), 1) << "one of the two engines is on fire";
  // While the failure stays on, nothing else can hit.
  only_bird(9, 0.0f, 100.0f, 0.0f);
  anim_strike_test(anim_strike_onset(), 9);
  EXPECT_EQ(anim.dead[9], 0);
}
