// The adaptive vertical-speed dials, the two dial thermometers and the
// oxygen dial: one scale each, a labelled face drawn live, and their
// needles; none has range arcs.
#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "panel/dial_scale.h"
#include "panel/eng_gauges.h"
#include "panel/ins_enum.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/inst_specs.h"
#include "shell/shell_globals.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "veh/veh.h"

namespace {

constexpr float oxygen_shown_pct = 75.0f;  // the dial has no oxygen system behind it

float shown_temperature(float celsius) { return stg.metric_temp != 0 ? celsius : 1.8f * celsius + 32.0f; }

bool is_vvi(int type) { return type == inst_vvi_adap || type == inst_EFIS_vvi_adap; }

}  // namespace

bool misc_dial_scale(int type, eng_scale* out)
{
  eng_scale s;
  const float vvi = navi.instrument_side == 0 ? indi.vvi_fpm_pilot : indi.vvi_fpm_copilot;
  const float le = flt.empty() ? 0.0f : flt[0].temperature_le_c;
  const float oat = flt.empty() ? 0.0f : flt[0].temperature_ambient_c;
  switch (type) {
    case inst_vvi_adap: s = {2, -2000, 2000, 110, 430, vvi, 0, 0, {}}; break;
    case inst_EFIS_vvi_adap: s = {2, -2000, 2000, 210, 330, vvi, 0, 0, {}}; break;
    case inst_ins_thermo_rnd: s = {31, -50, 100, -135, 135, shown_temperature(le), 3, 0, {}}; break;
    case inst_ins_atmo_temp_rnd: s = {30, -50, 100, -135, 135, shown_temperature(oat), 3, 0, {}}; break;
    case inst_oxygen_qty: s = {-1, 0, 100, -135, 135, oxygen_shown_pct, 3, 0, {}}; break;
    default: return false;
  }
  *out = s;
  return true;
}

bool misc_dial(int eng)
{
  const int type = inst.ins_type;
  eng_scale s;
  if (!misc_dial_scale(type, &s)) return false;
  const bool glass = type == inst_EFIS_vvi_adap;
  // The glass dial is self-lit and needs the avionics; the others draw on
  // the normal layer.
  if (glass ? (inst.pwr_avio == 0 || inst.draw_lit == 0) : inst.draw_base == 0) return true;
  if (veh.empty() || flt.empty() || !eng_gauge_scale(type, eng, 0, &s)) return true;
  const int lit = glass ? 1 : 0;
  const auto t = static_cast<std::size_t>(type);
  const float px = cus_dat_1[t], py = cus_dat_2[t], arc_r = cus_dat_3[t], label_r = cus_dat_4[t];
  const auto angle = [&](float v) { return val_to_ang(s.slot, s.lo_val, s.lo_ang, s.hi_val, s.hi_ang, 0, v); };

  if (glass) plot_ins_overlay(0, 0, 0, 0, 1, 1, 0, 2);
  // On a panel background of its own the aircraft's picture carries the face.
  const veh_class& v = veh[0];
  const bool own_face = inst.pass == panel_pass_lit_tex || inst.pass == panel_pass_unlit_lit_tex
                            ? v.own_panel_lit != 0 || v.own_panel_front != 0
                            : v.own_panel_front != 0;
  if (glass || !own_face) dial_scale(px, py, arc_r, label_r, s.lo_val, s.hi_val, s.lo_ang, s.hi_ang, 0,
                                     type == inst_vvi_adap ? 2 : 4, angle);

  if (is_vvi(type)) {
    plot_ins_overlay(px, py, val_to_ang(s.slot, s.lo_val, s.lo_ang, s.hi_val, s.hi_ang, eng, s.reading), 0, 3, lit,
                     1, 1);
    plot_ins_overlay(px, py, val_to_ang(s.slot, s.lo_val, s.lo_ang, s.hi_val, s.hi_ang, eng, otto.vertical_velocity),
                     2, 3, lit, 1, 1);
    plot_ins_overlay(px, py, -90, 1, 3, lit, 1, 1);
    return true;
  }
  plot_ins_overlay(px, py, val_to_ang(s.slot, s.lo_val, s.lo_ang, s.hi_val, s.hi_ang, eng, s.reading), 0, 1, 0, 1,
                   1);
  return true;
}
