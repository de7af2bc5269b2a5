/*
 * Applies a pair of snapshot records to one aircraft slot: flight state, aircraft file and
 * weapons. snap_io first writes the interpolated state straight into the slot, after which changed
 * files are loaded. A slot not driven by the network, or only now joining it, keeps that state and
 * has its attitude terms derived from it. A slot already following the network is put back where
 * it was and given velocity and rotation corrections towards the received state, unless the gap is
 * too wide.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "fm/flt.h"
#include "prefs/stls.h"
#include "shell/shell_globals.h"
#include "sim/snap.h"
#include "sim/snap_io.h"
#include "sim/xtim.h"
#include "veh/veh.h"

namespace {

constexpr const char* inactive_weapon = "inactive weapon";
constexpr const char* firing_weapon = "firing weapon";
constexpr double deg_to_rad = 3.14159265358979323846 / 180.0;
constexpr float steer_angle_limit = 10.0f;  // degrees per recall
constexpr double steer_jump_mtr = 300.0;

// One flag serves aircraft and weapon paths alike, so only the first refused path is logged,
// however often records repeat it.
bool unsafe_path_said = false;

void refuse_path(const char* path)
{
  if (unsafe_path_said) return;
  unsafe_path_said = true;
  xer_write(std::string("Snapshot names a path outside the install folder; ignored: ") + path + "\n");
}

// Takes the shorter way round, then limits it: from 10 to 350 the difference of 340 becomes -20
// and is returned as -10.
float wrapped_step(float to, float from)
{
  float d = to - from;
  // A huge difference would keep the loops below turning for very long, or for good once 360 is
  // lost in float rounding.
  if (std::fabs(d) > 1.0e4f) d = std::fmod(d, 360.0f);
  while (d < -180.0f) d += 360.0f;
  while (d > 180.0f) d -= 360.0f;
  return std::fmax(-steer_angle_limit, std::fmin(steer_angle_limit, d));
}

// Puts the setting's folder suffix on the user's aircraft folder; a path
// without a folder, or a result that would not fit, is left as it is.
void add_folder_suffix(char (&path)[shot_path_size], const std::string& suffix)
{
  std::string p(path);
  // A closing slash is left out of the search so that it is not taken for the separator: with
  // suffix "_x", "A/B/" becomes "A_x/B/" and "A/B/c" becomes "A/B_x/c".
  std::size_t search_end = p.size();
  if (search_end && p[search_end - 1] == '/') --search_end;
  if (search_end == 0) return;
  const std::size_t cut = p.rfind('/', search_end - 1);
  if (cut == std::string::npos || cut == 0) return;
  const std::string folder = p.substr(0, cut);
  const std::string file = p.substr(cut + 1);
  const std::string result = folder + suffix + "/" + file;
  // Equality is refused too, as the terminating zero needs the last byte; the memset below
  // supplies it.
  if (result.size() >= static_cast<std::size_t>(shot_path_size)) return;
  std::memset(path, 0, shot_path_size);
  std::memcpy(path, result.data(), result.size());
}

// Builds the quaternion from half angles and the sine and cosine pairs from full ones; psi 90 with
// the others 0 gives q of about (0.707, 0, 0, 0.707).
void derive_attitude(flt_class& f)
{
  const double h = f.psi * deg_to_rad / 2.0, t = f.theta * deg_to_rad / 2.0, r = f.phi * deg_to_rad / 2.0;
  const double ch = std::cos(h), sh = std::sin(h), ct = std::cos(t), st = std::sin(t);
  const double cr = std::cos(r), sr = std::sin(r);
  f.q[0] = static_cast<float>(ch * ct * cr + sh * st * sr);
  f.q[1] = static_cast<float>(ch * ct * sr - sh * st * cr);
  f.q[2] = static_cast<float>(ch * st * cr + sh * ct * sr);
  f.q[3] = static_cast<float>(-ch * st * sr + sh * ct * cr);
  f.cp = std::cos(f.theta * static_cast<float>(deg_to_rad));
  f.sp = std::sin(f.theta * static_cast<float>(deg_to_rad));
  f.ch = std::cos(f.psi * static_cast<float>(deg_to_rad));
  f.sh = std::sin(f.psi * static_cast<float>(deg_to_rad));
  f.cr = std::cos(f.phi * static_cast<float>(deg_to_rad));
  f.sr = std::sin(f.phi * static_cast<float>(deg_to_rad));
  // Matching the previous angles to the present ones keeps a jump from showing up as a turn.
  f.psi_was = f.psi;
  f.theta_was = f.theta;
  f.phi_was = f.phi;
}

// Works from the earlier record alone, since names cannot be interpolated. An empty name leaves
// its station untouched.
void recall_weapons(int slot, veh_class& v, const shot_struct& lo)
{
  // A file may leave fewer attachment records than stations.
  const int stations = static_cast<int>(std::min({static_cast<std::size_t>(shot_wpn_names), v.wpn.size(), v.wpna.size()}));
  for (int w = 0; w < stations; ++w) {
    wpn_class& wpn = v.wpn[static_cast<std::size_t>(w)];
    std::string& stored = v.wpna[static_cast<std::size_t>(w)].v10_att_file_stl;
    const char* name = lo.wpn_name[w];
    if (!*name) continue;
    if (std::strcmp(name, inactive_weapon) == 0) {
      if (wpn.exists) wpn.unload_wpn();
    } else if (std::strcmp(name, firing_weapon) == 0) {
      wpn.fired = 1;
    } else if (!snap_path_is_safe(name)) {
      refuse_path(name);
    } else if (stored != name) {
      // Stored before loading because the load is given this string, and so that the same name in
      // the next record does not load the file again.
      stored = name;
      wpn.IO_wpn(0, slot, w, stored, 0);
    } else {
      // The same file named again means the weapon is back on its station, so the fired mark is
      // cleared.
      wpn.fired = 0;
      if (!wpn.exists) wpn.reload_wpn(slot);
    }
  }
}

}  // namespace

// Both records are taken by value: snap_io uses up failure words and the aircraft path is edited
// here, neither of which may reach the caller's copies.
bool snap_class::snap_recall(int slot, shot_struct lo, shot_struct hi, float frac, int use)
{
  if (slot < 0 || slot >= snap_slots || slot >= static_cast<int>(flt.size())) return false;
  flt_class& f = flt[static_cast<std::size_t>(slot)];
  // Kept before snap_io overwrites the slot, as steering needs the state it starts from.
  const double kx = f.local_x, ky = f.local_y, kz = f.local_z;
  const float kphi = f.phi, ktheta = f.theta, kpsi = f.psi;

  if (!snap_io(slot, &lo, &hi, frac, 1, use)) return false;

  // Must come before the path comparison below; otherwise the stored path, with its suffix, would
  // differ from the record's and the aircraft would reload on every recall.
  if (slot == 0 && !stls.fol_name_mod.empty()) add_folder_suffix(lo.acf_path, stls.fol_name_mod);

  veh_class& v = veh[static_cast<std::size_t>(slot)];
  lo.acf_path[shot_path_size - 1] = '\0';
  if (*lo.acf_path) {
    if (!snap_path_is_safe(lo.acf_path)) {
      refuse_path(lo.acf_path);
    } else if (v.acf_path_rel != lo.acf_path) {
      v.acf_path_rel = lo.acf_path;
      v.load_veh(7, 1);
    } else if (slot != 0 && f.update_type == flt_kind_empty) {
      // The path already matches but the slot is still empty, so the aircraft has to be loaded all
      // the same.
      v.load_veh(7, 1);
    }
  }
  recall_weapons(slot, v, lo);

  // A slot that only now starts following the network has no course of
  // its own to be steered from: it takes the received state outright.
  const bool joins_network = use == snap_use_network && f.update_type != flt_kind_network;
  // Set only after joins_network has read the old kind, or no slot would ever count as joining.
  if (use == snap_use_network) f.update_type = flt_kind_network;
  if (f.update_type != flt_kind_network || joins_network) {
    derive_attitude(f);
    return true;
  }

  // A network-driven aircraft is steered towards the received state rather
  // than jumped, so it moves smoothly between datagrams.
  const double rx = f.local_x, ry = f.local_y, rz = f.local_z;
  const float rpsi = f.psi, rtheta = f.theta, rphi = f.phi;
  const float dpsi = wrapped_step(f.psi, kpsi);
  const float dtheta = wrapped_step(f.theta, ktheta);
  const float dphi = wrapped_step(f.phi, kphi);
  f.local_x = kx;
  f.local_y = ky;
  f.local_z = kz;
  f.phi = kphi;
  f.theta = ktheta;
  f.psi = kpsi;
  f.phi_was = kphi;
  f.theta_was = ktheta;
  f.psi_was = kpsi;
  const double dx = rx - kx, dy = ry - ky, dz = rz - kz;
  // Half the gap is closed per second: 20 m behind adds 10 m/s. At four times the speed the gain
  // falls to 0.125, adding 2.5 m/s; the lower bound of 1 also avoids dividing by zero when a speed
  // is 0.
  const float gain = 0.5f / (std::fmax(xtim.sim_speed, 1.0f) * std::fmax(xtim.ground_speed, 1.0f));
  f.local_vx += gain * static_cast<float>(dx);
  f.local_vy += gain * static_cast<float>(dy);
  f.local_vz += gain * static_cast<float>(dz);
  const float d = static_cast<float>(deg_to_rad);
  const float ct = std::cos(ktheta * d), sphi = std::sin(kphi * d), cphi = std::cos(kphi * d);
  // Bank shares the pitch and heading steps between Qrad and Rrad, and ct fades all three
  // corrections as pitch nears 90 degrees. Wings level, a 10 degree heading step at normal speed
  // adds about 0.087 rad/s to Rrad.
  f.Prad += gain * dphi * ct * d;
  f.Qrad += gain * (cphi * dtheta + sphi * dpsi) * ct * d;
  f.Rrad += gain * (cphi * dpsi - sphi * dtheta) * ct * d;
  // Too far to glide: it jumps, and turns at once to the received attitude,
  // or it would show turning slowly on the spot long after it arrived.
  if (std::sqrt(dx * dx + dy * dy + dz * dz) > steer_jump_mtr) {
    f.local_x = rx;
    f.local_y = ry;
    f.local_z = rz;
    f.psi = rpsi;
    f.theta = rtheta;
    f.phi = rphi;
    // The angles were just replaced, so the quaternion and the sines and cosines must be rebuilt
    // to agree with them.
    derive_attitude(f);
    zero_path();
  }
  return true;
}
