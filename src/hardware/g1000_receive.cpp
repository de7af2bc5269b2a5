/*
 * Turns sub-messages from the display units into changes of simulator state on the main thread.
 * parse_packet picks a handler by message class and id and checks the length; the handlers write
 * to navi, otto, indi, flt[0] and g1000. ASSIGN_G1000_VARS calls it with the data lock held, which
 * matters because the link thread sends parts of g1000 back out. The transponder and test handlers
 * keep their last input, so a repeated value is not taken for a new change.
 */
#include "hardware/g1000_receive.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "cmnd/cmnd.h"
#include "cmnd/cmnd_keystroke.h"
#include "fm/flt.h"
#include "hardware/g1000_state.h"
#include "hardware/g1000_wire.h"
#include "hardware/hard.h"
#include "net/inet.h"
#include "sim/xtim.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"

namespace {

constexpr double bam_to_deg = 180.0 / 2147483648.0;
constexpr float ft_per_m = 3.28084f;
constexpr float nm_per_m = 0.0005399568f;
constexpr float kt_per_mps = 1.9438444f;
constexpr float rad_to_deg = 57.295776f;
constexpr float mode_window_sec = 10.0f;
constexpr int hsi_nav1 = 0, hsi_nav2 = 1, hsi_gps1 = 4;
// Offsets of the message-146/147 fields in a unit record.
constexpr int gps_status_at = 115, gps_word1_at = 116, gps_word2_at = 140, waas_word_at = 470;

// The signed 32-bit angle spans half a turn either way: 0x40000000 gives 90, and 0xC0000000 gives
// -90, which becomes 270.
float bam_degrees(const unsigned char* p)
{
  double d = static_cast<std::int32_t>(g1000_get32(p)) * bam_to_deg;
  while (d < 0.0) d += 360.0;
  while (d >= 360.0) d -= 360.0;
  return static_cast<float>(d);
}

// The division drops the last digit, which undoes com_khz: 128025 becomes 12802.
int khz_to_radio(std::uint32_t khz) { return static_cast<int>(khz / 10); }

void press(const char* path) { CMND_press_once(cmnd.get_cmnd_by_name(path)); }

// The HSI source selection of the side the instruments show.
int& hsi_source() { return navi.hsi_selector[navi.instrument_side == 1 ? 1 : 0]; }

unsigned char old_hit[2] = {};
int was_vfr = 0, prev_code = 0, prev_code_taken = 0;
int dn_pushed = 0, up_pushed = 0;

// A change of the VFR flag overrides the code in the message: going in saves the current code and
// asks for 1200, coming out puts the saved one back. With 4321 set, VFR on gives 1200 and VFR off
// gives 4321 again. While the flag holds steady, the code is used as it came.
void transponder_request(const unsigned char* p)
{
  unsigned char* req = g1000.xpdr_request;
  std::memcpy(req, p, 16);
  g1000_put16(req + 14, 1200);
  flt_class& f = flt[0];
  const int vfr = p[1];
  if (vfr != was_vfr) {
    was_vfr = vfr;
    if (!prev_code_taken) prev_code = f.transponder_code, prev_code_taken = 1;
    if (vfr) {
      g1000_put16(req + 12, 1200);
      prev_code = f.transponder_code;
    } else {
      g1000_put16(req + 12, static_cast<unsigned>(prev_code));
    }
  }
  unsigned char mode = req[0];
  if (mode == 4) mode = 2;
  if (mode == 5) mode = 3;
  unsigned char* st = g1000.xpdr_state;
  st[1] = mode;
  st[2] = static_cast<unsigned char>(vfr);
  g1000_put32(st + 8, g1000_get16(req + 14));
  g1000_put32(st + 12, g1000_get16(req + 12));
  f.transponder_code = g1000_get16(req + 12);
  // Indexed by the folded mode: a request of 4 becomes 2 and sets transponder_mode 1, and 5
  // becomes 3 and sets 5. A mode above 3 leaves the simulator's own mode alone.
  const int modes[] = {2, 3, 1, 5};
  if (mode <= 3) f.transponder_mode = modes[mode];
}

// Acts when the value goes from zero to nonzero, so a key reported as held fires once until a zero
// arrives. The two messages each have their own slot in old_hit.
void on_edge(int which, unsigned char v, bool restart)
{
  if (old_hit[which] == 0 && v != 0) {
    if (restart) {
      g1000.test_timer[g1000_test_traffic] = 0.0f;
      g1000.test_played[g1000_test_traffic] = 0;
      g1000.terrain_test_request = 1;
    } else {
      g1000.terrain_test_request = !g1000.terrain_test_request;
    }
  }
  old_hit[which] = v;
}

// Nothing is interpreted here. The words are stored inside blocks that SEND_G1000_VARS copies out:
// 115, 116 and 140 lie in the integrity block and 470 in the last block. The caller has already
// checked for 12 bytes.
void gps_status(int unit, const unsigned char* p)
{
  unsigned char* g = g1000.gia[unit].bytes;
  g[gps_status_at] = p[0];
  g1000_put32(g + gps_word1_at, g1000_get32(p + 4));
  g1000_put32(g + gps_word2_at, g1000_get32(p + 8));
  g1000_put16(g + waas_word_at, g1000_get16(p + 2));
}

void gps_vertical(float dots, float path_deg)
{
  for (int s = 0; s < navi_sides; ++s) navi.nav1_vdef_dot[navi_gps1][s] = dots;
  // The receivers keep minus the path angle.
  navi.gs_angle[navi_gps1] = -path_deg;
}

void vnav_record(const unsigned char* p)
{
  otto.vnav_path_available = static_cast<std::int8_t>(p[0]);
  if (!otto.vnav_path_available) {
    g1000.vnav_secs_to_event = 0.0f;
    // Only a path being flown, mode 9, needs a fallback; in other modes losing the path just
    // clears the time to the next event.
    if (otto.altitude_mode == 9) {
      press("sim/autopilot/pitch_sync");
      g1000.pitch_loss_until = xtim.total_running_time + mode_window_sec;
      otto.altitude_hold_armed = 0;
      otto.approach_armed = 0;
    }
    return;
  }
  g1000.vnav_secs_to_event = static_cast<float>(static_cast<std::int32_t>(g1000_get32(p + 8)));
  otto.altitude_vnav_ft = g1000_getf(p + 12) * ft_per_m;
  const float deviation = g1000_getf(p + 24);
  // vnav_arm_time works as a deadline: once the running time reaches it, the path is no longer
  // captured. A negative deviation does not capture either.
  bool capture = deviation >= 0.0f && deviation <= 25.0f && otto.vnav_armed && hsi_source() == hsi_gps1 &&
                 indi.altitude_ft_pilot > otto.altitude && otto.vnav_arm_time > xtim.total_running_time &&
                 otto.altitude_mode != 8;
  // Leaving mode 6 needs a target at least 1 ft below the held altitude. Holding 8000 with a VNAV
  // altitude of 5000 and 3000 selected, the target is 5000 and 7999 passes; with a VNAV altitude
  // of 8000 it fails.
  if (capture && otto.altitude_mode == 6) {
    const float target = otto.altitude_vnav_ft > otto.altitude + 1.0f ? otto.altitude_vnav_ft : otto.altitude;
    capture = otto.altitude_hold_ft - 1.0f >= target;
  }
  if (capture) {
    otto.altitude_mode = 9;
    g1000.pitch_change_until = xtim.total_running_time + mode_window_sec;
  }
  // Tested after the capture, so the record that captures also gives the first deflection: a
  // deviation of 12.5 becomes -0.5 dot.
  if (otto.altitude_mode == 9) {
    otto.altitude_hold_armed = 1;
    gps_vertical(deviation / -25.0f, g1000_getf(p + 16) * rad_to_deg);
  }
}

void gps_record(const unsigned char* p)
{
  g1000.gps_phase = p[7];
  g1000.gps_app_flag = static_cast<std::int8_t>(p[15]);
  // The display units' GPS guides; the simulator's own stops computing.
  inet.override_gps = 1;
  // With byte 14 zero the last guidance values stay in place; the phase, the flag and the override
  // above are taken either way.
  if (p[14] == 0) return;
  const auto secs = static_cast<std::int32_t>(g1000_get32(p + 24));
  const float metres = g1000_getf(p + 28);
  navi.nav1_dme_time_secs[navi_gps1] = static_cast<float>(secs);
  navi.nav1_dme_dist_m[navi_gps1] = metres * nm_per_m;
  // 18520 m in 100 s is 185.2 m/s, or 360 kt. Zero seconds gives 0 instead of a division by zero.
  navi.nav1_dme_speed_kts[navi_gps1] = secs != 0 ? metres / static_cast<float>(secs) * kt_per_mps : 0.0f;
  // An input of 0.5 gives 1 dot, and beyond 1.25 the needle stays at its 2.5-dot limit.
  const float hdef = std::clamp(g1000_getf(p + 36) * 2.0f, -2.5f, 2.5f);
  navi.nav_type[navi_gps1] = navi_type_gps_course;
  for (int s = 0; s < navi_sides; ++s) {
    navi.nav1_hdef_dot[navi_gps1][s] = hdef;
    navi.nav1_course_degm[navi_gps1][s] = navi.obs_course[s][2];
  }
}

void hsi_selection(unsigned char selection)
{
  int& src = hsi_source();
  if (selection == 0) src = hsi_gps1;
  if (selection == 1 || selection == 3) {
    // Must come before src changes, since it asks whether the GPS was the source until now.
    if (selection == 3 && src == hsi_gps1) g1000.left_gps = 1;
    src = hsi_nav1;
  }
  if (selection == 2 || selection == 4) src = hsi_nav2;
}

// The OBS course of the source the HSI shows: NAV 1, NAV 2 or the HSI's own for the GPS.
void obs_of_source(float deg)
{
  const int side = navi.instrument_side == 1 ? 1 : 0;
  const int src = hsi_source();
  navi.obs_course[side][src == hsi_nav1 ? 0 : src == hsi_nav2 ? 1 : 2] = deg;
}

// Slots 0 and 2 of nav_freq belong to the two NAV radios. A selection other than 0 or 1 keeps the
// tuned frequency.
void dme_selection(int receiver, unsigned char selection)
{
  if (selection == 0) navi.tuned_freq[receiver] = navi.nav_freq[0];
  if (selection == 1) navi.tuned_freq[receiver] = navi.nav_freq[2];
}

// With a first byte of 0, a second byte of 0 switches the audio on and 1 switches it off. A first
// byte of 1 asks for a click and leaves the audio as it is.
void generator_audio(unsigned char a, unsigned char b)
{
  if (a == 0 && b == 0) g1000.generator_audio = 1;
  if (a == 0 && b == 1) g1000.generator_audio = 0;
  if (a == 1) g1000.generator_click = 1;
}

// The FD and AP keys with the autopilot off come up on the attitude the
// instruments show, with nothing armed.
void flight_director_off()
{
  otto.autopilot_mode = 0;
  otto.disconnect_time = -999.0f;
  otto.disconnect_count = 0;
  otto.flight_director_pitch = otto.flight_director_roll = 0.0f;
  otto.clear_modes();
  otto.servos_held_off = 0;
  otto.vnav_arm_time = 0.0f;
  otto.mode_word = 0;
}

// Adds the step and then rounds to the unit, so an uneven value joins the grid: 1234 with a step
// of -100 becomes 1134 and then 1100.
float step_bug(float v, float step, float unit, float lo, float hi)
{
  return std::clamp(std::round((v + step) / unit) * unit, lo, hi);
}

// NOSE DN and NOSE UP held move the bug of the vertical mode, each by its step.
void nose_wheel_step()
{
  // Nose down counts +1 and nose up -1. Nose down raises the airspeed but lowers vertical speed
  // and pitch, hence the negative steps for those two.
  for (int pushed : {dn_pushed ? 1 : 0, up_pushed ? -1 : 0}) {
    const auto s = static_cast<float>(pushed);
    if (pushed == 0) continue;
    switch (otto.altitude_mode) {
      case 5: otto.airspeed = step_bug(otto.airspeed, s, 1.0f, 0.0f, 999.0f); break;
      case 4: otto.vertical_velocity = step_bug(otto.vertical_velocity, -100.0f * s, 100.0f, -3000.0f, 3000.0f); break;
      case 3: otto.sync_hold_pitch_deg = step_bug(otto.sync_hold_pitch_deg, -0.5f * s, 0.5f, -20.0f, 20.0f); break;
      default: break;
    }
  }
}

}  // namespace

// Bits are handled in rising order, and nose_wheel_step runs after each set bit. A repeated
// message with bit 9 or 11 therefore steps again, so holding the key keeps moving the bug; a
// message without the bit releases it.
void grab_auto_keys(std::uint32_t bits)
{
  for (int i = 0; i < 14; ++i) {
    if (!(bits & (1u << i))) continue;
    switch (i) {
      case 0:
        // While a disconnect time is on record, the AP key only clears it; it takes another press
        // to change the level.
        if (otto.disconnect_time > -999.0f) {
          otto.disconnect_time = -999.0f;
          otto.disconnect_count = 0;
          break;
        }
        otto.change_level(otto.autopilot_mode == 2 ? 1 : 2);
        break;
      case 1: flt[0].yaw_damper_on = !flt[0].yaw_damper_on; break;
      case 2:
        if (otto.autopilot_mode == 0) otto.change_level(1);
        else if (otto.autopilot_mode == 1) flight_director_off();
        break;
      case 3: press("sim/autopilot/heading"); break;
      case 4:
        press("sim/autopilot/NAV");
        g1000.approach_key = 0;
        break;
      case 5:
        press("sim/autopilot/approach");
        g1000.approach_key = 1;
        break;
      case 6: press("sim/autopilot/altitude_hold"); break;
      case 7: press("sim/autopilot/vnav"); break;
      case 8: press("sim/autopilot/vertical_speed"); break;
      case 9:
        dn_pushed = 1;
        // Leaving mode 10 for mode 3 before the step below lets the same press already move the
        // pitch.
        if (otto.altitude_mode == 10) otto.altitude_mode = 3;
        break;
      case 10: press("sim/autopilot/level_change"); break;
      case 11:
        up_pushed = 1;
        if (otto.altitude_mode == 10) otto.altitude_mode = 3;
        break;
      case 13: press("sim/autopilot/back_course"); break;
      default: break;
    }
    nose_wheel_step();
  }
  if (!(bits & (1u << 9))) dn_pushed = 0;
  if (!(bits & (1u << 11))) up_pushed = 0;
}

// flt must not be empty, which ASSIGN_G1000_VARS checks first. An id has meaning only within its
// class, and some depend on the display version: the first COM frequency is class 1 id 539 for
// 701, but class 2 id 23 for 600. Unknown ids and payloads that are too short are dropped
// silently.
void parse_packet(int msg_class, int id, const unsigned char* p, int length, char)
{
  flt_class& f = flt[0];
  const int ver = g1000_gdu_version();
  // Reads past the payload yield 0, so an empty message cannot match a key code such as 0x22.
  auto u32 = [&](int at) { return at + 4 <= length ? g1000_get32(p + at) : 0u; };
  auto u8 = [&](int at) { return at < length ? p[at] : static_cast<unsigned char>(0); };
  switch (msg_class) {
    case 0:
      if (id == 110 && hard.g1000_audio && length >= 2) generator_audio(p[0], p[1]);
      if (id == 146 && length >= 12) gps_status(0, p);
      if (id == 147 && length >= 12) gps_status(1, p);
      if (id == 166 && length >= 28) vnav_record(p);
      if (id == 168 && length >= 12) {
        if (p[0] == 0) {
          navi.gps_has_glideslope = 0;
        } else {
          navi.gps_has_glideslope = p[1] != 0;
          // The path angle is fixed at 3 degrees here, and a deviation of 12.5 becomes half a dot.
          gps_vertical(g1000_getf(p + 8) / 25.0f, -3.0f);
        }
      }
      if (id == 175 && u8(0) == 0x22) g1000.nav_ident_tone[0] = !g1000.nav_ident_tone[0];
      if (id == 182 && u8(0) == 0x22) g1000.nav_ident_tone[1] = !g1000.nav_ident_tone[1];
      if (id == 178 && ver == 701 && length >= 4) navi.nav_freq[0] = khz_to_radio(u32(0));
      if (id == 185 && ver == 701 && length >= 4) navi.nav_freq[2] = khz_to_radio(u32(0));
      break;
    case 1:
      if ((id == 6 || id == 7 || id == 42) && length >= 4) grab_auto_keys(u32(0));
      if (id == 8 && length >= 4) otto.altitude = g1000_getf(p) * ft_per_m;
      // Pascals to inches of mercury: 101325 becomes 29.92.
      if (id == 10 && length >= 4) indi.baro_set_in_hg_pilot = g1000_getf(p) * 0.029528743f * 0.01f;
      if (id == 12 && length >= 4) obs_of_source(bam_degrees(p));
      if (id == 14 && length >= 40) gps_record(p);
      if (id == 18 && length >= 4) otto.heading_mag = bam_degrees(p);
      if (id == 26 && length >= 2) hsi_selection(p[1]);
      if (id == 32 && length >= 4) otto.link_roll_steer_deg = g1000_getf(p) * rad_to_deg;
      if (id == 226 && length >= 5) dme_selection(navi_nav1, p[4]);
      if (id == 227 && length >= 5) dme_selection(navi_nav2, p[4]);
      if (id == 255 && ver == 600 && length >= 4) navi.nav_freq[0] = khz_to_radio(u32(0));
      if (id == 262 && ver == 600 && length >= 4) navi.nav_freq[2] = khz_to_radio(u32(0));
      if (id == 539 && ver == 701 && length >= 4) f.com_freq[0] = khz_to_radio(u32(0));
      if (id == 547 && ver == 701 && length >= 4) f.com_freq[2] = khz_to_radio(u32(0));
      break;
    case 2:
      if (id == 23 && ver == 600 && length >= 4) f.com_freq[0] = khz_to_radio(u32(0));
      if (id == 28 && ver == 600 && length >= 4) f.com_freq[2] = khz_to_radio(u32(0));
      if (id == 210 && u8(0) == 0x20) press("sim/transponder/transponder_ident");
      if (id == 212 && length >= 16) transponder_request(p);
      if (id == 290 && length >= 1) on_edge(0, p[0], false);
      if (id == 291 && length >= 1) on_edge(1, p[0], true);
      break;
    default: break;
  }
}
