/*
 * Draws the attitude indicators: a flat card that shifts and turns, or a ball or globe drawn by
 * draw_attitude_ball. update_art_horiz looks up the type, reads its gyro, and clips the moving
 * parts to the window inside the bezel. Over these come the flight director's cues or the
 * deviation bars, the aircraft symbol and the vacuum flag. The clip is then lifted for the bezel
 * and the adjusting knob. The director's filtered commands are shared state that carries over
 * between updates.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "fm/flt.h"
#include "ogl/ogl_scissors.h"
#include "panel/attitude_ball.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/inst_specs.h"
#include "panel/std_ins.h"
#include "sim/xtim.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "ui/wins.h"
#include "veh/veh.h"
#include "world/cockpit_pass.h"

namespace {

constexpr float deg_to_rad = 0.017453292f;
constexpr int fail_efis_pfd = 51;
constexpr int fail_autopilot_computer = 110;
constexpr int card_layer = 0, symbol_layer = 1, ring_layer = 2, bezel_layer = 3;
// Larger than a real layer, so that the minimum taken with the ring's size picks the ring when
// there is no bezel.
constexpr float no_bezel_size = 9999.0f;
// Degrees at which the director's cues rest while retracted.
constexpr float fd_park = -30.0f;
constexpr float flag_angle = 45.0f;
constexpr float globe_icon_size = 8.0f;
constexpr int globe_icon_col = 76;

// The values are indices: the attitude table holds a pilot and a copilot gyro for each source,
// read at 2 * source + side, so the copilot's vacuum gyro is entry 5. Reordering them would read
// the wrong gyro.
enum gyro_source { src_ahrs = 0, src_electric = 1, src_vacuum = 2 };
enum horizon_kind { card, ball_90, ball_all, globe };

// Describes one type. frames must match the number of pictures in its symbol strip, and 7 also
// means that the strip has a slip mark as picture 6.
struct horizon {
  int type;
  gyro_source source;
  float pitch_limit;
  int frames;        // of the symbol strip
  bool flag;
  int knob;          // 0 none, 1 the usual corner, 2 the small horizon's place
  horizon_kind kind;
  bool glass;
  int tape_entry;    // the pitch scale's entry in the tape table, -1 none
};

constexpr horizon horizons[] = {
    {inst_horiz_gls_GA, src_ahrs, 55, 6, false, 0, card, true, 13},
    {inst_horiz_gls_BC, src_ahrs, 55, 6, false, 0, card, true, 14},
    {inst_horiz_gls_HM, src_ahrs, 55, 6, false, 0, card, true, 15},
    {inst_horiz_vac, src_vacuum, 55, 6, false, 0, card, false, 7},
    {inst_horiz_vac_adj, src_vacuum, 55, 6, true, 1, card, false, 8},
    {inst_horiz_vac_flag, src_vacuum, 55, 6, true, 0, card, false, 9},
    {inst_horiz_vac_flag_adj, src_vacuum, 55, 6, true, 1, card, false, 10},
    {inst_horiz_elec_flag, src_electric, 55, 6, true, 0, card, false, 11},
    {inst_horiz_elec_flag_adj, src_electric, 55, 6, false, 1, card, false, 12},
    {inst_horiz_small, src_electric, 55, 6, false, 0, card, false, 16},
    {inst_horiz_small_adj, src_electric, 55, 6, false, 2, card, false, 17},
    {inst_horiz_90, src_ahrs, 90, 6, false, 0, ball_90, false, 21},
    {inst_total_attitude, src_ahrs, 90, 6, false, 0, ball_all, false, 20},
    {inst_planet_globe, src_ahrs, 90, 6, false, 0, globe, false, -1},
    {inst_EFIS_horizon, src_ahrs, 90, 7, false, 0, card, true, 18},
    {inst_EFIS_horizon_CDIs, src_ahrs, 90, 7, false, 0, card, true, 19},
    {inst_IOS_horiz, src_ahrs, 55, 6, false, 0, card, true, 22},
};

// The flight director's cues, shared by every attitude indicator.
float power_rat = 0.0f;
float phi_fd = 0.0f;
float the_fd = 0.0f;

const horizon* find_horizon(int type)
{
  for (const horizon& h : horizons)
    if (h.type == type) return &h;
  return nullptr;
}

// Offset per degree of pitch, from the two ends of the type's tape entry: the difference in
// position over the difference in value. A missing entry or an empty value range gives 0, which
// leaves the card unshifted and avoids a division by zero.
float pitch_scale(int entry)
{
  if (entry < 0) return 0.0f;
  const auto i = static_cast<std::size_t>(2 * entry);
  const float dv = v_top_tape[i] - v_bot_tape[i];
  return dv == 0.0f ? 0.0f : (t_top_tape[i] - t_bot_tape[i]) / dv;
}

// With no aircraft loaded, nothing counts as failed.
bool broken(int i) { return !flt.empty() && flt[0].broken(0, i, 0) != 0; }

// Steps the director's filtered commands and deployment; true while it is on.
bool step_director()
{
  const float dt = xtim.frame_period;
  const bool on = otto.autopilot_mode >= 1 && !broken(fail_autopilot_computer);
  if (on) {
    // Moves the commands a share 2 * dt of the way to their targets: at 0.05 s a step covers a
    // tenth of what is left. power_rat takes one second to go from 0 to 1. When the director is
    // off the commands hold their last values while power_rat falls.
    const float k = 2.0f * dt;
    phi_fd = (1.0f - k) * phi_fd + k * otto.flight_director_roll;
    the_fd = (1.0f - k) * the_fd + k * otto.flight_director_pitch;
    power_rat = std::clamp(power_rat + dt, 0.0f, 1.0f);
  } else {
    power_rat = std::clamp(power_rat - dt, 0.0f, 1.0f);
  }
  return on;
}

// Takes its bounds in either order, because a command may lie above or below the parked position.
float between(float v, float a, float b) { return std::clamp(v, std::min(a, b), std::max(a, b)); }

void director_cues(const horizon& h, float pitch, float roll, float ps, int lit, bool single, bool dual)
{
  // Stepped before the glass return, so the deployment keeps falling while a glass display hides
  // its cues.
  const bool on = step_director();
  if (!on && h.glass) return;
  const float frames = static_cast<float>(h.frames);
  const float q = dual ? fd_park : 0.0f;
  // Blends from the parked value to the command error as power_rat rises. With an error of 6
  // degrees in pitch and power_rat 0.5, pc = -30 + 36 * 0.5 = -12. A lone single cue parks with
  // level roll, while dual bars park at -30 on both axes.
  const float rc = between(q + ((phi_fd - roll) - q) * power_rat, q, phi_fd - roll);
  const float pc = between(fd_park + ((the_fd - pitch) - fd_park) * power_rat, fd_park, the_fd - pitch);
  // The single cue shows roll by turning and pitch by shifting; the dual bars show both by
  // shifting.
  if (single) plot_ins_overlay(0.0f, pc * ps, rc, 2.0f, frames, lit, 1, symbol_layer);
  if (dual) {
    plot_ins_overlay(rc * ps, 0.0f, 0.0f, 3.0f, frames, lit, 1, symbol_layer);
    plot_ins_overlay(0.0f, pc * ps, 0.0f, 4.0f, frames, lit, 1, symbol_layer);
  }
}

// The localizer and glideslope bars of the glass horizon with course
// deviation: full deflection (2.5 dots) moves a bar half the half-size.
void deviation_bars(int side, float hw, float hh, int lit)
{
  const int s = navi.hsi_selector[side];
  // Deflections are kept for three receivers, and selections other than 0 and 1 use the third.
  const int r = s == 0 || s == 1 ? s : 2;
  const int c = s >= 0 && s < navi_receivers ? navi.nav_type[s] : 0;
  const bool course = c == 3 || c == 4 || c == 5 || c == 10 || c == navi_type_gps_course;
  const bool glide = ((s == 0 || s == 1) && (c == 6 || c == 10)) ||
                     ((s == 4 || s == 5) && c == navi_type_gps_course && navi.gps_has_glideslope != 0);
  if (course) plot_ins_overlay(hw * navi.hdef_dot[side][r] * 0.5f / 2.5f, 0.0f, 0.0f, 3.0f, 7.0f, lit, 1, symbol_layer);
  // Negated, so a positive vertical deflection moves the bar down.
  if (glide) plot_ins_overlay(0.0f, -navi.vdef_dot[side][r] * hh * 0.5f / 2.5f, 0.0f, 4.0f, 7.0f, lit, 1, symbol_layer);
}

}  // namespace

void update_art_horiz()
{
  const horizon* h = find_horizon(inst.ins_type);
  if (h == nullptr) {
    std_ins_bad_type("Bad AH type!", __LINE__);
    return;
  }
  int lit = 0;
  if (h->glass) {
    // A failed display leaves before anything is drawn and before the clip is set.
    if (broken(fail_efis_pfd)) return;
    inst.set_lit_col(1);
    lit = 1;
  }
  const int side = navi.instrument_side == 0 ? 0 : 1;
  const float* att = indi.attitude[2 * h->source + side];
  // The limited pitch is what the card, ball and director all use, so a card limited to 55 degrees
  // stops there in a steeper climb.
  ins_val(1) = std::clamp(att[1], -h->pitch_limit, h->pitch_limit);
  ins_val(2) = att[2];
  ins_val(3) = att[0];
  const float pitch = ins_val(1), roll = ins_val(2);
  const float ps = pitch_scale(h->tape_entry);
  const float frames = static_cast<float>(h->frames);

  // A missing bezel layer has no size (the panel core marks it -1).
  const float bezel_w = inst.slot_w[bezel_layer] <= 0.0f ? no_bezel_size : inst.slot_w[bezel_layer];
  const float bezel_h = inst.slot_h[bezel_layer] <= 0.0f ? no_bezel_size : inst.slot_h[bezel_layer];
  // Half the smaller of ring and bezel, less one unit so that the clip's edge stays just inside
  // it.
  const float hw = 0.5f * std::min(inst.slot_w[ring_layer], bezel_w) - 1.0f;
  const float hh = 0.5f * std::min(inst.slot_h[ring_layer], bezel_h) - 1.0f;
  const float s = inst.ins_size;
  // Stays in force until OGL_scissors_end below, so a return added between the two would leave the
  // clip on.
  OGL_scissors(-s * hw, -s * hh, 2.0f * s * hw, 2.0f * s * hh);

  const float r = roll * deg_to_rad;
  if (h->kind == card) {
    // The card moves along its own tilted vertical axis. Level with 10 degrees of pitch it drops
    // by 10 * ps; at 90 degrees of roll the same pitch shifts it sideways.
    plot_ins_overlay(std::sin(r) * pitch * ps, -std::cos(r) * pitch * ps, -roll, 0.0f, 1.0f, lit, 1, card_layer);
    plot_ins_overlay(0.0f, 0.0f, -roll, 0.0f, 1.0f, lit, 1, ring_layer);
    if (h->frames == 7) {
      const float slip = indi.slip_deg;
      // The slip mark moves along the card's tilted horizontal axis, against the sign of the slip.
      plot_ins_overlay(std::cos(r) * -slip * ps, std::sin(r) * -slip * ps, -roll, 6.0f, frames, lit, 1,
                       symbol_layer);
    }
  } else {
    const attitude_ball kind = h->kind == ball_90    ? attitude_ball::pitch_roll
                               : h->kind == ball_all ? attitude_ball::all_attitude
                                                     : attitude_ball::globe;
    const float lat = flt.empty() ? 0.0f : static_cast<float>(flt[0].lat_deg);
    const float lon = flt.empty() ? 0.0f : static_cast<float>(flt[0].lon_deg);
    draw_attitude_ball(kind, hw, hh, roll, pitch, ins_val(3), lat, lon);
    plot_ins_overlay(0.0f, 0.0f, -roll, 0.0f, 1.0f, lit, 1, ring_layer);
    if (h->kind == globe && inst.draw_base != 0)
      plot_acf_icon(acf_icon_plan_tex, wins.org_x, wins.org_y, flt.empty() ? 0.0f : flt[0].psi, globe_icon_size,
                    globe_icon_col);
  }

  if (h->kind != globe) {
    const bool single = !veh.empty() && veh[0].acf_has_SC_fd != 0;
    const bool dual = !veh.empty() && veh[0].acf_has_DC_fd != 0;
    if (h->type == inst_EFIS_horizon_CDIs)
      deviation_bars(side, hw, hh, lit);
    else
      director_cues(*h, pitch, roll, ps, lit, single, dual);
    // The adjustment moves the aircraft symbol, not the card behind it.
    const float adjust = side == 0 ? indi.ah_adjust_deg_pilot : indi.ah_adjust_deg_copilot;
    plot_ins_overlay(0.0f, adjust, 0.0f, single ? 1.0f : 0.0f, frames, lit, 0, symbol_layer);
    if (h->flag) {
      const float dt = xtim.frame_period;
      // The better of the two suction sources counts, so the flag stays away while either one is
      // sufficient.
      const float suction = std::max(indi.suction_ratio[0], indi.suction_ratio[1]);
      const bool low = !veh.empty() && veh[0].acf_red_lo_vac > suction;
      float& a = ins_val(0);
      // Eases the flag towards 45 or -45 degrees. From -45 with low suction, a 0.1 s step gives
      // 4.5 - 40.5 = -36. The angle lives in ins_val(0), which must keep its value between
      // updates.
      a = dt * (low ? flag_angle : -flag_angle) + (1.0f - dt) * a;
      plot_ins_overlay(0.0f, -hh / 2.0f, a, 5.0f, frames, lit, 1, symbol_layer);
    }
  }

  OGL_scissors_end();
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, lit, 0, bezel_layer);
  // The corner knob is placed relative to the window's half-size, so it follows the artwork's
  // dimensions.
  if (h->knob == 1) update_rhe(0.8f * hw, -0.8f * hh, inst_rhe_AH_Knob);
  if (h->knob == 2) update_rhe(hw, -1.05f * hh, inst_rhe_AH_Knob);
}
