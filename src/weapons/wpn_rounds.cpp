/*
 * Runs a weapon's gun rounds and rockets, and its laser. Firing lowers the ammunition count, and a
 * drop in that count puts one entry into vec_bro; flying then moves each live entry under thrust,
 * drag and gravity and tests it against ground and aircraft. A kind of zero marks an entry as
 * free, so the two steps share the vector without erasing from it. The laser keeps no rounds: it
 * tests a straight beam against the aircraft at once.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "fm/flt.h"
#include "fm/fm_quat.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "sky/puff.h"
#include "veh/veh.h"
#include "weapons/deto.h"
#include "weapons/wpn.h"
#include "weapons/wpn_frame.h"
#include "weapons/wpn_ground.h"

namespace {

constexpr float wpn_gravity = 9.79828f;
constexpr float gun_round_life_s = 10.0f;
constexpr float rocket_life_s = 30.0f;
constexpr int muzzle_smoke_kind = 24, rocket_smoke_kind = 26;
constexpr float exhaust_ms = 250.0f;

// The factor is 1/2^31, so the result spans 0 to 1 where RAND_MAX is 2^31 - 1.
float draw() { return static_cast<float>(std::rand()) * 4.656613e-10f; }

}  // namespace

void wpn_class::fire_rounds(int slot, int w)
{
  if (exists == 0 || (type != wpn_gun && type != wpn_rockets)) return;
  const float t = xtim.total_running_time;
  const float dt = xtim.frame_period;
  // A replay shows the rounds it recorded; none is fired anew.
  if (mnw.replay_state == 0 && fired != 0 && bul_rounds > 0 && next_bull_time < t && bul_rounds_per_sec > 0.0f) {
    last_shot_time = t;
    next_bull_time = t + 1.0f / bul_rounds_per_sec;
    // A frame longer than the firing interval uses up several rounds: 100 per second over 0.05 s
    // takes 5. The floor of 1 makes a shot in a short frame still cost a round.
    const float count = std::max(bul_rounds_per_sec * dt, 1.0f);
    bul_rounds = std::max(static_cast<int>(static_cast<float>(bul_rounds) - count), 0);
  }
  // The launch watches the count, not the trigger, so a drop that did not come from the lines
  // above launches too. One entry is made however large the drop.
  if (bul_rounds < rounds_prev) {
    auto free_entry = std::find_if(vec_bro.begin(), vec_bro.end(), [](const vec_bro_struct& b) { return b.kind == 0; });
    if (free_entry == vec_bro.end()) {
      vec_bro.emplace_back();
      free_entry = vec_bro.end() - 1;
    }
    vec_bro_struct& b = *free_entry;
    // A reused entry still holds its last flight; the reset clears its age and the other old
    // values.
    b = vec_bro_struct{};
    b.aircraft = slot;
    b.kind = type;
    b.mass = type == wpn_gun ? fuel_warhead_mass_max : total_weapon_mass_max;
    b.area = bul_area;
    const float muzzle = 0.9f + 0.2f * draw();
    for (int k = 0; k < wpn_motor_phases; ++k) b.thrust[k] = mis_thrust[k] * (0.5f + draw());
    for (int k = 0; k < wpn_motor_phases; ++k) b.time_left[k] = mis_duration[k] * (0.5f + draw());
    const flt_class& f = flt[static_cast<std::size_t>(slot)];
    const float ps = psi * fm_deg_to_rad, th = the * fm_deg_to_rad;
    // Heading and pitch of zero give (0, 0, -1), so forward is negative z in aircraft axes. The
    // rotation below then carries the direction into world axes.
    const float barrel_acf[3] = {std::sin(ps) * std::cos(th), std::sin(th), -std::cos(ps) * std::cos(th)};
    float barrel[3];
    wpn_to_parent(f.psi, f.theta, f.phi, barrel_acf, barrel);
    const float muzzle_z = -body.geo_xyz[0][0][2];
    for (int i = 0; i < 3; ++i) {
      const float own = i == 0 ? f.local_vx : (i == 1 ? f.local_vy : f.local_vz);
      b.velocity[i] = own + barrel[i] * bul_muzzle_speed * muzzle;
    }
    b.position[0] = x + barrel[0] * muzzle_z;
    b.position[1] = y + barrel[1] * muzzle_z;
    b.position[2] = z + barrel[2] * muzzle_z;
    b.burning = 1;
    if (type == wpn_gun)
      puff.puff_spawn(b.position[0], b.position[1], b.position[2], 0.1f * b.velocity[0], 0.1f * b.velocity[1],
                      0.1f * b.velocity[2], std::sqrt(std::fmax(total_weapon_mass_max, 0.0f)), muzzle_smoke_kind,
                      2.0f);
  }
  // Storing the count even when it rose lets a reload pass without a launch.
  rounds_prev = bul_rounds;
  (void)w;
}

void wpn_class::fly_rounds(int slot, int w)
{
  const float dt = xtim.frame_period;
  const float sigma = flt[static_cast<std::size_t>(slot)].sigma;
  for (vec_bro_struct& b : vec_bro) {
    if (b.kind == 0) continue;
    float V = std::sqrt(b.velocity[0] * b.velocity[0] + b.velocity[1] * b.velocity[1] + b.velocity[2] * b.velocity[2]);
    float V2 = V * V;
    // The floor keeps the divisions by V below finite for a round that has almost stopped.
    if (V <= 1.0f) V = V2 = 1.0f;
    // Drag grows with V squared; dividing by V here lets k times a velocity component give that
    // component of the force.
    const float k = b.area * 0.1f * V2 * sigma * 0.5f / V;
    b.burning = b.kind == wpn_gun ? 1 : 0;
    float T = 0.0f;
    // Phases burn in order, one per frame: the first with time left gives the thrust, and the
    // break keeps later ones from counting down. A step that overshoots zero simply hands over to
    // the next phase.
    for (int p = 0; p < wpn_motor_phases; ++p)
      if (b.time_left[p] > 0.0f) {
        T = b.thrust[p];
        b.time_left[p] -= dt;
        b.burning = 1;
        break;
      }
    if (b.burning != 0 && type == wpn_rockets && xtim.sim_tick[tick_0_025s] != 0) {
      // The trail streams back along the rocket's own flight path.
      const float back = exhaust_ms / V;
      puff.puff_spawn(b.position[0], b.position[1], b.position[2], b.velocity[0] * (1.0f - back),
                      b.velocity[1] * (1.0f - back), b.velocity[2] * (1.0f - back),
                      0.2f * std::sqrt(std::fmax(b.mass, 0.0f)), rocket_smoke_kind, 4.0f);
    }
    // The kind is kept because the next line may clear it and the age limit depends on it. A
    // cleared round still finishes this frame's move and hit tests, and is skipped from the next
    // frame on.
    const int kind = b.kind;
    if (!wpn_inside_scenery(b.position[0], b.position[2])) b.kind = 0;
    if ((kind == wpn_rockets && b.age > rocket_life_s) || (kind != wpn_rockets && b.age > gun_round_life_s)) b.kind = 0;
    b.age += dt;
    const float mass = std::max(b.mass, 1e-4f);
    for (int i = 0; i < 3; ++i) {
      // Velocity is updated before position, so the move already uses this frame's acceleration. V
      // and k stay as they were at the start of the frame for all three axes.
      b.velocity[i] += ((b.velocity[i] / V) * T - k * b.velocity[i]) / mass * dt;
      if (i == 1) b.velocity[i] -= wpn_gravity * dt;
      b.position[i] += b.velocity[i] * dt;
    }
    const float ground = wpn_ground_height(b.position[0], b.position[1], b.position[2], slot, w);
    if (ground > b.position[1]) {
      deto.deto_add(slot, w, deto_crater, b.position[0], ground, b.position[2], 4.0f * std::sqrt(mass), 1.0f, 0.0f);
      b.kind = 0;
    }
    for (std::size_t p = 0; p < flt.size() && p < veh.size(); ++p) {
      if (static_cast<int>(p) == b.aircraft || !wpn_visited_slot(static_cast<int>(p))) continue;
      const flt_class& t = flt[p];
      const veh_class& d = veh[p];
      const double dx = b.position[0] - t.local_x, dy = b.position[1] - t.local_y, dz = b.position[2] - t.local_z;
      // The hit sphere's radius is 0.75 of the root of the summed squares: sizes 4, 4 and 2 give
      // 6, so 4.5, compared squared as 20.25.
      const double r2 = 0.5625 * (d.acf_size_x * d.acf_size_x + d.acf_size_y * d.acf_size_y + d.acf_size_z * d.acf_size_z);
      if (dx * dx + dy * dy + dz * dz < r2) {
        b.kind = 0;
        deto.deto_hit_acf(static_cast<int>(p));
      }
    }
  }
}

void wpn_class::laser_hits(int slot)
{
  if (fired == 0) return;
  const flt_class& f = flt[static_cast<std::size_t>(slot)];
  // The beam follows the aircraft's nose, not the weapon's own angles, and its length is the
  // range, so fractions along it run from 0 to 1.
  const float nose[3] = {0.0f, 0.0f, -las_range};
  float beam[3];
  wpn_to_parent(f.psi, f.theta, f.phi, nose, beam);
  for (std::size_t p = 0; p < flt.size() && p < veh.size(); ++p) {
    if (static_cast<int>(p) == slot || !wpn_visited_slot(static_cast<int>(p))) continue;
    const flt_class& t = flt[p];
    const float r = 0.2f * veh[p].acf_size_tot;
    const float rel_l[3] = {static_cast<float>(x - t.local_x), static_cast<float>(y - t.local_y),
                            static_cast<float>(z - t.local_z)};
    float o[3], d[3];
    // Start and direction are turned into the target's axes, where its hit box is a plain cube of
    // half-side r.
    wpn_to_body(t.psi, t.theta, t.phi, rel_l, o);
    wpn_to_body(t.psi, t.theta, t.phi, beam, d);
    float enter = -1e30f, leave = 1e30f;
    for (int i = 0; i < 3; ++i) {
      // A beam parallel to a pair of faces cannot cross them: outside the pair it misses for good,
      // inside it the axis sets no limit.
      if (std::fabs(d[i]) < 1e-12f) {
        if (o[i] < -r || o[i] > r) enter = 1e30f;
        continue;
      }
      // With r 2, a start at 100 and a step of -1000, the crossings are 0.102 and 0.098; the swap
      // makes 0.098 the entry.
      float a = (-r - o[i]) / d[i], b = (r - o[i]) / d[i];
      if (a > b) std::swap(a, b);
      enter = std::max(enter, a);
      leave = std::min(leave, b);
    }
    // A hit needs the three spans to overlap, the cube not wholly behind the start, and entry
    // before the beam ends. The loop goes on, so one beam can hit several aircraft.
    if (enter < leave && leave > 0.0f && enter < 1.0f) deto.deto_hit_acf(static_cast<int>(p));
  }
}
