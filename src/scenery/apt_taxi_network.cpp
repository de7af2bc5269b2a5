/*
 * Turns an airport's pavement into a taxi network in two steps that share one
 * REN_stuff_for_apt_layout_t. The first step sizes the raster and has the pavement drawn into it;
 * the second thins that raster in place, turns the skeleton into segments and feeds them to a
 * sweep line together with runway and hot zone lines. The sweep passes its pieces to
 * visit_into_network, which fills the ATC network. Merging, snapping to runways and simplifying
 * follow in that order.
 */
#include "scenery/apt_taxi_network.h"

#include <cstdio>

#include "apt/apt_tables.h"
#include "atc/atc_network.h"
#include "scenery/apt_hot_zones.h"
#include "scenery/apt_raster.h"
#include "scenery/apt_sweep_line.h"
#include "sim/xtim.h"
#include "utl/raster_skeleton.h"

namespace {

// Used for the storage size, the offset of row 0 and the size check in the building step, so the
// three stay in step.
constexpr int spare_rows = 2;
// Tolerances in degrees.
constexpr double sweep_snap = 1e-5;
constexpr double merge_radius = 3e-5;
constexpr double shape_tolerance = 5e-6;
// 5e-5 squared, as it comes out in single precision.
constexpr float runway_snap_root = 5e-5f;
const double runway_snap_dist2 = static_cast<double>(runway_snap_root * runway_snap_root);

// Both runway loops filter with this: a runway that was kept out of the sweep has no edges in the
// network and must not be snapped to either.
bool on_land(const vec_rwy_struct& r) { return !r.is_sealane() && !r.is_helipad(); }

// The thinning reads each pixel's neighbours by index, so a row's last
// pixel and the next row's first count as neighbours: pavement on both
// edges of the raster would be joined across the airport. The skeleton
// helpers need the two outermost rows and columns empty.
void clear_border(int w, int h, std::uint8_t* raster)
{
  // With a 10 by 10 raster, rows and columns 2 to 7 keep their pixels.
  constexpr int border = 2;
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c)
      if (r < border || r >= h - border || c < border || c >= w - border) raster[static_cast<std::size_t>(r) * w + c] = 0;
}

}  // namespace

// Nodes are looked up by exact coordinates, so two pieces join only where their end points compare
// equal. Points that differ slightly get separate nodes here and are left to the later merge.
void visit_into_network::operator()(const std::pair<Segment2, line_info_t>& piece)
{
  ATCNetwork_node* ends[2];
  const Point2* pts[2] = {&piece.first.p1, &piece.first.p2};
  for (int k = 0; k < 2; ++k) {
    auto [it, added] = nodes.emplace(*pts[k], nullptr);
    // Points hold longitude in x and latitude in y, while the node takes y first.
    if (added) it->second = network.AddNode(pts[k]->y, pts[k]->x, "rwy", true, true);
    ends[k] = it->second;
  }
  const line_info_t& info = piece.second;
  ATCNetwork_halfedge* fwd = network.AddEdge(ends[0], ends[1], info.width, "");
  ATCNetwork_halfedge* back = network.MakeTwoWay(fwd);
  vec_rwy_struct* rwy = info.runway;
  // Skeleton pieces match neither branch, so their edges get no flag, runway or name here.
  if (info.kind == line_runway) {
    fwd->flags |= atc_edge_runway;
    back->flags |= atc_edge_runway;
    fwd->runway = back->runway = rwy;
    // fwd leads from p1 to p2 and goes by the runway's end1, back by its end2, so each direction
    // carries its own name.
    fwd->end_flag = false;
    fwd->name = rwy->end1_id;
    back->end_flag = true;
    back->name = rwy->end2_id;
  } else if (info.kind == line_hot_zone) {
    fwd->flags |= atc_edge_hot_zone;
    back->flags |= atc_edge_hot_zone;
    fwd->runway = back->runway = rwy;
    fwd->end_flag = back->end_flag = false;
  }
}

void REN_prep_stuff_for_apt_layout_MTO(int apt, REN_stuff_for_apt_layout_t& stuff)
{
  stuff.raster_width = apt_raster_size;
  stuff.raster_height = apt_raster_size;
  stuff.frame = geoid;
  stuff.raster_storage.resize(static_cast<std::size_t>(stuff.raster_height + 2 * spare_rows) *
                              static_cast<std::size_t>(stuff.raster_width));
  stuff.apt_index = apt;
  // This points into raster_storage: growing the vector later may leave it dangling, and a copy of
  // stuff would still point at the original's pixels.
  stuff.raster = stuff.raster_storage.data() + spare_rows * stuff.raster_width;
  REN_rasterize_airport(apt, stuff.raster_width, stuff.raster_height, stuff.raster, stuff.frame, stuff.raster_bounds);
}

bool REN_make_airport_layout(REN_stuff_for_apt_layout_t& stuff, ATCNetwork& network)
{
  const std::uint64_t t0 = xtim_class::microsecs();
  // Refuses before the network or the raster is touched: an index outside vec_apt, no drawing, or
  // storage without room for the spare rows.
  if (stuff.apt_index < 0 || static_cast<std::size_t>(stuff.apt_index) >= vec_apt.size() || stuff.raster == nullptr ||
      stuff.raster_storage.size() <
          static_cast<std::size_t>(stuff.raster_height + 2 * spare_rows) * static_cast<std::size_t>(stuff.raster_width))
    return false;
  vec_apt_struct& apt = vec_apt[static_cast<std::size_t>(stuff.apt_index)];
  const int w = stuff.raster_width, h = stuff.raster_height;
  const float* b = stuff.raster_bounds;

  fill_raster_acne(w, h, stuff.raster);
  // Runs after the fill, so that pixels the fill may set in the border are cleared too, and before
  // the thinning that needs the border empty.
  clear_border(w, h, stuff.raster);
  UTL_set_paint_to(w, h, stuff.raster, 1);
  std::vector<std::int32_t> skeleton;
  UTL_erode_buffer(w, h, stuff.raster, skeleton);
  UTL_raster_network segments;
  UTL_build_network(skeleton, w, h, stuff.raster, b[0], b[1], b[2], b[3], stuff.frame, apt.elevation_mtr, segments);

  UTL_sweep_line<line_info_t> sweep;
  for (vec_rwy_struct& r : apt.runways) {
    if (!on_land(r)) continue;
    // The info carries a pointer to the runway that ends up in the edges, so apt.runways must not
    // be reallocated while the network is in use.
    sweep.add_curve({Segment2{{r.end1_lon, r.end1_lat}, {r.end2_lon, r.end2_lat}}, {line_runway, r.width_mtr, &r}});
    Point2 c[4];
    compute_hot_zone(r, apt.elevation_mtr, c, &stuff.frame);
    // The modulo closes the outline: k = 3 joins corner 3 back to corner 0.
    for (int k = 0; k < 4; ++k) sweep.add_curve({Segment2{c[k], c[(k + 1) % 4]}, {line_hot_zone, r.width_mtr, &r}});
  }
  for (const auto& [seg, width] : segments) sweep.add_curve({seg, {line_skeleton, static_cast<float>(width), nullptr}});

  std::printf("One pixel = %f meters.\n", (b[2] - b[0]) / w + (b[3] - b[1]) / h);
  visit_into_network visit{network, {}};
  sweep.sweep(visit, sweep_snap);

  // The zones are marked while their sides are still edges of the network; the next call takes the
  // sides out.
  mark_hot_zones(network);
  remove_hot_zone_sides(network);
  network.MergeAllNearbyNodes(merge_radius);
  for (const vec_rwy_struct& r : apt.runways) {
    if (!on_land(r)) continue;
    // A negative result ends the build at this runway; the ones before it have been snapped
    // already, the ones after it have not.
    if (network.SnapNodesToRunways(r, runway_snap_dist2, runway_snap_dist2) < 0) {
      std::printf("PROBLEM AT: %s rwy %s/%s\n", apt.icao, r.end1_id, r.end2_id);
      return false;
    }
  }
  network.SimplifyNodes();
  network.RemoveUnneeded();
  network.SimplifyShaping(shape_tolerance);
  std::printf("%s (%s) took %d usec.\n", apt.name.c_str(), apt.icao,
              static_cast<int>(static_cast<std::uint32_t>(xtim_class::microsecs() - t0)));
  return true;
}
