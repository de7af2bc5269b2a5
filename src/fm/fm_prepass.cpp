/*
 * Prepares what an aircraft needs to know about its surroundings: the local weather, which others
 * count as targets, and the wake it flies in. Target flags are refreshed first because the
 * computer-flown team's choice of the nearest opponent reads them. The wake is then summed over
 * the other handled aircraft, and the traffic view is published last.
 */
#include <cmath>
#include <cstddef>

#include "fm/flt.h"
#include "fm/fm_interp.h"
#include "fm/fm_slots.h"
#include "veh/veh.h"
#include "weather/wxr_region.h"

namespace {

constexpr float candidate_min_agl = 15.0f;
constexpr float nearest_start_sq = 9.9e9f;
constexpr float wake_scale = 0.05f;
constexpr float wake_length_extents = 200.0f;
constexpr float deg_to_rad = 0.0174533f;
constexpr int acf_ai_team = 2;

// The wake of generator g felt by f: strongest right behind it, widening
// and fading with distance, scaled by their weights.
float wake_of(const flt_class& f, const flt_class& g)
{
  const veh_class* gv = g.veh_link;
  const veh_class* own = f.veh_link;
  if (!gv || !own) return 0.0f;
  const float dx = static_cast<float>(f.local_x - g.local_x);
  const float dy = static_cast<float>(f.local_y - g.local_y);
  const float dz = static_cast<float>(f.local_z - g.local_z);
  const float a = g.hpath * deg_to_rad;
  const float b = g.vpath * deg_to_rad;
  // The offset is turned into the generator's flight path: w is the distance behind it, l sideways
  // and v above. The bank then turns the last two into its wing axes.
  const float u = dz * std::cos(a) - dx * std::sin(a);
  const float l = dx * std::cos(a) + dz * std::sin(a);
  const float v = dy * std::cos(b) + u * std::sin(b);
  const float w = u * std::cos(b) - dy * std::sin(b);
  const float lr = g.cr * l - g.sr * v;
  const float vr = g.cr * v + g.sr * l;

  // The wake widens by 5 cm per metre: behind a 30 m span at 200 m the half-width is 15 + 10 = 25
  // m, so 10 m off centre leaves fl at 0.6.
  const float width = 0.5f * gv->acf_size_x + 0.05f * w;
  const float height = 0.05f * gv->acf_size_y + 0.05f * w;
  // Ahead of the generator the wake has no size yet: nothing to feel.
  if (w <= 0.0f || width <= 0.0f || height <= 0.0f) return 0.0f;
  const float fl = fm_clamp(1.0f - std::fabs(lr) / width, 0.0f, 1.0f);
  const float fv = fm_clamp(1.0f - std::fabs(vr) / height, 0.0f, 1.0f);
  const float wake_length = wake_length_extents * gv->acf_size_z;
  // The wake dies out at 200 lengths: for a 40 m aircraft that is 8000 m, and at 6000 m this
  // factor is 0.5.
  const float fw = wake_length > 0.0f ? std::sqrt(fm_clamp(1.0f - w / wake_length, 0.0f, 1.0f)) : 0.0f;

  // A design without a maximum weight makes the ratio meaningless.
  if (own->acf_m_max <= 0.0f) return 0.0f;
  const float r = gv->acf_m_max / own->acf_m_max;
  // The fourth root softens the weight ratio: a generator 16 times heavier counts only double. The
  // sign is handled apart because pow of a negative base with this exponent is not a number.
  const float weight = r > 0.0f ? std::pow(r, 0.25f) : (r < 0.0f ? -std::pow(-r, 0.25f) : 0.0f);
  return wake_scale * std::sqrt(fl) * std::sqrt(fv) * fw * weight;
}

}  // namespace

void flt_class::update_pre_thread_p_all()
{
  wxr_region_master_reference.get_env_in_region(lon_deg, lat_deg, &wxr);

  for (int j = 0; j < fm_planes_to_handle(); ++j) {
    if (j == slot) continue;
    const flt_class& o = flt[static_cast<std::size_t>(j)];
    // Team 0 has no allies, so every other aircraft qualifies.
    const bool other_team = team == 0 || o.team != team;
    targets[j] = (fm_slot_handled(j) && o.y_agl >= candidate_min_agl && other_team) ? 1 : 0;
  }

  if (update_type == acf_ai_team) {
    // A target that is no longer flagged falls back to the aircraft itself, which also keeps the
    // index valid for the reads below.
    if (plane_target_index < 0 || plane_target_index >= flt_slots || targets[plane_target_index] == 0)
      plane_target_index = slot;
    // The search covers about 99.5 km, horizontally only. A nearer candidate replaces the old
    // target on each call; the old one stays only if nobody is in range.
    float nearest = nearest_start_sq;
    for (int j = 0; j < fm_planes_to_handle(); ++j) {
      if (!fm_slot_handled(j) || targets[j] != 1) continue;
      const flt_class& o = flt[static_cast<std::size_t>(j)];
      const float dx = static_cast<float>(o.local_x - local_x);
      const float dz = static_cast<float>(o.local_z - local_z);
      const float d2 = dx * dx + dz * dz;
      if (d2 < nearest) {
        nearest = d2;
        plane_target_index = j;
      }
    }
    const flt_class& t = flt[static_cast<std::size_t>(plane_target_index)];
    target_x = static_cast<float>(t.local_x);
    target_z = static_cast<float>(t.local_z);
    target_ele_mtr = t.ele_mtr;
    target_eas_kt = t.equivalent_airspeed_kt;
    // Unit vector along the target's nose, with -z ahead at heading 0: level flight there gives
    // (0, 0, -1).
    target_nose[0] = t.sh * t.cp;
    target_nose[1] = t.sp;
    target_nose[2] = -t.ch * t.cp;
  }

  // The sum restarts from zero on each call, or wakes would pile up from frame to frame.
  wind.wake_turbulence = 0.0f;
  for (int j = 0; j < fm_planes_to_handle(); ++j) {
    if (!fm_slot_handled(j)) continue;
    const flt_class& g = flt[static_cast<std::size_t>(j)];
    // Skips a generator that shares this aircraft's vehicle, which would otherwise sit in its own
    // wake.
    if (g.veh_link && veh_link && g.veh_link->slot == veh_link->slot) continue;
    if (&g == this) continue;
    wind.wake_turbulence += wake_of(*this, g);
  }
  publish_traffic_view();
}
