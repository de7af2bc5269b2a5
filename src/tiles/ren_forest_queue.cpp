// Forests and autogen of a finished tile: definitions chosen by the
// terrain's slope, excluded forests pruned, and the layers and the three
// distance-band groups that build them.
#include <algorithm>
#include <cmath>
#include <set>

#include "ogl/ogl_xdl.h"
#include "scenery/ren_inflatable_jobs.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "tiles/ren_degree.h"
#include "tiles/ren_mesh_buckets.h"
#include "tiles/ren_queue_states.h"

namespace {

constexpr int ag_grid = 32;
// The largest 32-bit value, so fraction 0 falls on the tile's lower edge and the highest fraction
// exactly one degree further.
constexpr double frac_span = 4294967295.0;
constexpr int forest_layer_number = 1960;
// The outer band builds the autogen, which needs at least this radius.
constexpr float min_ag_radius = 10000.0f;

using layer_set = std::set<REN_layer*>;

// The slope choice of one call: the triangle hint all probes share.
struct slope_chooser {
  REN_degree& t;
  // Carried from one probe to the next, so y_for_mesh gets the hint left by the previous call.
  const REN_ytest_tri* hint = nullptr;

  double lat_of(std::uint32_t f) const { return std::clamp(t.lat + f / frac_span, double(t.lat), t.lat + 1.0); }
  double lon_of(std::uint32_t f) const { return std::clamp(t.lon + f / frac_span, double(t.lon), t.lon + 1.0); }

  template <class Def>
  void choose(std::uint16_t& def_first, std::uint16_t def_end, double lat, double lon, const std::vector<Def*>& defs)
  {
    // With fewer than two candidates there is nothing to choose, and the mesh probe is saved.
    if (static_cast<std::uint16_t>(def_end - def_first) <= 1) return;
    float x, y, z;
    t.frame.lle_to_xyz(lon, lat, 0.0, x, y, z);
    float h, n[3];
    int code;
    // A point the mesh cannot answer for leaves the range as it was.
    if (!y_for_mesh(x, z, t.ytest_terrain, h, hint, code, n)) return;
    auto admits = [&](const Def* d) {
      // The limits apply to the x and z parts of the surface normal, both ends included.
      return d->slope_min[0] <= n[0] && n[0] <= d->slope_max[0] && d->slope_min[1] <= n[2] && n[2] <= d->slope_max[1];
    };
    int count = 0;
    for (std::uint16_t i = def_first; i < def_end; ++i) count += admits(defs[i]) ? 1 : 0;
    if (count == 0) return;
    // The choice hangs on position alone, so the same point picks the same entry each time: x =
    // 120.4 and z = -500.9 sum to -380.5, giving 380 before the remainder.
    const int hash = static_cast<int>(std::fabs(std::trunc(x + z))) % randrat_size;
    // Scales the table's ratio to a rank among the admitted definitions: 3 admitted and a ratio of
    // 0.5 give rank 1, the second one. Should the rank reach count, no entry matches and def_first
    // stays.
    int k = static_cast<int>(static_cast<float>(count) * randrat[hash]);
    for (std::uint16_t i = def_first; i < def_end; ++i)
      if (admits(defs[i]) && k-- == 0) {
        // Only the start of the range moves; def_end stays, so a second call would choose again
        // from the shortened range.
        def_first = i;
        return;
      }
  }

  template <class Def>
  void choose_poly(REN_ag_poly& p, const std::vector<Def*>& defs)
  {
    if (static_cast<std::uint16_t>(p.def_end - p.def_first) <= 1) return;
    const std::size_t pairs = p.coords.size() / 2;
    if (pairs == 0) return;  // no vertex: no probe point
    double la = 0.0, lo = 0.0;
    for (std::size_t i = 0; i < pairs; ++i) {
      // Coordinates are stored as longitude, latitude pairs. The probe is the plain mean of the
      // vertices, which can lie outside a concave shape.
      lo += lon_of(p.coords[2 * i]);
      la += lat_of(p.coords[2 * i + 1]);
    }
    choose(p.def_first, p.def_end, la / pairs, lo / pairs, defs);
  }
};

}  // namespace

// Slope choices and forest pruning come first and run even when no group results. After that,
// layers are found, entered into the band groups and stored per definition, and each cell gets its
// jobs.
void REN_degree::queue_forests_ag()
{
  slope_chooser pick{*this};
  for (int r = 0; r < ag_grid; ++r)
    for (int c = 0; c < ag_grid; ++c) {
      // Column-first numbering, shared by the three cell arrays: c = 2, r = 3 is cell 67.
      const int k = ag_grid * c + r;
      for (ag_point_placement& p : ag_point_cells[k])
        pick.choose(p.def_first, p.def_end, pick.lat_of(p.lat_frac), pick.lon_of(p.lon_frac), ag_point_defs);
      for (REN_ag_poly& p : ag_block_cells[k]) pick.choose_poly(p, ag_block_defs);
      for (REN_ag_poly& p : ag_string_cells[k]) pick.choose_poly(p, ag_string_defs);
    }

  // Excluded forests leave the list; the last live one takes the place.
  std::size_t live = forest_placements.size();
  // The index stays put after a removal, because the placement swapped in has not been tested yet.
  // With five placements and number 1 excluded, number 4 moves to slot 1 and is examined next. The
  // list's order is not kept.
  for (std::size_t i = 0; i < live;) {
    forest_placement& f = forest_placements[i];
    if (optimize_forest(f.rings, f.exclusions)) {
      ++i;
      continue;
    }
    std::swap(f, forest_placements[live - 1]);
    --live;
  }
  forest_placements.erase(forest_placements.begin() + static_cast<std::ptrdiff_t>(live), forest_placements.end());

  if (forest_defs.empty() && ag_point_defs.empty() && ag_block_defs.empty() && ag_string_defs.empty()) return;

  const float d1 = for_distance(1), d2 = for_distance(2);
  float d3 = for_distance(3);
  // Written as a negation so that a distance that is not a number is also replaced by the minimum.
  if (!(d3 > min_ag_radius)) d3 = min_ag_radius;
  std::unique_ptr<REN_inflatablegroup> g1, g2, g3;
  // The two nearer bands carry forests only. Either pointer stays null without forest definitions
  // or with a distance of zero, so later uses test it.
  if (!forest_defs.empty() && d1 > 0.0f)
    g1 = std::make_unique<REN_inflatablegroup>("forests1", ag_grid, d1, 0, this, 1);
  if (!forest_defs.empty() && d2 > 0.0f)
    g2 = std::make_unique<REN_inflatablegroup>("forests2", ag_grid, d2, 0, this, 1);
  if (d3 > 0.0f) g3 = std::make_unique<REN_inflatablegroup>("forests3_ag", ag_grid, d3, 0, this, 0);

  layer_set forest_set;
  forest_layers.resize(forest_defs.size(), nullptr);
  for (std::size_t j = 0; j < forest_defs.size(); ++j) {
    const forest_info_struct& f = forest_defs[j];
    REN_layer* l =
        UTIL_find_build_layer(forest_layer_number, 0, queue_state_forest(f.texture, f.instance_stream), nullptr, false);
    // Forests with an instance stream need the instanced draw function in place of the layer's
    // own.
    if (f.instance_stream != nullptr) l->draw_func = xdl_draw_instanced;
    forest_set.insert(l);
    forest_layers[j] = l;
  }

  // The outer band starts from the forest layers because it takes them along with the autogen's;
  // the nearer bands use forest_set alone.
  layer_set ag_set = forest_set;
  auto ag_layers = [&](const AG_entity& d, ag_layer_t& out) {
    out.base_layer = UTIL_find_build_layer(d.layer, 0, queue_state_multi_shader(d.shader, 1), nullptr, false);
    ag_set.insert(out.base_layer);
    // Trees are optional: without a forest texture, tree_layer keeps its initial value.
    if (d.forest.texture != nullptr) {
      out.tree_layer = UTIL_find_build_layer(forest_layer_number, 0,
                                             queue_state_forest(d.forest.texture, d.forest.instance_stream), nullptr,
                                             false);
      ag_set.insert(out.tree_layer);
    }
    for (const safe_handle<REN_facade>& f : d.facades) {
      out.facade_layer =
          UTIL_find_build_layer(forest_layer_number, 0, queue_state_std_shader(f->wall_shader, 0), nullptr, false);
      ag_set.insert(out.facade_layer);
    }
  };
  // Assigning fresh entries clears earlier results, so optional layers that are not found below
  // hold no old pointer.
  ag_point_layers.assign(ag_point_defs.size(), ag_layer_t{});
  ag_block_layers.assign(ag_block_defs.size(), ag_layer_t{});
  ag_string_layers.assign(ag_string_defs.size(), ag_layer_t{});
  for (std::size_t j = 0; j < ag_point_defs.size(); ++j) ag_layers(*ag_point_defs[j], ag_point_layers[j]);
  for (std::size_t j = 0; j < ag_block_defs.size(); ++j) ag_layers(*ag_block_defs[j], ag_block_layers[j]);
  for (std::size_t j = 0; j < ag_string_defs.size(); ++j) ag_layers(*ag_string_defs[j], ag_string_layers[j]);

  for (auto* g : {g1.get(), g2.get()})
    if (g != nullptr)
      for (REN_layer* l : forest_set) g->add_layer(l, 0);
  if (g3)
    for (REN_layer* l : ag_set) g3->add_layer(l, 1);

  for (int r = 0; r < ag_grid; ++r)
    for (int c = 0; c < ag_grid; ++c) {
      // The third argument is the band number, 1 to 3, matching the distance used for the group.
      if (g1) g1->add_inflatable(c, r, new REN_inflatable_forests(c, r, 1, ag_grid));
      if (g2) g2->add_inflatable(c, r, new REN_inflatable_forests(c, r, 2, ag_grid));
      if (g3) g3->add_inflatable(c, r, new REN_inflatable_ag(c, r, 3, ag_grid));
    }
  // Addresses of the owners are listed because moving a group into the tile must empty the
  // original pointer; bands that were not made are skipped.
  for (auto* g : {&g1, &g2, &g3})
    if (*g) groups.push_back(std::move(*g));
}
