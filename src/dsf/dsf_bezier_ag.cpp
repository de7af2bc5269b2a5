/*
 * Builds placement records for one polygon at a time: a make call adds a record to a cell's list
 * and remembers it in the load state, take calls append points, and ring calls mark where rings
 * part. The bezier and autogen halves keep separate current records but share poly_cell. The
 * current record is a pointer into a vector, so that list must not grow until the polygon is done.
 */
#include "dsf/dsf_bezier_ag.h"

#include "dsf/dsf_def_kinds.h"
#include "dsf/dsf_load_state.h"
#include "tiles/ren_degree.h"

namespace {

constexpr int bezier_grid = 4;
constexpr int ag_grid = 32;
// The parameter that marks polygon points as carrying texture coordinates.
constexpr int textured_param = 65535;

struct bezier_kind {
  std::vector<REN_bezier_placement>* cells;
  const std::vector<float>* zones;
};

// The tile's lists and exclusion zones of the polygon's own kind.
bezier_kind bezier_lists(DSF_LoadState& s)
{
  REN_degree& t = *s.tile;
  switch (s.poly_kind) {
    case dsf_kind_string: return {t.string_cells, &t.exclusion_zones[exclude_strings]};
    case dsf_kind_line: return {t.paint_cells, &t.exclusion_zones[exclude_lines]};
    default: return {t.draped_cells, &t.exclusion_zones[exclude_polygons]};
  }
}

std::vector<REN_ag_poly>* ag_lists(DSF_LoadState& s)
{
  return s.poly_kind == dsf_kind_agblock ? s.tile->ag_block_cells : s.tile->ag_string_cells;
}

}  // namespace

void DSF_bezier_make(DSF_LoadState& s, dsf_cell cell)
{
  REN_bezier_placement& b = bezier_lists(s).cells[bezier_grid * cell.col + cell.row].emplace_back();
  b.def_index = s.poly_asset;
  b.param = static_cast<float>(s.poly_param);
  const bool textured_param_set = s.poly_param == textured_param;
  // A textured point needs more than three values. With param 65535, depth 4 gives textured and
  // straight, depth 8 textured and curved; with another param, depth 4 gives curved.
  b.textured = textured_param_set && s.poly_depth > 3 ? 1 : 0;
  b.curved = (textured_param_set ? s.poly_depth >= 8 : s.poly_depth >= 4) ? 1 : 0;
  b.rings.emplace_back();
  s.cur_bezier = &b;
  s.poly_cell[0] = cell.col;
  s.poly_cell[1] = cell.row;
}

void DSF_bezier_take(DSF_LoadState& s, const double* p)
{
  if (s.cur_bezier == nullptr) return;
  const bezier_kind k = bezier_lists(s);
  // poly_cell leads back to the list that holds the record, which the exclusion test needs as
  // well. When it returns true the point is not stored.
  if (DSF_drop_if_excluded(s.cur_bezier, k.cells[bezier_grid * s.poly_cell[0] + s.poly_cell[1]], *k.zones, p))
    return;
  std::vector<double>& ring = s.cur_bezier->rings.back();
  const bool curved = s.cur_bezier->curved != 0, textured = s.cur_bezier->textured != 0;
  if (curved && textured)
    ring.insert(ring.end(), {p[0], p[1], p[4], p[5], p[2], p[3], p[6], p[7]});
  else if (curved || textured)
    ring.insert(ring.end(), {p[0], p[1], p[2], p[3]});
  else
    ring.insert(ring.end(), {p[0], p[1]});
}

void DSF_bezier_ring(DSF_LoadState& s)
{
  // DSF_bezier_make already opens the first ring, so a call is needed only before each further
  // one.
  if (s.cur_bezier != nullptr) s.cur_bezier->rings.emplace_back();
}

void DSF_ag_make(DSF_LoadState& s, dsf_cell cell)
{
  REN_ag_poly& a = ag_lists(s)[ag_grid * cell.col + cell.row].emplace_back();
  a.def_first = s.poly_first16;
  a.def_end = s.poly_end16;
  a.param = static_cast<std::uint32_t>(s.poly_param);
  s.cur_ag_poly = &a;
  s.poly_cell[0] = cell.col;
  s.poly_cell[1] = cell.row;
}

void DSF_ag_take(DSF_LoadState& s, const double* p)
{
  if (s.cur_ag_poly == nullptr) return;
  s.cur_ag_poly->coords.push_back(DSF_fraction_over(p[0], s.west, s.east));
  s.cur_ag_poly->coords.push_back(DSF_fraction_over(p[1], s.south, s.north));
}

void DSF_ag_ring_end(DSF_LoadState& s)
{
  // Ends are running point counts: rings of 4 and 3 points give 4 and 7.
  if (s.cur_ag_poly != nullptr) s.cur_ag_poly->ring_ends.push_back(static_cast<int>(s.cur_ag_poly->coords.size() / 2));
}
