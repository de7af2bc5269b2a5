/*
 * Grows the trees of one forest outline inside one build cell. extrude_forest projects the outline
 * into tile coordinates, walks a grid or the edges, and passes the positions to forest_call::test,
 * which filters them and collects the survivors as groups of four floats. The list is then
 * shuffled, and a second pass picks group, tree, height and heading before the result goes to the
 * patch sink. Noise seeds and table positions come from cell bounds and tree positions, and the
 * tree counter is the one shared value written here.
 */
#include "scenery/ren_forest_extrude.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "scenery/forest_read.h"
#include "scenery/poly_raster.h"
#include "scenery/ren_extrude_sinks.h"
#include "shell/shell_globals.h"
#include "tiles/ren_degree.h"
#include "tiles/ren_mesh_buckets.h"
#include "utl/geoid.h"
#include "utl/stats.h"
#include "world/yter.h"

namespace {

UTL_stat forests_total_trees_ever("forests/total_trees_ever", stat_total, 0.0f);
UTL_stat forests_try("forests/try", stat_total, 0.0f);
UTL_stat forests_pass("forests/pass", stat_total, 0.0f);

// Density bands of the kinds 1 to 3: the middle and outer kinds split the
// trees between them, the inner kind takes them all.
constexpr float density_low[3] = {0.0f, 0.0f, 0.5f};
// With the lows these give a half-open band of noise, scaled by density. At density 0.8 the middle
// kind takes 0 up to 0.4 and the outer kind 0.4 up to 0.8, so a value of 0.4 goes to the outer
// kind and not to both.
constexpr float density_gap[3] = {1.0f, 0.5f, 0.5f};

constexpr int headings = 24;
constexpr int heading_choices = 12;
constexpr int crossing_turn = 6;  // 90 degrees in steps of 15
constexpr int floats_per_candidate = 4;
constexpr int subset_billboard = 7;
constexpr int subset_instance = 0;
constexpr int surface_bits = 0x7FFF;
constexpr double code_scale = 1.0 / 4294967295.0;
// Candidates of one call at most: a cell of 10 km at 1 m spacing would
// otherwise take gigabytes.
constexpr std::size_t max_candidates = 4u << 20;

// Sines and cosines of the 24 headings. The cosine is read a quarter turn further on in the sine
// table, so st must be filled first: ct[2], for 30 degrees, is st[8], the sine of 120.
struct trig_tables {
  float st[headings], ct[headings];
  trig_tables()
  {
    for (int i = 0; i < headings; ++i) st[i] = static_cast<float>(std::sin(i * 15.0 * M_PI / 180.0));
    for (int i = 0; i < headings; ++i) ct[i] = st[(i + crossing_turn) % headings];
  }
};
const trig_tables trig;

float rr(long long k) { return randrat[static_cast<std::size_t>(std::llabs(k) % randrat_size)]; }

void add_trees(int n)
{
  std::atomic_ref<float>(forests_total_trees_ever.value).fetch_add(static_cast<float>(n), std::memory_order_relaxed);
}

float clamp01(float v) { return std::min(std::max(v, 0.0f), 1.0f); }

// State of one extrude_forest call. It is filled there by position from a brace list, so the order
// of the members up to cands must match that list.
struct forest_call {
  const forest_info_struct& info;
  REN_degree* tile;
  int kind;
  float density;
  int sd, ss;
  std::vector<float> clip_ex;  // rectangles left, top(z min), right, bottom(z max)
  std::vector<float> cands;
  const REN_ytest_tri* hint = nullptr;
  int hint_code = 0;  // the surface of hint, which the mesh query keeps with it

  void test(float x, float z, int L)
  {
    const float d = clamp01(forest_noise(info.density_params, sd, x, z));
    const float q = clamp01(forest_noise(info.density_params, ss, x, z));
    test(x, z, L, d, q);
  }
  // Drops the candidate at the first rule it fails. The density band and the excluded rectangles
  // come before the mesh query, so points they reject cost no query.
  void test(float x, float z, int L, float d, float q)
  {
    const float lo = density_low[kind - 1], gap = density_gap[kind - 1];
    if (!(density * lo <= d && d < (lo + gap) * density)) return;
    for (std::size_t i = 0; i + 3 < clip_ex.size(); i += 4)
      if (clip_ex[i] <= x && x <= clip_ex[i + 2] && clip_ex[i + 1] <= z && z <= clip_ex[i + 3]) return;
    float y, n[3];
    if (!y_for_mesh(x, z, tile->ytest_terrain, y, hint, hint_code, n)) return;
    const int code = hint_code & surface_bits;
    // A zero entry marks a surface without trees. A code past the end of the table is allowed, so
    // an empty table bars nothing.
    if (static_cast<std::size_t>(code) < info.skip_surface.size() && info.skip_surface[static_cast<std::size_t>(code)] == 0)
      return;
    // n[1] is the upward part of the ground's normal. Flat ground has 1 and lets nearly every q
    // through; a 60 degree slope has 0.5 and loses the candidates with q of 0.5 or more.
    if (!(q < n[1])) return;
    // The limit is counted in floats. Once it is reached, later candidates are dropped and those
    // already collected still grow.
    if (cands.size() >= max_candidates * floats_per_candidate) return;
    cands.insert(cands.end(), {x, y, z, static_cast<float>(L)});
  }
};

}  // namespace

float forest_trees_ever()
{
  return std::atomic_ref<float>(forests_total_trees_ever.value).load(std::memory_order_relaxed);
}

int extrude_forest(const forest_info_struct& info, const std::vector<std::vector<std::uint32_t>>& rings,
                   const std::vector<std::uint32_t>& exclusions, int kind, float density, int fill_mode, float x_min,
                   float z_min, float x_max, float z_max, REN_extrude_patch* patch, REN_extrude_object*,
                   REN_degree* tile, UTL_geoid* geoid, int probe)
{
  if (kind < 1 || kind > 3 || tile == nullptr || geoid == nullptr || patch == nullptr) return 0;
  const float D = for_distance(kind);
  const float near_d = -((0.6f * D) * (0.6f * D)), far_d = 0.9f * D;
  if (!(density > 0)) return 0;
  if (rings.empty() || rings[0].size() < 2) return 0;
  if (fill_mode < 0 || fill_mode > 2) return 0;
  if (!(info.spacing_x > 0) || !(info.spacing_z > 0)) return 0;

  auto lon_of = [&](std::uint32_t c) { return std::clamp(tile->lon + c * code_scale, 1.0 * tile->lon, tile->lon + 1.0); };
  auto lat_of = [&](std::uint32_t c) { return std::clamp(tile->lat + c * code_scale, 1.0 * tile->lat, tile->lat + 1.0); };
  // One height, taken at the outline's first point, projects the outline and the exclusions alike,
  // so their x and z can be compared. Each tree gets its own height later from the mesh.
  const float e = yter.ret_ele_with_lonlat_hs(lon_of(rings[0][0]), lat_of(rings[0][1]), probe);
  auto local = [&](std::uint32_t lo, std::uint32_t la, float& x, float& z) {
    float y;
    geoid->lle_to_xyz(lon_of(lo), lat_of(la), e, x, y, z);
  };

  PolyRasterizer<float> raster;
  for (const auto& ring : rings) {
    const std::size_t n = ring.size() / 2;
    if (n == 0) continue;
    std::vector<float> p(2 * n);
    for (std::size_t i = 0; i < n; ++i) local(ring[2 * i], ring[2 * i + 1], p[2 * i], p[2 * i + 1]);
    // Area fill joins vertex 0 to the last one, which closes the ring. The other fills enter
    // vertex 0 as an edge to itself and leave the ring open.
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t j = i == 0 ? n - 1 : i - 1;
      if (fill_mode == 0)
        raster.AddEdge(p[2 * i], p[2 * i + 1], p[2 * j], p[2 * j + 1]);
      else if (i == 0)
        raster.AddEdgeFlatToo(p[0], p[1], p[0], p[1]);
      else
        raster.AddEdgeFlatToo(p[2 * i], p[2 * i + 1], p[2 * j], p[2 * j + 1]);
    }
  }
  if (raster.masters.empty()) return 0;
  float clip[4] = {std::max(raster.bounds[0], x_min), std::max(raster.bounds[1], z_min),
                   std::min(raster.bounds[2], x_max), std::min(raster.bounds[3], z_max)};
  if (clip[2] <= clip[0] || clip[3] <= clip[1]) return 0;

  // The cell's bounds reduced to one whole number that feeds the noise seeds and the table
  // position. A sum of -1234.5 gives 1234, so sd is 123500, ss is 123600 and the later choice seed
  // is 123400.
  const long long S0 = static_cast<long long>(std::fabs(((x_min + z_min) + x_max) + z_max));
  forest_call call{info, tile, kind, density, static_cast<int>((S0 + 1) * 100), static_cast<int>((S0 + 2) * 100), {}, {}};
  for (std::size_t i = 0; i + 3 < exclusions.size(); i += 4) {
    float x1, z1, x2, z2;
    local(exclusions[i], exclusions[i + 1], x1, z1);
    local(exclusions[i + 2], exclusions[i + 3], x2, z2);
    // The pairs are the south-west and north-east corners. z grows southward, so the second corner
    // supplies z min and the first z max.
    const float r[4] = {x1, z2, x2, z1};
    switch (cut_rect(clip, r)) {
      case cut_covered: return 0;
      case cut_partial: call.clip_ex.insert(call.clip_ex.end(), r, r + 4); break;
      default: break;
    }
  }

  const int layers = static_cast<int>(info.layers.size());
  // Running position in the random table. Area fill moves it by two per layer at each grid point,
  // whether or not the tree is kept, so another density or kind does not shift the offsets that
  // follow.
  long long c = S0;
  if (fill_mode == 0) {
    raster.SortMasters();
    BoxRasterizer<float> box(&raster);
    float bottom = clip[1], top = clip[1] + info.spacing_z;
    box.StartScanline(bottom, top);
    while (!box.finished()) {
      const float zc = (bottom + top) * 0.5f;
      for (std::size_t k = 0; k + 1 < box.ranges.size(); k += 2) {
        const float xa = std::max(clip[0], box.ranges[k]), xb = std::min(clip[2], box.ranges[k + 1]);
        if (!(xa < xb)) continue;
        float x = xa;
        do {
          // The noise is taken at the grid point and shared by its layers, so they pass or fail
          // the density band together whatever their offsets.
          const float d = clamp01(forest_noise(info.density_params, call.sd, x, zc));
          const float q = clamp01(forest_noise(info.density_params, call.ss, x, zc));
          for (int L = 0; L < layers; ++L) {
            const float xp = (info.random_x - (-info.random_x)) * rr(c + 1) + (-info.random_x) + x;
            const float zp = (info.random_z - (-info.random_z)) * rr(c + 2) + (-info.random_z) + zc;
            c += 2;
            if (xa <= xp && xp <= xb) call.test(xp, zp, L, d, q);
          }
          // A spacing below the float step here would never end the row.
          if (!(x + info.spacing_x > x)) break;
          x += info.spacing_x;
        } while (x < xb);
      }
      if (clip[3] <= top) break;
      // A band too thin to move the float on would never end the walk.
      if (!(top + info.spacing_z > top)) break;
      bottom = top;
      top = top + info.spacing_z;
      box.AdvanceScanline(bottom, top);
    }
  } else {
    for (const PolyRasterSeg_t<float>& s : raster.masters) {
      const float len = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
      // The cap comes before the conversion, because a float too large for the integer type has no
      // defined result.
      const long long n_raw = static_cast<long long>(std::min(len / info.spacing_x, 1e7f));
      const long long n = std::max(1LL, n_raw);
      for (int L = 0; L < layers; ++L)
        for (long long i = 0; i < (fill_mode == 2 ? 1 : n); ++i) {
          float t = 0;
          if (fill_mode == 1) {
            ++c;
            // The offset in units of the spacing. A 25 unit edge at spacing 10 has n = 2 and steps
            // of 12.5; an offset of 2 makes t 0.2, which puts tree 1 at 1.2 * 12.5 = 15 along the
            // edge.
            t = ((info.random_x - (-info.random_x)) * rr(c) + (-info.random_x)) / info.spacing_x;
          }
          const float fi = static_cast<float>(i) + t, fn = static_cast<float>(n);
          const float x = std::clamp(s.x1 + ((s.x2 - s.x1) / fn) * fi, std::min(s.x1, s.x2), std::max(s.x1, s.x2));
          const float z = std::clamp(s.y1 + ((s.y2 - s.y1) / fn) * fi, std::min(s.y1, s.y2), std::max(s.y1, s.y2));
          call.test(x, z, L);
        }
    }
  }

  std::vector<float>& cd = call.cands;
  const int N = static_cast<int>(cd.size() / floats_per_candidate);
  const long long K = static_cast<long long>(kind + std::fabs(((x_min + z_min) + x_max) + z_max));
  for (int i = 0; i < N; ++i) {
    const int j = std::min(N - 1, static_cast<int>(static_cast<float>(N) * rr(K + i)));
    // swap_ranges does not allow overlapping ranges, so an element is not swapped with itself.
    if (j != i)
      std::swap_ranges(cd.begin() + i * floats_per_candidate, cd.begin() + (i + 1) * floats_per_candidate,
                       cd.begin() + j * floats_per_candidate);
  }

  const int seed = static_cast<int>(S0 * 100);
  for (int i = 0; i < N; ++i) {
    const float x = cd[4 * i], y = cd[4 * i + 1], z = cd[4 * i + 2], Lf = cd[4 * i + 3];
    const tree_layer_struct& layer = info.layers[static_cast<std::size_t>(Lf)];
    if (layer.groups.empty()) continue;
    // The search expects percentages as ascending running totals: with 30 and 100, a g of 45 takes
    // the second group. The first group stands in when none reaches g.
    const float g = std::clamp(100.0f * forest_noise(info.choice_params, seed, x, z), 0.0f, 100.0f);
    const tree_group_struct* grp = &layer.groups.front();
    for (const tree_group_struct& gg : layer.groups)
      if (gg.percentage >= g) {
        grp = &gg;
        break;
      }
    if (grp->trees.empty()) continue;
    // The table position comes from the tree's place and layer, not its index, so the shuffle does
    // not change which tree grows here.
    const long long T = static_cast<long long>(std::fabs(((x + y) + z) + Lf));
    const float r = std::trunc(101.0f * rr(T + 1));
    const tree_info_struct* tr = &grp->trees.front();
    for (const tree_info_struct& tt : grp->trees)
      if (tt.frequency >= r) {
        tr = &tt;
        break;
      }
    const float hn = forest_noise(info.height_params, seed, x, z);
    const float h = std::clamp(tr->min_height + (tr->max_height - tr->min_height) * hn,
                               std::min(tr->min_height, tr->max_height), std::max(tr->min_height, tr->max_height));
    // Splits the width at the tree's point. Height 10, aspect 0.6 and offset 0.25 give a width of
    // 6, with 1.5 on the left and 4.5 on the right.
    const float wl = h * tr->aspect * tr->offset, wr = h * tr->aspect - wl;
    // Twelve steps cover half a turn, after which a flat quad lies along the same line again. Kind
    // 1 is turned 90 degrees more, to cross the quad another kind draws for the same tree: a table
    // value of 0.5 gives step 6, or 12 for kind 1.
    const int k = static_cast<int>(heading_choices * rr(T + 2)) + (kind == 1 ? crossing_turn : 0);
    const float hc = trig.ct[k % headings], hs = trig.st[k % headings];
    if (info.instance_stream == nullptr) {
      patch->extrude_patch(patch_set_mode, subset_billboard, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0);
      // A tree with a single quad has no crossing one, so kind 1 sends no quad for it; the group
      // is still opened and ended.
      if (!(kind == 1 && tr->quads <= 1)) {
        float xyz[12] = {x - wl * hc, y, z - wl * hs, x - wl * hc, y + h, z - wl * hs,
                         x + wr * hc, y + h, z + wr * hs, x + wr * hc, y, z + wr * hs};
        float st[8] = {tr->s1, tr->t1, tr->s1, tr->t2, tr->s2, tr->t2, tr->s2, tr->t1};
        patch->extrude_patch(patch_quads, 4, xyz, nullptr, nullptr, st, nullptr, 0, near_d, far_d);
      }
      patch->extrude_patch(patch_end_group, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0);
    } else {
      patch->extrude_patch(patch_set_mode, subset_instance, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0);
      float pos[3] = {x, y, z};
      float size[3] = {h, wl, wr};
      float cross[4] = {tr->quads < 2 ? 0 : wl, tr->quads < 2 ? 0 : wr, tr->s2 - tr->s1, tr->t2 - tr->t1};
      float origin[2] = {tr->s1, tr->t1};
      patch->extrude_patch(patch_points, 1, pos, size, cross, origin, nullptr, 0, near_d, far_d);
      patch->extrude_patch(patch_end_group, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0);
    }
  }
  // N counts the candidates that passed test, including those skipped above for an empty layer or
  // group.
  add_trees(N);
  return N;
}
