/*
 * Checks the spoken terrain warnings by flying one aircraft through chosen heights and sink rates,
 * and checks how a serial frame from the audio panel changes the radio selections. In the warning
 * tests each step moves the clock, sets the height and vertical speed, runs do_G1000_taws once and
 * leaves the outcome in g1000_last_callout. The logic remembers earlier passes, so the order of
 * steps and the seconds between them are part of each case. The panel test needs no aircraft: it
 * writes bytes to a pseudo-terminal and reads them through the normal port code.
 */
#include <gtest/gtest.h>

#include "apt/apt_tables.h"
#include "fm/flt.h"
#include "hardware/g1000_taws.h"
#include "hardware/hard.h"
#include "hardware/hardware_out.h"
#include "hardware/pty_pair.h"
#include "hardware/serial_port.h"
#include "sim/xtim.h"
#include "systems/navi.h"
#include "utl/geoid.h"
#include "utl/geoid_math.h"
#include "veh/veh.h"

namespace {

// Begins each test with one aircraft whose flight path points straight up, so only a test that
// lowers vpath can get a terrain call.
class taws : public ::testing::Test {
 protected:
  void SetUp() override
  {
    flt.assign(1, flt_class{});
    veh.assign(1, veh_class{});
    veh[0].acf_path_rel = "Aircraft/Trainer/trainer.acf";
    xtim.total_running_time = 100.0f;
    xtim.total_flight_time = 50.0f;
    flt[0].vpath = 90.0f;  // no terrain call: the flight path clears anything ahead
  }
  // Advances the clock before the pass, so dt is the time since the previous one and decides
  // whether the pause after a call is over. Feet and feet per minute become metres and metres per
  // second; vh_ind_fpm keeps the original unit. Speed, heading and flight path angle are left to
  // the test.
  void step(float agl_ft, float vs_fpm, float dt = 0.1f)
  {
    xtim.total_running_time += dt;
    flt[0].y_agl = agl_ft / 3.28084f;
    flt[0].local_vy = vs_fpm / 196.85039f;
    flt[0].vh_ind_fpm = vs_fpm;
    do_G1000_taws();
  }
};

TEST_F(taws, SinkRateThenPullUpAndTheFiveHundredCallWithTheirPauses)
{
  flt[0].psi = 0.0f;
  step(3000.0f, -500.0f);
  EXPECT_EQ(g1000_last_callout(), "");  // far from the departure arming and limits
  step(1000.0f, -3000.0f);  // sink limit at 1000 ft is about -2790 ft/min
  EXPECT_EQ(g1000_last_callout(), "SINK RATE.wav");
  step(1000.0f, -5000.0f);  // within the 2 s of the last call: nothing new
  EXPECT_EQ(g1000_last_callout(), "SINK RATE.wav");
  step(1000.0f, -5000.0f, 2.0f);
  EXPECT_EQ(g1000_last_callout(), "PULL UP.wav");
  // Three seconds clear the pause after the last call, and the two steps then pass 500 ft from
  // above, 520 to 480.
  step(520.0f, -300.0f, 3.0f);
  step(480.0f, -300.0f);
  EXPECT_EQ(g1000_last_callout(), "500.wav");
}

// The same descent is flown four times, changing only the heading and whether the airport is in
// the region. Ten degrees off the reciprocal still counts as lined up; forty degrees off the
// runway does not.
TEST_F(taws, TerrainAheadIsNoHazardOnFinalToAnAlignedRunway)
{
  // Descending steeply toward flat ground, heading north.
  flt_class& f = flt[0];
  f.local_y = 100.0;
  f.groundspeed = 60.0f;
  // From 100 m up, a 20 degree descent meets flat ground about 275 m ahead, less than five seconds
  // away at 60 m/s.
  f.vpath = -20.0f;
  geoid.radius = geoid_reference_radius;
  geoid.set_center(-122.3f, 47.4f);
  double lon = 0.0, lat = 0.0, ele = 0.0;
  // The position of the local origin is read back from the geoid, so the aircraft and the runway
  // placed 0.02 degrees (1.2 nm) north of it agree.
  geoid.xyz_to_lle(0.0, 0.0, 0.0, lon, lat, ele);
  f.lat_deg = static_cast<float>(lat);
  f.lon_deg = static_cast<float>(lon);
  vec_apt.assign(1, vec_apt_struct{});
  vec_rwy_struct r;
  r.init_from_ctr(lat + 0.02, lon, 0.0, 2000.0);  // about 1.2 nm north, north-south
  vec_apt[0].runways.push_back(r);
  apt_lcl_to_wrl.clear();
  struct row {
    float heading;
    bool in_region;
    const char* call;
  } rows[] = {
      {0.0f, true, ""},                               // lined up: the runway's surroundings
      {190.0f, true, ""},                             // the reciprocal counts as well
      {40.0f, true, "TERRAIN TERRAIN PULLUP.wav"},    // crossing the runway
      {0.0f, false, "TERRAIN TERRAIN PULLUP.wav"},    // no airport in the region
  };
  for (const row& c : rows) {
    apt_lcl_to_wrl.assign(c.in_region ? 1 : 0, 0);
    f.psi = f.true_psi = c.heading;
    // A vertical speed of zero keeps sink-rate calls out, leaving the slope to vpath, and five
    // seconds outlast the pause after the previous row.
    step(328.0f, 0.0f, 5.0f);
    EXPECT_EQ(g1000_last_callout(), c.call) << c.heading;
    g1000_soun_load_n_play("");
  }
  apt_lcl_to_wrl.clear();
  vec_apt.clear();
}

TEST_F(taws, DontSinkDisarmsTwoMilesFromTheDeparture)
{
  flt_class& f = flt[0];
  f.onground_any = 1;
  // This pass on the ground marks the departure from which the two miles are counted.
  step(0.0f, 0.0f);
  f.onground_any = 0;
  f.groundspeed = 50.0f;
  step(300.0f, -200.0f, 3.0f);
  EXPECT_EQ(g1000_last_callout(), "DONT SINK.wav");
  g1000_soun_load_n_play("");
  // Distance comes from ground speed and frame_period, not from the dt given to step: 50 m/s for
  // 80 s is 4000 m, about 2.16 nm. The climbing step covers it, so the sink that follows stays
  // silent.
  xtim.frame_period = 80.0f;  // one long frame covers more than 2 nm
  step(300.0f, 100.0f, 5.0f);
  step(300.0f, -200.0f, 5.0f);
  EXPECT_EQ(g1000_last_callout(), "");
}

TEST(g1000_audio_panel, AFrameSetsTheTransmitAndReceiveSelections)
{
  hard = hard_class{};
  hardware_out_reset();
  for (int p = 0; p < hard_com_ports; ++p) set_com_port_device(p, "/nonexistent/tty");
  pty_pair line;
  set_com_port_device(2, line.slave);
  hard.req_com_port[hard_kind_g1000] = 2;
  hard.eq_G1000 = 1;
  xtim.total_running_time = 5.0f;
  ASSERT_TRUE(open_com_port(hard_kind_g1000));
  // Set beforehand so that the frame has something to clear.
  navi.audio_selection[2] = 1;
  const unsigned char frame[] = {0x10, 0x39, 2, 3, 0, 2, 1, 0, 1, 0, 0x10, 0x03};  // L = 3: 12 bytes
  line.send(std::string(reinterpret_cast<const char*>(frame), sizeof frame));
  let_bytes_arrive();
  EXPECT_EQ(read_G1000_audio_panel(hard_kind_g1000), 1);
  EXPECT_EQ(navi.audio_com_selection, 7);
  EXPECT_EQ(navi.audio_selection[5], 1);  // COM 2
  EXPECT_EQ(navi.audio_selection[0], 1);  // NAV 1
  EXPECT_EQ(navi.audio_selection[2], 0);  // the ADF selection was cleared
  // Without its final byte the frame is incomplete, and the reader reports 0 instead of 1.
  line.send(std::string(reinterpret_cast<const char*>(frame), sizeof frame - 1));  // cut short
  let_bytes_arrive();
  EXPECT_EQ(read_G1000_audio_panel(hard_kind_g1000), 0);
  close_com_port(hard_kind_g1000);
}

}  // namespace
