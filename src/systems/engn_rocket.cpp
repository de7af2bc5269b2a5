// Rockets fixed to the airframe and rockets on the tips of rotor blades:
// a throttle-to-N1 model and one thrust law over air density. Tip rockets
// push at the blade tips, which the blade-element forces apply.
#include <cmath>
#include <iomanip>

#include "fm/flt.h"
#include "shell/shell_globals.h"
#include "sim/isa_density.h"
#include "systems/cyc_heading.h"
#include "systems/engn_common.h"
#include "veh/veh.h"

namespace {

constexpr float rho_sea_level = 1.225f;
// What both kinds share: the burn follows the throttle's square root.
void rocket_state(flt_engn_class& n)
{
  n.ENGN_sigma = 1.0f;
  n.ENGN_fuel_rat = n.ENGN_burn_eff = n.ENGN_heat_rat = n.running;
  n.N1 = n.N2 = n.running != 0.0f ? 100.0f * engn_sgn(n.thro_use) * std::sqrt(std::fabs(n.thro_use)) * n.ENGN_burn_eff *
                                        n.ENGN_oil_lube_rat * n.ENGN_integrity_rat
                                  : 0.0f;
  n.TRQ = 0.0f;
}

}  // namespace

float flt_engn_class::get_rocket_thrust(const flt_class& f, int) const
{
  const veh_class& v = *f.veh_link;
  const float rho_opt = get_ISA_rho_kgmmm(v.acf_rock_h_opt);
  const float rho = f.rho;
  float full = 0.0f;
  if (rho <= rho_opt) {
    full = rho_opt == 0.0f ? 0.5f * (v.acf_rock_max_vac + v.acf_rock_max_opt)
                           : v.acf_rock_max_vac + (v.acf_rock_max_opt - v.acf_rock_max_vac) * rho / rho_opt;
  } else {
    // Not limited: air denser than sea level extrapolates.
    full = rho_opt == rho_sea_level
               ? 0.5f * (v.acf_rock_max_sl + v.acf_rock_max_opt)
               : v.acf_rock_max_sl + (v.acf_rock_max_opt - v.acf_rock_max_sl) * (rho - rho_sea_level) / (rho_opt - rho_sea_level);
  }
  const float r = N1 / 100.0f;
  return r * r * full;
}

void flt_engn_class::do_a_tip_rocket(flt_class&, int) { rocket_state(*this); }

void flt_engn_class::do_a_fix_rocket(flt_class& f, int e)
{
  const veh_class& v = *f.veh_link;
  rocket_state(*this);
  point_thrust = running != 0.0f ? get_rocket_thrust(f, e) : 0.0f;
  // The exhaust speed; a design without a consumption gives no wash rather than an infinite one.
  DVinc = running != 0.0f && v.acf_SFC_ROC > 0.0f ? 1.0f / v.acf_SFC_ROC : 0.0f;
  float force[3];
  engn_apply_thrust(f, *this, point_thrust, force);
  if (f.cycle_dump_now != 0) {
    cyc << "\n";
    cyc_heading("ROCKET ENGINE #", e + 1);
    cyc << std::setprecision(2);
    cyc << "\tthrust =" << std::setw(10) << point_thrust << " N.\n";
    cyc << "\tfside  =" << std::setw(10) << force[0] << " N.\n";
    cyc << "\tfnormal=" << std::setw(10) << force[1] << " N.\n";
    cyc << "\tfaxial =" << std::setw(10) << force[2] << " N.\n";
    f.prop_forcerep("After rockets:");
  }
  ENGN_power = point_thrust * DVinc;
}
