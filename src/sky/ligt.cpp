/*
 * Decides once per frame whether lightning strikes and, if so, lays out a jagged bolt with two
 * side branches. The bolt, its timer and the flash level stay in the ligt object, where the
 * drawing code picks them up, so the frame's build has to come before its draw. Between strikes
 * the call only runs the timer down and sets the level from it.
 */
#include "sky/ligt.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "fm/flt.h"
#include "sim/xtim.h"
#include "utl/geoid.h"
#include "views/zoom.h"
#include "weather/wxr_envelope.h"
#include "world/yter.h"

ligt_class ligt;

namespace {

constexpr double two_pi = 6.283185307179586;
constexpr float max_strike_mtr = 49999.99f;
// Strikes per second at a full storm.
constexpr float storm_strike_rate = 0.2f;
constexpr int strike_probe = 2753;

float rand_ratio() { return static_cast<float>(std::rand()) / (static_cast<float>(RAND_MAX) + 1.0f); }

// The cloud a bolt can fall from: the middle of the lowest layer of
// heaped cloud (broken cumulus or more), or none.
bool storm_cloud_alt(const wxr_envelope_class& e, float& alt)
{
  for (int i = 0; i < 3; ++i)
    if (e.cloud_type[i] >= 4.0f && e.cloud_type[i] < 6.0f && e.cloud_tops_msl_m[i] > e.cloud_base_msl_m[i]) {
      alt = 0.5f * (e.cloud_base_msl_m[i] + e.cloud_tops_msl_m[i]);
      return true;
    }
  return false;
}

// The caller sets b[0] first. Each step falls 0.5 to 1.5 times the mean step s and drifts sideways
// by up to 1.5 times s: over 2000 m, s is 10, so 5 to 15 m down. The end therefore only lands near
// base_y.
void grow_branch(float (*b)[3], float base_y)
{
  const float s = (b[0][1] - base_y) / ligt_branch_points;
  for (int i = 1; i < ligt_branch_points; ++i) {
    const float dx = (rand_ratio() * 3.0f - 1.5f) * s;
    const float dy = (rand_ratio() + 0.5f) * s;
    const float dz = (rand_ratio() * 3.0f - 1.5f) * s;
    b[i][0] = b[i - 1][0] + dx;
    b[i][1] = b[i - 1][1] - dy;
    b[i][2] = b[i - 1][2] + dz;
  }
}

}  // namespace

void ligt_class::ligt_build()
{
  const float dt = xtim.frame_period;
  flash_timer -= dt;
  const float storm = flt.empty() ? 0.0f : flt[0].wxr.thunderstorm_percent;
  float cloud_alt = 0.0f;
  // Scaling by dt makes the odds independent of frame rate: a 0.05 s frame in a full storm has a
  // chance of 0.01. The timer test keeps a strike from replacing one still flashing, and a storm
  // above 0 implies that flt[0] exists.
  if (flash_timer < 0.0f && storm > 0.0f && rand_ratio() < dt * storm_strike_rate * std::min(storm, 1.0f) &&
      storm_cloud_alt(flt[0].wxr, cloud_alt)) {
    const float d = rand_ratio() * max_strike_mtr + 0.01f;
    const double th = rand_ratio() * two_pi;
    const float x = static_cast<float>(zoom.cam_x + d * std::sin(th));
    const float z = static_cast<float>(zoom.cam_z - d * std::cos(th));
    const float y = yter.ret_ter_y_hs(x, z, strike_probe) + 100.0f;
    const double R = geoid.radius;
    // Height of the cloud shell above the flat local frame, which drops away with distance from
    // the origin: with a radius of 6371 km, about 196 m lower at 50 km.
    const double top2 = (cloud_alt + 100.0 + R) * (cloud_alt + 100.0 + R) - double(x) * x - double(z) * z;
    const float y_top = static_cast<float>(std::sqrt(std::max(0.0, top2)) - R);
    bolt_base[0] = x, bolt_base[1] = y, bolt_base[2] = z;
    bolt_top[0] = x, bolt_top[1] = y_top, bolt_top[2] = z;
    strike_distance = d;
    for (int c = 0; c < 3; ++c) bolt[0][0][c] = bolt_top[c];
    grow_branch(bolt[0], bolt_base[1]);
    // Branch 1 forks at point 50 of branch 0, and branch 2 at point 50 of branch 1, so each must
    // be grown before the next one starts.
    for (int c = 0; c < 3; ++c) bolt[1][0][c] = bolt[0][50][c];
    grow_branch(bolt[1], bolt_base[1]);
    for (int c = 0; c < 3; ++c) bolt[2][0][c] = bolt[1][50][c];
    grow_branch(bolt[2], bolt_base[1]);
    flash_timer = rand_ratio() * 0.4f + 0.4f;
  }
  // Full strength down to 0.2 s left, then a linear fade: 0.1 s gives 0.5. The fresh random factor
  // each frame makes the flash flicker.
  flash_level = flash_timer > 0.0f ? std::clamp((flash_timer - 0.2f) * 5.0f + 1.0f, 0.0f, 1.0f) * rand_ratio() : 0.0f;
}
