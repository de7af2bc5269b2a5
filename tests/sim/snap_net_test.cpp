/*
 * Checks how aircraft snapshots are shared out among network connections: which slot and
 * connection pair is served next, how long it then waits, and what bytes go out. The tests and the
 * code under test meet in global state: countdowns in hold_time by slot and connection, active
 * connections and rates in inet, the clock in xtim. Countdowns run down once a frame, a pair is
 * due once its countdown is below zero, and serving it restarts that countdown. The fixture
 * therefore has to put the globals back to a known state before each test.
 */
#include "sim/snap_net.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "snap_fixture.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "utl/le_bytes.h"

namespace {

class snap_net_test : public snap_fixture {
 protected:
  // The clock starts at 5 seconds because nothing is sent while it reads less than 1. A countdown
  // of exactly 0 is not yet due, so after this reset no pair is waiting.
  void SetUp() override
  {
    snap_fixture::SetUp();
    for (auto& row : hold_time)
      for (float& t : row) t = 0.0f;
    // With no connection active, only those a test passes to activate can be picked.
    inet.in_use.fill(0);
    inet.multiplayer_rate = 20;
    inet.external_visual_rate = 20;
    xtim.total_running_time = 5.0f;
    xtim.smoothed_frame_period = 0.02f;
  }
  // inet is global and outlives the fixture, so active connections would otherwise leak into the
  // next test.
  void TearDown() override { inet.in_use.fill(0); }

  static void activate(std::initializer_list<int> connections)
  {
    for (int c : connections) inet.in_use[static_cast<std::size_t>(c)] = 1;
  }
};

// The lists only refer to arrays that live as long as the braced table they are written in, so a
// row must not be copied out to outlive it.
struct due_case {
  const char* name;
  std::initializer_list<int> active;
  std::initializer_list<int> occupied;  // slots other than 0 with an aircraft
  // Slot and connection travel as floats beside the countdown and are cast back to int when
  // applied; small whole numbers survive that exactly.
  std::initializer_list<std::array<float, 3>> holds;  // slot, connection, countdown
  int slot, connection;                 // expected; -1 none
};

TEST_F(snap_net_test, PicksTheMostOverdueAllowedPair)
{
  const due_case cases[] = {
      {"nothing below zero", {0, 19}, {}, {{0, 0, 0.0f}, {0, 19, 0.3f}}, -1, -1},
      {"most overdue wins", {3, 19}, {}, {{0, 3, -0.5f}, {0, 19, -2.0f}}, 0, 19},
      {"tie goes to the lower index", {0, 5}, {}, {{0, 0, -1.0f}, {0, 5, -1.0f}}, 0, 0},
      {"tie goes to the lower slot", {19}, {3}, {{0, 19, -1.0f}, {3, 19, -1.0f}}, 0, 19},
      {"inactive connection skipped", {1}, {}, {{0, 0, -9.0f}, {0, 1, -1.0f}}, 0, 1},
      {"multiplayer peers get slot 0 only", {0, 19}, {3}, {{3, 0, -5.0f}, {3, 19, -1.0f}}, 3, 19},
      {"empty slots skipped", {19}, {}, {{4, 19, -9.0f}, {0, 19, -1.0f}}, 0, 19},
      {"data receiver never", {64}, {}, {{0, 64, -9.0f}}, -1, -1},
      {"unlisted indices never", {40, 70, 75}, {}, {{0, 40, -9.0f}, {0, 70, -9.0f}, {0, 75, -9.0f}}, -1, -1},
      {"single-student console gets others", {62}, {2}, {{2, 62, -3.0f}, {0, 62, -1.0f}}, 2, 62},
      {"multi-student console slot 0 only", {63}, {2}, {{2, 63, -3.0f}, {0, 63, -1.0f}}, 0, 63},
      {"phone gets slot 0 only", {69}, {2}, {{2, 69, -3.0f}}, -1, -1},
  };
  for (const due_case& c : cases) {
    // Runs the reset by hand for each row, since the framework does it only once per test. Without
    // it, countdowns and active connections from one row would compete in the next.
    SetUp();
    activate(c.active);
    // A slot other than 0 takes part only when its update_type is set. The row with slot 4 at -9
    // leaves it unset, so slot 0 wins with just -1.
    for (int s : c.occupied) flt[static_cast<std::size_t>(s)].update_type = 1;
    for (const auto& h : c.holds) hold_time[static_cast<int>(h[0])][static_cast<int>(h[1])] = h[2];
    // The lowest countdown wins among allowed pairs: with 0/3 at -0.5 and 0/19 at -2.0 the result
    // is 0/19. When no pair qualifies, both members come back as -1.
    const snap_net_pair due = snap_net_due_pair();
    EXPECT_EQ(due.slot, c.slot) << c.name;
    EXPECT_EQ(due.connection, c.connection) << c.name;
  }
}

TEST_F(snap_net_test, SendsNothingDuringTheFirstSecond)
{
  activate({0});
  hold_time[0][0] = -1.0f;
  // Just short of the limit the countdown must stay exactly as it was, which is why it is compared
  // without a tolerance. At 1.0 sending is allowed, so the limit itself is included.
  xtim.total_running_time = 0.99f;
  snap_class::snap_net_per_acf();
  EXPECT_EQ(hold_time[0][0], -1.0f);
  xtim.total_running_time = 1.0f;
  snap_class::snap_net_per_acf();
  // A rate of 20 means a mean wait of 0.05 seconds, spread from half to one and a half times that,
  // so only the bounds can be checked.
  EXPECT_GE(hold_time[0][0], 0.025f);
  EXPECT_LE(hold_time[0][0], 0.075f);
}

TEST_F(snap_net_test, EachCallServesOnePairMostOverdueFirst)
{
  activate({0, 19});
  flt[3].update_type = 1;
  hold_time[0][0] = -0.2f;
  hold_time[3][19] = -0.4f;
  snap_class::snap_net_per_acf();
  // The pair that lost must keep its countdown untouched, otherwise it would lose its place in the
  // queue; the second call then serves it.
  EXPECT_EQ(hold_time[0][0], -0.2f);
  EXPECT_GE(hold_time[3][19], 0.25f);  // another aircraft: about twice a second
  EXPECT_LE(hold_time[3][19], 0.75f);
  snap_class::snap_net_per_acf();
  EXPECT_GT(hold_time[0][0], 0.0f);
}

// The wait runs from 0.5 to 1.5 times 1/rate. For a rate of 10 that is 0.05 to 0.15 seconds. With
// a frame period of 1 second, half a frame is 0.5, above both 0.025 and 0.075, so both ends become
// 0.5.
TEST_F(snap_net_test, RestartBounds)
{
  struct restart_case {
    int slot, connection, mp_rate, ev_rate;
    float period, lo, hi;
  };
  const restart_case cases[] = {
      {0, 0, 20, 20, 0.02f, 0.025f, 0.075f},   // multiplayer, 20 a second
      {0, 18, 10, 20, 0.02f, 0.05f, 0.15f},
      {0, 19, 20, 10, 0.02f, 0.05f, 0.15f},    // external visual rate
      {0, 62, 1, 1, 0.02f, 0.025f, 0.075f},    // consoles and apps: about 20 a second
      {0, 69, 1, 1, 0.02f, 0.025f, 0.075f},
      {3, 19, 20, 20, 0.02f, 0.25f, 0.75f},    // other aircraft: about 2 a second
      {0, 0, 20, 20, 1.0f, 0.5f, 0.5f},        // never shorter than half a frame
      {0, 0, 0, 20, 0.02f, 0.5f, 1.5f},        // a rate of 0 is taken as 1
  };
  for (const restart_case& c : cases) {
    inet.multiplayer_rate = c.mp_rate;
    inet.external_visual_rate = c.ev_rate;
    // Passing both spread arguments as 0 and then both as 1 gives the two ends of the range
    // without any randomness.
    const float at_lo = snap_net_restart(c.slot, c.connection, 0.0f, 0.0f, c.period);
    const float at_hi = snap_net_restart(c.slot, c.connection, 1.0f, 1.0f, c.period);
    EXPECT_FLOAT_EQ(at_lo, c.lo) << c.slot << "/" << c.connection;
    EXPECT_FLOAT_EQ(at_hi, c.hi) << c.slot << "/" << c.connection;
  }
}

TEST_F(snap_net_test, PerFrameRunsDownTheSlotsInUse)
{
  stg.num_acf = 2;
  xtim.smoothed_frame_period = 0.25f;
  snap_net_per_frame();
  EXPECT_FLOAT_EQ(hold_time[0][0], -0.25f);
  // Connection 75 is not active here, yet its countdown runs too: the slot count limits the work,
  // not the connections in use. Slot 2 lies past num_acf and stays at 0.
  EXPECT_FLOAT_EQ(hold_time[1][75], -0.25f);
  EXPECT_EQ(hold_time[2][0], 0.0f);
}

// Builds the bits from little-endian bytes first and copies them into a float, so the result does
// not depend on the host's byte order. Needs four readable bytes at p.
float le_float(const unsigned char* p)
{
  const std::uint32_t u = UTL_get_le32(p);
  float f;
  std::memcpy(&f, &u, sizeof f);
  return f;
}

TEST_F(snap_net_test, IphoLayout)
{
  flt_class& f = flt[0];
  f.lat_deg = 47.5f;
  f.lon_deg = -122.25f;
  f.ele_mtr = 120.0f;
  f.psi = 271.0f;
  f.theta = 3.5f;
  f.phi = -10.0f;
  f.indicated_airspeed = 95.0f;
  f.h_ind = 1500.0f;
  f.vh_ind_fpm = -500.0f;
  indi.attitude[0][0] = 255.0f;
  // Deflections go out divided by 2.5: 1.0 becomes 0.4, -2.5 becomes -1.0 and 5.0 becomes 2.0.
  navi.hdef_dot[0][0] = 1.0f;
  navi.vdef_dot[0][0] = -2.5f;
  navi.fromto[0][0] = 2;
  navi.hdef_dot[0][1] = 5.0f;
  navi.vdef_dot[0][1] = 0.5f;
  navi.fromto[0][1] = 1;
  // Each group is sent as one sum, 7 and 70. The parts are chosen so that leaving out or doubling
  // one of them changes the total.
  f.fside_prop = 1.0f, f.fside_aero = 2.0f, f.fside_gear = 4.0f;
  f.fnrml_prop = 10.0f, f.fnrml_aero = 20.0f, f.fnrml_gear = 40.0f;
  f.Rrad = 0.125f;
  f.groundspeed = 48.0f;
  f.alpha = 6.0f;
  navi.nav_type[0] = 8;
  navi.nav_type[1] = 3;

  unsigned char out[ipho_bytes + 1];
  // A marker just behind the message; if it changes, the writer ran past ipho_bytes.
  out[ipho_bytes] = 0xAB;
  snap_net_ipho(out);
  const float expected[ipho_values] = {47.5f, -122.25f, 120.0f, 271.0f, 3.5f, -10.0f, 95.0f, 1500.0f,
                                       -500.0f, 255.0f, 0.4f,   -1.0f,  2.0f,   2.0f, 0.2f,  1.0f,
                                       7.0f,   70.0f, 0.125f,  48.0f,  6.0f,   8.0f,  3.0f};
  for (int i = 0; i < ipho_values; ++i) EXPECT_FLOAT_EQ(le_float(out + 4 * i), expected[i]) << "offset " << 4 * i;
  EXPECT_EQ(out[0], 0x00);  // 47.5f = 0x423E0000, low byte first
  EXPECT_EQ(out[3], 0x42);
  EXPECT_EQ(out[ipho_bytes], 0xAB);
  // Both are globals, so the values set above are cleared for later tests.
  navi = navi_class{};
  indi = indi_class{};
}

TEST_F(snap_net_test, MessageLabelsByIndex)
{
  place(0, 10.0, 20.0, 30.0);
  flt[0].lat_deg = 47.0f;
  struct label_case {
    int slot, connection;
    const char* label;
    std::size_t length;
  };
  const label_case cases[] = {
      {0, 0, "SNAP", shot_bytes},  {0, 19, "SNAP", shot_bytes}, {0, 63, "SNAP", shot_bytes},
      {0, 65, "EFIS", shot_bytes}, {0, 68, "EFIS", shot_bytes}, {0, 69, "IPHO", ipho_bytes},
      {0, 64, nullptr, 0},         {3, 0, nullptr, 0},          {3, 65, nullptr, 0},
  };
  // One message object serves all rows. The rows without a message come after filled ones, which
  // shows that the build clears an old label and length.
  snap_net_message m;
  for (const label_case& c : cases) {
    snap_net_build(c.slot, c.connection, m);
    if (c.label)
      EXPECT_STREQ(m.label, c.label) << c.connection;
    else
      EXPECT_EQ(m.label, nullptr) << c.connection;
    EXPECT_EQ(m.length, c.length) << c.connection;
  }

  // The record goes out in its stored form, as packed for sending.
  snap_net_build(0, 19, m);
  shot_struct packed;
  // Packs the same unchanged slot directly, so the bytes must match the message exactly.
  snap[0].snap_save(0, packed, 4);
  shot_buffer expected;
  shot_to_bytes(packed, expected.data());
  EXPECT_EQ(std::memcmp(m.bytes.data(), expected.data(), shot_bytes), 0);
  shot_struct back;
  shot_from_bytes(m.bytes.data(), back);
  EXPECT_NEAR(back.lead[0], 10.0f, 0.5f);
  EXPECT_NEAR(back.lead[2], 30.0f, 0.5f);
}

}  // namespace
