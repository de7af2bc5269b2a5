// Small needle and tape instruments: magnetic compass, two-needle
// airspeed, suction, variometer, G meter, propeller sync, yaw string,
// clock and the control-deflection indicators.
#include "panel/ins_dial_gauges.h"

#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/std_ins.h"
#include "panel/tapes.h"
#include "sim/xtim.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "veh/veh.h"

namespace {

constexpr int suction_dial = 26, totenergy_dial = 23;
constexpr float mph_per_kt = 1.1507795f;
// A roll or heading ratio of 1 puts a sliding pointer at 44 + 4 = 48, and -1 puts it at -40.
constexpr float deflection_travel = 44.0f, deflection_offset = 4.0f;
constexpr int needle_layer = 1, cover_layer = 2;

void needle(float angle) { plot_ins_overlay(0.0f, 0.0f, angle, 0.0f, 1.0f, 0, 1, needle_layer); }

int side() { return navi.instrument_side == 0 ? 0 : 1; }

}  // namespace

float dial_gauge_angle(int slot, float v, float lo_val, float hi_val, float lo_ang, float hi_ang)
{
  // The four scale values are swapped together, so a custom dial never mixes with the default
  // ends.
  if (!veh.empty() && veh[0].acf_cus_rnd_use[slot] != 0) {
    const veh_class& a = veh[0];
    lo_val = a.acf_cus_rnd_lo_val[slot];
    hi_val = a.acf_cus_rnd_hi_val[slot];
    lo_ang = a.acf_cus_rnd_lo_ang[slot];
    hi_ang = a.acf_cus_rnd_hi_ang[slot];
  }
  // Tested after the swap, so a NaN or infinite reading rests at the low end of whichever scale is
  // in use.
  if (!std::isfinite(v)) v = lo_val;
  return cus_linear_angle(v, lo_val, hi_val, lo_ang, hi_ang);
}

// 1 g stands at -95 degrees and each further g adds 22.5, so 3 g gives -50.
float gmeter_angle(float g) { return (g - 1.0f) * 22.5f - 95.0f; }

// -800 ft/min at -218 degrees, 0 at -90, +800 at 38.
float totenergy_target(float fpm) { return dial_gauge_angle(totenergy_dial, fpm, -800.0f, 800.0f, -218.0f, 38.0f); }

float suction_target(float suction)
{
  const veh_class* v = veh.empty() ? nullptr : &veh[0];
  // The default scale runs one unit past each red limit: limits of 4 and 6 give 3 to 7, and a
  // reading of 5 then stands at 0 degrees.
  const float lo = v != nullptr ? v->acf_red_lo_vac - 1.0f : -1.0f, hi = v != nullptr ? v->acf_red_hi_vac + 1.0f : 1.0f;
  return dial_gauge_angle(suction_dial, suction, lo, hi, -90.0f, 90.0f);
}

// The string hangs straight while the aircraft stands still.
float sideslip_angle(float beta_deg, float groundspeed)
{
  // The second factor fades the angle in over the first 1 m/s: a 10-degree sideslip gives -30
  // degrees, but only -15 at 0.5 m/s. Past 30 degrees of sideslip the string stays at its stop.
  return std::clamp(-3.0f * beta_deg, -90.0f, 90.0f) * std::clamp(groundspeed, 0.0f, 1.0f);
}

float asi_2_need_reading(float kts) { return !veh.empty() && veh[0].acf_asi_is_kts == 0 ? kts * mph_per_kt : kts; }

void clock_hands(float local_sec, float out[3])
{
  // The angles are not wrapped to one turn: 15:00 is 54000 s, so the hour hand gets 450 degrees,
  // which points where 90 does.
  out[0] = local_sec / 43200.0f * 360.0f;
  out[1] = local_sec / 3600.0f * 360.0f;
  out[2] = local_sec / 60.0f * 360.0f;
}

void update_compass()
{
  // The card and its window glow while the compass light has power.
  const int lit = inst.pwr_ins != 0 ? 1 : 0;
  const auto card = [lit](float x, float y) {
    plot_solid_tape_horz(x, y, indi.compass_heading_deg_mag, -1, 1, lit);
    plot_ins_overlay(x, y, 0.0f, 0.0f, 1.0f, lit, 0, cover_layer);
  };
  switch (inst.ins_type) {
    case inst_compass_GA:
    case inst_compass_BC: card(0.0f, 0.0f); break;
    case inst_compass_HM: card(6.0f, 3.0f); break;
    case inst_compass_round: {
      // The card turns against the heading so the heading stands under the
      // lubber line, the bug with it.
      const float hdg = flt.empty() ? 0.0f : flt[0].magpsi;
      // With heading 90 and the bug set to 120, the card turns to -90 and the bug stands at 30,
      // right of the lubber line.
      plot_ins_overlay(0.0f, 0.0f, -hdg, 0.0f, 2.0f, 0, 1, 0);
      plot_ins_overlay(0.0f, 0.0f, otto.heading_mag - hdg, 1.0f, 2.0f, 0, 1, 0);
      plot_ins_overlay(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0, 0, cover_layer);
      break;
    }
    default: break;
  }
}

void update_asi_2_need()
{
  if (inst.ins_type != inst_asi_2_need) return;
  const float v = asi_2_need_reading(side() == 0 ? indi.airspeed_kts_pilot : indi.airspeed_kts_copilot);
  // The slow needle turns once per 1000 units and the fast one once per 100, so 250 puts them at
  // 90 and 900 degrees, the latter pointing straight down.
  plot_ins_overlay(0.0f, 0.0f, v * 0.36f, 1.0f, 2.0f, 0, 1, needle_layer);
  plot_ins_overlay(0.0f, 0.0f, v * 3.6f, 0.0f, 2.0f, 0, 1, needle_layer);
}

void update_suction()
{
  if (inst.ins_type != inst_ins_suction) return;
  // Each side's needle swings toward its reading; kept across flights.
  static float ang[2] = {};
  const float s = std::max(indi.suction_ratio[0], indi.suction_ratio[1]);
  const float k = 2.0f * xtim.frame_period;
  float& a = ang[side()];
  // Closes the share k of the remaining gap at each draw: a frame of 0.05 s gives k = 0.1, so a
  // needle at 0 heading for 50 moves to 5.
  a = (1.0f - k) * a + k * suction_target(s);
  needle(a);
}

void update_totenergy()
{
  const int type = inst.ins_type;
  if (type != inst_ins_totalenergy_inc && type != inst_ins_totalenergy_dec) return;
  static float angle = 0.0f;
  const float dt = xtim.frame_period;
  // The same smoothing as the suction needle at half its rate: a 0.05 s frame closes 5 percent of
  // the gap. Both variometer types share the one angle.
  angle = (1.0f - dt) * angle + dt * totenergy_target(indi.total_energy_fpm);
  needle(angle);
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0, 0, cover_layer);
}

void update_Gmeter()
{
  const float g = flt.empty() ? 1.0f : flt[0].g_nrml;
  if (inst.ins_type == inst_ins_gmeter_round) needle(gmeter_angle(g));
  if (inst.ins_type == inst_ins_gmeter_lin) plot_solid_tape_vert(0.0f, 0.0f, g, 0, 1);
}

void update_engine_sync()
{
  if (inst.ins_type == inst_eng_sync && !flt.empty()) needle(flt[0].prop_sync_degrees);
}

void update_sideslip()
{
  if (inst.ins_type == inst_side_slip && !flt.empty()) needle(sideslip_angle(flt[0].beta, flt[0].groundspeed));
}

void update_clock()
{
  const int type = inst.ins_type;
  if (type != inst_ins_clock_GA && type != inst_ins_clock_BC) return;
  float hands[3];
  clock_hands(xtim.local_time_sec, hands);
  // Drawn in the order hour, minute, second, so the second hand ends on top.
  plot_ins_overlay(0.0f, 0.0f, hands[0], 2.0f, 3.0f, 0, 1, needle_layer);
  plot_ins_overlay(0.0f, 0.0f, hands[1], 1.0f, 3.0f, 0, 1, needle_layer);
  plot_ins_overlay(0.0f, 0.0f, hands[2], 0.0f, 3.0f, 0, 1, needle_layer);
}

void update_con_defs()
{
  if (flt.empty()) return;
  const flt_class& f = flt[0];
  const auto slide = [](float x, float y) { plot_ins_overlay(x, y, 0.0f, 0.0f, 1.0f, 0, 0, 0); };
  const auto turn = [](float a) { plot_ins_overlay(0.0f, 0.0f, a, 0.0f, 1.0f, 0, 1, 0); };
  switch (inst.ins_type) {
    case inst_def_ailn_lin: slide(deflection_travel * f.FC_roll + deflection_offset, 0.0f); break;
    case inst_def_rudd_lin: slide(deflection_travel * f.FC_hdng + deflection_offset, 0.0f); break;
    // The sign is reversed, so a positive pitch ratio lowers y: 1 gives -40 and -1 gives 48.
    case inst_def_elev_lin: slide(0.0f, -deflection_travel * f.FC_ptch + deflection_offset); break;
    case inst_def_ailn_rnd: turn(90.0f * f.FC_roll); break;
    case inst_def_rudd_rnd: turn(90.0f * f.FC_hdng); break;
    // Neutral pitch points at 90 degrees, a ratio of 1 at 0 and -1 at 180.
    case inst_def_elev_rnd: turn(90.0f - 90.0f * f.FC_ptch); break;
    default: break;
  }
}
