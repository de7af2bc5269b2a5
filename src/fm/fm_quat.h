#pragma once
// Attitude quaternions (q0 scalar, then x, y, z) and Euler angles in
// degrees: heading psi about the vertical, pitch theta, roll phi.
#include <algorithm>
#include <cmath>

inline constexpr float fm_deg_to_rad = 0.017453294f;
inline constexpr float fm_rad_to_deg = 57.2957764f;

// The rotation of half angles (radians) of roll f, pitch t and heading h.
inline void fm_quat_from_half_angles(float f, float t, float h, float out[4])
{
  const float cf = std::cos(f), sf = std::sin(f);
  const float ct = std::cos(t), st = std::sin(t);
  const float ch = std::cos(h), sh = std::sin(h);
  out[0] = cf * ct * ch + sf * st * sh;
  out[1] = sf * ct * ch - cf * st * sh;
  out[2] = cf * st * ch + sf * ct * sh;
  out[3] = cf * ct * sh - sf * st * ch;
}

// The quaternion of an attitude given in degrees.
inline void fm_quat_from_euler(float psi_deg, float theta_deg, float phi_deg, float out[4])
{
  fm_quat_from_half_angles(0.5f * phi_deg * fm_deg_to_rad, 0.5f * theta_deg * fm_deg_to_rad,
                           0.5f * psi_deg * fm_deg_to_rad, out);
}

// out = a (x) b, the Hamilton product; out may alias neither input.
inline void fm_quat_mul(const float a[4], const float b[4], float out[4])
{
  out[0] = a[0] * b[0] - a[1] * b[1] - a[2] * b[2] - a[3] * b[3];
  out[1] = a[0] * b[1] + a[1] * b[0] + a[2] * b[3] - a[3] * b[2];
  out[2] = a[0] * b[2] - a[1] * b[3] + a[2] * b[0] + a[3] * b[1];
  out[3] = a[0] * b[3] + a[1] * b[2] - a[2] * b[1] + a[3] * b[0];
}

// Back to unit length; a quaternion that has collapsed towards zero is
// blown up by a fixed factor instead of divided by almost nothing.
inline void fm_quat_normalise(float q[4])
{
  const float n2 = q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3];
  const float k = n2 > 0.1f ? std::sqrt(1.0f / n2) : std::sqrt(9.9999998f);
  for (int i = 0; i < 4; ++i) q[i] *= k;
}

// q turned through one step of the body rates p, q_rate and r (rad/s)
// over dt seconds, composed in body axes, then back to unit length.
inline void fm_quat_step_rates(float q[4], float p, float q_rate, float r, float dt)
{
  const float half = dt * fm_rad_to_deg * fm_deg_to_rad * 0.5f;
  float delta[4];
  fm_quat_from_half_angles(p * half, q_rate * half, r * half, delta);
  const float q_was[4] = {q[0], q[1], q[2], q[3]};
  fm_quat_mul(q_was, delta, q);
  fm_quat_normalise(q);
}

// Non-finite angles pass through unchanged (a loop would never end on them).
inline float fm_wrap_360(float a)
{
  if (!std::isfinite(a)) return a;
  a = std::fmod(a, 360.0f);
  if (a < 0.0f) a += 360.0f;
  return a >= 360.0f ? 0.0f : a;
}

inline float fm_wrap_180(float a)
{
  if (!std::isfinite(a)) return a;
  if (a >= -180.0f && a <= 180.0f) return a;
  return fm_wrap_360(a + 180.0f) - 180.0f;
}

// Heading wrapped into 0..360, pitch and roll into -180..180.
inline void fm_euler_from_quat(const float q[4], float* psi, float* theta, float* phi)
{
  const float q00 = q[0] * q[0], q11 = q[1] * q[1], q22 = q[2] * q[2], q33 = q[3] * q[3];
  *psi = fm_wrap_360(std::atan2(2.0f * (q[0] * q[3] + q[1] * q[2]), q00 + q11 - q22 - q33) * fm_rad_to_deg);
  *theta = fm_wrap_180(std::asin(std::clamp(2.0f * (q[0] * q[2] - q[1] * q[3]), -1.0f, 1.0f)) * fm_rad_to_deg);
  *phi = fm_wrap_180(std::atan2(2.0f * (q[0] * q[1] + q[2] * q[3]), q00 - q11 - q22 + q33) * fm_rad_to_deg);
}
