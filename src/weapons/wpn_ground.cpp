/*
 * Answers the weapon steps' questions about terrain, scenery limits, aim error and aircraft slots.
 * The aim error keeps no state: it is read from a fixed noise table by position, so the same place
 * gives the same error.
 */
#include "weapons/wpn_ground.h"

#include <cmath>

#include "fm/flt.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "utl/geoid.h"
#include "shell/alerts.h"
#include "weapons/wpn.h"
#include "world/yter.h"

float wpn_ground_height(float x, float y, float z, int slot, int w)
{
  if (w < 0 || w >= wpn_slots) MACIBM_alert(0, "Out of bounds checker enum!", "", "", "", t_crash);
  // Each aircraft and weapon pair gets its own probe number, which is why w must stay in range: a
  // larger one would land on the next aircraft's probes.
  return yter.ret_ter_y_full(x, y, z, yter_checker_weapon + wpn_slots * slot + w);
}

namespace {

constexpr float scenery_margin_m = 2500.0f;
constexpr float aim_error_m[] = {100.0f, 80.0f, 40.0f, 20.0f, 0.0f};  // by skill level
constexpr int noise_stride = 316;

}  // namespace

bool wpn_inside_scenery(float x, float z)
{
  return x > geoid.x_min + scenery_margin_m && x < geoid.x_max - scenery_margin_m &&
         z > geoid.z_min + scenery_margin_m && z < geoid.z_max - scenery_margin_m;
}

void wpn_aim_error(int slot, int w, float x, float z, float out[3])
{
  const int level = stg.skill_level < 0 ? 0 : (stg.skill_level > 4 ? 4 : stg.skill_level);
  const float A = aim_error_m[level];
  const float X = std::fabs(x) / 1000.0f, Z = std::fabs(z) / 1000.0f;
  const auto I = static_cast<long long>(X), K = static_cast<long long>(Z);
  const float r = X - static_cast<float>(I), t = Z - static_cast<float>(K);
  for (int i = 1; i <= 3; ++i) {
    const long long S = (25LL * slot + w + i) * 100LL;
    const auto T = [S](long long a, long long b) { return randrat[static_cast<std::size_t>((noise_stride * b + S + a) % randrat_size)]; };
    // Blends the four corners of a 1 km cell, so the error doesn't jump at cell borders. At level
    // 2, a blend of 0.75 gives 20 m.
    const float n = ((1.0f - r) * T(I, K) + r * T(I + 1, K)) * (1.0f - t) + t * ((1.0f - r) * T(I, K + 1) + r * T(I + 1, K + 1));
    out[i - 1] = (2.0f * n - 1.0f) * A;
  }
}

bool wpn_visited_slot(int slot)
{
  if (slot < 0 || static_cast<std::size_t>(slot) >= flt.size()) return false;
  return slot == 0 || flt[static_cast<std::size_t>(slot)].update_type != 0;
}
