#pragma once
// Placed chains and polygons from the tile's degrees into the local frame,
// the adaptive subdivision of their cubic Bezier segments, and the mitre of
// a strip's joint. Shared by the draped-polygon, line-paint and
// object-string builders and the airport code; all re-entrant.
#include <vector>

#include "utl/stats.h"

struct REN_degree;
struct UTL_geoid;

// Subdivision tunables: deepest level, the distances from the chord above
// which a curve point is always kept and below which never, and the
// longest chord left unsplit (metres).
extern UTL_stat g_recurse_level;      // "airport/recurse_depth"
extern UTL_stat g_max_error;          // "airport/max_error"
extern UTL_stat g_min_error;          // "airport/min_error"
extern UTL_stat g_max_straight_line;  // "airport/taxi_straight_line_split"

// The largest turn (degrees) a curve may make at a dropped point, by the
// airport detail level 0 to 3.
inline constexpr float kMaxTurn[4] = {10.0f, 5.0f, 3.0f, 1.0f};

// cos(kMaxTurn[level]) of the current airport detail level, clamped to the
// table.
float REN_bezier_turn_limit();

// Each winding (2 + extra doubles a point: lon, lat, extra values) becomes
// one float list in out: x, z, then the extra values. With a tile the
// points sit on the sphere raised to the terrain under the first point.
void ConvertWindingXZ(const std::vector<std::vector<double>>& windings, std::vector<std::vector<float>>& out,
                      int extra, const REN_degree* tile, const UTL_geoid* frame, int probe_tag);

// Appends the kept interior points (x, z) of one cubic segment to out (may
// be null) in increasing u; returns how many.
int InterpCurve(float x0, float x1, float x2, float x3, float z0, float z1, float z2, float z3, int depth,
                int max_depth, float t, float max_err2, float min_err2, float turn_cos, std::vector<float>* out);
// The same with s and t riding along as cubics of their own (x, z, s, t a
// point); long straight chords are not split.
int InterpCurveST(float x0, float x1, float x2, float x3, float z0, float z1, float z2, float z3, float s0, float s1,
                  float s2, float s3, float t0, float t1, float t2, float t3, int depth, int max_depth, float t,
                  float max_err2, float min_err2, float turn_cos, std::vector<float>* out);

// The subdivision's start values from the tunables.
struct bezier_limits {
  int max_depth;
  float max_err2, min_err2, turn_cos;
};
bezier_limits REN_bezier_limits(float turn_cos);

// Joint at cur between prev and next (x, z pairs): mitre = cos of half the
// turn, len = the outgoing length, perp = right-hand normal of the joint's
// bisector. True for a turn to the right.
bool calc_turn(const float* prev, const float* cur, const float* next, float& mitre, float& len, float perp[2]);
