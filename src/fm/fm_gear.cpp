#include <algorithm>
#include <cmath>
#include <cstddef>

#include "fm/flt.h"
#include "fm/fm_contact_frame.h"
#include "fm/fm_interp.h"
#include "fm/fm_quat.h"
#include "fm/tire.h"
#include "input/joys.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "veh/veh.h"
#include "veh/veh_part_names.h"
#include "world/yter.h"

namespace {

constexpr float g_std = 9.79828f;
constexpr float ms_to_kt = 1.9438444f;
constexpr int fail_left_brakes = 86;
constexpr int fail_right_brakes = 87;
constexpr int fail_tire = 100;               // + gear
constexpr int fail_engine_separation = 270;  // + engine
constexpr int gear_type_skids = 1;
constexpr int first_surface = 8, last_surface = 55;
constexpr int first_body = 56, last_body_contact = 84, last_float_part = 94;
constexpr int first_nacelle = 77, last_nacelle = 84;
constexpr float anchor_rope_len = 20.0f;  // m of slack rope
constexpr float anchor_max_kt = 10.0f;
constexpr unsigned char report_separator = 0xA5;

// A flat tire thumps round with the wheel: the extra drag and the lift of
// the rim, by gear type.
float flat_tire_factor(int type)
{
  switch (type) {
    case 2:
    case 4: return 1.0f;
    case 3: return 0.75f;
    case 5:
    case 6:
    case 7: return 0.5f;
    default: return 0.0f;
  }
}

void write_separators(int n)
{
  for (int i = 0; i < n; ++i) cyc.put(static_cast<char>(report_separator));
}

void write_float_header(int p)
{
  cyc << '\n';
  write_separators(100);
  cyc << '\n';
  write_separators(3);
  cyc << partname(p) << " WATER-CONTACT";
  write_separators(72);
  cyc << '\n';
  write_separators(100);
  cyc << '\n';
}

// Adds a body-axis force (side, normal, axial) at body point (x, y, z) to
// the gear column.
void add_gear_force(flt_class& f, float side, float normal, float axial, float x, float y, float z)
{
  f.fside_gear += side;
  f.fnrml_gear += normal;
  f.faxil_gear += axial;
  f.L_gear += y * side - x * normal;
  f.M_gear += y * axial - z * normal;
  f.N_gear += x * axial - z * side;
}

// Wing tips and bodies meet the ground through the part's spring and
// damper, made no softer than a floor: a design with soft or no part
// springs (0 where nothing set them) would otherwise sink through the
// runway once it rests on its body. The floor is tuned on the mass the
// point moves (the aircraft's mass, and its pitch and roll inertia about
// the point's arms) to a frequency kept to a share of a cycle per step, so
// the integration stays stable at any step length.
constexpr float part_contact_omega = 40.0f;      // rad/s, the most
constexpr float part_contact_omega_step = 0.6f;  // rad of a cycle per step, the most
constexpr float part_contact_damping = 0.3f;     // of critical

struct part_spring {
  float k, damp;
};

part_spring part_contact_spring(const flt_class& f, const veh_class& v, const veh_part_class& pr, float x, float z)
{
  const float m = f.m_total;
  if (!(m > 0.0f)) return {pr.scon, pr.damp};
  const float Ipitch = m * v.acf_Jxx_unitmass, Iroll = m * v.acf_Jzz_unitmass;
  float inv = 1.0f / m;
  if (Ipitch > 0.0f) inv += z * z / Ipitch;
  if (Iroll > 0.0f) inv += x * x / Iroll;
  const float moved = 1.0f / inv;
  const float w = std::min(part_contact_omega, part_contact_omega_step / std::max(xtim.frame_period, 1.0e-4f));
  return {std::max(pr.scon, moved * w * w), std::max(pr.damp, 2.0f * part_contact_damping * moved * w)};
}

// The local vertical in the axes of part p's shape.
fm_vec3 part_up(const flt_class& f, const veh_part_class& pr, int p)
{
  float psi, the, phi, x, y, z;
  pr.get_part_attach(f.slot, p, 0.0f, 0, &psi, &the, &phi, &x, &y, &z);
  const fm_vec3 b = fm_local_to_body(f, 0.0f, 1.0f, 0.0f);
  const float sps = std::sin(psi * fm_deg_to_rad), cps = std::cos(psi * fm_deg_to_rad);
  const float sth = std::sin(the * fm_deg_to_rad), cth = std::cos(the * fm_deg_to_rad);
  const float sph = std::sin(phi * fm_deg_to_rad), cph = std::cos(phi * fm_deg_to_rad);
  // The part's turn (roll, pitch, heading) undone.
  const float a = b.x * cps + b.z * sps;
  const float c = b.z * cps - b.x * sps;
  const float d = b.y * cth + c * sth;
  return {a * cph - d * sph, a * sph + d * cph, c * cth - b.y * sth};
}

// The point of a station's ring nearest the ground in this attitude:
// upright the keel, inverted the top, on its side a flank.
int lowest_ring_point(const veh_part_class& pr, int station, int r_dim, const fm_vec3& up)
{
  int lowest = 0;
  float h_min = 1e30f;
  for (int j = 0; j < r_dim; ++j) {
    const float* g = pr.geo_xyz[station][j];
    const float h = up.x * g[0] + up.y * g[1] + up.z * g[2];
    if (h < h_min) {
      h_min = h;
      lowest = j;
    }
  }
  return lowest;
}

bool part_present(const flt_class& f, int p)
{
  if (!f.has_this_wing_now(p)) return false;
  if (p >= first_nacelle && p <= last_nacelle && f.broken(1, fail_engine_separation + (p - first_nacelle), 0))
    return false;
  return true;
}

}  // namespace

void flt_class::add_contact_forces()
{
  if (!veh_link) return;
  const veh_class& v = *veh_link;
  const int ngear = std::min(flt_gears, static_cast<int>(v.gear.size()));
  const float X = static_cast<float>(local_x);
  const float Y = static_cast<float>(local_y);
  const float Z = static_cast<float>(local_z);

  // 1: the yaw input; without a yaw axis the user steers with the roll input.
  float yaw = yoke_heading_ratio;
  if (update_type == 1 && !has_joy_yaw_axis()) yaw = yoke_roll_ratio;

  // Tire geometry of gear g as the leg stands now.
  struct tire_pos {
    float x, y, z;
  };
  auto tire_of = [&](const veh_gear_class& gr) {
    const float L = gr.leg_len - (1.0f - gr.dep_rat) * gr.strut_comp;
    const float lat = gr.latN * fm_deg_to_rad;
    const float lon = gr.lonN * fm_deg_to_rad;
    return tire_pos{gr.gear_x + L * std::sin(lat) * std::cos(lon),
                    gr.gear_y - L * std::cos(lat) * std::cos(lon) - gr.dep_rat * gr.stat_def,
                    gr.gear_z - L * std::sin(lon)};
  };

  // 2: steering.
  for (int g = 0; g < ngear; ++g) {
    const veh_gear_class& gr = v.gear[static_cast<std::size_t>(g)];
    if (gr.gear_type == 0) continue;
    flt_gear_class& st = gear[static_cast<std::size_t>(g)];
    float steer = 0.0f;
    if (this_wheel_castoring(g)) {
      steer = -beta;
    } else if (gr.steerdeg_lospeed > 0.01f) {
      const float s = tire_of(gr).z > 0.0f ? -1.0f : 1.0f;
      steer = s * this_wheel_max_steering(g) * yaw;
    }
    st.tire_steer_cmd = steer;
    st.tire_steer_act = steer;
  }

  // 3: differential braking stands in for a castoring nose wheel's steering.
  if (update_type == 1) {
    if (joys.eq_ped_wibrk) {
      if (l_brake_add > 0.9f && r_brake_add > 0.9f) parkbrake = 0.0f;
    } else if (this_wheel_castoring(v.acf_gear_steer_EN)) {
      l_brake_add = l_toe_brake_held ? 0.5f : 0.0f;
      r_brake_add = r_toe_brake_held ? 0.5f : 0.0f;
      const int en = v.acf_gear_steer_EN;
      if (onground_any && en >= 0 && en < flt_gears &&
          gear[static_cast<std::size_t>(en)].tire_rotation_speed_rad_sec < v.acf_nw_transition_omega &&
          std::fabs(yaw) > 0.9f) {
        l_brake_add = fm_clamp(-0.5f * yaw, 0.0f, 1.0f);
        r_brake_add = fm_clamp(0.5f * yaw, 0.0f, 1.0f);
      }
    }
  }

  // 4-5: fresh contact results.
  onground_any = 0;
  onground_all = 0;
  anchored = 0;
  if (parkbrake < 0.5f) {
    anchor_xyz[0] = X;
    anchor_xyz[1] = Y - anchor_rope_len;
    anchor_xyz[2] = Z;
  }
  for (int g = 0; g < ngear; ++g) {
    const veh_gear_class& gr = v.gear[static_cast<std::size_t>(g)];
    if (gr.gear_type == 0) continue;
    flt_gear_class& st = gear[static_cast<std::size_t>(g)];
    st.tire_vertical_deflection_mtr = 0.0f;
    st.tire_normal_force = 0.0f;
    st.tire_contact_b = 0.0f;
    st.eagle_claw_deg = gr.eagle_claw_deg;
  }

  // 6: friction of the surface under the aircraft.
  const int own_checker = yter_checker_acf + slot;
  float f_part = 0.0f, f_roll = 0.0f, f_brake = 0.0f;
  yter.ret_fric_cos(slot, own_checker, &f_part, &f_roll, &f_brake);

  // 7-8: the tires.
  const float hyd_rat = v.acf_hyd_max_p > 0.0f
                            ? fm_clamp(std::max(hydraulic_pressure_ratio, hydraulic_pressure_ratio2) / v.acf_hyd_max_p, 0.0f, 1.0f)
                            : 0.0f;
  bool any = false, not_all = false;
  for (int g = 0; g < ngear; ++g) {
    const veh_gear_class& gr = v.gear[static_cast<std::size_t>(g)];
    if (gr.gear_type == 0) continue;
    flt_gear_class& st = gear[static_cast<std::size_t>(g)];
    const tire_pos t = tire_of(gr);

    float b = 0.0f;
    if (gr.gear_brakes) {
      b = parkbrake;
      if (t.x < -0.01f) b = broken(1, fail_left_brakes, 0) ? 0.0f : b + l_brake_add;
      if (t.x > 0.01f) b = broken(1, fail_right_brakes, 0) ? 0.0f : b + r_brake_add;
      if (v.acf_hyd_brakes) b = std::max(std::min(b, hyd_rat), 0.0f);
      b = fm_clamp(b, 0.0f, 1.0f);
    }

    float c = f_roll, mu = f_brake;
    if (gr.gear_type == gear_type_skids) c = mu = f_part;
    float rise = 0.0f;
    if (broken(1, fail_tire + g, 0)) {
      const float th = st.tire_prop_rot * fm_deg_to_rad;
      const float e = 0.2f * (std::sin(th) + std::cos(th) + std::sin(2.0f * th) + std::cos(2.0f * th)) + 0.45f;
      const float k = flat_tire_factor(gr.gear_type);
      c += k * e;
      mu += k * e;
      rise = (0.8f - 0.4f * e) * gr.tire_radius * k;
    }
    const float cy = t.y - gr.tire_radius + rise;

    // The wheel torque starts from nothing each step; only the brake acts on it.
    st.tire_torque = 0.0f;
    const float N = tire.handle_contact_point(slot, g, 1, X, local_vx, t.x, 0.0f, c, Y, local_vy, cy, 0.0f, mu,
                                              gr.scon, gr.steerdeg_lospeed > 0.01f ? 1 : 0, Z, local_vz, t.z, 0.0f,
                                              0.7f * mu, gr.damp, this_wheel_castoring(g) ? 1 : 0, b);
    st.tire_normal_force = N;
    if (N > 0.0f)
      any = true;
    else if (gr.gear_type != gear_type_skids)
      not_all = true;
  }
  onground_any = any ? 1 : 0;
  onground_all = any && !not_all ? 1 : 0;

  if (yter.wheels_are_wet(own_checker)) {
    // 9: water. Nothing touches while the aircraft is higher than it is big.
    if (v.acf_size_tot > y_agl) {
      const int nparts = std::min(last_float_part, static_cast<int>(v.part.size()) - 1);
      for (int p = first_body; p <= nparts; ++p) {
        if (!part_present(*this, p)) continue;
        const veh_part_class& pr = v.part[static_cast<std::size_t>(p)];
        if (cycle_dump_now) write_float_header(p);
        const int s_dim = std::min(pr.s_dim, part_sections);
        const int r_dim = std::min(pr.r_dim, part_points);
        // Only the bottom ring points whose neighbours exist.
        const int r_lo = std::max(r_dim / 2 - 3, 1);
        const int r_hi = std::min(r_dim / 2 + 2, r_dim - 2);
        for (int r = r_lo; r <= r_hi; ++r) {
          int scratch = 0;
          for (int i = 0; i <= s_dim - 2; ++i) {
            if (handle_float_point(p, i, r, &scratch)) {
              onground_any = 1;
              onground_all = 1;
            }
          }
        }
      }

      if (onground_any) {
        // Water rudder.
        float drift = psi - hpath;
        while (drift > 180.0f) drift -= 360.0f;
        while (drift < -180.0f) drift += 360.0f;
        const float cw = fm_clamp(0.05f * (yaw * v.acf_water_rud_maxdef - drift), -1.0f, 1.0f);
        const float P = cw * v.acf_water_rud_area * water_rudder_deploy_ratio * 0.5f * 1000.0f * groundspeed *
                        groundspeed;
        const float F = -fm_clamp(P, -v.acf_m_empty, v.acf_m_empty);
        fside_gear += F;
        N_gear -= v.acf_water_rud_Z * F;

        // Anchor.
        if (parkbrake > 0.5f && groundspeed * ms_to_kt < anchor_max_kt) {
          anchored = 1;
          const float dx = anchor_xyz[0] - X, dy = anchor_xyz[1] - Y, dz = anchor_xyz[2] - Z;
          const float D = std::sqrt(dx * dx + dy * dy + dz * dz);
          if (D > 0.0f) {
            const float Gmax = 0.25f * v.acf_m_max * g_std;
            const float T = fm_clamp((D - anchor_rope_len) * Gmax / 10.0f, 0.0f, Gmax);
            const fm_vec3 b = fm_local_to_body(*this, T * dx / D, T * dy / D, T * dz / D);
            add_gear_force(*this, b.x, b.y, b.z, v.acf_anchor_xyz_acf[0], v.acf_anchor_xyz_acf[1],
                           v.acf_anchor_xyz_acf[2]);
          }
        }
      }
    }
  } else {
    // 10: wing tips and bodies on land.
    const int nwing = std::min(last_surface, static_cast<int>(v.wing.size()) - 1);
    for (int i = first_surface; i <= nwing; ++i) {
      if (!has_this_wing_now(i) || static_cast<std::size_t>(i) >= v.part.size()) continue;
      const veh_wing_class& w = v.wing[static_cast<std::size_t>(i)];
      const int rib = std::clamp(w.els, 0, wing_ribs - 1);
      const part_spring k =
          part_contact_spring(*this, v, v.part[static_cast<std::size_t>(i)], w.crib_x_arm[rib], w.crib_z_arm[rib]);
      tire.handle_contact_point(slot, i, 0, X, local_vx, w.crib_x_arm[rib], 0.0f, f_part, Y, local_vy,
                                w.crib_y_arm[rib], 0.0f, f_part, k.k, 0, Z, local_vz, w.crib_z_arm[rib], 0.0f, f_part,
                                k.damp, 0, 0.0f);
    }
    const int nbody = std::min(last_body_contact, static_cast<int>(v.part.size()) - 1);
    for (int p = first_body; p <= nbody; ++p) {
      if (!part_present(*this, p)) continue;
      const veh_part_class& pr = v.part[static_cast<std::size_t>(p)];
      const int s_dim = std::min(pr.s_dim, part_sections);
      const int r_dim = std::min(pr.r_dim, part_points);
      const fm_vec3 up = part_up(*this, pr, p);
      for (int station = 0; station < s_dim; ++station) {
        const int point = lowest_ring_point(pr, station, r_dim, up);
        float ps, pt, pp, bx, by, bz;
        pr.get_part_attach(slot, p, static_cast<float>(station), point, &ps, &pt, &pp, &bx, &by, &bz);
        const part_spring k = part_contact_spring(*this, v, pr, bx, bz);
        tire.handle_contact_point(slot, p, 0, X, local_vx, bx, 0.0f, f_part, Y, local_vy, by, 0.0f, f_part, k.k, 0, Z,
                                  local_vz, bz, 0.0f, f_part, k.damp, 0, 0.0f);
      }
    }
  }

  // 11.
  if (cycle_dump_now) aero_forcerep("After gear ground forces:");
}
