/*
 * Feeds the polygons of the build pass to per-kind handlers, held in tables of function pointers
 * that DSF_poly_kind picks from. DSF_BeginPolygon decides whether the polygon stays and which
 * variant it gets, and stores that in the load state; the first point then creates the placement,
 * each point goes to take, and the ring and end calls go to optional handlers. Setting poly_kind
 * to none at the start makes the later calls of a dropped polygon do nothing.
 */
#include "dsf/dsf_polygons.h"

#include "dsf/dsf_bezier_ag.h"
#include "dsf/dsf_def_kinds.h"
#include "dsf/dsf_fac_for_bch.h"
#include "dsf/dsf_load_state.h"
#include "files/scenery_errors.h"
#include "render/reno.h"
#include "tiles/ren_degree.h"

namespace {

// Thinning compares trunc(6 r) + 1 with the density level, so level 6
// keeps every polygon and level 3 half of them.
constexpr float thinning_scale = 6.0f;

const dsf_poly_kind_ops facade_ops{8, true, DSF_facade_make, DSF_facade_take, nullptr, nullptr, nullptr};
const dsf_poly_kind_ops forest_ops{0, false, DSF_forest_make, DSF_forest_take, DSF_forest_ring, nullptr, nullptr};
const dsf_poly_kind_ops beach_ops{4, false, DSF_beach_make, DSF_beach_take, nullptr, nullptr, DSF_beach_finish};
const dsf_poly_kind_ops bezier_ops{4, false, DSF_bezier_make, DSF_bezier_take, DSF_bezier_ring, nullptr, nullptr};
const dsf_poly_kind_ops ag_ops{32, true, DSF_ag_make, DSF_ag_take, nullptr, DSF_ag_ring_end, nullptr};

DSF_LoadState& state(void* ref) { return *static_cast<DSF_LoadState*>(ref); }

// The level indexes require_facade, so settings outside 0 to 6 are clamped first.
int density_level() { return reno.draw_objs_06 < 0 ? 0 : reno.draw_objs_06 > 6 ? 6 : reno.draw_objs_06; }

void clear_current(DSF_LoadState& s)
{
  s.cur_facade = nullptr;
  s.cur_beach = nullptr;
  s.cur_forest = nullptr;
  s.cur_bezier = nullptr;
  s.cur_ag_poly = nullptr;
}

const dsf_poly_kind_ops* current_kind(const DSF_LoadState& s)
{
  return s.pass == 1 ? DSF_poly_kind(s.poly_kind) : nullptr;
}

}  // namespace

const dsf_poly_kind_ops* DSF_poly_kind(int kind)
{
  switch (kind) {
    case dsf_kind_facade: return &facade_ops;
    case dsf_kind_forest: return &forest_ops;
    case dsf_kind_beach: return &beach_ops;
    case dsf_kind_string:
    case dsf_kind_line:
    case dsf_kind_draped: return &bezier_ops;
    case dsf_kind_agblock:
    case dsf_kind_agstring: return &ag_ops;
    default: return nullptr;
  }
}

void DSF_BeginPolygon(unsigned int def, unsigned short param, int depth, void* ref)
{
  DSF_LoadState& s = state(ref);
  if (s.pass != 1) return;
  ++s.polygons_seen;
  s.poly_active = 0;
  s.poly_kind = dsf_kind_none;
  clear_current(s);
  if (def >= s.polygon_kinds.size() || def >= s.polygon_first.size() || def >= s.polygon_end.size()) {
    DSF_NonFatalError(s.file_path, "Polygon definition %u is out of range (%d definitions).", def,
                      static_cast<int>(s.polygon_kinds.size()));
    return;
  }
  const int kind = s.polygon_kinds[def];
  const int first = s.polygon_first[def], end = s.polygon_end[def];
  const dsf_poly_kind_ops* ops = DSF_poly_kind(kind);
  if (ops != nullptr && depth < 2) {
    DSF_NonFatalError(s.file_path, "Polygon of definition %u skipped: it has %d coordinates per point, not 2.", def,
                      depth);
    return;
  }

  if (ops != nullptr && ops->thinned) {
    const int level = density_level();
    const int required = s.require_facade[level];
    // Definitions from the required index up escape thinning at this level; -1 means no
    // requirement.
    const bool required_here = required != -1 && def >= static_cast<unsigned int>(required);
    // The draw is numbered by polygons seen, dropped ones included, so a drop does not shift later
    // draws. A random value of 0.4 gives trunc(2.4) + 1 = 3, kept from level 3 up; level 0 keeps
    // only required ones.
    const float pick = static_cast<float>(static_cast<int>(thinning_scale * DSF_random_at(s.polygons_seen))) + 1.0f;
    if (!required_here && !(pick <= static_cast<float>(level))) return;
  }

  ++s.polygons_kept;
  s.poly_depth = depth;
  s.poly_active = 1;
  // A definition that loaded nothing (reported when it was read) places
  // nothing, though its polygons count.
  s.poly_kind = end > first ? kind : dsf_kind_none;
  // The variant draw is numbered by kept polygons instead: with first 10, end 14 and a random
  // value of 0.6 the asset is 10 + trunc(2.4) = 12.
  s.poly_asset = first + static_cast<int>(static_cast<float>(end - first) * DSF_random_at(s.polygons_kept));
  s.poly_first16 = static_cast<std::uint16_t>(first);
  s.poly_end16 = static_cast<std::uint16_t>(end);
  s.poly_param = param;
}

void DSF_BeginPolygonWinding(void* ref)
{
  DSF_LoadState& s = state(ref);
  // On the first ring this runs before make, so the cur_ pointers are still null.
  if (const dsf_poly_kind_ops* ops = current_kind(s); ops != nullptr && ops->ring != nullptr) ops->ring(s);
}

void DSF_AddPolygonPoint(double* point, void* ref)
{
  DSF_LoadState& s = state(ref);
  const dsf_poly_kind_ops* ops = current_kind(s);
  if (ops == nullptr) return;
  if (s.poly_active) {
    // Cleared at the first point of the polygon, not of each ring, so a polygon with several rings
    // is made once; that point still goes on to take.
    s.poly_active = 0;
    const dsf_cell cell = ops->cells > 0 ? DSF_cell_of(point[0], point[1], s.tile->lon, s.tile->lat, ops->cells)
                                          : dsf_cell{};
    ops->make(s, cell);
  }
  ops->take(s, point);
}

void DSF_EndPolygonWinding(void* ref)
{
  DSF_LoadState& s = state(ref);
  if (const dsf_poly_kind_ops* ops = current_kind(s); ops != nullptr && ops->ring_end != nullptr) ops->ring_end(s);
}

void DSF_EndPolygon(void* ref)
{
  DSF_LoadState& s = state(ref);
  if (s.pass != 1) return;
  if (const dsf_poly_kind_ops* ops = current_kind(s); ops != nullptr && ops->finish != nullptr) ops->finish(s);
  // Comes after finish so that finish still sees the current placement.
  clear_current(s);
}
