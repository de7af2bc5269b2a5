/*
 * Refers a camera attitude, given in the local flat frame, to the vertical at the camera's own
 * place on the globe, and recolours colours for night vision. The attitude goes through
 * quaternions: one for the camera, one for the turn between the two frames, then their product is
 * read back as angles. Nothing is stored between calls; the inputs besides the arguments are the
 * geoid's reference point and the night vision switch.
 */
#include <algorithm>
#include <cmath>

#include "sky/dome.h"
#include "utl/geoid.h"
#include "world/colr.h"

namespace {

constexpr double deg = 57.295776;

// The range must span at least 360 degrees, or the two loops could leave a value outside it. Both
// ends are kept as they are; 190 in -180 to 180 becomes -170.
double wrap(double v, double lo, double hi)
{
  while (v < lo) v += 360.0;
  while (v > hi) v -= 360.0;
  return v;
}

}  // namespace

void sky_night_colour(float rgb[3])
{
  if (!colr.night_vision_on) return;
  // All brightness goes to green: 0.2, 0.3, 0.1 becomes 0.6. Black is raised to 0.01.
  const float c = std::clamp(rgb[0] + rgb[1] + rgb[2], 0.01f, 1.0f);
  rgb[0] = 0.0f, rgb[1] = c, rgb[2] = 0.0f;
}

void calc_reffd_view_angle(float x, float y, float z, float heading, float pitch, float roll, float& latitude,
                           float& heading_out, float& pitch_out, float& roll_out)
{
  const double R = geoid.radius, S = geoid.sin_lat, C = geoid.cos_lat;
  const double lon0 = geoid.lon_rad * deg, lat0 = geoid.lat_rad * deg;
  // Camera position from the planet's centre, u outward in the equator plane and w along the axis.
  // At the local origin they are C * R and -S * R, which gives back the reference latitude.
  const double u = C * R + z * S + y * C;
  const double w = (z * C - y * S) - S * R;
  const double len = std::sqrt(w * w + u * u + double(x) * x);
  const double lat = len > 0.0 ? std::asin(std::clamp(-w / len, -1.0, 1.0)) * deg : 0.0;
  const double lon = wrap(std::atan2(double(x), u) * deg + lon0, -180.0, 180.0);

  const double A = pitch / 2.0 / deg, B = heading / 2.0 / deg, Cr = roll / 2.0 / deg;
  const double q1[4] = {std::cos(A) * std::cos(B) * std::cos(Cr) + std::sin(A) * std::sin(B) * std::sin(Cr),
                        std::cos(A) * std::sin(Cr) * std::cos(B) - std::sin(A) * std::cos(Cr) * std::sin(B),
                        std::cos(A) * std::sin(Cr) * std::sin(B) + std::sin(A) * std::cos(Cr) * std::cos(B),
                        std::cos(A) * std::cos(Cr) * std::sin(B) - std::sin(A) * std::sin(Cr) * std::cos(B)};
  // At the reference point D is 0 and E equals G, so q2 is the identity and the attitude passes
  // through unchanged.
  const double D = (lon0 - lon) / 2.0 / deg, E = lat / 2.0 / deg, G = lat0 / 2.0 / deg;
  const double q2[4] = {std::cos(D) * std::cos(E - G), std::sin(D) * std::cos(E + G), std::cos(D) * std::sin(E - G),
                        -std::sin(D) * std::sin(E + G)};
  double q[4] = {q2[0] * q1[0] - q2[1] * q1[1] - q2[2] * q1[2] - q2[3] * q1[3],
                 q2[0] * q1[1] + q2[1] * q1[0] + q2[2] * q1[3] - q2[3] * q1[2],
                 q2[0] * q1[2] - q2[1] * q1[3] + q2[2] * q1[0] + q2[3] * q1[1],
                 q2[0] * q1[3] + q2[1] * q1[2] - q2[2] * q1[1] + q2[3] * q1[0]};
  const double n2 = q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3];
  // Caps the scale at about 3.16, so a degenerate product cannot divide by zero.
  const double k = n2 > 0.1 ? std::sqrt(1.0 / n2) : std::sqrt(10.0);
  for (double& v : q) v *= k;
  const double qw = q[0], qx = q[1], qy = q[2], qz = q[3];
  latitude = static_cast<float>(lat);
  heading_out = static_cast<float>(
      wrap(std::atan2(2.0 * (qx * qy + qw * qz), qw * qw + qx * qx - qy * qy - qz * qz) * deg, 0.0, 360.0));
  pitch_out = static_cast<float>(wrap(-std::asin(std::clamp(2.0 * (qx * qz - qw * qy), -1.0, 1.0)) * deg, -180.0, 180.0));
  roll_out = static_cast<float>(
      wrap(std::atan2(2.0 * (qy * qz + qw * qx), qz * qz + qw * qw - qx * qx - qy * qy) * deg, -180.0, 180.0));
}
