/*
 * Reads object-string definitions and sets their objects at even distances along placed chains.
 * The reader keeps a heading range and an object range for each OBJECT line that found a model.
 * The builder converts the rings to local x and z, steps along each segment in small samples and
 * adds up the distance between them. Once the sum passes the spacing, the walker places the next
 * entry's object there, turned along the chain and moved sideways by the offset.
 */
#include "scenery/apt_obj_string.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "files/scenery_errors.h"
#include "scenery/apt_bezier.h"
#include "scenery/apt_draped_poly.h"
#include "scenery/ren_extrude_sinks.h"
#include "sim/folder_of_path.h"
#include "utl/file_header.h"
#include "utl/xmap.h"

namespace {

constexpr int obj_string_version = 850;
constexpr float rad_to_deg_f = 57.295776f;
constexpr int samples_per_spacing = 10;

// State that lasts through all segments and rings of one placement: d is the distance counted
// towards the next object, k the entry whose turn it is. Neither restarts at a node, so spacing
// and order run on across corners.
struct walker {
  const REN_obj_string_def& def;
  REN_extrude_object* sink;
  int probe;
  float S;
  float d;
  std::size_t k = 0;

  void place(float x, float z, float direction)
  {
    const float r = static_cast<float>(std::rand()) / 2147483648.0f;
    // The entry's two headings bound a random turn added to the chain's direction: limits of 0 and
    // 90 with r = 0.5 add 45 degrees.
    const float heading = direction + def.heading_min[k] + r * (def.heading_max[k] - def.heading_min[k]);
    const asset_range& range = def.ranges[k];
    if (range.end > range.start && static_cast<std::size_t>(range.end) <= def.objects.size())
      sink->extrude_obj(x, 0.0f, z, heading, true, 0.0f, def.objects.data() + range.start, range.end - range.start,
                        nullptr, nullptr, probe, 0);
    k = (k + 1) % def.ranges.size();
  }
};

int sample_count(float L, float S)
{
  // About ten samples per spacing: 40 m at a spacing of 20 gives 20, and 1 m gives 0, raised to 1.
  // The upper limit is applied before the cast, so a huge length cannot overflow the int.
  const float n = S > 0.0f ? std::floor(L * samples_per_spacing / S) : 1.0f;
  return n < 1.0f ? 1 : n > 1e6f ? 1000000 : static_cast<int>(n);
}

}  // namespace

bool REN_read_obj_string(int tile_lon, int tile_lat, const std::string& path, REN_obj_string_def& def,
                         REN_resource_mgr* mgr)
{
  std::string folder;
  get_path_with_path(folder, path);
  def.offset = 0.0f;
  def.ranges.clear();
  def.heading_min.clear();
  def.heading_max.clear();
  xmap_class in(path);
  static const int versions[] = {obj_string_version, 0};
  if (in.check_file(ouf_type_text, versions, "OBJECT_STRING") != obj_string_version) return false;
  while (!in.at_end()) {
    const char* before = in.cur;
    if (REN_def_keyword(in, "OBJECT")) {
      const float lo = in.TXT_flt_scan(), hi = in.TXT_flt_scan();
      std::string name;
      in.TXT_str_scan_space(&name);
      const asset_range r = load_model_set(tile_lon, tile_lat, name, folder, def.objects, mgr);
      if (r.end <= r.start) {
        DSF_NonFatalError(path, "Unable to find an object for %s", name.c_str());
      } else {
        // The three lists grow together, so one k picks matching headings and objects.
        def.heading_min.push_back(lo);
        def.heading_max.push_back(hi);
        def.ranges.push_back(r);
      }
    } else if (REN_def_keyword(in, "OFFSET")) {
      def.offset = in.TXT_flt_scan();
    }
    in.TXT_str_scan_eoln(nullptr);
    if (in.cur == before) break;
  }
  in.close();
  return !def.ranges.empty();
}

void REN_build_obj_string(const REN_obj_string_def& def, const REN_bezier_placement& placement,
                          REN_extrude_object* sink, const REN_degree* tile, const UTL_geoid* frame, int probe_tag)
{
  // A spacing of nothing has no sound meaning; such a string places nothing.
  if (!(placement.param > 0.0f) || def.ranges.empty() || sink == nullptr || def.heading_min.size() < def.ranges.size() ||
      def.heading_max.size() < def.ranges.size())
    return;
  std::vector<std::vector<float>> windings;
  ConvertWindingXZ(placement.rings, windings, 0, tile, frame, probe_tag);
  const float S = placement.param;
  // Half a spacing counts as already covered, so the first object stands about that far from the
  // start.
  walker w{def, sink, probe_tag, S, S / 2};
  const bool curved = placement.curved != 0;
  const std::size_t per = curved ? 4 : 2;
  for (const std::vector<float>& v : windings) {
    const std::size_t n = v.size() / per;
    for (std::size_t i = 1; i < n; ++i) {
      const float ax = v[(i - 1) * per], az = v[(i - 1) * per + 1], bx = v[i * per], bz = v[i * per + 1];
      if (!curved) {
        const float dx = bx - ax, dz = bz - az, L = std::hypot(dx, dz);
        if (L == 0.0f) continue;
        // Heading 0 points along -z and 90 along +x.
        const float h = std::atan2(dx, -dz) * rad_to_deg_f;
        // A positive offset moves to the right of travel: on a chain along +x the shift is towards
        // +z.
        const float lx = -dz / L * def.offset, lz = dx / L * def.offset;
        const int N = sample_count(L, S);
        float px0 = ax, pz0 = az;
        for (int q = 0; q < N; ++q) {
          const float u = (static_cast<float>(q) + 0.5f) / static_cast<float>(N);
          const float px = ax + dx * u, pz = az + dz * u;
          // With S = 20 on a 40 m segment the samples lie at 1, 3, 5 m and so on, and d starts at
          // 10. It reads 21 at the 13 m sample, an object is placed and 1 is carried over, so the
          // next one stands at 33 m.
          if (w.d > S) {
            w.place(px + lx, pz + lz, h);
            w.d -= S;
          }
          w.d += std::hypot(px - px0, pz - pz0);
          px0 = px, pz0 = pz;
        }
        continue;
      }
      const float hax = v[(i - 1) * per + 2], haz = v[(i - 1) * per + 3];
      const float hbx = v[i * per + 2], hbz = v[i * per + 3];
      const float p1x = hax, p1z = haz, p2x = 2 * bx - hbx, p2z = 2 * bz - hbz;
      // The control polygon is at least as long as the curve, so this never underestimates the
      // length to sample.
      const float L = std::hypot(p1x - ax, p1z - az) + std::hypot(p2x - p1x, p2z - p1z) + std::hypot(bx - p2x, bz - p2z);
      if (L == 0.0f) continue;
      // A repeated node with a handle missing on either side is a mere joint; with both handles it
      // can be a loop and is walked.
      if (ax == bx && az == bz && ((hax == ax && haz == az) || (hbx == bx && hbz == bz))) continue;
      const int N = sample_count(L, S);
      float px0 = ax, pz0 = az;
      for (int q = 0; q < N; ++q) {
        const float u = (static_cast<float>(q) + 0.5f) / static_cast<float>(N), m = 1.0f - u;
        const float px = m * m * m * ax + 3 * m * m * u * p1x + 3 * m * u * u * p2x + u * u * u * bx;
        const float pz = m * m * m * az + 3 * m * m * u * p1z + 3 * m * u * u * p2z + u * u * u * bz;
        if (w.d >= S) {
          float tx = 3 * m * m * (p1x - ax) + 6 * m * u * (p2x - p1x) + 3 * u * u * (bx - p2x);
          float tz = 3 * m * m * (p1z - az) + 6 * m * u * (p2z - p1z) + 3 * u * u * (bz - p2z);
          const float tl = std::hypot(tx, tz);
          // The derivative gives the direction. Where it vanishes there is no heading, so d is
          // kept and the next sample tries again.
          if (tl > 0.0f) {
            tx /= tl, tz /= tl;
            w.place(px - tz * def.offset, pz + tx * def.offset, std::atan2(tx, -tz) * rad_to_deg_f);
            w.d -= S;
          }
        }
        w.d += std::hypot(px - px0, pz - pz0);
        px0 = px, pz0 = pz;
      }
    }
  }
}
