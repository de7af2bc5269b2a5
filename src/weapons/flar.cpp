/*
 * Keeps one table of dispensed chaff, flares and parachute flares. make_chaff_flare fills a free
 * entry, calc_chaff_flare_per_frame moves and retires entries, and chase_a_flare and decoy_active
 * let a missile follow one by its index. A reused entry keeps its index, so a held index can come
 * to mean a newer object. Nothing here locks the table, so adding and moving must not overlap with
 * readers on other threads.
 */
#include "weapons/flar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "fm/flt.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "veh/veh.h"
#include "world/yter.h"

flar_class flar;
std::vector<flare_struct> vec_flare;

namespace {

constexpr float flar_gravity = 9.79828f;
constexpr float flar_decoy_reach_m = 500.0f;
constexpr float flar_burn_s = 15.0f;
constexpr float fpm_to_ms = 0.00508f;

float draw() { return static_cast<float>(std::rand()) * 4.656613e-10f; }

}  // namespace

void flar_class::make_chaff_flare(int p, int kind)
{
  if (p < 0 || static_cast<std::size_t>(p) >= flt.size()) return;
  const flt_class& f = flt[static_cast<std::size_t>(p)];
  flare_struct* e = nullptr;
  for (flare_struct& x : vec_flare)
    if (x.active == 0) {
      e = &x;
      break;
    }
  if (e == nullptr) e = &vec_flare.emplace_back();
  // Between -30 and -15 m/s along the up vector, so the object leaves downwards; a parachute flare
  // leaves at a quarter of that. The aircraft's own velocity is added below.
  float eject = 15.0f * draw() - 30.0f;
  if (kind == flar_parachute) eject *= 0.25f;
  *e = flare_struct{};
  e->owner = p;
  e->kind = kind;
  e->active = 1;
  const float up[3] = {f.sr * f.ch - f.sh * f.cr * f.sp, f.cr * f.cp, f.ch * f.cr * f.sp + f.sh * f.sr};
  e->vx = eject * up[0] + f.local_vx;
  e->vy = eject * up[1] + f.local_vy;
  e->vz = eject * up[2] + f.local_vz;
  e->x = static_cast<float>(f.local_x);
  e->y = static_cast<float>(f.local_y);
  e->z = static_cast<float>(f.local_z);
}

void flar_class::calc_chaff_flare_per_frame()
{
  const float dt = xtim.frame_period;
  for (std::size_t i = 0; i < vec_flare.size(); ++i) {
    flare_struct& e = vec_flare[i];
    if (e.active == 0) continue;
    // Without a valid owner the density ratio falls back to 1 and the burn time to the standard
    // one.
    const bool owned = static_cast<std::size_t>(e.owner) < flt.size() && static_cast<std::size_t>(e.owner) < veh.size();
    const float sigma = owned ? flt[static_cast<std::size_t>(e.owner)].sigma : 1.0f;
    const float V2 = e.vx * e.vx + e.vy * e.vy + e.vz * e.vz;
    float c = 0.002f;
    if (e.kind == flar_parachute) {
      // The parachute stays shut for 2 s and is fully open at 4 s: 0.002 at age 2, 7.501 at age 3,
      // 15 at age 4.
      const float open = std::clamp(0.002f + (e.age - 2.0f) * 7.499f, 0.002f, 15.0f);
      const float d = owned ? veh[static_cast<std::size_t>(e.owner)].acf_paraf_vvi * fpm_to_ms : 0.0f;
      // Dividing by the square of the rated descent makes the settled speed proportional to it:
      // 1000 ft/min is 5.08 m/s and gives about 4.1 m/s at sigma 1 and a random factor of 1. Tiny
      // ratings count as 0.01 m/s.
      c = d > 0.01f ? open / (d * d) : open / 0.0001f;
    }
    // The random factor hangs on the index, so objects fall differently but each keeps its own
    // drag from frame to frame.
    const float k = V2 * sigma * c * (randrat[i % randrat_size] + 0.5f);
    // Drag per unit of velocity; the small term avoids dividing by zero at rest. At 50 m/s with c
    // = 0.002 and both factors 1, k is 5 and a is -0.1.
    const float a = -k / std::sqrt(V2 + 0.0001f);
    e.vx += a * e.vx * dt;
    e.vy += (a * e.vy - flar_gravity) * dt;
    e.vz += a * e.vz * dt;
    // Strong drag over a long frame can overflow; zeroing the speed keeps the position finite.
    for (float* v : {&e.vx, &e.vy, &e.vz})
      if (!std::isfinite(*v)) *v = 0.0f;
    e.x += e.vx * dt;
    e.y += e.vy * dt;
    e.z += e.vz * dt;
    e.age += dt;
    const float h = yter.ret_ter_y_hs(e.x, e.z, yter_checker_flares) + 1.0f;
    // Objects rest 1 m above the terrain and slide to a stop while they burn on.
    if (h > e.y) {
      e.y = h;
      e.vx *= 1.0f - dt;
      e.vy = 0.0f;
      e.vz *= 1.0f - dt;
    }
    const float life = e.kind == flar_parachute && owned ? veh[static_cast<std::size_t>(e.owner)].acf_paraf_dur : flar_burn_s;
    if (e.age > life) e.active = 0;
  }
}

void flar_class::chase_a_flare(int* j, float* x, float* y, float* z, float* speed, int kind) const
{
  const int n = static_cast<int>(vec_flare.size());
  // A held entry is followed whatever its kind or distance, until it goes inactive.
  if (*j >= 0 && *j < n && vec_flare[static_cast<std::size_t>(*j)].active != 0) {
    const flare_struct& e = vec_flare[static_cast<std::size_t>(*j)];
    *x = e.x;
    *y = e.y;
    *z = e.z;
    *speed = std::sqrt(e.vx * e.vx + e.vy * e.vy + e.vz * e.vz);
    return;
  }
  for (int i = 0; i < n; ++i) {
    const flare_struct& e = vec_flare[static_cast<std::size_t>(i)];
    if (e.active == 0 || e.kind != kind) continue;
    const float dx = e.x - *x, dy = e.y - *y, dz = e.z - *z;
    if (dx * dx + dy * dy + dz * dz < flar_decoy_reach_m * flar_decoy_reach_m) *j = i;
  }
}

bool flar_class::decoy_active(int j) const
{
  return j >= 0 && static_cast<std::size_t>(j) < vec_flare.size() && vec_flare[static_cast<std::size_t>(j)].active != 0;
}
