/*
 * Translates the autopilot's state into the mode codes, colours and command angles of two byte
 * records, and takes the autopilot down when equipment it needs has failed. The mode codes are
 * worked out first, and on the way armed modes are cleared and fallback commands pressed, so
 * building the records also changes the autopilot. A lost mode opens a timed window, which the
 * colour step then reads in the same call. The previous codes, the last station identifier and the
 * flash deadlines persist between calls.
 */
#include "hardware/g1000_afcs.h"

#include <cmath>
#include <cstring>
#include <string>

#include "cmnd/cmnd.h"
#include "cmnd/cmnd_keystroke.h"
#include "fm/flt.h"
#include "hardware/g1000_state.h"
#include "hardware/g1000_wire.h"
#include "hardware/hard.h"
#include "sim/xtim.h"
#include "sound/soun.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "systems/otto_inputs.h"
#include "systems/indi.h"

namespace {

constexpr float mode_window_sec = 10.0f;
constexpr float flash_sec = 5.0f;
constexpr float no_window = -999.9f;
constexpr float to_bam32 = 11930465.0f;  // degrees to 32-bit binary-angle units
constexpr int src_nav1 = 0, src_nav2 = 1, src_gps1 = 4, src_gps2 = 5;
enum failure : int {
  f_adc = 200, f_servos = 112, f_computer = 110, f_airspeed = 202, f_ahrs = 199, f_gia2 = 198, f_gia1 = 197,
  f_magnetometer = 204, f_gps1 = 60, f_gps2 = 61, f_vvi = 205, f_altimeter = 203, f_glideslope = 64,
  f_yaw_damper = 115,
};

bool works(int n) { return g1000.working[n] != 0; }
bool powered_failed(int n) { return flt[0].broken(1, n, 0) != 0; }
void press(const char* path) { CMND_press_once(cmnd.get_cmnd_by_name(path)); }
bool loc_type(int t) { return t == 4 || t == 5 || t == 10; }

int prev_lateral = 0, prev_vertical = 0;
std::string nav_id;
float flash_until[2] = {};

void silence_servos()
{
  soun.SOUND_set(sound_slot_autopilot_fail, 0.0f, 0.0f);
  soun.SOUND_set(sound_slot_autopilot_disco, 0.0f, 0.0f);
  otto.autothrottle_enabled = 0;
}

// The status code reads 3 for as long as this stamp stays above -999.
void raise_disconnect() { otto.disconnect_time = xtim.total_running_time; }

int hsi_source() { return navi.hsi_selector[navi.instrument_side == 1 ? 1 : 0]; }

// Any other selector value gives -1, which callers must test before indexing the receiver arrays.
int source_receiver(int src)
{
  if (src == src_nav1) return navi_nav1;
  if (src == src_nav2) return navi_nav2;
  if (src == src_gps1) return navi_gps1;
  if (src == src_gps2) return navi_gps2;
  return -1;
}

// The identifier of what the HSI's source receives, empty for none.
std::string source_id()
{
  const int rx = source_receiver(hsi_source());
  const char* id = rx >= 0 && rx < navi_navaids ? navi.navaid_id[rx] : "";
  // The length is bounded, so the read ends after navi_id_chars characters even if no terminator
  // is met.
  return std::string(id, strnlen(id, navi_id_chars));
}

struct codes {
  int lat_armed = 0, lat_active = 0, vert_armed = 0, gp_armed = 0, vert_active = 0;
};

// Call this only while the autopilot is on, because it writes to otto and presses commands as well
// as returning codes. An active code still 0 at the end counts as a lost mode and triggers the
// fallback for that axis.
codes afcs_codes()
{
  codes c;
  const int src = hsi_source();
  const int rx = source_receiver(src);
  const int T = rx >= 0 ? navi.nav_type[rx] : 0;
  const bool nav_src = src == src_nav1 || src == src_nav2, gps_src = src == src_gps1 || src == src_gps2;
  // S means the selected source can give vertical guidance: a radio by its station type, a GPS
  // only with type 21 and its glideslope flag set.
  const bool S = (nav_src && (T == 6 || T == 10)) || (gps_src && T == 21 && navi.gps_has_glideslope);
  const bool key = g1000.approach_key != 0, gps_app = g1000.gps_app_flag != 0;
  const bool bc = otto.backcourse_on != 0;

  // For a localizer type such as 4 this gives 5, or 6 with the back course on. A type outside the
  // three groups arms nothing.
  if (otto.hnav_armed) c.lat_armed = T == 21 ? 4 : T == 3 ? 7 : loc_type(T) ? (bc ? 6 : 5) : 0;
  switch (otto.heading_mode) {
    case 0: c.lat_active = 1; break;
    case 1: c.lat_active = 2; break;
    case 10: c.lat_active = 11; break;
    case 2: c.lat_active = T == 21 ? 6 : T == 3 ? 9 : loc_type(T) ? (bc ? 8 : 7) : 0; break;
    default: break;
  }
  // The approach key swaps the plain codes for their approach forms: 7 to 3 and 9 to 5 on type 3,
  // 5 to 2 and 7 to 4 on a localizer. Back-course codes 6 and 8 match no test and stay as they
  // are.
  if (key && !gps_app) {
    if (c.lat_armed == 7 && T == 3) c.lat_armed = 3;
    else if (c.lat_armed == 5 && loc_type(T)) c.lat_armed = 2;
    if (c.lat_active == 9 && T == 3) c.lat_active = 5;
    else if (c.lat_active == 7 && loc_type(T)) c.lat_active = 4;
  }
  if (key && gps_app) {
    if (c.lat_armed == 4 && T == 21) c.lat_armed = 1;
    if (c.lat_active == 6 && T == 21) c.lat_active = 3;
  }

  // The glideslope stays armed only on a source that can give one.
  if (!gps_app) {
    // nav_src is tested first, so the frequency index is only ever 0 or 2; a GPS source would give
    // 8 or 10.
    const bool ils = nav_src && g1000_is_ils(navi.nav_freq[src * 2]);
    if (!(ils || (gps_src && navi.gps_has_glideslope))) otto.approach_armed = 0;
    if (key && T == 3) otto.approach_armed = 0;
  } else {
    if (!(key && g1000.gps_phase > 3)) otto.approach_armed = 0;
    // Altitude mode 8 is left out, so once it is active the arming flag is not set again here.
    if (key && g1000.gps_phase > 3 && otto.altitude_mode != 8) otto.approach_armed = 1;
  }

  if (!hard.g1000_vnav) {
    c.vert_armed = otto.altitude_hold_armed ? 1 : 0;
  } else {
    // An armed altitude hold replaces code 2: with a VNAV path available and a VNAV altitude of
    // 5000 ft above a selected 4000 ft it becomes 4, otherwise 3.
    c.vert_armed = otto.vnav_armed ? 2 : 0;
    if (otto.altitude_hold_armed)
      c.vert_armed = otto.vnav_path_available && otto.altitude_vnav_ft - 1.0f > otto.altitude ? 4 : 3;
  }
  // Glide arming needs a lateral mode that is armed or tracking, and ends once altitude mode 8 has
  // taken over.
  const bool G = otto.approach_armed && !bc && (otto.hnav_armed || otto.heading_mode == 2);
  const bool glide = G && otto.altitude_mode != 8 && S;
  if (!otto.vnav_armed) {
    c.gp_armed = glide ? (gps_app ? 4 : 2) : 0;
  } else {
    // Code 3 is used here only when the vertical armed field does not already hold 2; an armed
    // glide path then overrides either result.
    c.gp_armed = c.vert_armed != 2 ? 3 : 0;
    if (glide) c.gp_armed = gps_app ? 5 : 1;
  }
  // A mode not listed keeps code 0, as does mode 9 without the VNAV option, and so falls into the
  // pitch fallback below.
  switch (otto.altitude_mode) {
    case 3: c.vert_active = 1; break;
    case 4: c.vert_active = 2; break;
    case 5: c.vert_active = 3; break;
    case 6: c.vert_active = 5; break;
    case 8: c.vert_active = gps_app ? 12 : 7; break;
    case 9: c.vert_active = hard.g1000_vnav ? 6 : 0; break;
    case 10: c.vert_active = 8; break;
    default: break;
  }

  // A lateral mode is lost when its station changes under it or its sensors fail.
  const std::string now_id = source_id();
  // The identifier is compared with the one from the previous call. The left_gps flag excuses a
  // single change and is cleared right after, so the next change counts again.
  if (otto.heading_mode == 2 && now_id != nav_id && !g1000.left_gps) c.lat_active = 0;
  nav_id = now_id;
  g1000.left_gps = 0;
  const bool no_gps = !works(f_gps1) && !works(f_gps2);
  if (!works(f_magnetometer) && otto.heading_mode != 0) c.lat_active = 0;
  if (no_gps && otto.heading_mode == 2 && src == src_gps1) c.lat_active = 0;

  const int alt = otto.altitude_mode;
  // Mode 3 is exempt, so pitch hold survives a loss of air data.
  if ((!works(f_adc) || !works(f_airspeed) || !works(f_vvi)) && alt != 3) c.vert_active = 0;
  if (!works(f_altimeter) && (alt == 6 || alt == 9)) c.vert_active = 0;
  if (!works(f_glideslope) && nav_src && alt == 8) c.vert_active = 0;
  if (no_gps && src == src_gps1 && alt == 8) c.vert_active = 0;
  // This follows the disarming above, so a source that stops giving a glideslope ends mode 8 in
  // the same call.
  if (alt == 8 && !(otto.heading_mode == 2 && otto.approach_armed)) c.vert_active = 0;

  const float now = xtim.total_running_time;
  // The window is opened here, before the colour is chosen, so the annunciation can go on showing
  // the lost mode. Each further call that finds the mode lost extends it.
  if (c.lat_active == 0) {
    press("sim/autopilot/wing_leveler");
    g1000.roll_loss_until = now + mode_window_sec;
    otto.hnav_armed = 0;
    otto.approach_armed = 0;
  }
  if (c.vert_active == 0) {
    press("sim/autopilot/pitch_sync");
    g1000.pitch_loss_until = now + mode_window_sec;
    otto.altitude_hold_armed = 0;
    otto.approach_armed = 0;
  }
  return c;
}

// The reference goes out in metric units: feet per minute and knots become metres per second, feet
// become metres. 1000 ft/min gives 5.08.
float reference_value()
{
  switch (otto.altitude_mode) {
    case 4: return otto.vertical_velocity * 0.00508f;
    case 5: return otto.airspeed * 0.5144445f;
    case 6: return otto.altitude_hold_ft * 0.3048f;
    default: return 0.0f;
  }
}

// A changed or lost mode shows in its colour for a while; a lost one keeps
// showing the mode it lost.
int mode_colour(int* code, int& prev, float loss_until, float change_until)
{
  const float now = xtim.total_running_time;
  if (now < loss_until) {
    *code = prev;
    return 4;
  }
  // The code is remembered only outside the loss window. If 7 was active when the mode was lost, 7
  // is sent with colour 4 until the window ends, instead of the 0 just computed.
  prev = *code;
  return now < change_until ? 6 : 0;
}

int yaw_damper_code()
{
  const float now = xtim.total_running_time;
  if (flt[0].yaw_damper_on && !powered_failed(f_yaw_damper) && !powered_failed(f_ahrs) && !powered_failed(f_adc)) {
    // The deadline moves on with each call while the damper works, so code 3 lasts five seconds
    // after it stops, then gives way to 0.
    flash_until[0] = now + flash_sec;
    return 1;
  }
  return now < flash_until[0] ? 3 : 0;
}

int autopilot_status_code()
{
  // The order sets the priority: a recorded disconnect hides everything else, then come engaged
  // servos, then servos held off.
  if (otto.disconnect_time > -999.0f) return 3;
  const float now = xtim.total_running_time;
  if (otto.autopilot_mode > 1 && !powered_failed(f_servos) && !otto.servos_held_off) {
    flash_until[1] = now + flash_sec;
    return 1;
  }
  if (otto.servos_held_off && otto.autopilot_mode > 0 && !powered_failed(f_computer)) return 7;
  return now < flash_until[1] ? 5 : 0;
}

}  // namespace

int g1000_class::roll_col(int* code) { return mode_colour(code, prev_lateral, roll_loss_until, roll_change_until); }
int g1000_class::ptch_col(int* code) { return mode_colour(code, prev_vertical, pitch_loss_until, pitch_change_until); }

void g1000_autopilot_disconnects()
{
  const bool engaged_lost = !works(f_adc) || !works(f_servos) || !works(f_computer) || !works(f_airspeed) ||
                            !works(f_ahrs) || !works(f_gia2) || !works(f_gia1) || flt[0].stallwarning;
  if (otto.autopilot_mode > 1 && engaged_lost) {
    otto.autopilot_mode = 1;
    silence_servos();
    raise_disconnect();
  }
  // These three also appear in the list above, so an engaged autopilot passes through both blocks
  // and ends at 0 within one call.
  if (otto.autopilot_mode > 0 && (!works(f_computer) || !works(f_ahrs) || !works(f_gia1))) {
    if (otto.autopilot_mode == 2) silence_servos();
    otto.autopilot_mode = 0;
    otto.clear_modes();
    otto.flight_director_pitch = otto.flight_director_roll = 0.0f;
    otto.servos_held_off = 0;
    otto.vnav_arm_time = 0.0f;
    raise_disconnect();
  }
}

void g1000_afcs()
{
  codes c;
  const bool off = otto.autopilot_mode < 1 || powered_failed(f_computer);
  if (!off) c = afcs_codes();
  if (off) {
    // Keeping the identifier current while off means that switching on does not look like a
    // station change. Closing the windows lets the remembered modes reset to 0.
    nav_id = source_id();
    g1000.roll_loss_until = g1000.roll_change_until = no_window;
    g1000.pitch_loss_until = g1000.pitch_change_until = no_window;
  }
  const int roll = g1000.roll_col(&c.lat_active);
  const int pitch = g1000.ptch_col(&c.vert_active);

  const float now = xtim.total_running_time;
  // Within 60 seconds of the event N holds, unless a path is available, GPS 1 is selected, the
  // pilot's altitude is above the selected one and the arming time is still ahead, all at once.
  const bool N = otto.vnav_armed && g1000.vnav_secs_to_event <= 60.0f &&
                 (!otto.vnav_path_available || hsi_source() != src_gps1 || !(indi.altitude_ft_pilot > otto.altitude) ||
                  !(otto.vnav_arm_time > now));
  const bool ahrs_down = !works(f_ahrs) || !g1000.avionics_available;
  // A failed AHRS takes precedence over the self-test shown during the timer's first 15 seconds.
  const int ahrs_test = ahrs_down ? 14 : g1000.test_timer[g1000_test_auto] < 15.0f ? 15 : 0;

  unsigned char* a = g1000.afcs;
  // Clearing first makes the bytes not set below go out as zero.
  std::memset(a, 0, sizeof g1000.afcs);
  a[4] = static_cast<unsigned char>(autopilot_status_code());
  a[5] = static_cast<unsigned char>(yaw_damper_code());
  a[6] = 1;
  a[7] = static_cast<unsigned char>(c.vert_active);
  a[8] = static_cast<unsigned char>(pitch);
  a[9] = static_cast<unsigned char>(c.vert_armed);
  a[10] = static_cast<unsigned char>(c.gp_armed);
  a[11] = static_cast<unsigned char>(c.lat_active);
  a[12] = static_cast<unsigned char>(roll);
  a[13] = static_cast<unsigned char>(c.lat_armed);
  a[14] = 1;
  a[15] = static_cast<unsigned char>(ahrs_test);
  a[18] = static_cast<unsigned char>(otto.mode_word & 0xFF);
  g1000_putf(a + 20, reference_value());
  g1000_put32(a + 24, 0x0E38E38Eu);
  a[28] = N && c.vert_armed == 2 ? 8 : 0;
  a[29] = N && c.gp_armed == 3 ? 8 : 0;

  const otto_instruments in = otto_read_instruments();
  // Outside mode 10 the command is the error from the present attitude: a director pitch of 5 with
  // the nose at 2 sends 3 degrees. The flags in bytes 1 and 2 tell which form is sent.
  const float pitch_cmd =
      otto.altitude_mode == 10 ? otto.flight_director_pitch : otto.flight_director_pitch - in.pitch_deg;
  const float roll_cmd = otto.heading_mode == 10 ? otto.flight_director_roll : otto.flight_director_roll - in.roll_deg;
  unsigned char* d = g1000.flight_director;
  std::memset(d, 0, sizeof g1000.flight_director);
  d[1] = otto.altitude_mode == 10 ? 1 : 0;
  d[2] = otto.heading_mode == 10 ? 1 : 0;
  // The signed step keeps negative angles valid: -10 degrees becomes about -119304650, sent as its
  // two's complement pattern.
  g1000_put32(d + 4, static_cast<std::uint32_t>(static_cast<std::int32_t>(pitch_cmd * to_bam32)));
  g1000_put32(d + 8, static_cast<std::uint32_t>(static_cast<std::int32_t>(roll_cmd * to_bam32)));
}
