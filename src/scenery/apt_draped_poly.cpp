#include "scenery/apt_draped_poly.h"

#include <cmath>
#include <vector>

#include "scenery/apt_bezier.h"
#include "scenery/polygon_extruder.h"
#include "scenery/ren_extrude_sinks.h"

namespace {

constexpr int patch_state_draped = 4;
constexpr double deg_to_rad = 0.017453292519943295;

}  // namespace

void REN_build_draped_poly(const REN_draped_poly_def& def, const REN_bezier_placement& placement,
                           REN_extrude_patch* sink, const REN_ytest_buckets* buckets, const float* flatten,
                           int untextured, const REN_degree* tile, const UTL_geoid* frame, int probe_tag)
{
  if (sink == nullptr) return;
  sink->extrude_patch(patch_set_mode, patch_state_draped, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0);
  const bezier_limits lim = REN_bezier_limits(REN_bezier_turn_limit());
  const int extra = placement.textured ? 2 : 0;
  std::vector<std::vector<float>> rings;
  ConvertWindingXZ(placement.rings, rings, extra, tile, frame, probe_tag);
  {
    polygon_extruder poly(sink, buckets, flatten, untextured, 0.0f, -1.0f, def.surface, 0);
    const double th = placement.param * deg_to_rad;
    const float ct = static_cast<float>(std::cos(th)), st = static_cast<float>(std::sin(th));
    const float ss = def.scale_s > 0.0f ? def.scale_s : 1.0f, sc_t = def.scale_t > 0.0f ? def.scale_t : 1.0f;
    auto emit = [&](float x, float z, const float* own_st) {
      float v[8] = {x, 0.0f, z, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f};
      if (own_st) {
        v[6] = own_st[0];
        v[7] = own_st[1];
      } else {
        v[6] = (x * ct + z * st) / ss;
        v[7] = (x * st - z * ct) / sc_t;
      }
      poly.vertex(v);
    };
    const std::size_t point = static_cast<std::size_t>(2 + extra);
    std::vector<float> curve;
    for (const std::vector<float>& r : rings) {
      poly.begin_contour();
      if (!placement.curved) {
        for (std::size_t k = 0; k + point <= r.size(); k += point)
          emit(r[k], r[k + 1], extra ? &r[k + 2] : nullptr);
      } else {
        // Node, handle, node, handle ...; the last node's segment closes the ring.
        const std::size_t node = 2 * point, n = r.size() / node;
        for (std::size_t i = 0; i < n; ++i) {
          const float* a = &r[i * node];
          const float* ha = a + point;
          const float* b = &r[((i + 1) % n) * node];
          const float* hb = b + point;
          emit(a[0], a[1], extra ? a + 2 : nullptr);
          const float p2x = 2 * b[0] - hb[0], p2z = 2 * b[1] - hb[1];
          curve.clear();
          if (extra) {
            InterpCurveST(a[0], ha[0], p2x, b[0], a[1], ha[1], p2z, b[1], a[2], ha[2], 2 * b[2] - hb[2], b[2], a[3],
                          ha[3], 2 * b[3] - hb[3], b[3], 1, lim.max_depth, 0.5f, lim.max_err2, lim.min_err2,
                          lim.turn_cos, &curve);
            for (std::size_t k = 0; k + 4 <= curve.size(); k += 4) emit(curve[k], curve[k + 1], &curve[k + 2]);
          } else {
            InterpCurve(a[0], ha[0], p2x, b[0], a[1], ha[1], p2z, b[1], 1, lim.max_depth, 0.5f, lim.max_err2,
                        lim.min_err2, lim.turn_cos, &curve);
            for (std::size_t k = 0; k + 2 <= curve.size(); k += 2) emit(curve[k], curve[k + 1], nullptr);
          }
        }
      }
      poly.end_contour();
    }
  }
  sink->extrude_patch(patch_end_group, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0);
}
