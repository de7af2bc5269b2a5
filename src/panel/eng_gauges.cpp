// The scales of the engine and systems gauges: one reading per needle from
// the engine state of the user's aircraft, mapped through the gauge's scale.
#include "panel/eng_gauges.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "fm/flt.h"
#include "panel/ins_enum.h"
#include "systems/indi.h"
#include "veh/veh.h"

namespace {

// Speeds named _rpm in flt and the RSC speeds in veh are held in radians per second; this factor,
// 60 / (2 pi), turns them into rpm, so 100 reads as 955.
constexpr float rpm_per_rad_s = 9.549295f;
constexpr float ftlb_per_nm = 0.7381920f;
constexpr float hp_per_w = 0.0013410219f;
constexpr float gph_per_kg_s = 1352.068f;  // piston fuel, US gallons per hour
constexpr float pph_per_kg_s = 7936.639f;  // pounds per hour
constexpr int prop_type_tail_rotor = 5;
constexpr float bar_bottom = -50, bar_top = 34;  // track of a bar gauge, pixels from the centre

// The engine types of the design.
enum engine_type : int { carb_recip, inj_recip, free_turboprop, electric, jet_lo, jet_hi, rocket, tip_rocket,
                         fixed_turboprop };

enum class quantity { none, PRP, ENG, N1, N2, MP, EPR, TRQ, MAS, pwr, FF, ITT, EGT, CHT, N1_APU, N1_tenth,
                      N2_tenth, fuelP, oilP, oilT, oilT_oilP, CHT_EGT, vac, bat_amp, bat_volt, gen_amp, pct_thrust,
                      xmsnP, xmsnT, carbT, OILQ, helo, gyro };

struct kind {
  quantity q = quantity::none;
  eng_style s = eng_style::none;
};

// Each type's quantity and style, read once from the type names.
const std::array<kind, ins_enum_count>& kinds()
{
  // The table is built on the first call and kept, so the string matching runs once and later
  // lookups are plain indexing. Types whose name matches no style and quantity keep none for both.
  static const std::array<kind, ins_enum_count> table = [] {
    constexpr std::pair<const char*, quantity> names[] = {
        {"PRP", quantity::PRP},       {"ENG", quantity::ENG},         {"N1", quantity::N1},
        {"N2", quantity::N2},         {"MP", quantity::MP},           {"EPR", quantity::EPR},
        {"TRQ", quantity::TRQ},       {"MAS", quantity::MAS},         {"pwr", quantity::pwr},
        {"FF", quantity::FF},         {"vac", quantity::vac},         {"bat_amp", quantity::bat_amp},
        {"bat_volt", quantity::bat_volt}, {"gen_amp", quantity::gen_amp}, {"xmsnP", quantity::xmsnP},
        {"xmsnT", quantity::xmsnT},
        {"ITT", quantity::ITT},       {"EGT", quantity::EGT},         {"CHT", quantity::CHT},
        {"N1_APU", quantity::N1_APU}, {"N1_tenth", quantity::N1_tenth}, {"N2_tenth", quantity::N2_tenth},
        {"fuelP", quantity::fuelP},   {"oilP", quantity::oilP},       {"oilT", quantity::oilT},
        {"oilT_oilP", quantity::oilT_oilP}, {"CHT_EGT", quantity::CHT_EGT}, {"pct_thrust", quantity::pct_thrust},
        {"carbT", quantity::carbT},   {"OILQ", quantity::OILQ},       {"helo", quantity::helo},
        {"gyro", quantity::gyro},
    };
    constexpr std::pair<const char*, eng_style> styles[] = {
        {"eng_rnd_", eng_style::round},      {"eng_dig_", eng_style::dig},
        {"eng_all_", eng_style::all},        {"eng_lin_", eng_style::bar},
        {"ECAM_rnd_", eng_style::ecam_round}, {"ECAM_pie_", eng_style::ecam_sector},
        {"ECAM_lin_", eng_style::ecam_bar}};
    std::array<kind, ins_enum_count> t{};
    for (int type = 0; type < ins_enum_count; ++type) {
      const std::string name = ins_enum[static_cast<std::size_t>(type)];
      for (const auto& [prefix, st] : styles) {
        if (name.rfind(prefix, 0) != 0) continue;
        // The whole remainder must match, so eng_rnd_N1_tenth finds N1_tenth and never the shorter
        // N1, whatever the order of the list.
        const std::string rest = name.substr(std::string(prefix).size());
        for (const auto& [suffix, q] : names)
          if (rest == suffix) t[static_cast<std::size_t>(type)] = {q, st};
      }
    }
    return t;
  }();
  return table;
}

kind kind_of(int type)
{
  if (type < 0 || type >= ins_enum_count) return {};
  return kinds()[static_cast<std::size_t>(type)];
}

float round_half_away(float x) { return std::round(x); }

// The yellow limits come in as whole numbers and are converted by hand because braces reject an
// int-to-float narrowing. range_arcs uses them as on/off flags: a nonzero yel_lo paints the band
// from red_lo to green_lo, and a red limit of 0 gets no line.
eng_limits limits(float red_lo, float green_lo, int yel_lo, float green_hi, int yel_hi, float red_hi)
{
  return {red_lo, green_lo, static_cast<float>(yel_lo), green_hi, static_cast<float>(yel_hi), red_hi};
}

bool is_recip(int t) { return t == carb_recip || t == inj_recip; }

// The largest fuel flow the engine can burn, kg/s.
float max_fuel_flow(const veh_class& v, int t)
{
  // Each branch multiplies a specific consumption by the largest output; for jets that output
  // includes twice acf_burner_inc. The result sizes the fuel-flow dial and picks its unit.
  if (t == rocket || t == tip_rocket) return v.acf_SFC_ROC * v.acf_rock_max_opt;
  if (t == jet_lo || t == jet_hi) return v.acf_SFC_full_hi_JET * (2.0f * v.acf_burner_inc + v.acf_thrust_max_limit);
  if (is_recip(t) || t == free_turboprop || t == electric || t == fixed_turboprop)
    return v.acf_SFC_full_hi_PRP * v.acf_power_max_limit;
  return 0.0f;
}

// Batteries and generators are counted in the per-engine electrical arrays.
std::size_t elec_index(int e) { return static_cast<std::size_t>(std::clamp(e, 0, flt_engines - 1)); }

// Any e is pulled into the array: a negative one gives the first engine, one past the end the
// last. f.engn must hold at least one entry, or clamp gets a high bound below its low one.
const flt_engn_class& engine(const flt_class& f, int e)
{
  return f.engn[static_cast<std::size_t>(std::clamp(e, 0, static_cast<int>(f.engn.size()) - 1))];
}

// The scale of one quantity for engine e (set up alike for every style).
bool quantity_scale(quantity q, int e, int second, eng_scale* s)
{
  const veh_class& v = veh[0];
  const flt_class& f = flt[0];
  const flt_engn_class& g = engine(f, e);
  const int etype = e >= 0 && static_cast<std::size_t>(e) < v.engn.size() ? v.engn[static_cast<std::size_t>(e)].type
                                                                          : carb_recip;
  // Each case fills the scale by position: custom slot, low and high value, low and high angle,
  // reading, digits, decimals, limits. Angles run clockwise from straight up. Slot -1 can never be
  // customised, because custom_on rejects it.
  switch (q) {
    case quantity::PRP: {
      // The dial runs 20 percent past the redline, so before the tail-rotor correction the red
      // line sits at -135 + 270 / 1.2 = 90 degrees whatever the aircraft.
      float top = 1.2f * v.acf_RSC_redline_PROP * rpm_per_rad_s;
      const std::size_t p = static_cast<std::size_t>(std::max(e, 0));
      // The end is rescaled by the two gear ratios: 10 on propeller 0 and 2 on this one make it
      // five times as high. A zero ratio is skipped, since it is the divisor.
      if (p < v.prop.size() && v.prop[p].prop_type == prop_type_tail_rotor && v.prop[p].prop_gear_rat != 0.0f)
        top *= v.prop[0].prop_gear_rat / v.prop[p].prop_gear_rat;
      *s = {4, 0, top, -135, 135, g.prop_speed_rpm * rpm_per_rad_s, 4, 0,
            limits(0, v.acf_RSC_mingreen_PROP * rpm_per_rad_s, 0, v.acf_RSC_maxgreen_PROP * rpm_per_rad_s, 0,
                   v.acf_RSC_redline_PROP * rpm_per_rad_s)};
      return true;
    }
    // These share slot 4 with PRP, so one custom range serves them all. ENG reads the engine speed
    // of engine e, gyro that of engine 0 whatever e is, and helo the propeller speed of engine 0,
    // on a dial sized by the propeller redline.
    case quantity::ENG:
    case quantity::helo:
    case quantity::gyro: {
      const bool prop = q == quantity::helo;
      const float red = (prop ? v.acf_RSC_redline_PROP : v.acf_RSC_redline_ENGN) * rpm_per_rad_s;
      const float reading = (prop ? engine(f, 0).prop_speed_rpm
                                  : (q == quantity::gyro ? engine(f, 0) : g).engine_speed_rpm) * rpm_per_rad_s;
      *s = {4, 0, 1.2f * red, -135, 135, reading, 4, 0,
            limits(0, v.acf_RSC_mingreen_ENGN * rpm_per_rad_s, 0, v.acf_RSC_maxgreen_ENGN * rpm_per_rad_s, 0,
                   v.acf_RSC_redline_ENGN * rpm_per_rad_s)};
      return true;
    }
    // N1 and N2 stop at 100 percent unless a custom slot changes the range: at 104 val_to_ang
    // holds the needle at 135 degrees, while a digital drum is still given 104.
    case quantity::N1:
      *s = {5, 0, 100, -135, 135, g.N1_percent, 3, 0,
            limits(v.acf_red_lo_N1, v.acf_green_lo_N1, v.acf_yel_lo_N1, v.acf_green_hi_N1, v.acf_yel_hi_N1,
                   v.acf_red_hi_N1)};
      return true;
    case quantity::N2:
      *s = {6, 0, 100, -135, 135, g.N2_percent, 3, 0,
            limits(v.acf_red_lo_N2, v.acf_green_lo_N2, v.acf_yel_lo_N2, v.acf_green_hi_N2, v.acf_yel_hi_N2,
                   v.acf_red_hi_N2)};
      return true;
    // The top is one above the limit, rounded: 29.6 gives 31. A higher red limit wins, so its line
    // stays on the dial.
    case quantity::MP:
      *s = {7, 0, std::max(v.acf_red_hi_MP, round_half_away(v.acf_max_MP_limit + 1.0f)), -135, 135, g.MPR_in_hg, 4, 0,
            limits(v.acf_red_lo_MP, v.acf_green_lo_MP, v.acf_yel_lo_MP, v.acf_green_hi_MP, v.acf_yel_hi_MP,
                   v.acf_red_hi_MP)};
      return true;
    // The scale starts at 1, not 0, and its top is rounded to a step of 0.2: a maximum of 1.53
    // gives 1.73 / 0.2 = 8.65, so 9 steps, or 1.8.
    case quantity::EPR:
      *s = {8, 1, std::max(v.acf_red_hi_EPR, 0.2f * round_half_away((v.acf_EPR_max + 0.2f) / 0.2f)), -135, 135,
            g.EPR_ratio, 3, 2,
            limits(v.acf_red_lo_EPR, v.acf_green_lo_EPR, v.acf_yel_lo_EPR, v.acf_green_hi_EPR, v.acf_yel_hi_EPR,
                   v.acf_red_hi_EPR)};
      return true;
    case quantity::TRQ: {
      const bool pct = v.acf_TRQ_is_pcnt != 0;
      const float lim = v.acf_trq_max_eng_nm_limit;
      const float reading = pct ? (lim != 0.0f ? 100.0f * g.torque_n_mtr / lim : 0.0f) : g.torque_n_mtr * ftlb_per_nm;
      const float top = pct ? std::max(100.0f, v.acf_red_hi_TRQ) : std::max(ftlb_per_nm * lim, v.acf_red_hi_TRQ);
      *s = {9, 0, top, -135, 135, reading, 4, 0,
            limits(v.acf_red_lo_TRQ, v.acf_green_lo_TRQ, v.acf_yel_lo_TRQ, v.acf_green_hi_TRQ, v.acf_yel_hi_TRQ,
                   v.acf_red_hi_TRQ)};
      return true;
    }
    case quantity::MAS: {
      // The mast carries the engines' torque through the gearbox, shared
      // among the propellers.
      const int last_prop = static_cast<int>(v.prop.size()) - 1;
      const float gear =
          last_prop < 0 ? 1.0f : v.prop[static_cast<std::size_t>(std::clamp(e, 0, last_prop))].prop_gear_rat;
      const int engines = std::clamp(v.acf_num_engn, 0, static_cast<int>(f.engn.size()));
      const float props = static_cast<float>(std::max(v.acf_num_prop, 1));
      float sum = 0.0f;
      for (int i = 0; i < engines; ++i) sum += f.engn[static_cast<std::size_t>(i)].torque_n_mtr;
      const float mast = sum * gear / props;
      // R is the torque limit seen at the mast. Two engines at 500 N m through a ratio of 5 to one
      // propeller give 5000; with a limit of 600 each R is 6000, so the gauge reads 83 percent.
      const float R = v.acf_trq_max_eng_nm_limit * gear * static_cast<float>(v.acf_num_engn) / props;
      const bool pct = v.acf_TRQ_is_pcnt != 0;
      const float reading = pct ? (R != 0.0f ? 100.0f * mast / R : 0.0f) : mast * ftlb_per_nm;
      const float top = pct ? std::max(100.0f, v.acf_red_hi_TRQ) : std::max(ftlb_per_nm * R, v.acf_red_hi_TRQ);
      *s = {36, 0, top, -135, 135, reading, 4, 0,
            limits(v.acf_red_lo_TRQ, v.acf_green_lo_TRQ, v.acf_yel_lo_TRQ, v.acf_green_hi_TRQ, v.acf_yel_hi_TRQ,
                   v.acf_red_hi_TRQ)};
      return true;
    }
    case quantity::pwr: {
      const bool pct = v.acf_pwr_is_pcnt != 0;
      // Shaft engines deliver torque times speed; jets and rockets keep their own power.
      const float watts = (etype == jet_lo || etype == jet_hi || etype == rocket) ? g.ENGN_power
                                                                                 : g.torque_n_mtr * g.engine_speed_rpm;
      const float lim = v.acf_power_max_limit;
      // Torque in N m times speed in rad/s is watts: 400 x 250 is 100,000 W, or about 134 hp when
      // the design does not ask for percent.
      const float reading = pct ? (lim != 0.0f ? 100.0f * watts / lim : 0.0f) : watts * hp_per_w;
      const float top = pct ? std::max(100.0f, v.acf_red_hi_pwr) : std::max(hp_per_w * lim, v.acf_red_hi_pwr);
      *s = {32, 0, top, -135, 135, reading, 4, 0,
            limits(v.acf_red_lo_pwr, v.acf_green_lo_pwr, v.acf_yel_lo_pwr, v.acf_green_hi_pwr, v.acf_yel_hi_pwr,
                   v.acf_red_hi_pwr)};
      return true;
    }
    case quantity::FF: {
      float F = is_recip(etype) ? gph_per_kg_s : pph_per_kg_s, m = 1.0f;
      const float fmax = max_fuel_flow(v, etype);
      // A flow above 9999 would not fit the four digits, so the gauge counts in hundreds: 12,000
      // per hour becomes a top of 120. m brings the red limit into that unit for the comparison
      // below.
      if (fmax * F > 9999.0f) m = 0.01f, F *= 0.01f;
      *s = {10, 0, std::max(fmax * F, v.acf_red_hi_FF * m), -135, 135, g.fuel_flow_kg_sec * F, 4, 0,
            limits(v.acf_red_lo_FF, v.acf_green_lo_FF, v.acf_yel_lo_FF, v.acf_green_hi_FF, v.acf_yel_hi_FF,
                   v.acf_red_hi_FF)};
      return true;
    }
    case quantity::ITT:
      *s = {11, 0, std::max(v.acf_max_ITT, v.acf_red_hi_ITT), -135, 135, g.ITT_deg_C, 4, 0,
            limits(v.acf_red_lo_ITT, v.acf_green_lo_ITT, v.acf_yel_lo_ITT, v.acf_green_hi_ITT, v.acf_yel_hi_ITT,
                   v.acf_red_hi_ITT)};
      return true;
    case quantity::EGT:
      *s = {12, 0, std::max(v.acf_max_EGT, v.acf_red_hi_EGT), -135, 135, g.EGT_deg_C, 4, 0,
            limits(v.acf_red_lo_EGT, v.acf_green_lo_EGT, v.acf_yel_lo_EGT, v.acf_green_hi_EGT, v.acf_yel_hi_EGT,
                   v.acf_red_hi_EGT)};
      return true;
    case quantity::CHT:
      *s = {13, 0, std::max(v.acf_max_CHT, v.acf_red_hi_CHT), -135, 135, g.CHT_deg_C, 4, 0,
            limits(v.acf_red_lo_CHT, v.acf_green_lo_CHT, v.acf_yel_lo_CHT, v.acf_green_hi_CHT, v.acf_yel_hi_CHT,
                   v.acf_red_hi_CHT)};
      return true;
    case quantity::N1_APU:
      *s = {33, 0, 100, -135, 135, f.APU_N1, 3, 0,
            limits(v.acf_red_lo_N1_apu, v.acf_green_lo_N1_apu, v.acf_yel_lo_N1_apu, v.acf_green_hi_N1_apu,
                   v.acf_yel_hi_N1_apu, v.acf_red_hi_N1_apu)};
      return true;
    case quantity::N1_tenth:
    case quantity::N2_tenth: {
      const float pct = q == quantity::N1_tenth ? g.N1_percent : g.N2_percent;
      // Into 0..10 with 10 itself kept (a full turn), by one modulo.
      float r = std::isfinite(pct) ? std::fmod(pct, 10.0f) : 0.0f;
      // fmod keeps the sign, so -3 becomes 7 here. 97.3 percent leaves 7.3, which is 262.8
      // degrees.
      if (r < 0.0f) r += 10.0f;
      // At 90 percent the remainder is 0 and becomes 10, while a stopped engine stays at 0.
      if (r == 0.0f && pct > 0.0f) r = 10.0f;
      *s = {-1, 0, 10, 0, 360, r, 1, 0, {}};
      return true;
    }
    case quantity::fuelP:
      *s = {27, 0, std::max(v.acf_nom_fuelP, v.acf_red_hi_fuelP), -135, 135, g.fuel_press_psi, 3, 0,
            limits(v.acf_red_lo_fuelP, v.acf_green_lo_fuelP, v.acf_yel_lo_fuelP, v.acf_green_hi_fuelP,
                   v.acf_yel_hi_fuelP, v.acf_red_hi_fuelP)};
      return true;
    case quantity::oilP:
      *s = {14, 0, std::max(v.acf_nom_oilP, v.acf_red_hi_oilP), -135, 135, g.oil_pressure_psi, 3, 0,
            limits(v.acf_red_lo_oilP, v.acf_green_lo_oilP, v.acf_yel_lo_oilP, v.acf_green_hi_oilP, v.acf_yel_hi_oilP,
                   v.acf_red_hi_oilP)};
      return true;
    case quantity::oilT:
      *s = {15, 0, std::max(v.acf_max_oilT, v.acf_red_hi_oilT), -135, 135, g.oil_temperature_deg_C, 3, 0,
            limits(v.acf_red_lo_oilT, v.acf_green_lo_oilT, v.acf_yel_lo_oilT, v.acf_green_hi_oilT, v.acf_yel_hi_oilT,
                   v.acf_red_hi_oilT)};
      return true;
    case quantity::oilT_oilP:
      // One type carries two needles, chosen by second. Temperature climbs the left side from 200
      // to 320 degrees and pressure the right side from 160 down to 40, so both rise from bottom
      // to top.
      if (second == 0)
        *s = {15, 0, std::max(v.acf_max_oilT, v.acf_red_hi_oilT), 200, 320, g.oil_temperature_deg_C, 3, 0, {}};
      else
        *s = {14, 0, std::max(v.acf_nom_oilP, v.acf_red_hi_oilP), 160, 40, g.oil_pressure_psi, 3, 0, {}};
      return true;
    case quantity::CHT_EGT:
      if (second == 0)
        *s = {13, 0, std::max(v.acf_max_CHT, v.acf_red_hi_CHT), 200, 320, g.CHT_deg_C, 3, 0, {}};
      else
        *s = {12, 0, std::max(v.acf_max_EGT, v.acf_red_hi_EGT), 160, 40, g.EGT_deg_C, 4, 0, {}};
      return true;
    case quantity::vac:
      *s = {26, 0, std::max(v.acf_max_vac, v.acf_red_hi_vac), -135, 135, indi.suction_ratio[e == 1 ? 1 : 0], 1, 0,
            limits(v.acf_red_lo_vac, v.acf_green_lo_vac, v.acf_yel_lo_vac, v.acf_green_hi_vac, v.acf_yel_hi_vac,
                   v.acf_red_hi_vac)};
      return true;
    case quantity::bat_amp:
      // Centred: charge reads right of the middle, discharge left.
      *s = {24, -v.acf_max_bat_amp, std::max(v.acf_max_bat_amp, v.acf_red_hi_bat_amp), -135, 135,
            f.bat_amp[elec_index(e)], 2, 0,
            limits(v.acf_red_lo_bat_amp, v.acf_green_lo_bat_amp, v.acf_yel_lo_bat_amp, v.acf_green_hi_bat_amp,
                   v.acf_yel_hi_bat_amp, v.acf_red_hi_bat_amp)};
      return true;
    case quantity::bat_volt:
      *s = {25, 0, std::max(v.acf_nom_bat_volt, v.acf_red_hi_bat_volt), -135, 135,
            f.battery_volts_indicated[elec_index(e)], 2, 0,
            limits(v.acf_red_lo_bat_volt, v.acf_green_lo_bat_volt, v.acf_yel_lo_bat_volt, v.acf_green_hi_bat_volt,
                   v.acf_yel_hi_bat_volt, v.acf_red_hi_bat_volt)};
      return true;
    case quantity::gen_amp:
      *s = {24, 0, std::max(v.acf_max_gen_amp0, v.acf_red_hi_gen_amp), -135, 135, f.gen_amp[elec_index(e)], 2, 0,
            limits(v.acf_red_lo_gen_amp, v.acf_green_lo_gen_amp, v.acf_yel_lo_gen_amp, v.acf_green_hi_gen_amp,
                   v.acf_yel_hi_gen_amp, v.acf_red_hi_gen_amp)};
      return true;
    // The red limits are the tops for transmission pressure and temperature. With a limit of 0
    // both ends are equal and val_to_ang rests the needle at mid-scale.
    case quantity::xmsnP:
      *s = {34, 0, v.acf_red_hi_xmsn_P, -135, 135, f.xmsn_press, 4, 0,
            limits(v.acf_red_lo_xmsn_P, v.acf_green_lo_xmsn_P, v.acf_yel_lo_xmsn_P, v.acf_green_hi_xmsn_P,
                   v.acf_yel_hi_xmsn_P, v.acf_red_hi_xmsn_P)};
      return true;
    case quantity::xmsnT:
      *s = {35, 0, v.acf_red_hi_xmsn_T, -135, 135, f.xmsn_temp, 4, 0,
            limits(v.acf_red_lo_xmsn_T, v.acf_green_lo_xmsn_T, v.acf_yel_lo_xmsn_T, v.acf_green_hi_xmsn_T,
                   v.acf_yel_hi_xmsn_T, v.acf_red_hi_xmsn_T)};
      return true;
    case quantity::pct_thrust: {
      const float lim = v.acf_thrust_max_limit;
      *s = {-1, 0, 110, -160, 160, lim != 0.0f ? 100.0f * g.point_thrust / lim : 0.0f, 2, 0, {}};
      return true;
    }
    // The estimate is outside air in Fahrenheit less 0.3 degrees per percent of N1: 15 C at 80
    // percent gives 59 - 24 = 35.
    case quantity::carbT:
      *s = {-1, 0, 100, -135, 135, 1.8f * f.temperature_ambient_c + 32.0f - 0.3f * g.N1_percent, 4, 0, {}};
      return true;
    case quantity::OILQ:
      // No oil is burnt in the engine model, so the tank reads full.
      *s = {-1, 0, 1, -135, 135, 1.0f, 4, 0, {}};
      return true;
    case quantity::none:
      return false;
  }
  return false;
}

bool custom_on(int slot)
{
  return slot >= 0 && slot < veh_cus_gauge_slots && !veh.empty() && veh[0].acf_cus_rnd_use[slot] != 0;
}

}  // namespace

// Maps a value to a needle angle, or to a pixel height for bars, whose ends are heights. Without a
// custom slot, or with a linear one, one straight line is used; otherwise three segments stretch
// the middle of the scale. mirror is an engine or pass number, and odd ones are flipped if the
// slot asks for it.
float val_to_ang(int slot, float u1, float a1, float u2, float a2, int mirror, float value)
{
  // A value a plug-in or peer made non-finite rests the needle on the low end.
  if (!std::isfinite(value)) value = u1;
  const bool custom = custom_on(slot);
  float ang = 0.0f;
  if (!custom || veh[0].acf_cus_non_lin[slot] == 0) {
    if (u1 == u2) {
      ang = 0.5f * (a1 + a2);
    } else {
      // min and max let a scale run backwards: from 160 to 40, a value halfway gives 100.
      ang = std::clamp(a1 + (a2 - a1) / (u2 - u1) * (value - u1), std::min(a1, a2), std::max(a1, a2));
    }
  } else {
    const veh_class& v = veh[0];
    const float L = v.acf_cus_rnd_lo_val[slot], H = v.acf_cus_rnd_hi_val[slot], D = v.acf_cus_doub_val[slot];
    // The middle zone is the part of L..H within D of zero; if D covers both ends it is the whole
    // scale and the result is linear again.
    const float m1 = std::max(-D, L), m2 = std::min(D, H);
    const float span = a2 - a1, mid = m2 - m1, outer = (H - L) - mid;
    // Units in the middle zone get twice the angle of those outside, so outer ones weigh half. For
    // -20..20 with D 10 over 270 degrees, den is 30 and r is 4.5: the outer zones take 45 degrees
    // each and the middle 180.
    const float den = 0.5f * outer + mid;
    const float r = den != 0.0f ? 0.5f * span / den : 0.0f;
    const float b1 = a1 + (m1 - L) * r, b2 = a2 - (H - m2) * r;
    const auto piece = [](float v0, float v1, float x0, float x1, float x) {
      if (x1 == x0) return 0.5f * (v0 + v1);
      return std::clamp(v0 + (v1 - v0) / (x1 - x0) * (x - x0), std::min(v0, v1), std::max(v0, v1));
    };
    if (value < m1)
      ang = piece(a1, b1, L, m1, value);
    else if (value < m2)
      ang = piece(b1, b2, m1, m2, value);
    else
      ang = piece(b2, a2, m2, H, value);
  }
  // The flip is about the vertical axis: 90 degrees becomes 270.
  if (custom && veh[0].acf_cus_rnd_mirror[slot] != 0 && mirror % 2 != 0) ang = 360.0f - ang;
  return ang;
}

// Builds the scale in steps: the quantity's own values, then the bar track, then the custom slot
// on top. The order lets a later step replace what an earlier one set. On false, out must not be
// relied on.
bool eng_gauge_scale(int type, int eng, int second, eng_scale* out)
{
  if (veh.empty() || flt.empty()) return false;
  const kind k = kind_of(type);
  const bool known = k.q == quantity::none ? misc_dial_scale(type, out) || mach_dial_scale(type, out)
                                           : quantity_scale(k.q, eng, second, out);
  if (!known) return false;
  // Bars keep pixel heights in the angle fields, so half of a 0..100 range comes out of val_to_ang
  // at -50 + 42 = -8.
  if (k.s == eng_style::bar || k.s == eng_style::ecam_bar) out->lo_ang = bar_bottom, out->hi_ang = bar_top;
  if (!std::isfinite(out->reading)) out->reading = out->lo_val;
  if (!custom_on(out->slot)) return true;
  const veh_class& v = veh[0];
  const int s = out->slot;
  out->lo_val = v.acf_cus_rnd_lo_val[s];
  out->hi_val = v.acf_cus_rnd_hi_val[s];
  out->lo_ang = v.acf_cus_rnd_lo_ang[s];
  out->hi_ang = v.acf_cus_rnd_hi_ang[s];
  if (v.acf_cus_dig_use[s] != 0) {
    out->digits = v.acf_cus_dig_dig[s];
    out->decimals = v.acf_cus_dig_dec[s];
    // Ends and reading go through the same conversion, so on a linear scale the needle stays put
    // and just the numbers change: with scale 1.8 and offset 32, 50 on 0..100 becomes 122 on
    // 32..212.
    const auto scaled = [&](float x) { return x * v.acf_cus_dig_scale[s] + v.acf_cus_dig_offset[s]; };
    out->lo_val = scaled(out->lo_val);
    out->hi_val = scaled(out->hi_val);
    out->reading = scaled(out->reading);
  }
  return true;
}

eng_style eng_gauge_style(int type) { return kind_of(type).s; }

// update_eng_asi draws these styles only with avionics power and in the lit pass, with the glass
// arc colours.
bool eng_style_glass(eng_style s)
{
  return s == eng_style::ecam_round || s == eng_style::ecam_sector || s == eng_style::ecam_bar;
}
