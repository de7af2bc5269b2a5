#pragma once
// Clamped straight-line schedules, the rule every speed and ratio schedule
// of the flight model uses.

// y1 + (y2 - y1)(x - x1)/(x2 - x1), kept between y1 and y2; with x1 equal
// to x2 the two ends are equally right, so their mean is taken.
inline float fm_interp_clamped(float x, float x1, float y1, float x2, float y2)
{
  if (x1 == x2) return 0.5f * (y1 + y2);
  const float y = y1 + (y2 - y1) * (x - x1) / (x2 - x1);
  const float lo = y1 < y2 ? y1 : y2;
  const float hi = y1 < y2 ? y2 : y1;
  return y < lo ? lo : (y > hi ? hi : y);
}

inline float fm_clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// First-order lag: v moved the fraction k of the way to target.
inline float fm_lag(float v, float target, float k) { return (1.0f - k) * v + k * target; }

// v moved toward target by at most step (step >= 0).
inline float fm_move_toward(float v, float target, float step)
{
  if (v < target) return v + step < target ? v + step : target;
  if (v > target) return v - step > target ? v - step : target;
  return v;
}
