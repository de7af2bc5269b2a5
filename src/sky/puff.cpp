#include "sky/puff.h"

#include <cmath>
#include <cstdio>

#include "shell/alerts.h"
#include "sim/what.h"
#include "utl/geoid.h"

puff_class puff;

namespace {

// How far outside the loaded region a puff may still be placed, m.
constexpr float puff_region_margin = 2500.0f;
// Requests too small, too faint or too fast to show are dropped.
constexpr float puff_min_size = 0.1f;
constexpr float puff_min_alpha = 0.004f;
constexpr float puff_max_speed = 100000.0f;

// Fatal: the alert does not return.
void puff_fault(const char* what_failed, float size, int kind, float alpha)
{
  char detail[160];
  std::snprintf(detail, sizeof detail, "size=%f, color=%f, alpha=%f", size, static_cast<double>(kind), alpha);
  __MACIBM_alert(0, what_failed, "", detail, "Copy this down word-for-word and let Telvor know!", t_crash,
                 "OOPS_cpp/puff", 0);
}

}  // namespace

// No puff is made yet, so none ages.
void puff_class::puff_per_frame() {}

void puff_class::puff_spawn(float x, float y, float z, float vx, float vy, float vz, float size, int kind, float alpha)
{
  if (!what.aircraft_recording_data_now()) return;
  if (!(x >= geoid.x_min - puff_region_margin && x <= geoid.x_max + puff_region_margin)) return;
  if (!(z >= geoid.z_min - puff_region_margin && z <= geoid.z_max + puff_region_margin)) return;

  struct check {
    float v;
    const char* text;
  };
  const check checks[] = {
      {x, "puff_spawn error! check_nan(x)"},         {y, "puff_spawn error! check_nan(y)"},
      {z, "puff_spawn error! check_nan(z)"},         {vx, "puff_spawn error! check_nan(vx)"},
      {vy, "puff_spawn error! check_nan(vy)"},       {vz, "puff_spawn error! check_nan(vz)"},
      {size, "puff_spawn error! check_nan(size1)"},  {alpha, "puff_spawn error! check_nan(alpha1)"},
  };
  for (const check& c : checks) {
    if (!std::isfinite(c.v)) {
      puff_fault(c.text, size, kind, alpha);
      return;
    }
  }
  if (size < 0.0f) {
    puff_fault("puff_spawn error! size1 <0.0", size, kind, alpha);
    return;
  }
  if (alpha < 0.0f) {
    puff_fault("puff_spawn error! alpha1<0.0", size, kind, alpha);
    return;
  }

  if (size < puff_min_size || alpha < puff_min_alpha) return;
  if (std::fabs(vx) > puff_max_speed || std::fabs(vy) > puff_max_speed || std::fabs(vz) > puff_max_speed) return;
  live_count.fetch_add(1, std::memory_order_relaxed);
}
