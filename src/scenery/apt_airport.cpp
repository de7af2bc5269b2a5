/*
 * Builds the render-side description of one airport from its table entry and its detailed layout.
 * REN_build_airport drives everything: it resets the output, loads the layout, then converts
 * runways, old taxiway pieces and pavement chains in turn. Each list is filled from the last
 * source entry to the first, and that order matters because the closing layer passes compare a
 * piece only with those before it. Runway corners must be laid out before the tiles are cut, since
 * tile counts come from the measured length divided by the width.
 */
#include "scenery/apt_airport.h"

#include <algorithm>
#include <cmath>

#include "apt/apt_geometry.h"
#include "apt/apt_layout.h"
#include "apt/apt_tables.h"
#include "scenery/apt_layers.h"
#include "scenery/apt_linear_features.h"

namespace {

constexpr float rad_to_deg_f = 57.295776f;
constexpr float big_runway_mtr = 1500.0f;
constexpr float wide_threshold_mtr = 40.0f;
// Fill tiles of a natural surface, its runway end, then its helipad.
struct natural_tiles {
  int fill, end, helipad;
};

// A zero helipad entry means the surface has no pad tile, and build_runway_tiles then leaves such
// a pad without tiles. Surfaces outside the natural set return all zeros, so callers check
// is_natural first or test the field.
natural_tiles natural_for(int surface)
{
  switch (surface) {
    case surf_grass: return {117, 120, 127};
    case surf_dirt: return {121, 124, 131};
    case surf_gravel: return {125, 128, 0};
    case surf_lakebed: return {129, 132, 0};
    case surf_snow: return {133, 136, 135};
    default: return {0, 0, 0};
  }
}

bool is_natural(int s)
{
  return s == surf_grass || s == surf_dirt || s == surf_gravel || s == surf_lakebed || s == surf_snow;
}

float dist3(const float* a, const float* b)
{
  const float x = a[0] - b[0], y = a[1] - b[1], z = a[2] - b[2];
  return std::sqrt(x * x + y * y + z * z);
}

// Reads two characters as tens and units, where a sign stands for plus or minus one of its unit,
// then wraps the sum into 1..36. "09" gives 9, "00" gives 36, and "-5" gives -10 + 5 = -5, which
// wraps to 31. The tile formula in end_tiles depends on that range.
int designator_number(const char* id)
{
  auto part = [](char c, int unit) {
    if (c == '+') return unit;
    if (c == '-') return -unit;
    if (c >= '0' && c <= '9') return (c - '0') * unit;
    return 0;
  };
  int n = part(id[0], 10) + (id[0] ? part(id[1], 1) : 0);
  while (n < 1) n += 36;
  while (n > 36) n -= 36;
  return n;
}

int letter_tile(char c)
{
  switch (c) {
    case 'L': return apt_tex_letter_l;
    case 'C': return apt_tex_letter_c;
    case 'R': return apt_tex_letter_r;
    default: return apt_tex_letter_none;
  }
}

// Length is in runway widths, so 0.25 is a strip a quarter as long as the runway is wide.
struct tile_spec {
  int tile;
  float length;
  int worn;
};

// One end's tiles from the runway end toward the middle.
std::vector<tile_spec> end_tiles(int markings, int displaced, const char* id, float width_mtr, int B,
                                 bool second_end)
{
  std::vector<tile_spec> v;
  // An unmarked end yields nothing at all, not even displaced-threshold tiles. This test also
  // guards the index into runs below, so a new marking type needs both a wider limit and a row
  // there.
  if (markings <= mark_none || markings > mark_precision_uk) return v;
  // The first and last displaced tiles are both laid whenever there is any displacement, with
  // displaced - 2 repeats between them. A count of 4 gives dis1, dis2, dis2, dis3.
  if (displaced >= 1) {
    v.push_back({apt_tex_dis1 + B, 1.0f, 0});
    for (int i = 0; i < displaced - 2; ++i) v.push_back({apt_tex_dis2 + B, 1.0f, 0});
    v.push_back({apt_tex_dis3 + B, 1.0f, 0});
  }
  const bool precision = markings == mark_precision || markings == mark_precision_uk;
  // The wide threshold needs both a precision marking and a width strictly above 40 m: a 45 m
  // precision runway gets thr2, while a 45 m runway with another non-visual marking gets thr1.
  const int threshold = markings == mark_visual ? apt_tex_thr0
                        : precision && width_mtr > wide_threshold_mtr ? apt_tex_thr2
                                                                      : apt_tex_thr1;
  v.push_back({threshold + B, 1.0f, 0});
  const bool has_run = markings != mark_visual;
  if (id[0] != 0) {
    v.push_back({letter_tile(id[2]) + B, 0.25f, 1});
    // Number tiles sit in pairs between the letter tiles and apt_tex_semi: number 1 is slot 25 and
    // number 36 is slot 95, or 96 on concrete. Letter, number and the half tile after them add up
    // to one full width.
    v.push_back({2 * designator_number(id) + 23 + B, 0.25f, 1});
    if (has_run) v.push_back({apt_tex_semi + B, 0.5f, 1});
  } else if (has_run) {
    // Laid down reversed at the second end, where it reads 113 (1.0), 97.
    const float line_len = second_end || markings == mark_precision_uk ? 1.0f : 0.5f;
    v.push_back({apt_tex_semi + B, 0.5f, 1});
    v.push_back({apt_tex_line + B, line_len, 1});
  }
  static const std::vector<int> runs[6] = {
      {},
      {},
      {113, 113, 113, 99},
      {113, 113, 113, 107},
      {105, 113, 113, 99, 113, 113, 103, 113, 113, 103, 113, 113, 101, 113, 113, 101},
      {109, 113, 113, 109, 113, 113, 107, 113, 113, 109, 113, 113, 109, 113, 113, 109}};
  for (const int t : runs[markings]) v.push_back({t + B, 1.0f, 1});
  return v;
}

// Rounds the displaced length to whole runway widths. One is raised to two because end_tiles lays
// at least two tiles for a displacement; negative lengths and a zero width give none.
int displaced_count(float displaced, float width)
{
  if (!(width > 0.0f)) return 0;
  const long n = std::lround(displaced / width);
  return n == 1 ? 2 : static_cast<int>(std::max(n, 0L));
}

// Wear at worn distance P out of W, both in runway widths. It climbs 0.08 per width from the end,
// then cycles between 0.8 and 1.0, and the second half mirrors the first. With W = 30, P = 5 gives
// 0.4, P = 12 gives 1.0, and P = 25 folds back to 5 and gives 0.4 again.
float ramp(float P, int W)
{
  int n = static_cast<int>(P);
  if (n >= W / 2) n = W - n;
  if (n <= 10) return std::clamp(0.08f * static_cast<float>(n), 0.0f, 0.8f);
  static const float cycle[4] = {0.8f, 0.9f, 1.0f, 0.9f};
  return cycle[(n - 10) % 4];
}

void build_runway_tiles(REN_runway_t& r)
{
  const vec_rwy_struct& rwy = *r.rwy;
  const int surface = rwy.surface();
  if (rwy.is_sealane() || surface == surf_water) return;
  const int m1 = static_cast<int>((rwy.end1_flags >> rwy_markings_offset) & rwy_markings_mask);
  const int m2 = static_cast<int>((rwy.end2_flags >> rwy_markings_offset) & rwy_markings_mask);
  const bool helipad = rwy.is_helipad();
  const bool paved = surface == surf_asphalt || surface == surf_concrete;
  const int B = surface == surf_concrete ? 1 : 0;
  // Index where the middle fill goes: after the first end's tiles and before the second end's.
  std::size_t insert_at = 0;
  if (!helipad) {
    if (paved) {
      for (const tile_spec& t :
           end_tiles(m1, displaced_count(rwy.end1_displaced_mtr, r.width), rwy.end1_id, rwy.width_mtr, B, false))
        accum_tile(t.tile, t.length, 0, t.worn, &r);
      insert_at = r.tiles.size();
      std::vector<tile_spec> second =
          end_tiles(m2, displaced_count(rwy.end2_displaced_mtr, r.width), rwy.end2_id, rwy.width_mtr, B, true);
      // end_tiles lists from the runway end inward, so the second end is appended backwards to
      // keep the whole list running from end 1 to end 2.
      for (auto it = second.rbegin(); it != second.rend(); ++it) accum_tile(it->tile, it->length, 1, it->worn, &r);
    } else if (is_natural(surface)) {
      accum_tile(natural_for(surface).end, 1.0f, 0, 0, &r);
      accum_tile(natural_for(surface).end, 1.0f, 1, 0, &r);
      insert_at = 1;
    } else if (surface == surf_transparent) {
      accum_tile(apt_tex_none, 1.0f, 0, 0, &r);
      accum_tile(apt_tex_none, 1.0f, 1, 0, &r);
      insert_at = 1;
    }
  }

  float sum = 0.0f;
  for (const REN_runway_tile_t& t : r.tiles) sum += t.length;
  // Whole tiles needed to fill what the ends leave. A 2000 m by 50 m runway is 40 widths; two
  // visual ends with designators take 1.5 each, so F is 37. When the ends already use up the
  // length, F drops below 1 and nothing is added.
  const long F = r.width > 0.0f ? std::lround(r.length / r.width - sum) : 0;
  if (F >= 1) {
    int fill = -1, worn = 0;
    long count = F;
    if (helipad) {
      // A helipad is covered by a single tile, whatever its proportions.
      count = 1;
      switch (surface) {
        case surf_asphalt: fill = 119; break;
        case surf_concrete: fill = 123; break;
        case surf_transparent: fill = apt_tex_none; break;
        default: fill = natural_for(surface).helipad > 0 ? natural_for(surface).helipad : -1;
      }
    } else if (paved) {
      const bool marked = m1 != mark_none || m2 != mark_none;
      fill = (marked ? apt_tex_line : apt_tex_pave) + B;
      worn = marked ? 1 : 0;
    } else if (is_natural(surface)) {
      fill = natural_for(surface).fill;
    } else if (surface == surf_transparent) {
      fill = apt_tex_none;
    }
    // The test must admit zero, because apt_tex_none is a valid fill for transparent surfaces;
    // only -1 means there is no tile for this surface.
    if (fill >= 0) {
      // accum_tile can only append, so the fill is built in a scratch runway and then inserted
      // between the two ends in one go.
      REN_runway_t scratch;
      for (long i = 0; i < count; ++i) accum_tile(fill, 1.0f, 0, worn, &scratch);
      r.tiles.insert(r.tiles.begin() + static_cast<std::ptrdiff_t>(std::min(insert_at, r.tiles.size())),
                     scratch.tiles.begin(), scratch.tiles.end());
    }
  }
  if (r.tiles.empty()) return;

  float T = 0.0f, worn_sum = 0.0f;
  for (const REN_runway_tile_t& t : r.tiles) {
    T += t.length;
    if (t.worn) worn_sum += t.length;
  }
  // Only worn tiles count toward W and advance P below, so thresholds and displaced tiles do not
  // shift the wear pattern.
  const int W = static_cast<int>(worn_sum);
  float S = 0.0f, P = 0.0f;
  for (REN_runway_tile_t& t : r.tiles) {
    // Dividing by the tile total rather than the measured length stretches or squeezes the tiles
    // slightly, so that they span the runway exactly from 0 to 1 despite the rounding of F.
    t.start_frac = std::clamp(S / T, 0.0f, 1.0f);
    S += t.length;
    t.end_frac = std::clamp(S / T, 0.0f, 1.0f);
    if (t.worn) {
      t.wear_start = ramp(P, W);
      P += t.length;
      t.wear_end = ramp(P, W);
    }
  }
}

// Corners in perimeter order 0, 2, 3, 1.
bool quads_overlap(const float (&a)[4][3], const float (&b)[4][3])
{
  static const int order[4] = {0, 2, 3, 1};
  // True if some edge of q has no corner of other strictly on its positive side in the x/z plane;
  // height is ignored. This needs q's own interior to lie on the positive side when its corners
  // are walked in this order. Quads that merely share an edge count as separate.
  auto separated_by = [](const float (&q)[4][3], const float (&other)[4][3]) {
    for (int e = 0; e < 4; ++e) {
      const float* A = q[order[e]];
      const float* B = q[order[(e + 1) % 4]];
      bool any = false;
      for (int c = 0; c < 4 && !any; ++c) {
        const float* P = other[c];
        any = (P[2] - B[2]) * (B[0] - A[0]) - (P[0] - B[0]) * (B[2] - A[2]) > 0.0f;
      }
      if (!any) return true;
    }
    return false;
  };
  return !separated_by(a, b) && !separated_by(b, a);
}

// Puts each piece one layer above the highest earlier piece it counts against, or on layer 0 if
// there is none. Three pieces that each overlap only the one before get 0, 1 and 2. Reordering the
// vector changes the result.
template <class T, class Counts>
void assign_layers(std::vector<T>& v, Counts counts)
{
  for (std::size_t i = 0; i < v.size(); ++i) {
    int layer = 0;
    for (std::size_t j = 0; j < i; ++j)
      if (counts(v[i], v[j])) layer = std::max(layer, v[j].layer + 1);
    v[i].layer = layer;
  }
}

int pavement_tile(int surface)
{
  switch (surface) {
    case surf_asphalt: return 111;
    case surf_concrete: return 112;
    case surf_grass: return 118;
    case surf_dirt: return 122;
    case surf_gravel: return 126;
    case surf_lakebed: return 130;
    case surf_snow: return 134;
    default: return apt_tex_none;
  }
}

// Surfaces outside the ten-entry table map to 0 instead of reading past it.
int surface_code(int surface) { return surface >= 0 && surface < 10 ? surface_for_pavement[surface] : 0; }

void build_curved(const vec_new_taxi_struct& chain, int flags, REN_curved_pavement_t& p)
{
  p.def_index = chain.surface;
  p.param = chain.tex_heading;
  // One handle anywhere makes the whole polygon curved, which fixes the stride of its rings: four
  // doubles per node instead of two.
  p.curved = flags & node_bezier;
  p.textured = 0;
  auto widen = [&p](double lon, double lat) {
    p.bounds[0] = std::min(p.bounds[0], static_cast<float>(lon));
    p.bounds[1] = std::min(p.bounds[1], static_cast<float>(lat));
    p.bounds[2] = std::max(p.bounds[2], static_cast<float>(lon));
    p.bounds[3] = std::max(p.bounds[3], static_cast<float>(lat));
  };
  bool start = true;
  std::size_t k = 0;
  for (const std::int32_t f : chain.node_flags) {
    const bool handle = (f & node_bezier) != 0;
    // Stops at a node whose coordinates are not all there, keeping the nodes read so far.
    if (k + (handle ? 4 : 2) > chain.pts.size()) break;
    // A ring is opened only when a further node arrives, so an end flag on the last node leaves no
    // empty ring behind.
    if (start) p.rings.emplace_back();
    start = (f & node_ends) != 0;
    std::vector<double>& ring = p.rings.back();
    // The chain stores latitude first, while rings and bounds take longitude first.
    const double lat = chain.pts[k], lon = chain.pts[k + 1];
    ring.push_back(lon);
    ring.push_back(lat);
    widen(lon, lat);
    if (handle) {
      ring.push_back(chain.pts[k + 3]);
      ring.push_back(chain.pts[k + 2]);
      widen(chain.pts[k + 3], chain.pts[k + 2]);
    } else if (p.curved) {
      // A plain node in a curved polygon repeats its own position as its handle, to keep the
      // four-double stride.
      ring.push_back(lon);
      ring.push_back(lat);
    }
    k += handle ? 4 : 2;
  }
}

}  // namespace

void accum_tile(int tile, float length, int second_end, int worn, REN_runway_t* runway)
{
  REN_runway_tile_t& t = runway->tiles.emplace_back();
  t.tile = tile;
  t.length = length;
  t.worn = worn;
  // Tiles of the second end run both texture axes backwards, which turns the image half a turn so
  // its markings face that end.
  if (second_end)
    t.s_edge_a = 1.0f, t.s_edge_b = 0.0f, t.t_start = 1.0f, t.t_end = 0.0f;
  else
    t.s_edge_a = 0.0f, t.s_edge_b = 1.0f, t.t_start = 0.0f, t.t_end = 1.0f;
}

void REN_build_airport(int index, vec_apt_more& layout, REN_airport_t& out, flatten_mode_t mode,
                       const UTL_geoid* frame)
{
  // A bad index leaves the output empty apart from apt_index, and the layout is not touched.
  out = REN_airport_t{};
  out.apt_index = index;
  if (index < 0 || static_cast<std::size_t>(index) >= vec_apt.size()) return;
  const vec_apt_struct& apt = vec_apt[static_cast<std::size_t>(index)];
  out.elevation = mode == flatten_default ? 0.0f : apt.elevation_mtr;
  IO_apt_more(index, layout);

  for (int i = static_cast<int>(apt.runways.size()) - 1; i >= 0; --i) {
    REN_runway_t& r = out.runways.emplace_back();
    // Points into vec_apt, so the built airport must not be used after that table's runways are
    // moved or freed.
    r.rwy = &apt.runways[static_cast<std::size_t>(i)];
    build_rwy_layout(index, i, 0, r.corners, out.elevation, frame);
    r.width = (dist3(r.corners[0], r.corners[1]) + dist3(r.corners[2], r.corners[3])) / 2.0f;
    float m1[3], m2[3];
    for (int c = 0; c < 3; ++c) {
      m1[c] = (r.corners[0][c] + r.corners[1][c]) / 2.0f;
      m2[c] = (r.corners[2][c] + r.corners[3][c]) / 2.0f;
    }
    r.length = dist3(m1, m2);
    // Degrees from negative z toward positive x, in the range -180 to 180: a runway running toward
    // positive x gives 90.
    r.heading = std::atan2(m2[0] - m1[0], -(m2[2] - m1[2])) * rad_to_deg_f;
    const int surface = r.rwy->surface();
    const int mk1 = static_cast<int>((r.rwy->end1_flags >> rwy_markings_offset) & rwy_markings_mask);
    const int mk2 = static_cast<int>((r.rwy->end2_flags >> rwy_markings_offset) & rwy_markings_mask);
    if (r.length > big_runway_mtr && (surface == surf_asphalt || surface == surf_concrete)) out.big_airport = 1;
    if (mk1 == mark_precision || mk1 == mark_precision_uk || mk2 == mark_precision || mk2 == mark_precision_uk)
      out.big_airport = 1;
    r.ground_surface = surface_code(surface);
    build_runway_tiles(r);
  }

  for (int i = static_cast<int>(layout.old_taxi.size()) - 1; i >= 0; --i) {
    const vec_old_taxi_struct& piece = layout.old_taxi[static_cast<std::size_t>(i)];
    const int surface = piece.get_surface();
    // Skipped before the output entry is created, so the indices of pavements and old_taxi need
    // not match.
    if (surface == surf_water) continue;
    REN_pavement_t& p = out.pavements.emplace_back();
    build_taxi_layout(index, i, layout, p.corners, out.elevation, frame);
    p.blue_lights = piece.has_blue_lights();
    p.ground_surface = surface_code(surface);
    p.tile = pavement_tile(surface);
    p.tex_scale = 0.04f;
    const float dz = p.corners[1][2] - p.corners[0][2], dx = p.corners[1][0] - p.corners[0][0];
    const float len = std::sqrt(dx * dx + dz * dz);
    // Horizontal unit vector from corner 0 to corner 1; if the two coincide it falls back to the x
    // axis rather than dividing by zero.
    p.axis_z = len > 0.0f ? dz / len : 0.0f;
    p.axis_x = len > 0.0f ? dx / len : 1.0f;
  }

  for (int i = static_cast<int>(layout.new_taxi.size()) - 1; i >= 0; --i) {
    const vec_new_taxi_struct& chain = layout.new_taxi[static_cast<std::size_t>(i)];
    std::int32_t flags = 0;
    // The union of all node flags shows which light and line types occur anywhere in the chain, so
    // each type present gets one pass over it. Chains without a drawable surface still yield their
    // lights and lines.
    for (const std::int32_t f : chain.node_flags) flags |= f;
    if (chain.surface >= 0 && chain.surface < pavement_def_count && gPavementDefs[chain.surface].base_slot != 0)
      build_curved(chain, flags, out.curved_pavements.emplace_back());
    for (int b = first_light_bit; b < first_light_bit + light_type_count; ++b)
      if (flags & (std::int32_t{1} << b))
        process_linear_feature(b, b - first_light_bit, &chain, &out.lights, flags & node_bezier, 0);
    for (int b = first_line_bit; b < first_line_bit + line_type_count; ++b)
      if (flags & (std::int32_t{1} << b))
        process_linear_feature(b, b - first_line_bit, &chain, &out.lines, flags & node_bezier, 1);
  }

  // Overlapping pieces with the same tile do not raise each other's layer.
  assign_layers(out.pavements, [](const REN_pavement_t& a, const REN_pavement_t& b) {
    return a.tile != b.tile && quads_overlap(a.corners, b.corners);
  });
  // Compares bounding boxes only, so polygons of different surfaces can be put on separate layers
  // without actually touching.
  assign_layers(out.curved_pavements, [](const REN_curved_pavement_t& a, const REN_curved_pavement_t& b) {
    return a.def_index != b.def_index && a.bounds[0] < b.bounds[2] && b.bounds[0] < a.bounds[2] &&
           a.bounds[1] < b.bounds[3] && b.bounds[1] < a.bounds[3];
  });
  // Water runways neither get raised nor raise others, and stay on layer 0.
  auto drawn = [](const REN_runway_t& r) { return !r.rwy->is_sealane() && r.rwy->surface() != surf_water; };
  assign_layers(out.runways, [&](const REN_runway_t& a, const REN_runway_t& b) {
    return drawn(a) && drawn(b) && quads_overlap(a.corners, b.corners);
  });
}
