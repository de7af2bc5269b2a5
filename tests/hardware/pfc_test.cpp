#include <gtest/gtest.h>

#include <string>

#include "fm/flt.h"
#include "hardware/hard.h"
#include "hardware/hardware_out.h"
#include "hardware/pfc.h"
#include "hardware/pty_pair.h"
#include "hardware/serial_port.h"
#include "input/joys.h"
#include "sim/xtim.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "veh/veh.h"

namespace {

std::string bytes(std::initializer_list<int> b)
{
  std::string s;
  for (int v : b) s.push_back(static_cast<char>(v));
  return s;
}

class console : public ::testing::Test {
 protected:
  void SetUp() override
  {
    hard = hard_class{};
    hardware_out_reset();
    flt.assign(1, flt_class{});
    veh.assign(1, veh_class{});
    for (int p = 0; p < hard_com_ports; ++p) set_com_port_device(p, "/nonexistent/tty");
    joys.eq_pfc_avio = 1;
    joys.eq_pfc_yoke = 1;
    xtim.total_running_time = 10.0f;
    xtim.real_elapsed_time = 10.0f;
    xtim.network_time_sec = 10.0f;
    set_com_port_device(3, line.slave);
    hard.req_com_port[hard_kind_pfc] = 3;
    frame(true);  // the port upkeep visits kind 1 and opens it
  }
  void TearDown() override
  {
    close_hardware_out();
    joys.eq_pfc_avio = joys.eq_pfc_yoke = 0;
  }
  // One frame `dt` seconds after the last, with the tenth-second and
  // twentieth-second ticks set.
  void frame(bool tick, float dt = 0.05f)
  {
    xtim.total_running_time += dt;
    xtim.real_elapsed_time += dt;
    xtim.network_time_sec += dt;
    xtim.real_tick[tick_0_1s] = tick ? 1 : 0;
    xtim.real_tick[tick_0_05s] = tick ? 1 : 0;
    update_hardware_out();
  }
  void send(const std::string& b)
  {
    line.send(b);
    let_bytes_arrive();
    frame(false);
  }
  pty_pair line;
};

TEST_F(console, ResetThenTheFullImageThenOnlyChanges)
{
  ASSERT_EQ(hard.port_open[hard_kind_pfc], 1);
  flt[0].radio_power[1][0] = 1;  // COM 1 on at 122.80, standby 118.00
  flt[0].com_freq[0] = 12280;
  flt[0].com_freq[1] = 11800;
  flt[0].transponder_mode = 2;
  flt[0].transponder_code = 1200;
  EXPECT_EQ(line.take(30), "");  // the reset waits half a second
  for (int i = 0; i < 10; ++i) frame(true);
  EXPECT_EQ(line.take(), bytes({0x78, 0xFA}));
  for (int i = 0; i < 41; ++i) frame(true);
  const std::string image = line.take();
  EXPECT_NE(image.find(bytes({0xC0, 0x12, 0x28, 0x04, 0xD0, 0x11, 0x80, 0x04})), std::string::npos);
  EXPECT_NE(image.find(bytes({0xC7, 0x12, 0x00, 0x00})), std::string::npos);
  EXPECT_NE(image.find(bytes({0xB1, 0xB3})), std::string::npos);  // NAV heads off: one byte each
  frame(true);
  EXPECT_EQ(line.take(30), "");  // nothing changed, nothing sent
  flt[0].transponder_mode = 0;
  frame(true);
  EXPECT_EQ(line.take(), bytes({0xB7, 0x00}));
}

TEST_F(console, SwitchesRadioHeadsKnobsAndAutopilotMoveTheAircraft)
{
  send(bytes({0xDB, 0xD3}));  // batteries and avionics on
  EXPECT_EQ(flt[0].battery_on[0], 1);
  EXPECT_EQ(flt[0].avionics_on, 1);
  flt[0].com_freq[0] = 12280;
  flt[0].com_freq[1] = 11800;
  send(bytes({0xF0, 0x01}));  // within a second of avionics power: ignored
  EXPECT_EQ(flt[0].com_freq[0], 12280);
  frame(false, 1.0f);

  send(bytes({0xF0, 0x01}));  // COM 1 swap
  EXPECT_EQ(flt[0].com_freq[0], 11800);
  EXPECT_EQ(flt[0].com_freq[1], 12280);
  send(bytes({0xF0, 0x04}));  // fine down: 122.80 to 122.78 snaps to 122.77
  EXPECT_EQ(flt[0].com_freq[1], 12277);
  send(bytes({0xE1, 0x03}));  // NAV 1 standby MHz up, wrapping 117 to 108
  navi.nav_freq[1] = 11795;
  send(bytes({0xE1, 0x04}));
  EXPECT_EQ(navi.nav_freq[1], 11700);
  flt[0].transponder_code = 7777;
  send(bytes({0xE7, 0x08}));
  EXPECT_EQ(flt[0].transponder_code, 7770);
  otto.heading_mag = 359.0f;
  send(bytes({0xE8, 0x12}));  // heading knob fast up
  EXPECT_FLOAT_EQ(otto.heading_mag, 2.0f);
  send(bytes({0x9A, 0x0B}));  // beacon, nav and taxi lights
  EXPECT_EQ(flt[0].navigation_lights_on, 1);
  EXPECT_EQ(flt[0].beacon_lights_on, 1);
  EXPECT_EQ(flt[0].taxi_light_on, 1);
  EXPECT_FLOAT_EQ(flt[0].landing_lights_switch[0], 0.0f);
  otto.autopilot_mode = 0;
  send(bytes({0xF6, 0x00}));  // AP key: servos on
  EXPECT_EQ(otto.autopilot_mode, 2);
  send(bytes({0xF6, 0x00}));  // within 0.1 s of network time the gate drops it
  EXPECT_EQ(otto.autopilot_mode, 2);

  otto.altitude = 1250.0f;
  navi.dme_freq[0] = 11000;
  send(bytes({0xE9, 0x0F, 0xF4, 0x04, 0x93, 0x01}));  // altitude knob up, DME fine down, left tank
  EXPECT_FLOAT_EQ(otto.altitude, 1400.0f);
  EXPECT_EQ(navi.dme_freq[0], 11095);
  EXPECT_EQ(flt[0].fuel.fuel_tank_selector_left, 1);

  joys.eq_pfc_ice_pitot = 1;
  send(bytes({0xD7}));  // pitot heat on: the other heats follow it
  EXPECT_EQ(flt[0].anti_ice[flt_ice_pitot_heat_on_pilot], 1);
  EXPECT_EQ(flt[0].anti_ice[flt_ice_window_heat_on], 1);
  EXPECT_EQ(flt[0].anti_ice[flt_ice_surfce_heat_right_on], 1);
  joys.eq_pfc_ice_pitot = 0;
  send(bytes({0x98, 0x03}));  // both magnetos of engine 1
  EXPECT_EQ(flt[0].engn[0].ignition_on, 3);

  // The yoke, its identifier in one frame and its value in the next.
  joys.PFC_axis_min[6] = 10.0f;
  joys.PFC_axis_cen[6] = 64.0f;
  joys.PFC_axis_max[6] = 120.0f;
  send(bytes({0x80}));
  EXPECT_LT(joys.PFC_axis_val[6], -1.0f);  // not received yet
  send(bytes({37}));
  EXPECT_FLOAT_EQ(joys.PFC_axis_val[6], -0.25f);  // raw 37 is half way to the left stop
  EXPECT_LT(flt[0].yoke_roll_ratio, 0.0f);
}

TEST_F(console, ChannelNormalisation)
{
  struct row {
    unsigned char id;
    int k;
    float lo, c, hi;
    int raw;
    float want;
  } rows[] = {
      {0x80, 6, 10, 64, 120, 64, 0.0f},  {0x80, 6, 10, 64, 120, 10, -1.0f}, {0x80, 6, 10, 64, 120, 92, 0.25f},
      {0x85, 0, 20, 64, 100, 60, 0.5f},  {0x85, 0, 20, 64, 100, 0, 0.0f},   {0x85, 0, 20, 64, 100, 127, 1.0f},
      {0x8B, 10, 0, 50, 100, 75, 0.5f},  {0x91, 14, 0, 64, 100, 25, 0.75f}, {0x85, 0, 64, 64, 64, 10, 0.5f},
  };
  for (const row& r : rows) {
    joys.PFC_axis_min[r.k] = r.lo;
    joys.PFC_axis_cen[r.k] = r.c;
    joys.PFC_axis_max[r.k] = r.hi;
    UTIL_cirrus_read(r.id, static_cast<unsigned char>(r.raw));
    EXPECT_FLOAT_EQ(joys.PFC_axis_val[r.k], r.want) << int(r.id) << " raw " << r.raw;
  }
  joys.PFC_axis_raw[4] = 64.0f;
  UTIL_cirrus_read(0x83, 0x7B);  // excluded value of channel 4
  EXPECT_FLOAT_EQ(joys.PFC_axis_raw[4], 64.0f);
}

TEST_F(console, ImageIsExactlySeventyTwoBytesWithTheLampsAndDigits)
{
  navi.marker_lit[1] = 1;
  flt[0].radio_power[0][0] = 1;
  navi.nav_freq[0] = 11010;
  navi.nav_bearing_deg_mag[0] = 90.7f;
  show_rad1 = 1;
  flt[0].radio_power[0][2] = 1;
  navi.adf_freq[0] = 362;
  ASSERT_EQ(pfc_build_image(), pfc_image_bytes);
  const unsigned char* im = pfc_image();
  EXPECT_EQ(im[0], 0xA1);  // middle marker
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(im + 12), 4), bytes({0xD1, 0x00, 0x27, 0x00}));  // radial 270
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(im + 40), 4), bytes({0xC5, 0x36, 0x2F, 0xF6}));
  adf_bfo = adf_ant = 1;
  pfc_build_image();
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(im + 40), 4), bytes({0xC5, 0x36, 0x2F, 0x60}));
  adf_bfo = adf_ant = 0;
  show_rad1 = 0;
}

TEST_F(console, QuadrantLayoutsDriveTheEngines)
{
  for (int k = 0; k < 6; ++k) {
    joys.PFC_axis_min[k] = 0.0f;
    joys.PFC_axis_max[k] = 100.0f;
  }
  auto lever = [](int k, int raw) {
    const unsigned char ids[6] = {0x85, 0x89, 0x84, 0x88, 0x83, 0x87};
    UTIL_cirrus_read(ids[k], static_cast<unsigned char>(raw));
  };
  joys.eq_pfc_throt = 12;  // King Air
  lever(0, 30);            // beta range
  lever(2, 10);            // condition lever 1 in feather
  UTIL_cirrus_axis();
  EXPECT_EQ(flt[0].engn[0].propmode, 0);
  EXPECT_FLOAT_EQ(flt[0].engn[0].thro, 0.0f);
  lever(2, 80);
  UTIL_cirrus_axis();
  EXPECT_EQ(flt[0].engn[0].propmode, 2);
  joys.eq_pfc_throt = 5;  // twin turboprop
  lever(0, 25);
  UTIL_cirrus_axis();
  EXPECT_FLOAT_EQ(flt[0].engn[0].thro, 0.0f);  // (0.25 - 0.3) x 1.43 clamps to 0
  EXPECT_EQ(flt[0].engn[0].propmode, 1);
  joys.eq_pfc_throt = 1;
  otto.autothrottle_enabled = 1;  // the autothrottle keeps the throttle, not the mixture
  lever(0, 90);
  lever(4, 40);
  UTIL_cirrus_axis();
  EXPECT_FLOAT_EQ(flt[0].engn[0].thro, 0.0f);
  EXPECT_FLOAT_EQ(flt[0].engn[0].mixt, 0.4f);
  otto.autothrottle_enabled = 0;
  joys.eq_pfc_throt = 0;
}

}  // namespace
