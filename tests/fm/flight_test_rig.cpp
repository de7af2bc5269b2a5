/*
 * Flies an aircraft design through the simulation in fixed time steps and reduces the result to
 * handbook figures. Construction borrows slot 1 of the global flight and vehicle records, and
 * destruction gives the flight record back. Each manoeuvre puts the aircraft in a known state,
 * then repeats one cycle: an outer loop turns a speed or climb error into a pitch or throttle, an
 * inner loop turns that into yoke, and the simulation advances one step. The loops share integrals
 * that are reset at each release, so they must be called once per step and after a release.
 */
#include "flight_test_rig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "fm/fm_quat.h"
#include "placement/init_flt_engines.h"
#include "support/repo_install.h"

namespace {

constexpr float g_sea = 9.80665f;
constexpr float rpm_per_rad_s = 9.5492966f;
constexpr float steps_per_s = 1.0f / forces_dt;
constexpr float fifty_ft_m = 15.24f;
constexpr float thirty_five_ft_m = 10.668f;

// Rounds to the nearest step, so a product that lands just under a whole number does not lose a
// step.
int steps_for(float seconds) { return static_cast<int>(std::lround(seconds * steps_per_s)); }

}  // namespace

double flight_energy_height(const flt_class& f)
{
  // Falls back to sea-level gravity when the record holds none, which also keeps the division
  // below from dividing by zero.
  const double g = f.gravity_mss > 0.0f ? f.gravity_mss : g_sea;
  return f.local_y + 0.5 * double(f.true_airspeed) * f.true_airspeed / g;
}

float isa_sigma(double height_m)
{
  // The floor at zero in the next line matters above about 44 km, where t turns negative and a
  // fractional power of it would be NaN.
  const double t = 1.0 - 2.25577e-5 * height_m;
  return static_cast<float>(std::pow(std::max(t, 0.0), 4.2558797));
}

float flight_test_point::glide_ratio() const
{
  // The true airspeed runs along the sloping path, so the horizontal part is the other leg of a
  // triangle. At 65 kt (33.4 m/s) sinking 650 fpm (3.3 m/s) the ratio is about 10.1. Level or
  // climbing flight has no glide ratio and gives 0.
  const float sink = -climb_fpm / fpm_per_ms;
  const float v = ktas * ms_per_kt;
  if (sink <= 0.0f) return 0.0f;
  return std::sqrt(std::max(v * v - sink * sink, 0.0f)) / sink;
}

flight_test_rig::flight_test_rig(const std::string& acf_rel) : f(flt[1])
{
  // The globals are saved before anything below overwrites them; the destructor puts these values
  // back.
  app_path_was = app_path;
  veh_count_was = veh.size();
  flt_was = flt[1];
  if (veh.size() < flt.size()) veh.resize(flt.size());
  // Taken after the resize, since growing a container may move its elements.
  v = &veh[1];
  v->veh_clear(1);
  loaded = load_repo_design(*v, acf_rel);
  f.flt_clear(1);
  f.update_type = 3;
  v->flt_link = &f;
  f.wxr.temperature_sealevel_c = 15.0f;
  f.wxr.barometer_sealevel_pa = 101325.0f;
  f.wxr.rho_sealevel = 1.225f;
  // Calm air: handbook figures are for no wind.
  for (int layer = 0; layer < 3; ++layer)
    f.wxr.wind_speed_kt[layer] = f.wxr.shear_speed_kt[layer] = f.wxr.turbulence[layer] = 0.0f;
  f.wxr.wind_turbulence_percent = f.wxr.thermal_percent = 0.0f;
  // Needs the tank capacity and ratios of the design, so it comes after the load.
  set_fuel(1.0f);
}

bool flight_test_rig::use_airfoils(const std::string& install, const std::map<std::string, std::string>& renames)
{
  // Entries 0 to 7 are the propeller blades, which keep theirs.
  constexpr std::size_t blades = 8;
  // A name must match its key in renames exactly, extension included; names without an entry stay
  // as they are.
  for (std::size_t i = blades; i < v->wing.size(); ++i)
    for (std::string* name : {&v->wing[i].afl_file_R0, &v->wing[i].afl_file_R1, &v->wing[i].afl_file_T0,
                              &v->wing[i].afl_file_T1})
      if (const auto to = renames.find(*name); to != renames.end()) *name = to->second;
  const std::string install_was = app_path;
  // The build looks the airfoils up again.
  app_path = install;
  v->load_airfoils();
  // A refused design skips the build and counts as failure. The payload has to be set again after
  // a build.
  const bool built = v->design_refused == 0 && v->build_flight_properties(0) == 1;
  app_path = install_was;
  return built;
}

flight_test_rig::~flight_test_rig()
{
  flt[1] = flt_was;
  veh.resize(veh_count_was);
  app_path = app_path_was;
}

void flight_test_rig::set_fuel(float share)
{
  for (int t = 0; t < flt_tanks; ++t) f.m_fuel[t] = share * v->acf_m_fuel_max_tot * v->acf_tank_rat[t];
}

float flight_test_rig::set_weight(float total_kg, float fuel_share)
{
  // Fuel goes first and the payload is zeroed, so that weight_kg() below returns the mass without
  // payload and the difference is what to add. With 815 kg of aircraft and fuel, a total of 1,111
  // kg gives 296 kg of payload.
  set_fuel(fuel_share);
  f.m_fixed = 0.0f;
  f.m_fixed = std::max(total_kg - weight_kg(), 0.0f);
  return weight_kg();
}

float flight_test_rig::weight_kg() const
{
  // Added up from the parts, so a change of fuel or payload shows at once without flying a step.
  float m = v->acf_m_empty + f.m_fixed + f.m_jettison;
  for (float fuel : f.m_fuel) m += fuel;
  return m;
}

void flight_test_rig::set_flaps(float handle_ratio)
{
  f.flaprqst = f.flap_handle_deploy_ratio = std::clamp(handle_ratio, 0.0f, 1.0f);
}

void flight_test_rig::set_gear(bool down)
{
  f.gear_handle_down = down ? 1 : 0;
  for (veh_gear_class& g : v->gear) g.dep_rat = down ? 1.0f : 0.0f;
}

void flight_test_rig::release(double height_m, float ktas, float pitch_deg, float throttle)
{
  f.local_x = f.local_z = 0.0;
  f.local_y = height_m;
  f.ele_mtr = static_cast<float>(height_m);
  f.good_x = f.good_z = 0.0;
  f.good_y = height_m;
  // With no vertical speed and calm air, the starting angle of attack equals the pitch given.
  f.local_vx = f.local_vy = 0.0f;
  f.local_vz = -ktas * ms_per_kt;  // north
  f.Prad = f.Qrad = f.Rrad = 0.0f;
  f.psi = 0.0f;
  f.phi = 0.0f;
  f.theta = pitch_deg;
  // The attitude is stored as Euler angles, as a quaternion and as sines and cosines. All three
  // must describe the same attitude, so a change to one here needs the others changed too.
  fm_quat_from_euler(0.0f, pitch_deg, 0.0f, f.q);
  f.sh = f.sr = 0.0f;
  f.ch = f.cr = 1.0f;
  f.sp = std::sin(pitch_deg * fm_deg_to_rad);
  f.cp = std::cos(pitch_deg * fm_deg_to_rad);
  f.true_airspeed = ktas * ms_per_kt;
  f.y_agl = static_cast<float>(height_m);
  f.onground_any = f.onground_all = 0;
  // Wheels and struts start as in a new flight, not turning or loaded from
  // the last one.
  f.gear.fill({});
  f.gear_part.fill({});
  f.nosewheel_steer_on = 1;
  init_flt_engines(f, *v, engines_running != 0.0f);
  set_throttle(throttle);
  f.yoke_pitch_ratio = f.yoke_roll_ratio = f.yoke_heading_ratio = 0.0f;
  // Copies the present pitch, height and throttle into the references, so it must follow the lines
  // that set them.
  reset_controllers();
  step();
}

void flight_test_rig::stand_on_runway(float throttle, float settle_s)
{
  release(v->acf_h_eqlbm, 0.0f, v->acf_the_eqlbm, throttle);
  f.parkbrake = 1.0f;
  for (int i = 0; i < steps_for(settle_s); ++i) {
    hold_heading_on_ground(0.0f);
    step();
  }
}

void flight_test_rig::step()
{
  f.update_systems_p_other();
  // Written after the systems step, so whatever that step decided about the engines is overridden
  // before the forces are computed.
  for (flt_engn_class& e : f.engn) e.running = engines_running;
  f.update_defs(1);
  f.update_flight();
  // The ground is flat at sea level, so the height in the frame is also the elevation.
  f.ele_mtr = static_cast<float>(f.local_y);
  if (stay_over_origin) {
    f.local_x = f.local_z = 0.0;
    f.good_x = f.good_z = 0.0;
  }
}

void flight_test_rig::set_throttle(float ratio)
{
  for (int e = 0; e < v->acf_num_engn && e < flt_engines; ++e) flt_class::set_thro(1, e, ratio);
}

void flight_test_rig::reset_controllers()
{
  pitch_int = 0.0f;
  pitch_ref = f.theta;
  throttle_ref = f.engn[0].thro;
  height_ref = f.local_y;
}

void flight_test_rig::hold_pitch(float pitch_deg)
{
  const float err = pitch_deg - f.theta;
  const float q_deg = f.Qrad / fm_deg_to_rad;
  // A 5 degree error with no pitch rate and an empty integral gives 0.4 of yoke by default, and
  // 12.5 degrees reaches the stop. The integral then adds 0.2 of yoke per second for that same
  // error.
  const float unlimited = gains.pitch * err + pitch_int - gains.pitch_rate * q_deg;
  // The integral stops winding while the yoke is at a stop and the error
  // would push it further.
  if (std::fabs(unlimited) < 1.0f || (unlimited > 0.0f) != (err > 0.0f))
    pitch_int = std::clamp(pitch_int + gains.pitch_i * err * forces_dt, -1.0f, 1.0f);
  f.yoke_pitch_ratio = std::clamp(unlimited, -1.0f, 1.0f);
}

void flight_test_rig::hold_wings_level()
{
  const float p_deg = f.Prad / fm_deg_to_rad;
  f.yoke_roll_ratio = std::clamp(-gains.roll * f.phi - gains.roll_rate * p_deg, -1.0f, 1.0f);
  const float r_deg = f.Rrad / fm_deg_to_rad;
  // The sideslip term has the opposite sign to the bank term above: positive sideslip calls for
  // positive rudder.
  f.yoke_heading_ratio = std::clamp(gains.yaw * f.beta - gains.yaw_rate * r_deg, -1.0f, 1.0f);
}

void flight_test_rig::hold_heading_on_ground(float heading_deg)
{
  float err = heading_deg - f.psi;
  // Brings the error within half a turn, so the short way round is taken: at heading 359 with 0
  // wanted, -359 becomes +1.
  err -= 360.0f * std::round(err / 360.0f);
  const float r_deg = f.Rrad / fm_deg_to_rad;
  f.yoke_heading_ratio = std::clamp(gains.yaw * err - gains.yaw_rate * r_deg, -1.0f, 1.0f);
  const float p_deg = f.Prad / fm_deg_to_rad;
  f.yoke_roll_ratio = std::clamp(-gains.roll * f.phi - gains.roll_rate * p_deg, -1.0f, 1.0f);
}

float flight_test_rig::pitch_for_speed(float kias)
{
  const float err = f.indicated_airspeed - kias;  // too fast: nose up
  // Flying 4 kt fast raises the pitch by 2 degrees at once, and the reference by a further 0.32
  // degrees each second. Limiting the reference itself stops it winding up beyond the pitch that
  // can be asked for.
  pitch_ref = std::clamp(pitch_ref + gains.speed_i * err * forces_dt, -30.0f, 30.0f);
  return std::clamp(pitch_ref + gains.speed * err, -30.0f, 30.0f);
}

float flight_test_rig::pitch_for_climb(float climb_ms)
{
  // The wanted height moves with the wanted climb, so an extra call within a step would shift it.
  // When 2 m low and sinking at 0.5 m/s with level flight wanted, the pitch is 1.1 degrees above
  // the reference.
  height_ref += climb_ms * forces_dt;
  const float err = climb_ms - f.local_vy;
  const float height_err = static_cast<float>(height_ref - f.local_y);
  return std::clamp(pitch_ref + gains.climb * err + gains.climb_i * height_err, -30.0f, 30.0f);
}

float flight_test_rig::throttle_for_speed(float kias)
{
  const float err = kias - f.indicated_airspeed;
  const float unlimited = throttle_ref + gains.throttle * err;
  // The integral stands still when the throttle is at a stop and the error pushes further into it.
  // From a reference of 0.9 and 4 kt slow, the demand is 1.1: full throttle is given and the
  // reference stays at 0.9.
  if ((unlimited < 1.0f || err < 0.0f) && (unlimited > 0.0f || err > 0.0f))
    throttle_ref = std::clamp(throttle_ref + gains.throttle_i * err * forces_dt, 0.0f, 1.0f);
  return std::clamp(unlimited, 0.0f, 1.0f);
}

namespace {

// Sums over a measuring window.
struct window_sums {
  int n = 0;
  double kias = 0, ktas = 0, pitch = 0, alpha = 0, thro = 0, yoke = 0, rpm = 0, prop_rpm = 0, lift = 0, drag = 0,
         load = 0, vvi = 0;
  // Start values outside the range of real airspeeds, so the first sample replaces both.
  float lo = 1e9f, hi = -1e9f;

  void add(const flt_class& f)
  {
    ++n;
    kias += f.indicated_airspeed;
    ktas += f.true_airspeed / ms_per_kt;
    pitch += f.theta;
    alpha += f.alpha;
    thro += f.engn[0].thro_use;
    yoke += f.yoke_pitch_ratio;
    rpm += f.engn[0].tacrad * rpm_per_rad_s;
    prop_rpm += f.engn[0].point_tacrad * rpm_per_rad_s;
    lift += f.lift_path_axis;
    drag += f.drag_path_axis;
    load += f.lift_path_axis / (f.m_total * g_sea);
    vvi += f.local_vy * fpm_per_ms;
    lo = std::min(lo, f.indicated_airspeed);
    hi = std::max(hi, f.indicated_airspeed);
  }

  flight_test_point point(double energy_rate_ms) const
  {
    flight_test_point p;
    if (n == 0) return p;
    const double k = 1.0 / n;
    p.kias = static_cast<float>(kias * k);
    p.ktas = static_cast<float>(ktas * k);
    // Comes from the energy gained over the whole window, so a small drift in speed does not
    // distort it; vvi_fpm is the plain mean of the vertical speed.
    p.climb_fpm = static_cast<float>(energy_rate_ms * fpm_per_ms);
    p.vvi_fpm = static_cast<float>(vvi * k);
    p.pitch_deg = static_cast<float>(pitch * k);
    p.alpha_deg = static_cast<float>(alpha * k);
    p.throttle = static_cast<float>(thro * k);
    p.yoke_pitch = static_cast<float>(yoke * k);
    p.engine_rpm = static_cast<float>(rpm * k);
    p.prop_rpm = static_cast<float>(prop_rpm * k);
    p.lift_to_drag = drag != 0.0 ? static_cast<float>(lift / drag) : 0.0f;
    p.load_factor = static_cast<float>(load * k);
    // The larger of the two sides: a mean of 75 with extremes of 74.2 and 75.5 gives 0.8.
    p.speed_spread_kt = std::max(hi - p.kias, p.kias - lo);
    return p;
  }
};

}  // namespace

flight_test_point flight_test_rig::settle_and_measure(const std::function<void()>& fly, float settle_s,
                                                      float window_s)
{
  for (int i = 0; i < steps_for(settle_s); ++i) fly();
  window_sums w;
  const double e0 = flight_energy_height(f);
  const int n = steps_for(window_s);
  for (int i = 0; i < n; ++i) {
    fly();
    w.add(f);
  }
  // Divides by the time really flown, in whole steps. Gaining 35.6 m of energy height in 600
  // steps, or 10 s, is 3.56 m/s or about 700 fpm.
  const flight_test_point p = w.point((flight_energy_height(f) - e0) / (n * forces_dt));
  last_pitch = p.pitch_deg;
  return p;
}

flight_test_point flight_test_rig::hold_speed(float kias, float throttle, float settle_s, float window_s)
{
  set_throttle(throttle);
  auto fly = [&] {
    hold_pitch(pitch_for_speed(kias));
    hold_wings_level();
    step();
  };
  return settle_and_measure(fly, settle_s, window_s);
}

flight_test_point flight_test_rig::hold_speed_at(double height_m, float kias, float throttle, float settle_s,
                                                 float window_s)
{
  // release() takes true airspeed while the controllers hold indicated airspeed. At 600 m the
  // density ratio is about 0.944, so 70 kt indicated needs about 72 kt true.
  release(height_m, kias / std::sqrt(isa_sigma(height_m)), last_pitch, throttle);
  return hold_speed(kias, throttle, settle_s, window_s);
}

flight_test_point flight_test_rig::trim_level(float kias, float settle_s, float window_s)
{
  // Holds the height the aircraft has now, not one left over from an earlier manoeuvre.
  height_ref = f.local_y;
  auto fly = [&] {
    set_throttle(throttle_for_speed(kias));
    hold_pitch(pitch_for_climb(0.0f));
    // The pitch the climb loop settles on becomes its reference, so the
    // height term only has to hold what is left.
    pitch_ref += 0.2f * (f.theta - pitch_ref) * forces_dt;
    hold_wings_level();
    step();
  };
  return settle_and_measure(fly, settle_s, window_s);
}

flight_test_point flight_test_rig::best_climb(double height_m, float throttle, float lo_kias, float hi_kias,
                                              float step_kias)
{
  std::vector<flight_test_point> points;
  // The small margin keeps rounding in the sum from dropping the last speed. From 60 to 90 by 7.5
  // this flies five points. The step must be positive or the loop does not end.
  for (float s = lo_kias; s <= hi_kias + 0.01f; s += step_kias) points.push_back(hold_speed_at(height_m, s, throttle));
  if (points.empty()) return {};
  std::size_t best = 0;
  for (std::size_t i = 1; i < points.size(); ++i)
    if (points[i].climb_fpm > points[best].climb_fpm) best = i;
  // At either end of the range there is no neighbour on one side, so the measured point is
  // returned as it is.
  if (best == 0 || best + 1 == points.size()) return points[best];
  // The vertex of the parabola through the best point and its neighbours.
  const flight_test_point &a = points[best - 1], &b = points[best], &c = points[best + 1];
  const double x1 = a.kias, x2 = b.kias, x3 = c.kias, y1 = a.climb_fpm, y2 = b.climb_fpm, y3 = c.climb_fpm;
  const double den = (x1 - x2) * (x1 - x3) * (x2 - x3);
  const double A = (x3 * (y2 - y1) + x2 * (y1 - y3) + x1 * (y3 - y2)) / den;
  const double B = (x3 * x3 * (y1 - y2) + x2 * x2 * (y3 - y1) + x1 * x1 * (y2 - y3)) / den;
  const double C = (x2 * x3 * (x2 - x3) * y1 + x3 * x1 * (x3 - x1) * y2 + x1 * x2 * (x1 - x2) * y3) / den;
  // Without a downward curve the parabola has no maximum, so the measured point stands.
  if (A >= 0.0) return b;
  // For 680, 700 and 690 fpm at 67.5, 75 and 82.5 kt the vertex lies at 76.25 kt and 700.4 fpm.
  // Only the two speeds and the climb are replaced below; the other means remain those of the best
  // measured point.
  const double x = std::clamp(-B / (2.0 * A), x1, x3);
  flight_test_point p = b;
  p.kias = static_cast<float>(x);
  p.ktas = static_cast<float>(x / std::sqrt(isa_sigma(height_m)));
  p.climb_fpm = static_cast<float>(C - B * B / (4.0 * A));
  return p;
}

flight_test_point flight_test_rig::level_speed(double height_m, float throttle, float lo_kias, float hi_kias)
{
  flight_test_point lo = hold_speed_at(height_m, lo_kias, throttle);
  flight_test_point hi = hold_speed_at(height_m, hi_kias, throttle);
  flight_test_point best = std::fabs(lo.climb_fpm) < std::fabs(hi.climb_fpm) ? lo : hi;
  // The range does not bracket zero excess power, so the nearer end is returned without a search.
  if (lo.climb_fpm <= 0.0f || hi.climb_fpm >= 0.0f) return best;
  for (int i = 0; i < 4 && std::fabs(best.climb_fpm) > 10.0f; ++i) {
    // With +400 fpm at 100 kt and -300 fpm at 135 kt the next try is 120 kt. The new point then
    // replaces the end whose sign it shares, which keeps the zero between the two.
    const float s = lo.kias + (hi.kias - lo.kias) * lo.climb_fpm / (lo.climb_fpm - hi.climb_fpm);
    const flight_test_point p = hold_speed_at(height_m, s, throttle);
    if (std::fabs(p.climb_fpm) < std::fabs(best.climb_fpm)) best = p;
    (p.climb_fpm > 0.0f ? lo : hi) = p;
  }
  // The zero by interpolation between the bracketing points.
  if (lo.climb_fpm > 0.0f && hi.climb_fpm < 0.0f) {
    // Only the speeds are interpolated, and the climb is zero by construction. The remaining
    // fields come from the measured point nearest to level. A point measured at exactly zero skips
    // this, being the answer already.
    const float t = lo.climb_fpm / (lo.climb_fpm - hi.climb_fpm);
    best.kias = lo.kias + (hi.kias - lo.kias) * t;
    best.ktas = lo.ktas + (hi.ktas - lo.ktas) * t;
    best.climb_fpm = 0.0f;
  }
  return best;
}

flight_test_stall flight_test_rig::stall(double height_m, float start_kias, float decel_kt_s)
{
  release(height_m, start_kias / std::sqrt(isa_sigma(height_m)), last_pitch, 0.0f);
  // Settles the idle glide first, so the deceleration starts with the trim and pitch reference
  // already found.
  hold_speed(start_kias, 0.0f, 15.0f, 1.0f);
  flight_test_stall s;
  s.kias = f.indicated_airspeed;
  const float weight = weight_kg() * g_sea;
  int lost = 0, at_stop = 0;
  // Enough steps for the target to fall to zero: 70 kt at 1 kt/s allows 70 s. If they run out,
  // neither flag is set.
  const int max_steps = steps_for(start_kias / decel_kt_s);
  for (int i = 0; i < max_steps; ++i) {
    const float target = start_kias - decel_kt_s * static_cast<float>(i) * forces_dt;
    hold_pitch(pitch_for_speed(target));
    hold_wings_level();
    step();
    // In a steady glide the lift balances only the part of the weight across the path, hence the
    // cosine. The tenth of slack keeps small ripples from counting as a stall.
    const bool holds = f.lift_path_axis >= 0.9f * weight * std::cos(f.vpath * fm_deg_to_rad);
    // Counts consecutive steps only, so a brief dip in lift starts again from zero and does not
    // end the run.
    lost = holds ? 0 : lost + 1;
    // Full yoke alone is not enough: the aircraft must also be more than 3 kt faster than the
    // schedule, which shows that the elevator can no longer slow it.
    at_stop = f.yoke_pitch_ratio >= 0.999f && f.indicated_airspeed > target + 3.0f ? at_stop + 1 : 0;
    if (holds) s.kias = std::min(s.kias, f.indicated_airspeed);
    if (lost > steps_for(0.3f)) {
      s.lift_lost = true;
      break;
    }
    if (at_stop > steps_for(3.0f)) {
      s.elevator_limit = true;
      break;
    }
  }
  return s;
}

flight_test_takeoff flight_test_rig::takeoff(float rotate_kias, float climb_pitch_deg, float max_s,
                                             const flight_test_takeoff_options& options)
{
  stand_on_runway(1.0f, 5.0f);
  f.parkbrake = 0.0f;
  // Distances count from where the aircraft stands when the brakes come off, after any creep while
  // it settled.
  const double x0 = f.local_x, z0 = f.local_z;
  auto run = [&] { return std::hypot(f.local_x - x0, f.local_z - z0) * ft_per_m; };
  flight_test_takeoff t;
  bool rotating = false;
  float rotation_s = 0.0f, rotate_from_deg = 0.0f;
  int airborne = 0;
  float pending_roll = 0.0f, pending_kias = 0.0f;
  for (int i = 0; i < steps_for(max_s); ++i) {
    if (!rotating && f.indicated_airspeed >= rotate_kias) {
      rotating = true;
      // Starts the rotation without trim left over from earlier; the pitch at this moment is where
      // a limited rotation begins its ramp.
      pitch_int = 0.0f;
      rotate_from_deg = f.theta;
    }
    if (rotating && options.rotate_deg_s > 0.0f) {
      rotation_s += forces_dt;
      // From 1 degree towards 8 at 3 degrees per second, the ramp reaches its end after about 2.3
      // s and stays there.
      hold_pitch(std::min(climb_pitch_deg, rotate_from_deg + options.rotate_deg_s * rotation_s));
    } else if (rotating) {
      hold_pitch(climb_pitch_deg);
    } else
      f.yoke_pitch_ratio = 0.0f;
    if (f.onground_any != 0)
      hold_heading_on_ground(0.0f);
    else
      hold_wings_level();
    step();
    t.max_bank_deg = std::max(t.max_bank_deg, std::fabs(f.phi));
    // Wraps the heading to within half a turn of north, so 359 counts as an error of 1 degree.
    float psi_err = f.psi - 360.0f * std::round(f.psi / 360.0f);
    t.max_heading_error_deg = std::max(t.max_heading_error_deg, std::fabs(psi_err));
    // Lift-off: the first moment no wheel touches, counted once the
    // aircraft stays off for a second.
    if (!t.lifted_off) {
      if (f.onground_any == 0) {
        if (airborne == 0) {
          // Kept aside until the lift-off is confirmed a second later, so the figures belong to
          // the moment the wheels left. A bounce resets the count and the next departure
          // overwrites them.
          pending_roll = static_cast<float>(run());
          pending_kias = f.indicated_airspeed;
        }
        if (++airborne >= steps_for(1.0f)) {
          t.lifted_off = true;
          t.ground_roll_ft = pending_roll;
          t.liftoff_kias = pending_kias;
        }
      } else {
        airborne = 0;
      }
    }
    // Zero marks the height as not yet reached, so only the first crossing is recorded.
    if (t.lifted_off && t.to_35ft_ft == 0.0f && f.y_agl >= thirty_five_ft_m) t.to_35ft_ft = static_cast<float>(run());
    if (t.lifted_off && f.y_agl >= fifty_ft_m) {
      t.to_50ft_ft = static_cast<float>(run());
      break;
    }
  }
  return t;
}
