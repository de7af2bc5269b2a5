// The wing-element stage of the force build-up: ground-effect ratios of
// every flying surface, the forces of every element of every wing,
// stabiliser, fin and pylon, and the spanwise lift distribution that the
// next step's coefficients read.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "fm/flt.h"
#include "fm/fm_contact_frame.h"
#include "fm/fm_quat.h"
#include "fm/fm_sweep.h"
#include "shell/shell_globals.h"
#include "veh/veh.h"
#include "veh/veh_part_names.h"

namespace {

constexpr int first_surface = 8;
constexpr float steep_deg = 45.0f;

// The rib line of one arm at fractional rib index r: the integer part,
// kept to the last element, picks the rib pair, the fraction interpolates,
// and the result stays between the two ribs.
float rib_at(const float (&arm)[wing_ribs], int els, float r)
{
  const int last = std::max(els - 1, 0);
  const int i = std::clamp(static_cast<int>(r), 0, std::min(last, wing_ribs - 2));
  const float f = r - static_cast<float>(i);
  const float a = arm[i];
  const float b = arm[i + 1];
  return std::clamp(a + (b - a) * f, std::min(a, b), std::max(a, b));
}

struct rib_point {
  float x, y, z;
};

rib_point rib_line(const veh_wing_class& w, float r)
{
  return {rib_at(w.crib_x_arm, w.els, r), rib_at(w.crib_y_arm, w.els, r), rib_at(w.crib_z_arm, w.els, r)};
}

// The control surfaces an element may carry, in the order their effects
// are summed.
struct control_entry {
  int kind;
  int (veh_wing_class::*flag)[wing_els];
  float flt_wing_class::*deflection;
  const char* label;
};

constexpr control_entry controls[] = {
    {11, &veh_wing_class::ailn1, &flt_wing_class::aileron1_deg, "AILERON #1"},
    {12, &veh_wing_class::ailn2, &flt_wing_class::aileron2_deg, "AILERON #2"},
    {13, &veh_wing_class::spoi1, &flt_wing_class::spoiler1_deg, "SPOILER #1"},
    {14, &veh_wing_class::spoi2, &flt_wing_class::spoiler2_deg, "SPOILER #2"},
    {15, &veh_wing_class::yawbr, &flt_wing_class::yawbrake_deg, "DRAG-RUDDER"},
    {16, &veh_wing_class::elev1, &flt_wing_class::elevator1_deg, "ELEVATOR #1"},
    {17, &veh_wing_class::elev2, &flt_wing_class::elevator2_deg, "ELEVATOR #2"},
    {18, &veh_wing_class::rudd1, &flt_wing_class::rudder1_deg, "RUDDER #1"},
    {19, &veh_wing_class::rudd2, &flt_wing_class::rudder2_deg, "RUDDER #2"},
    {20, &veh_wing_class::flap1, &flt_wing_class::flap1_deg, "FLAPS #1"},
    {21, &veh_wing_class::flap2, &flt_wing_class::flap2_deg, "FLAPS #2"},
    {22, &veh_wing_class::sbrk1, &flt_wing_class::speedbrake1_deg, "SPEEDBRAKE #1"},
    {23, &veh_wing_class::sbrk2, &flt_wing_class::speedbrake2_deg, "SPEEDBRAKE #2"},
};

// Report separators: a run of the separator byte.
void separators(int n)
{
  for (int i = 0; i < n; ++i) cyc << '\xA5';
}

void separator_line()
{
  separators(100);
  cyc << '\n';
}

void report_element_header(int slot, int k, float x, float y, float z)
{
  char line[80];
  cyc << '\n';
  separator_line();
  separators(3);
  std::snprintf(line, sizeof line, " ELEMENT #%2d", k);
  cyc << partname(slot) << line;
  separators(74);
  cyc << '\n';
  separator_line();
  std::snprintf(line, sizeof line, "\telement x=%7.2f m, pos right from CG\n", x);
  cyc << line;
  std::snprintf(line, sizeof line, "\telement y=%7.2f m, pos up    from CG\n", y);
  cyc << line;
  std::snprintf(line, sizeof line, "\telement z=%7.2f m, pos aft   from CG\n", z);
  cyc << line;
}

}  // namespace

void flt_class::set_ground_effect_ratios()
{
  for (int i = 0; i < flt_wings; ++i) {
    flt_wing_class& fw = wing[static_cast<std::size_t>(i)];
    // This step's scratch of the surface starts from nothing.
    std::fill(std::begin(fw.condensation), std::end(fw.condensation), 0.0f);
    fw.lift_sum = 0.0f;
    fw.drag_sum = 0.0f;
    std::fill(&fw.force_XYZ[0][0][0], &fw.force_XYZ[0][0][0] + flt_wing_els * flt_wing_subs * 3, 0.0f);
    fw.CL_grndeffect = 1.0f;
    fw.CD_grndeffect = 1.0f;
    fw.wash_grndeffect = 1.0f;
    if (!veh_link || !has_this_wing_now(i)) continue;

    const veh_class& d = *veh_link;
    const veh_wing_class& w = d.wing[static_cast<std::size_t>(i)];
    const bool prop = i < first_surface;
    rib_point p{};
    if (prop) {
      // Only a disc blowing roughly downward feels the ground.
      const flt_engn_class& e = engn[static_cast<std::size_t>(i)];
      const float vert = e.rotor_vertical_cyclic_deg;
      const float side_cant = e.rotor_side_cyclic_deg;
      if (!(vert > steep_deg && side_cant > -steep_deg && side_cant < steep_deg)) continue;
      const veh_part_class& part = d.part[static_cast<std::size_t>(i)];
      p = {part.part_x, part.part_y, part.part_z};
    } else {
      if (!(std::fabs(w.dihed_el[0]) < steep_deg)) continue;
      p = rib_line(w, static_cast<float>(w.els) * 0.5f);
    }

    const float h = static_cast<float>(local_y - y_ground) + (p.y * cr - p.x * sr) * cp - p.z * sp;
    if (!(h > 0.0f)) continue;
    const float dmin = 0.1f * h;
    const float b1 = h / std::max(prop ? w.semilen_JND : w.average_mac, dmin);
    const float b2 = h / std::max(2.0f * w.semilen_JND, dmin);
    fw.CL_grndeffect = std::clamp(1.5f - 0.5f * std::pow(b1, 0.25f), 1.0f, 1.5f);
    fw.CD_grndeffect = std::clamp(std::pow(b2, 0.25f), 0.0f, 1.0f);
    fw.wash_grndeffect = std::clamp(5.0f * b2, 0.0f, 1.0f);
  }
}

void flt_class::add_wing_element_forces(float blown_flap_cl_inc)
{
  if (!veh_link) return;
  veh_class& d = *veh_link;
  const bool report = cycle_dump_now != 0;

  for (int i = first_surface; i < flt_wings; ++i) {
    if (!has_this_wing_now(i)) continue;
    const veh_wing_class& w = d.wing[static_cast<std::size_t>(i)];
    flt_wing_class& fw = wing[static_cast<std::size_t>(i)];
    const int els = std::clamp(w.els, 0, wing_els);
    const float side = w.is_right_mult;

    for (int k = 0; k < els; ++k) {
      const rib_point p = rib_line(w, static_cast<float>(k) + 0.5f);
      if (report) report_element_header(i, k, p.x, p.y, p.z);

      float ux, uy, uz;
      local_airflow(p.x, p.y, p.z, true, &ux, &uy, &uz);
      const float a = std::atan2(uy, uz);
      const float b = std::atan2(ux, std::sqrt(uy * uy + uz * uz));
      const float speed = std::sqrt(ux * ux + uy * uy + uz * uz);

      const float s_k = w.sin_dihed_el[k];
      const float c_k = w.cos_dihed_el[k];
      // Sweep as the element meets the air: its geometric sweep plus the
      // part of the sideslip that swings it further back or forward.
      const float ddx = w.crib_x_arm[k + 1] - w.crib_x_arm[k];
      const float ddy = w.crib_y_arm[k + 1] - w.crib_y_arm[k];
      const float ddz = w.crib_z_arm[k + 1] - w.crib_z_arm[k];
      const float sweep =
          c_k * side * b * fm_rad_to_deg + std::atan2(ddz, std::sqrt(ddx * ddx + ddy * ddy)) * fm_rad_to_deg;

      const float cs = std::cos(sweep * fm_deg_to_rad);
      float v = speed * fm_swept_speed_ratio(cs, w.delta_fac);
      if (w.var_retract) {
        const float r = static_cast<float>(w.els) * w.retract_now - static_cast<float>(k);
        v *= r < 0.0f ? 1.0f : r > 1.0f ? 0.0f : 1.0f - r;
      }
      fw.v_el[k][0] = v;
      fw.del_dir[k][0] = a * fm_rad_to_deg * c_k - b * fm_rad_to_deg * s_k * side;
      fw.alpha_el[k][0] = fw.del_dir[k][0] + w.incidence[k] + w.inc_incid[k];

      float angle = 0.0f, dcl = 0.0f, dcd = 0.0f, dcm = 0.0f;
      for (const control_entry& ctl : controls)
        if ((w.*ctl.flag)[k]) d.set_con_eff(i, k, ctl.kind, fw.*ctl.deflection, &angle, &dcl, &dcd, &dcm, ctl.label);
      if (w.flap1[k]) dcl += blown_flap_cl_inc;
      if (w.flap2[k]) dcl += blown_flap_cl_inc;
      fw.alpha_el[k][0] += angle;

      float lift, drag, moment;
      get_el_force(i, k, 0, sweep, dcl, dcd, dcm, &lift, &drag, &moment, p.x, p.y, p.z);
      fw.lift_sum += lift;
      fw.drag_sum += drag;

      const float n = lift * c_k;
      const float e = -lift * s_k * side;
      fw.force_XYZ[k][0][0] = e;
      fw.force_XYZ[k][0][1] = n;
      fw.force_XYZ[k][0][2] = drag;

      const fm_vec3 F = fm_wind_to_body(n, drag, e, a, b);
      const float fn = F.y;
      const float fs = F.x;
      const float fa = F.z;
      fnrml_aero += fn;
      fside_aero += fs;
      faxil_aero += fa;
      L_aero += p.y * fs - p.x * fn;
      M_aero += p.y * fa - p.z * fn + c_k * moment;
      N_aero += p.x * fa - p.z * fs - s_k * moment * side;
      if (report) aero_forcerep("After element:");
    }
  }

  if (report) {
    cyc << '\n';
    separator_line();
  }

  // Where along the span the lift acts: a load held near the root lets the
  // next step treat the surface as of longer effective span, one pushed to
  // the tip as shorter.
  for (int i = 0; i < flt_wings; ++i) {
    if (!has_this_wing_now(i)) continue;
    const veh_wing_class& w = d.wing[static_cast<std::size_t>(i)];
    flt_wing_class& fw = wing[static_cast<std::size_t>(i)];
    const bool prop = i < first_surface;
    const int subs = prop ? flt_wing_subs : 1;
    const int n = std::clamp(w.els, 0, wing_els);
    for (int s = 0; s < subs; ++s) {
      float sum_w = 0.01f, sum_c = 0.005f;
      for (int k = 0; k < n; ++k) {
        const float wk = std::fabs(fw.cl_el_raw[k][s]) * fw.v_el[k][s] * fw.v_el[k][s];
        sum_w += wk;
        sum_c += (static_cast<float>(k) + 0.5f) * wk;
      }
      // No elements: the centroid ratio lies beyond the tip.
      const float e = n > 0 ? sum_c / (sum_w * static_cast<float>(n)) : 2.0f;
      const float value = e < 0.0f ? std::sqrt(2.0f) : e > 1.0f ? 0.0f : std::sqrt(2.0f - 2.0f * e);
      float mult = std::clamp(value, 0.5f, 2.0f);
      if (prop && d.prop[static_cast<std::size_t>(i)].prop_ducted) mult *= 10.0f;
      fw.Q_centroid_MULT[s] = mult;
    }
  }
}
