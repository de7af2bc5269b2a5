/*
 * Creates explosions and craters and breaks up aircraft that are hit. deto_add checks its input
 * and fills a reused or new table entry, which the plot methods later advance and retire.
 * deto_smoke_acf makes an aircraft's smoke by feeding small explosions through deto_add, while
 * deto_hit_acf fails the aircraft's parts once. One recursive lock covers the table changes and
 * the destroyed flag.
 */
#include "weapons/deto.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "fm/flt.h"
#include "net/inet.h"
#include "shell/shell_globals.h"
#include "sky/ligt.h"
#include "sky/puff.h"
#include "sim/xtim.h"
#include "sound/soun.h"
#include "veh/veh.h"
#include "weapons/wpn.h"

deto_class deto;

namespace {

constexpr int deto_slots = 20;
// Failures of a destroyed aircraft: its systems, its engines' separation,
// and the separation of one wing side, the outer right wing and the tail.
constexpr int hit_systems_first = 22, hit_systems_last = 136;
constexpr int hit_engines_first = 270, hit_engines_last = 277;
constexpr int hit_part_separation = 454;
constexpr int hit_sound = 61;  // "boom4.wav"
constexpr float hit_pitch = 3.0f, hit_gain = 2.0f;
constexpr int hit_carrying_slots = 24;
constexpr int deto_smoke_colour = 25;

// The factor is 1 / 2^31, so the result spans 0 to 1 where RAND_MAX is 2147483647.
float draw() { return static_cast<float>(std::rand()) * 4.656613e-10f; }

// The entry may still hold old values, so callers reset it. The reference is good until the table
// next grows, hence the lock must be held while it is in use.
template <class T>
T& free_entry(std::vector<T>& table)
{
  for (T& e : table)
    if (e.active == 0) return e;
  return table.emplace_back();
}

}  // namespace

void deto_class::deto_add(int p, int w, int kind, float x, float y, float z, float size, float smoke, float lift)
{
  if (p < 0 || p >= deto_slots || w < 0 || w >= wpn_slots || !std::isfinite(x) || !std::isfinite(y) ||
      !std::isfinite(z) || !std::isfinite(size)) {
    xer_write("A detonation with a bad slot or position was dropped (aircraft " + std::to_string(p) + ", weapon " +
              std::to_string(w) + ").\n");
    return;
  }
  std::lock_guard<std::recursive_mutex> hold(lock_);
  if (kind == deto_explosion) {
    exp_struct& e = free_entry(vec_exp);
    e = exp_struct{};
    e.active = 1;
    // Scatters the centre by up to a fifth of the size on each axis: 2 m either way for size 10.
    e.x = x + (0.4f * draw() - 0.2f) * size;
    e.y = y + (0.4f * draw() - 0.2f) * size;
    e.z = z + (0.4f * draw() - 0.2f) * size;
    e.vx = (20.0f * draw() - 10.0f) * size;
    e.vz = (20.0f * draw() - 10.0f) * size;
    e.vy = (20.0f * draw() - 10.0f) * size + (draw() + 0.5f) * lift;
    e.angle = 360.0f * draw();
    e.radius = (0.8f * draw() + 0.2f) * size;
    e.alpha = 0.4f * draw() + 0.6f;
    // Bigger explosions last longer: size 10 loses 0.6 to 1.2 alpha a second from a start of 0.6
    // to 1, so it is gone in about 0.5 to 1.7 s. Size 0 takes the fixed rate instead of dividing
    // by zero.
    e.fade = size > 0.0f ? (6.0f * draw() + 6.0f) / size : 1.0f;
    // About one explosion in four also leaves a smoke puff, which inherits its velocity plus an
    // extra rise.
    if (draw() < 0.25f) {
      const float px = e.x + (0.4f * draw() - 0.2f) * size;
      const float py = e.y + (0.4f * draw() - 0.2f) * size;
      const float pz = e.z + (0.4f * draw() - 0.2f) * size;
      const float rise = (draw() + 0.5f) * lift;
      const float puff_size = (2.0f * draw() + 2.0f) * size;
      puff.puff_spawn(px, py, pz, e.vx, e.vy + rise, e.vz, puff_size, deto_smoke_colour, (0.6f * draw() + 0.2f) * smoke);
    }
  } else if (kind == deto_crater) {
    cra_struct& c = free_entry(vec_cra);
    c = cra_struct{};
    c.active = 1;
    c.x = x;
    c.y = y;
    c.z = z;
    c.size = size;
    c.opacity = 1.0f;
    // The life in seconds is the size squared, 400 s for size 20, with a minimum of one second.
    c.fade = size * size > 1.0f ? 1.0f / (size * size) : 1.0f;
  }
}

void deto_class::deto_hit_acf(int p)
{
  if (p < 0 || static_cast<std::size_t>(p) >= flt.size()) {
    xer_write("A hit on aircraft slot " + std::to_string(p) + " was dropped.\n");
    return;
  }
  std::lock_guard<std::recursive_mutex> hold(lock_);
  // The message goes out before the destroyed check, so repeated hits on the same slot send it
  // again. Slot 0 is the user's own and sends nothing.
  if (p >= 1) {
    inet.inet_send("HACF", nullptr, 0, p - 1);
  }
  flt_class& f = flt[static_cast<std::size_t>(p)];
  // Test and set happen under the lock, so two threads hitting the same aircraft cannot both run
  // the failures.
  if (f.destroyed_by_weapon != 0) return;
  f.destroyed_by_weapon = 1;
  if (p == 0) {
    // The user sees the windshield crack.
    soun.SOUND_set(hit_sound, hit_pitch, hit_gain);
    // Gives 20 to 40 marks.
    const int marks = std::rand() % 21 + 20;
    for (int i = 0; i < marks; ++i) ligt.add_hailhit(5.0f);
  }
  for (int i = hit_systems_first; i <= hit_systems_last; ++i) f.breakit(i, 0);
  for (int i = hit_engines_first; i <= hit_engines_last; ++i) f.breakit(i, 0);
  // o picks one wing side: 0 gives instances 0, 2, 4 and 6, 1 gives 1, 3, 5 and 7. Instances 7 to
  // 10 fail either way.
  const int o = draw() >= 0.5f ? 1 : 0;
  for (const int instance : {o, o + 2, o + 4, o + 6, 7, 8, 9, 10}) f.breakit(hit_part_separation, instance);
  if (static_cast<std::size_t>(p) < veh.size()) {
    std::vector<wpn_class>& weapons = veh[static_cast<std::size_t>(p)].wpn;
    for (std::size_t w = 0; w < weapons.size() && w < static_cast<std::size_t>(hit_carrying_slots); ++w)
      weapons[w].unload_wpn();
  }
}

void deto_class::deto_smoke_acf(int p)
{
  if (p < 0 || static_cast<std::size_t>(p) >= flt.size() || static_cast<std::size_t>(p) >= veh.size()) return;
  const flt_class& f = flt[static_cast<std::size_t>(p)];
  const float s = std::sqrt(std::max(veh[static_cast<std::size_t>(p)].acf_size_tot, 0.0f));
  const float g = std::sqrt(f.local_vx * f.local_vx + f.local_vz * f.local_vz);
  int n = 0;
  if (g > 40.0f) {
    // Spaces the smoke a quarter of s apart along the ground track: at 100 m/s, 0.02 s and s = 4,
    // c is 2 and two explosions are added. Below 1, c is the chance of a single one, so the
    // average density holds at high frame rates. The cap is 10 per frame.
    const float c = s > 0.0f ? 4.0f * g * xtim.frame_period / s : 0.0f;
    n = c > 1.0f ? std::clamp(static_cast<int>(c), 1, 10) : (c > draw() ? 1 : 0);
  } else {
    // A slow or standing aircraft covers too little ground for spacing by distance, so the
    // half-second tick paces it.
    n = xtim.sim_tick[tick_0_5s] != 0 ? 1 : 0;
  }
  for (int i = 0; i < n; ++i)
    deto_add(p, 0, deto_explosion, static_cast<float>(f.local_x), static_cast<float>(f.local_y),
             static_cast<float>(f.local_z), s, 1.0f, 0.0f);
}
