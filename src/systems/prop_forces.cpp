// Propeller and rotor forces by blade elements: every radial element of a
// blade is sampled at four positions around the disc, the flight model's
// element-force routine gives its lift and drag, and the sums make the
// shaft thrust, the drag torque and the aircraft's propulsive forces and
// moments. The induced velocity of each ring is advanced once per step.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iomanip>
#include <string>

#include "fm/flt.h"
#include "fm/fm_contact_frame.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "sky/puff.h"
#include "systems/prop_common.h"
#include "systems/prop_report.h"
#include "systems/rotor_cyclic.h"
#include "veh/veh.h"
#include "veh/veh_part_enums.h"
#include "world/yter.h"

namespace {

constexpr float deg = 0.017453292f;
constexpr float rad_to_deg = 57.295776f;
constexpr float ms_to_kts = 1.9438444f;
constexpr float half_pi = 1.5707964f;
// Keeps the divisions by density in the ring and disc balances finite in very thin air.
constexpr float rho_floor = 0.001f;
constexpr float lift_fan_vector_min = 0.01f;
constexpr float hide_vector_above = 89.9f;
constexpr float cone_limit = 0.13962635f;  // 8 degrees
constexpr float strike_after_s = 1.0f;     // of flight, so a start on the ground does not count
constexpr int strike_probe_base = 330;
constexpr int strike_probe_per_slot = 95;
constexpr int rotor_dust_kind = 33;
constexpr float rotor_dust_alpha = 2.0f;
constexpr int noise_period = 100000;

// The propeller's axes: y along the shaft (the way the air leaves the
// disc), x and z in the disc. With no cant, x is the aircraft's x, y its z
// (aft) and z its y (up); the side cant turns the shaft about the
// aircraft's y axis first, then the vertical cant about its x axis.
struct prop_axes {
  // Sines and cosines of the vertical cant (sv, cv) and of the side cant (ss, cs).
  float sv, cv, ss, cs;

  fm_vec3 to_aircraft(float px, float py, float pz) const
  {
    const float x1 = px * cs - py * ss;
    const float z1 = px * ss + py * cs;
    return {x1, pz * cv - z1 * sv, pz * sv + z1 * cv};
  }
  // The exact inverse of to_aircraft: it undoes the vertical cant first, then the side cant. A
  // change to the order or signs of one must be mirrored in the other.
  fm_vec3 to_prop(float x, float y, float z) const
  {
    const float y0 = y * cv + z * sv;
    const float z0 = -y * sv + z * cv;
    return {x * cs + z0 * ss, -x * ss + z0 * cs, y0};
  }
};

// w moved to ±1 when smaller in size, 1 when 0.
float floor_one(float w)
{
  if (std::fabs(w) >= 1.0f) return w;
  return w < 0.0f ? -1.0f : 1.0f;
}

float floor_abs(float x, float f)
{
  if (std::fabs(x) >= f) return x;
  return x < 0.0f ? -f : f;
}

// Reads rib i + 1 as well, so n elements need n + 1 ribs.
float rib_at(const float* rib, int i, float frac) { return rib[i] + (rib[i + 1] - rib[i]) * frac; }

// The air velocity at a body point as the propeller sees it; a lift fan in
// its duct feels only the flow along its shaft, and none while the thrust
// vector is stowed.
fm_vec3 prop_air(flt_class& f, const prop_axes& ax, const fm_vec3& at, bool lift_fan)
{
  float ux = 0.0f, uy = 0.0f, uz = 0.0f;
  f.local_airflow(at.x, at.y, at.z, false, &ux, &uy, &uz);
  fm_vec3 l = ax.to_prop(ux, uy, uz);
  if (lift_fan) {
    l.x = l.z = 0.0f;
    if (f.vect_rat < lift_fan_vector_min) l.y = 0.0f;
  }
  return l;
}

// A blade tip in the ground stops the propeller and fails what it breaks;
// over dusty ground a rotor raises dust.
void blade_strike(flt_class& f, flt_engn_class& e, const veh_class& v, int p, const fm_vec3& at, float vi,
                  const prop_axes& ax)
{
  // Each aircraft slot has its own block of 95 probe numbers and each propeller its own number
  // within it: propeller 3 of slot 2 uses 523.
  const int probe = p + strike_probe_base + strike_probe_per_slot * f.slot;
  if (yter.wheels_are_wet(probe) != 0 || xtim.total_flight_time <= strike_after_s) return;
  const fm_vec3 off = fm_body_to_local(f, at.x, at.y, at.z);
  const double wx = f.local_x + off.x, wy = f.local_y + off.y, wz = f.local_z + off.z;
  const float ter = yter.ret_ter_y_full(wx, wy, wz, probe);
  const veh_prop_class& pr = prop_rec(v, p);
  if (wy < ter) {
    e.tacrad = e.point_tacrad = 0.0f;
    e.tacrad_dot = e.POINT_tacrad_acc = 0.0f;
    e.engine_speed_rpm = e.prop_speed_rpm = 0.0f;
    if (pr.prop_type == prop_kind_tail_rotor)
      f.breakit(prop_fail_tail_rotor_xmsn, 0);
    else
      f.breakit(prop_fail_engine_fire, p);
  }
  // A strike does not return early, so a rotor that has just hit the ground can still raise dust.
  // The tick limits the dust to one step in 0.025 s.
  if (!xtim.sim_tick[tick_0_025s] || !prop_is_rotor_kind(pr.prop_type) || yter.wheels_are_puffy(probe) == 0) return;
  const float len = v.wing[static_cast<std::size_t>(p)].semilen_SEG;
  auto jitter = [&]() { return (f.fm_rand() * 2.0f - 1.0f) * 0.2f * len; };
  const fm_vec3 down = ax.to_aircraft(0.0f, 2.0f * vi, 0.0f);
  const fm_vec3 to = fm_body_to_local(f, e.location_x_mtr + down.x, e.location_y_mtr + down.y, e.location_z_mtr + down.z);
  puff.puff_spawn(static_cast<float>(wx) + jitter(), static_cast<float>(wy) + jitter(), static_cast<float>(wz) + jitter(),
                  to.x, to.y, to.z, 0.15f * len, rotor_dust_kind, rotor_dust_alpha);
}

}  // namespace

// Computes one propeller's loads for this step. Thrust and torque start again from zero, while the
// ring velocities, DVinc and the cone angle carry over from the previous call. Forces are added
// onto the aircraft's running sums and so are moments for propellers without cyclic; nothing here
// clears those sums. The design needs a wing record at index p.
void flt_engn_class::get_propeller_forces(flt_class* aircraft, int p)
{
  flt_class& f = *aircraft;
  if (f.veh_link == nullptr || p < 0 || p >= prop_max) return;
  const veh_class& v = *f.veh_link;
  const veh_prop_class& pr = prop_rec(v, p);
  const veh_wing_class& w = v.wing[static_cast<std::size_t>(p)];
  flt_wing_class& fw = f.wing[static_cast<std::size_t>(p)];
  const float dt = xtim.frame_period;
  // A copy taken once: a blade strike zeroes point_tacrad inside the loop, but the remaining
  // elements of this step still use the speed it began with.
  const float omega = point_tacrad;
  const float dir = pr.prop_dir;
  const float Nb = pr.num_blades;
  const float rho = std::max(f.rho, rho_floor);
  const bool report = f.cycle_dump_now != 0;

  POINT_drag_TRQ = 0.0f;
  point_thrust = 0.0f;
  const bool lift_fan = pr.prop_type == prop_kind_lift_fan;
  // A disengaged fan leaves with zero thrust and torque, and its stored inflow stays as it was.
  if (lift_fan && f.lift_fan_engaged == 0.0f) return;
  if (report) f.prop_forcerep("Before propeller:");

  const bool cyclic = rotor_is_cyclic(v, p);
  if (pr.prop_type == prop_kind_main_rotor) f.main_rotor_tip_speed = 0.0f;

  const prop_axes ax{sin_vert, cos_vert, sin_side, cos_side};
  const fm_vec3 hub{location_x_mtr, location_y_mtr, location_z_mtr};
  const fm_vec3 hub_air = prop_air(f, ax, hub, lift_fan);
  const float V = std::sqrt(hub_air.x * hub_air.x + hub_air.y * hub_air.y + hub_air.z * hub_air.z);
  const float Vp = std::sqrt(hub_air.x * hub_air.x + hub_air.z * hub_air.z);
  const float Vk = V * ms_to_kts;
  if (report) prop_report_header(f, *this, p, hub_air, V, Vp);

  // These defaults leave the induced velocity unscaled and free of turbulence for propellers
  // without cyclic.
  float G = 1.0f, u = 0.0f, authority = 1.0f;
  if (cyclic) {
    const veh_part_class& pt = v.part[static_cast<std::size_t>(p)];
    const float vert = rotor_vertical_cyclic_deg, side = rotor_side_cyclic_deg;
    const bool disc_up = vert > 45.0f && std::fabs(side) < 45.0f;
    const float len = w.semilen_JND;
    const float height = f.y_agl + fm_body_to_local(f, pt.part_x, pt.part_y, pt.part_z).y;
    G = rotor_ground_effect(len > 0.0f ? height / len : 0.0f, disc_up, Vk);
    u = rotor_turbulence_share(Vk);
    const float vr = rotor_vortex_ring(DVinc, hub_air.y, Vp);
    // The vortex ring raises both the induced velocity and its unsteadiness: a share of 0.5
    // doubles G and adds 0.5 to u.
    G *= 1.0f + 2.0f * vr;
    u += vr;
    f.vortex_ring_rat = vr;
    // Cyclic authority fades as the disc tilts forward: full at 90 degrees, about 0.71 at 30, none
    // at 0. The clamp comes before the root because a negative angle has a negative sine.
    authority = v.acf_vect_EQ != 0 ? std::sqrt(std::clamp(std::sin(rotor_vertical_vector_deg * deg), 0.0f, 1.0f)) : 1.0f;
    rotor_cyclic_angles(f, v, *this, p, authority, f.true_airspeed * std::sqrt(std::max(f.sigma, 0.0f)) * ms_to_kts);
  }

  // Bounded by engn_prop_rings because i also indexes the ring velocities.
  const int els = std::clamp(w.els, 0, engn_prop_rings);
  const bool tip_rockets = p < v.acf_num_engn && engn_rec(v, p).type == TIP;
  // When this is false the forces and moments stay off the aircraft, but thrust, torque and inflow
  // are still computed.
  const bool to_aircraft = !(v.acf_hide_prop_at_90_vect != 0 && rotor_vertical_vector_deg > hide_vector_above);
  const bool strikes = f.is_user_acf != 0;
  // Changes every quarter of a second. Adding the disc position a to it gives neighbouring
  // positions neighbouring entries of the random table.
  const int nz = static_cast<int>(std::lround(4.0f * xtim.zulu_time_sec));
  // Moments are summed twice, with each force at its element and with each force at the hub.
  // Propellers without cyclic use the first; cyclic rotors use the second together with mlon and
  // mlat.
  float elem_LMN[3] = {0.0f, 0.0f, 0.0f}, hub_LMN[3] = {0.0f, 0.0f, 0.0f};
  float mlon = 0.0f, mlat = 0.0f;

  for (int i = 0; i < els; ++i) {
    const float xc = rib_at(w.crib_x_arm, i, 0.5f), yc = rib_at(w.crib_y_arm, i, 0.5f), zc = rib_at(w.crib_z_arm, i, 0.5f);
    const float r = std::sqrt(xc * xc + zc * zc);
    const float dx = w.crib_x_arm[i + 1] - w.crib_x_arm[i], dy = w.crib_y_arm[i + 1] - w.crib_y_arm[i];
    const float dz = w.crib_z_arm[i + 1] - w.crib_z_arm[i];
    // The element's own direction less that of the radius to its middle, so a straight radial
    // blade has no sweep.
    const float sweep = (std::atan2(dz, std::sqrt(dx * dx + dy * dy)) - std::atan2(zc, xc)) * rad_to_deg;
    const float cos_sweep = std::cos(sweep * deg);
    const float vi = ring_vi[i] * G;
    const float noise = vi * u;
    const bool last = i == els - 1;
    if (report) prop_report_element(p, i, els);

    float Ti = 0.0f;
    for (int a = 0; a < flt_wing_subs; ++a) {
      const float psi = static_cast<float>(a) * half_pi;
      const float sp = std::sin(psi), cp = std::cos(psi);
      const fm_vec3 d = ax.to_aircraft(xc * sp, yc, xc * cp);
      const fm_vec3 at{hub.x + d.x, hub.y + d.y, hub.z + d.z};
      const fm_vec3 l = prop_air(f, ax, at, lift_fan);
      float Va = l.y + vi;
      if (noise != 0.0f) Va += noise * randrat[static_cast<std::size_t>(std::abs(nz + a) % noise_period) % randrat_size];
      // Blade speed less the air's motion along the blade's path: air moving with the blade lowers
      // it, air meeting the blade raises it.
      const float Vt = r * omega - dir * (l.x * cp - l.z * sp);

      float theta = point_pitch_deg_use + w.incidence[i];
      if (cyclic) theta += sp * cyclic_elev_blad_alph * dir - cp * cyclic_ailn_blad_alph * dir;
      // Air drawn through the disc makes phi negative and so reduces the angle of attack: with Va
      // = 20, Vt = 200 and theta = 10, phi is -5.7 and the angle 4.3 degrees.
      const float phi = std::atan2(-Va, Vt) * rad_to_deg;
      fw.del_dir[i][a] = phi;
      fw.alpha_el[i][a] = theta + phi;
      // Angle and speed must be stored before get_el_force runs, as the call is given the indices
      // and the sweep but not the flow.
      fw.v_el[i][a] = std::sqrt(Va * Va + Vt * Vt) * cos_sweep;
      if (pr.prop_type == prop_kind_main_rotor && last) f.main_rotor_tip_speed += fw.v_el[i][a] * 0.25f;

      float L = 0.0f, D = 0.0f, M = 0.0f;
      f.get_el_force(p, i, a, sweep, 0.0f, 0.0f, 0.0f, &L, &D, &M, 0.0f, 0.0f, 0.0f);
      const float sphi = std::sin(phi * deg), cphi = std::cos(phi * deg);
      // Turns lift and drag from the airflow's direction to the shaft and the disc. Each of the
      // four positions stands for a quarter of the blades, 0.75 of a blade on a three-bladed
      // propeller.
      float t = (L * cphi + D * sphi) * Nb * 0.25f;
      float q = (D * cphi - L * sphi) * Nb * 0.25f;
      if (tip_rockets && last) {
        // The rockets push along the blade chord.
        const float F = get_rocket_thrust(f, p) * Nb * 0.25f;
        const float tp = point_pitch_deg_use * deg;
        t += F * std::sin(tp);
        q -= F * std::cos(tp);
      }
      POINT_drag_TRQ += q * r;
      point_thrust += t;
      Ti += t;

      if (to_aircraft) {
        // Thrust pushes against the way the air leaves, hence -t along the shaft; the drag opposes
        // the blade's motion, which dir reverses.
        const fm_vec3 F = ax.to_aircraft(-dir * q * cp, -t, dir * q * sp);
        f.fside_prop += F.x;
        f.fnrml_prop += F.y;
        f.faxil_prop += F.z;
        fw.force_XYZ[i][a][0] = F.x;
        fw.force_XYZ[i][a][1] = F.y;
        fw.force_XYZ[i][a][2] = F.z;
        // Against the cross product of position and force, M is its x component, while L and N are
        // its z and y components with the sign reversed.
        elem_LMN[0] += at.y * F.x - at.x * F.y;
        elem_LMN[1] += at.y * F.z - at.z * F.y;
        elem_LMN[2] += at.x * F.z - at.z * F.x;
        hub_LMN[0] += hub.y * F.x - hub.x * F.y;
        hub_LMN[1] += hub.y * F.z - hub.z * F.y;
        hub_LMN[2] += hub.x * F.z - hub.z * F.x;
        if (cyclic) {
          mlon += -t * xc * cp - dir * q * sp * yc;
          mlat += -t * xc * sp + dir * q * cp * yc;
        }
      }
      if (strikes && last) blade_strike(f, *this, v, p, at, vi, ax);
    }

    // One step of the ring's momentum balance; the inflow settles over
    // successive steps.
    const float wi = floor_one(V + ring_vi[i]);
    // wi is never 0 after floor_one. V is a magnitude, so only a ring velocity more negative than
    // V is large selects the larger factor.
    const float k = wi <= 0.0f ? 0.62f : 0.52f;
    const float area = pr.ringarea[i];
    // Momentum theory gives half of thrust over (speed, density and area), and k is slightly above
    // that half. The ring closes the gap with a time constant of one second; at dt = 0.02 it
    // covers 2 percent. A ring without area keeps its velocity.
    if (area > 0.0f) ring_vi[i] = ring_vi[i] * (1.0f - dt) + dt * k * Ti / (std::fabs(wi) * rho * area);
  }

  const float wd = floor_one(V + DVinc);
  // There is no half here, so DVinc settles near the velocity added far behind the disc, about
  // twice the value at the disc.
  if (pr.discarea > 0.0f) DVinc = DVinc * (1.0f - dt) + dt * point_thrust / (std::fabs(wd) * rho * pr.discarea);

  const float I = pr.prop_mi_rpm;
  if (!cyclic) {
    // The unit vector of the shaft in aircraft axes, the same as to_aircraft(0, 1, 0).
    const float ax_ = -sin_side, ay = -sin_vert * cos_side, az = cos_vert * cos_side;
    const float spin = I * std::fabs(omega);
    // Each term takes the part of the spin at right angles to its rotation axis. With no cant GP
    // is 0, and pitching and yawing each act on the other's moment with a sign set by dir.
    const float GP = -f.Prad * spin * std::sqrt(ax_ * ax_ + ay * ay);
    const float GQ = -f.Qrad * spin * std::sqrt(ay * ay + az * az);
    const float GR = -f.Rrad * spin * std::sqrt(ax_ * ax_ + az * az);
    f.L_prop += elem_LMN[0] + GP + dir * GQ * sin_vert - dir * GR * sin_side;
    f.M_prop += elem_LMN[1] + GQ - dir * GR * cos_side;
    f.N_prop += elem_LMN[2] + dir * GQ * cos_vert + GR;
  } else {
    rotor_flapping(f, v, *this, p, authority, mlon, mlat, hub_LMN);
  }

  // Cone angle: lift against the blades' spin for rotors, folding for a
  // folding propeller, none otherwise.
  if (prop_is_rotor_kind(pr.prop_type)) {
    const float m = pr.prop_mass;
    const float rm = w.crib_x_arm[std::clamp(w.els / 2, 0, wing_els)];
    const float num = floor_abs(point_thrust - m, 0.01f);
    const float den = floor_abs(omega * omega * rm * m, 0.01f);
    // With the rotor stopped the spin term is only its 0.01 floor, so the quotient is huge and the
    // limit decides: without thrust, a blade with mass droops to -8 degrees.
    const float target = std::clamp(std::atan(num / den), -cone_limit, cone_limit);
    point_cone_rad += dt * (target - point_cone_rad);
  } else if (v.acf_folding_prop_EQ != 0) {
    const float idle = v.acf_RSC_idlespeed_PROP;
    // Folded back 90 degrees at rest, 45 at half the idle speed and straight from idle speed up. A
    // design without an idle speed heads for 45 degrees.
    const float target = idle != 0.0f ? std::clamp(half_pi * omega / idle - half_pi, -half_pi, 0.0f) : -0.5f * half_pi;
    point_cone_rad += dt * (target - point_cone_rad);
  } else {
    point_cone_rad = 0.0f;
  }

  // The floor keeps the efficiency finite when the propeller is stopped or not driven.
  const float power = floor_abs(POINT_driv_TRQ * omega, 0.1f);
  POINT_prop_eff = point_thrust * f.true_airspeed / power;
  const float eff = POINT_prop_eff;
  // Wasted power turns into side wash: an efficiency of 0.8 gives 0.2, so DVinc = 10 yields 1 m/s.
  // Above 1 there is none, and below 0.5 the share stays at half.
  const float share = eff < 0.5f ? 0.5f : (eff <= 1.0f ? 1.0f - eff : 0.0f);
  POINT_side_wash = std::clamp(0.5f * DVinc * share, 0.0f, std::max(0.0f, 0.5f * DVinc));

  if (report) f.prop_forcerep("After propeller:");
}
