/*
 * Chooses the spoken terrain and descent warnings, and applies the audio panel's selections from
 * serial frames. do_G1000_taws tries the warnings in a fixed order; the one it plays sets a hold
 * of 2 or 4 s during which it starts no other. The last height, the departure state and the
 * distance travelled live in statics between calls, so it has to run regularly to notice a
 * crossing of 500 ft.
 */
#include "hardware/g1000_taws.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "apt/apt_tables.h"
#include "fm/flt.h"
#include "hardware/serial_port.h"
#include "sim/xtim.h"
#include "sound/soun.h"
#include "systems/navi.h"
#include "systems/navi_geo.h"
#include "veh/veh.h"

namespace {

constexpr float ft_per_m = 3.28084f;
constexpr float fpm_per_mps = 196.85039f;
constexpr int audio_nav1 = 0, audio_nav2 = 1, audio_com1 = 4, audio_com2 = 5;
constexpr int transmit_com1 = 6, transmit_com2 = 7;
constexpr float nm_per_m = 0.0005399568f;
constexpr float m_per_nm = 1852.0f;
constexpr float near_airport_nm = 10.0f;
constexpr float near_runway_nm = 3.0f;
constexpr float aligned_deg = 15.0f;
constexpr float departure_nm = 2.0f;

float time_next_alert = 0.0f;
int h_old = 0;
bool first_call = true;
int departure_mode = 1;
float runway_psi = 0.0f;
bool runway_psi_set = false;
float distance_m = 0.0f;  // travelled over the ground this flight
std::string last_callout;

float heading_gap(float a, float b)
{
  // Folds the difference into 0 to 180: 350 against 10 gives 340, folded to 20.
  float d = std::fmod(std::fabs(a - b), 360.0f);
  return d > 180.0f ? 360.0f - d : d;
}

// Terrain ahead on the approach to a runway the aircraft is lined up with
// is the runway's own surroundings, not a hazard.
bool near_aligned_runway(const flt_class& f, float hit_x, float hit_z)
{
  for (const std::int32_t a : apt_lcl_to_wrl) {
    if (a < 0 || static_cast<std::size_t>(a) >= vec_apt.size()) continue;
    const vec_apt_struct& apt = vec_apt[static_cast<std::size_t>(a)];
    if (apt.runways.empty()) continue;
    const vec_rwy_struct& first = apt.runways.front();
    // Flat-earth nautical miles, with a fixed 45 per degree of longitude whatever the latitude; a
    // rough filter before the runway loop.
    const double dlat = (first.end1_lat - f.lat_deg) * 60.0, dlon = (first.end1_lon - f.lon_deg) * 45.0;
    if (std::sqrt(dlat * dlat + dlon * dlon) >= near_airport_nm) continue;
    for (const vec_rwy_struct& r : apt.runways) {
      if (r.end1_id[0] == 'H' || r.end2_id[0] == 'H') continue;
      // Either landing direction counts, so a runway of heading 90 also matches an aircraft flying
      // 270.
      if (heading_gap(f.psi, r.heading) > aligned_deg && heading_gap(f.psi, r.heading + 180.0f) > aligned_deg) continue;
      const double points[3][2] = {{r.ctr_lat, r.ctr_lon}, {r.end1_lat, r.end1_lon}, {r.end2_lat, r.end2_lon}};
      for (const auto& p : points) {
        double x = 0.0, y = 0.0, z = 0.0;
        navi_local_xyz(p[0], p[1], 0.0, &x, &y, &z);
        const double dx = x - hit_x, dz = z - hit_z;
        if (std::sqrt(dx * dx + dz * dz) < near_runway_nm * m_per_nm) return true;
      }
    }
  }
  return false;
}

}  // namespace

const std::string& g1000_last_callout() { return last_callout; }

void g1000_soun_load_n_play(const std::string& name)
{
  last_callout = name;
  std::string folder = veh.empty() ? std::string() : veh[0].acf_path_rel;
  std::string trimmed = folder;
  if (!trimmed.empty() && trimmed.back() == '/') trimmed.pop_back();
  const size_t slash = trimmed.rfind('/');
  // Keeps the path up to the last slash: "Aircraft/Jet/jet.acf" gives "Aircraft/Jet/", and a bare
  // file name gives an empty folder.
  folder = slash == std::string::npos ? std::string() : trimmed.substr(0, slash + 1);
  soun.soun_load_n_play(folder + "sounds/G1000 sounds/" + name, 1.0f, 1.0f);
}

void do_G1000_taws()
{
  if (flt.empty()) return;
  flt_class& f = flt[0];
  if (!runway_psi_set) runway_psi = f.psi, runway_psi_set = true;
  if (f.onground_any) {
    departure_mode = 1;
    runway_psi = f.psi;
  }
  distance_m += f.groundspeed * xtim.frame_period;
  float alert = 0.0f;
  const float h = f.y_agl * ft_per_m;
  // The first call records height 0, so neither it nor the next call can look like a descent
  // through 500 ft.
  const int H = first_call ? 0 : static_cast<int>(h);
  if (first_call) h_old = 0;
  first_call = false;
  const bool gate = xtim.total_running_time > time_next_alert && xtim.total_flight_time > 1.0f;
  if (gate && f.y_agl > 10.0f && !f.onground_any) {
    float x = 0.0f, z = 0.0f;
    const char* terrain = nullptr;
    if (f.max_vpath_ahead(10.0f, 30.0f, 30.48f, &x, &z) > f.vpath) terrain = "TERRAIN TERRAIN PULLUP.wav";
    else if (f.max_vpath_ahead(10.0f, 60.0f, 30.48f, &x, &z) > f.vpath) terrain = "CAUTION TERRAIN.wav";
    if (terrain && !near_aligned_runway(f, x, z)) {
      g1000_soun_load_n_play(terrain);
      alert = 4.0f;
    }
    const float v = f.local_vy * fpm_per_mps;
    if (h < 4000.0f && alert == 0.0f) {
      // Both limits loosen with height: at 1000 ft sink is about -2792 fpm and pull_up -3500, so
      // -3000 says SINK RATE and -4000 PULL UP. At 250 ft and below both are -1750 and PULL UP
      // wins.
      const float pull_up = std::clamp((h - 250.0f) * -2.3333333f - 1750.0f, -10500.0f, -1750.0f);
      const float sink = std::clamp((h - 400.0f) * -1.7361112f - 1750.0f, -8000.0f, -1750.0f);
      if (v < pull_up) {
        g1000_soun_load_n_play("PULL UP.wav");
        alert = 2.0f;
      } else if (v < sink) {
        g1000_soun_load_n_play("SINK RATE.wav");
        alert = 2.0f;
      }
    }
    // Once one limit is passed, departure mode stays off until the next ground contact, so a later
    // descent below 700 ft gets no DONT SINK.
    if (departure_mode &&
        (std::fabs(runway_psi - f.psi) > 110.0f || distance_m * nm_per_m > departure_nm || h > 700.0f))
      departure_mode = 0;
    if (departure_mode && h <= 700.0f && alert == 0.0f && v < 0.0f && h > 20.0f) {
      g1000_soun_load_n_play("DONT SINK.wav");
      alert = 4.0f;
    }
  }
  if (gate && h_old >= 500 && H <= 500 && alert == 0.0f && !f.onground_any && f.vh_ind_fpm < 0.0f) {
    g1000_soun_load_n_play("500.wav");
    alert = 2.0f;
  }
  if (alert > 0.0f) time_next_alert = xtim.total_running_time + alert;
  // Updated even during a hold, so a 500 ft crossing in that time is dropped rather than called
  // late.
  h_old = H;
}

int read_G1000_audio_panel(int kind)
{
  unsigned char in[hard_com_msg_max] = {};
  const int n = read_from_com(in, kind);
  if (n <= 8) return 0;
  const int L = in[3];
  // The length is compared first, so the trailer indices stay within the bytes read: L = 6 needs
  // 15 bytes, with 0x10 0x03 at 13 and 14.
  if (n != L + 9 || in[0] != 0x10 || in[1] != 0x39 || in[2] != 2 || in[L + 7] != 0x10 || in[L + 8] != 0x03) return 0;
  // A valid frame with a zero here counts as read but leaves the selections alone.
  if (in[8] == 0) return 1;
  std::fill(std::begin(navi.audio_selection), std::end(navi.audio_selection), 0);
  std::fill(std::begin(navi.audio_after_com2), std::end(navi.audio_after_com2), 0);
  // Any value of in[5] other than 1 or 2 keeps the former transmitter but leaves both COM
  // receivers off.
  if (in[5] == 1) navi.audio_com_selection = transmit_com1, navi.audio_selection[audio_com1] = 1;
  if (in[5] == 2) navi.audio_com_selection = transmit_com2, navi.audio_selection[audio_com2] = 1;
  if (in[6] == 1) navi.audio_selection[audio_nav1] = 1;
  if (in[6] == 2) navi.audio_selection[audio_nav2] = 1;
  return 1;
}
