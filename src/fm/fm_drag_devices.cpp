// Drag of the extended gear, buoyancy of lighter-than-air volume, carried
// weapons, fuselage speedbrakes and drag chutes.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>

#include "fm/flt.h"
#include "fm/fm_quat.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "veh/veh.h"

namespace {

constexpr float g_loads = 9.79828f;
// Part index of the first gear's fairing; gear g uses part 85 + g.
constexpr int first_fairing = 85;
constexpr int weapon_stations_flown = 24;
// Gear extended by 1% or less adds no drag and is left out of the mean used for the flat plate.
constexpr float min_deploy = 0.01f;

// Tire area multiplier by gear type: types with more wheels side by side
// or in trucks show more rubber.
float tire_multiplier(int gear_type)
{
  // Unlisted types count as a single tire area.
  switch (gear_type) {
    case 3: return 2.0f;
    case 4: return 1.2f;
    case 5: return 2.4f;
    case 6: return 2.8f;
    case 7: return 4.0f;
    default: return 1.0f;
  }
}

const std::string& s100()
{
  static const std::string line(100, '\xA5');
  return line;
}

// The format must contain exactly one floating-point conversion, since it is passed straight to
// snprintf with one double. Text beyond 159 characters is cut.
void report_line(const char* format, double value)
{
  char line[160];
  std::snprintf(line, sizeof line, format, value);
  cyc << line;
}

// Adds a drag D at body point (x, y, z) along a flow of angles a and b
// (radians) to the aero column with its moment.
void add_drag_at(flt_class& f, float D, float x, float y, float z, float a, float b)
{
  // In straight flow all of D is axial. A drag of 1000 N at x = 2, y = -1.5 then adds 2000 to N
  // and -1500 to M: drag on the right yaws right, and drag below the reference point pitches down.
  const float normal = D * std::sin(a);
  const float side = D * std::sin(b);
  const float axial = D * std::cos(b) * std::cos(a);
  f.fnrml_aero += normal;
  f.fside_aero += side;
  f.faxil_aero += axial;
  f.L_aero += y * side - x * normal;
  f.M_aero += y * axial - z * normal;
  f.N_aero += x * axial - z * side;
}

void gear_drag(flt_class& f, const veh_class& v)
{
  // Legs use the aircraft's overall flow angles and dynamic pressure, unlike the speedbrakes and
  // chutes, which sample the flow at their own position.
  const float a = f.alpha * fm_deg_to_rad, b = f.beta * fm_deg_to_rad;
  const float Q = f.Qstatic;
  const int gears = std::min<int>(flt_gears, v.gear.size());
  float sum_d = 0.0f, mx = 0.0f, my = 0.0f, mz = 0.0f;
  int n = 0;
  for (int g = 0; g < gears; ++g) {
    const veh_gear_class& G = v.gear[static_cast<std::size_t>(g)];
    const float d = G.dep_rat;
    if (G.gear_type == 0 || !(d > min_deploy)) continue;
    // A partly retracted leg is shortened by its strut compression: a 2 m leg with 0.4 m of
    // compression measures 1.8 m when half extended.
    const float L = G.leg_len - (1.0f - d) * G.strut_comp;
    const float lat = G.latN * fm_deg_to_rad, lon = G.lonN * fm_deg_to_rad;
    // Finds the end of the leg, which hangs straight down when both angles are zero; the drag of
    // strut, tire and doors is applied there.
    const float x = G.gear_x + L * std::sin(lat) * std::cos(lon);
    const float y = G.gear_y - L * std::cos(lat) * std::cos(lon) - d * G.stat_def;
    const float z = G.gear_z - L * std::sin(lon);

    const float r = G.tire_radius, w = G.tire_swidth;
    float door_area = 0.0f, door_drag_area = 0.0f, door_cd = 0.0f, strut_area = 0.0f, strut_cd = 0.0f;
    // A radius of 0.4 and a width of 0.2 give 0.8 * 0.2 * 1.8 = 0.288 square meters before the
    // type multiplier.
    float tire_area = r * 2.0f * w * 1.8f * tire_multiplier(G.gear_type);
    // Retractable gear pays for doors and a draggier strut. For a 2 m leg and a 0.4 m tire radius,
    // strut and doors give 0.144 + 0.16 square meters of drag area, against 0.016 for a fixed
    // strut.
    if (v.acf_gear_retract != 0) {
      door_area = G.leg_len * r * 0.4f;
      door_cd = 0.5f;
      door_drag_area = door_cd * door_area;
      strut_area = 1.5f * door_area;
      strut_cd = 0.3f;
    } else {
      strut_area = G.leg_len * r * 0.4f;
      strut_cd = 0.05f;
      const auto fairing = static_cast<std::size_t>(first_fairing + g);
      // Only fixed gear is checked for a fairing, which hides nine tenths of the tire. The size
      // test comes first because the part list may be shorter.
      if (fairing < v.part.size() && v.part[fairing].part_specs_eq != 0) tire_area *= 0.1f;
    }
    const float strut_drag = d * strut_area * strut_cd * Q;
    // The 0.25 is repeated in the dump below, so change both together.
    const float tire_drag = d * tire_area * 0.25f * Q;
    const float door_drag = d * door_drag_area * Q;
    for (float D : {strut_drag, tire_drag, door_drag}) add_drag_at(f, D, x, y, z, a, b);

    if (f.cycle_dump_now != 0) {
      char line[160];
      std::snprintf(line, sizeof line, "Landing gear #%d, deployed %7.4f:\n", g, d);
      cyc << '\n' << s100() << '\n' << line << s100() << '\n';
      report_line("\tSTRUT area exposed (including actuating struts if retract)=%8.3f square meters.\n", strut_area);
      report_line("\tTIRES area exposed (tire may be largely hidden by fairing)=%8.3f square meters.\n", tire_area);
      report_line("\tDOORS area exposed (all gear doors, 0 for fixed-gear)\t  =%8.3f square meters.\n", door_area);
      report_line("\tSTRUT Cd\t\t\t\t\t\t\t\t\t\t\t\t  =%10.5f.\n", strut_cd);
      report_line("\tTIRES Cd\t\t\t\t\t\t\t\t\t\t\t\t  =%10.5f.\n", 0.25);
      report_line("\tDOORS Cd\t\t\t\t\t\t\t\t\t\t\t\t  =%10.5f.\n", door_cd);
      report_line("\tdrag of exposed STRUT\t\t\t\t\t\t\t\t\t  =%10.2f N.\n", strut_drag);
      report_line("\tdrag of exposed TIRES\t\t\t\t\t\t\t\t\t  =%10.2f N.\n", tire_drag);
      report_line("\tdrag of exposed DOORS\t\t\t\t\t\t\t\t\t  =%10.2f N.\n", door_drag);
      std::snprintf(line, sizeof line, "\tX/Y/Z=%7.2f %7.2f %7.2f m.\n\n", x, y, z);
      cyc << line;
    }
    sum_d += d;
    mx += x;
    my += y;
    mz += z;
    ++n;
  }
  // What the individual legs leave out (bays, small struts, lights) as one
  // flat plate at the mean of the extended legs.
  if (n > 0 && sum_d > 0.0f) {
    // Averages over the extended legs only: two legs at 1.0 and 0.5 put 0.75 of the plate area
    // into the flow.
    const float k = 1.0f / static_cast<float>(n);
    add_drag_at(f, Q * v.acf_additonal_gear_flatplate * sum_d * k, mx * k, my * k, mz * k, a, b);
  }
  if (f.cycle_dump_now != 0) f.aero_forcerep("After gear aero forces:");
}

void buoyancy(flt_class& f, const veh_class& v)
{
  // Full lift down to a density ratio of 0.01, none in a vacuum.
  const float k = std::clamp((f.sigma - 0.01f) * 100.0f + 1.0f, 0.0f, 1.0f);
  // Displaced mass times gravity gives the lift in newtons, scaled by displace_rat.
  const float B = k * v.acf_m_displaced * g_loads * f.displace_rat;
  if (B == 0.0f) return;
  // Resolves the upward force into body axes, so in level flight it is purely normal. These go to
  // the prop sums, not the aero sums.
  const float axial = -B * f.sp;
  const float side = -B * f.cp * f.sr;
  const float normal = B * f.cp * f.cr;
  f.faxil_prop += axial;
  f.fside_prop += side;
  f.fnrml_prop += normal;
  // The force acts on the vertical lever arm alone, so there is no yaw moment. With the lift
  // centre above the reference point, pitch and bank each produce a moment back toward level.
  f.M_prop += v.acf_m_displaced_Y * axial;
  f.L_prop += v.acf_m_displaced_Y * side;
}

void weapon_forces(flt_class& f, veh_class& v)
{
  // Stations past the 24th exert no force, even if the design has more.
  const int stations = std::min<int>(weapon_stations_flown, v.wpn.size());
  for (int w = 0; w < stations; ++w) {
    wpn_class& weapon = v.wpn[static_cast<std::size_t>(w)];
    if (weapon.exists != 0) weapon.force_wpn(f.slot, w);
  }
  if (f.cycle_dump_now != 0) f.aero_forcerep("After weapon forces:");
}

struct local_flow {
  float ux, uy, uz, a, b, V;
};

local_flow flow_at(flt_class& f, float x, float y, float z)
{
  local_flow l{};
  f.local_airflow(x, y, z, true, &l.ux, &l.uy, &l.uz);
  // Angles come from the local velocity, with atan2 avoiding a division when there is no flow
  // along z. For uy = 10 and uz = 100, a is about 5.7 degrees.
  l.a = std::atan2(l.uy, l.uz);
  l.b = std::atan2(l.ux, std::sqrt(l.uy * l.uy + l.uz * l.uz));
  l.V = std::sqrt(l.ux * l.ux + l.uy * l.uy + l.uz * l.uz);
  return l;
}

void speedbrakes(flt_class& f, const veh_class& v)
{
  // sbrkrat only decides whether the panels count; their size in the flow comes from each panel's
  // own angle.
  if (!(f.sbrkrat > 0.0f)) return;
  for (const veh_door_class& s : v.sbrk) {
    if (s.type == 0) continue;
    const local_flow l = flow_at(f, s.xyz[0], s.xyz[1], s.xyz[2]);
    // Within 0 to 180 degrees the sine cannot go negative, so a panel never pushes the aircraft
    // forward along the flow. The dump prints the unclamped angle.
    const float angle = std::clamp(s.ang_now, 0.0f, 180.0f);
    const float exposed = s.area * std::sin(angle * fm_deg_to_rad);
    // One square meter at 30 degrees exposes 0.5; at 100 m/s and a density of 1.225 that makes
    // about 3767 N.
    const float D = exposed * 1.23f * l.V * l.V * f.rho * 0.5f;
    add_drag_at(f, D, s.xyz[0], s.xyz[1], s.xyz[2], l.a, l.b);
    if (f.cycle_dump_now != 0) {
      cyc << "fuselage-mounted speedbrakes:\n";
      report_line("   angle    =%7.2f deg, 0=fully-retracted, 90=fully-exentended.\n", s.ang_now);
      report_line("   speed    =%7.2f m/s.\n", l.V);
      report_line("   S total  =%8.3f m*m.\n", s.area);
      report_line("   S exposed=%8.3f m*m.\n", exposed);
      report_line("   drag     =%10.2f N.\n", D);
      f.aero_forcerep("After speedbrake forces:");
    }
  }
}

void chutes(flt_class& f, const veh_class& v)
{
  const float dt = xtim.frame_period;
  // Full deployment takes 2 s; releasing the switch drops the chutes at once.
  f.chute_deploy_ratio = f.parachute_on != 0 ? std::clamp(f.chute_deploy_ratio + 0.5f * dt, 0.0f, 1.0f) : 0.0f;
  for (int i = 0; i < flt_chutes; ++i) {
    const float A = v.acf_chute_s[i];
    // Unused or stowed chutes are skipped entirely, so their stored direction stays as it was.
    if (!(A > 0.0f) || !(f.chute_deploy_ratio > 0.0f)) continue;
    const float x = v.acf_chute_x[i], y = v.acf_chute_y[i], z = v.acf_chute_z[i];
    const local_flow l = flow_at(f, x, y, z);
    // Drag grows linearly with deployment: 10 square meters half open at 50 m/s and a density of
    // 1.2 pull 9000 N.
    const float D = A * 1.2f * f.chute_deploy_ratio * f.rho * l.V * l.V * 0.5f;
    add_drag_at(f, D, x, y, z, l.a, l.b);
    if (f.cycle_dump_now != 0) {
      report_line("  chute adding %10.2f N of drag.\n", D);
      f.aero_forcerep("After chute forces:");
    }
    // The chute streams downwind and sags when the air is slow.
    const float k = std::clamp((f.rho * l.V * l.V + 1.0f) * dt * 0.05f, 0.0f, 1.0f);
    // The floor of 1 m/s keeps the divisions below finite in still air.
    const float Vd = std::max(l.V, 1.0f);
    float* dir = f.chute_dir[i];
    dir[0] = (1.0f - k) * dir[0] + k * l.ux / Vd;
    // The fixed 1 m/s of sink is negligible in fast flow, 0.01 at 100 m/s, but dominates near
    // standstill.
    dir[1] = (1.0f - k) * dir[1] + k * (l.uy - 1.0f) / Vd;
    dir[2] = (1.0f - k) * dir[2] + k * l.uz / Vd;
  }
}

}  // namespace

// The forces shown here are added to running sums that are not cleared first, so the caller has to
// reset them for each step. The dump labels rely on this calling order, since each one reports the
// totals so far.
void flt_class::add_drag_device_forces()
{
  if (veh_link == nullptr) return;
  veh_class& v = *veh_link;
  gear_drag(*this, v);
  buoyancy(*this, v);
  weapon_forces(*this, v);
  speedbrakes(*this, v);
  chutes(*this, v);
  if (cycle_dump_now != 0) aero_forcerep("After speedbrake and chute forces:");
}
