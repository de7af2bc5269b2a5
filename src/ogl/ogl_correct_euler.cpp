/*
 * Builds axes lying on the surface from the heading and the normal, then reads pitch and roll off
 * their vertical parts.
 */
#include "ogl/ogl_correct_euler.h"

#include <algorithm>
#include <cmath>

namespace {

// Single precision on purpose: placed scenery must land on the same
// attitude wherever it is computed.
constexpr double deg_to_rad = 0.017453292519943295;
constexpr float rad_to_deg = 57.29578f;

void cross(const float a[3], const float b[3], float out[3])
{
  out[0] = a[1] * b[2] - a[2] * b[1];
  out[1] = a[2] * b[0] - a[0] * b[2];
  out[2] = a[0] * b[1] - a[1] * b[0];
}

float unit_y(const float v[3])
{
  const float len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  return len > 0.0f ? v[1] / len : v[1];
}

}  // namespace

void correct_euler(float heading, float& pitch, float& roll, const float* normal)
{
  const float rad = static_cast<float>(heading * deg_to_rad);
  const float s = std::sin(rad);
  const float c = std::cos(rad);
  const float right[3] = {c, 0.0f, s};
  float back[3];
  cross(right, normal, back);
  float side[3];
  cross(normal, back, side);
  const float p = -unit_y(back);
  // p is the sine of the pitch and k its cosine. Heading 0 with normal (0.5, 0.866, 0) gives p 0
  // and k 1; side has a unit y of -0.5, so roll is atan2(0.5, 0.866), 30 degrees.
  const float k = std::sqrt(std::clamp(1.0f - p * p, 0.0f, 1.0f));
  pitch = std::atan2(p, k) * rad_to_deg;
  roll = (k != 0.0f) ? std::atan2(-unit_y(side) / k, normal[1] / k) * rad_to_deg : 0.0f;
}
