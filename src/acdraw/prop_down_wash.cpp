// The air an aircraft disturbs for itself, at one point of it: the
// slipstream of each propeller, then the downwash and the wake behind each
// wing element. The flight model calls this from its workers for every
// wing element and body, so it reads only this aircraft's design and
// state and writes only the velocity it is handed; the report is the one
// exception, and only the user's aircraft ever has it on.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "fm/flt.h"
#include "shell/shell_globals.h"
#include "veh/veh.h"
#include "veh/veh_part_names.h"

namespace {

constexpr int first_wing_part = 8;   // parts 8 to 55 lift
constexpr int last_wing_part = 55;
constexpr int prop_tail_rotor = 5;   // these blow across or through the airframe
constexpr int prop_lift_fan = 6;     // by their own models, not as a slipstream
constexpr int fail_engine_separation = 270;  // + engine

constexpr float min_behind_disc = 0.01f;  // m
constexpr float wash_full_radius = 0.85f;  // of the blade length
constexpr float wash_fade_rate = 3.333334f;
// Just past where the fade reaches nothing, so the cheap squared test
// never turns away a point the exact one would take.
constexpr float wash_reject_radius = 1.1501f;

constexpr float deg_to_rad = 0.017453294f;

// The stream keeps the formatting the rest of the report set.
void speed_line(float vx, float vy, float vz)
{
  cyc << "\tspeed is " << vx << " " << vy << " " << vz << " m/s.\n";
}

float signed_fourth_root(float a)
{
  if (a == 0.0f) return 0.0f;
  const float r = std::sqrt(std::sqrt(std::fabs(a)));
  return a < 0.0f ? -r : r;
}

}  // namespace

void flt_class::add_prop_down_wash(float x, float y, float z, float* vx, float* vy, float* vz)
{
  if (veh_link == nullptr) return;
  const veh_class& d = *veh_link;
  const bool report = cycle_dump_now != 0;

  const int props = std::clamp(d.acf_num_prop, 0, flt_props);
  for (int i = 0; i < props; ++i) {
    const std::size_t u = static_cast<std::size_t>(i);
    const flt_engn_class& e = engn[u];
    const float dx = x - e.location_x_mtr;
    const float dy = y - e.location_y_mtr;
    const float dz = z - e.location_z_mtr;
    const float t = e.cos_vert * dz - e.sin_vert * dy;
    const float along = e.cos_side * t - e.sin_side * dx;
    if (!(along > min_behind_disc)) continue;
    const float R = d.wing[u].semilen_SEG;
    if (!(R > 0.0f)) continue;
    const float up = e.cos_vert * dy + e.sin_vert * dz;
    const float lat = e.cos_side * dx + e.sin_side * t;
    const float r2 = lat * lat + up * up;
    if (!(r2 < wash_reject_radius * wash_reject_radius * R * R)) continue;

    const int type = d.prop[u].prop_type;
    if (type == prop_tail_rotor || type == prop_lift_fan) continue;
    if (broken(1, fail_engine_separation + i, 0)) continue;

    float f = 1.0f - wash_fade_rate * (std::sqrt(r2) / R - wash_full_radius);
    if (f < 0.0f) continue;
    f = std::min(f, 1.0f);
    if (!(f > 0.0f)) continue;

    // A solid-body swirl of speed W at the disc edge about the axis, plus
    // the axial speed-up straight aft.
    const float s = d.prop[u].prop_dir < 0.0f ? -1.0f : 1.0f;
    const float W = e.POINT_side_wash;
    const float lateral = s * up * W / R;
    const float upward = -s * lat * W / R;
    const float axial = e.DVinc;
    const float q = e.sin_side * lateral + e.cos_side * axial;
    const float ax = (e.cos_side * lateral - e.sin_side * axial) * f;
    const float ay = (e.cos_vert * upward - e.sin_vert * q) * f;
    const float az = (e.cos_vert * q + e.sin_vert * upward) * f;

    if (report) speed_line(*vx, *vy, *vz);
    *vx += ax;
    *vy += ay;
    *vz += az;
    if (report) {
      cyc << "\tPROPWASH from engine #" << i << " increases vxyz by " << ax << " " << ay << " " << az << " m/s.\n";
      speed_line(*vx, *vy, *vz);
    }
  }

  const int parts = std::min(last_wing_part + 1, static_cast<int>(std::min(d.part.size(), d.wing.size())));
  for (int j = first_wing_part; j < parts; ++j) {
    const std::size_t pj = static_cast<std::size_t>(j);
    const veh_part_class& part = d.part[pj];
    if (part.part_specs_eq == 0 || !(z > part.part_z)) continue;
    // A surface that has come off sheds nothing, whatever lift it last had.
    if (!has_this_wing_now(j)) continue;
    const veh_wing_class& w = d.wing[pj];
    const flt_wing_class& fw = wing[pj];
    const int els = std::clamp(w.els, 0, flt_wing_els);

    for (int k = 0; k < els; ++k) {
      const float x0 = w.crib_x_arm[k], x1 = w.crib_x_arm[k + 1];
      if (!(x >= std::min(x0, x1) && x < std::max(x0, x1))) continue;
      const float c = w.chord_for_RIB[k];
      const float z_r = w.crib_z_arm[k];
      if (!(c > 0.0f && z > z_r + c)) continue;

      const float y_r = w.crib_y_arm[k];
      const float x_c = (z - z_r) / c;
      const float V = std::sqrt(*vx * *vx + *vy * *vy + *vz * *vz);
      const float b = speed_sound_ms > V ? w.base_wash_subsonic : w.base_wash_supersonic;
      const float h = std::clamp(1.0f - 0.1f * std::fabs(y - y_r) / c, 0.0f, 1.0f);
      const float p = signed_fourth_root(3.0f / x_c);
      const float eps = b * w.cos_dihed_el[k] * fw.cl_el_raw[k][0] * fw.wash_grndeffect * h * p;
      const float sin_eps = std::sin(eps * deg_to_rad);
      const float dvy = -V * sin_eps;

      if (report) speed_line(*vx, *vy, *vz);
      *vy += dvy;
      if (report) {
        cyc << "\tDOWNWASH from " << partname(j) << " el #" << k << " is " << eps << " deg, at v=" << V
            << " for vertical delta " << dvy << ".\n";
        speed_line(*vx, *vy, *vz);
      }

      // The wake leaves the rib and sinks along the downwash.
      const float y_w = y_r - (z - z_r) * sin_eps;
      const float off = std::fabs(y - y_w) / c;
      const float cd0 = fw.cd_el_profile[k];
      if (!(cd0 > 0.0f)) continue;
      const float half = 0.68f * std::sqrt(cd0 * (x_c + 0.015f));
      if (!(half > off)) continue;
      const float D = std::clamp(2.42f * std::sqrt(cd0) / (x_c + 0.3f), 0.0f, 0.99f);
      const float shape = std::cos(1.57f * off / half);
      const float deficit = D * shape * shape;
      // The deficit is one of dynamic pressure; the speed falls by its root.
      const float g = std::sqrt(1.0f - deficit);

      if (report) speed_line(*vx, *vy, *vz);
      *vx *= g;
      *vy *= g;
      *vz *= g;
      if (report) {
        cyc << "\tWAKEWASH from " << partname(j) << " el #" << k << " is y_acf=" << y << ", y_wash=" << y_w
            << ", dy_chords=" << off << ", wake_width_chords=" << half << ", wake_deficit_at_center=" << D
            << ", wake_deficit_here=" << deficit << ", " << g << " speed ratio.\n";
        speed_line(*vx, *vy, *vz);
      }
    }
  }
}
