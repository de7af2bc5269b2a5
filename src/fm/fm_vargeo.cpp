/*
 * Turns the slow geometry ratios and the control commands into engine positions, thrust angles and
 * rib positions. The slews move the ratios toward their requests, the wing pass turns them into
 * root increments, and the flex pass builds the ribs from those increments. Wing geometry must
 * therefore run before flex for a new ratio to show in the same frame. A part that has separated
 * or failed is skipped and keeps its last geometry.
 */
#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "fm/fm_fcon_design.h"
#include "fm/fm_fcon_failures.h"
#include "fm/fm_interp.h"
#include "fm/fm_quat.h"
#include "sim/xtim.h"
#include "veh/veh.h"

namespace {

constexpr int first_surface = 8;
constexpr int left_wing_1 = 8;
constexpr int last_main_wing = 15;
constexpr int prop_lift_fan = 6;
constexpr float min_flex = 0.001f;
constexpr float full_travel_time_geo = 10.0f;  // sweep, dihedral, incidence, retraction

float sign_pos(float x) { return x >= 0.0f ? 1.0f : -1.0f; }

// Moves ratio toward its request when they differ by more than a hair.
void slew(float& ratio, float request, float step)
{
  // The step is cut to the remaining difference, so the ratio cannot overshoot. From 0.5 toward
  // 0.8 with a step of 0.002 it becomes 0.502; a difference of 0.0001 or less is left alone.
  const float diff = request - ratio;
  if (std::fabs(diff) > 0.0001f) ratio += std::copysign(std::min(std::fabs(diff), step), diff);
}

// A point on a surface bent into a circle of radius R over length L by the
// tip angle d: the spanwise x wraps onto the arc and y rises.
bool can_bend(float d, float L) { return std::fabs(d) >= min_flex && L != 0.0f; }

}  // namespace

// Sets where each thrust point sits and which way it pushes. It reads the FC_ commands and
// vect_rat, so both must be current before the call.
void flt_class::fcon_vector_geometry()
{
  const veh_class& v = *veh_link;
  const float nace = fm_interp_clamped(vect_rat, 0.0f, v.acf_vect_min_nace, 1.0f, v.acf_vect_max_nace);
  const float disc = fm_interp_clamped(vect_rat, 0.0f, v.acf_vect_min_disc, 1.0f, v.acf_vect_max_disc);

  // The engines ride on the left wing's bend of the previous call.
  const veh_wing_class* lw = fcon_rec(v.wing, left_wing_1);
  // Without a left wing record the length is 0, which makes can_bend refuse the bend and avoids a
  // division by zero.
  const float fd = lw ? lw->flex_ang : 0.0f, fR = lw ? lw->flex_rad : 0.0f, fL = lw ? lw->flex_len : 0.0f;

  const int n = fcon_thrust_points(v);
  for (int e = 0; e < n; ++e) {
    if (broken(1, fcon_fail_engine_separation + e, 0)) continue;
    const veh_part_class* pt = fcon_rec(v.part, e);
    const veh_wing_class* blade = fcon_rec(v.wing, e);
    if (pt == nullptr) continue;
    flt_engn_class& en = engn[static_cast<std::size_t>(e)];
    // An engine that does not vector keeps its mounting angle; vect_rat has no effect on it.
    const bool vectored = blade != nullptr && blade->inc_vect[0] != 0;
    en.nacelle_vertical_angle_deg = (vectored ? nace : 0.0f) + pt->part_the;
    en.rotor_vertical_vector_deg = (vectored ? disc : 0.0f) + pt->part_the;

    const float nr = en.nacelle_vertical_angle_deg * fm_deg_to_rad;
    float x = pt->part_x;
    // Swings the vector arm about the mounting point. At 0 degrees the arm adds as it stands; at
    // 90 degrees an arm reaching 2 m forward (Z = -2) points 2 m up instead.
    float y = std::cos(nr) * v.acf_vectarmY + std::sin(-nr) * v.acf_vectarmZ + pt->part_y;
    const float z = std::sin(nr) * v.acf_vectarmY + std::cos(nr) * v.acf_vectarmZ + pt->part_z;
    if (can_bend(fd, fL)) {
      x = fR * std::sin(fd * x / fL);
      y += fR * (1.0f - std::cos(fd * x / fL));
    }
    en.location_x_mtr = x;
    en.location_y_mtr = y;
    en.location_z_mtr = z;

    float P = 0.0f, Y = 0.0f;
    const veh_prop_class* pr = fcon_rec(v.prop, e);
    // Lift fans take no control tilt. An engine without a prop record does.
    if (pr == nullptr || pr->prop_type != prop_lift_fan) {
      const float vr = en.rotor_vertical_vector_deg * fm_deg_to_rad;
      // Cosine and sine fade between the two sets of control phasing: at 0 degrees only the at_00
      // terms act, at 90 only the at_90 terms, and at 45 each has a weight of about 0.71.
      const float c = std::cos(vr), s = std::sin(vr);
      if (v.acf_phase_ptch_tvect_in_at_00 != 0) P -= sign_pos(z) * FC_ptch * v.acf_tvec_ptch * c;
      if (v.acf_phase_roll_tvect_in_at_00 != 0) P -= sign_pos(x) * FC_roll * v.acf_tvec_roll * c;
      if (v.acf_phase_hdng_tvect_in_at_00 != 0) Y -= sign_pos(z) * FC_hdng * v.acf_tvec_hdng * c;
      if (v.acf_phase_ptch_tvect_in_at_90 != 0) P += sign_pos(y) * FC_ptch * v.acf_tvec_ptch * s;
      if (v.acf_phase_roll_tvect_in_at_90 != 0) Y += sign_pos(y) * FC_roll * v.acf_tvec_roll * s;
      if (v.acf_phase_hdng_tvect_in_at_90 != 0) P += sign_pos(x) * FC_hdng * v.acf_tvec_hdng * s;
    }
    en.rotor_vertical_cyclic_deg = P + en.rotor_vertical_vector_deg;
    en.rotor_side_cyclic_deg = Y + pt->part_psi;
    if (fcon_is_prop_engine(fcon_engine_type(v, e))) {
      en.rotor_vertical_cyclic_deg += en.cyclic_elev_tilt_deg;
      en.rotor_side_cyclic_deg += en.cyclic_ailn_tilt_deg;
    }
    // Taken after the cyclic tilt is added, so the stored values describe the final thrust
    // direction; the wind code reads them too.
    en.sin_vert = std::sin(en.rotor_vertical_cyclic_deg * fm_deg_to_rad);
    en.cos_vert = std::cos(en.rotor_vertical_cyclic_deg * fm_deg_to_rad);
    en.sin_side = std::sin(en.rotor_side_cyclic_deg * fm_deg_to_rad);
    en.cos_side = std::cos(en.rotor_side_cyclic_deg * fm_deg_to_rad);
  }
}

void flt_class::fcon_wing_geometry()
{
  veh_class& v = *veh_link;
  // When both Mach limits are set, speed alone fixes the sweep ratio and overwrites what the slew
  // left. With limits 0.6 and 0.9, Mach 0.75 gives 0.5. Equal limits would divide by zero, so they
  // give 0.5 as well.
  if (std::fabs(v.acf_sweep_m1) > 0.01f && std::fabs(v.acf_sweep_m2) > 0.01f) {
    swdi = v.acf_sweep_m1 == v.acf_sweep_m2
               ? 0.5f
               : fm_clamp((machno - v.acf_sweep_m1) / (v.acf_sweep_m2 - v.acf_sweep_m1), 0.0f, 1.0f);
  }
  for (int i = first_surface; i < flt_wings; ++i) {
    veh_wing_class* w = fcon_rec(v.wing, i);
    if (w == nullptr || !fcon_part_exists(v, i) || broken(1, fcon_part_failure(i), 0)) continue;
    // An increment on top of the design sweep, not the sweep itself: design 20, full aft 68 and a
    // ratio of 0.5 give 24 degrees.
    w->sweep_root_inc = w->var_sweep != 0 ? (w->sweep_full_aft - w->sweep_design) * swdi : 0.0f;
    w->dihed_root_inc = w->var_dihed != 0 ? (w->dihed_full_up - w->dihed_design) * dihed_rat : 0.0f;
    // Roll tilt has opposite signs on the two sides and acts on the main wings even when they have
    // no variable dihedral. It must follow the assignment above, which would otherwise erase it.
    if (i <= last_main_wing) w->dihed_root_inc -= v.acf_wing_tilt_roll * FC_roll * w->is_right_mult;
    w->incid_chrd_inc = w->var_incid != 0 ? w->incid_full_up * incid_rat : 0.0f;
    w->retract_now = w->var_retract != 0 ? w->retract_max * wing_retraction_ratio : 0.0f;
  }
}

void flt_class::fcon_actuator_slews()
{
  const veh_class& v = *veh_link;
  // This failure freezes all the ratios where they are.
  if (broken(1, fcon_fail_elec_overhead, 0)) return;
  const float dt = xtim.frame_period;
  // On the ground the request itself is raised, so it stays raised after lift-off until something
  // lowers it. A minimum of 30 degrees with a maximum of 90 gives a request of at least 0.33.
  if (onground_any != 0) vectrqst = std::max(vectrqst, v.acf_min_vec_on_ground / std::max(v.acf_vect_max_disc, 1.0f));
  const float step = dt / full_travel_time_geo;
  slew(swdi, swdirqst, step);
  slew(dihed_rat, dihed_rqst, step);
  slew(incid_rat, incid_rqst, step);
  slew(wing_retraction_ratio, wing_retraction_rqst, step);
  // acf_vect_rate is a share of full travel per second, unlike the fixed ten seconds used above.
  if (v.acf_vect_EQ != 0) slew(vect_rat, vectrqst, v.acf_vect_rate * dt);
}

void flt_class::fcon_flex_and_geometry()
{
  veh_class& v = *veh_link;
  const float ball = v.acf_ball_ang_def_deg * fm_deg_to_rad;
  const int parts = std::min(static_cast<int>(v.wing.size()), flt_wings);

  for (int i = 0; i < parts; ++i) {
    if (!fcon_part_exists(v, i)) continue;
    const bool prop = i < first_surface;
    // The first eight parts are blades and use the engine separation failures; the others use
    // their own part failure.
    if (broken(1, prop ? fcon_fail_engine_separation + i : fcon_part_failure(i), 0)) continue;
    veh_wing_class& w = v.wing[static_cast<std::size_t>(i)];
    const veh_part_class& pt = v.part[static_cast<std::size_t>(i)];

    // Cleared on each call so that a blade no longer coned, or a wing no longer bent, becomes
    // straight again.
    w.flex_ang = w.flex_rad = w.flex_len = 0.0f;
    if (prop) {
      const float c = engn[static_cast<std::size_t>(i)].point_cone_rad;
      if (std::fabs(c) > min_flex) {
        // An arc that turns through an angle has its chord at half that angle, so twice the cone
        // angle puts the tip on the cone.
        w.flex_ang = 2.0f * c;
        w.flex_len = w.semilen_SEG;
        w.flex_rad = w.flex_len / w.flex_ang;
      }
    } else if (std::fabs(v.acf_ball_ang_def_deg) > min_flex) {
      // The summed directions at one and two ball angles point at 1.5 times the ball angle, so
      // moderate angles give a bend of three times the ball angle. A ball angle of 10 degrees
      // bends through 30.
      w.flex_ang = 2.0f * std::atan2(std::sin(ball) + std::sin(2.0f * ball), std::cos(ball) + std::cos(2.0f * ball));
      w.flex_len = v.acf_size_x;
      w.flex_rad = w.flex_ang != 0.0f ? w.flex_len / w.flex_ang : 0.0f;
    }
    const float d = w.flex_ang, R = w.flex_rad, L = w.flex_len;
    const bool bend = can_bend(d, L);

    const int els = std::clamp(w.els, 0, wing_els);
    // The lower limit of 1 avoids dividing by zero on a surface without elements.
    const float h = w.semilen_SEG / static_cast<float>(std::max(els, 1));
    if (prop) {
      for (int k = 0; k < wing_ribs; ++k) {
        float x = static_cast<float>(k) * h, y = 0.0f;
        if (bend) {
          x = R * std::sin(d * x / L);
          y = R * (1.0f - std::cos(d * x / L));
        }
        w.crib_x_arm[k] = x;
        w.crib_y_arm[k] = y;
        w.crib_z_arm[k] = w.c_off_for_RIB[k] * w.chord_for_RIB[k];
      }
    } else {
      const float sg = w.sweep_design * fm_deg_to_rad, dl = w.dihed_design * fm_deg_to_rad;
      const float sr = w.sweep_root_inc * fm_deg_to_rad, dr = w.dihed_root_inc * fm_deg_to_rad;
      for (int k = 0; k <= els; ++k) {
        const float r = static_cast<float>(k) * h;
        // Lays the rib out as if on a right wing: x outboard, y up, z aft. With 30 degrees of
        // sweep and no dihedral, a rib 4 m out lies at x = 3.46 and 2 m aft, plus its chord
        // offset.
        float X = std::cos(sg) * std::cos(dl) * r;
        float Y = std::cos(sg) * std::sin(dl) * r;
        float Z = w.c_off_for_RIB[k] * w.chord_for_RIB[k] + r * std::sin(sg);
        if (w.var_retract != 0 && w.retract_now > 0.0f) {
          // retract_now is a share of the semi-length, and every rib slides inward by the same
          // distance along the span. At 0.25 of 8 m, the rib at 4 m moves to 2 m.
          const float q = w.retract_now * w.semilen_SEG;
          X -= std::cos(sg) * std::cos(dl) * q;
          Y += std::cos(sg) * std::sin(-dl) * q;
          Z += std::sin(-sg) * q;
        }
        // The added sweep turns the rib about the root first, then the added dihedral lifts it.
        // Mirroring comes last, so both sides can share the same angle signs.
        const float X1 = X * std::cos(sr) - Z * std::sin(sr);
        const float Z1 = Z * std::cos(sr) + X * std::sin(sr);
        const float Y1 = X1 * std::sin(dr) + Y * std::cos(dr);
        const float X2 = (X1 * std::cos(dr) - Y * std::sin(dr)) * w.is_right_mult;
        float x = X2 + pt.part_x, y = Y1 + pt.part_y;
        if (bend) {
          // y must be found before x is replaced, since both need the unbent span position. That
          // position is measured from the aircraft's centre, so the two wings bend as one arc.
          y += R * (1.0f - std::cos(d * x / L));
          x = R * std::sin(d * x / L);
        }
        w.crib_x_arm[k] = x;
        w.crib_y_arm[k] = y;
        w.crib_z_arm[k] = Z1 + pt.part_z;
      }
      for (int j = 0; j < els; ++j) {
        const int a = std::clamp(j, 0, els), b = std::clamp(j + 1, 0, els);
        // The absolute span difference gives left and right elements the same sign for the same
        // rise. A rise of 0.2 m over 2 m is 5.7 degrees.
        w.dihed_el[j] =
            std::atan2(w.crib_y_arm[b] - w.crib_y_arm[a], std::fabs(w.crib_x_arm[b] - w.crib_x_arm[a])) * fm_rad_to_deg;
        w.sin_dihed_el[j] = std::sin(w.dihed_el[j] * fm_deg_to_rad);
        w.cos_dihed_el[j] = std::cos(w.dihed_el[j] * fm_deg_to_rad);
      }
    }
    // Called once the part's ribs are complete, for blades and surfaces alike.
    v.part[static_cast<std::size_t>(i)].update_part_geo(&v, i);
  }

  // Runs after the loop, when the ribs of all the parts are final for this call.
  for (veh_att_class& a : v.wpna) a.update_ref_to_now_per_frame(slot);
  for (veh_att_class& a : v.obja) a.update_ref_to_now_per_frame(slot);
  for (veh_lite_class& l : v.lite) l.update_ref_to_now_per_frame(slot);
}
