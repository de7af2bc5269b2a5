// The transmission step: propeller forces first, then the lift fans, shaft
// power and clutches, then every transmission's engines and propellers
// integrated as one rigid group plus the members slipping on clutches, and
// finally the shaft angles, the drawn disc and the reaction torques.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iomanip>

#include "fm/flt.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "systems/cyc_heading.h"
#include "systems/prop_common.h"
#include "systems/xmsn_disc.h"
#include "veh/veh.h"
#include "veh/veh_part_enums.h"

namespace {

constexpr float drive_floor = 0.01f;       // floor of gear ratios, inertias and the step where they divide
constexpr float clutch_capacity = 1.5f;    // clutch torque over the engine torque limit
// The product is -0.125, so the term that uses it is added to the group's torque, while the
// slipping brake is subtracted.
constexpr float rotor_brake_locked = 0.25f * -0.5f;
constexpr float rotor_brake_slipping = 0.5f;
constexpr float fan_speed_per_N1 = 0.01f;
constexpr float deg_per_rad = 57.2957764f;
constexpr float disc_above = 15.0f;        // rad/s

float clamp_both(float x, float lo, float hi) { return std::min(std::max(x, lo), hi); }

// |s|^0.25 with the sign of s.
float fan_share(float s)
{
  // The fourth root keeps the share high over most angles: a jet at 30 degrees has a sine of 0.5
  // but a share of 0.84.
  if (s == 0.0f) return 0.0f;
  const float r = std::pow(std::fabs(s), 0.25f);
  return s > 0.0f ? r : -r;
}

void report_engine(flt_class& f, int n)
{
  // n counts from 1 as in the printed heading, while the array counts from 0.
  const flt_engn_class& e = f.engn[static_cast<std::size_t>(n - 1)];
  cyc << std::fixed << "\n";
  cyc_heading("ENGINE #", n);
  cyc << "\tthro_use\t\t\t=" << std::setw(7) << std::setprecision(4) << e.thro_use << " ratio.\n";
  cyc << "\tact_omega_rad_engn\t=" << std::setw(7) << std::setprecision(2) << e.tacrad << " rad/sec.\n";
  cyc << "\tPOINT_driv_TRQ\t\t=" << std::setw(10) << std::setprecision(2) << e.POINT_driv_TRQ << " N-m.\n";
  cyc << "\tTRQ_nm\t\t\t\t=" << std::setw(10) << std::setprecision(2) << e.TRQ << " N-m.\n";
  cyc << "\tpower\t\t\t\t=" << std::setw(10) << std::setprecision(2) << e.ENGN_power << " W.\n\n";
  f.prop_forcerep("After this engine:");
}

}  // namespace

void flt_class::update_transmissions()
{
  if (veh_link == nullptr) return;
  const veh_class& v = *veh_link;
  const float dt = xtim.frame_period;
  const int engines = prop_engine_count(v);
  const int props = prop_prop_count(v);
  const float trq_max = v.acf_trq_max_eng_nm_limit;
  const float loss = v.acf_trans_loss;

  // An index serves both engine i and propeller i, which share one record: tacrad is the engine's
  // speed, point_tacrad the propeller's. The separation failure therefore removes both.
  std::array<bool, prop_max> engn_live{}, prop_live{};
  for (int i = 0; i < prop_max; ++i) {
    const bool attached = !broken(1, prop_fail_engine_separation, i);
    engn_live[i] = attached && i < engines && v.has_this_thru_new(i, 3);
    prop_live[i] = attached && i < props;
  }
  auto E = [this](int i) -> flt_engn_class& { return engn[static_cast<std::size_t>(i)]; };

  if (cycle_dump_now != 0) prop_forcerep("Before all props:");

  for (int i = 0; i < props; ++i)
    if (prop_live[i]) E(i).get_propeller_forces(this, i);

  // Lift fans turn with the mean N1 of the jets, as far as their thrust
  // points down.
  lift_fan_engaged = 0.0f;
  lift_fan_total_power = 0.0f;
  float n1_sum = 0.0f;
  int jets = 0;
  for (int i = 0; i < engines; ++i) {
    const int type = engn_rec(v, i).type;
    if (type != JET_LOB && type != JET_HIB) continue;
    // A jet pointing straight back adds nothing, and one pointing upwards subtracts, so the fans
    // stop unless the sum is positive.
    n1_sum += E(i).N1 * fan_share(std::sin(E(i).rotor_vertical_vector_deg / deg_per_rad));
    ++jets;
  }
  const bool fans_on = n1_sum > 0.0f && jets > 0;
  if (fans_on) lift_fan_engaged = 1.0f;
  for (int i = 0; i < props; ++i) {
    if (prop_rec(v, i).prop_type != prop_kind_lift_fan) continue;
    flt_engn_class& e = E(i);
    if (fans_on) {
      // des_rpm_prp is used in the same unit as tacrad. A mean N1 of 80 and a design speed of 300
      // give 240.
      e.tacrad = e.point_tacrad = n1_sum / static_cast<float>(jets) * prop_rec(v, i).des_rpm_prp * fan_speed_per_N1;
      e.TRQ = e.POINT_drag_TRQ;
      e.ENGN_power = e.POINT_driv_TRQ * e.tacrad;
      lift_fan_total_power += e.ENGN_power;
    } else {
      e.tacrad = e.point_tacrad = e.TRQ = e.ENGN_power = e.DVinc = 0.0f;
    }
  }

  for (int i = 0; i < engines; ++i)
    if (engn_live[i]) E(i).ENGN_power = E(i).TRQ * E(i).tacrad;

  // Must stay ahead of the loops below, which read the clutch ratios and locked states.
  clutch_per_frame();

  std::array<float, prop_max> engn_was{}, prop_was{};
  for (int i = 0; i < prop_max; ++i) {
    // Keeps the speeds from before integration; the accelerations further down are differences
    // from these.
    engn_was[i] = E(i).tacrad;
    prop_was[i] = E(i).point_tacrad;
  }

  // The transmissions in use, each once; a member outside 0 .. _num_xmsn - 1
  // is never coupled.
  std::array<int, 2 * prop_max> used{};
  // Each engine and each propeller adds at most one entry, so 2 * prop_max slots cannot overflow.
  int n_used = 0;
  auto note = [&](int x) {
    if (x < 0 || x >= v.acf_num_xmsn) return;
    for (int k = 0; k < n_used; ++k)
      if (used[k] == x) return;
    used[n_used++] = x;
  };
  for (int i = 0; i < prop_max; ++i) {
    if (engn_live[i]) note(v.acf_xmsn_of_engn[i]);
    if (prop_live[i]) note(v.acf_xmsn_of_prop[i]);
  }

  // Used only as a divisor, so a zero frame period stays finite; the integration itself uses the
  // true dt.
  const float dt_floor = std::max(dt, drive_floor);
  for (int k = 0; k < n_used; ++k) {
    const int x = used[k];
    float T = 0.0f, I = 0.0f, w_ref = 0.0f;

    for (int i = 0; i < engines; ++i) {
      if (!engn_live[i] || v.acf_xmsn_of_engn[i] != x || !engn_locked(i)) continue;
      const flt_engn_class& e = E(i);
      w_ref = e.tacrad;
      I += engn_rec(v, i).engn_mi_rpm;
      // Transmission loss opposes the direction of turning, hence the sign of the speed.
      T += e.TRQ - prop_sgn(e.tacrad) * trq_max * loss;
    }
    for (int i = 0; i < props; ++i) {
      if (!prop_live[i] || v.acf_xmsn_of_prop[i] != x || !prop_locked(i)) continue;
      const veh_prop_class& p = prop_rec(v, i);
      const flt_engn_class& e = E(i);
      // The gear ratio is engine speed over propeller speed, so torque divides by g, speed
      // multiplies by it and inertia divides by its square. With g = 5, a drag of 1000, an inertia
      // of 500 and 40 rad/s count as 200, 20 and 200 rad/s.
      const float g = std::max(p.prop_gear_rat, drive_floor);
      T -= e.POINT_drag_TRQ / g;
      w_ref = e.point_tacrad * g;
      I += p.prop_mi_rpm / (g * g);
      // The brake fades linearly within 1 rad/s of standstill; a constant torque would push the
      // rotor backwards and make it chatter.
      if (rotor_brake != 0 && prop_is_rotor_kind(p.prop_type))
        T += g * clamp_both(e.point_tacrad, -1.0f, 1.0f) * trq_max * rotor_brake_locked;
    }
    for (int i = 0; i < engines; ++i) {
      if (!engn_live[i] || v.acf_xmsn_of_engn[i] != x || engn_locked(i)) continue;
      const veh_engn_class& d = engn_rec(v, i);
      flt_engn_class& e = E(i);
      const float C = clutch_capacity * trq_max * engn_clutch_rat(i);
      // A freewheeling engine can drive the group but is never driven by it, so the clutch torque
      // may not go negative.
      const float lower = d.engn_freewheels != 0 ? 0.0f : -C;
      const float w = e.tacrad;
      const float n = e.TRQ - 0.5f * prop_sgn(w) * trq_max * loss;
      // The torque that balances the engine and halves its speed difference in one step, limited
      // by what the clutch can carry. At 210 against 200 rad/s the engine goes to 205 if the limit
      // allows and dt is not below its floor.
      const float Tc = clamp_both(0.5f * (w - w_ref) * d.engn_mi_rpm / dt_floor + n, lower, C);
      T += Tc;
      e.tacrad = w + dt * (n - Tc) / std::max(d.engn_mi_rpm, drive_floor);
    }
    // Several engines on few propellers raise each propeller clutch's capacity: four engines on
    // one propeller give 4. Integer division yields 0 for two engines on three propellers, which
    // the max lifts to 1.
    const int share = std::max(1, props > 0 ? v.acf_num_engn / props : 1);
    const bool tail_cut = broken(1, prop_fail_tail_rotor_xmsn, 0) != 0;
    for (int i = 0; i < props; ++i) {
      if (!prop_live[i] || v.acf_xmsn_of_prop[i] != x || prop_locked(i)) continue;
      const veh_prop_class& p = prop_rec(v, i);
      flt_engn_class& e = E(i);
      const float g = p.prop_gear_rat;
      const float w = e.point_tacrad;
      float C = clutch_capacity * trq_max * g * prop_clutch_rat(i) * static_cast<float>(share);
      float lower = -C;
      // With the tail rotor drive cut, both limits are zero and only drag, loss and brake act on
      // the rotor.
      if (p.prop_type == prop_kind_tail_rotor && tail_cut) C = lower = 0.0f;
      float n = -e.POINT_drag_TRQ - 0.5f * prop_sgn(w) * loss * trq_max * g;
      if (rotor_brake != 0) n -= rotor_brake_slipping * clamp_both(w, -1.0f, 1.0f) * trq_max * g;
      const float Tc =
          clamp_both(0.5f * (w - w_ref / std::max(g, drive_floor)) * p.prop_mi_rpm / dt_floor + n, lower, C);
      // Same scheme as for engines but at propeller speed, so the reference is divided by g. Tc is
      // negative when the group drives the propeller, and its share at engine speed goes back into
      // T as the load.
      e.point_tacrad = w + dt * (n - Tc) / std::max(p.prop_mi_rpm, drive_floor);
      T += Tc / std::max(g, drive_floor);
    }
    // A group with no locked inertia has nothing to integrate. Otherwise one new speed goes to all
    // locked members, each propeller through its own gear ratio, which keeps them exactly in step.
    if (I > 0.0f) {
      const float w_new = w_ref + dt * T / I;
      for (int i = 0; i < engines; ++i)
        if (engn_live[i] && v.acf_xmsn_of_engn[i] == x && engn_locked(i)) E(i).tacrad = w_new;
      for (int i = 0; i < props; ++i)
        if (prop_live[i] && v.acf_xmsn_of_prop[i] == x && prop_locked(i))
          E(i).point_tacrad = w_new / std::max(prop_rec(v, i).prop_gear_rat, drive_floor);
    }
  }

  // Accelerations, shaft angles and the torque that drives each propeller.
  const int points = std::min(std::max(engines, props), prop_max);
  for (int i = 0; i < points; ++i) {
    flt_engn_class& e = E(i);
    const float dir = prop_rec(v, i).prop_dir;
    const float turn = -deg_per_rad * dt * dir;
    // An index with neither a usable engine nor a propeller only has its engine angle turned; its
    // accelerations stay untouched.
    if (!(i < engines && v.has_this_thru_new(i, 3)) && i >= props) {
      e.engine_rotation_angle_deg = prop_wrap360(e.engine_rotation_angle_deg + e.tacrad * turn);
      continue;
    }
    if (dt > 0.0f) {
      const float acc = (e.tacrad - engn_was[i]) / dt;
      // Needs the previous tacrad_dot, so it must come before the next line overwrites it. With dt
      // = 0 the old rates are kept.
      e.tacrad_ddot = (acc - e.tacrad_dot) / dt;
      e.tacrad_dot = acc;
      e.POINT_tacrad_acc = (e.point_tacrad - prop_was[i]) / dt;
    }
    e.engine_rotation_angle_deg = prop_wrap360(e.engine_rotation_angle_deg + e.tacrad * turn);
    e.POINT_shaft_ang_deg = prop_wrap360(e.POINT_shaft_ang_deg + e.point_tacrad * turn);
    const int type = i < engines ? engn_rec(v, i).type : -1;
    // The shaft has to supply the drag and the acceleration of the inertia. ROC and TIP types get
    // zero, so no shaft reaction reaches the airframe from them.
    e.POINT_driv_TRQ = type == ROC || type == TIP ? 0.0f : e.POINT_tacrad_acc * prop_rec(v, i).prop_mi_rpm + e.POINT_drag_TRQ;
  }

  // The drawn disc.
  for (int i = 0; i < props; ++i) {
    flt_engn_class& e = E(i);
    if (!prop_live[i] || e.prop_disc_override != 0) continue;
    const veh_prop_class& p = prop_rec(v, i);
    const float w = e.point_tacrad;
    e.prop_is_disc = w > disc_above ? 1 : 0;
    if (p.prop_type != prop_kind_main_rotor && p.prop_type != prop_kind_tail_rotor &&
        p.prop_type != prop_kind_vtol_cyclic) {
      // One stopped engine on the same transmission is enough to show blades instead of a disc.
      for (int j = 0; j < engines; ++j)
        if (v.acf_xmsn_of_engn[j] == v.acf_xmsn_of_prop[i] && E(j).running == 0.0f) e.prop_is_disc = 0;
    }
    e.point_prop_ang_deg = prop_wrap360(e.point_prop_ang_deg + xmsn_shown_rotation(w) * -deg_per_rad * dt * p.prop_dir);
    // Blades shown above the disc speed would seem to stand still or creep from frame to frame, so
    // they get a random angle.
    if (e.prop_is_disc == 0 && w > disc_above) e.point_prop_ang_deg = 360.0f * fm_rand();
    const float a = xmsn_disc_alpha(w);
    e.disc_s = e.disc_t = 0.0f;
    e.disc_s_dim = e.disc_t_dim = 1.0f;
    e.disc_alpha_front = e.disc_alpha_side = a;
    e.disc_alpha_inside = 0.5f;
    e.side_s = e.side_t = 0.0f;
    e.side_s_dim = e.side_t_dim = 1.0f;
    e.side_alpha_front = e.side_alpha_side = e.side_alpha_inside = e.side_alpha_to_camera = 0.0f;
    e.side_angle = e.point_prop_ang_deg;
    e.side_is_billboard = 0;
    e.side_number_of_blades = 2.0f;
    e.side_width = 0.1f;
    e.side_length_ratio = 1.0f;
  }

  // The airframe takes the reaction of the torque that drives each propeller.
  for (int i = 0; i < props; ++i) {
    if (!prop_live[i]) continue;
    const flt_engn_class& e = E(i);
    // The reaction acts along the shaft: with it pointing forward everything goes into roll, with
    // it upright everything goes into yaw, and a sideways component goes into pitch.
    const float q = e.POINT_driv_TRQ * prop_rec(v, i).prop_dir;
    L_prop -= q * e.cos_vert * e.cos_side;
    N_prop += q * e.sin_vert * e.cos_side;
    M_prop += q * e.sin_side;
  }

  if (cycle_dump_now != 0)
    for (int n = 1; n <= engines; ++n)
      if (v.has_this_thru_new(n - 1, 3)) report_engine(*this, n);
}
