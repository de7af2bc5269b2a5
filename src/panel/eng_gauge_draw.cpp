// Drawing the engine and systems gauges: the live scale with its range
// arcs, ticks and labels, and the needle, multi-needle, drum, bar and
// filled-sector styles.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "panel/dial_scale.h"
#include "panel/eng_gauges.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/ins_overlay.h"
#include "panel/ins_prims_common.h"
#include "panel/inst_class.h"
#include "panel/inst_specs.h"
#include "panel/tapes.h"
#include "systems/navi.h"
#include "ui/wins.h"
#include "veh/veh.h"
#include "world/colr.h"

namespace {

constexpr float rpm_per_rad_s = 9.549295f;
constexpr int prop_type_tail_rotor = 5;
constexpr int sheet_layer = 3, sheet_rows = 4;
constexpr int readout_layer = 2;
constexpr float line_half_deg = 2.8647890f;  // 0.05 radian either side of a limit
constexpr float sector_radius = 18.0f;
constexpr float sector_step_deg = 2.0f;
constexpr float bar_label_dx = 9.0f;
constexpr float bar_readout_x = 1.0f, bar_readout_y = 43.0f;
constexpr float drum_y = -23.0f;

// Arc colours of the colour table: plain, then the glass ones that
// set_lit_arc lights with the instrument's colour.
struct arc_colours {
  int green, yellow, red;
};
constexpr arc_colours plain_arcs{11, 14, 16}, glass_arcs{58, 59, 60};

bool is_bar(eng_style s) { return s == eng_style::bar || s == eng_style::ecam_bar; }

// Whether the scale and arcs come from the live drawing rather than the
// aircraft's own panel picture.
bool scale_drawn_live(bool glass)
{
  if (glass || veh.empty()) return true;
  const veh_class& v = veh[0];
  const bool lit_set = inst.pass == panel_pass_lit_tex || inst.pass == panel_pass_unlit_lit_tex;
  return !(lit_set ? v.own_panel_lit != 0 || v.own_panel_front != 0 : v.own_panel_front != 0);
}

struct face {
  float px, py, arc_r, label_r;
  int lit;
};

face face_of(int type, int lit)
{
  const auto t = static_cast<std::size_t>(type);
  return {cus_dat_1[t], cus_dat_2[t], cus_dat_3[t], cus_dat_4[t], lit};
}

// The coloured bands and limit lines of one scale pass, mirrored on odd passes.
void range_arcs(const eng_scale& s, const face& f, int pass, const arc_colours& col)
{
  const float R = f.arc_r + 4.0f * (inst.slot_w[sheet_layer] / 64.0f - 1.0f);
  const auto angle = [&](float v) { return val_to_ang(s.slot, s.lo_val, s.lo_ang, s.hi_val, s.hi_ang, pass, v); };
  const auto band = [&](int c, float a, float b) { dial_ring(c, f.px, f.py, 0.94f * R, R, angle(a), angle(b), f.lit); };
  const auto line = [&](int c, float v) {
    const float a = angle(v);
    dial_ring(c, f.px, f.py, 0.88f * R, R, a - line_half_deg, a + line_half_deg, f.lit);
  };
  const eng_limits& l = s.limits;
  if (l.green_lo != 0.0f || l.green_hi != 0.0f) band(col.green, l.green_lo, l.green_hi);
  if (l.yel_lo != 0.0f) band(col.yellow, l.red_lo, l.green_lo);
  if (l.yel_hi != 0.0f) band(col.yellow, l.green_hi, l.red_hi);
  if (l.red_lo != 0.0f) line(col.red, l.red_lo);
  if (l.red_hi != 0.0f) line(col.red, l.red_hi);
}

// Ticks and labels of one scale pass: round dials tick every minor step
// at the arc and label on the label circle; bars label beside the track.
void scale_steps(const eng_scale& s, const face& f, const dial_plan& plan, bool bar, int pass)
{
  const dial_steps& st = plan.st;
  constexpr int max_steps = 400;  // a scale of more steps than this is a bad design, not a gauge
  for (int i = 0; i < max_steps; ++i) {
    const float v = s.lo_val + static_cast<float>(i) * st.minor;
    if (!(v < plan.end + st.minor * 0.5f)) break;
    const float q = v / st.labelled;
    const bool labelled = std::fabs(q - std::round(q)) < 0.00002f * std::max(1.0f, std::fabs(q)) + 0.001f;
    const float a = val_to_ang(s.slot, s.lo_val, s.lo_ang, s.hi_val, s.hi_ang, pass, v);
    if (bar) {
      if (labelled) dial_label(v / st.divisor, s.decimals, sheet_rows, f.px + bar_label_dx, a, f.lit);
      continue;
    }
    const float rad = a * 0.017453292f;
    dial_sheet_cell(15, labelled ? 0 : 1, sheet_rows, f.px + f.arc_r * std::sin(rad), f.py + f.arc_r * std::cos(rad),
                    a, f.lit);
    if (labelled)
      dial_label(v / st.divisor, s.decimals, sheet_rows, f.px + f.label_r * std::sin(rad),
                 f.py + f.label_r * std::cos(rad), f.lit);
  }
}

// The live scale: its low value moves onto a labelled step first, and the
// needle then reads against that scale too.
void live_scale(int type, eng_style style, eng_scale* s, const face& f, bool glass)
{
  const bool bar = is_bar(style);
  if (!bar && f.arc_r < 1.0f && f.label_r < 1.0f) return;
  const bool tenth = type == inst_eng_rnd_N1_tenth || type == inst_eng_rnd_N2_tenth;
  dial_plan plan = dial_plan_for(s->lo_val, s->hi_val, s->lo_ang, s->hi_ang, f.label_r, bar, tenth);
  if (!plan.ok) return;
  s->lo_val = plan.st.labelled * std::round(s->lo_val / plan.st.labelled);
  int passes = 1;
  const bool custom = s->slot >= 0 && s->slot < veh_cus_gauge_slots && veh[0].acf_cus_rnd_use[s->slot] != 0;
  if (style == eng_style::all && custom && veh[0].acf_cus_rnd_mirror[s->slot] != 0)
    passes = std::clamp(veh[0].acf_num_engn, 1, 2);
  for (int pass = 0; pass < passes; ++pass) {
    if (!bar) range_arcs(*s, f, pass, glass ? glass_arcs : plain_arcs);
    scale_steps(*s, f, plan, bar, pass);
  }
}

// The main needle and, on the rotor dials, the second one, from a strip of
// two: the helicopter's reads the tail rotor geared back to rotor speed,
// the gyroplane's ten times the rotor of propeller 1 when there is one.
void rotor_needles(bool helo, const eng_scale& s, const face& f, int eng, float main_angle)
{
  const veh_class& v = veh[0];
  plot_ins_overlay(f.px, f.py, main_angle, 0, 2, 0, 1, 1);
  plot_ins_overlay(0, 0, main_angle, 0, 2, 0, 1, 1);
  const flt_class& fl = flt[0];
  const std::size_t props = std::min(v.prop.size(), fl.engn.size());
  bool found = false;
  float second = 0.0f;
  for (std::size_t p = 0; p < props; ++p) {
    const int type = v.prop[p].prop_type;
    if (helo && type == prop_type_tail_rotor) {
      second = fl.engn[p].prop_speed_rpm * rpm_per_rad_s * v.prop[p].prop_gear_rat;
      found = true;
    }
    if (!helo && (type == 3 || type == 7) && props > 1) {
      second = 10.0f * fl.engn[1].prop_speed_rpm * rpm_per_rad_s;
      found = true;
    }
  }
  if (!helo && !found) return;
  const float a = found ? val_to_ang(s.slot, s.lo_val, s.lo_ang, s.hi_val, s.hi_ang, eng, second) : 0.0f;
  plot_ins_overlay(0, 0, a, 1, 2, 0, 1, 1);
}

// The sector texture's row for a reading: normal, caution or warning. A
// limit of 0 still counts, as the lamp logic of the real units does.
float sector_row(const eng_scale& s)
{
  const eng_limits& l = s.limits;
  const float r = s.reading;
  if (r < l.red_lo || r > l.red_hi) return 0.8f;
  if (r < l.green_lo || r > l.green_hi) return 0.5f;
  return 0.2f;
}

void filled_sector(const eng_scale& s, const face& f, int eng)
{
  if (!ins_layer_visible(1) || !ins_bind_layer(1)) return;
  float a = val_to_ang(s.slot, s.lo_val, s.lo_ang, s.hi_val, s.hi_ang, eng, 0.0f);
  float b = val_to_ang(s.slot, s.lo_val, s.lo_ang, s.hi_val, s.hi_ang, eng, s.reading);
  if (a > b) std::swap(a, b);
  const float size = inst.ins_size, r = sector_radius * size;
  const float cx = wins.org_x + f.px * size, cy = wins.org_y + f.py * size;
  const float u = ins_u(1, 0.5f), v = ins_v(1, sector_row(s));
  inst.set_color(1, 1.0f);
  glBegin(GL_TRIANGLE_FAN);
  glTexCoord2f(u, v);
  glVertex2f(cx, cy);
  // Clockwise from a to b, so the fan faces the viewer.
  for (float t = a;; t += sector_step_deg) {
    const float d = std::min(t, b) * 0.017453292f;
    glTexCoord2f(u, v);
    glVertex2f(cx + r * std::sin(d), cy + r * std::cos(d));
    if (t >= b) break;
  }
  glEnd();
}

void bar(const eng_scale& s, const dial_steps& st, int eng, int lit)
{
  if (inst.pwr_ins == 0) return;
  const float w = inst.slot_w[0];
  const float top = val_to_ang(s.slot, s.lo_val, s.lo_ang, s.hi_val, s.hi_ang, eng, s.reading);
  ins_quad(0, 1.0f, -4.0f - w / 2.0f, s.lo_ang, 0, 0, w / 2.0f - 4.0f, top, 1, 1, lit);
  plot_ins_overlay(-4, -8, 0, 0, 1, lit, 0, 1);
  const int rows = std::max(s.digits, 1);
  sheet_number(readout_layer, rows, std::min(3, rows - 1), s.reading / st.divisor, s.decimals, s.digits,
               bar_readout_x, bar_readout_y, lit);
}

bool airspeed_tape()
{
  const int type = inst.ins_type;
  if (type != inst_asi_lin && type != inst_mach_lin) return false;
  if (veh.empty() || flt.empty()) return true;
  // The tape primitive picks its own pass.
  float value = flt[0].machno;
  if (type == inst_asi_lin) value = asi_shown_speed();
  plot_solid_tape_vert(0, 0, value, 0, 1);
  return true;
}

}  // namespace

void update_eng_asi(int eng, int second)
{
  inst.set_lit_col(1);
  if (airspeed_tape() || asi_dial(eng) || mach_dial(eng) || misc_dial(eng)) return;
  if (veh.empty() || flt.empty()) return;
  const int type = inst.ins_type;
  const eng_style style = eng_gauge_style(type);
  const bool glass = eng_style_glass(style);
  if (glass) {
    if (inst.pwr_avio == 0 || inst.draw_lit == 0 || navi.ecam_mode != 0) return;
    colr.set_lit_arc();
  } else if (inst.draw_base == 0) {
    return;
  }
  eng_scale s;
  if (!eng_gauge_scale(type, eng, second, &s)) return;
  const int lit = glass ? 1 : 0;
  const face f = face_of(type, lit);
  const bool bar_kind = is_bar(style);
  if (scale_drawn_live(glass)) live_scale(type, style, &s, f, glass);

  if (style == eng_style::all) {
    // One needle per engine; without instrument power they rest on the low end.
    const int n = std::max(veh[0].acf_num_engn, 1);
    for (int i = 0; i < n; ++i) {
      eng_scale e = s;
      if (i > 0) eng_gauge_scale(type, i, 0, &e);
      const float value = inst.pwr_ins != 0 ? e.reading : s.lo_val;
      const float a = val_to_ang(s.slot, s.lo_val, s.lo_ang, s.hi_val, s.hi_ang, i, value);
      plot_ins_overlay(f.px, f.py, a, static_cast<float>(std::min(i, 1)), 2, lit, 1, 1);
    }
    return;
  }
  if (style == eng_style::ecam_sector) {
    filled_sector(s, f, eng);
    return;
  }
  if (bar_kind) {
    const dial_plan plan = dial_plan_for(s.lo_val, s.hi_val, s.lo_ang, s.hi_ang, f.label_r, true, false);
    bar(s, plan.st, eng, lit);
    return;
  }
  const float a = val_to_ang(s.slot, s.lo_val, s.lo_ang, s.hi_val, s.hi_ang, eng, s.reading);
  if (style == eng_style::dig || style == eng_style::ecam_round)
    plot_solid_0_10_vert(0, drum_y, s.reading * std::pow(10.0f, static_cast<float>(s.decimals)), s.digits, 0, 1, lit);
  if (type == inst_eng_rnd_helo || type == inst_eng_rnd_gyro) {
    rotor_needles(type == inst_eng_rnd_helo, s, f, eng, a);
    return;
  }
  plot_ins_overlay(f.px, f.py, a, 0, 1, lit, 1, 1);
}
