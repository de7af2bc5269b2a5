/*
 * Turns messages from the console's radio, transponder, knob and GPS heads into changes of
 * frequencies, courses, bugs and flight-plan entries. pfc_radio_heads picks the head from the id
 * and takes the direction from its high nibble, F for down and E for the opposite; the value then
 * names the key or knob. The COM, NAV and ADF heads tune the standby frequency, and a separate key
 * swaps it with the active one. Their swaps and on/off keys go through dif_press, while tuning
 * steps do not, so quick clicks all count.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "fm/flt.h"
#include "hardware/pfc.h"
#include "input/joys.h"
#include "sim/fms_plan.h"
#include "sim/xtim.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "systems/xgps.h"
#include "utl/geoid.h"
#include "veh/veh.h"

namespace {

constexpr int fms_lat_lon_type = 28;
constexpr int row_nav = 0, row_com = 1;        // radio power rows
constexpr int place_adf1 = 2, place_gps = 4, place_dme = 6;  // places of row 0
constexpr int audio_nav1 = 0, audio_adf1 = 2, audio_com1 = 4;
constexpr int flip_nav1 = 0, flip_adf1 = 4;

int has_box2 = 0;

void toggle(int& v) { v = v ? 0 : 1; }
// Corrects by one turn only, which is enough for steps of a few degrees from a value already in
// range: 359 + 3 becomes 2.
float wrap360(float v) { return v < 0.0f ? v + 360.0f : v >= 360.0f ? v - 360.0f : v; }

// Hundredths of a COM channel skip the values no 25 kHz channel uses.
int com_snap(int h)
{
  // Valid last digits are 0, 2, 5 and 7. The others move to a neighbour: 23 becomes 22 and 24
  // becomes 25.
  const int d = h % 10;
  if (d == 1 || d == 3 || d == 6 || d == 8) --h;
  if (d == 4 || d == 9) ++h;
  // Rounding 99 up gives 100, which has to come back as 0 so that it does not spill into the MHz.
  return (h % 100 + 100) % 100;
}
// Gives the nearest 50 kHz channel, with 98 rounding to 100 and so to 0.
int round5(int h) { return (static_cast<int>(std::lround(h / 5.0)) * 5) % 100; }

// A frequency in 10 kHz units split into MHz and hundredths.
void step_mhz(int& freq, int step, int lo, int hi, bool com)
{
  int mhz = freq / 100, h = freq % 100;
  mhz += step;
  // Passing one end of the band continues at the other and keeps the hundredths: 136.50 stepped up
  // becomes 118.50.
  if (mhz > hi) mhz = lo;
  if (mhz < lo) mhz = hi;
  h = com ? com_snap(h) : round5(h);
  freq = mhz * 100 + h;
}
void step_hundredths(int& freq, int step, bool com)
{
  const int mhz = freq / 100;
  // The remainder of a negative number is negative in C++, hence the second one. The MHz never
  // change here: 118.00 stepped down gives 98, snapped to 97, so 118.97.
  int h = ((freq % 100 + step) % 100 + 100) % 100;
  h = com ? com_snap(h) : round5(h);
  freq = mhz * 100 + h;
}

void swap(int& a, int& b) { std::swap(a, b); }

// COM 1 or 2 with its NAV power partner (index 0 or 1).
void com_head(int r, bool down, unsigned char value)
{
  flt_class& f = flt[0];
  // Active and standby frequencies alternate in the array, so COM 2 uses entries 2 and 3.
  int& standby = f.com_freq[r * 2 + 1];
  switch (value) {
    case 0:
      if (dif_press()) {
        toggle(f.radio_power[row_nav][r]);
        // COM power is copied from NAV instead of being toggled itself, so the pair agrees
        // afterwards even if it differed before.
        f.radio_power[row_com][r] = f.radio_power[row_nav][r];
      }
      break;
    case 1:
      if (dif_press()) swap(f.com_freq[r * 2], standby);
      break;
    case 2:
      if (dif_press()) toggle(navi.audio_selection[audio_com1 + r]);
      break;
    case 3: step_mhz(standby, down ? -1 : 1, 118, 136, true); break;
    // Steps of 2 followed by the snap visit every 25 kHz channel: 00, 02, 05, 07, 10.
    case 4: step_hundredths(standby, down ? -2 : 2, true); break;
    default: break;
  }
}

void nav_head(int r, bool down, unsigned char value)
{
  int& standby = navi.nav_freq[r * 2 + 1];
  switch (value) {
    case 0:
      if (dif_press()) toggle(r == 0 ? show_rad1 : show_rad2);
      break;
    case 1:
      if (dif_press()) {
        swap(navi.nav_freq[r * 2], standby);
        // The flip flag changes together with the frequencies, so the two must stay under the same
        // gate.
        toggle(navi.standby_flip[flip_nav1 + r]);
      }
      break;
    case 2:
      if (dif_press()) toggle(navi.audio_selection[audio_nav1 + r]);
      break;
    case 3: step_mhz(standby, down ? -1 : 1, 108, 117, false); break;
    case 4: step_hundredths(standby, down ? -5 : 5, false); break;
    default: break;
  }
}

void adf_head(bool down, unsigned char value)
{
  int& standby = navi.adf_freq[1];
  auto step = [&](int s) {
    // The value stays within 0 to 999, so 995 stepped up by 10 becomes 5. Tuning also takes the
    // timer off the display.
    standby = ((standby + s) % 1000 + 1000) % 1000;
    adf_timer_showing = 0;
  };
  switch (value) {
    case 0: if (dif_press()) toggle(flt[0].radio_power[row_nav][place_adf1]); break;
    case 1:
      if (dif_press()) {
        swap(navi.adf_freq[0], standby);
        toggle(navi.standby_flip[flip_adf1]);
      }
      break;
    case 2: if (dif_press()) toggle(navi.audio_selection[audio_adf1]); break;
    case 3: step(down ? -10 : 10); break;
    case 4: step(down ? -1 : 1); break;
    // Keys 5 to 8 act on the down message alone; otherwise the opposite message with the same
    // value could undo the toggle.
    case 5: if (down && dif_press()) toggle(adf_ant); break;
    case 6: if (down && dif_press()) toggle(adf_bfo); break;
    case 7:
      if (down && dif_press()) {
        adf_timer_showing = 1;
        toggle(adf_timer_running);
      }
      break;
    case 8:
      // Clears the time without stopping a running timer; key 7 starts and stops it without
      // clearing.
      if (down) adf_timer_sec = 0.0f, adf_timer_showing = 1;
      break;
    default: break;
  }
}

void transponder(bool down, unsigned char value)
{
  flt_class& f = flt[0];
  if (value <= 4 && down) {
    f.transponder_mode = value;
    return;
  }
  if (value >= 5 && value <= 8) {
    const int place[] = {1000, 100, 10, 1};
    const int p = place[value - 5];
    // Digits are octal and turn without a carry. With code 1270, value 7 picks the tens; one step
    // up takes 7 to 0 and adds (0 - 7) * 10, giving 1200.
    const int digit = f.transponder_code / p % 10;
    const int next = ((digit + (down ? -1 : 1)) % 8 + 8) % 8;
    f.transponder_code += (next - digit) * p;
  } else if (value == 9 && down) {
    pfc_press("sim/transponder/transponder_ident");
  }
}

int side_of_cockpit() { return navi.instrument_side == 1 ? 1 : 0; }

// The OBS the HSI of a side shows: NAV 1, NAV 2, or the HSI's own for the GPS.
float& hsi_obs(int side)
{
  const int src = navi.hsi_selector[side_of_cockpit()];
  // Selector values other than 0 and 1 use the third course, including the 4 that gps_box sets.
  // The result is a reference, so the knob turns the stored course itself.
  return navi.obs_course[side][src == 0 ? 0 : src == 1 ? 1 : 2];
}

float wrap180(float v) { return v < -180.0f ? v + 360.0f : v > 180.0f ? v - 360.0f : v; }

void knob(bool down, unsigned char value)
{
  const float f = down ? -1.0f : 1.0f;
  if (value == 0x60 || value == 0x61) {
    // The argument is in frames, as in pfc_switches: a click is worth 0.01 s, half a frame at a
    // 0.02 s period. This test must precede the mask below, which rejects 0x60 and 0x61.
    if (!flt.empty()) flt[0].move_ptch_trim(f * 0.01f / std::max(xtim.frame_period, 1e-4f));
    return;
  }
  if ((value & 0xC0) != 0 || (value & 0x0F) > 5) return;
  // Bit 0x20 marks the second box, 0x10 a fast turn, and the low four bits name the knob: 0x12 is
  // a fast turn of the heading bug.
  const int box = value & 0x20 ? 2 : 1;
  const bool fast = (value & 0x10) != 0;
  const int which = value & 0x0F;
  if (box == 2) has_box2 = 1;
  const int sides = has_box2 ? 2 : 1;
  for (int side = 0; side < sides; ++side) {
    switch (which) {
      case 0: {
        float& card = navi.adf_cardinal_dir[side][0];
        // This knob does two jobs at once: it turns the ADF card against its own direction and
        // moves the radio altimeter minimum with it.
        card = wrap360(card - f * (fast ? 2.0f : 1.0f));
        float& bug = side == 0 ? navi.radio_altimeter_minimum : navi.radio_altimeter_bug_ft_copilot;
        bug = std::clamp(bug + f * (fast ? 10.0f : 5.0f), 0.0f, 2500.0f);
        break;
      }
      case 1:
        if (!veh.empty() && veh[0].acf_has_hsi) {
          float& obs = hsi_obs(side);
          obs = wrap360(obs + f * (fast ? 2.0f : 1.0f));
        } else {
          // Without an HSI the same knob corrects the directional gyro by changing its drift.
          float& drift = side == 0 ? indi.dg_drift_vac_deg : indi.dg_drift_vac2_deg;
          drift = wrap180(drift - f * (fast ? 2.0f : 1.0f));
        }
        break;
      case 2: {
        float& bug = side == 0 ? otto.heading_mag : otto.heading_mag2;
        bug = wrap360(bug + f * (fast ? 3.0f : 1.0f));
        break;
      }
      case 3: {
        float& baro = side == 0 ? indi.baro_set_in_hg_pilot : indi.baro_set_in_hg_copilot;
        baro = std::clamp(baro + f * (fast ? 0.01f : 0.005f), 0.0f, 35.0f);
        break;
      }
      case 4:
      case 5: {
        float& obs = navi.obs_course[side][which - 4];
        obs = wrap360(obs + f * (fast ? 2.0f : 1.0f));
        break;
      }
      default: break;
    }
  }
}

void dme_head(bool down, unsigned char value)
{
  flt_class& f = flt[0];
  if (down) {
    if (value == 7) navi.dme_mode = 0;
    if (value == 8) navi.dme_mode = 1;
    if (value == 1) navi.dme_mode = 2;
    if (value == 0) f.radio_power[row_nav][place_dme] = 0;
    // Choosing a source also switches the DME on, with 5 for source 0 and 6 for source 1; value 0
    // is what turns it off.
    if (value == 5 || value == 6) {
      f.radio_power[row_nav][place_dme] = 1;
      navi.dme_source = value - 5;
    }
  }
  // The DME has no standby here, so tuning changes the frequency in use.
  if (value == 3) step_mhz(navi.dme_freq[0], down ? -1 : 1, 108, 117, false);
  if (value == 4) step_hundredths(navi.dme_freq[0], down ? -5 : 5, false);
  if (value == 9) navi.rmi_selector[side_of_cockpit()] = down ? 1 : 0;
}

int type_sel = 0;

// A direct-to point where the aircraft will be in 30 s, named by its coordinates.
void direct_ahead()
{
  const flt_class& f = flt[0];
  const float k = geoid.deg_per_mtr;
  // Local z grows southward, hence the minus: flying north at 100 m/s, local_vz is -100 and the
  // point lies 3000 m further north.
  const float lat = f.lat_deg - f.local_vz * 30.0f * k;
  // Degrees of longitude shrink towards the poles, so the eastward distance is divided by the
  // cosine of the latitude, taken in radians.
  const float lon = f.lon_deg + f.local_vx * 30.0f * k / std::cos(f.lat_deg * 0.017453292f);
  xfms_class& plan = xfms[std::clamp(xgps[0].fms_index, 0, fms_plan_count - 1)];
  // The plan's current destination entry is overwritten, not pushed back; the clamps keep both
  // indexes inside their arrays.
  const int d = std::clamp(plan.dest_entry, 0, fms_entry_count - 1);
  char name[32];
  // Signs and leading zeros keep the usual width fixed, as in "+47.500 +008.250".
  std::snprintf(name, sizeof name, "%+07.3f %+08.3f", static_cast<double>(lat), static_cast<double>(lon));
  plan.fms_type[d] = plan.fms_found_type[d] = fms_lat_lon_type;
  plan.fms_lat[d] = lat;
  plan.fms_lon[d] = lon;
  plan.fms_ele[d] = f.ele_mtr;
  fms_set_text(plan.fms_id[d], name);
  fms_set_text(plan.fms_name[d], name);
}

// Lands on a whole hundred even from an odd start: 5230 stepped up makes 5330, which rounds to
// 5300.
float step_hundred(float v, float step) { return std::round((v + step) / 100.0f) * 100.0f; }

// The GPS box, or the jet console's speed and altimeter knobs, and the
// altitude and vertical-speed knobs both have.
void gps_box(bool down, unsigned char value)
{
  const float s = down ? -1.0f : 1.0f;
  if (!joys.eq_pfc_centercon) {
    if (down && value == 0) toggle(flt[0].radio_power[row_nav][place_gps]);
    if (down && value == 1) {
      int& src = navi.hsi_selector[side_of_cockpit()];
      // Any source other than 0 goes back to 0, so the key is a switch between NAV 1 and the GPS.
      src = src == 0 ? 4 : 0;
    }
    if (down && value == 7) direct_ahead();
    if (down && value == 10) {
      static const char* const modes[4] = {"sim/GPS/mode_airport", "sim/GPS/mode_VOR", "sim/GPS/mode_NDB",
                                           "sim/GPS/mode_waypoint"};
      // Advanced before use, so the first press selects the VOR page and the fourth the airport
      // page.
      type_sel = (type_sel + 1) % 4;
      pfc_press(modes[type_sel]);
    }
    if (value == 0x0B) pfc_press(down ? "sim/GPS/coarse_select_down" : "sim/GPS/coarse_select_up");
    if (value == 0x0C) pfc_press(down ? "sim/GPS/fine_select_up" : "sim/GPS/fine_select_down");
  } else {
    const bool mach = otto.airspeed_is_mach != 0;
    // With the centre console fitted, 0x0B and 0x0C are the coarse and fine speed knobs, and their
    // step depends on whether the target is a Mach number.
    if (value == 0x0B) otto.airspeed += s * (mach ? 0.1f : 10.0f);
    if (value == 0x0C) otto.airspeed += s * (mach ? 0.01f : 1.0f);
    if (down && value == 0x0A) indi.baro_set_in_hg_pilot = indi_baro_standard_in_hg;
  }
  if (value == 0x0F) otto.altitude = step_hundred(otto.altitude, 100.0f * s);
  if (value == 0x10) otto.vertical_velocity = step_hundred(otto.vertical_velocity, 100.0f * s);
}

}  // namespace

void pfc_radio_heads(unsigned char id, unsigned char value)
{
  // The heads use flt[0] without a test of their own and rely on pfc_switches having returned
  // early when there is no aircraft.
  const bool down = (id & 0xF0) == 0xF0;
  switch (id) {
    case 0xF0: case 0xE0: com_head(0, down, value); break;
    case 0xF2: case 0xE2: com_head(1, down, value); break;
    case 0xF1: case 0xE1: nav_head(0, down, value); break;
    case 0xF3: case 0xE3: nav_head(1, down, value); break;
    case 0xF5: case 0xE5: adf_head(down, value); break;
    case 0x94:
      if (value <= 4) flt[0].transponder_mode = value;
      break;
    case 0xF7: case 0xE7: transponder(down, value); break;
    case 0xF4: case 0xE4: dme_head(down, value); break;
    case 0xF8: case 0xE8: knob(down, value); break;
    // Id 0xF9 also brings the values 0x0D and 0x0E that pfc_autopilot acts on; gps_box passes over
    // those two.
    case 0xF9: case 0xE9: gps_box(down, value); break;
    default: break;
  }
}

