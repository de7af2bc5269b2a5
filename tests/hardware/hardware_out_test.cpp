/*
 * Checks the upkeep of the serial devices and the text sent to them. One call of
 * update_hardware_out is one frame: on a tenth-second tick it visits the next device kind, opening
 * its port or moving the probe, and open ports also send between ticks. The sentence test reads
 * what arrives on a pseudo-terminal, while the formatting tests call add_to_str and gps3_record
 * directly. Position, time and settings come from globals, so a test sets those before it runs a
 * frame.
 */
#include <gtest/gtest.h>

#include "hardware/hard.h"
#include "hardware/hardware_out.h"
#include "hardware/add_to_str.h"
#include "hardware/gps_sentences.h"
#include "hardware/pty_pair.h"
#include "hardware/serial_port.h"
#include "fm/flt.h"
#include "shell/shell_globals.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include <vector>
#include "input/joys.h"
#include "sim/xtim.h"
#include "ui/wins.h"

namespace {

// Saves the settings and the running time and puts them back afterwards, since these tests
// overwrite globals that others share. The window and joystick fields are simply returned to zero.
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

// Upkeep handles one kind per tick, so the probe gets its turn on the twelfth: after 11 ticks the
// port is still 0, and after 12 it is 1. Another 15 * 12 ticks move it 15 ports on, and 1 + 15
// wraps from 16 to 0.
TEST_F(hardware_pump, TheProbeTriesTheNextPortEveryTwelveTicksAndWrapsAfterSixteen)
{
  for (int i = 0; i < 11; ++i) frame(true);
  EXPECT_EQ(hard.req_com_port[hard_kind_probe], 0);
  frame(false);  // frames between ticks visit nothing
  EXPECT_EQ(hardware_out_status().c, 11);
  frame(true);
  EXPECT_EQ(hard.req_com_port[hard_kind_probe], 1);
  for (int i = 0; i < 15 * 12; ++i) frame(true);
  EXPECT_EQ(hard.req_com_port[hard_kind_probe], 0);  // COM 16 is followed by COM 1
}

// Three sentence types take turns, so the fourth sentence is the first type again. Coordinates are
// written as degrees and minutes: -33.5 becomes 3330.0000,S and 151.25 becomes 15115.0000,E.
TEST_F(hardware_pump, NmeaSentencesRotateAtTheirRateWithTheFlightsPositionAndValidChecksums)
{
  flt.assign(1, flt_class{});
  flt[0].lat_deg = -33.5f;
  flt[0].lon_deg = 151.25f;
  flt[0].ele_mtr = 123.4f;
  flt[0].psi = flt[0].hpath = 90.0f;
  flt[0].groundspeed = 100.0f / 1.9438444f;
  xtim.zulu_time_sec = 14 * 3600 + 5 * 60 + 9;
  pty_pair line;
  set_com_port_device(6, line.slave);
  hard.eq_NMEA = 1;
  hard.eq_NMEA_per_sec = 4.0f;
  hard.req_com_port[hard_kind_nmea] = 6;
  frame(true);
  frame(true);  // the upkeep reaches kind 2 and opens its port
  ASSERT_EQ(hard.port_open[hard_kind_nmea], 1);
  for (int i = 1; i <= 100; ++i) {  // one second of frames: four sentences
    // Computed from the index rather than added up, so rounding does not build up over the hundred
    // frames.
    xtim.real_elapsed_time = 100.0f + 0.01f * static_cast<float>(i);
    frame(false);
  }
  const std::string wire = line.take();
  std::vector<std::string> sentences;
  for (size_t at = 0; at < wire.size();) {
    const size_t end = wire.find("\r\n", at);
    // Stopping here matters: npos + 2 would wrap round to 1 and the loop would start over.
    ASSERT_NE(end, std::string::npos) << wire;
    sentences.push_back(wire.substr(at, end - at));
    at = end + 2;
  }
  ASSERT_EQ(sentences.size(), 4u) << wire;
  for (const std::string& s : sentences) {
    const size_t star = s.find('*');
    ASSERT_NE(star, std::string::npos);
    unsigned sum = 0;
    // The checksum is the exclusive-or of the characters between the dollar sign and the star,
    // neither included.
    for (size_t k = 1; k < star; ++k) sum ^= static_cast<unsigned char>(s[k]);
    EXPECT_EQ(std::stoul(s.substr(star + 1), nullptr, 16), sum) << s;
  }
  EXPECT_EQ(sentences[0] + "\r\n", nmea_with_checksum("$GPGGA,140509.00,3330.0000,S,15115.0000,E,1,05,0.0,123.4,M,,,,"));
  EXPECT_EQ(sentences[1], "$GPGSA,A,3,13,20,31,,,,,,,,,,02.2,02.2,*1E");
  EXPECT_EQ(sentences[2].substr(0, 55), "$GPRMC,140509.00,A,3330.0000,S,15115.0000,E,100.0,090.0");
  EXPECT_EQ(sentences[3].substr(0, 7), "$GPGGA,");
  close_hardware_out();
}

// The digit count includes the decimals: 8 and 2 give six places before the point. Short numbers
// are filled with zeros, long ones lose their leading digits (1234 in 3 gives 234), and the sign
// is dropped, so -7.25 with one decimal becomes 07.3.
TEST(add_to_str, WritesFixedWidthDigitsWithoutSign)
{
  struct row {
    float v;
    int digits, decimals;
    const char* want;
  } rows[] = {{5.0f, 2, 0, "05"}, {123456.0f, 8, 2, "123456.00"}, {-7.25f, 3, 1, "07.3"}, {1234.0f, 3, 0, "234"},
              {1234.5f, 4, 1, "234.5"}, {30.0f, 6, 4, "30.0000"}};
  for (const row& r : rows) {
    std::string out;
    add_to_str(r.v, &out, r.digits, r.decimals);
    EXPECT_EQ(out, r.want) << r.v;
  }
  std::string kept = "x";
  // A negative number of decimals leaves the string as it was.
  add_to_str(1.0f, &kept, 2, -1);
  EXPECT_EQ(kept, "x");
}

// The track must blend the short way through north: halfway from 340 to 10 is 355, where a plain
// average would give 175. Ten metres below sea level is 32.8 ft, cut to 00032.
TEST(gps3_record, CarriesHemispheresAndTheBlendedTrack)
{
  flt.assign(1, flt_class{});
  flt[0].lat_deg = 0.0f;  // exactly on the equator and the meridian: south and west
  flt[0].lon_deg = 0.0f;
  flt[0].ele_mtr = -10.0f;
  flt[0].hpath = 10.0f;
  flt[0].local_vx = 1.5f / 1.9438444f;  // 1.5 knots: halfway between the heading shown and the track
  navi.instrument_side = 0;
  indi.attitude[0][0] = 340.0f;
  magv.value = 0.0f;
  const std::string r = gps3_record();
  EXPECT_EQ(r.front(), '\x02');
  EXPECT_EQ(r.back(), '\x03');
  EXPECT_NE(r.find("z00032\r\n"), std::string::npos) << r;  // below sea level, written unsigned
  EXPECT_NE(r.find("AS 00 0000\r\n"), std::string::npos);
  EXPECT_NE(r.find("BW 000 0000\r\n"), std::string::npos);
  EXPECT_NE(r.find("C355\r\n"), std::string::npos);
  EXPECT_NE(r.find("KAAAAA\r\nL0000\r\nQW000\r\nS-----\r\nT---------\r\nw01@\r\n\x03"), std::string::npos);
}

// Only the clock changes between the first two checks, from 0.5 to 2 seconds. The single WAAS
// setting switches on both kinds 7 and 9, while 6 and 12 stay off.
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
  // The right window is not enough while the other links are still on; clearing both settings lets
  // the probe run, and the PFC avionics setting stops it again.
  EXPECT_EQ(hard.use_this_enum(hard_kind_probe), 0);
  hard.eq_G1000 = hard.eq_G430b_waas = 0;
  EXPECT_NE(hard.use_this_enum(hard_kind_probe), 0);
  joys.eq_pfc_avio = 1;
  EXPECT_EQ(hard.use_this_enum(hard_kind_probe), 0);
  EXPECT_NE(hard.use_this_enum(hard_kind_pfc), 0);
}

}  // namespace
