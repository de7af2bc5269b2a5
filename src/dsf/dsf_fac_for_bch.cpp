/*
 * Builds facade, forest and beach placements in the tile as polygon points arrive. A make call
 * appends a placement and leaves a pointer to it in the load state; the take calls that follow add
 * points through that pointer and do nothing while it is null. Facade and beach points become
 * fractions of the bounds held in the load state, forest points fractions of the whole one-degree
 * tile. Beaches need a finishing call to turn summed positions into a centre.
 */
#include "dsf/dsf_fac_for_bch.h"

#include <algorithm>
#include <climits>

#include "dsf/dsf_load_state.h"
#include "files/scenery_errors.h"
#include "render/reno.h"
#include "scenery/facade_floors.h"
#include "tiles/ren_degree.h"

namespace {

constexpr int facade_grid = 8;
constexpr int beach_grid = 4;
// The forest builder reads the low 8 bits of the density as a fraction of
// 255 and the bits above as a fill mode; larger values mean nothing.
constexpr int max_forest_density = 767;
// The stride takes the low three bits and the floor count the rest: 3 floors at depth 5 give (3 <<
// 3) | 6 = 30.
constexpr int floor_code_shift = 3;
constexpr int stride_mask = 7;

// A plane truncated toward zero; out-of-range values give 0.
int trunc_plane(double v) { return v > INT_MIN && v < INT_MAX ? static_cast<int>(v) : 0; }
// Negative planes keep their two's complement bits, so -1.0 is stored as 0xFFFFFFFF.
std::uint32_t word_of(double v) { return static_cast<std::uint32_t>(trunc_plane(v)); }

// Values stored per facade point by coordinate depth. Depths the facade
// builder cannot read keep u and v only, with a stride that says so.
int facade_stride(int depth) { return depth == 5 ? 6 : depth >= 2 && depth <= 4 ? depth : 2; }

}  // namespace

void DSF_facade_make(DSF_LoadState& s, dsf_cell cell)
{
  REN_degree& t = *s.tile;
  if (s.poly_asset < 0 || static_cast<std::size_t>(s.poly_asset) >= t.facade_defs.size() ||
      t.facade_defs[static_cast<std::size_t>(s.poly_asset)] == nullptr) {
    DSF_NonFatalError(s.file_path, "Facade %d was not loaded; its polygon is skipped.", s.poly_asset);
    return;
  }
  const int floors = REN_floors_for_facade(*t.facade_defs[static_cast<std::size_t>(s.poly_asset)],
                                           static_cast<float>(s.poly_param));
  const int k = facade_grid * cell.col + cell.row;
  facade_placement& f = t.facade_cells[k].emplace_back();
  f.def_index = static_cast<std::uint16_t>(s.poly_asset);
  f.stride_floors =
      static_cast<std::uint16_t>((floors << floor_code_shift) | (facade_stride(s.poly_depth) & stride_mask));
  s.cur_facade = &f;
  // The cell is remembered because DSF_facade_take must name the list that holds the placement
  // when an exclusion zone drops it.
  s.facade_cell[0] = cell.col;
  s.facade_cell[1] = cell.row;
}

void DSF_facade_take(DSF_LoadState& s, const double* p)
{
  if (s.cur_facade == nullptr) return;
  REN_degree& t = *s.tile;
  if (DSF_drop_if_excluded(s.cur_facade, t.facade_cells[facade_grid * s.facade_cell[0] + s.facade_cell[1]],
                           t.exclusion_zones[exclude_facades], p))
    return;
  std::vector<std::uint32_t>& c = s.cur_facade->coords;
  c.push_back(DSF_fraction_over(p[0], s.west, s.east));
  c.push_back(DSF_fraction_over(p[1], s.south, s.north));
  // The words pushed per point must equal facade_stride: depth 5 stores six, with plane 2 written
  // twice, and depths outside 3 to 5 store just the two above.
  switch (s.poly_depth) {
    case 3: c.push_back(word_of(p[2])); break;
    case 4:
      c.push_back(DSF_fraction_over(p[2], s.west, s.east));
      c.push_back(DSF_fraction_over(p[3], s.south, s.north));
      break;
    case 5:
      c.push_back(word_of(p[2]));
      c.push_back(DSF_fraction_over(p[3], s.west, s.east));
      c.push_back(DSF_fraction_over(p[4], s.south, s.north));
      c.push_back(word_of(p[2]));
      break;
    default: break;
  }
}

void DSF_forest_make(DSF_LoadState& s, dsf_cell)
{
  if (reno.draw_for_05 <= 0) return;
  REN_degree& t = *s.tile;
  forest_placement& f = t.forest_placements.emplace_back();
  f.def_index = static_cast<std::uint16_t>(s.poly_asset);
  // The cap of 767 is 2 * 256 + 255, so the fill mode is at most 2.
  f.param = static_cast<std::uint16_t>(std::min(s.poly_param, max_forest_density));
  // The first ring is opened here because DSF_forest_take appends to rings.back(), which needs a
  // ring to exist.
  f.rings.emplace_back();
  convert_exclude(&t, t.exclusion_zones[exclude_forests], f.exclusions);
  s.cur_forest = &f;
}

// Forests keep no exclusion test of their own: the zones travel with the
// placement to the forest builder.
void DSF_forest_take(DSF_LoadState& s, const double* p)
{
  if (s.cur_forest == nullptr) return;
  const REN_degree& t = *s.tile;
  std::vector<std::uint32_t>& ring = s.cur_forest->rings.back();
  ring.push_back(DSF_fraction_over(p[0], t.lon, t.lon + 1.0));
  ring.push_back(DSF_fraction_over(p[1], t.lat, t.lat + 1.0));
}

void DSF_forest_ring(DSF_LoadState& s)
{
  if (s.cur_forest != nullptr) s.cur_forest->rings.emplace_back();
}

void DSF_beach_make(DSF_LoadState& s, dsf_cell cell)
{
  REN_degree& t = *s.tile;
  beach_placement& b = t.beach_cells[beach_grid * cell.col + cell.row].emplace_back();
  // The closed flag shares the word with the definition index, so that bit is cleared from the
  // index before the low bit of the parameter sets it.
  b.def_closed = (static_cast<std::uint32_t>(s.poly_asset) & ~beach_closed_bit) |
                 ((s.poly_param & 1) != 0 ? beach_closed_bit : 0u);
  s.cur_beach = &b;
  s.beach_cell[0] = cell.col;
  s.beach_cell[1] = cell.row;
}

void DSF_beach_take(DSF_LoadState& s, const double* p)
{
  if (s.cur_beach == nullptr) return;
  REN_degree& t = *s.tile;
  if (DSF_drop_if_excluded(s.cur_beach, t.beach_cells[beach_grid * s.beach_cell[0] + s.beach_cell[1]],
                           t.exclusion_zones[exclude_beaches], p))
    return;
  beach_placement& b = *s.cur_beach;
  b.coords.push_back(DSF_fraction_over(p[0], s.west, s.east));
  b.coords.push_back(DSF_fraction_over(p[1], s.south, s.north));
  // Until DSF_beach_finish runs, the centre fields hold running sums in degrees.
  b.centre_lon += static_cast<float>(p[0]);
  b.centre_lat += static_cast<float>(p[1]);
  // The last plane of a point is its kind, cut to 8 bits: 258.0 is stored as 2. The depth must be
  // at least 1.
  b.kinds.push_back(static_cast<std::uint8_t>(trunc_plane(p[s.poly_depth - 1]) & 0xFF));
}

void DSF_beach_finish(DSF_LoadState& s)
{
  if (s.cur_beach == nullptr) return;
  beach_placement& b = *s.cur_beach;
  // Two coordinates per point, so half the size is the point count; a beach without points skips
  // the division. A second call would divide the centre again.
  const auto n = static_cast<float>(b.coords.size() / 2);
  if (n > 0.0f) {
    b.centre_lon /= n;
    b.centre_lat /= n;
  }
}
