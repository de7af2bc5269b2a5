/*
 * Feeds hand-built packets to parse_packet and key words to grab_auto_keys, then checks what they
 * changed in the simulator's globals. The helpers turn numbers into wire bytes, lay them at their
 * offsets in a zeroed payload and pass it on with its class and id. What a packet does often
 * depends on the state before it, such as the display version, the HSI source or the autopilot
 * mode, so the tests set that first. Commands that the code presses are caught by a press_log. The
 * globals are reset before a test but not put back after it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "fm/flt.h"
#include "hardware/g1000_receive.h"
#include "hardware/g1000_state.h"
#include "hardware/g1000_wire.h"
#include "hardware/hard.h"
#include "hardware/press_log.h"
#include "net/inet.h"
#include "sim/xtim.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"

namespace {

// The link's own writer sets the byte order. The explicit length keeps zero bytes, at which a
// plain C string would end.
std::string le32(std::uint32_t v)
{
  unsigned char b[4];
  g1000_put32(b, v);
  return std::string(reinterpret_cast<char*>(b), 4);
}
std::string lef(float v)
{
  unsigned char b[4];
  g1000_putf(b, v);
  return std::string(reinterpret_cast<char*>(b), 4);
}
// A payload of n zero bytes with fields laid over it.
std::string payload(size_t n, std::initializer_list<std::pair<size_t, std::string>> fields)
{
  std::string p(n, '\0');
  for (const auto& [at, bytes] : fields) p.replace(at, bytes.size(), bytes);
  return p;
}
void apply(int cls, int id, const std::string& p)
{
  parse_packet(cls, id, reinterpret_cast<const unsigned char*>(p.data()), static_cast<int>(p.size()), 0);
}

// The table test also calls SetUp itself between rows. indi is not reset here, and of inet just
// one field, so a test that needs other values there sets them itself.
class link_receive : public ::testing::Test {
 protected:
  void SetUp() override
  {
    hard = hard_class{};
    // Rows about the older display overwrite this text in their before step.
    std::strcpy(hard.g1000_gdu_vers, "701");
    flt.assign(1, flt_class{});
    g1000 = g1000_class{};
    navi = navi_class{};
    otto = otto_class{};
    inet.override_gps = 0;
    xtim.total_running_time = 100.0f;
  }
};

TEST_F(link_receive, GuidanceSourceAndStatusMessages)
{
  // Each row runs before, then the packet, then check. Some values are scaled: 0x40000000 is a
  // quarter of the 32-bit circle, so 90 degrees, and 0.5 rad of roll is 28.65 degrees. Strings
  // that start with a zero byte carry an explicit length, without which they would be empty.
  struct row {
    const char* what;
    int cls, id;
    std::string p;
    std::function<void()> before;
    std::function<void()> check;
  } rows[] = {
      {"COM 1 of version 701 under version 600", 1, 539, le32(121500),
       [] {
         std::strcpy(hard.g1000_gdu_vers, "600");
         // Frequencies arrive in kHz and are stored divided by ten, so an accepted 121500 would
         // show as 12150 instead of this 11800.
         flt[0].com_freq[0] = 11800;
       },
       [] { EXPECT_EQ(flt[0].com_freq[0], 11800); }},
      {"NAV 1 of version 600", 1, 255, le32(110300), [] { std::strcpy(hard.g1000_gdu_vers, "600"); },
       [] { EXPECT_EQ(navi.nav_freq[0], 11030); }},
      {"OBS of the HSI's NAV 2", 1, 12, le32(0x40000000u), [] { navi.hsi_selector[0] = 1; },
       [] { EXPECT_FLOAT_EQ(navi.obs_course[0][1], 90.0f); }},
      {"HSI to NAV 1 leaving the GPS", 1, 26, std::string("\0\3", 2), [] { navi.hsi_selector[0] = 4; },
       [] {
         EXPECT_EQ(navi.hsi_selector[0], 0);
         // The flag is set because the selector moves off 4, the GPS, where the row put it.
         EXPECT_EQ(g1000.left_gps, 1);
       }},
      {"HSI to GPS 1", 1, 26, std::string("\0\0", 2), [] {}, [] { EXPECT_EQ(navi.hsi_selector[0], 4); }},
      {"roll steering", 1, 32, lef(0.5f), [] {}, [] { EXPECT_NEAR(otto.link_roll_steer_deg, 28.647888f, 1e-4f); }},
      {"DME 1 follows NAV 2", 1, 226, payload(5, {{4, "\1"}}), [] { navi.nav_freq[2] = 11030; },
       [] { EXPECT_EQ(navi.tuned_freq[navi_nav1], 11030); }},
      {"DME 2 selection out of range", 1, 227, payload(5, {{4, "\7"}}), [] { navi.tuned_freq[navi_nav2] = 5; },
       [] { EXPECT_EQ(navi.tuned_freq[navi_nav2], 5); }},
      {"generator hum on", 0, 110, std::string("\0\0", 2), [] { hard.g1000_audio = 1; },
       [] { EXPECT_EQ(g1000.generator_audio, 1); }},
      {"generator click, switch off", 0, 110, std::string("\1\0", 2), [] { hard.g1000_audio = 0; },
       [] { EXPECT_EQ(g1000.generator_click, 0); }},
      {"GIA 2 GPS status", 0, 147,
       payload(12, {{0, "\3"}, {2, std::string("\x34\x12", 2)}, {4, le32(7)}, {8, le32(9)}}),
       [] {},
       [] {
         // The packet's fields are scattered over the unit's block: byte 0 goes to 115, the words
         // at 4 and 8 to 116 and 140, and the half word at 2, low byte first, to 470.
         const unsigned char* g = g1000.gia[1].bytes;
         EXPECT_EQ(g[115], 3);
         EXPECT_EQ(g1000_get32(g + 116), 7u);
         EXPECT_EQ(g1000_get32(g + 140), 9u);
         EXPECT_EQ(g1000_get16(g + 470), 0x1234u);
         // The message for the second unit leaves the first one's block alone.
         EXPECT_EQ(g1000.gia[0].bytes[115], 0);
       }},
      {"GPS glideslope valid", 0, 168, payload(12, {{0, "\1"}, {1, "\1"}, {8, lef(50.0f)}}), [] {},
       [] {
         EXPECT_EQ(navi.gps_has_glideslope, 1);
         // The 50 sent at offset 8 comes out as 2 dots.
         EXPECT_FLOAT_EQ(navi.nav1_vdef_dot[navi_gps1][0], 2.0f);
         EXPECT_FLOAT_EQ(navi.gs_angle[navi_gps1], 3.0f);
       }},
      {"GPS glideslope invalid", 0, 168, payload(12, {{1, "\1"}, {8, lef(50.0f)}}),
       [] { navi.gps_has_glideslope = 1; },
       [] {
         EXPECT_EQ(navi.gps_has_glideslope, 0);
         // Byte 0 is zero in this row, so the deflection is cleared although 50 is still sent.
         EXPECT_FLOAT_EQ(navi.nav1_vdef_dot[navi_gps1][0], 0.0f);
       }},
      {"GPS record cut short", 1, 14, payload(30, {{14, "\1"}}), [] {}, [] { EXPECT_EQ(inet.override_gps, 0); }},
      {"GPS record not valid", 1, 14, payload(84, {{7, "\5"}, {15, "\1"}, {28, lef(1852.0f)}}), [] {},
       [] {
         // A full-length record takes over the GPS even when byte 14 does not mark it valid, and
         // its phase and approach flag are kept. The 30-byte record above does none of this.
         EXPECT_EQ(inet.override_gps, 1);
         EXPECT_EQ(g1000.gps_phase, 5);
         EXPECT_EQ(g1000.gps_app_flag, 1);
         // The 1852 m in the packet are not used while the record is not valid.
         EXPECT_FLOAT_EQ(navi.nav1_dme_dist_m[navi_gps1], 0.0f);
       }},
      {"GPS record valid", 1, 14, payload(84, {{14, "\1"}, {24, le32(60)}, {28, lef(3704.0f)}, {36, lef(-2.0f)}}),
       [] { navi.obs_course[0][2] = 45.0f; },
       [] {
         // 3704 / 1852 = 2 nautical miles.
         EXPECT_NEAR(navi.nav1_dme_dist_m[navi_gps1], 2.0f, 1e-4f);
         EXPECT_NEAR(navi.nav1_dme_speed_kts[navi_gps1], 120.0f, 0.01f);  // 3704 m in a minute
         EXPECT_FLOAT_EQ(navi.nav1_dme_time_secs[navi_gps1], 60.0f);
         EXPECT_FLOAT_EQ(navi.nav1_hdef_dot[navi_gps1][1], -2.5f);  // -4 dots clamped
         EXPECT_EQ(navi.nav_type[navi_gps1], navi_type_gps_course);
         // The course comes from the OBS setting the row made beforehand, not from the packet.
         EXPECT_FLOAT_EQ(navi.nav1_course_degm[navi_gps1][0], 45.0f);
       }},
  };
  for (row& r : rows) {
    // A fresh start for each row keeps the version text, selectors and modes of one from reaching
    // the next. It has to come ahead of before(), whose settings it would wipe.
    SetUp();
    r.before();
    apply(r.cls, r.id, r.p);
    SCOPED_TRACE(r.what);
    r.check();
  }
}

TEST_F(link_receive, VnavPathCaptureAndLoss)
{
  press_log log({"sim/autopilot/pitch_sync"});
  // The path is marked valid by byte 0, with 30 s to the event and a target of 1000 m, which is
  // 3280.84 ft.
  const std::string path =
      payload(28, {{0, "\1"}, {8, le32(30)}, {12, lef(1000.0f)}, {16, lef(-0.05f)}, {24, lef(5.0f)}});
  otto.vnav_armed = 1;
  otto.altitude_mode = 4;
  otto.altitude = 2000.0f;
  // The arming holds until 200 s and the clock stands at 100 s, so a capture is still allowed.
  otto.vnav_arm_time = 200.0f;
  indi.altitude_ft_pilot = 5000.0f;
  navi.hsi_selector[0] = 4;
  apply(0, 166, path);
  EXPECT_EQ(otto.altitude_mode, 9);
  EXPECT_FLOAT_EQ(g1000.vnav_secs_to_event, 30.0f);
  EXPECT_NEAR(otto.altitude_vnav_ft, 3280.84f, 0.01f);
  // The pitch change notice lasts 10 s from now: 100 + 10.
  EXPECT_FLOAT_EQ(g1000.pitch_change_until, 110.0f);
  EXPECT_EQ(otto.altitude_hold_armed, 1);
  EXPECT_FLOAT_EQ(navi.nav1_vdef_dot[navi_gps1][0], -0.2f);
  // Past the arming time limit nothing is captured afresh.
  otto.altitude_mode = 4;
  // The limit now lies before the present 100 s. The mode was put back to 4 above so that a new
  // capture would show.
  otto.vnav_arm_time = 50.0f;
  apply(0, 166, path);
  EXPECT_EQ(otto.altitude_mode, 4);
  // The path goes away while it is flown: pitch sync, nothing armed.
  otto.altitude_mode = 9;
  otto.approach_armed = 1;
  // All bytes are zero, so the path is no longer valid.
  apply(0, 166, payload(28, {}));
  EXPECT_TRUE(log.has("sim/autopilot/pitch_sync"));
  EXPECT_FLOAT_EQ(g1000.pitch_loss_until, 110.0f);
  EXPECT_EQ(otto.altitude_hold_armed, 0);
  EXPECT_EQ(otto.approach_armed, 0);
  EXPECT_FLOAT_EQ(g1000.vnav_secs_to_event, 0.0f);
}

TEST_F(link_receive, KeyPanelBitsAndTheNoseWheel)
{
  press_log log({"sim/autopilot/heading", "sim/autopilot/NAV", "sim/autopilot/approach", "sim/autopilot/altitude_hold",
                 "sim/autopilot/vnav", "sim/autopilot/vertical_speed", "sim/autopilot/level_change",
                 "sim/autopilot/back_course"});
  grab_auto_keys((1u << 3) | (1u << 4) | (1u << 6) | (1u << 7) | (1u << 8) | (1u << 10) | (1u << 12) | (1u << 13));
  // The list is compared in order, so it also fixes the sequence of the presses. The approach
  // command is watched too and must not appear, as bit 5 is not set.
  EXPECT_EQ(log.pressed, (std::vector<std::string>{"sim/autopilot/heading", "sim/autopilot/NAV",
                                                   "sim/autopilot/altitude_hold",
                                                   "sim/autopilot/vnav", "sim/autopilot/vertical_speed",
                                                   "sim/autopilot/level_change", "sim/autopilot/back_course"}));
  grab_auto_keys(1u << 5);
  EXPECT_EQ(g1000.approach_key, 1);
  // The approach key follows bit 5 of the latest word, so a word without it lets the key go.
  grab_auto_keys(1u << 4);
  EXPECT_EQ(g1000.approach_key, 0);

  // Speed mode: one knot per step, a step after every set bit while held.
  otto.altitude_mode = 5;
  otto.airspeed = 100.0f;
  // Bit 9 is NOSE DN, which raises the speed bug: two words, two steps, 100 to 102.
  grab_auto_keys(1u << 9);
  grab_auto_keys(1u << 9);
  EXPECT_FLOAT_EQ(otto.airspeed, 102.0f);
  grab_auto_keys((1u << 3) | (1u << 9));  // held before: a step after HDG as well
  EXPECT_FLOAT_EQ(otto.airspeed, 104.0f);
  // An empty word lets the key go, so the next one counts as a new press.
  grab_auto_keys(0);
  grab_auto_keys((1u << 3) | (1u << 9));  // not held before: only the step after NOSE DN
  EXPECT_FLOAT_EQ(otto.airspeed, 105.0f);
  // Vertical speed: NOSE UP raises the bug 100 ft/min, clamped.
  otto.altitude_mode = 4;
  otto.vertical_velocity = 2950.0f;
  // 2950 + 100 would be 3050, beyond the limit of 3000.
  grab_auto_keys(1u << 11);
  EXPECT_FLOAT_EQ(otto.vertical_velocity, 3000.0f);
  // Pitch: half degrees; the take-off mode gives way to pitch.
  grab_auto_keys(0);  // NOSE UP let go
  otto.altitude_mode = 10;
  otto.sync_hold_pitch_deg = 2.2f;
  grab_auto_keys(1u << 9);
  EXPECT_EQ(otto.altitude_mode, 3);
  // The result lies on a half degree: from 2.2 one step down gives 1.5, not 1.7.
  EXPECT_FLOAT_EQ(otto.sync_hold_pitch_deg, 1.5f);

  // FD: on from off with the modes cleared, then off with its cues zeroed.
  otto = otto_class{};
  // A mode is left on so that switching the director on has something to clear.
  otto.heading_mode = 1;
  grab_auto_keys(1u << 2);
  EXPECT_EQ(otto.autopilot_mode, 1);
  EXPECT_EQ(otto.heading_mode, 0);
  otto.flight_director_pitch = 5.0f;
  // The same bit in the next word switches the director again; no empty word is needed in between.
  grab_auto_keys(1u << 2);
  EXPECT_EQ(otto.autopilot_mode, 0);
  EXPECT_FLOAT_EQ(otto.flight_director_pitch, 0.0f);
  otto.autopilot_mode = 2;
  grab_auto_keys(1u << 2);  // engaged: FD stays
  EXPECT_EQ(otto.autopilot_mode, 2);
}

TEST_F(link_receive, TransponderVfrStoresAndRestoresTheCode)
{
  flt[0].transponder_code = 4521;
  std::string req(16, '\0');
  // The two records differ: the link's state block keeps the mode as 2, while the simulator's own
  // mode becomes 1.
  req[0] = 4;  // mode 4 is kept as 2
  req[1] = 1;  // VFR
  apply(2, 212, req);
  EXPECT_EQ(flt[0].transponder_code, 1200);
  EXPECT_EQ(flt[0].transponder_mode, 1);
  // This points into the live record, so the checks after the second packet read the new state.
  const unsigned char* st = g1000.xpdr_state;
  EXPECT_EQ(st[1], 2);
  EXPECT_EQ(st[2], 1);
  EXPECT_EQ(g1000_get32(st + 8), 1200u);
  EXPECT_EQ(g1000_get32(st + 12), 1200u);
  // Dropping the VFR flag brings back 4521, the code in use before 1200 replaced it.
  req[1] = 0;
  apply(2, 212, req);
  EXPECT_EQ(flt[0].transponder_code, 4521);
  EXPECT_EQ(g1000_get32(st + 12), 4521u);
  EXPECT_EQ(st[2], 0);
}

TEST_F(link_receive, HeldSelfTestSwitchRestartsOnce)
{
  // These values stand for a test that has run before; the new press has to clear both.
  g1000.test_timer[g1000_test_traffic] = 7.0f;
  g1000.test_played[g1000_test_traffic] = 1;
  g1000.terrain_test_request = 0;
  apply(2, 291, std::string("\1", 1));
  EXPECT_FLOAT_EQ(g1000.test_timer[g1000_test_traffic], 0.0f);
  EXPECT_EQ(g1000.test_played[g1000_test_traffic], 0);
  EXPECT_EQ(g1000.terrain_test_request, 1);
  g1000.test_timer[g1000_test_traffic] = 3.0f;
  // The switch was already on in the packet before, so the running timer keeps its 3 s.
  apply(2, 291, std::string("\1", 1));
  EXPECT_FLOAT_EQ(g1000.test_timer[g1000_test_traffic], 3.0f);
}

}  // namespace
