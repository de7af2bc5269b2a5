#include "net/dout_columns.h"

#include "fm/flt.h"
#include "sim/xtim.h"
#include "veh/veh.h"

namespace {

constexpr float mps_to_kt = 1.94384444f;
constexpr float mps_to_mph = 2.23693633f;
constexpr float kt_to_mph = 1.15077949f;
constexpr float m_to_ft = 3.28083992f;
constexpr float m_to_nm = 0.000539956789f;
constexpr float sec_to_hr = 0.000277777785f;
constexpr float ftlb_per_nm = 0.738191962f;
constexpr float lb_per_n = 0.225000903f;
constexpr float kg_to_lb = 2.20462203f;

dout_column f(float& v, float factor = 1.0f) { return {&v, nullptr, factor}; }
dout_column i(int& v) { return {nullptr, &v, dout_int_factor}; }

// Computed columns: worked out at each call, so DATA input to them is lost.
struct computed {
  float fps = 0.0f, x = 0.0f, y = 0.0f, z = 0.0f;
  int gear = 0;
} tmp;

// Groups with one quantity per engine: column i is engine i + 1.
constexpr float radps_to_rpm = 9.54929543f;
struct engine_group {
  int group;
  float flt_engn_class::*f;
  int flt_engn_class::*i;
  float factor;
};
const engine_group engine_groups[] = {
    {25, &flt_engn_class::thro, nullptr, 1.0f},
    {26, &flt_engn_class::thro_use, nullptr, 1.0f},
    {27, nullptr, &flt_engn_class::propmode, dout_int_factor},
    {28, &flt_engn_class::prop, nullptr, radps_to_rpm},
    {29, &flt_engn_class::mixt, nullptr, 1.0f},
    {30, &flt_engn_class::carb_heat_ratio, nullptr, 1.0f},
    {31, &flt_engn_class::cowl_flap_ratio, nullptr, 1.0f},
    {32, nullptr, &flt_engn_class::ignition_on, dout_int_factor},
    {35, &flt_engn_class::point_thrust, nullptr, 0.225000903f},
    {36, &flt_engn_class::TRQ, nullptr, 0.738191962f},
    {37, &flt_engn_class::tacrad, nullptr, radps_to_rpm},
    {38, &flt_engn_class::point_tacrad, nullptr, radps_to_rpm},
    {39, &flt_engn_class::point_pitch_deg, nullptr, 1.0f},
    {41, &flt_engn_class::N1, nullptr, 1.0f},
    {42, &flt_engn_class::N2, nullptr, 1.0f},
    {43, &flt_engn_class::MPR, nullptr, 1.0f},
    {44, &flt_engn_class::EPR, nullptr, 1.0f},
    {45, &flt_engn_class::FF, nullptr, 7936.63916f},
    {46, &flt_engn_class::ITT_c, nullptr, 1.0f},
    {47, &flt_engn_class::EGT_c, nullptr, 1.0f},
    {48, &flt_engn_class::CHT_c, nullptr, 1.0f},
    {49, &flt_engn_class::oil_press_psi, nullptr, 1.0f},
    {50, &flt_engn_class::oil_temp_c, nullptr, 1.0f},
    {51, &flt_engn_class::fuel_press_psi, nullptr, 1.0f},
    {55, nullptr, &flt_engn_class::fuel_pump_on, dout_int_factor},
    {60, nullptr, &flt_engn_class::fadec_on, dout_int_factor},
    {61, nullptr, &flt_engn_class::igniter_on, dout_int_factor},
};

}  // namespace

dout_row dout_columns(int group)
{
  dout_row r{};
  if (flt.empty()) flt.resize(flt_slots);
  flt_class& a = flt[0];
  switch (group) {
    case 0:
      tmp.fps = xtim.smoothed_frame_period > 0.0f ? 1.0f / xtim.smoothed_frame_period : 0.0f;
      r[0] = f(tmp.fps);
      r[5] = f(xtim.ground_speed);
      r[6] = f(xtim.sim_speed);
      break;
    case 1:
      r[0] = f(xtim.network_time_sec);
      r[1] = f(xtim.total_running_time);
      r[5] = f(xtim.zulu_time_sec, sec_to_hr);
      break;
    case 3:
      r[0] = f(a.indicated_airspeed);
      r[1] = f(a.equivalent_airspeed_kt);
      r[2] = f(a.true_airspeed, mps_to_kt);
      r[3] = f(a.groundspeed, mps_to_kt);
      r[5] = f(a.indicated_airspeed, kt_to_mph);
      r[6] = f(a.true_airspeed, mps_to_mph);
      r[7] = f(a.groundspeed, mps_to_mph);
      break;
    case 4:
      r[2] = f(a.vh_ind_fpm);
      r[4] = f(a.g_nrml);
      r[5] = f(a.g_axil, -1.0f);
      r[6] = f(a.g_side);
      break;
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
      break;
    case 12:
      r[3] = f(a.vect_rat);
      r[4] = f(a.swdi);
      r[5] = f(a.incid_rat);
      r[6] = f(a.dihed_rat);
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
      r[1] = f(a.m_fixed, kg_to_lb);
      r[3] = f(a.m_jettison, kg_to_lb);
      r[4] = f(a.m_total, kg_to_lb);
      break;
    case 64:
      r[0] = f(a.lift_path_axis, lb_per_n);
      r[1] = f(a.drag_path_axis, lb_per_n);
      r[2] = f(a.side_path_axis, lb_per_n);
      break;
    case 65:
      r[0] = f(a.fnrml_prop, lb_per_n);
      r[1] = f(a.faxil_prop, -lb_per_n);
      r[2] = f(a.fside_prop, lb_per_n);
      break;
    case 67:
      if (!veh.empty())
        for (std::size_t g = 0; g < dout_values_per_record; ++g) r[g] = f(veh[0].acf_gear_deploy[g]);
      break;
    case 104:
      r[0] = i(a.transponder_mode);
      r[1] = i(a.transponder_code);
      r[2] = i(a.transponder_id);
      r[3] = f(a.transponder_brightness);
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
      break;
    case 20:
      r[0] = f(a.lat_deg);
      r[1] = f(a.lon_deg);
      r[2] = f(a.ele_mtr, m_to_ft);
      r[3] = f(a.y_agl, m_to_ft);
      r[5] = f(a.h_ind);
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
      for (const engine_group& eg : engine_groups) {
        if (eg.group != group) continue;
        for (int e = 0; e < dout_values_per_record; ++e) {
          flt_engn_class& en = a.engn[static_cast<std::size_t>(e)];
          r[static_cast<std::size_t>(e)] = eg.f ? f(en.*(eg.f), eg.factor) : i(en.*(eg.i));
        }
      }
      break;
  }
  return r;
}
