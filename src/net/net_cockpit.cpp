// Outside cockpit hardware and the phone app setting one cockpit setting
// of the user's aircraft per message: the value comes as decimal text.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "fm/flt.h"
#include "net/net_handlers.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"

namespace {

// Digits build the number, a point starts the decimals, '-' and '+' set the
// sign wherever they stand, and every other character is skipped.
float read_decimal(const unsigned char* p, std::size_t len)
{
  float a = 0.0f;
  int decimals = 0;
  bool point = false, negative = false;
  for (std::size_t k = 0; k < len && p[k]; ++k) {
    const char c = static_cast<char>(p[k]);
    if (c >= '0' && c <= '9') {
      a = a * 10.0f + static_cast<float>(c - '0');
      if (point) ++decimals;
    } else if (c == '.') {
      point = true;
    } else if (c == '-') {
      negative = true;
    } else if (c == '+') {
      negative = false;
    }
  }
  long long scale = 1;
  for (int k = 0; k < decimals && scale < (1LL << 60) / 10; ++k) scale *= 10;
  const float v = a / static_cast<float>(scale);
  return negative ? -v : v;
}

struct cockpit_target {
  const char* label;
  float* f;
  int* i;
};

}  // namespace

// Returns true when the label is one of the cockpit labels; the value is
// then applied to the user's aircraft.
bool net_cockpit_apply(const inet_message& m)
{
  if (flt.empty()) flt.resize(flt_slots);
  flt_class& a = flt[0];
  const cockpit_target targets[] = {
      {"SBA0", &indi.baro_set_in_hg_pilot, nullptr},
      {"SBA1", &indi.baro_set_in_hg_copilot, nullptr},
      {"SHDG", &otto.heading_mag, nullptr},
      {"SVVI", &otto.vertical_velocity, nullptr},
      {"SASI", &otto.airspeed, nullptr},
      {"SALT", &otto.altitude, nullptr},
      {"SDH0", &navi.radio_altimeter_minimum, nullptr},
      {"OBS0", &navi.obs_course[0][0], nullptr},
      {"OBS1", &navi.obs_course[0][1], nullptr},
      {"OBS2", &navi.obs_course[1][0], nullptr},
      {"OBS3", &navi.obs_course[1][1], nullptr},
      {"Nfa0", nullptr, &navi.nav_freq[0]},
      {"Nfs0", nullptr, &navi.nav_freq[1]},
      {"Nfa1", nullptr, &navi.nav_freq[2]},
      {"Nfs1", nullptr, &navi.nav_freq[3]},
      {"Cfa0", nullptr, &a.com_freq[0]},
      {"Cfs0", nullptr, &a.com_freq[1]},
      {"Cfa1", nullptr, &a.com_freq[2]},
      {"Cfs1", nullptr, &a.com_freq[3]},
      {"xpdr", nullptr, &a.transponder_code},
      {"hsi0", nullptr, &navi.hsi_selector[0]},
      {"hsi1", nullptr, &navi.hsi_selector[1]},
      {"g430", nullptr, &navi.g430_input_unit},
      {"airc", nullptr, &a.sw_airc},
      {"aprA", nullptr, &a.sw_aprA},
      {"altr", nullptr, &a.remote_trim_inhibit},
      {"intr", nullptr, &a.sw_intr},
      {"fan0", nullptr, &a.fan_fore_switch},
      {"fan1", nullptr, &a.fan_aft_switch},
      {"fpu0", nullptr, &a.engn[0].fuel_pump_on},
      {"fpu1", nullptr, &a.engn[1].fuel_pump_on},
      {"fxfr", nullptr, &a.fuel_tank_transfer},
      {"cvvi", &a.cabin_vvi_set_m_msec, nullptr},
      {"calt", &a.cabin_altitude_set_m_msl, nullptr},
  };
  const float v = read_decimal(m.payload, m.len);
  for (const cockpit_target& t : targets) {
    if (std::memcmp(m.label, t.label, 4) != 0) continue;
    if (t.f) *t.f = v;
    if (t.i) *t.i = static_cast<int>(std::clamp(v, -2147483520.0f, 2147483520.0f));
    return true;
  }
  if (std::memcmp(m.label, "tele", 4) == 0) a.set_ptch_trim(v);
  else if (std::memcmp(m.label, "tail", 4) == 0) a.set_roll_trim(v);
  else if (std::memcmp(m.label, "trud", 4) == 0) a.set_hdng_trim(v);
  else return false;
  return true;
}

void handle_cockpit(const inet_message& m) { net_cockpit_apply(m); }
