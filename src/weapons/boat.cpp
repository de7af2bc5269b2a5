/*
 * Moves the ships and balloons once per frame through boat_per_frame. Ships sail on their heading,
 * turn away from land or the region's edge, and then rock with the waves at the user's aircraft.
 * The navaids are moved after the ships so that they follow the new positions, and the balloons
 * drift last. Positions live in the shared boat array, which the drawing, deck and navaid code
 * also reads. With boats switched off or on another planet, the navaids are parked and nothing
 * moves.
 */
#include "weapons/boat.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fm/flt.h"
#include "obj/obj_library.h"
#include "shell/shell_globals.h"
#include "sim/stuf.h"
#include "sim/what.h"
#include "sim/xtim.h"
#include "utl/geoid.h"
#include "world/yter.h"

std::array<boat_class, boat_count> boat{};

const char* const boat_class::object_path[boat_count] = {
    "lib/ships/Nimitz.obj", "lib/ships/Perry.obj", "lib/ships/SailBoat.obj", "", "", "", "", "", "", "", "", "", "",
    "lib/dynamic/balloon1.obj", "lib/dynamic/balloon2.obj", "lib/dynamic/balloon3.obj", "lib/dynamic/balloon4.obj",
    "lib/ships/OilRig.obj", "lib/ships/OilPlatform.obj",
};

namespace {

constexpr float deg = 0.017453293f;
constexpr float edge_margin_m = 2500.0f;
constexpr float lookout_margin_m = 6000.0f;
// Probes run from the ship's own position out to 2900 m.
constexpr int lookout_probes = 30;
constexpr float lookout_step_m = 100.0f;
constexpr int first_checker = 7;  // five per ship: height, then east, west, north, south

constexpr std::int32_t ship_flags = 34, small_flags = 2;
constexpr float balloon_ring_m = 5556.0f;
constexpr float balloon_height_m = 100.0f;
constexpr float balloon_jump_m = 10.0f;

}  // namespace

// Loads the objects once; a missing one turns the ships off with a warning.
bool boat_class::boats_ready()
{
  static int inited = 0;
  static bool ok = true;
  if (inited != 0) return ok;
  // Set before loading, so a failed load is not tried again and later calls return the stored
  // result.
  inited = 1;
  for (int i = 0; i < boat_count; ++i) {
    const std::string path = boat_class::object_path[i];
    if (path.empty() || boat_class::obj[i] != nullptr) continue;
    const bool small = i == boat_first_sail || (i >= boat_first_balloon && i < boat_oil_rig);
    boat_class::obj[i] = build_obs_lib(path, 0, small ? small_flags : ship_flags);
    // Testing ok limits the warning to the first missing object, while the loop goes on loading
    // the rest.
    if (boat_class::obj[i] == nullptr && ok) {
      xer_write("Could not open object! " + path + " is missing, so there are no ships.\n");
      ok = false;
    }
  }
  return ok;
}

namespace {

float ship_speed(int i) { return i == boat_carrier ? 15.0f : (i == boat_frigate ? 10.0f : 5.0f); }

// Amplitudes are degrees per unit of wave amplitude and frequencies are radians per second, so the
// carrier's 0.4 is a pitch period of about 15.7 s.
struct rocking {
  float pitch_amp, pitch_freq, roll_amp, roll_freq;
};
rocking rocking_of(int i)
{
  if (i == boat_carrier) return {0.5f, 0.4f, 1.5f, 0.6f};
  if (i == boat_frigate) return {1.5f, 1.0f, 3.0f, 1.2f};
  return {4.0f, 1.4f, 4.0f, 1.6f};
}

bool dry_ahead(float x, float z, float dx, float dz, int checker)
{
  for (int k = 0; k < lookout_probes; ++k) {
    const float d = lookout_step_m * static_cast<float>(k);
    if (yter.terrain_is_wet(x + dx * d, z + dz * d, checker) == 0) return true;
  }
  return false;
}

// Moves the ship first, then looks for land in four directions from the new position and turns
// right while the heading points toward a blocked side.
void sail(boat_class& b, int i, float dt)
{
  const float s = ship_speed(i);
  b.vx = s * std::sin(b.psi * deg);
  b.vy = 0.0f;
  b.vz = -s * std::cos(b.psi * deg);
  b.x += b.vx * dt;
  b.z += b.vz * dt;
  // Each ship has its own five terrain checkers: slot 2 uses 17 for height and 18 to 21 for the
  // four lookouts.
  const int c = first_checker + 5 * i;
  const bool east = dry_ahead(b.x, b.z, 1.0f, 0.0f, c + 1) || b.x > geoid.x_max - lookout_margin_m;
  const bool west = dry_ahead(b.x, b.z, -1.0f, 0.0f, c + 2) || b.x < geoid.x_min + lookout_margin_m;
  const bool north = dry_ahead(b.x, b.z, 0.0f, -1.0f, c + 3) || b.z < geoid.z_min + lookout_margin_m;
  const bool south = dry_ahead(b.x, b.z, 0.0f, 1.0f, c + 4) || b.z > geoid.z_max - lookout_margin_m;
  const float p = b.psi;
  // The half circles include their ends, so a ship heading east with land to the east turns until
  // it is past 180.
  const bool turn = (west && p >= 180.0f && p <= 360.0f) || (north && (p >= 270.0f || p <= 90.0f)) ||
                    (east && p >= 0.0f && p <= 180.0f) || (south && p >= 90.0f && p <= 270.0f);
  // Gives 0.2 degrees a second per m/s, kept in radians: the carrier turns at 3 degrees a second,
  // on a radius of about 286 m.
  b.turn_rate = turn ? 0.2f * s * deg : 0.0f;
  b.psi += b.turn_rate / deg * dt;
  while (b.psi < 0.0f) b.psi += 360.0f;
  while (b.psi > 360.0f) b.psi -= 360.0f;
  b.y = yter.ret_ter_y_hs(b.x, b.z, c);
}

// Balloons drift with the wind at the user's aircraft and hold 100 m over
// the ground; one that drifts out of sight comes back on the 3-mile circle.
void drift_balloons(float dt)
{
  const flt_class& f = flt[0];
  const float ax = static_cast<float>(f.local_x), az = static_cast<float>(f.local_z);
  const bool master = what.this_machine_runs_fm() != 0;
  for (int k = 0; k < boat_oil_rig - boat_first_balloon; ++k) {
    boat_class& b = boat[static_cast<std::size_t>(boat_first_balloon + k)];
    b.x += f.wind.wind_now_x_msc * dt;
    b.z += f.wind.wind_now_z_msc * dt;
    // Only the machine that runs the flight model draws a new random place.
    if (master && std::hypot(b.x - ax, b.z - az) > balloon_ring_m) {
      const float bearing = static_cast<float>(std::rand()) * 4.656613e-10f * 360.0f * deg;
      b.x = ax + balloon_ring_m * std::sin(bearing);
      b.z = az - balloon_ring_m * std::cos(bearing);
    }
    const float target = yter.ret_ter_y_hs(b.x, b.z, yter_checker_balloon + 5 * k) + balloon_height_m;
    // A gap over 10 m, as after a jump to the circle, is closed at once; smaller ones are eased.
    // From 245 m toward 250 m, a 0.02 s frame gives 245.1 m.
    b.y = std::fabs(target - b.y) > balloon_jump_m ? target : b.y * (1.0f - dt) + target * dt;
  }
}

}  // namespace

void boat_class::boat_per_frame()
{
  if (geoid.planet != 0 || stuf.draw_boats == 0) {
    boat_park_navaids();
    return;
  }
  if (!boats_ready()) return;
  const float dt = xtim.frame_period;
  const float t = xtim.zulu_time_sec;
  // While paused the ships and balloons hold still, but the navaids are still updated.
  const bool running = xtim.sim_speed != 0.0f && dt > 0.0f;
  for (int i = boat_carrier; running && i <= boat_last_sail; ++i) {
    boat_class& b = boat[static_cast<std::size_t>(i)];
    // A ship this close to the edge is left alone until boat_place_on_water moves it; near_edge
    // there uses the same margin, so keep the two equal.
    if (b.x < geoid.x_min + edge_margin_m || b.x > geoid.x_max - edge_margin_m || b.z < geoid.z_min + edge_margin_m ||
        b.z > geoid.z_max - edge_margin_m)
      continue;
    sail(b, i, dt);
    const float waves = flt.empty() ? 0.0f : flt[0].wxr.wave_amplitude;
    const rocking r = rocking_of(i);
    b.theta = r.pitch_amp * waves * std::sin(r.pitch_freq * t);
    b.phi = r.roll_amp * waves * std::sin(r.roll_freq * t);
    // The rates are the time derivatives of the angles above, converted to radians per second;
    // change them together. With a wave amplitude of 1 the carrier's roll rate peaks at 0.9
    // degrees a second.
    b.roll_rate = r.roll_freq * r.roll_amp * waves * std::cos(r.roll_freq * t) * deg;
    b.pitch_rate = r.pitch_freq * r.pitch_amp * waves * std::cos(r.pitch_freq * t) * deg;
  }
  boat_move_navaids();
  if (running && !flt.empty() && boat_balloon_weather()) drift_balloons(dt);
}

// Applies roll, then pitch, then heading; another order gives another result. At heading 90 and
// level, a point 10 m forward, (0, 0, -10), becomes (10, 0, 0), due east. The input is read in
// full before the output is written, so both may be the same array.
void boat_body_to_local(float phi, float theta, float psi, const float in[3], float out[3])
{
  const float sf = std::sin(phi * deg), cf = std::cos(phi * deg);
  const float st = std::sin(theta * deg), ct = std::cos(theta * deg);
  const float sp = std::sin(psi * deg), cp = std::cos(psi * deg);
  const float x1 = in[0] * cf + in[1] * sf, y1 = in[1] * cf - in[0] * sf, z1 = in[2];
  const float y2 = y1 * ct - z1 * st, z2 = z1 * ct + y1 * st, x2 = x1;
  out[0] = x2 * cp - z2 * sp;
  out[1] = y2;
  out[2] = x2 * sp + z2 * cp;
}
