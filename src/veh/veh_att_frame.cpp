/*
 * Places an attached object in the aircraft frame by carrying its reference position and angles
 * along with the part it follows. The part index picks the path: the aircraft itself copies the
 * reference, a wing applies its own chain of rotations and returns early, while bodies and gear
 * only supply an origin and angles for the shared offset step at the end. Design geometry comes
 * from the slot's aircraft, gear motion from its flight state. The reference values are only read,
 * so repeated calls do not accumulate error.
 */
#include <cmath>

#include "fm/flt.h"
#include "fm/fm_quat.h"
#include "ogl/ogl_matrix_utils.h"
#include "veh/veh.h"
#include "veh/veh_euler.h"
#include "veh/veh_file_parts.h"

namespace {

// Part indices run 0 to 55 for wings, 56 to 84 for bodies and 85 to 94 for gear, so part 87 is
// gear 2.
constexpr int last_wing_part = 55;
constexpr int last_body_part = 84;
constexpr int first_gear_part = 85;
constexpr int last_gear_part = 94;
constexpr float min_flex = 0.001f;

struct vec3 {
  float x, y, z;
};

vec3 turn(const veh_orient& r, vec3 v)
{
  return {r.m[0][0] * v.x + r.m[0][1] * v.y + r.m[0][2] * v.z, r.m[1][0] * v.x + r.m[1][1] * v.y + r.m[1][2] * v.z,
          r.m[2][0] * v.x + r.m[2][1] * v.y + r.m[2][2] * v.z};
}

// The upper-left 3 x 3 of a column-major 4 x 4.
veh_orient orient_of(const float m[16])
{
  veh_orient o{};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) o.m[r][c] = m[4 * c + r];
  return o;
}

// The simulator bends objects with the wing and sinks wheels by the static
// deflection; the editor shows the design undeflected.
bool simulated_build() { return APP_veh_file_parts().simulator; }

}  // namespace

void veh_att_class::update_ref_to_now_per_frame(int slot)
{
  // This case comes before the slot check because it needs no design. With any other part, an
  // invalid slot leaves the previous current values standing.
  if (v10_att_part == -1) {
    v10_att_x_acf_prt_now = v10_att_x_acf_prt_ref;
    v10_att_y_acf_prt_now = v10_att_y_acf_prt_ref;
    v10_att_z_acf_prt_now = v10_att_z_acf_prt_ref;
    v10_att_psi_now = v10_att_psi_ref;
    v10_att_the_now = v10_att_the_ref;
    v10_att_phi_now = v10_att_phi_ref;
    return;
  }
  if (slot < 0 || static_cast<std::size_t>(slot) >= veh.size()) return;
  const veh_class& v = veh[static_cast<std::size_t>(slot)];
  const auto p = static_cast<std::size_t>(v10_att_part);
  const vec3 ref{v10_att_x_acf_prt_ref, v10_att_y_acf_prt_ref, v10_att_z_acf_prt_ref};
  // Bodies keep these angles, as does an index that matches no branch; the gear modes overwrite
  // them.
  v10_att_psi_now = v10_att_psi_ref;
  v10_att_the_now = v10_att_the_ref;
  v10_att_phi_now = v10_att_phi_ref;
  vec3 now{0.0f, 0.0f, 0.0f};

  if (v10_att_part >= 0 && v10_att_part <= last_wing_part && p < v.wing.size() && p < v.part.size()) {
    const veh_wing_class& w = v.wing[p];
    const veh_part_class& pt = v.part[p];
    const float m = w.is_right_mult;
    // Both sides share one set of rotations by working in mirrored x. With a multiplier of -1, a
    // reference x of -3 becomes 3 here and is flipped back when x2 is formed.
    float x = m * ref.x, y = ref.y, z = ref.z;
    const float dihed = w.dihed_design * fm_deg_to_rad, sweep = w.sweep_design * fm_deg_to_rad;
    if (w.var_retract != 0 && w.retract_now > 0.0f) {
      // Retraction slides the point inboard along the design span: 0.5 with a segment of 10 and no
      // dihedral or sweep takes 5 off x.
      const float d = w.retract_now * w.semilen_SEG;
      x -= std::cos(dihed) * std::cos(sweep) * d;
      y -= std::sin(dihed) * std::cos(sweep) * d;
      z -= std::sin(sweep) * d;
    }
    const float s = w.sweep_root_inc * fm_deg_to_rad;
    const float x1 = x * std::cos(s) - z * std::sin(s);
    const float z1 = z * std::cos(s) + x * std::sin(s);
    // The dihedral turn takes x1, the result of the sweep turn; swapping the two turns would give
    // another position.
    const float dr = w.dihed_root_inc * fm_deg_to_rad;
    const float y1 = x1 * std::sin(dr) + y * std::cos(dr);
    const float x2 = m * (x1 * std::cos(dr) - y * std::sin(dr));

    // Incidence turns about the root's quarter chord, along the design span.
    float mat[16];
    setIdentityMatrixf(mat);
    applyTranslationf(mat, 0.0f, 0.0f, w.Croot / 4.0f);
    applyRotationf(mat, m * w.incid_chrd_inc, m * std::cos(dihed), std::sin(dihed), 0.0f);
    applyTranslationf(mat, 0.0f, 0.0f, -w.Croot / 4.0f);
    now = turn(orient_of(mat), {x2, y1, z1});
    // orient_of drops the translation column, so the shift caused by turning about a point other
    // than the origin is added back here.
    now.x += mat[12] + pt.part_x;
    now.y += mat[13] + pt.part_y;
    now.z += mat[14] + pt.part_z;

    // A flex length of 0 has no circle to wrap onto.
    if (simulated_build() && std::fabs(w.flex_ang) >= min_flex && w.flex_len != 0.0f) {
      // The distance from the centreline becomes an angle on the bending circle. With x 10,
      // flex_ang 0.1, flex_len 20 and flex_rad 200, the angle is 0.05 rad, x becomes about 9.996
      // and y rises by 0.25. A negative x bends the same way up.
      const float a = now.x * w.flex_ang / w.flex_len;
      const float r = w.flex_rad;
      now.y += r * (1.0f - std::cos(a));
      now.x = r * std::sin(a);
    }
    v10_att_x_acf_prt_now = now.x;
    v10_att_y_acf_prt_now = now.y;
    v10_att_z_acf_prt_now = now.z;
    v10_att_the_now = v10_att_the_ref + w.incid_chrd_inc;
    v10_att_phi_now = v10_att_phi_ref + w.dihed_root_inc;
    return;
  }

  if (v10_att_part > last_wing_part && v10_att_part <= last_body_part && p < v.part.size()) {
    now = {v.part[p].part_x, v.part[p].part_y, v.part[p].part_z};
  } else if (v10_att_part >= first_gear_part && v10_att_part <= last_gear_part) {
    const auto g = static_cast<std::size_t>(v10_att_part - first_gear_part);
    // A slot without flight state gets a default gear state, so the design can still be placed.
    const flt_gear_class state = static_cast<std::size_t>(slot) < flt.size() ? flt[static_cast<std::size_t>(slot)].gear[g]
                                                                       : flt_gear_class{};
    if (g < v.gear.size()) {
      const veh_gear_class& gr = v.gear[g];
      auto follow_gear_turn = [&] {
        back_euler_with_eulers(v10_att_psi_ref, state.gear_heading_deg, 0.0f, &v10_att_psi_now, v10_att_the_ref,
                               state.gear_pitch_deg, 0.0f, &v10_att_the_now, v10_att_phi_ref, state.gear_roll_deg,
                               0.0f, &v10_att_phi_now);
      };
      switch (gear_attach_mode) {
        case gear_att_mode::strut: {
          now = {gr.gear_x, gr.gear_y, gr.gear_z};
          // Steering joins the turn about the y axis only for objects flagged to follow it; the
          // others stay with the strut.
          const float steer = v10_steers_with_gear != 0 ? state.tire_steer_act : 0.0f;
          float mg[16];
          setIdentityMatrixf(mg);
          applyRotationf(mg, gr.lonN, 1.0f, 0.0f, 0.0f);
          applyRotationf(mg, gr.latN, 0.0f, 0.0f, 1.0f);
          applyRotationf(mg, gr.axiN + steer, 0.0f, 1.0f, 0.0f);
          veh_orient_split(orient_of(mg) * veh_orient_from_eulers(v10_att_psi_ref, v10_att_the_ref, v10_att_phi_ref),
                           v10_att_psi_now, v10_att_the_now, v10_att_phi_now);
          break;
        }
        case gear_att_mode::strut_v9:
          now = {gr.gear_x, gr.gear_y, gr.gear_z};
          follow_gear_turn();
          break;
        case gear_att_mode::wheel_v9: {
          // The strut is shortened by the part of strut_comp not yet extended: leg_len 5,
          // strut_comp 1 and dep_rat 0.25 give 4.25, and dep_rat 1 gives the full 5.
          const float leg = gr.leg_len - (1.0f - gr.dep_rat) * gr.strut_comp;
          const float lat = gr.latN * fm_deg_to_rad, lon = gr.lonN * fm_deg_to_rad;
          now.x = gr.gear_x + leg * std::sin(lat) * std::cos(lon);
          now.y = state.tire_vertical_deflection_mtr + gr.gear_y - leg * std::cos(lat) * std::cos(lon);
          if (simulated_build()) now.y -= gr.dep_rat * gr.stat_def;
          now.z = gr.gear_z - leg * std::sin(lon);
          follow_gear_turn();
          break;
        }
      }
    }
  }

  // The offset is turned by the current angles, so they must be final by this point. Wings never
  // get here, having already included the offset in their own chain.
  const vec3 off = turn(veh_orient_from_eulers(v10_att_psi_now, v10_att_the_now, v10_att_phi_now), ref);
  v10_att_x_acf_prt_now = now.x + off.x;
  v10_att_y_acf_prt_now = now.y + off.y;
  v10_att_z_acf_prt_now = now.z + off.z;
}
