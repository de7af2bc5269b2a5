#include "obj/obj_manip_action.h"

#include <algorithm>
#include <cmath>

#include "cmnd/cmnd.h"
#include "plugins/zvpm_types.h"

namespace {

// A command axis presses its positive command past this share of its
// length and its negative one at or below the other; between the two
// neither is held.
constexpr float cmd_axis_positive = 0.6f;
constexpr float cmd_axis_negative = 0.4f;

// Where a value stands between two values, for placing the mouse on a drag
// segment at a press: 0 to 1, the middle when the two are equal or the
// value is no number.
float share_between(float value, float v0, float v1)
{
  if (v1 == v0) return 0.5f;
  const float t = (value - v0) / (v1 - v0);
  return std::isfinite(t) ? std::clamp(t, 0.0f, 1.0f) : 0.5f;
}

// v0 + (v1 - v0) t, kept between the two values.
float along(float v0, float v1, float t)
{
  const float v = v0 + (v1 - v0) * t;
  return std::clamp(v, std::min(v0, v1), std::max(v0, v1));
}

void set_segment(double seg[4], double x0, double y0, double dx, double dy)
{
  seg[0] = x0;
  seg[1] = y0;
  seg[2] = x0 + dx;
  seg[3] = y0 + dy;
}

// The command axis's step for the mouse at t along its segment.
void command_axis_step(obj_click_state& s, int32_t pos, int32_t neg, float t)
{
  if (t > cmd_axis_positive) {
    if (s.had_neg_c) {
      s.had_neg_c = 0;
      cmnd.end_cmnd(neg);
      if (!s.last) return;
    }
    if (!s.had_pos_c) {
      s.had_pos_c = 1;
      cmnd.begin_cmnd(pos);
      if (!s.last) return;
    }
    cmnd.continue_cmnd(pos);
  } else if (t <= cmd_axis_negative) {
    if (s.had_pos_c) {
      s.had_pos_c = 0;
      cmnd.end_cmnd(pos);
      if (!s.last) return;
    }
    if (!s.had_neg_c) {
      s.had_neg_c = 1;
      cmnd.begin_cmnd(neg);
      if (!s.last) return;
    }
    cmnd.continue_cmnd(neg);
  } else {
    const int32_t was_pos = s.had_pos_c, was_neg = s.had_neg_c;
    s.had_pos_c = s.had_neg_c = 0;
    if (was_pos) cmnd.end_cmnd(pos);
    if (was_neg) cmnd.end_cmnd(neg);
  }
}

}  // namespace

float manip_dref_get(const data_ref& r)
{
  if (r.command >= 0)
    return r.command < static_cast<int32_t>(cmnd.held_count.size()) && cmnd.held_count[static_cast<size_t>(r.command)] > 0
               ? 1.0f
               : 0.0f;
  return static_cast<float>(r.get());
}

void manip_dref_set(const data_ref& r, double value)
{
  const int32_t t = r.types;
  // The writer takes the first type offered in this order: double, float,
  // int, float array, int array.
  const bool int_target =
      (t & (zvpm_type_double | zvpm_type_float)) == 0 && ((t & zvpm_type_int) != 0 || (t & zvpm_type_float_array) == 0);
  r.set(int_target ? std::round(value) : value);
}

bool manip_segment_pos(const double seg[4], const float mouse[2], float& t)
{
  const double dx = seg[2] - seg[0], dy = seg[3] - seg[1];
  const double len2 = dx * dx + dy * dy;
  if (!(len2 > 0.0)) return false;
  t = static_cast<float>(((mouse[0] - seg[0]) * dx + (mouse[1] - seg[1]) * dy) / len2);
  return true;
}

double manip_delta_limit(double value, double lo, double hi)
{
  if (value < lo) return lo;
  if (value > hi) return hi;
  return value;
}

bool manip_wrap_into(double& value, double lo, double hi)
{
  if (!(hi > lo) || !std::isfinite(value)) return false;
  const double turn = hi - lo;
  // Whole turns at once, so a value far outside the range cannot keep the
  // wrap busy; the ends land as turning one step at a time would: a value
  // above the range comes down into (lo, hi], one below comes up into [lo, hi).
  if (value > hi) {
    value = lo + std::fmod(value - lo, turn);
    if (value <= lo) value += turn;
  } else if (value < lo) {
    value = lo + std::fmod(value - lo, turn);
    if (value < lo) value += turn;
  }
  return true;
}

void manip_press(obj_click_state& s, obj_manipulation_struct& m, const obj_mod_struct* obj, const float mouse[2],
                 const float screen_axis[2])
{
  s.last = &m;
  s.last_obj = obj;
  switch (m.kind) {
    case manip_command: {
      const int32_t c = m.cmd1;
      cmnd.begin_cmnd(c);
      if (s.last) cmnd.continue_cmnd(c);
      break;
    }
    case manip_push:
    case manip_radio:
      manip_dref_set(m.dref1, m.val2);
      break;
    case manip_toggle: {
      const float now = manip_dref_get(m.dref1);
      manip_dref_set(m.dref1, now != m.val2 ? m.val2 : m.val1);  // a NaN never equals: it becomes on
      break;
    }
    case manip_delta:
      manip_dref_set(m.dref1, manip_delta_limit(manip_dref_get(m.dref1) + m.val1, m.val3, m.val4));
      break;
    case manip_wrap: {
      double v = static_cast<double>(manip_dref_get(m.dref1)) + m.val1;
      if (manip_wrap_into(v, m.val3, m.val4)) manip_dref_set(m.dref1, v);
      break;
    }
    case manip_drag_xy: {
      const float t1 = share_between(manip_dref_get(m.dref1), m.val1, m.val2);
      const float t2 = share_between(manip_dref_get(m.dref2), m.val3, m.val4);
      set_segment(s.axis1, mouse[0] - t1 * m.axis[0], mouse[1], m.axis[0], 0.0);
      set_segment(s.axis2, mouse[0], mouse[1] - t2 * m.axis[1], 0.0, m.axis[1]);
      break;
    }
    case manip_drag_axis:
    case manip_command_axis: {
      const float t = m.kind == manip_drag_axis ? share_between(manip_dref_get(m.dref1), m.val1, m.val2) : 0.5f;
      set_segment(s.axis1, mouse[0] - t * screen_axis[0], mouse[1] - t * screen_axis[1], screen_axis[0],
                  screen_axis[1]);
      break;
    }
    default:
      break;  // panel, no-op: only remembered, so drag and release apply to it
  }
}

void manip_drag(obj_click_state& s, const float mouse[2], float dt)
{
  obj_manipulation_struct& m = *s.last;
  switch (m.kind) {
    case manip_delta:
      if (m.val2 != 0.0f)
        manip_dref_set(m.dref1, manip_delta_limit(manip_dref_get(m.dref1) + m.val2 * dt, m.val3, m.val4));
      break;
    case manip_wrap:
      if (m.val2 != 0.0f) {
        double v = static_cast<double>(manip_dref_get(m.dref1)) + m.val2 * dt;
        if (manip_wrap_into(v, m.val3, m.val4)) manip_dref_set(m.dref1, v);
      }
      break;
    case manip_command:
      cmnd.continue_cmnd(m.cmd1);
      break;
    case manip_drag_xy: {
      float t1, t2;
      if (manip_segment_pos(s.axis1, mouse, t1)) manip_dref_set(m.dref1, along(m.val1, m.val2, t1));
      if (manip_segment_pos(s.axis2, mouse, t2)) manip_dref_set(m.dref2, along(m.val3, m.val4, t2));
      break;
    }
    case manip_command_axis: {
      float t;
      if (manip_segment_pos(s.axis1, mouse, t)) command_axis_step(s, m.cmd1, m.cmd2, t);
      break;
    }
    case manip_drag_axis: {
      float t;
      if (manip_segment_pos(s.axis1, mouse, t)) manip_dref_set(m.dref1, along(m.val1, m.val2, t));
      break;
    }
    default:
      break;
  }
}

void manip_release(obj_click_state& s)
{
  obj_manipulation_struct& m = *s.last;
  const int32_t kind = m.kind, cmd1 = m.cmd1, cmd2 = m.cmd2;
  const int32_t was_pos = s.had_pos_c, was_neg = s.had_neg_c;
  if (kind == manip_push) manip_dref_set(m.dref1, m.val1);
  s.last = nullptr;
  s.last_obj = nullptr;
  s.had_pos_c = s.had_neg_c = 0;
  if (kind == manip_command) cmnd.end_cmnd(cmd1);
  if (kind == manip_command_axis) {
    if (was_pos) cmnd.end_cmnd(cmd1);
    if (was_neg) cmnd.end_cmnd(cmd2);
  }
}

bool manip_wheel(const obj_manipulation_struct& m, int notches)
{
  if (notches == 0 || (m.kind != manip_delta && m.kind != manip_wrap)) return false;
  double v = static_cast<double>(manip_dref_get(m.dref1)) + static_cast<double>(m.val1) * notches;
  if (m.kind == manip_delta)
    manip_dref_set(m.dref1, manip_delta_limit(v, m.val3, m.val4));
  else if (manip_wrap_into(v, m.val3, m.val4))
    manip_dref_set(m.dref1, v);
  return true;
}

void manip_forget(obj_click_state& s, const obj_mod_struct* obj)
{
  if (s.last_obj != obj || !s.last) return;
  const obj_manipulation_struct& m = *s.last;
  if (m.kind == manip_command) s.orphan_cmds.push_back(m.cmd1);
  if (m.kind == manip_command_axis) {
    if (s.had_pos_c) s.orphan_cmds.push_back(m.cmd1);
    if (s.had_neg_c) s.orphan_cmds.push_back(m.cmd2);
  }
  s.last = nullptr;
  s.last_obj = nullptr;
  s.had_pos_c = s.had_neg_c = 0;
}

void manip_release_orphans(obj_click_state& s)
{
  std::vector<int32_t> cmds;
  cmds.swap(s.orphan_cmds);
  for (const int32_t c : cmds) cmnd.end_cmnd(c);
}
