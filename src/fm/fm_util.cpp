/*
 * Shared helpers that add masses and line forces to the aircraft's running totals, look for
 * terrain ahead and print the totals. Positions and forces use body axes with x right, y up and z
 * aft, and the moment signs match those printed in the reports. The adding helpers never clear a
 * total, so a new sum must start from cleared fields.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "fm/flt.h"
#include "fm/fm_contact_frame.h"
#include "fm/fm_quat.h"
#include "shell/shell_globals.h"
#include "world/yter.h"

namespace {

constexpr float g_loads = 9.79828f;  // loads and weights use this, not the local gravity

constexpr const char* rep_rule =
    "----------------------------------------------------------------------------------------------------";

// One running-total block. Only the aircraft whose report switch is on
// writes the report stream, so the blocks need no lock.
void write_forcerep(const char* title, const char* label, float axil, float L, float side, float M, float nrml,
                    float N)
{
  // Even the largest float prints in about 43 characters, so two of them and the fixed text fit in
  // this buffer.
  char line[200];
  cyc << rep_rule << '\n' << title << '\n' << rep_rule << '\n' << label << '\n';
  std::snprintf(line, sizeof line, "\tf_axil=%10.2f N, pos aft,    L=%10.2f N-m, pos right.\n", axil, L);
  cyc << line;
  std::snprintf(line, sizeof line, "\tf_side=%10.2f N, pos right,  M=%10.2f N-m, pos up.\n", side, M);
  cyc << line;
  std::snprintf(line, sizeof line, "\tf_nrml=%10.2f N, pos up,     N=%10.2f N-m, pos right.\n", nrml, N);
  cyc << line;
  cyc << rep_rule << "\n\n";
}

}  // namespace

// Treats the mass as a point, with no inertia of its own. For m = 10 at (3, 0, 4), Jx grows by
// 160, Jy by 250 and Jz by 90.
void flt_class::inc_mass_mi(float* Jx, float* Jy, float* Jz, float x, float y, float z, float m, const char*)
{
  m_total += m;
  *Jx += m * (y * y + z * z);
  *Jy += m * (x * x + z * z);
  *Jz += m * (x * x + y * y);
  // The weight of the mass in this step's load field, acting at its point.
  L_mass += m * g_loads * (g_nrml * x - g_side * y);
  // With positive g_nrml, a mass aft of the origin (z > 0) adds a nose-up moment.
  M_mass += m * g_loads * (g_nrml * z - g_axil * y);
  N_mass += m * g_loads * (g_side * z - g_axil * x);
}

// The direction is in local axes but the point of action is in body axes, so only the force is
// rotated. With F = 100, direction (3, 0, 4) gives the full 100, while (0.3, 0, 0.4) gives 50 and
// a zero direction gives nothing. The result goes into the propulsive totals.
void flt_class::line_build_forces(float F, float x, float y, float z, float dx, float dy, float dz)
{
  // A short direction scales the force down; a long one is made unit.
  const float len = std::max(std::sqrt(dx * dx + dy * dy + dz * dz), 1.0f);
  const float lx = F * dx / len, ly = F * dy / len, lz = F * dz / len;
  const fm_vec3 body = fm_local_to_body(*this, lx, ly, lz);
  const float side = body.x;
  const float nrml = body.y;
  const float axil = body.z;
  fside_prop += side;
  fnrml_prop += nrml;
  faxil_prop += axil;
  L_prop += y * side - x * nrml;
  M_prop += y * axil - z * nrml;
  N_prop += x * axil - z * side;
}

void flt_class::line_get_angles(float x1, float x2, float y1, float y2, float z1, float z2, float* dx, float* dy,
                                float* dz, float* len)
{
  *dx = x2 - x1;
  *dy = y2 - y1;
  *dz = z2 - z1;
  *len = std::sqrt(*dx * *dx + *dy * *dy + *dz * *dz);
}

// Returns the steepest climb angle, in degrees, needed to pass the terrain ahead with the given
// clearance. It samples bearings half an arc apart on both sides of the track, each in steps of a
// twentieth of the distance. At 100 m/s and 60 s that is every 300 m out to 6000 m.
float flt_class::max_vpath_ahead(float arc, float time, float clearance, float* x_hit, float* z_hit)
{
  const float dist = std::max(time * groundspeed, 1.0f);
  // The lower limits on distance and arc keep both loop increments above zero, so the scan ends.
  arc = std::max(arc, 1.0f);
  const float step = 0.05f * dist;
  const int checker = yter_checker_look_ahead + slot;
  float best = -90.0f;
  float nearest = 9.9e9f;
  for (float a = true_psi - arc; a <= true_psi + arc; a += 0.5f * arc) {
    const float sa = std::sin(a * fm_deg_to_rad);
    const float ca = std::cos(a * fm_deg_to_rad);
    for (float d = step; d <= dist; d = static_cast<float>(static_cast<double>(d) + step)) {
      const double x = local_x + sa * d;
      const double z = local_z - ca * d;
      const float h = yter.ret_ter_y_hs(x, z, checker);
      const float ang = std::atan2(static_cast<float>(h + clearance - local_y), d) * fm_rad_to_deg;
      best = std::max(best, ang);
      // The hit is the nearest sample above the present flight path, not the one that set the
      // returned angle. With no such sample the outputs stay untouched, so the caller must preset
      // them.
      if (ang > vpath && d < nearest) {
        nearest = d;
        if (x_hit) *x_hit = static_cast<float>(x);
        if (z_hit) *z_hit = static_cast<float>(z);
      }
    }
  }
  return best;
}

void flt_class::aero_forcerep(const char* label)
{
  write_forcerep("---RUNNING AERODYNAMIC FORCE AND TOTAL MOMENT TOTALS, AIRCRAFT AXIS SYSTEM--------------------------",
                 label, faxil_aero, L_aero, fside_aero, M_aero, fnrml_aero, N_aero);
}

void flt_class::gear_forcerep(const char* label)
{
  write_forcerep("---RUNNING GEAR FORCE AND TOTAL MOMENT TOTALS, AIRCRAFT AXIS SYSTEM---------------------------------",
                 label, faxil_gear, L_gear, fside_gear, M_gear, fnrml_gear, N_gear);
}

void flt_class::prop_forcerep(const char* label)
{
  write_forcerep("---RUNNING PROPULSIVE FORCE AND TOTAL MOMENT TOTALS, AIRCRAFT AXIS SYSTEM---------------------------",
                 label, faxil_prop, L_prop, fside_prop, M_prop, fnrml_prop, N_prop);
}
