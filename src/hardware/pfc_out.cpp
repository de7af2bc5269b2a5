/*
 * Turns flight, navigation and autopilot state into an image of four-byte groups for a panel's
 * displays and lamps, and sends only the groups that differ from the last send. A group is
 * recognised by its place in the image, so each unit fills its slots even when it is off or has
 * nothing to say. UTIL_cirrus_update drives it all once per call: it runs the ADF timer, steps
 * through a timed reset of the panel, then builds and sends an image on each 0.05 second tick. The
 * builders read aircraft 0 and share the flash phase and the write position.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "fm/flt.h"
#include "hardware/hard.h"
#include "hardware/pfc.h"
#include "hardware/serial_port.h"
#include "input/joys.h"
#include "shell/alerts.h"
#include "sound/soun.h"
#include "sim/xtim.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "veh/veh.h"

// The request starts at 1, so the first tick with a panel enabled begins the reset sequence
// without being asked.
int panel_reqst_reset = 1;
int panel_ready_reset = 0;
float panel_times_reset = 999999.0f;
int panel_ready_full = 0;
float panel_times_full = 999999.0f;
int show_rad1 = 0, show_rad2 = 0;
int adf_bfo = 0, adf_ant = 0;
int adf_timer_showing = 0, adf_timer_running = 0;
float adf_timer_sec = 0.0f;

void pfc_trim_step();

namespace {

// Highest start offset that UTIL_cirrus_build4 accepts; a group there would end at byte 998.
constexpr int group_limit = 995;
// Marks a byte that UTIL_cirrus_send leaves out, so 0xFF can't be sent as data.
constexpr unsigned char none = 0xFF;
constexpr float reset_wait_sec = 0.5f;
constexpr float full_wait_sec = 2.0f;
constexpr float flash_sec = 0.3f;
constexpr float motor_rest_sec = 2.0f;
constexpr float tone_sec = 4.0f;
constexpr int sound_slot_annunciator_tone = 84;

// The image being built, the image last handed to UTIL_cirrus_send, and the packed bytes that go
// to the port.
unsigned char XBYT_PFC_new[pfc_buffer_bytes] = {};
unsigned char XBYT_PFC_old[pfc_buffer_bytes] = {};
unsigned char XBYT_PFC_res[pfc_buffer_bytes] = {};
// Last command given to the trim motor; trim_motor sends a new one only when the wanted state
// differs from it.
unsigned char act_state = '-';
float next_act_time = 0.0f;
float last_flash_time = 0.0f;
int flash = 0;

bool broken(int failure) { return flt[0].broken(0, failure, 0) != 0; }

// Five decimal digits of a display, two per byte, the last with its mark nibble.
struct display {
  int T, H, C, D, U, m;
};
// Example: 11850 with mark 4 splits into 1, 1, 8, 5, 0 and 4, which radio_pair packs as 0x11,
// 0x85, 0x04. The clamp keeps each digit within 0 to 9, as a larger one would spill into its
// neighbour's nibble.
display digits(int v, int mark)
{
  v = std::clamp(v, 0, 99999);
  return {v / 10000, v / 1000 % 10, v / 100 % 10, v / 10 % 10, v % 10, mark};
}

// Adds two groups whether powered or not, so the groups after it keep their offsets. Without power
// the second group is all filler and sends nothing; when power returns both groups differ from the
// old image and go out again.
void radio_pair(int* pos, unsigned char on_id, unsigned char second_id, unsigned char off_id, bool powered,
                const display& a, const display& b)
{
  if (!powered) {
    UTIL_cirrus_build4(pos, off_id, none, none, none);
    UTIL_cirrus_build4(pos, none, none, none, none);
    return;
  }
  auto bytes = [](const display& d, int k) {
    return static_cast<unsigned char>(k == 0 ? d.T * 16 + d.H : k == 1 ? d.C * 16 + d.D : d.U * 16 + d.m);
  };
  UTIL_cirrus_build4(pos, on_id, bytes(a, 0), bytes(a, 1), bytes(a, 2));
  UTIL_cirrus_build4(pos, second_id, bytes(b, 0), bytes(b, 1), bytes(b, 2));
}

// Gives the reciprocal of the bearing as a whole number from 1 to 360, with north as 360 and not
// 0: 270 becomes 450 and then 90, and 180 becomes 360.
int radial(float bearing)
{
  int r = static_cast<int>(bearing + 180.0f);
  while (r > 360) r -= 360;
  while (r < 1) r += 360;
  return r;
}

unsigned char autopilot_mode_byte(bool testing)
{
  const veh_class& v = veh[0];
  const bool fd = v.acf_has_SC_fd || v.acf_has_DC_fd;
  const int lat = otto.heading_mode, vert = otto.altitude_mode;
  // An armed lateral mode is not yet flown, so its bits blink with the flash phase, while heading
  // mode 2 lights them steadily. With heading mode 1 and both hnav and approach armed, the byte
  // alternates between 0x13 and 0x10, apart from other modes.
  const bool armed = otto.hnav_armed && lat != 2;
  unsigned char b = 0;
  if (otto.autopilot_mode >= 1 && !broken(110) && fd) b |= 0x40;
  if (vert == 6) b |= 0x20;
  if (lat == 1) b |= 0x10;
  if (vert == 8) b |= 0x04;
  if (otto.backcourse_on && (otto.hnav_armed || lat == 2)) b |= 0x08;
  if (lat == 2 || (armed && !flash)) b |= 0x02;
  if (otto.approach_armed && (lat == 2 || (armed && !flash))) b |= 0x01;
  return testing ? 0x7F : b;
}

// Without a flight director there is nothing between off and the servos.
void autopilot_off()
{
  otto.autopilot_mode = 0;
  otto.clear_modes();
  otto.flight_director_pitch = otto.flight_director_roll = 0.0f;
  // Set far in the past so that the tests in annunciators against the disconnect time fail, and
  // this switch-off brings no blinking lamp and no tone.
  otto.disconnect_time = -999.0f;
}

// Adds exactly one group, whose first byte tells the case: 0xA8 with the lamp lit, 0xAA for mode
// bits alone, 0xB6 for neither. It also advances the flash phase that autopilot_mode_byte reads,
// so the phase moves only when an image is built.
void annunciators(int* pos)
{
  const float now = xtim.total_running_time;
  if (now > last_flash_time + flash_sec) {
    flash = !flash;
    last_flash_time = now;
    // The glass-cockpit set sounds its own alerts.
    if ((now < otto.ann_test_until + tone_sec || now < otto.disconnect_time + tone_sec) && !hard.eq_G1000)
      soun.SOUND_set(sound_slot_annunciator_tone, 1.0f, 1.0f);
  }
  const bool testing = now < otto.ann_test_until;
  bool lamp = otto.autopilot_mode > 1 && !broken(112) && !otto.control_wheel_steering;
  // When not steadily lit, the lamp blinks until 8 seconds after the test ends or 4 seconds after
  // a disconnect.
  if (!lamp) lamp = flash && (now < otto.ann_test_until + 8.0f || now < otto.disconnect_time + 4.0f);
  // Lamp and mode byte are taken before autopilot_off can run, so what that call changes appears
  // from the next image on.
  const unsigned char b = autopilot_mode_byte(testing);
  const veh_class& v = veh[0];
  if (!v.acf_has_SC_fd && !v.acf_has_DC_fd && otto.autopilot_mode != 2) autopilot_off();
  if (lamp) UTIL_cirrus_build4(pos, 0xA8, b, none, none);
  else if (b) UTIL_cirrus_build4(pos, 0xAA, b, none, none);
  else UTIL_cirrus_build4(pos, 0xB6, none, none, none);
}

void transponder_group(int* pos)
{
  const flt_class& f = flt[0];
  if (f.transponder_mode == 0 || broken(66)) {
    // The final 0 is a real byte and is sent, unlike the filler before it.
    UTIL_cirrus_build4(pos, 0xB7, none, none, 0);
    return;
  }
  const int c = f.transponder_code;
  // Packs the code two digits to a byte, so 1234 goes out as 0x12 and 0x34.
  UTIL_cirrus_build4(pos, 0xC7, static_cast<unsigned char>((c / 1000 % 10) * 16 + c / 100 % 10),
                     static_cast<unsigned char>((c / 10 % 10) * 16 + c % 10), f.transponder_brightness > 0.5f ? 0xE0 : 0);
}

unsigned char gear_lamps()
{
  const veh_class& v = veh[0];
  if (!v.acf_gear_retract || broken(89)) return 0;
  // A set with no leg keeps these starting values, counts as up and leaves its lamps dark.
  bool up[3] = {true, true, true}, down[3] = {false, false, false};  // centre, left, right
  for (int g = 0; g < veh_gears && g < static_cast<int>(v.gear.size()); ++g) {
    const veh_gear_class& leg = v.gear[static_cast<size_t>(g)];
    if (leg.gear_type == 0) continue;
    int set = -1;
    if (leg.steerdeg_lospeed <= 0.01f) set = 0;
    else if (leg.gear_x > 0.01f) set = 2;
    else if (leg.gear_x < -0.01f) set = 1;
    if (set < 0) continue;
    const float dep = v.acf_gear_deploy[g];
    up[set] = dep < 0.01f;
    down[set] = dep > 0.99f;
  }
  // Each set has a bit for in transit, meaning neither up nor down, and one for down. A left leg
  // at 0.5 gives 0x08, at 1.0 gives 0x04, and at 0 gives neither.
  unsigned char b = 0;
  if (!up[2] && !down[2]) b |= 0x20;
  if (down[2]) b |= 0x10;
  if (!up[1] && !down[1]) b |= 0x08;
  if (down[1]) b |= 0x04;
  if (!up[0] && !down[0]) b |= 0x02;
  if (down[0]) b |= 0x01;
  return b;
}

void trim_motor(int* pos)
{
  const float now = xtim.total_running_time;
  unsigned char want = '-';
  if (joys.eq_pfc_elev_trim && otto.trim_in_motion && now > next_act_time) {
    // The 0.04 band stops the motor from hunting: with trim at 0.30 it runs up from a pote_trim of
    // 0.20, but rests at 0.27.
    const float trim = flt[0].elv_trim;
    want = trim > pote_trim + 0.04f ? 'U' : trim < pote_trim - 0.04f ? 'D' : '-';
  }
  if (want == act_state) {
    // A filler group holds the place and sends nothing. It also replaces the last command in the
    // old image, so the same command can be sent again later.
    UTIL_cirrus_build4(pos, none, none, none, none);
    return;
  }
  act_state = want;
  UTIL_cirrus_build4(pos, 0xAB, want == 'U' ? 1 : want == 'D' ? 2 : 0, none, none);
  // After a stop the wanted state stays '-' until this time, so the motor can't restart for 2
  // seconds.
  if (want == '-') next_act_time = now + motor_rest_sec;
}

unsigned char flap_state()
{
  if (broken(81)) return 0;
  const flt_class& f = flt[0];
  const veh_class& v = veh[0];
  const int n = std::clamp(v.acf_flap_detents, 0, veh_flap_detent_slots - 1);
  const float p0 = v.acf_flap1_dn[0], p1 = v.acf_flap1_dn[std::min(1, n)], pn = v.acf_flap1_dn[n];
  // The first detent as a fraction of full travel: angles of 0, 10 and 30 degrees for start, first
  // and last give 0.33. Equal start and end angles would divide by zero, so they give 0.5.
  const float r = pn == p0 ? 0.5f : std::clamp((p1 - p0) / (pn - p0), 0.0f, 1.0f);
  // Tested first, so moving flaps report 4 even while they pass a detent.
  if (std::fabs(f.flaprqst - f.flap_handle_deploy_ratio) > 0.01f) return 4;
  if (std::fabs(f.flaprat - r) < 0.01f) return 2;
  if (std::fabs(f.flaprat - 1.0f) < 0.01f) return 1;
  return 0;
}

}  // namespace

void UTIL_cirrus_build4(int* position, unsigned char a, unsigned char b, unsigned char c, unsigned char d)
{
  // On overflow the position does not move, so nothing is written past the buffer.
  if (*position > group_limit) {
    __MACIBM_alert(0, "UTIL_cirrus_build4 overflow!", "", "", "", t_crash, "RozIvoVuzo/pfc", 1086);
    return;
  }
  unsigned char* p = XBYT_PFC_new + *position;
  p[0] = a, p[1] = b, p[2] = c, p[3] = d;
  *position += 4;
}

// Expects a multiple of 4. A changed group is sent whole, less its filler: 0xA8, 0x13, none, none
// goes out as two bytes.
void UTIL_cirrus_send(int length)
{
  int out = 0;
  for (int g = 0; g < length; g += 4) {
    if (std::memcmp(XBYT_PFC_new + g, XBYT_PFC_old + g, 4) == 0) continue;
    for (int k = 0; k < 4; ++k)
      if (XBYT_PFC_new[g + k] != none) XBYT_PFC_res[out++] = XBYT_PFC_new[g + k];
  }
  std::memcpy(XBYT_PFC_old, XBYT_PFC_new, static_cast<size_t>(length));
  if (out > 0) send_byt_to_com(XBYT_PFC_res, out, hard_kind_pfc);
}

// Adds 18 groups, 72 bytes, in a fixed order. Building has side effects: it moves the flash phase
// and records the trim command as given, so an image that is built but not sent loses that
// command.
int pfc_build_image()
{
  int pos = 0;
  const flt_class& f = flt[0];
  const int* const pw_nav = f.radio_power[0];
  const int* const pw_com = f.radio_power[1];
  const int m1 = navi.marker_lit[0], m2 = navi.marker_lit[1], m3 = navi.marker_lit[2];
  // One marker shows at a time; the first lit in this order wins.
  UTIL_cirrus_build4(&pos, m1 ? 0xA2 : m2 ? 0xA1 : m3 ? 0xA4 : 0xA0, none, none, none);
  annunciators(&pos);

  auto nav_second = [](int r, int show) {
    return show ? digits(radial(navi.nav_bearing_deg_mag[r]), 0) : digits(navi.nav_freq[r * 2 + 1], 4);
  };
  radio_pair(&pos, 0xC1, 0xD1, 0xB1, pw_nav[0], digits(navi.nav_freq[0], 4), nav_second(0, show_rad1));
  radio_pair(&pos, 0xC3, 0xD3, 0xB3, pw_nav[1], digits(navi.nav_freq[2], 4), nav_second(1, show_rad2));
  radio_pair(&pos, 0xC0, 0xD0, 0xB0, pw_com[0], digits(f.com_freq[0], 4), digits(f.com_freq[1], 4));
  radio_pair(&pos, 0xC2, 0xD2, 0xB2, pw_com[1], digits(f.com_freq[2], 4), digits(f.com_freq[3], 4));

  // Scaling by 100 puts a three-digit frequency in T, H and C: 350 becomes 35000. The last two
  // digits are then replaced by codes for the bfo and ant switches.
  display adf_a = digits(navi.adf_freq[0] * 100, 0);
  adf_a.D = 15;
  if (!adf_bfo && !adf_ant) adf_a.U = 15, adf_a.m = 6;
  if (!adf_bfo && adf_ant) adf_a.U = 2, adf_a.m = 0;
  if (adf_bfo && !adf_ant) adf_a.U = 4, adf_a.m = 6;
  if (adf_bfo && adf_ant) adf_a.U = 6, adf_a.m = 0;
  display adf_b = adf_timer_showing ? digits(static_cast<int>(adf_timer_sec), 0) : digits(navi.adf_freq[1] * 100, 0);
  if (!adf_timer_showing) adf_b.D = adf_b.U = 15;
  radio_pair(&pos, 0xC5, 0xD5, 0xB5, pw_nav[2], adf_a, adf_b);

  const int rx = navi.dme_mode == 0 ? (navi.dme_source == 1 ? navi_nav2 : navi_nav1) : navi_dme;
  // Tenths in the top three digits: 12.34 becomes 123, then 12300, and D and U are overwritten
  // below.
  display dme_a = digits(std::clamp(static_cast<int>(navi.nav1_dme_dist_m[rx] * 10.0f), 0, 999) * 100, 2);
  if (navi.dme_mode == 1) dme_a.D = 2, dme_a.U = 2;
  else dme_a.D = 0, dme_a.U = 4;
  // Outside mode 1, speed fills three digits and time two: 123 and 45 show as 12345. The clamps
  // keep one from running into the other.
  const display dme_b =
      navi.dme_mode == 1 ? digits(navi.dme_freq[0], 4)
                         : digits(std::clamp(static_cast<int>(navi.nav1_dme_speed_kts[rx]), 0, 999) * 100 +
                                      std::clamp(static_cast<int>(navi.nav1_dme_time_secs[rx]), 0, 99), 4);
  radio_pair(&pos, 0xC4, 0xD4, 0xB4, pw_nav[6], dme_a, dme_b);

  transponder_group(&pos);
  UTIL_cirrus_build4(&pos, 0xA9, gear_lamps(), none, none);
  trim_motor(&pos);
  UTIL_cirrus_build4(&pos, 0xAD, flap_state(), none, none);
  return pos;
}

const unsigned char* pfc_image() { return XBYT_PFC_new; }

void UTIL_cirrus_update()
{
  // The builders index element 0 of both without checking.
  if (flt.empty() || veh.empty()) return;
  if (adf_timer_running) {
    adf_timer_sec += xtim.frame_period;
    if (adf_timer_sec > 99999.0f) adf_timer_sec -= 99999.0f;
    if (adf_timer_sec < 0.0f) adf_timer_sec += 99999.0f;
  }
  const float now = xtim.total_running_time;
  if ((joys.eq_pfc_avio || joys.eq_pfc_centercon) && xtim.real_tick[tick_0_05s]) {
    // A request at time 10 sends the reset group from 10.5 and images from 12.5. An image stream
    // already running goes on until the reset group is sent.
    if (panel_reqst_reset) {
      panel_reqst_reset = 0;
      panel_ready_reset = 1;
      panel_times_reset = now + reset_wait_sec;
    }
    if (panel_ready_reset && now >= panel_times_reset) {
      panel_ready_reset = 0;
      panel_ready_full = 1;
      panel_times_full = now + full_wait_sec;
      // With the old image zeroed, each group of the next image differs from it, since none is all
      // zero, and the panel gets its full state after the reset.
      std::memset(XBYT_PFC_old, 0, sizeof XBYT_PFC_old);
      std::memset(XBYT_PFC_new, 0, sizeof XBYT_PFC_new);
      std::memset(XBYT_PFC_res, 0, sizeof XBYT_PFC_res);
      int pos = 0;
      UTIL_cirrus_build4(&pos, 0x78, 0xFA, none, none);
      UTIL_cirrus_send(pos);
    } else if (panel_ready_full && now >= panel_times_full) {
      const int pos = pfc_build_image();
      // A wrong length means a builder added too many or too few groups, which would shift all the
      // later ones.
      if (pos != pfc_image_bytes) {
        char line[64];
        std::snprintf(line, sizeof line, "actually sending %8.0f", static_cast<double>(pos));
        __MACIBM_alert(0, "Not sending the right amount of PFC data!", line, "", "", t_crash, "RozIvoVuzo/pfc", 1354);
        return;
      }
      UTIL_cirrus_send(pfc_image_bytes);
    }
  }
  // These run on each call, outside the tick and panel checks above.
  pfc_input_step();
  UTIL_cirrus_axis();
  pfc_trim_step();
}
