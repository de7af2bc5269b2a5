// Object and autogen point placements: thinning by density at the running
// counter, exclusion by earlier files' zones, records and cells, and
// definitions the file does not have.
#include "dsf/dsf_def_kinds.h"
#include "dsf/dsf_objects.h"
#include "placement_fixture.h"

namespace {

class objects : public placement_test {
 protected:
  // Definition i gets kind kinds[i] and the variants [2i, 2i + 1).
  void define(std::initializer_list<int> kinds)
  {
    for (int k : kinds) {
      // Definition 1 gets [2, 3), so a record's def_first cannot be mistaken for the definition's
      // own index.
      const int i = static_cast<int>(s.object_kinds.size());
      s.object_kinds.push_back(k);
      s.object_first.push_back(2 * i);
      s.object_end.push_back(2 * i + 1);
    }
  }
  void add(unsigned def, double lon, double lat, double heading = 0.0)
  {
    double p[3] = {lon, lat, heading};
    DSF_AddObject(def, p, 3, &s);
  }
  int placed_objects() const
  {
    int n = 0;
    for (const auto& c : tile.object_cells) n += static_cast<int>(c.size());
    return n;
  }
};

TEST_F(objects, thinning_reads_the_table_at_the_running_count_and_honours_requirements)
{
  struct row {
    int density;
    float r;         // randrat at this point's count
    int required;    // require_object at the density, -1 none
    unsigned def;
    bool kept;
  };
  // Density 3 keeps 0.24 and drops 0.25, density 1 keeps 0 and drops 0.03, and density 0 drops
  // even 0. Where definition 1 is required it stays at 0.99, while definition 0 under the same
  // setting is thinned as usual.
  const row rows[] = {
      {6, 0.9998f, -1, 0, true},  {0, 0.0f, -1, 0, false},   {3, 0.24f, -1, 0, true},
      {3, 0.25f, -1, 0, false},   {3, 0.99f, 1, 1, true},    {3, 0.99f, 1, 0, false},
      {0, 0.99f, 1, 1, true},     {1, 0.0f, -1, 0, true},    {1, 0.03f, -1, 0, false},
  };
  define({dsf_kind_object, dsf_kind_object});
  int n = 0;
  for (const row& r : rows) {
    reno.draw_objs_06 = r.density;
    // Clears the requirement left by the row before.
    std::fill(std::begin(s.require_object), std::end(s.require_object), -1);
    s.require_object[r.density] = r.required;
    const int before = placed_objects();
    randrat[n + 1] = r.r;  // the (n + 1)-th point of the file reads entry n + 1
    randrat[n] = randrat[n + 2] = r.kept ? 0.9998f : 0.0f;  // neighbours would give the other answer
    add(r.def, 10.5, 45.5);
    ++n;
    EXPECT_EQ(placed_objects() - before, r.kept ? 1 : 0) << "row " << n;
    // Dropped points count too, so a point reads the same table entry whatever was thinned before
    // it.
    EXPECT_EQ(s.objects_seen, n);
  }
}

TEST_F(objects, records_land_in_their_cells_with_variants_heading_elevation_and_fractions)
{
  define({dsf_kind_object, dsf_kind_agpoint});
  // With four planes the last is a fixed elevation. Longitude 11 is a fraction of 1.0 across the
  // tile, which would give column 4 of 0 to 3 and a value one past 32 bits, so both are held at
  // their largest, 3 and 0xFFFFFFFF.
  double east_south[4] = {11.0, 45.0, 90.0, 123.5};
  DSF_AddObject(0, east_south, 4, &s);
  add(0, 10.0, 46.0, 45.0);
  add(1, 10.5, 45.25, 30.0);

  ASSERT_EQ(tile.object_cells[4 * 3 + 3].size(), 1u) << "east edge: column 3; south edge: row 3";
  const object_placement& a = tile.object_cells[4 * 3 + 3][0];
  EXPECT_EQ(a.def_first, 0);
  EXPECT_EQ(a.def_end, 1);
  EXPECT_EQ(a.heading, 90.0f);
  EXPECT_EQ(a.fixed_y, 123.5f);
  EXPECT_EQ(a.lon_frac, 0xFFFFFFFFu);
  EXPECT_EQ(a.lat_frac, 0u);
  ASSERT_EQ(tile.object_cells[0].size(), 1u) << "north-west corner: column 0, row 0";
  EXPECT_EQ(tile.object_cells[0][0].fixed_y, object_on_ground) << "three planes: on the ground";

  // The index is 32 * column + row, with rows counted from the north: longitude 10.5 gives column
  // 16, and latitude 45.25 gives row 0.75 * 32 = 24.
  ASSERT_EQ(tile.ag_point_cells[32 * 16 + 24].size(), 1u);
  const ag_point_placement& g = tile.ag_point_cells[32 * 16 + 24][0];
  EXPECT_EQ(g.def_first, 2);
  EXPECT_EQ(g.def_end, 3);
  EXPECT_EQ(g.heading, 30.0f);
  EXPECT_EQ(g.lon_frac, frac(0.5));
  EXPECT_EQ(g.lat_frac, frac(0.25));
  EXPECT_EQ(s.objects_kept, 2);
  EXPECT_EQ(s.agpoints_kept, 1);
}

TEST_F(objects, a_definition_without_variants_places_no_object_but_an_autogen_point)
{
  define({dsf_kind_object, dsf_kind_agpoint});
  s.object_end = s.object_first;
  add(0, 10.5, 45.5);
  add(1, 10.5, 45.5);
  EXPECT_EQ(placed_objects(), 0);
  // objects_kept counts the point although no record is stored for it, so it can exceed the number
  // of objects in the cells.
  EXPECT_EQ(s.objects_kept, 1);
  ASSERT_EQ(tile.ag_point_cells[32 * 16 + 16].size(), 1u);
  EXPECT_EQ(tile.ag_point_cells[32 * 16 + 16][0].def_first, tile.ag_point_cells[32 * 16 + 16][0].def_end);
}

TEST_F(objects, earlier_files_zones_exclude_objects_and_autogen_points_borders_included)
{
  define({dsf_kind_object, dsf_kind_agpoint});
  // A zone is west, south, east, north. Longitude 10.5 is on its east border and the second point
  // on its south-west corner, so both go; 10.6 is outside and stays, though it lies within this
  // file's own zone.
  tile.exclusion_zones[exclude_objects] = {10.25f, 45.25f, 10.5f, 45.5f};
  s.exclude_obj = {10.0f, 45.0f, 11.0f, 46.0f};  // this file's own zone spares its content
  add(0, 10.5, 45.4);
  add(1, 10.25, 45.25);
  add(0, 10.6, 45.4);
  EXPECT_EQ(placed_objects(), 1);
  EXPECT_EQ(s.agpoints_kept, 0);
  EXPECT_EQ(tile.object_cells[4 * 2 + 2].size(), 1u);
}

TEST_F(objects, the_counting_pass_only_counts)
{
  define({dsf_kind_object, dsf_kind_agpoint, dsf_kind_none});
  // Pass 0 stores nothing, and a definition of kind none adds to neither count.
  s.pass = 0;
  add(0, 10.5, 45.5);
  add(1, 10.5, 45.5);
  add(2, 10.5, 45.5);
  EXPECT_EQ(s.objects_seen, 1);
  EXPECT_EQ(s.agpoints_seen, 1);
  EXPECT_EQ(placed_objects(), 0);
}

TEST_F(objects, bad_definitions_and_short_points_are_scenery_errors_and_skipped)
{
  define({dsf_kind_object});
  // Definition 7 is beyond the table of one, and a point of two planes has no heading; both are
  // logged, but only one alert is raised.
  add(7, 10.5, 45.5);
  double short_point[2] = {10.5, 45.5};
  DSF_AddObject(0, short_point, 2, &s);
  EXPECT_EQ(placed_objects(), 0);
  EXPECT_EQ(scenery_errors(), 2);
  ASSERT_EQ(alerts.alerts().size(), 1u) << "one warning for the package";
  EXPECT_EQ(alerts.alerts()[0].kind, t_warn);
}

}  // namespace
