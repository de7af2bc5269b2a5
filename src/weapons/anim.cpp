/*
 * Decides where the bird flock and the deer herd gather, and keeps that in step between networked
 * machines. Each frame, the machine that runs the flight model picks targets, and these go through
 * init_flock_lle, which stores the centre, creates animals when asked and sends a "FLOC" message.
 * A received message is checked and ends in the same method, marked so that it is not sent on. The
 * animals are then moved. Centres are kept as latitude and longitude, while the animals themselves
 * are in the local frame and have to be shifted with it.
 */
#include "weapons/anim.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "apt/apt_tables.h"
#include "fm/flt.h"
#include "net/inet.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "sim/stuf.h"
#include "sim/what.h"
#include "sim/xtim.h"
#include "utl/geoid.h"
#include "utl/le_bytes.h"
#include "weather/wxr_region.h"
#include "world/colr.h"
#include "world/yter.h"

anim_class anim;

namespace {

constexpr float spread_m[anim_kinds] = {50.0f, 5.0f};
constexpr int first_slot[anim_kinds] = {anim_first_bird, anim_first_deer};
constexpr int last_slot[anim_kinds] = {anim_last_bird, anim_last_deer};
constexpr float hold_s = 600.0f;
// After a creation, this many calls of send_floc carry a countdown above zero, which the receiver
// reads as an order to create. The repeats give a peer further chances when one message is lost.
constexpr int creation_countdown = 76;
constexpr int noise_stride = 316;  // whole part of the square root of the table size
constexpr float annoying_half_m = 1000.0f;

// Starts below any running time, so the first automatic centre is accepted. A hold moves it 600 s
// ahead.
float wait_here_until[anim_kinds] = {-1.0f, -1.0f};
int move_calls_to_make[anim_kinds] = {0, 0};
int send_cursor[anim_kinds] = {0, 0};
int old_loc_apt_wrl = -1;

float fresh_ratio() { return static_cast<float>(std::rand()) / 2147483648.0f; }

bool kind_ok(int kind) { return kind == anim_birds || kind == anim_deer; }

void send_floc(int kind, int source, int hold)
{
  unsigned char payload[anim_floc_size];
  // Packed before the countdown drops, so the first message after a creation carries the full 76.
  anim_pack_floc(kind, anim.flock_mode[kind], move_calls_to_make[kind], hold, payload);
  if (move_calls_to_make[kind] > 0) --move_calls_to_make[kind];
  if (source == 0) {
    int& i = send_cursor[kind];
    // Automatic sends go round the connections one per call. A call that lands on an index outside
    // the listed ones sends nothing but still uses up a countdown step. A local command goes to
    // its 40 connections at once.
    i = (i + 1) % inet_connections;
    if ((i >= 19 && i <= 38) || i == 62 || i == 63) inet.inet_send("FLOC", payload, anim_floc_size, i);
  } else {
    for (int c = 19; c <= 38; ++c) inet.inet_send("FLOC", payload, anim_floc_size, c);
    for (int c = 42; c <= 61; ++c) inet.inet_send("FLOC", payload, anim_floc_size, c);
  }
}

void slot_to_lle(int slot, double* lat, double* lon, double* ele)
{
  geoid.xyz_to_lle(anim.x[slot], anim.y[slot], anim.z[slot], *lon, *lat, *ele);
}

}  // namespace

bool anim_active()
{
  if (flt.empty()) return false;
  const flt_class& f = flt[0];
  return (stuf.draw_deer_birds != 0 && f.wxr.temperature_sealevel_c > 0.0f) ||
         f.broken(1, anim_bird_strike_failure, 0) != 0;
}

float anim_ratio(int i, int k)
{
  // Steps of 511, the number of slots, give each k its own run of the table: slot 0 with k 1
  // follows slot 510 with k 0. The wide type avoids overflow, and the absolute value keeps the
  // index from going negative with a negative seed.
  const long long idx = std::llabs(static_cast<long long>(wxr_region_master_reference.wxr_seed) + 511LL * k + i);
  return randrat[static_cast<std::size_t>(idx % randrat_size)];
}

// Blends the four table entries around the point: a at 2.25 takes row 2 at 0.75 and row 3 at 0.25.
// Slots start 100 entries apart, and negative inputs are mirrored.
float anim_noise(int i, float a, float b)
{
  a = std::fabs(a);
  b = std::fabs(b);
  const auto row = static_cast<std::uint32_t>(a), col = static_cast<std::uint32_t>(b);
  const float fr = a - static_cast<float>(row), fc = b - static_cast<float>(col);
  const auto L = [i](std::uint32_t r, std::uint32_t c) {
    return randrat[(noise_stride * r + 100u * static_cast<std::uint32_t>(i) + c) % randrat_size];
  };
  return (1.0f - fr) * ((1.0f - fc) * L(row, col) + fc * L(row, col + 1)) +
         fr * ((1.0f - fc) * L(row + 1, col) + fc * L(row + 1, col + 1));
}

// The centre is read from the record, so it must be stored before this is called. Narrowing to
// float costs under a metre: near longitude 120 one step is about 0.0000076 degrees.
void anim_pack_floc(int kind, int mode, int countdown, int hold, unsigned char out[anim_floc_size])
{
  const float v[7] = {static_cast<float>(kind),
                      static_cast<float>(anim.flock_lat[kind]),
                      static_cast<float>(anim.flock_lon[kind]),
                      static_cast<float>(anim.flock_ele[kind]),
                      static_cast<float>(mode),
                      static_cast<float>(countdown),
                      static_cast<float>(hold)};
  for (int k = 0; k < 7; ++k) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v[k], sizeof bits);
    UTL_put_le32(out + 4 * k, bits);
  }
}

bool anim_receive_floc(const unsigned char* payload, std::size_t length)
{
  if (payload == nullptr || length != anim_floc_size) {
    xer_write("A \"FLOC\" message of the wrong length was ignored.\n");
    return false;
  }
  float v[7];
  for (int k = 0; k < 7; ++k) {
    const std::uint32_t bits = UTL_get_le32(payload + 4 * k);
    std::memcpy(&v[k], &bits, sizeof bits);
  }
  // Has to precede the casts below, since converting a float that does not fit an int is
  // undefined.
  for (const float f : v)
    if (!std::isfinite(f) || std::fabs(f) > 1.0e7f) {
      xer_write("A \"FLOC\" message with a bad number was ignored.\n");
      return false;
    }
  const int kind = static_cast<int>(v[0]);
  if (!kind_ok(kind)) {
    xer_write("A \"FLOC\" message for an unknown kind of animal was ignored.\n");
    return false;
  }
  anim.init_flock_lle(kind, v[1], v[2], v[3], static_cast<int>(v[4]), v[5] > 0.5f ? 1 : 0, v[6] > 0.5f ? 1 : 0, 2);
  return true;
}

void anim_class::init_anim_xyz(int kind, int slot, float* ox, float* oy, float* oz) const
{
  float X0 = 0.0f, Y0 = 0.0f, Z0 = 0.0f;
  geoid.lle_to_xyz(flock_lon[kind], flock_lat[kind], flock_ele[kind], X0, Y0, Z0);
  // The same seed and centre give the same spot on each machine, so the animals' places need not
  // be sent.
  const float d = spread_m[kind] * anim_ratio(slot, 0);
  // The ratio stays below 1, so the whole degrees run from 0 to 360 here and from 0 to 45 for the
  // elevation. No spot lies below the centre.
  const auto a = static_cast<int>(361.0f * anim_ratio(slot, 1));
  const auto e = static_cast<int>(46.0f * anim_ratio(slot, 2));
  *ox = X0 + d * lookup_cos[a] * lookup_cos[e];
  *oy = Y0 + d * lookup_sin[e];
  *oz = Z0 + d * lookup_sin[a] * lookup_cos[e];
}

void anim_class::init_flock_lle(int kind, double lat, double lon, double ele, int mode, int make, int hold,
                                int source)
{
  if (!kind_ok(kind)) return;
  const float now = xtim.total_running_time;
  // During a hold, automatic calls leave the centre and the animals alone, while local commands
  // and received messages still get through. The mode below is updated either way.
  if (now > wait_here_until[kind] || source == 1 || source == 2) {
    flock_lat[kind] = lat;
    flock_lon[kind] = lon;
    flock_ele[kind] = ele;
    if (hold != 0) wait_here_until[kind] = now + hold_s;
    if (make != 0) {
      move_calls_to_make[kind] = creation_countdown;
      for (int i = first_slot[kind]; i <= last_slot[kind]; ++i) {
        init_anim_xyz(kind, i, &x[i], &y[i], &z[i]);
        flying[i] = 1;
        dead[i] = 0;
        phase[i] = fresh_ratio();
      }
    }
  }
  flock_mode[kind] = mode;
  // Received data is never sent on, which would make machines echo each other. Automatic calls
  // come each frame and are thinned to the frames in which the tick is set.
  if (source == 2 || (source == 0 && xtim.sim_tick[tick_0_1s] == 0)) return;
  send_floc(kind, source, hold);
}

bool find_an_annoying_place(int kind, double* lat, double* lon, double* ele)
{
  // Fails before writing the outputs, so callers that ignore the result keep the centre they
  // passed in.
  const int a = stg.current_apt;
  if (a < 0 || static_cast<std::size_t>(a) >= vec_apt.size() || vec_apt[static_cast<std::size_t>(a)].runways.empty())
    return false;
  const vec_apt_struct& apt = vec_apt[static_cast<std::size_t>(a)];
  const vec_rwy_struct& r = apt.runways.front();
  float x = 0.0f, y = 0.0f, z = 0.0f;
  geoid.lle_to_xyz(r.ctr_lon, r.ctr_lat, apt.elevation_mtr, x, y, z);
  const float r1 = fresh_ratio(), r2 = fresh_ratio(), r3 = fresh_ratio();
  x += -annoying_half_m + 2.0f * annoying_half_m * r1;
  z += -annoying_half_m + 2.0f * annoying_half_m * r2;
  y = yter.ret_ter_y_hs(x, z, kind == anim_birds ? yter_checker_birds : yter_checker_deer) +
      (kind == anim_birds ? 5.0f + 45.0f * r3 : 0.0f);
  geoid.xyz_to_lle(x, y, z, *lon, *lat, *ele);
  return true;
}

void anim_class::set_bird_target(int force)
{
  const float dt = xtim.frame_period;
  const float r1 = fresh_ratio(), r2 = fresh_ratio(), r3 = fresh_ratio();
  const flt_class& f = flt[0];
  const float dx = x[0] - static_cast<float>(f.local_x), dy = y[0] - static_cast<float>(f.local_y),
              dz = z[0] - static_cast<float>(f.local_z);
  const bool near = dx * dx + dy * dy + dz * dz < 500.0f * 500.0f && f.groundspeed > 10.0f;
  const float* light = colr.outside_light_level;
  const bool dark = light[0] + light[1] + light[2] < 0.75f;
  int mode = flock_mode[anim_birds];
  double lat = flock_lat[anim_birds], lon = flock_lon[anim_birds], ele = flock_ele[anim_birds];
  bool new_place = false;
  if (mode == 1) {
    // Comparing the frame time with a random share of 60 s makes the event come about once a
    // minute at any frame rate: at 0.02 s the chance is 1 in 3000.
    if (dark || dt > 60.0f * r2) {
      mode = 0;
      // Settling takes the lead bird's present position as the centre, so the flock comes down
      // where it is.
      slot_to_lle(0, &lat, &lon, &ele);
    }
    if (dt > 30.0f * r3 && !dark) new_place = true;
  } else if (mode == 0 && !dark) {
    if (dt > 30.0f * r1 || near) {
      mode = 1;
      if (fresh_ratio() < 0.5f) new_place = true;
    }
  }
  if (force != 0) new_place = true;
  if (new_place) {
    // A new centre comes with the settle mode, even when the flock was just startled into flight.
    mode = 0;
    find_an_annoying_place(anim_birds, &lat, &lon, &ele);
  }
  init_flock_lle(anim_birds, lat, lon, ele, mode, force, 0, 0);
}

void anim_class::set_deer_target(int force)
{
  const int lead = anim_first_deer;
  float tx = 0.0f, ty = 0.0f, tz = 0.0f;
  init_anim_xyz(anim_deer, lead, &tx, &ty, &tz);
  double lat = flock_lat[anim_deer], lon = flock_lon[anim_deer], ele = flock_ele[anim_deer];
  const float dx = tx - x[lead], dz = tz - z[lead];
  // A new centre is chosen once the lead deer is within 15 m of its own spot, with height ignored.
  // Until then the old centre is passed on unchanged.
  if (force != 0 || dx * dx + dz * dz < 15.0f * 15.0f) find_an_annoying_place(anim_deer, &lat, &lon, &ele);
  init_flock_lle(anim_deer, lat, lon, ele, flock_mode[anim_deer], force, 0, 0);
}

void anim_class::anim_per_frame()
{
  float t = xtim.zulu_time_sec;
  while (t > 1000.0f) t -= 1000.0f;
  while (t < 0.0f) t += 1000.0f;
  // Opens a cycle of 1000 s: the value climbs from 0 to 1 in the first 8 s, holds until 60, and is
  // back at 0 at 68. At 4 s and at 64 s it is 0.5. It is worked out before the activity test, so
  // it runs without animals too.
  const float gate = t < 30.0f ? 0.125f * t : 1.0f - 0.125f * (t - 60.0f);
  level_crossing_gate = gate < 0.0f ? 0.0f : (gate > 1.0f ? 1.0f : gate);
  if (!anim_active()) return;
  if (what.this_machine_runs_fm() != 0) {
    // A change of airport forces new centres and re-creates both kinds.
    const int force = stg.current_apt != old_loc_apt_wrl ? 1 : 0;
    old_loc_apt_wrl = stg.current_apt;
    set_bird_target(force);
    set_deer_target(force);
  }
  move_all_birds();
  move_all_deer();
}

void anim_class::anim_shift(const float q[4])
{
  for (int i = 0; i < anim_slots; ++i) geoid.shift_xyz_quat(q, &x[i], &y[i], &z[i], 0);
}
