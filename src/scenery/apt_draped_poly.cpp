/*
 * Reads draped polygon definitions and turns placed rings into contours for the polygon extruder.
 * The reader parses keyword lines into a definition and starts its texture loads only at the end.
 * The builder converts all rings to the local frame, flattens curved ones segment by segment, and
 * gives each vertex either its own texture coordinates or ones from a rotated grid. The sink
 * receives a mode command first and an end-of-group command last, with all contours between them.
 */
#include "scenery/apt_draped_poly.h"

#include <cmath>
#include <vector>

#include "render/ren_std_shader_block.h"
#include "scenery/apt_bezier.h"
#include "sim/folder_of_path.h"
#include "tex/tex_obj.h"
#include "tiles/tex_size_eval.h"
#include "utl/file_header.h"
#include "shell/thread_wrapper.h"
#include "utl/threadpool.h"
#include "utl/xmap.h"
#include "world/yter_surfaces.h"
#include "scenery/polygon_extruder.h"
#include "scenery/ren_extrude_sinks.h"

namespace {

constexpr int patch_state_draped = 4;
constexpr double deg_to_rad = 0.017453292519943295;
constexpr int draped_version = 850;
constexpr int draped_default_layer = 100;
constexpr int draped_shader_flags = multi_allow_tile | multi_allow_detail | multi_allow_nowrap | multi_defer_load;

struct layer_group_row {
  const char* name;
  int low, high;  // base for offsets <= 0, for offsets > 0
};
// Offset 0 counts from the low base. Runways with offset -1 give 1099 and with offset 1 give 1901,
// so negative offsets go under the whole group and positive ones over it.
const layer_group_row layer_groups[] = {
    {"terrain", 5, 5},           {"beaches", 25, 25},   {"shoulders", 70, 90}, {"taxiways", 100, 1000},
    {"runways", 1100, 1900},     {"markings", 1920, 1920}, {"airports", 60, 1930}, {"footprints", 1940, 1940},
    {"roads", 1950, 1950},       {"objects", 1960, 1960}, {"light_objects", 1965, 1965}, {"cars", 1970, 1970},
};

}  // namespace

// On a mismatch the position stays put, so callers can try one keyword after another.
bool REN_def_keyword(xmap_class& in, const char* word, bool alone)
{
  const std::size_t n = std::char_traits<char>::length(word);
  // The length is checked before comparing, so nothing is read beyond the end of the mapped file.
  const std::size_t left = static_cast<std::size_t>(in.end - in.cur);
  if (left < n || std::char_traits<char>::compare(in.cur, word, n) != 0) return false;
  const char next = left == n ? '\0' : in.cur[n];
  // The delimiter test stops SCALE from matching a longer word that begins with it. The delimiter
  // itself is not consumed.
  if (next != ' ' && next != '\t' && !(alone && (next == '\0' || next == '\n' || next == '\r'))) return false;
  in.cur += n;
  return true;
}

int REN_layer_group(const std::string& group, int offset, int fallback)
{
  for (const layer_group_row& g : layer_groups)
    if (group == g.name) return (offset <= 0 ? g.low : g.high) + offset;
  return fallback;
}

bool REN_read_draped_poly(int tile_lon, int tile_lat, const std::string& path, REN_draped_poly_def& def,
                          REN_resource_mgr* mgr)
{
  std::string folder;
  get_path_with_path(folder, path);
  // Everything is reset first, so a reused definition carries nothing over from an earlier file,
  // even when the version check fails.
  def.layer = draped_default_layer;
  def.surface = 0;
  def.scale_s = def.scale_t = 0.0f;
  def.shader = REN_multi_shader{};
  xmap_class in(path);
  static const int versions[] = {draped_version, 0};
  if (in.check_file(ouf_type_text, versions, "DRAPED_POLYGON") != draped_version) return false;
  bool load_center = false;
  float centre[4] = {};
  while (!in.at_end()) {
    const char* before = in.cur;
    // The branch is empty because the call has already taken in the line; the keywords below are
    // tried only when it declines.
    if (read_multi_shader(tile_lon, tile_lat, in, draped_shader_flags, folder, def.shader, mgr)) {
    } else if (REN_def_keyword(in, "SCALE")) {
      // Two separate statements fix the reading order, s before t.
      def.scale_s = in.TXT_flt_scan();
      def.scale_t = in.TXT_flt_scan();
    } else if (REN_def_keyword(in, "LAYER_GROUP")) {
      std::string group;
      in.TXT_str_scan_space(&group);
      def.layer = REN_layer_group(group, in.TXT_int_scan(), draped_default_layer);
    } else if (REN_def_keyword(in, "SURFACE")) {
      std::string name;
      in.TXT_str_scan_space(&name);
      def.surface = yter_surface_table::make_surface_code_from_name(name, def.surface);
    } else if (REN_def_keyword(in, "LOAD_CENTER")) {
      load_center = true;
      for (float& v : centre) v = in.TXT_flt_scan();
    }
    // Skips what is left of the line, which is also how unknown keywords are passed over.
    in.TXT_str_scan_eoln(nullptr);
    // Without progress the loop would never end.
    if (in.cur == before) break;
  }
  in.close();
  // Loading waits until the whole file is parsed, since LOAD_CENTER may follow the texture lines
  // and decides how they load.
  for (TEX_obj* t : {def.shader.base_tex, def.shader.lit_tex, def.shader.normal_tex}) {
    if (t == nullptr) continue;
    // The first two values go in swapped order. Each texture gets an evaluator of its own.
    if (load_center)
      t->replace_evaluator(new REN_eval_texsize(centre[1], centre[0], centre[2], centre[3]));
    else
      t->queue_load(g_threadpool);
  }
  // The textures have been handed on for loading by now, even when the result is false.
  return def.shader.base_tex != nullptr && def.scale_s > 0.0f && def.scale_t > 0.0f;
}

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
    // The inner block destroys the extruder before the end-of-group command goes to the sink.
    polygon_extruder poly(sink, buckets, flatten, untextured, 0.0f, -1.0f, def.surface, 0);
    const double th = placement.param * deg_to_rad;
    const float ct = static_cast<float>(std::cos(th)), st = static_cast<float>(std::sin(th));
    // A scale that is not positive becomes 1, so the grid never divides by zero.
    const float ss = def.scale_s > 0.0f ? def.scale_s : 1.0f, sc_t = def.scale_t > 0.0f ? def.scale_t : 1.0f;
    auto emit = [&](float x, float z, const float* own_st) {
      // Position with y at 0, then an upward vector, then s and t in slots 6 and 7.
      float v[8] = {x, 0.0f, z, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f};
      if (own_st) {
        v[6] = own_st[0];
        v[7] = own_st[1];
      } else {
        // With both scales 10 and heading 0, the point (20, -30) gets s = 2 and t = 3, so t runs
        // north. At heading 90 it gets s = -3 and t = 2, so t runs east.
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
          // Only the start node is emitted here; the end node comes out as the start of the next
          // segment, so no vertex is doubled.
          emit(a[0], a[1], extra ? a + 2 : nullptr);
          // A node stores only its outgoing handle. The incoming one is its mirror image: a node
          // at 10 with its handle at 12 gives 8, which keeps the curve smooth through the node.
          const float p2x = 2 * b[0] - hb[0], p2z = 2 * b[1] - hb[1];
          // The subdivision appends, so points of the previous segment would otherwise be emitted
          // again.
          curve.clear();
          if (extra) {
            InterpCurveST(a[0], ha[0], p2x, b[0], a[1], ha[1], p2z, b[1], a[2], ha[2], 2 * b[2] - hb[2], b[2], a[3],
                          ha[3], 2 * b[3] - hb[3], b[3], 1, lim.max_depth, 0.5f, lim.max_err2, lim.min_err2,
                          lim.turn_cos, &curve);
            for (std::size_t k = 0; k + 4 <= curve.size(); k += 4) emit(curve[k], curve[k + 1], &curve[k + 2]);
          } else {
            // Unlike the textured case, this call also splits long straight chords.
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
