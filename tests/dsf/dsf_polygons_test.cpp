// Polygon callbacks: thinning and variant choice, dispatch by kind into
// the tile's lists and cells, what each kind stores per point, exclusion
// that removes a record, and polygons the file cannot describe.
#include <vector>

#include "dsf/dsf_def_kinds.h"
#include "dsf/dsf_polygons.h"
#include "placement_fixture.h"
#include "scenery/facade_beach_defs.h"

namespace {

using point = std::vector<double>;
using winding = std::vector<point>;

// Fixture whose facade table holds the same facade twice, so entries 0 and 1 both exist and a
// definition may have two variants. A test first appends definitions with define(), then sends
// whole polygons through polygon().
class polygons : public placement_test {
 protected:
  polygons()
  {
    tile.facade_defs.push_back(&facade);
    tile.facade_defs.push_back(&facade);
  }
  // Definition i gets kind kinds[i] and the entries [0, 1) of its kind's
  // table.
  void define(std::initializer_list<int> kinds)
  {
    // Definitions are appended, so a later call continues the numbering of an earlier one. A test
    // that needs another entry range overwrites polygon_first and polygon_end afterwards.
    for (int k : kinds) {
      s.polygon_kinds.push_back(k);
      s.polygon_first.push_back(0);
      s.polygon_end.push_back(1);
    }
  }
  void polygon(unsigned def, unsigned short param, int depth, const std::vector<winding>& windings)
  {
    // The depth is passed apart from the points, so a point must hold at least that many doubles.
    // Longer points are fine: the bezier test sends the same eight doubles with depths from 2 to
    // 8.
    DSF_BeginPolygon(def, param, depth, &s);
    for (const winding& w : windings) {
      DSF_BeginPolygonWinding(&s);
      // Each point is a copy, so the callback gets a writable pointer while the caller's windings
      // stay unchanged for the next polygon.
      for (point p : w) DSF_AddPolygonPoint(p.data(), &s);
      DSF_EndPolygonWinding(&s);
    }
    DSF_EndPolygon(&s);
  }
  REN_facade facade;
};

TEST_F(polygons, each_kind_lands_in_its_own_list_and_cell)
{
  define({dsf_kind_facade, dsf_kind_forest, dsf_kind_beach, dsf_kind_string, dsf_kind_line, dsf_kind_draped,
          dsf_kind_agblock, dsf_kind_agstring, dsf_kind_none});
  // First point at 10.6 E 45.3 N: column 0.6 n, row 0.7 n of an n x n grid.
  const winding w = {{10.6, 45.3}, {10.7, 45.3}, {10.7, 45.4}};
  for (unsigned d = 0; d < 9; ++d) polygon(d, 0, 2, {w});

  // Cells are indexed by n * column + row, with rows counted from the north edge. For n = 8 the
  // first point gives trunc(4.8) = 4 and trunc(5.6) = 5; for n = 4 it gives 2 and 2, for n = 32 it
  // gives 19 and 22.
  EXPECT_EQ(tile.facade_cells[8 * 4 + 5].size(), 1u);
  EXPECT_EQ(tile.forest_placements.size(), 1u);
  EXPECT_EQ(tile.beach_cells[4 * 2 + 2].size(), 1u);
  EXPECT_EQ(tile.string_cells[4 * 2 + 2].size(), 1u);
  EXPECT_EQ(tile.paint_cells[4 * 2 + 2].size(), 1u);
  EXPECT_EQ(tile.draped_cells[4 * 2 + 2].size(), 1u);
  EXPECT_EQ(tile.ag_block_cells[32 * 19 + 22].size(), 1u);
  EXPECT_EQ(tile.ag_string_cells[32 * 19 + 22].size(), 1u);
  // Nine, not eight: the polygon of dsf_kind_none is counted as kept although none of the lists
  // above receives it.
  EXPECT_EQ(s.polygons_kept, 9);
  EXPECT_EQ(scenery_errors(), 0);
}

TEST_F(polygons, facades_store_their_points_by_depth)
{
  define({dsf_kind_facade});
  // With depth 5 each point is stored as six values: position, wall, second position, and the wall
  // again. Three points therefore make 18 values, and 2.9 is cut to 2.
  polygon(0, 0, 5, {{{10.5, 45.5, 2.9, 10.25, 45.75}, {10.5, 45.5, 1, 10.5, 45.5}, {10.5, 45.5, 1, 10.5, 45.5}}});
  // With depth 3 the wall follows the position. The value -0.5 is cut toward zero and gives 0, not
  // a wrapped unsigned number.
  polygon(0, 0, 3, {{{10.5, 45.5, 2.9}, {10.5, 45.5, -0.5}}});
  // With depth 4 the extra pair is a second position. It lies on the tile's east and south edges,
  // so it becomes the largest fraction and 0.
  polygon(0, 0, 4, {{{10.5, 45.5, 11.0, 45.0}}});
  polygon(0, 0, 7, {{{10.5, 45.5, 1, 2, 3, 4, 5}}});
  const auto& cell = tile.facade_cells[8 * 4 + 4];
  ASSERT_EQ(cell.size(), 4u);
  EXPECT_EQ(cell[0].coords.size(), 18u);
  // The low three bits of stride_floors hold the number of values per point, which a reader needs
  // to step through coords.
  EXPECT_EQ(cell[0].stride_floors & 7, 6);
  EXPECT_EQ(std::vector<std::uint32_t>(cell[0].coords.begin(), cell[0].coords.begin() + 6),
            (std::vector<std::uint32_t>{frac(0.5), frac(0.5), 2, frac(0.25), frac(0.75), 2}));
  EXPECT_EQ(cell[1].coords, (std::vector<std::uint32_t>{frac(0.5), frac(0.5), 2, frac(0.5), frac(0.5), 0}));
  EXPECT_EQ(cell[1].stride_floors & 7, 3);
  EXPECT_EQ(cell[2].coords, (std::vector<std::uint32_t>{frac(0.5), frac(0.5), 0xFFFFFFFFu, 0}));
  EXPECT_EQ(cell[3].coords.size(), 2u) << "a depth the builder cannot read keeps u, v";
  EXPECT_EQ(cell[3].stride_floors & 7, 2);
}

TEST_F(polygons, forests_cap_density_keep_rings_and_carry_the_zones)
{
  define({dsf_kind_forest});
  tile.exclusion_zones[exclude_forests] = {10.0f, 45.5f, 11.0f, 46.0f};
  // The first ring's points lie on the zone's south edge and the second ring inside it, yet the
  // record is kept. The zone travels with it as tile fractions instead, and the parameter 1000 is
  // stored as 767.
  polygon(0, 1000, 2, {{{10.5, 45.5}, {10.75, 45.5}}, {{10.625, 45.625}}});
  ASSERT_EQ(tile.forest_placements.size(), 1u) << "forests are not dropped by zones here";
  const forest_placement& f = tile.forest_placements[0];
  EXPECT_EQ(f.param, 767);
  // Each winding stays a ring of its own, even the second one with a single point.
  EXPECT_EQ(f.rings, (std::vector<std::vector<std::uint32_t>>{{frac(0.5), frac(0.5), frac(0.75), frac(0.5)},
                                                              {frac(0.625), frac(0.625)}}));
  EXPECT_EQ(f.exclusions, (std::vector<std::uint32_t>{0, frac(0.5), 0xFFFFFFFFu, 0xFFFFFFFFu}));

  reno.draw_for_05 = 0;
  polygon(0, 10, 2, {{{10.5, 45.5}}});
  EXPECT_EQ(tile.forest_placements.size(), 1u) << "forests off: no record";
}

TEST_F(polygons, beaches_keep_one_point_list_kinds_closed_flag_and_centre)
{
  define({dsf_kind_beach});
  // Both windings run into one point list. The kind is stored in a byte, so 260 comes back as 260
  // - 256 = 4.
  polygon(0, 3, 3, {{{10.0, 45.5, 260.0}, {10.5, 45.5, 1.0}}, {{11.0, 45.5, 2.0}}});
  polygon(0, 2, 3, {{{10.0, 45.0, 0.0}}});
  const beach_placement& b = tile.beach_cells[4 * 0 + 2][0];
  // The definition index is 0, so only the closed bit remains in the combined field.
  EXPECT_EQ(b.def_closed, beach_closed_bit);
  EXPECT_EQ(b.coords, (std::vector<std::uint32_t>{0, frac(0.5), frac(0.5), frac(0.5), 0xFFFFFFFFu, frac(0.5)}));
  EXPECT_EQ(b.kinds, (std::vector<std::uint8_t>{4, 1, 2}));
  EXPECT_EQ(b.centre_lon, 10.5f);
  EXPECT_EQ(b.centre_lat, 45.5f);
  // A point on the south edge would fall in row 4 of 4, so it is held in the last row, 3.
  EXPECT_EQ(tile.beach_cells[4 * 0 + 3][0].def_closed, 0u) << "parameter 2: open";
}

TEST_F(polygons, bezier_kinds_keep_the_files_doubles_by_their_flags)
{
  struct row {
    int kind;
    unsigned short param;
    int depth;
    int textured, curved;
    std::vector<double> stored;
  };
  // One point serves every row; the depth decides how many of its values count.
  const point p = {10.5, 45.5, 1, 2, 3, 4, 5, 6};
  // The parameter 65535 marks a draped polygon as textured, but not a line. A textured curve has
  // its second and third pairs swapped, so 1, 2, 3, 4 is stored as 3, 4, 1, 2. A string with depth
  // 3 loses its third value.
  const row rows[] = {
      {dsf_kind_draped, 65535, 4, 1, 0, {10.5, 45.5, 1, 2}},
      {dsf_kind_draped, 65535, 8, 1, 1, {10.5, 45.5, 3, 4, 1, 2, 5, 6}},
      {dsf_kind_line, 3, 4, 0, 1, {10.5, 45.5, 1, 2}},
      {dsf_kind_line, 65535, 2, 0, 0, {10.5, 45.5}},
      {dsf_kind_string, 7, 3, 0, 0, {10.5, 45.5}},
  };
  unsigned def = 0;
  for (const row& r : rows) {
    define({r.kind});
    polygon(def++, r.param, r.depth, {{p}, {p}});
    const auto& list = r.kind == dsf_kind_draped ? tile.draped_cells : r.kind == dsf_kind_line ? tile.paint_cells
                                                                                             : tile.string_cells;
    // The two draped rows share this cell, so the newest record is the one to check.
    const REN_bezier_placement& b = list[4 * 2 + 2].back();
    SCOPED_TRACE(def);
    EXPECT_EQ(b.textured, r.textured);
    EXPECT_EQ(b.curved, r.curved);
    EXPECT_EQ(b.param, static_cast<float>(r.param));
    EXPECT_EQ(b.rings, (std::vector<std::vector<double>>{r.stored, r.stored})) << "two windings, two rings";
  }
}

TEST_F(polygons, autogen_keeps_its_definition_range_and_ring_ends)
{
  define({dsf_kind_agstring});
  s.polygon_first[0] = 2;
  s.polygon_end[0] = 5;
  // The parentheses build three and five copies of one point; braces would not mean a repeat
  // count.
  polygon(0, 9, 2, {winding(3, {10.5, 45.5}), winding(5, {10.5, 45.5})});
  const REN_ag_poly& a = tile.ag_string_cells[32 * 16 + 16][0];
  EXPECT_EQ(a.def_first, 2);
  EXPECT_EQ(a.def_end, 5);
  EXPECT_EQ(a.param, 9u);
  EXPECT_EQ(a.coords.size(), 16u);
  // Ring ends are running point counts, not ring sizes or offsets into coords: 3, then 3 + 5 = 8,
  // for 16 stored values.
  EXPECT_EQ(a.ring_ends, (std::vector<int>{3, 8}));
}

TEST_F(polygons, density_thins_facades_and_autogen_at_the_running_count_and_picks_a_variant)
{
  define({dsf_kind_facade, dsf_kind_draped, dsf_kind_facade});
  s.polygon_end[0] = s.polygon_end[2] = 2;  // two variants each
  reno.draw_objs_06 = 3;
  s.require_facade[3] = 2;
  randrat[1] = 0.49f;  // first polygon: trunc(6 r) + 1 = 3, kept; variant trunc(2 r) = 0
  randrat[2] = 0.5f;   // second: 4, dropped
  randrat[3] = 0.99f;  // third is a draped polygon, never thinned; the fourth's variant (third kept): 1
  randrat[4] = 0.2f;   // fourth: definition 2 is required at level 3
  const winding w = {{10.5, 45.5}};
  polygon(0, 0, 2, {w});
  polygon(0, 0, 2, {w});
  polygon(1, 0, 2, {w});
  polygon(2, 0, 2, {w});
  const auto& cell = tile.facade_cells[8 * 4 + 4];
  ASSERT_EQ(cell.size(), 2u);
  EXPECT_EQ(cell[0].def_index, 0);
  // Two counters index randrat: the seen count for thinning and the kept count for the variant.
  // They part after the drop, so the fourth polygon is the third kept and takes trunc(2 * 0.99) =
  // 1; entry 4 would have given trunc(2 * 0.2) = 0.
  EXPECT_EQ(cell[1].def_index, 1) << "the variant reads the table at the kept count";
  EXPECT_EQ(tile.draped_cells[4 * 2 + 2].size(), 1u);
  EXPECT_EQ(s.polygons_seen, 4);
  EXPECT_EQ(s.polygons_kept, 3);
}

TEST_F(polygons, an_excluded_point_removes_the_record_and_the_rest_is_ignored)
{
  define({dsf_kind_draped, dsf_kind_facade, dsf_kind_beach});
  // As a float, 10.7f is slightly below 10.7, so the third point of the winding lies inside the
  // zone. The first two and the last lie outside it.
  tile.exclusion_zones[exclude_polygons] = {10.7f, 45.0f, 11.0f, 46.0f};
  tile.exclusion_zones[exclude_facades] = {10.7f, 45.0f, 11.0f, 46.0f};
  tile.exclusion_zones[exclude_beaches] = {10.7f, 45.0f, 11.0f, 46.0f};
  const winding w = {{10.5, 45.5}, {10.6, 45.5}, {10.7, 45.5}, {10.5, 45.6}};
  tile.draped_cells[4 * 2 + 2].emplace_back();  // an earlier polygon of the cell stays
  // The second winding arrives after the record is gone; its points must neither bring it back nor
  // touch the earlier record in the cell.
  polygon(0, 0, 2, {w, w});
  polygon(1, 0, 2, {w});
  polygon(2, 0, 2, {w});
  EXPECT_EQ(tile.draped_cells[4 * 2 + 2].size(), 1u);
  // Empty rings show that the record left is the one placed by hand, not the excluded polygon.
  EXPECT_TRUE(tile.draped_cells[4 * 2 + 2][0].rings.empty());
  EXPECT_TRUE(tile.facade_cells[8 * 4 + 4].empty());
  EXPECT_TRUE(tile.beach_cells[4 * 2 + 2].empty());
  EXPECT_EQ(scenery_errors(), 0);
}

TEST_F(polygons, polygons_the_file_cannot_describe_are_scenery_errors_and_skipped)
{
  define({dsf_kind_facade, dsf_kind_beach, dsf_kind_facade});
  s.polygon_first[2] = 5;  // past the two loaded facades
  s.polygon_end[2] = 6;
  // Four separate reasons, one error each: an unknown definition, a facade and a beach with no
  // latitude, and an entry range past the table. The points of depth 1 hold a single double, so
  // reading a latitude would run past them.
  polygon(9, 0, 2, {{{10.5, 45.5}}});
  polygon(0, 0, 1, {{{10.5}}});
  polygon(1, 0, 1, {{{10.5}}});
  polygon(2, 0, 2, {{{10.5, 45.5}}});
  EXPECT_TRUE(tile.facade_cells[8 * 4 + 4].empty());
  EXPECT_TRUE(tile.beach_cells[4 * 2 + 2].empty());
  EXPECT_EQ(scenery_errors(), 4);
}

TEST_F(polygons, nothing_happens_in_the_counting_pass)
{
  define({dsf_kind_draped});
  s.pass = 0;
  polygon(0, 0, 2, {{{10.5, 45.5}}});
  EXPECT_TRUE(tile.draped_cells[4 * 2 + 2].empty());
  // The seen count must stay at 0 as well, since it picks the randrat entry for thinning in the
  // later pass.
  EXPECT_EQ(s.polygons_seen, 0);
}

}  // namespace
