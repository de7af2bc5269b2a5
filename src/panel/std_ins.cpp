/*
 * Maps flight values to needle angles and gives instrument code its stored slots, knob input and
 * fatal alert. ins_val, std_ins_bad_type and std_ins_knob_step work on the current instrument in
 * inst, so inst must be set before they are called. The dial functions use nothing but their
 * arguments and constant tables; both custom mappings are built from linear_piece, which clamps to
 * the end angles and settles an empty range on the mean.
 */
#include "panel/std_ins.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "acdraw/panel_paths.h"
#include "panel/ins_click.h"
#include "panel/ins_enum.h"
#include "panel/inst_class.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "ui/wins.h"
#include "veh/veh.h"

namespace {

constexpr int value_slots = 5;

// One round dial. Up to knee_value the angle grows linearly to knee_angle, from there by a power
// curve to top at full; an exponent of 1 keeps that part straight. A knee_value of 0 means no
// linear part.
struct vvi_dial {
  int type;
  float full, knee_value, knee_angle, top, exponent, bottom;
};

constexpr vvi_dial vvi_dials[] = {
    {inst_vvi2k_GA, 2000, 0, 0, 160, 1.0f, -160},        {inst_vvi3k_GA, 3000, 1000, 70, 150, 1.0f, -150},
    {inst_vvi2k_BC, 2000, 0, 0, 160, 1.0f, -160},        {inst_vvi5k_BC, 5000, 0, 0, 160, 1.0f, -160},
    {inst_vvi6k_BC, 6000, 1000, 60, 170, 0.65f, -170},   {inst_vvi2k_HM, 2000, 0, 0, 160, 1.0f, -160},
    {inst_vvi5k_HM, 5000, 0, 0, 160, 1.0f, -160},        {inst_vvi6k_HM, 6000, 1000, 60, 170, 0.65f, -170},
    {inst_vvi6k_HM_small, 6000, 1000, 60, 170, 0.65f, -170}, {inst_IOS_vvi, 2000, 0, 0, 160, 1.0f, -160},
};

float linear_piece(float v, float v1, float v2, float a1, float a2)
{
  if (v1 == v2) return (a1 + a2) * 0.5f;
  const float a = a1 + (v - v1) * (a2 - a1) / (v2 - v1);
  // The end angles may run downward, and clamp needs its limits in order.
  return std::clamp(a, std::min(a1, a2), std::max(a1, a2));
}

}  // namespace

// k is not checked and must stay within 0..4. An instrument without slots gets a static array
// shared by all such instruments, so the reference can be written to in every case.
float& ins_val(int k)
{
  static float none[value_slots] = {};
  const auto i = static_cast<std::size_t>(inst.ins_num);
  if (inst.ins_num < 0 || i >= inst.ins_smooth.size() || inst.ins_smooth[i].size() < value_slots) return none[k];
  return inst.ins_smooth[i][static_cast<std::size_t>(k)];
}

void std_ins_bad_type(const char* first_line, int line)
{
  const int type = inst.ins_type;
  // The image path is only looked up for a type the table holds.
  const std::string image = type >= 0 && type < ins_enum_count ? ins_path[static_cast<std::size_t>(type)] : "";
  const std::string acf = veh.empty() ? std::string() : veh[0].acf_path_rel;
  __MACIBM_alert(0, first_line, image, acf, "", t_crash, "Panel/p_standard_8", line);
}

float std_ins_knob_step(float x, float y, float r, float click_step, float held_rate, int cursor_down, int cursor_up)
{
  if (!in_ins_box(x - r, y - r, x + r, y + r)) return 0.0f;
  float step = 0.0f;
  if (mnw.mouse_went_down != 0) step = click_step;
  // Past the quarter second the held rate replaces the click step. Multiplying by the frame period
  // makes the turning speed independent of the frame rate.
  if (mnw.mouse_is_down != 0 && mnw.mouse_held_quarter != 0) step = held_rate * xtim.smoothed_frame_period;
  const float s = inst.ins_size;
  const float dx = mnw.mouse_x - wins.org_x - s * x, dy = mnw.mouse_y - wins.org_y - s * y;
  // The sign of dx + dy picks the half: (-3, 1) gives -2 and turns down, (3, -1) turns up. Exactly
  // on the diagonal nothing turns and the cursor is left alone.
  if (dx < -dy) {
    mnw.cursor_kind = cursor_down;
    return -step;
  }
  if (dx > -dy) {
    mnw.cursor_kind = cursor_up;
    return step;
  }
  return 0.0f;
}

float cus_linear_angle(float v, float lo_val, float hi_val, float lo_ang, float hi_ang)
{
  return linear_piece(v, lo_val, hi_val, lo_ang, hi_ang);
}

// For -4..4 onto -120..120 with doub 2, the inner width is 4 and the span 2 + 4 = 6, so h is 20
// degrees per unit outside and 40 inside. The joints fall at -80 and 80; v = 1 gives 40, v = 3
// gives 100.
float cus_nonlinear_angle(float v, float lo_val, float hi_val, float lo_ang, float hi_ang, float doub)
{
  const float in_lo = std::max(lo_val, -doub), in_hi = std::min(hi_val, doub);
  const float w = in_hi - in_lo;
  const float span = ((hi_val - lo_val) - w) * 0.5f + w;
  if (span == 0.0f) return (lo_ang + hi_ang) * 0.5f;
  const float h = (hi_ang - lo_ang) / span * 0.5f;
  const float a_lo = lo_ang + (in_lo - lo_val) * h;
  const float a_hi = hi_ang - h * (hi_val - in_hi);
  if (v < in_lo) return linear_piece(v, lo_val, in_lo, lo_ang, a_lo);
  if (v > in_hi) return linear_piece(v, in_hi, hi_val, a_hi, hi_ang);
  return linear_piece(v, in_lo, in_hi, a_lo, a_hi);
}

float vvi_dial_angle(int type, float fpm)
{
  for (const vvi_dial& d : vvi_dials) {
    if (d.type != type) continue;
    const float m = std::fabs(fpm);
    // Without a knee the first branch is never taken, so nothing is divided by 0. On a 6000 dial
    // 3500 fpm gives 60 + 110 * 0.5^0.65, about 130 degrees, and a descent the same below zero.
    float a = m < d.knee_value ? m / d.knee_value * d.knee_angle
                               : d.knee_angle + (d.top - d.knee_angle) *
                                                    std::pow((m - d.knee_value) / (d.full - d.knee_value), d.exponent);
    if (fpm < 0.0f) a = -a;
    return std::clamp(a, d.bottom, d.top);
  }
  return 0.0f;
}

float vvi_glass_deflection(float fpm)
{
  // Degrees per fpm shrink as the rate grows: 187.5 fpm gives 0.0605 and 11.3 degrees, 3000 fpm
  // gives 0.021 and the full 63.
  const float k = fpm == 0.0f ? 0.1f : std::max(0.021f, 0.1f - 0.079f * std::pow(std::fabs(fpm) / 3000.0f, 0.25f));
  return std::clamp(k * fpm, -63.0f, 63.0f);
}

void alt_needle_angles(float alt_ft, bool custom, float lo_val, float hi_val, float lo_ang, float hi_ang,
                       float out[3])
{
  if (!custom || hi_val == lo_val) {
    // Not wrapped to one turn: 2500 ft gives 900, 90 and 9 degrees.
    out[0] = alt_ft * 0.36f;
    out[1] = alt_ft * 0.036f;
    out[2] = alt_ft * 0.0036f;
    return;
  }
  const float r = (hi_ang - lo_ang) / (hi_val - lo_val);
  out[0] = lo_ang + alt_ft * r;
  out[1] = lo_ang + alt_ft * 0.1f * r;
  out[2] = lo_ang + alt_ft * 0.01f * r;
}
