/*
 * Projects degree coordinates into the flat local frame, thins cubic Bezier segments to the points
 * that matter, and works out strip joints. Builders convert their windings first, then feed each
 * segment's four control points to one of the two InterpCurve functions, which share a single
 * recursive routine. That routine tests a point against its two neighbours and descends into both
 * halves only when it keeps the point. The limits come from tunables and the detail level, and no
 * state is kept between calls.
 */
#include "scenery/apt_bezier.h"

#include <algorithm>
#include <cmath>

#include "render/reno.h"
#include "tiles/ren_degree.h"
#include "utl/geoid.h"
#include "world/yter.h"

UTL_stat g_recurse_level("airport/recurse_depth", stat_control, 12.0f);
UTL_stat g_max_error("airport/max_error", stat_control, 1.0f);
UTL_stat g_min_error("airport/min_error", stat_control, 0.05f);
UTL_stat g_max_straight_line("airport/taxi_straight_line_split", stat_control, 512.0f);

namespace {

constexpr float deg_to_rad_f = 0.017453294f;

float cubic(float p0, float p1, float p2, float p3, float u)
{
  // Exact comparison works here because the sampling steps are powers of two: the first call, at u
  // 0.5 with step 0.5, lands on exactly 0 and 1.
  if (u == 0.0f) return p0;
  if (u == 1.0f) return p3;
  const float v = 1.0f - u;
  return v * v * v * p0 + 3.0f * v * v * u * p1 + 3.0f * v * u * u * p2 + u * u * u * p3;
}

struct curve {
  float x[4], z[4], s[4], t[4];
  bool st;
  bool chord_rule;
  float max_err2, min_err2, turn_cos;
  int max_depth;
  std::vector<float>* out;

  // Tests the point at u against those at u - h and u + h, with h = 1 / 2^depth. Returning 0 drops
  // the point and both halves unexamined. Recursing left, appending, then recursing right keeps
  // the output in increasing u.
  int run(int depth, float u)
  {
    // Capping at 30 keeps the shift within a 32-bit int.
    const float h = 1.0f / static_cast<float>(1 << std::min(depth, 30));
    const float px = cubic(x[0], x[1], x[2], x[3], u), pz = cubic(z[0], z[1], z[2], z[3], u);
    const float ax = cubic(x[0], x[1], x[2], x[3], u - h), az = cubic(z[0], z[1], z[2], z[3], u - h);
    const float cx = cubic(x[0], x[1], x[2], x[3], u + h), cz = cubic(z[0], z[1], z[2], z[3], u + h);
    // Coinciding points would make the chord or a leg zero and divide by zero below.
    if ((px == ax && pz == az) || (px == cx && pz == cz) || (ax == cx && az == cz)) return 0;
    const float acx = cx - ax, acz = cz - az;
    const float chord2 = acx * acx + acz * acz;
    const float split = g_max_straight_line.value;
    // A chord over the split length skips the tests, so its point is kept even on a straight line.
    if (!(chord_rule && chord2 > split * split)) {
      const float cross = acx * (pz - az) - acz * (px - ax);
      // Squared distance of the point from the chord: for (0,0) to (10,0) and the point (5,0.5),
      // cross is 5 and d2 is 25 / 100 = 0.25.
      const float d2 = cross * cross / chord2;
      if (d2 < max_err2) {
        if (d2 <= min_err2) return 0;
        const float ux = px - ax, uz = pz - az, vx = cx - px, vz = cz - pz;
        const float lu = std::sqrt(ux * ux + uz * uz), lv = std::sqrt(vx * vx + vz * vz);
        // A larger cosine is a gentler turn. The point above gives 0.980, below cos 10° = 0.985,
        // so it is kept.
        if ((ux * vx + uz * vz) / (lu * lv) >= turn_cos) return 0;
      }
    }
    int n = 1;
    // At the deepest level the point itself still counts; starting at depth 1 with a limit of 3
    // gives at most 1 + 2 + 4 = 7 points.
    if (depth < max_depth) n += run(depth + 1, u - h / 2.0f);
    if (out) {
      out->push_back(px);
      out->push_back(pz);
      if (st) {
        out->push_back(cubic(s[0], s[1], s[2], s[3], u));
        out->push_back(cubic(t[0], t[1], t[2], t[3], u));
      }
    }
    if (depth < max_depth) n += run(depth + 1, u + h / 2.0f);
    return n;
  }
};

}  // namespace

float REN_bezier_turn_limit()
{
  const int level = std::clamp(reno.draw_detail_apt_03, 0, 3);
  return std::cos(kMaxTurn[level] * deg_to_rad_f);
}

bezier_limits REN_bezier_limits(float turn_cos)
{
  // Distances are squared because run compares squares.
  return {static_cast<int>(g_recurse_level.value), g_max_error.value * g_max_error.value,
          g_min_error.value * g_min_error.value, turn_cos};
}

// Lists are appended to out, one per winding. With a tile its own frame is used and frame may be
// null; otherwise frame is required.
void ConvertWindingXZ(const std::vector<std::vector<double>>& windings, std::vector<std::vector<float>>& out,
                      int extra, const REN_degree* tile, const UTL_geoid* frame, int probe_tag)
{
  const UTL_geoid& g = tile ? tile->frame : *frame;
  const double R = g.radius;
  const double lon0 = g.lon_rad, s0 = g.sin_lat, c0 = g.cos_lat;
  const std::size_t step = static_cast<std::size_t>(2 + std::max(extra, 0));
  auto convert = [&](double lon, double lat, double h, float& x, float& z) {
    const double l = lon * (M_PI / 180.0) - lon0, p = lat * (M_PI / 180.0), r = R + h;
    x = static_cast<float>(r * std::cos(p) * std::sin(l));
    const double a = r * std::cos(p) * std::cos(l) - R * c0, b = R * s0 - r * std::sin(p);
    // The terms in R alone cancel, so the frame's origin maps to (0, 0); x grows eastward and z
    // southward. The work stays in double until here because nearly equal values of Earth-radius
    // size are subtracted.
    z = static_cast<float>(a * s0 + b * c0);
  };
  double h = 0.0;
  if (tile && !windings.empty() && windings[0].size() >= 2) {
    float x, z;
    convert(windings[0][0], windings[0][1], 0.0, x, z);
    const double y = yter.degree_ret_ter_y_hs(tile, x, z, probe_tag);
    // Height above the sphere whose centre lies at (0, -R, 0). This one value serves all windings,
    // so they keep their shape relative to each other.
    h = std::sqrt(static_cast<double>(x) * x + (y + R) * (y + R) + static_cast<double>(z) * z) - R;
  }
  for (const std::vector<double>& w : windings) {
    std::vector<float>& o = out.emplace_back();
    o.reserve(w.size());
    // An incomplete last point is dropped.
    for (std::size_t k = 0; k + step <= w.size(); k += step) {
      float x, z;
      convert(w[k], w[k + 1], h, x, z);
      o.push_back(x);
      o.push_back(z);
      for (std::size_t e = 2; e < step; ++e) o.push_back(static_cast<float>(w[k + e]));
    }
  }
}

int InterpCurve(float x0, float x1, float x2, float x3, float z0, float z1, float z2, float z3, int depth,
                int max_depth, float t, float max_err2, float min_err2, float turn_cos, std::vector<float>* out)
{
  // Here t is the curve parameter to start from, not a texture coordinate; 0.5 at depth 1 covers
  // the whole segment.
  curve c{{x0, x1, x2, x3}, {z0, z1, z2, z3}, {}, {}, false, true, max_err2, min_err2, turn_cos, max_depth, out};
  return c.run(depth, t);
}

int InterpCurveST(float x0, float x1, float x2, float x3, float z0, float z1, float z2, float z3, float s0, float s1,
                  float s2, float s3, float t0, float t1, float t2, float t3, int depth, int max_depth, float t,
                  float max_err2, float min_err2, float turn_cos, std::vector<float>* out)
{
  // s and t are evaluated at the kept points but have no say in which are kept.
  curve c{{x0, x1, x2, x3}, {z0, z1, z2, z3}, {s0, s1, s2, s3}, {t0, t1, t2, t3}, true, false,
          max_err2, min_err2, turn_cos, max_depth, out};
  return c.run(depth, t);
}

bool calc_turn(const float* prev, const float* cur, const float* next, float& mitre, float& len, float perp[2])
{
  auto unit = [](float x, float z, float& ox, float& oz) {
    const float l = std::sqrt(x * x + z * z);
    ox = l > 0.0f ? x / l : 0.0f;
    oz = l > 0.0f ? z / l : 0.0f;
  };
  float ax, az, bx, bz, dx, dz;
  unit(cur[0] - prev[0], cur[1] - prev[1], ax, az);
  unit(next[0] - cur[0], next[1] - cur[1], bx, bz);
  const float ox = next[0] - cur[0], oz = next[1] - cur[1];
  len = std::sqrt(ox * ox + oz * oz);
  const float c = ax * bx + az * bz;
  // Half-angle formula: a 90° turn has c = 0 and mitre 0.707. Clamping absorbs rounding beyond ±1.
  const float f = c < -1.0f ? 0.0f : c > 1.0f ? 1.0f : (c + 1.0f) / 2.0f;
  mitre = std::sqrt(f);
  // An exact reversal would give 0, so 1 is used and dividing by mitre stays possible.
  if (mitre == 0.0f) mitre = 1.0f;
  unit(next[0] - prev[0], next[1] - prev[1], dx, dz);
  // Heading north is (0, -1), which gives (1, 0), east. It is zero when prev and next coincide.
  perp[0] = -dz;
  perp[1] = dx;
  return ax * bz - az * bx > 0.0f;
}
