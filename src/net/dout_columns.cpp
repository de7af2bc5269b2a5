/*
 * Turns a group number into a row of columns, each a pointer to a variable and a conversion
 * factor, through which values are read for output and stored on input. dout_columns serves the
 * groups named in its own switch and offers any other number first to dout_columns_parts and then
 * to dout_columns_panel. Values that must be worked out are kept in the statics tmp and leg, and
 * the columns point there. These are shared between calls, so a row has to be used before the next
 * one is asked for. For group 128, dout_plan_leg_write_back completes the input once the columns
 * are stored.
 */
#include "net/dout_columns.h"

#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "net/dout_column_refs.h"
#include "shell/shell_globals.h"
#include "sim/fms_plan.h"
#include "sim/xtim.h"
#include "systems/indi.h"
#include "utl/geoid.h"
#include "veh/veh.h"
#include "views/zoom.h"
#include "weapons/wpn.h"

namespace {

// Output multiplies by a factor and input divides by it, so no factor may be zero. A speed of 100
// m/s goes out as 194.384 kt, and an incoming 194.384 is stored as 100.
constexpr float mps_to_kt = 1.94384444f;
constexpr float mps_to_mph = 2.23693633f;
constexpr float kt_to_mph = 1.15077949f;
constexpr float m_to_ft = 3.28083992f;
constexpr float m_to_nm = 0.000539956789f;
constexpr float sec_to_hr = 0.000277777785f;
// Here nm is the newton metre; in m_to_nm above it is the nautical mile.
constexpr float ftlb_per_nm = 0.738191962f;
constexpr float lb_per_n = 0.225000903f;
constexpr float kg_to_lb = 2.20462203f;
constexpr float rad_to_deg = 57.2957795f;

// The column keeps the address of v, so v must outlive the row. A result that is worked out has to
// be stored in tmp or leg first; a local variable would leave the column dangling.
dout_column f(float& v, float factor = 1.0f) { return dout_ref(v, factor); }
dout_column i(int& v) { return dout_ref(v); }

// 101325 Pa goes out as 29.92.
constexpr float pa_to_inhg = 0.000295287435f;
// This is 3600 seconds times 2.20462 pounds, so 0.1 kg/s becomes about 794 lb/h.
constexpr float kg_per_s_to_lb_per_h = 7936.63916f;
constexpr int fuel_all_tanks = -9;  // the fuel state's side code for every tank

// Computed columns: worked out at each call, so DATA input to them is lost.
struct computed {
  float fps = 0.0f, spread = 0.0f, zero = 0.0f, x = 0.0f, y = 0.0f, z = 0.0f;
  float wind_speed = 0.0f, wind_dir = 0.0f, fuel_total = 0.0f, lat_ref = 0.0f, lon_ref = 0.0f;
  float travel[dout_values_per_record] = {};
  float camera[dout_values_per_record] = {};
} tmp;

// Group 128 walks the flight plan one leg per call.
struct plan_leg {
  // Keeps its value between calls, as it marks the place in the walk. Column 0 of group 128 points
  // here, so input can set it to any integer.
  int wp = 0;
  int type = 0;
  float lat = 0.0f, lon = 0.0f;
} leg;

// Group 5: the wind at the aircraft from its local x and z components.
void wind_at_aircraft(const flt_class& a)
{
  const float x = a.wind.wind_now_x_msc, z = a.wind.wind_now_z_msc;
  // The cap applies to metres per second, before the column's factor makes knots of it: x = 3 and
  // z = 4 give 5, sent as 9.72.
  tmp.wind_speed = std::clamp(std::sqrt(x * x + z * z), 0.0f, 999.0f);
  // With z = 0, an x of -5 gives 90 degrees, and an x of 5 gives -90, which the first loop lifts
  // to 270. Exactly 360 is left as it is.
  float d = std::atan2(-x, z) * 57.2957764f;
  while (d < 0.0f) d += 360.0f;
  while (d > 360.0f) d -= 360.0f;
  tmp.wind_dir = d;
}

// Group 132: fuel on board, flows, and the range and endurance they leave.
// The small starting flows keep the ratios finite with the engines stopped.
void travel_stats(const flt_class& a)
{
  float fob = 0.0f;
  for (float m : a.m_fuel) fob += m * kg_to_lb;
  float pph = 0.00001f, gph = 0.00001f;
  // An empty veh gives zero engines, so the loop never reaches veh[0]. The clamp keeps a bad count
  // from indexing past the engine arrays.
  const int engines = veh.empty() ? 0 : std::clamp(veh[0].acf_num_engn, 0, flt_engines);
  for (int e = 0; e < engines; ++e) {
    const float lb_h = a.engn[static_cast<std::size_t>(e)].FF * kg_per_s_to_lb_per_h;
    const int type = veh[0].engn[static_cast<std::size_t>(e)].type;
    pph += lb_h;
    // Pounds become gallons by dividing by the weight of one: at types 0 and 1, 58.7 lb/h adds 10
    // gallons an hour, while the other types need 68 lb/h for that.
    gph += lb_h / (type == 0 || type == 1 ? 5.87f : 6.8f);
  }
  const float tas = a.true_airspeed * mps_to_kt;
  // Knots over pounds per hour leave nautical miles per pound: 150 kt at 75 lb/h is 2.
  const float nm_per_lb = tas / pph;
  float* t = tmp.travel;
  t[0] = fob;
  t[1] = pph;
  t[2] = gph;
  t[3] = tas * kt_to_mph;
  t[4] = tas * kt_to_mph / gph;
  t[5] = nm_per_lb;
  // Distance flown plus the range left. kt_to_mph also turns nautical into statute miles: 100 nm
  // flown and 200 lb left at 2 nm per lb make 500 nm, sent as 575.4.
  t[6] = (dout.dist * m_to_nm + nm_per_lb * fob) * kt_to_mph;
  // Hours flown plus hours of fuel left: 3600 s flown and 150 lb at 75 lb/h give 3. With no flow,
  // 100 lb gives ten million hours, large but finite.
  t[7] = xtim.total_flight_time / 3600.0f + fob / pph;
}

// Group 119: the weapon whose guidance is shown, the last of the user
// aircraft's slots that is present, a free flyer and released; slot 0 when
// none is.
void weapon_guidance(dout_row& r)
{
  // With no aircraft or no slots the row stays spare.
  if (veh.empty() || veh[0].wpn.empty()) return;
  // The columns will point into this vector's elements, so resizing it would invalidate the row.
  std::vector<wpn_class>& slots = veh[0].wpn;
  std::size_t shown = 0;
  // There is no break, so a later match replaces an earlier one: if slots 1 and 3 both qualify, 3
  // is shown.
  for (std::size_t s = 0; s < slots.size(); ++s)
    if (slots[s].exists != 0 && slots[s].free_flyer != 0 && slots[s].fired != 0) shown = s;
  wpn_class& w = slots[shown];
  r[0] = f(w.del_psi);
  r[1] = f(w.del_the);
  r[2] = f(w.Rrad, rad_to_deg);
  r[3] = f(w.Qrad, rad_to_deg);
  r[4] = f(w.rudd_rat);
  r[5] = f(w.elev_rat);
  r[6] = f(w.V_msc, mps_to_kt);
  r[7] = f(w.dist_point, m_to_ft);
}

// Group 130: where the camera is, from the view's doubles; the view places
// the camera every frame, so DATA input to these copies is lost.
void camera_location(dout_row& r)
{
  float* c = tmp.camera;
  // A column can point at a float but not at a double, hence the narrowed copies.
  c[0] = static_cast<float>(zoom.cam_lon);
  c[1] = static_cast<float>(zoom.cam_lat);
  c[2] = static_cast<float>(zoom.cam_ele);
  c[3] = static_cast<float>(zoom.cam_psi);
  c[4] = static_cast<float>(zoom.cam_the);
  c[5] = static_cast<float>(zoom.cam_phi);
  c[7] = zoom.cam_wxr_rats[0];
  // Column 6 has no source here; skipping it leaves it spare instead of sending a zero.
  for (std::size_t k = 0; k < dout_values_per_record; ++k)
    if (k != 6) r[k] = f(c[k]);
}

}  // namespace

// The row holds pointers, not values, so a column on a live variable shows what that variable
// holds when the row is used. Asking for a row can have effects: it refreshes tmp, and for group
// 128 it moves the walk on by one leg.
dout_row dout_columns(int group)
{
  dout_row r{};
  // Makes sure flt[0] exists. dout_columns_parts and dout_columns_panel index it without a check
  // of their own and rely on this line.
  if (flt.empty()) flt.resize(flt_slots);
  flt_class& a = flt[0];
  switch (group) {
    case 0:
      // A period of 0.02 s gives 50 frames a second; a zero period gives 0 rather than a division
      // by zero.
      tmp.fps = xtim.smoothed_frame_period > 0.0f ? 1.0f / xtim.smoothed_frame_period : 0.0f;
      tmp.spread = xtim.frame_time_high - xtim.frame_time_low;
      r[0] = f(tmp.fps);
      r[2] = f(tmp.spread);
      r[5] = f(xtim.ground_speed);
      r[6] = f(xtim.sim_speed);
      break;
    case 1:
      r[0] = f(xtim.network_time_sec);
      r[1] = f(xtim.total_running_time);
      r[2] = f(xtim.total_flight_time);
      r[3] = f(xtim.timer_elapsed_time_sec);
      r[5] = f(xtim.zulu_time_sec, sec_to_hr);
      r[6] = f(xtim.local_time_sec, sec_to_hr);
      r[7] = f(xtim.hobbs_time, sec_to_hr);
      break;
    case 3:
      // This speed is already in knots, while the true and ground speeds are in metres per second,
      // hence the different factors. Columns 0 and 5 share one variable, so input to either lands
      // in the same place.
      r[0] = f(a.indicated_airspeed);
      r[1] = f(a.equivalent_airspeed_kt);
      r[2] = f(a.true_airspeed, mps_to_kt);
      r[3] = f(a.groundspeed, mps_to_kt);
      r[5] = f(a.indicated_airspeed, kt_to_mph);
      r[6] = f(a.true_airspeed, mps_to_mph);
      r[7] = f(a.groundspeed, mps_to_mph);
      break;
    case 2:
      r[6] = i(ren.tris_last_frame);
      // Input can store a number here through column 7, so it is cleared at each call.
      tmp.zero = 0.0f;
      r[7] = f(tmp.zero);
      break;
    case 4:
      // The factor depends on the current speed of sound: 170 m/s at 340 goes out as 0.5, and an
      // incoming 0.5 is stored as 170. Without a positive speed of sound the column stays spare.
      if (a.speed_sound_ms > 0.0f) r[0] = f(a.true_airspeed, 1.0f / a.speed_sound_ms);
      r[2] = f(a.vh_ind_fpm);
      r[4] = f(a.g_nrml);
      r[5] = f(a.g_axil, -1.0f);
      r[6] = f(a.g_side);
      break;
    case 5:
      wind_at_aircraft(a);
      r[0] = f(a.barometer_sealevel_pa, pa_to_inhg);
      r[1] = f(a.wxr.temperature_sealevel_c);
      r[3] = f(tmp.wind_speed, mps_to_kt);
      r[4] = f(tmp.wind_dir);
      r[5] = f(a.wind.wxr_rats[wind_rat_turbulence]);
      r[6] = f(a.wind.wxr_rats[wind_rat_precip]);
      r[7] = f(a.wind.wxr_rats[wind_rat_hail]);
      break;
    case 6:
      r[0] = f(a.pressure_pa, pa_to_inhg);
      r[1] = f(a.temperature_ambient_c);
      r[2] = f(a.temperature_le_c);
      r[3] = f(a.sigma);
      r[4] = f(a.speed_sound_ms, mps_to_kt);
      r[5] = f(a.Qstatic, 0.0209032688f);
      r[7] = f(a.gravity_mss, m_to_ft);
      break;
    case 7: {
      // Vacuum, electric and AHRS gyros of sides 1 and 2.
      constexpr std::size_t gyro[] = {4, 5, 2, 3, 0, 1};
      r[0] = f(indi.baro_set_in_hg_pilot);
      // Column 2 shows gyro_power[4] and column 7 shows gyro_power[1]; column 1 stays spare.
      for (std::size_t k = 0; k < 6; ++k) r[2 + k] = f(indi.gyro_power[gyro[k]]);
      break;
    }
    case 8:
      r[0] = f(a.yoke_pitch_ratio);
      r[1] = f(a.yoke_roll_ratio);
      r[2] = f(a.yoke_heading_ratio);
      break;
    case 9:
      r[0] = f(a.vectrqst);
      r[1] = f(a.swdirqst);
      r[2] = f(a.incid_rqst);
      r[3] = f(a.dihed_rqst);
      r[4] = f(a.wing_retraction_rqst);
      r[7] = i(a.dump_water);
      break;
    case 12:
      r[3] = f(a.vect_rat);
      r[4] = f(a.swdi);
      r[5] = f(a.incid_rat);
      r[6] = f(a.dihed_rat);
      r[7] = f(a.wing_retraction_ratio);
      break;
    case 15:
      r[0] = f(a.M_total, ftlb_per_nm);
      r[1] = f(a.L_total, ftlb_per_nm);
      r[2] = f(a.N_total, ftlb_per_nm);
      break;
    case 22:
    case 23:
    case 24:
      // Slots 0 to 7, whatever they hold.
      for (std::size_t p = 0; p < dout_values_per_record && p < flt.size(); ++p)
        r[p] = group == 22 ? f(flt[p].lat_deg) : group == 23 ? f(flt[p].lon_deg) : f(flt[p].ele_mtr, m_to_ft);
      break;
    case 63:
      tmp.fuel_total = a.fuel.m_fuel_now_tot(fuel_all_tanks);
      if (!veh.empty()) r[0] = f(veh[0].acf_m_empty, kg_to_lb);
      r[1] = f(a.m_fixed, kg_to_lb);
      r[2] = f(tmp.fuel_total, kg_to_lb);
      r[3] = f(a.m_jettison, kg_to_lb);
      r[4] = f(a.m_total, kg_to_lb);
      if (!veh.empty()) r[5] = f(veh[0].acf_m_max, kg_to_lb);
      r[7] = f(a.cgz_ref_to_default, m_to_ft);
      break;
    case 68:
      r[0] = f(a.l_o_d);
      r[2] = f(a.cl_overall);
      r[3] = f(a.cd_overall);
      break;
    case 77:
      r[0] = f(a.act_frc_ptch_lb);
      r[1] = f(a.act_frc_roll_lb);
      r[2] = f(a.act_frc_hdng_lb);
      r[3] = f(a.act_frc_lbrk_lb);
      r[4] = f(a.act_frc_rbrk_lb);
      break;
    case 128: {
      // The clamp brings back a number that input has put out of range. The step comes before the
      // read, so the first call shows entry 1, and entry 0 follows the last one.
      leg.wp = (std::clamp(leg.wp, 0, fms_entry_count - 1) + 1) % fms_entry_count;
      const xfms_class& plan = xfms[0];
      const std::size_t e = static_cast<std::size_t>(leg.wp);
      // These are copies because input may name another entry in column 0. Pointers into the plan
      // would store the received values in the entry stepped to, not in the one named.
      leg.type = plan.fms_type[e];
      leg.lat = plan.fms_lat[e];
      leg.lon = plan.fms_lon[e];
      r[0] = i(leg.wp);
      r[1] = i(leg.type);
      r[2] = f(leg.lat);
      r[3] = f(leg.lon);
      break;
    }
    case 119: weapon_guidance(r); break;
    case 130: camera_location(r); break;
    case 132:
      travel_stats(a);
      for (std::size_t k = 0; k < dout_values_per_record; ++k) r[k] = f(tmp.travel[k]);
      break;
    case 64:
      r[0] = f(a.lift_path_axis, lb_per_n);
      r[1] = f(a.drag_path_axis, lb_per_n);
      r[2] = f(a.side_path_axis, lb_per_n);
      break;
    case 65:
      r[0] = f(a.fnrml_prop, lb_per_n);
      // The minus sign reverses the axis: 1000 N goes out as about -225 lb, and dividing input by
      // the same factor restores the sign.
      r[1] = f(a.faxil_prop, -lb_per_n);
      r[2] = f(a.fside_prop, lb_per_n);
      break;
    case 67:
      if (!veh.empty())
        for (std::size_t g = 0; g < dout_values_per_record; ++g) r[g] = f(veh[0].acf_gear_deploy[g]);
      break;
    case 10:
      r[0] = f(a.artstab_pitch_ratio);
      r[1] = f(a.artstab_roll_ratio);
      r[2] = f(a.artstab_heading_ratio);
      break;
    case 11:
      r[0] = f(a.FC_ptch);
      r[1] = f(a.FC_roll);
      r[2] = f(a.FC_hdng);
      // An index that names no gear leaves column 4 spare instead of reading outside the gear
      // array.
      if (!veh.empty() && veh[0].acf_gear_steer_EN >= 0 && veh[0].acf_gear_steer_EN < flt_gears)
        r[4] = f(a.gear[static_cast<std::size_t>(veh[0].acf_gear_steer_EN)].tire_steer_act);
      break;
    case 13:
      r[0] = f(a.elv_trim);
      r[1] = f(a.ail_trim);
      r[2] = f(a.rud_trim);
      r[3] = f(a.flaprqst);
      r[4] = f(a.flaprat);
      r[5] = f(a.slatrat);
      r[6] = f(a.sbrkrqst);
      r[7] = f(a.sbrkrat);
      break;
    case 14:
      r[0] = i(a.gear_handle_down);
      r[1] = f(a.parkbrake);
      r[2] = f(a.l_brake_add);
      r[3] = f(a.r_brake_add);
      break;
    case 16:
      r[0] = f(a.Qrad);
      r[1] = f(a.Prad);
      r[2] = f(a.Rrad);
      break;
    case 17:
      r[0] = f(a.theta);
      r[1] = f(a.phi);
      r[2] = f(a.psi);
      r[3] = f(a.magpsi);
      break;
    case 18:
      r[0] = f(a.alpha);
      r[1] = f(a.beta);
      r[2] = f(a.hpath);
      r[3] = f(a.vpath);
      r[7] = f(indi.slip_deg);
      break;
    case 19:
      r[0] = f(indi.compass_heading_deg_mag);
      r[1] = f(magv.value);
      break;
    case 20:
      r[0] = f(a.lat_deg);
      r[1] = f(a.lon_deg);
      r[2] = f(a.ele_mtr, m_to_ft);
      r[3] = f(a.y_agl, m_to_ft);
      r[5] = f(a.h_ind);
      // Copies: the local frame's reference is not for outside programs to move.
      tmp.lat_ref = geoid.lat_ctr;
      tmp.lon_ref = geoid.lon_ctr;
      r[6] = f(tmp.lat_ref);
      r[7] = f(tmp.lon_ref);
      break;
    case 21:
      // The position is kept in double precision and sent as float.
      tmp.x = static_cast<float>(a.local_x);
      tmp.y = static_cast<float>(a.local_y);
      tmp.z = static_cast<float>(a.local_z);
      r[0] = f(tmp.x);
      r[1] = f(tmp.y);
      r[2] = f(tmp.z);
      r[3] = f(a.local_vx);
      r[4] = f(a.local_vy);
      r[5] = f(a.local_vz);
      r[6] = f(dout.dist, m_to_ft);
      r[7] = f(dout.dist, m_to_nm);
      break;
    default:
      // The second result is not needed: a group that neither function knows leaves the row spare.
      if (!dout_columns_parts(group, r)) dout_columns_panel(group, r);
      break;
  }
  return r;
}

// The received array only tells which columns were sent. The values come from leg, where storing
// the input has already put them.
void dout_plan_leg_write_back(const float received[dout_values_per_record])
{
  // A leg number outside the plan names no entry.
  if (leg.wp < 0 || leg.wp >= fms_entry_count) {
    // The plan is left untouched and the walk starts over, so the next call shows entry 1.
    leg.wp = 0;
    return;
  }
  xfms_class& plan = xfms[0];
  const std::size_t e = static_cast<std::size_t>(leg.wp);
  // A column that was not sent still holds the value of the entry the walk stepped to. If that was
  // entry 4 and input names entry 7 without a latitude, writing leg.lat would copy entry 4's
  // latitude into entry 7. Infinities and NaN count as not sent.
  const auto sent = [&](int k) { return received[k] != dout_val_empty && std::isfinite(received[k]); };
  if (sent(1)) plan.fms_found_type[e] = leg.type;
  if (sent(2)) plan.fms_lat[e] = leg.lat;
  if (sent(3)) plan.fms_lon[e] = leg.lon;
}
