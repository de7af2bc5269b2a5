#pragma once
// Angle wrapping and limits shared by the animals' steering steps.
inline float anim_wrap_180(float a)
{
  while (a > 180.0f) a -= 360.0f;
  while (a < -180.0f) a += 360.0f;
  return a;
}

inline float anim_wrap_360(float a)
{
  while (a >= 360.0f) a -= 360.0f;
  while (a < 0.0f) a += 360.0f;
  return a;
}

inline float anim_limit(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
