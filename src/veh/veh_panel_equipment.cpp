// Equipment flags and lever centres that follow from the cockpit panel.
#include <cmath>
#include <iterator>
#include <cstddef>

#include "input/joys.h"
#include "panel/ins_enum.h"
#include "veh/veh.h"
#include "veh/veh_derived_steps.h"

namespace {

constexpr int no_instrument = -1;

// An instrument type range (by ins_enum number) and the flag it sets to 1.
struct type_flag {
  int first;
  int last;
  int veh_plain_block::*flag;
};

constexpr type_flag type_flags[] = {
    {270, 270, &veh_plain_block::acf_has_hsi},  // avidyne_PFD
    {673, 681, &veh_plain_block::acf_has_hsi},  // ins_HSI_1_GA to ins_HSI_12GPS_HM
    {278, 280, &veh_plain_block::acf_has_hsi},  // EFIS_hsi_tape, _semiround, _fullround
    {278, 280, &veh_plain_block::acf_has_GLASS_hsi},
    {592, 593, &veh_plain_block::acf_has_hsi},  // HUD_hsi_semiround, HUD_hsi_tape
    {592, 593, &veh_plain_block::acf_has_GLASS_hsi},
    {682, 685, &veh_plain_block::acf_has_hsi},  // ins_HSI_gls_GA to ins_HSI_Sandel
    {682, 685, &veh_plain_block::acf_has_GLASS_hsi},
    {16, 16, &veh_plain_block::acf_has_SC_fd},              // but_SC_fdir_mode
    {17, 17, &veh_plain_block::acf_has_DC_fd},              // but_DC_fdir_mode
    {66, 66, &veh_plain_block::acf_has_clutch_switch},      // but_clutch
    {68, 68, &veh_plain_block::acf_has_pre_rotate},         // but_prerotate
    {42, 42, &veh_plain_block::acf_has_yawdamp_but},        // but_yawdamp
    {884, 884, &veh_plain_block::acf_has_crossfeed_but},    // but_cross_feed
    {39, 39, &veh_plain_block::acf_has_APU_switch},         // but_apu
    {486, 486, &veh_plain_block::acf_has_full_bleed_air},   // press_bleed_air_full
    {31, 31, &veh_plain_block::acf_has_elec_hyd_switch},    // but_hyd_pump_elec
    {75, 79, &veh_plain_block::acf_has_a_fuel_sel},         // but_fuel_off_any to but_fuel_off_l_c_r_any
    {75, 75, &veh_plain_block::acf_has_a_fuel_any},         // but_fuel_off_any
    {77, 77, &veh_plain_block::acf_has_a_fuel_any},         // but_fuel_off_l_any_r
    {79, 79, &veh_plain_block::acf_has_a_fuel_any},         // but_fuel_off_l_c_r_any
    {26, 26, &veh_plain_block::acf_avionics_EQ},            // but_avionics
    {175, 175, &veh_plain_block::acf_sbrk_on_td_EQ},        // han_sbrake_otto
    {28, 28, &veh_plain_block::acf_fbrk_on_td_EQ},          // but_auto_brake
};

// Flags cleared before the panel is looked at; the glass HSI and the two
// touchdown options keep the value read and can only be set here.
constexpr int veh_plain_block::*cleared_flags[] = {
    &veh_plain_block::acf_avionics_EQ,        &veh_plain_block::acf_has_hsi,
    &veh_plain_block::acf_has_SC_fd,          &veh_plain_block::acf_has_DC_fd,
    &veh_plain_block::acf_has_clutch_switch,  &veh_plain_block::acf_has_pre_rotate,
    &veh_plain_block::acf_has_yawdamp_but,    &veh_plain_block::acf_has_crossfeed_but,
    &veh_plain_block::acf_has_APU_switch,     &veh_plain_block::acf_has_full_bleed_air,
    &veh_plain_block::acf_has_a_fuel_sel,     &veh_plain_block::acf_has_a_fuel_any,
    &veh_plain_block::acf_has_elec_hyd_switch,
};

constexpr int ins_totalenergy_inc = 735;
constexpr int ins_totalenergy_dec = 736;

// Lever types whose mean horizontal position becomes a lever centre.
struct lever_centre {
  int first;
  int last;
  float veh_plain_block::*centre;
};

constexpr lever_centre lever_centres[] = {
    {163, 164, &veh_plain_block::acf_thro_x_ctr},  // han_thrott_vern, han_thrott_lin
    {165, 166, &veh_plain_block::acf_prop_x_ctr},  // han_prop_vern, han_prop_lin
    {167, 168, &veh_plain_block::acf_mixt_x_ctr},  // han_mixture_vern, han_mixture_lin
    {169, 170, &veh_plain_block::acf_heat_x_ctr},  // han_cheat_vern, han_cheat_lin
    {171, 171, &veh_plain_block::acf_cowl_x_ctr},  // han_cowlflaps
    {172, 172, &veh_plain_block::acf_alta_x_ctr},  // han_alt_air
};
constexpr std::size_t lever_kinds = std::size(lever_centres);

// A record whose size cannot be drawn counts as no instrument; only a group
// may have size 0.
void validate_record(veh_panl_class& r)
{
  if (r.ins_type == no_instrument) return;
  if (!std::isfinite(r.ins_size) || (r.ins_size == 0.0f && r.ins_type != inst_ins_group)) r.ins_type = no_instrument;
}

}  // namespace

void derive_panel_equipment(veh_class& v, bool use_yoke_option)
{
  for (const auto flag : cleared_flags) v.*flag = 0;
  v.acf_vario_type = -1;
  for (const lever_centre& l : lever_centres) v.*l.centre = 0.0f;
  if (use_yoke_option) v.acf_avionics_EQ = joys.eq_pfc_yoke;

  for (veh_panl_class& r : v.panl) validate_record(r);

  int lever_count[lever_kinds] = {};
  for (const veh_panl_class& r : v.panl) {
    const int t = r.ins_type;
    if (t == no_instrument) continue;
    for (const type_flag& f : type_flags)
      if (t >= f.first && t <= f.last) v.*f.flag = 1;
    if (t == ins_totalenergy_inc || t == ins_totalenergy_dec) v.acf_vario_type = t;
    for (std::size_t k = 0; k < lever_kinds; ++k) {
      if (t < lever_centres[k].first || t > lever_centres[k].last) continue;
      v.*lever_centres[k].centre += r.ins_x;
      ++lever_count[k];
    }
  }
  // Guard: a centre is divided only by a count above 0; without levers it stays 0.
  for (std::size_t k = 0; k < lever_kinds; ++k)
    if (lever_count[k] > 0) v.*lever_centres[k].centre /= static_cast<float>(lever_count[k]);
}
