#include <gtest/gtest.h>

#include "hardware/hard.h"
#include "hardware/hardware_out.h"
#include "input/joys.h"
#include "sim/xtim.h"
#include "ui/wins.h"

namespace {

class hardware_pump : public ::testing::Test {
 protected:
  void SetUp() override
  {
    saved = hard;
    saved_running_time = xtim.total_running_time;
    hard = hard_class{};
    hardware_out_reset();
    xtim.real_elapsed_time = 100.0f;
    xtim.real_tick[tick_0_1s] = 0;
  }
  void TearDown() override
  {
    hard = saved;
    xtim.total_running_time = saved_running_time;
    xtim.real_tick[tick_0_1s] = 0;
    wins.cur_win = 0;
    joys.eq_pfc_avio = 0;
  }
  // One frame on which the tenth-second tick fires or not.
  static void frame(bool tick)
  {
    xtim.real_tick[tick_0_1s] = tick ? 1 : 0;
    update_hardware_out();
  }
  hard_class saved;
  float saved_running_time = 0.0f;
};

TEST_F(hardware_pump, TheProbeTriesTheNextPortEveryTwelveTicksAndWrapsAfterSixteen)
{
  for (int i = 0; i < 11; ++i) frame(true);
  EXPECT_EQ(hard.req_com_port[hard_kind_probe], 0);
  frame(false);  // frames between ticks visit nothing
  EXPECT_EQ(hardware_out_status().kind_visiting, 11);
  frame(true);
  EXPECT_EQ(hard.req_com_port[hard_kind_probe], 1);
  for (int i = 0; i < 15 * 12; ++i) frame(true);
  EXPECT_EQ(hard.req_com_port[hard_kind_probe], 0);  // COM 16 is followed by COM 1
  EXPECT_EQ(hardware_out_status().last_port[hard_kind_probe], 0);
}

TEST_F(hardware_pump, GpsBurstsGoOnlyToAnOpenPortAtTheirRate)
{
  hard.eq_NMEA = 1;
  hard.eq_NMEA_per_sec = 4.0f;
  hard.req_com_port[hard_kind_nmea] = 2;
  for (int i = 0; i < 10; ++i) frame(false);
  EXPECT_EQ(hardware_out_status().bursts_sent, 0);  // no port opens on this platform

  hard.port_can_open[2] = 1;
  for (int i = 0; i < 100; ++i) {
    xtim.real_elapsed_time = 100.0f + 0.01f * static_cast<float>(i);  // one second of frames
    frame(false);
  }
  EXPECT_EQ(hardware_out_status().bursts_sent, 4);
  // A rate of 1 or less sends once a second.
  hardware_out_reset();
  hard.eq_NMEA_per_sec = 0.2f;
  for (int i = 0; i < 300; ++i) {
    xtim.real_elapsed_time = 200.0f + 0.01f * static_cast<float>(i);
    frame(false);
  }
  EXPECT_EQ(hardware_out_status().bursts_sent, 3);
}

TEST_F(hardware_pump, DeviceKindsInUseFollowTheirSettings)
{
  xtim.total_running_time = 0.5f;
  hard.eq_G1000 = 1;
  hard.eq_G430b_waas = 1;
  EXPECT_EQ(hard.use_this_enum(hard_kind_g1000), 0);  // avionics links wait out the first second
  xtim.total_running_time = 2.0f;
  EXPECT_NE(hard.use_this_enum(hard_kind_g1000), 0);
  EXPECT_NE(hard.use_this_enum(7), 0);
  EXPECT_NE(hard.use_this_enum(9), 0);
  EXPECT_EQ(hard.use_this_enum(6), 0);
  EXPECT_EQ(hard.use_this_enum(12), 0);

  // The probe runs only in the joystick window with no other link.
  wins.cur_win = 13;
  EXPECT_EQ(hard.use_this_enum(hard_kind_probe), 0);
  hard.eq_G1000 = hard.eq_G430b_waas = 0;
  EXPECT_NE(hard.use_this_enum(hard_kind_probe), 0);
  joys.eq_pfc_avio = 1;
  EXPECT_EQ(hard.use_this_enum(hard_kind_probe), 0);
  EXPECT_NE(hard.use_this_enum(hard_kind_pfc), 0);
}

}  // namespace
