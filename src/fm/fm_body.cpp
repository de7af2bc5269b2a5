// Aerodynamic forces of the fuselage, nacelles and other bodies: the body
// routine below the speed of sound, a linearised supersonic panel sum at
// and above it.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>

#include "fm/fm_body.h"
#include "fm/flt.h"
#include "fm/fm_contact_frame.h"
#include "shell/shell_globals.h"
#include "veh/veh.h"
#include "veh/veh_part_enums.h"
#include "veh/veh_part_names.h"

namespace {

constexpr int first_body = 56;
constexpr int last_body = 94;
// Nacelle parts lie inside the body range, and part n belongs to engine n - 77: part 80 goes with
// engine 3.
constexpr int first_nacelle = 77;
constexpr int last_nacelle = 84;
constexpr int fail_engine_separation = 270;  // + engine

const std::string& s100()
{
  // Built on the first call and then shared by later reports.
  static const std::string line(100, '\xA5');
  return line;
}

// Distance of a skin point from the body's axis.
float radius(const veh_part_class& p, int i, int j)
{
  const float x = p.geo_xyz[i][j][0], y = p.geo_xyz[i][j][1];
  return std::sqrt(x * x + y * y);
}

// A ring neighbour of j stepping by dir, passing over the two seam points.
int ring_neighbour(int j, int dir, int R)
{
  // With R = 18 the seams are points 8 and 17, so going up from 7 gives 9 and going down from 0
  // gives 16. Adding R before the second remainder keeps a downward step from going negative.
  const int seam_a = R / 2 - 1, seam_b = R - 1;
  int n = ((j + dir) % R + R) % R;
  if (n == seam_a || n == seam_b) n = ((n + dir) % R + R) % R;
  return n;
}

void report_block_head(const char* name, const veh_part_class& p)
{
  // Each snprintf is bounded by the buffer, so an over-long line is cut short, not overrun.
  char line[160];
  cyc << s100() << '\n' << name << ":\n" << s100() << '\n';
  std::snprintf(line, sizeof line, "\tlat arm of centroid\t\t\t\t=%7.2f m pos right.\n", p.aero_x_os);
  cyc << line;
  std::snprintf(line, sizeof line, "\tvrt arm of centroid\t\t\t\t=%7.2f m pos up.\n", p.aero_y_os);
  cyc << line;
  std::snprintf(line, sizeof line, "\tlon arm of centroid\t\t\t\t=%7.2f m pos aft.\n\n", p.aero_z_os);
  cyc << line;
  std::snprintf(line, sizeof line, "\tbody front area\t\t\t\t\t=%8.3f square meters.\n", p.area_frnt);
  cyc << line;
  std::snprintf(line, sizeof line, "\tbody side  area for side force\t=%8.3f square meters.\n", p.area_side);
  cyc << line;
  std::snprintf(line, sizeof line, "\tbody top   area for lift force\t=%8.3f square meters.\n\n", p.area_vert);
  cyc << line;
}

// A coefficient for the report; a body without that area reports 0.
float per_area(float force, float q, float area) { return area != 0.0f ? force / (q * area) : 0.0f; }

void report_forces(const veh_part_class& p, float q, float drag, float side, float lift)
{
  char line[200];
  // Near zero dynamic pressure the coefficients would divide by almost nothing, so only the forces
  // are printed.
  const bool coefficients = q > 1.0f;
  std::snprintf(line, sizeof line, "\tbody drag force=%10.2f N. ", drag);
  cyc << line;
  if (coefficients) {
    std::snprintf(line, sizeof line, "(is CD of %10.5f based on frontal area)\n", per_area(drag, q, p.area_frnt));
    cyc << line;
  }
  std::snprintf(line, sizeof line, "\tbody side force=%10.2f N. ", side);
  cyc << line;
  if (coefficients) {
    std::snprintf(line, sizeof line, "(is CL of %10.5f based on side area)\n", per_area(side, q, p.area_side));
    cyc << line;
  }
  std::snprintf(line, sizeof line, "\tbody lift force=%10.2f N. ", lift);
  cyc << line;
  if (coefficients) {
    std::snprintf(line, sizeof line, "(is CL of %10.5f based on top area)\n\n", per_area(lift, q, p.area_vert));
    cyc << line;
  } else {
    cyc << '\n';
  }
}

}  // namespace

// Wave and friction drag of a body in supersonic flow, summed over surface
// panels between its stations; k is the slope-to-pressure factor.
float body_supersonic_wave_drag(const veh_part_class& p, float k, float q)
{
  // The stored dimensions are held to the array sizes because they index geo_xyz directly.
  const int S = std::clamp(p.s_dim, 0, part_sections);
  const int R = std::clamp(p.r_dim, 0, part_points);
  if (R < 2) return 0.0f;
  float D = 0.0f;
  for (int j = 0; j < R; ++j) {
    // Seam points carry no strip of their own; their neighbours' strips reach across them.
    if (j == R / 2 - 1 || j == R - 1) continue;
    const int jm = ring_neighbour(j, -1, R), jp = ring_neighbour(j, +1, R);
    float theta_prev = 0.0f;
    for (int i = 0; i + 1 < S; ++i) {
      const float dz = p.geo_xyz[i + 1][j][2] - p.geo_xyz[i][j][2];
      // Stations that do not advance aft have no usable slope. theta_prev is kept, so the next
      // panel is compared with the last valid one.
      if (!(dz > 0.0f)) continue;
      const float wx = p.geo_xyz[i][jp][0] - p.geo_xyz[i][jm][0];
      const float wy = p.geo_xyz[i][jp][1] - p.geo_xyz[i][jm][1];
      // Half the distance between the two neighbours is the width of skin belonging to this point.
      const float w = 0.5f * std::sqrt(wx * wx + wy * wy);
      const float theta = std::atan((radius(p, i + 1, j) - radius(p, i, j)) / dz);
      // Pressure follows the change of slope from the panel ahead, and the sine takes its axial
      // part. With k = 1.79, a first panel at 0.2 rad gives 0.358 * 0.199 = 0.071; a following
      // panel at the same slope gives 0.
      const float P = std::clamp(k * (theta - theta_prev), -1.0f, 1.0f) * std::sin(theta);
      // Suction that would pull the body forward is dropped, leaving the friction coefficient of
      // 0.0023.
      D += (P < 0.0f ? 0.0023f : P + 0.0023f) * w * dz * q;
      theta_prev = theta;
    }
  }
  return D;
}

// Adds each body's force and moment to the aerodynamic sums, so update_flight must have zeroed
// them earlier in the step. Each body is treated on its own, with the airflow at its own centroid.
void flt_class::add_body_forces()
{
  if (veh_link == nullptr) return;
  const veh_class& v = *veh_link;
  const int engines = std::clamp(v.acf_num_engn, 0, static_cast<int>(v.engn.size()));
  // The part list may be shorter than the body range, so its size also bounds the loop.
  const int last = std::min(last_body, static_cast<int>(v.part.size()) - 1);

  for (int n = first_body; n <= last; ++n) {
    const bool nacelle = n >= first_nacelle && n <= last_nacelle;
    // A nacelle that has left with its engine adds no force.
    if (nacelle && broken(1, fail_engine_separation + (n - first_nacelle), 0)) continue;
    const veh_part_class& p = v.part[static_cast<std::size_t>(n)];
    if (p.part_specs_eq == 0) continue;

    const float cx = p.aero_x_os, cy = p.aero_y_os, cz = p.aero_z_os;
    float ux = 0.0f, uy = 0.0f, uz = 0.0f;
    // Wash is included, so a body behind a propeller or jet sees the faster stream there.
    local_airflow(cx, cy, cz, true, &ux, &uy, &uz);
    const float a = std::atan2(uy, uz);
    const float b = std::atan2(ux, std::sqrt(uy * uy + uz * uz));
    const float V = std::sqrt(ux * ux + uy * uy + uz * uz);

    if (cycle_dump_now != 0) report_block_head(partname(n).c_str(), p);

    const float q = 0.5f * rho * V * V;
    float Lb = 0.0f, Sb = 0.0f, Db = 0.0f;
    if (V < speed_sound_ms) {
      p.get_part_forces(rho, speed_sound_ms, ux, &Lb, uy, &Sb, uz, &Db);
    } else {
      const float M = V / speed_sound_ms;
      // M * M - 1 vanishes at Mach 1 and would make k infinite. Held at 1.25, k peaks at 1.79; at
      // Mach 2 it is 1.15.
      const float m = M > 1.5f ? M * M - 1.0f : 1.25f;
      const float k = 2.0f / std::sqrt(m);
      Db += body_supersonic_wave_drag(p, k, q);
      const float t = std::atan2(std::sqrt(uy * uy + ux * ux), uz);
      // The pressure coefficient is linear in the angle and capped at 1. With k = 1.15 and a = 0.1
      // rad, lift is about 0.057 * q * area_vert.
      Lb += 0.5f * q * std::clamp(k * a, -1.0f, 1.0f) * p.area_vert * std::cos(a);
      Sb += 0.5f * q * std::clamp(k * b, -1.0f, 1.0f) * p.area_side * std::cos(b);
      // Crossflow drag from the total angle off the axis comes on top of the wave and friction
      // drag above.
      Db += 0.75f * q * std::clamp(k * t, -1.0f, 1.0f) * p.area_side * std::sin(t);
    }

    // A jet or rocket engine's model carries its own nacelle's drag.
    if (nacelle && n - first_nacelle < engines) {
      const int type = v.engn[static_cast<std::size_t>(n - first_nacelle)].type;
      // Only the drag is cleared, so that it is not counted twice; the lift and side force still
      // apply.
      if (type == JET_LOB || type == JET_HIB || type == ROC || type == TIP) Db = 0.0f;
    }

    const fm_vec3 F = fm_wind_to_body(Lb, Db, Sb, a, b);
    const float Fs = F.x;
    const float Fn = F.y;
    const float Fa = F.z;
    fside_aero += Fs;
    fnrml_aero += Fn;
    faxil_aero += Fa;
    // Arms are positive right, up and aft. An upward force aft of the origin pitches the nose
    // down: 100 N at 5 m aft adds -500 to M_aero.
    L_aero += cy * Fs - cx * Fn;
    M_aero += cy * Fa - cz * Fn;
    N_aero += cx * Fa - cz * Fs;

    if (cycle_dump_now != 0) {
      report_forces(p, q, Db, Sb, Lb);
      // Printed inside the loop, so the report shows the running sums after each body.
      aero_forcerep("After body forces:");
    }
  }
}
