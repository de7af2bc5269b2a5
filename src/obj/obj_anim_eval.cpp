/*
 * Reads an animation's live input and maps numbers through key tables, as two separate steps that
 * the caller joins.
 */
#include "obj/obj_anim_eval.h"

#include <algorithm>
#include <cmath>

#include "cmnd/cmnd.h"

namespace {

double line_through(const obj_key_frame& a, const obj_key_frame& b, double value) {
  if (a.in == b.in) return 0.5 * (a.out + b.out);
  return a.out + (value - a.in) * (b.out - a.out) / (b.in - a.in);
}

}  // namespace

double obj_anim_key_eval(const std::vector<obj_key_frame>& keys, double value) {
  if (keys.empty()) return 0.0;
  if (keys.size() == 1) return keys[0].out;
  // The binary search needs the keys in ascending order of in.
  auto hit = std::lower_bound(keys.begin(), keys.end(), value,
                              [](const obj_key_frame& k, double v) { return k.in < v; });
  if (hit != keys.end() && hit->in == value) return hit->out;
  if (hit == keys.begin()) ++hit;     // below the first input: the first two keys
  if (hit == keys.end()) --hit;       // above the last input: the last two keys
  // With at least two keys, the two adjustments above keep both neighbours inside the table.
  return line_through(*(hit - 1), *hit, value);
}

double obj_anim_value(const obj_animation_struct& anim) {
  double value = 0.0;
  const int32_t command = anim.dref.command;
  if (command >= 0) {
    value = command < static_cast<int32_t>(cmnd.held_count.size()) && cmnd.held_count[command] >= 1 ? 1.0 : 0.0;
  } else if (anim.dref.handle) {
    value = anim.dref.get();
  }
  // floor rounds down, so negative input wraps upwards: a loop of 360 turns -90 into 270.
  if (anim.loop != 0.0f && std::isfinite(value)) value -= anim.loop * std::floor(value / anim.loop);
  return value;
}
