/*
 * Rebuilds the added incidence of each wing element from the controls that move it: trim, surface
 * deflections, thrust vector, flaps and airspeed. Amounts common to the aircraft are worked out
 * once, then each surface adds those that its element flags or its part number call for. The
 * results go into inc_incid of the vehicle's own wing records, while the deflections are read from
 * the aircraft's wing array and so must be set beforehand. During a cycle dump each nonzero part
 * of the sum is also written out.
 */
#include <cmath>
#include <cstdio>
#include <fstream>

#include "fm/flt.h"
#include "fm/fm_fcon_design.h"
#include "fm/fm_fcon_failures.h"
#include "fm/fm_interp.h"
#include "fm/fm_schedule_speed.h"
#include "shell/shell_globals.h"
#include "veh/veh.h"
#include "veh/veh_part_names.h"

namespace {

constexpr int first_surface = 8;
constexpr int left_stab = 16;
constexpr int right_stab = 17;

// One line of the cycle dump naming where an element's incidence comes from.
void report(int part, int el, float inc, const char* why)
{
  char num[32];
  std::snprintf(num, sizeof num, "%2d", el);
  char val[32];
  std::snprintf(val, sizeof val, "%7.2f", static_cast<double>(inc));
  cyc << partname(part) << "element #" << num << " incidence is being increased by " << val << why;
}

}  // namespace

void flt_class::fcon_element_incidence()
{
  veh_class& v = *veh_link;
  const bool dump = cycle_dump_now != 0 && is_user_acf != 0;

  const float nacelle = fm_interp_clamped(vect_rat, 0.0f, v.acf_vect_min_nace, 1.0f, v.acf_vect_max_nace);
  // Without a never-exceed speed the ratio is 0. At 100 kt with a limit of 200, an
  // acf_stab_with_Vind of 4 adds 2 degrees.
  const float vne_ratio = v.acf_Vne_kts > 0.0f ? fm_clamp(fcon_schedule_ias_kt(*this) / v.acf_Vne_kts, 0.0f, 1.0f) : 0.0f;
  const float speed_inc = vne_ratio * v.acf_stab_with_Vind;
  const float flap_inc = v.acf_stab_with_flap * flap_handle_deploy_ratio;

  for (int i = first_surface; i < flt_wings; ++i) {
    veh_wing_class* w = fcon_rec(v.wing, i);
    // Skipped before the zeroing below, so a failed or absent part keeps its earlier values.
    if (w == nullptr || broken(1, fcon_part_failure(i), 0) || !fcon_part_exists(v, i)) continue;
    const flt_wing_class& def = wing[static_cast<std::size_t>(i)];

    // Everything below adds to the element, so without this reset the incidence would grow with
    // each call.
    for (float& x : w->inc_incid) x = 0.0f;
    const float tilt = v.acf_wing_tilt_ptch * FC_ptch;
    const float s = w->rev_con != 0 ? -1.0f : 1.0f;
    // The limit is chosen after the sign flip for reversed controls. With limits of 4 up and 6
    // down, elv_trim 0.5 gives -2 degrees on a normal surface and +3 on a reversed one.
    const float trim = (s * elv_trim < 0.0f ? v.acf_stab_trim_dn : v.acf_stab_trim_up) * s * (-elv_trim);
    const bool stab = i == left_stab || i == right_stab;
    if (stab) stabilizer_deflection_degrees = trim;

    // Held within the size of the per-element arrays.
    const int els = w->els < 0 ? 0 : (w->els > wing_els ? wing_els : w->els);
    for (int k = 0; k < els; ++k) {
      float& inc = w->inc_incid[k];
      auto add = [&](float d, const char* why) {
        inc += d;
        if (dump && d != 0.0f) report(i, k, d, why);
      };
      add(w->incid_chrd_inc, " deg thanks to variable incidence.\n");
      if (tilt != 0.0f) add(tilt, " deg thanks to wing tilt for pitch control.\n");
      if (w->inc_ailn1[k] != 0) add(def.aileron1_deg, " deg thanks to aileron-1.\n");
      if (w->inc_ailn2[k] != 0) add(def.aileron2_deg, " deg thanks to aileron-2.\n");
      if (w->inc_elev1[k] != 0) add(def.elevator1_deg, " deg thanks to elevator-1.\n");
      if (w->inc_elev2[k] != 0) add(def.elevator2_deg, " deg thanks to elevator-2.\n");
      if (w->inc_rudd1[k] != 0) add(def.rudder1_deg, " deg thanks to rudder-1.\n");
      if (w->inc_rudd2[k] != 0) add(def.rudder2_deg, " deg thanks to rudder-2.\n");
      if (w->inc_vect[k] != 0) add(nacelle, " deg thanks to thrust vector.\n");
      if (w->inc_trim[k] != 0) add(trim, " deg thanks to stab trim.\n");
      if (stab) {
        add(speed_inc, " deg thanks to incidence change with speed.\n");
        add(flap_inc, " deg thanks to stab with flaps.\n");
      }
    }
  }
}
