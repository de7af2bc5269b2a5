#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fm/flt.h"
#include "hardware/g1000_link.h"
#include "hardware/g430_in.h"
#include "hardware/g430_out.h"
#include "hardware/hard.h"
#include "hardware/hardware_out.h"
#include "hardware/pty_pair.h"
#include "hardware/serial_port.h"
#include "net/inet.h"
#include "sim/fms_plan.h"
#include "sim/xtim.h"
#include "systems/navi.h"

namespace {

const std::string stx = "\x02", etx = "\x03";
// Every kind starts inside a binary block: the first 16 bytes are never delimiters.
const std::string settle(16, 'x');

class g430_unit : public ::testing::Test {
 protected:
  void SetUp() override
  {
    hard = hard_class{};
    hardware_out_reset();
    flt.assign(1, flt_class{});
    xtim.total_running_time = 5.0f;
    xtim.real_elapsed_time = 50.0f;
    // Ports the test does not connect must not reach a real device.
    for (int p = 0; p < hard_com_ports; ++p) set_com_port_device(p, "/nonexistent/tty");
  }
  void TearDown() override
  {
    close_hardware_out();
    hard = hard_class{};
  }
  // Points `kind` at the pty and runs the port upkeep until it is open.
  void connect(int kind, int port)
  {
    set_com_port_device(port, line.slave);
    hard.req_com_port[kind] = port;
    for (int i = 0; i < hard_device_kinds && !hard.port_open[kind]; ++i) frame(true);
    ASSERT_EQ(hard.port_open[kind], 1);
  }
  static void frame(bool tick)
  {
    xtim.real_tick[tick_0_1s] = tick ? 1 : 0;
    update_hardware_out();
    xtim.real_tick[tick_0_1s] = 0;
  }
  pty_pair line;
};

TEST_F(g430_unit, TheSimulationPortTunesTheRadiosAndSteersTheGps)
{
  hard.eq_G430a_base = 1;
  connect(4, 9);
  navi.hsi_selector[0] = 4;  // the pilot's HSI shows GPS 1
  navi.instrument_side = 0;
  line.send(settle + stx + "b18250\r\nc21800\r\ne1050\r\nf1175\r\ni" "L050\r\nk" "T  \r\n" + etx);
  let_bytes_arrive();
  frame(false);
  EXPECT_EQ(flt[0].com_freq[0], 11825);
  EXPECT_EQ(flt[0].com_freq[1], 12180);
  EXPECT_EQ(navi.nav_freq[0], 11050);
  EXPECT_EQ(navi.nav_freq[1], 11175);
  EXPECT_FLOAT_EQ(navi.nav1_hdef_dot[navi_gps1][0], -1.25f);
  EXPECT_EQ(navi.nav1_fromto[navi_gps1][0], 1);
  EXPECT_EQ(inet.override_gps, 1);  // a valid course deviation takes over the GPS

  // A cross-track field that is not digits changes nothing.
  line.send(stx + "iR0X0\r\n" + etx);
  let_bytes_arrive();
  frame(false);
  EXPECT_FLOAT_EQ(navi.nav1_hdef_dot[navi_gps1][0], -1.25f);
}

TEST_F(g430_unit, AWaypointRecordFillsTheFlightPlanAndBinaryBytesAreNoDelimiters)
{
  hard.eq_G430a_base = 1;
  connect(4, 9);
  // Entry 11; status: destination and last entry; latitude 0xA1
  // (south, 33 degrees) 30 minutes; longitude west 151 degrees 15.00 minutes.
  // An ETX inside the binary part must not end the message.
  std::string rec = "w11";
  rec += static_cast<char>(0x60);
  rec += "ABCDE";
  rec += static_cast<char>(0xA1);
  rec += static_cast<char>(30);
  rec += static_cast<char>(0);
  rec += static_cast<char>(0x80);
  rec += static_cast<char>(151);
  rec += static_cast<char>(15);
  rec += static_cast<char>(3);  // hundredths of 3: also the ETX byte value
  rec += "..\r\n";
  xfms[0].fms_type[12] = 5;
  line.send(settle + stx + rec + "b18250\r\n" + etx);
  let_bytes_arrive();
  frame(false);
  EXPECT_EQ(xfms[0].fms_type[11], 28);
  EXPECT_NEAR(xfms[0].fms_lat[11], -33.5f, 1e-4f);
  EXPECT_NEAR(xfms[0].fms_lon[11], -(151.0f + 15.03f / 60.0f), 1e-4f);
  EXPECT_EQ(xfms[0].dest_entry, 11);
  EXPECT_EQ(xfms[0].fms_type[12], 0);  // the last entry clears those after it
  EXPECT_EQ(flt[0].com_freq[0], 11825);  // the item after the record was still read
}

TEST_F(g430_unit, TheGpsSourceSelectorDecidesWhichUnitFeedsWhichReceiver)
{
  g430_source_select = -1;
  EXPECT_TRUE(take_this_gps(1, 1));
  EXPECT_FALSE(take_this_gps(1, 0));
  g430_source_select = 0;
  EXPECT_TRUE(take_this_gps(0, 0));
  EXPECT_TRUE(take_this_gps(0, 1));
  EXPECT_FALSE(take_this_gps(1, 1));
  g430_source_select = -1;
}

TEST_F(g430_unit, TheLinkThreadSendsTheSimulationPortOncePerSecond)
{
  hard.eq_G430a_base = 1;
  connect(4, 9);
  flt[0].lat_deg = -33.5f;
  flt[0].lon_deg = 0.0f;
  flt[0].ele_mtr = -20.0f;
  flt[0].vvi_fpm = 500.0f;
  flt[0].local_vz = 1000.0f / 1.9438444f * 1.01f;
  std::strcpy(navi.navaid_id[navi_nav1], "ABC");
  g1000_g430_pass();  // the first pass with the unit in use sends at once
  const std::string wire = line.take();
  ASSERT_GE(wire.size(), 2u);
  EXPECT_EQ(wire.front(), '\x02');
  EXPECT_EQ(wire.back(), '\x03');
  EXPECT_EQ(wire.substr(1, 26), "aS-033-3000\r\nbW-000-0000\r\n");
  EXPECT_NE(wire.find("\r\nc00000\r\n"), std::string::npos);
  EXPECT_NE(wire.find("\r\neS999\r\nfU0500\r\n"), std::string::npos);
  EXPECT_NE(wire.find("\r\nq0"), std::string::npos);
  EXPECT_NE(wire.find("\r\nq8"), std::string::npos);
  EXPECT_NE(wire.find("\r\nrA\r\n\x03"), std::string::npos);
  for (int i = 0; i < 99; ++i) g1000_g430_pass();  // 0.99 s of passes: nothing more
  EXPECT_EQ(line.take(50), "");
  g1000_g430_pass();
  EXPECT_NE(line.take(), "");

  // The WAAS unit's simulation port ends with the tuned navaid, blank-padded.
  std::string waas;
  sub_write_g430_fsim_port('z', 1, 0, waas);
  EXPECT_EQ(waas, "zABC \r\n");
}

TEST_F(g430_unit, TheReceiverPortIsSixMessagesOf629BytesAndEchoesWaCommands)
{
  xtim.local_date_days = 31.0f + 25.0f;  // 26 February
  xtim.cal_year = 9;
  xtim.zulu_time_sec = 14 * 3600 + 5 * 60 + 9.25f;
  const std::string m = g430_wgps_message();
  ASSERT_EQ(m.size(), 629u);
  const size_t wt = m.find("@@Wt");
  ASSERT_NE(wt, std::string::npos);
  const unsigned char want[] = {2, 26, 7, 217, 14, 5, 9, 0x0E, 0xE6, 0xB2, 0x80};  // 250,000,000 ns
  for (size_t k = 0; k < sizeof want; ++k) EXPECT_EQ(static_cast<unsigned char>(m[wt + 4 + k]), want[k]) << k;

  hard.eq_G430a_waas = 1;
  connect(8, 10);
  line.send(std::string("@@AH") + static_cast<char>(4) + "c\r\n@@WAxyzc\r\n");
  let_bytes_arrive();
  frame(false);
  EXPECT_EQ(g_phase, 4);
  const std::string reply = line.take();
  const char sum = static_cast<char>('W' ^ 'A' ^ 'x' ^ 'y' ^ 'z');
  EXPECT_EQ(reply, std::string("@@WAxyz") + sum + "\r\n");
}

}  // namespace
