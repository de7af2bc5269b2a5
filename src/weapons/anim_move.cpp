// The steering laws of the birds and the deer, one frame at a time.
#include <cmath>

#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "weapons/anim.h"
#include "weapons/anim_maths.h"
#include "weapons/anim_strike.h"
#include "world/yter.h"

namespace {

// The two factors convert between the degrees in which headings, pitch and bank are kept and the
// radians that the maths library takes and returns.
constexpr float rad_to_deg = 57.29577951f;
constexpr float deg_to_rad = 0.017453293f;
constexpr float gravity = 9.79828f;
constexpr float pi = 3.14159265f;

// Truncates toward zero before wrapping, so the result runs from 0 to 359 and can index the sine
// and cosine tables: -10.7 becomes -10, then 350.
int whole_deg(float a) { return static_cast<int>(anim_wrap_360(static_cast<float>(static_cast<int>(a)))) % 360; }

// Turns by banking: the heading error dh sets a target bank, and the present bank and speed give a
// radius that sets how fast psi moves. At 8 m/s and 30 degrees of bank, R is 64 / (9.798 * 0.577),
// about 11.3 m, and the heading changes by about 40 degrees a second.
void fly(anim_class& a, int i, float dt, float dh, float dp)
{
  const float u = a.speed[i];
  const float lim = 45.0f + 15.0f * anim_ratio(i, 6);
  const float c = anim_limit((1.0f + 2.0f * anim_ratio(i, 5)) * dh, -lim, lim);
  float bank = a.phi[i];
  // A level bird would give a zero tangent and a division by zero. Keeping the sign keeps the
  // direction of the turn.
  if (bank > -0.01f && bank < 0.01f) bank = bank < 0.0f ? -0.01f : 0.01f;
  float R = u * u / (gravity * std::tan(bank * deg_to_rad));
  if (R > -1.0f && R < 1.0f) R = R < 0.0f ? -1.0f : 1.0f;
  const float target = c + 30.0f * (2.0f * anim_noise(i, 0.2f * a.z[i], 0.2f * a.x[i]) - 1.0f);
  const float db = anim_wrap_180(target - a.phi[i]);
  // Closes the share dt of the gap, a lag of about one second: 2 percent in a 0.02 s frame. The
  // turn below still uses u, the speed before this step.
  a.flap_amp[i] = (1.0f - dt) * a.flap_amp[i] + 30.0f * dt;
  a.speed[i] = (1.0f - dt) * a.speed[i] + dt * (6.0f + 2.0f * anim_ratio(i, 7));
  if (u != 0.0f) a.psi[i] = anim_wrap_360(a.psi[i] + 360.0f * dt / (2.0f * pi * R / u));
  a.theta[i] = anim_wrap_180(a.theta[i] + dp * dt);
  a.phi[i] = anim_wrap_180(a.phi[i] + db * dt);
}

void walk(anim_class& a, int i, float dt, float dh)
{
  a.flap_amp[i] = (1.0f - dt) * a.flap_amp[i] + 5.0f * dt;
  a.speed[i] = (1.0f - dt) * a.speed[i] + dt * (0.2f + 0.1f * anim_ratio(i, 3));
  a.psi[i] = anim_wrap_360(a.psi[i] + (0.1f + 0.2f * anim_ratio(i, 4)) * dh * dt);
  // Pitch and roll are set outright from noise read at the bird's position, not added up over
  // time.
  a.theta[i] = 4.0f * (2.0f * anim_noise(i, 8.0f * a.z[i], 8.0f * a.x[i]) - 1.0f);
  a.phi[i] = 16.0f * (2.0f * anim_noise(i, 10.0f * a.z[i], 10.0f * a.x[i]) - 1.0f);
}

}  // namespace

void anim_class::move_all_birds()
{
  // Comes before the loop because the onset may place the flock anew.
  const anim_strike_call strike = anim_strike_onset();
  const float dt = xtim.frame_period;
  const int mode = flock_mode[anim_birds];
  for (int i = anim_first_bird; i <= anim_last_bird; ++i) {
    if (dead[i] != 0) continue;
    float tx = 0.0f, ty = 0.0f, tz = 0.0f;
    init_anim_xyz(anim_birds, i, &tx, &ty, &tz);
    const float floor = yter.ret_ter_y_hs(x[i], z[i], yter_checker_birds) + 0.2f;
    float dy = ty - y[i];
    if (mode == 1 && flying[i] == 0) flying[i] = 1;
    // Aiming 5 m under the floor keeps a landing bird descending: at the floor dy is still -5,
    // which asks for 10 degrees nose down, so it passes through and is switched to walking below.
    if (mode == 0 && flying[i] != 0) dy = floor - 5.0f - y[i];
    const float dh = anim_wrap_180(std::atan2(tx - x[i], -(tz - z[i])) * rad_to_deg - psi[i]);
    const float dp = anim_wrap_180(anim_limit(2.0f * dy, -30.0f, 30.0f) - theta[i]);
    if (flying[i] == 0)
      walk(*this, i, dt, dh);
    else
      fly(*this, i, dt, dh, dp);
    const float v = speed[i];
    const int n = whole_deg(psi[i]);
    const int p = whole_deg(360.0f + theta[i]);
    x[i] += v * lookup_sin[n] * lookup_cos[p] * dt;
    y[i] += v * lookup_sin[p] * dt;
    z[i] -= v * lookup_cos[n] * lookup_cos[p] * dt;
    if (y[i] < floor) flying[i] = 0;
    if (flying[i] == 0) y[i] = floor;
    anim_strike_test(strike, i);
  }
}

void anim_class::move_all_deer()
{
  const float dt = xtim.frame_period;
  const float t = xtim.zulu_time_sec;
  for (int i = anim_first_deer; i <= anim_last_deer; ++i) {
    if (dead[i] != 0) continue;
    float tx = 0.0f, ty = 0.0f, tz = 0.0f;
    init_anim_xyz(anim_deer, i, &tx, &ty, &tz);
    const float b = std::atan2(tx - x[i], -(tz - z[i])) * rad_to_deg;
    const float w = 30.0f * (2.0f * anim_noise(i, 0.05f * t, 0.05f * t) - 1.0f);
    const float turn = anim_limit(anim_wrap_180(b + w - psi[i]), -10.0f, 10.0f);
    // The same g scales gait and ground speed, so one phase cycle covers 8.5 / 1.2, about 7.1 m,
    // at every pace.
    const float g = (0.85f + 0.3f * anim_ratio(i, 1)) * (1.0f + 0.15f * (2.0f * anim_noise(i, 0.1f * t, 0.1f * t) - 1.0f));
    phase[i] += 1.2f * g * dt;
    while (phase[i] > 1.0f) phase[i] -= 1.0f;
    while (phase[i] < 0.0f) phase[i] += 1.0f;
    speed[i] = 8.5f * g;
    psi[i] = anim_wrap_360(psi[i] + (0.5f + anim_ratio(i, 2)) * turn * dt);
    theta[i] = phi[i] = 0.0f;
    const int n = whole_deg(psi[i]);
    x[i] += speed[i] * lookup_sin[n] * dt;
    z[i] -= speed[i] * lookup_cos[n] * dt;
    y[i] = yter.ret_ter_y_hs(x[i], z[i], yter_checker_deer);
  }
}
