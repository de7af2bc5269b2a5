#include "panel/entry_plot_scales.h"

#include <algorithm>
#include <cmath>

#include "fm/flt.h"

namespace {

inline constexpr int last_phase = 6;
inline constexpr float x_near = -47.0f, x_span = 138.0f;
inline constexpr float y_low = -78.0f, y_span = 156.0f;

// The share of the way from the phase's last boundary b to its first a.
float share(float value, const float* table)
{
  const float a = table[EFIS_mode], b = table[EFIS_mode + 1];
  return (value - b) / (a - b);
}

bool flat(const float* table) { return table[EFIS_mode] == table[EFIS_mode + 1]; }

float vertical(float value, const float* table)
{
  return flat(table) ? 0.0f : y_span * share(value, table) + y_low;
}

}  // namespace

float TAEM_disX(float dis_nm)
{
  if (EFIS_mode < 0 || EFIS_mode > last_phase) return 0.0f;
  const float p = EFIS_mode <= 2 ? 0.5f : EFIS_mode <= 4 ? 0.67f : 0.75f;
  const float f = flat(nomin_dis) ? 0.5f : share(dis_nm, nomin_dis);
  const float y = f > 0.0f ? std::pow(f, p) : f < 0.0f ? -std::pow(-f, p) : 0.0f;
  return x_span * y + x_near;
}

float TAEM_velY(float vel_fs) { return vertical(vel_fs, nomin_vel); }

float TAEM_enrY(float enr_ft) { return vertical(enr_ft, nomin_enr); }

float TAEM_altY(float alt_ft)
{
  if (flat(nomin_alt)) return 0.0f;
  return y_span * std::clamp(share(alt_ft, nomin_alt), 0.0f, 1.0f) + y_low;
}

float decel()
{
  if (flt.empty()) return 0.0f;
  const flt_class& f = flt[0];
  const float a = f.alpha * 0.017453293f;
  return f.g_axil * std::cos(a) + f.g_nrml * std::sin(a);
}
