// Network segments: counted in the first pass and built identically in the
// second, which types load at which road level, draped chains, exclusion,
// cells, duplicate points and chains the network cannot hold.
#include <memory>
#include <vector>

#include "dsf/dsf_segments.h"
#include "placement_fixture.h"

namespace {

// lon, lat, elevation, junction identifier (0 for a shape point).
using point = std::vector<double>;

// Calls the segment callbacks directly and checks the road cells they fill in the tile. The load
// state s carries the pass number, the counts per cell and the highest junction from one call to
// the next, so chains must go through the counting pass before they are built.
class segments : public placement_test {
 protected:
  segments()
  {
    // Definition 0, the one chain() names. Type 9 is virtual and made of types 2 and 5; type 7 is
    // left undefined.
    RoadDef_t& def = tile.road_defs.emplace_back();
    def.road_types[1].show_level = 0;
    def.road_types[2].show_level = 2;
    def.road_types[5].show_level = 1;
    def.virtual_types[9].real_types = {2, 5};
    def.virtual_types[9].thresholds = {0, 1};
    tile.road_grids.push_back(std::make_unique<road_grid>());
    s.has_roads = 1;
    s.pass = 0;
  }

  // One chain as the reader delivers it: a segment from each junction to
  // the next, shape points in between.
  void chain(unsigned subtype, const std::vector<point>& pts)
  {
    // The callbacks take pointers to non-const doubles, so they get a copy and both passes start
    // from the same numbers.
    std::vector<point> p = pts;
    DSF_BeginSegment(0, subtype, p[0].data(), false, &s);
    for (std::size_t i = 1; i < p.size(); ++i) {
      // Only an identifier of exactly 0 keeps the segment open; a negative one ends it too. The
      // points a, shape, b, c give begin a, shape, end b, begin b, end c.
      if (p[i][3] == 0.0) {
        DSF_AddSegmentShapePoint(p[i].data(), false, &s);
        continue;
      }
      DSF_EndSegment(p[i].data(), false, &s);
      if (i + 1 < p.size()) DSF_BeginSegment(0, subtype, p[i].data(), false, &s);
    }
  }
  struct net_chain {
    unsigned subtype;
    std::vector<point> pts;
  };
  // One file: both passes over its chains, with the reader's end of the
  // first pass in between; road_level_later changes the option for the
  // second pass only.
  void load(const std::vector<net_chain>& file, int road_level_later = -1)
  {
    for (const net_chain& c : file) chain(c.subtype, c.pts);
    DSF_NextPass(0, &s);
    // -1 means no change, which leaves 0 free as a level to ask for.
    if (road_level_later >= 0) reno.draw_vecs_03 = road_level_later;
    for (const net_chain& c : file) chain(c.subtype, c.pts);
  }
  road_grid& net() { return *tile.road_grids.back(); }
  std::vector<const road_chain*> chains() const
  {
    std::vector<const road_chain*> out;
    for (int k = 0; k < road_cell_count; ++k)
      for (const road_chain* c = tile.road_grids.back()->first(k); c != nullptr; c = c->next) out.push_back(c);
    return out;
  }
  std::vector<float> local(const point& p) const
  {
    float x, y, z;
    tile.frame.lle_to_xyz(p[0], p[1], p[2], x, y, z);
    return {x, y, z};
  }
};

TEST_F(segments, a_chain_is_counted_then_built_with_shared_junctions_whatever_the_level_does_meanwhile)
{
  // A cell is 1/16 degree and the start of a chain picks it: longitude 10.5 is column 8, 10.6 is
  // column 9 (9.6 cut off), and latitude 45.5 is row 8.
  const point a = {10.5, 45.5, 10, 7}, shape = {10.55, 45.5, 20, 0}, b = {10.6, 45.5, 30, 3}, c = {10.6, 45.6, 40, 1};
  reno.draw_vecs_03 = 3;
  load({{1, {a, shape, b, c}}}, 1);  // at level 1 a type without show level would not load

  // The highest identifier among 7, 3 and 1, not the number of junctions.
  EXPECT_EQ(s.road_max_node, 7);
  EXPECT_EQ(net().preallocated(8, 8), 1);
  EXPECT_EQ(net().preallocated(9, 8), 1);
  EXPECT_EQ(s.road_counts[8][8], 1) << "the build pass used what counting reserved";
  EXPECT_EQ(s.road_counts[9][8], 1);
  ASSERT_EQ(chains().size(), 2u);
  // Cells are indexed as 16 * column + row.
  const road_chain& ab = *net().first(16 * 8 + 8);
  const road_chain& bc = *net().first(16 * 9 + 8);
  std::vector<float> want = local(a);
  for (const point& p : {shape, b}) {
    const std::vector<float> l = local(p);
    want.insert(want.end(), l.begin(), l.end());
  }
  EXPECT_EQ(ab.pts, want);
  EXPECT_EQ(bc.pts.size(), 6u);
  EXPECT_EQ(ab.type, 1);
  // Compares pointers: the two chains must share one junction object, not just a place.
  EXPECT_EQ(ab.end_junction, bc.start_junction);
  EXPECT_EQ(std::vector<float>(ab.end_junction->pt, ab.end_junction->pt + 3), local(b));
  EXPECT_TRUE(s.seg_points.empty());
}

TEST_F(segments, road_and_show_levels_decide_what_loads)
{
  struct row {
    unsigned subtype;
    int level;
    bool loads;
  };
  // Type 1, with show level 0, loads only at level 3 here, while types 2 and 5 load once the level
  // reaches their own. Type 9 loads at level 1, where its part 5 shows and its part 2 does not
  // yet.
  const row rows[] = {{1, 3, true},  {1, 2, false}, {2, 1, false}, {2, 2, true}, {2, 3, true},
                      {9, 1, true},  {7, 3, false}, {1, 0, false}, {5, 1, true}};
  for (const row& r : rows) {
    // chains() looks at the last grid only, so a new one hides what earlier rows built.
    tile.road_grids.push_back(std::make_unique<road_grid>());
    DSF_CleanLoadState(&s);
    s.has_roads = 1;
    reno.draw_vecs_03 = r.level;
    load({{r.subtype, {{10.5, 45.5, 0, 1}, {10.6, 45.5, 0, 2}}}});
    EXPECT_EQ(chains().size(), r.loads ? 1u : 0u) << "type " << r.subtype << " at level " << r.level;
    EXPECT_EQ(s.road_max_node, r.loads ? 2 : 0);
  }
}

TEST_F(segments, draped_types_keep_their_own_elevation)
{
  tile.apt_grid.assign(flatten_grid_cells, 0);  // an airport under everything
  tile.apt_xmin = tile.apt_zmin = {-1e9f};
  tile.apt_xmax = tile.apt_zmax = {1e9f};
  tile.apt_elev = {500.0f};
  reno.sloped_runways = 0;
  load({{9, {{10.5, 45.5, 12.5, 1}, {10.6, 45.5, 13.5, 2}}}, {1, {{10.5, 45.6, 12.5, 3}, {10.6, 45.6, 13.5, 4}}}});
  ASSERT_EQ(chains().size(), 2u);
  const road_chain& draped = *net().first(16 * 8 + 8);
  // Index 1 and 4 are the heights of the two points, and they hold the elevation from the file
  // unconverted.
  EXPECT_EQ(draped.pts[1], 12.5f);
  EXPECT_EQ(draped.pts[4], 13.5f);
  const road_chain& flat = *net().first(16 * 8 + 6);
  EXPECT_EQ(flat.pts, (std::vector<float>{local({10.5, 45.6, 500, 0})[0], local({10.5, 45.6, 500, 0})[1],
                                          local({10.5, 45.6, 500, 0})[2], local({10.6, 45.6, 500, 0})[0],
                                          local({10.6, 45.6, 500, 0})[1], local({10.6, 45.6, 500, 0})[2]}))
      << "other types over an airport take its elevation";
}

TEST_F(segments, a_zone_drops_only_the_segments_it_touches)
{
  tile.exclusion_zones[exclude_roads] = {10.7f, 45.0f, 11.0f, 46.0f};
  // c lies on the west edge of the zone, which already counts as touching it. The second chain has
  // both junctions outside and only its shape point inside.
  const point a = {10.5, 45.5, 0, 1}, b = {10.6, 45.5, 0, 2}, c = {10.7, 45.5, 0, 3};
  load({{1, {a, b, c}}, {1, {a, {10.75, 45.5, 0, 0}, b}}});
  ASSERT_EQ(chains().size(), 1u);
  // Six floats are two points, so the chain that stayed is the straight one from a to b.
  EXPECT_EQ(net().first(16 * 8 + 8)->pts.size(), 6u);
  EXPECT_EQ(net().preallocated(9, 8), 0);
}

TEST_F(segments, cells_count_from_the_north_west_corner)
{
  // Longitude 11.0 and latitude 45.0 both work out to 16, one past the last cell, and must be held
  // at 15.
  load({{1, {{11.0, 45.0, 0, 1}, {10.0, 46.0, 0, 2}, {10.5, 45.5, 0, 3}}}});
  EXPECT_EQ(net().preallocated(15, 15), 1) << "east and south edges";
  EXPECT_EQ(net().preallocated(0, 0), 1) << "west and north edges";
}

TEST_F(segments, repeated_points_are_reported_in_files_with_a_revision)
{
  s.internal_revision = true;
  load({{1, {{10.5, 45.5, 0, 1}, {10.5, 45.5, 0, 0}, {10.6, 45.5, 0, 2}}}});
  EXPECT_NE(log.text().find("Duplicate road segments were found: 0 and 1 of 3."), std::string::npos);
  // The repetition is reported but does not cost the chain.
  EXPECT_EQ(chains().size(), 1u);
}

TEST_F(segments, chains_the_network_cannot_hold_are_scenery_errors_and_skipped)
{
  load({{1, {{10.5, 45.5, 0, 0}, {10.6, 45.5, 0, 2}}},      // no start junction
        {1, {{10.5, 45.5, 0, 1}, {10.6, 45.5, 0, -4}}},     // no end junction
        {1, {{10.5, 45.5, 0, 1}, {10.6, 45.5, 0, 1e12}}}});  // beyond what can be reserved
  EXPECT_EQ(chains().size(), 0u);
  // Junction 1 comes from the starts of the second and third chains; the refused identifiers -4
  // and 1e12 must not raise the maximum.
  EXPECT_EQ(s.road_max_node, 1);
  EXPECT_EQ(scenery_errors(), 3) << "reported once, in the counting pass";

  // Back to the counting pass, since errors are reported there.
  s.has_roads = 0;
  s.pass = 0;
  chain(1, {{10.5, 45.5, 0, 1}, {10.6, 45.5, 0, 2}});
  EXPECT_EQ(scenery_errors(), 4) << "chains without a network definition";
}

}  // namespace
