// The air velocity that one point of the aircraft sees: the wind there
// (with turbulence that varies over space and time), less the aircraft's
// own velocity, turned into aircraft axes, less the velocity the rotation
// gives the point, plus the propeller and jet wash.
#include <cmath>

#include "fm/flt.h"
#include "fm/fm_contact_frame.h"
#include "shell/shell_globals.h"

namespace {

// Turbulence below this strength leaves the steady wind alone.
constexpr float turbulence_threshold = 0.01f;

// Whole-degree table index of a non-negative argument.
int turb_index(float x)
{
  if (!(x >= 0.0f && x < 1.0e15f)) return 0;
  return static_cast<int>(static_cast<long long>(x) % 360);
}

float S(float x) { return lookup_sin[turb_index(x)]; }
float C(float x) { return lookup_cos[turb_index(x)]; }

}  // namespace

void flt_class::local_airflow(float px, float py, float pz, bool with_wash, float* ux, float* uy, float* uz)
{
  float wx = wind.wind_now_x_msc;
  float wy = wind.wind_now_y_msc;
  float wz = wind.wind_now_z_msc;
  const float s = wind.wxr_rats[wind_rat_turbulence];
  if (s >= turbulence_threshold) {
    // The point's place in the world, so neighbouring points see
    // neighbouring gusts.
    const fm_vec3 off = fm_body_to_local(*this, px, py, pz);
    const double gx_w = local_x + off.x;
    const double gy_w = local_y + off.y;
    const double gz_w = local_z + off.z;
    const float gx = std::fabs(static_cast<float>(gx_w - wind.turb_sample[0]));
    const float gy = std::fabs(static_cast<float>(gy_w - wind.turb_sample[1]));
    const float gz = std::fabs(static_cast<float>(gz_w - wind.turb_sample[2]));
    const float c = 60.0f * wind.turb_phase;
    const float k = 15.0f * s;
    wx += k * (S(6.5f * gx + c) - C(8.1f * gy + c) + S(7.2f * gz + c));
    wy += k * (C(8.9f * gx + c) + S(9.5f * gy + c) - C(6.2f * gz + c));
    wz += k * (S(7.5f * gx + c) + C(4.3f * gy + c) - S(9.8f * gz + c));
  }

  const float dx = wx - local_vx;
  const float dy = wy - local_vy;
  const float dz = wz - local_vz;
  const fm_vec3 u = fm_local_to_body(*this, dx, dy, dz);
  *uz = u.z - py * Qrad - px * Rrad;
  *uy = u.y + px * Prad + pz * Qrad;
  *ux = u.x - py * Prad + pz * Rrad;
  if (with_wash) add_prop_down_wash(px, py, pz, ux, uy, uz);
}
