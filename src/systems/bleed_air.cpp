// Bleed air from the first two engines or the auxiliary power unit, as the
// bleed-air selector picks it. It has no state: the answer is worked out
// whenever someone asks.
#include <cmath>
#include <cstddef>

#include "fm/flt.h"
#include "systems/engn_common.h"

namespace {

// Selector positions.
constexpr int bleed_off = 0, bleed_left = 1, bleed_both = 2, bleed_right = 3, bleed_apu = 4, bleed_apu_or_both = 5;
constexpr float min_core_flow = 15.0f;  // percent N1 at sea-level density

}  // namespace

int flt_class::bleed_air_avail_eng(int e) const
{
  if (e < 0 || e >= flt_engines) return 0;
  if (e == 0 && broken(1, engn_fail_bleed_left, 0)) return 0;
  if (e == 1 && broken(1, engn_fail_bleed_right, 0)) return 0;
  const flt_engn_class& n = engn[static_cast<std::size_t>(e)];
  const float s = n.ENGN_sigma;
  const float q = (s < 0.0f ? -std::sqrt(-s) : std::sqrt(s)) * n.N1;
  if (q < min_core_flow) return 0;
  const int m = bleed_air_mode;
  if (e == 0) return m == bleed_left || m == bleed_both || m == bleed_apu_or_both ? 1 : 0;
  if (e == 1) return m == bleed_right || m == bleed_both || m == bleed_apu_or_both ? 1 : 0;
  return 0;
}

int flt_class::bleed_air_avail() const
{
  const bool apu = APU_running != 0 && !broken(1, engn_fail_bleed_apu, 0);
  const bool either = bleed_air_avail_eng(0) != 0 || bleed_air_avail_eng(1) != 0;
  switch (bleed_air_mode) {
    case bleed_left: return bleed_air_avail_eng(0);
    case bleed_both: return either ? 1 : 0;
    case bleed_right: return bleed_air_avail_eng(1);
    case bleed_apu: return apu ? 1 : 0;
    case bleed_apu_or_both: return apu || either ? 1 : 0;
    case bleed_off:
    default: return 0;
  }
}
