#include "fm/tire_hold.h"

#include <algorithm>
#include <cmath>

#include "fm/flt.h"

namespace {

constexpr float g_std = 9.79828f;

// A held tire gives a few centimetres along the ground before it slides:
// its patch is tied to where it stuck by a spring and damper scaled per
// wheel by its share of the weight (N/g). At long steps the spring is
// softened to a small share of a cycle per step and the damper to a share
// of the patch's speed per step, so a push below the friction limit is
// taken up without overshooting it at any step length.
constexpr float hold_omega = 15.0f;          // rad/s, the most
constexpr float hold_damping = 2.0f;         // of critical, the most
constexpr float hold_omega_step = 0.15f;     // rad of a cycle per step, the most
constexpr float hold_speed_per_step = 0.7f;  // share of the speed per step, the most

}  // namespace

bool tire_hold_braked_wheel(const flt_class& f, flt_gear_class& tg, const fm_vec3& V, const fm_vec3& n, float N,
                            float fmax, float dt, float* Fx, float* Fz)
{
  // The give grows with the patch's travel along the ground.
  float* e = tg.hold_shift;
  const float vn = V.x * n.x + V.y * n.y + V.z * n.z;
  const fm_vec3 vt = {V.x - vn * n.x, V.y - vn * n.y, V.z - vn * n.z};
  e[0] += vt.x * dt;
  e[1] += vt.y * dt;
  e[2] += vt.z * dt;
  const float en = e[0] * n.x + e[1] * n.y + e[2] * n.z;
  e[0] -= en * n.x;
  e[1] -= en * n.y;
  e[2] -= en * n.z;

  const float step = std::max(dt, 1.0e-4f);
  const float w = std::min(hold_omega, hold_omega_step / step);
  const float m = N / g_std;
  const float k = m * w * w;
  const float len = std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]);
  const float give = fmax / k;
  if (len > give) {
    // Sliding: the patch stays at the end of its give.
    for (int i = 0; i < 3; ++i) e[i] *= give / len;
    return false;
  }
  const float cd = m * std::min(hold_speed_per_step / step, 2.0f * hold_damping * w);
  fm_vec3 H = {-(k * e[0] + cd * vt.x), -(k * e[1] + cd * vt.y), -(k * e[2] + cd * vt.z)};
  const float h = std::sqrt(H.x * H.x + H.y * H.y + H.z * H.z);
  if (h > fmax) H = {H.x * fmax / h, H.y * fmax / h, H.z * fmax / h};
  const fm_vec3 b = fm_local_to_body(f, H.x, H.y, H.z);
  *Fx = b.x;
  *Fz = b.z;
  return true;
}
