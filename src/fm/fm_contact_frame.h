#pragma once
// Turning vectors between the aircraft's body axes and the local frame with
// the sines and cosines the flight state keeps: roll, then pitch, then
// heading. Contact and float forces use both directions.
#include <cmath>

#include "fm/flt.h"

struct fm_vec3 {
  float x = 0.0f, y = 0.0f, z = 0.0f;
};

inline fm_vec3 fm_body_to_local(const flt_class& f, float bx, float by, float bz)
{
  const float a = bx * f.cr + by * f.sr;
  const float b = by * f.cr - bx * f.sr;
  const float c = bz * f.cp + b * f.sp;
  const float d = b * f.cp - bz * f.sp;
  return {a * f.ch - c * f.sh, d, a * f.sh + c * f.ch};
}

inline fm_vec3 fm_local_to_body(const flt_class& f, float X, float Y, float Z)
{
  const float a = X * f.ch + Z * f.sh;
  const float c = Z * f.ch - X * f.sh;
  const float b = Y * f.cp + c * f.sp;
  return {a * f.cr - b * f.sr, a * f.sr + b * f.cr, c * f.cp - Y * f.sp};
}

// Lift, drag and side force of the air's axes, at angle of attack a and
// sideslip b (radians), as body-axis side, normal and axial force.
inline fm_vec3 fm_wind_to_body(float lift, float drag, float side, float a, float b)
{
  const float sa = std::sin(a), ca = std::cos(a), sb = std::sin(b), cb = std::cos(b);
  return {drag * sb + side * cb, lift * ca + drag * sa, cb * (drag * ca - lift * sa) - sb * side};
}
