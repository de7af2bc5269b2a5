// Objects, a network chain and polygons written into a tile and read
// through the command stream with the two passes of a tile read: the
// callbacks count in the first pass and place in the second.
#include <cstring>

#include "dsf/dsf_def_kinds.h"
#include "dsf/dsf_lib.h"
#include "dsf/dsf_objects.h"
#include "dsf/dsf_polygons.h"
#include "dsf/dsf_properties.h"
#include "dsf/dsf_segments.h"
#include "dsf/dsf_writer.h"
#include "placement_fixture.h"

namespace {

// The callbacks get back the pointer given to DSFReadMem as its last argument. The cast is
// unchecked, so that pointer has to be a DSF_LoadState.
DSF_LoadState& st(void* ref) { return *static_cast<DSF_LoadState*>(ref); }
bool ends_with(const char* s, const char* tail)
{
  // The length test comes first: with a name shorter than the tail, s + n - m would point before
  // the start of the string.
  const std::size_t n = std::strlen(s), m = std::strlen(tail);
  return n >= m && std::strcmp(s + n - m, tail) == 0;
}

// Definitions resolved as the definition reader would for files that all
// load: one entry each.
void object_def(const char* name, void* ref)
{
  DSF_LoadState& s = st(ref);
  if (s.pass != 0) return;
  // The new kind's index doubles as its one-entry range: a.obj gets [0, 1) and b.agp gets [1, 2).
  // Storing in pass 0 alone keeps a pass that sends the definitions again from adding them twice.
  const int i = static_cast<int>(s.object_kinds.size());
  s.object_kinds.push_back(ends_with(name, ".obj") ? dsf_kind_object : dsf_kind_agpoint);
  s.object_first.push_back(i);
  s.object_end.push_back(i + 1);
}
void polygon_def(const char* name, void* ref)
{
  DSF_LoadState& s = st(ref);
  if (s.pass != 0) return;
  s.polygon_kinds.push_back(ends_with(name, ".pol") ? dsf_kind_draped : dsf_kind_agstring);
  s.polygon_first.push_back(0);
  s.polygon_end.push_back(1);
}
void network_def(const char*, void* ref)
{
  DSF_LoadState& s = st(ref);
  if (s.pass != 0) return;
  s.tile->road_defs.emplace_back().road_types[1].show_level = 1;
  s.tile->road_grids.push_back(std::make_unique<road_grid>());
  s.has_roads = 1;
}

// The loader's own callbacks for properties, objects, segments and polygons are under test. The
// definition callbacks above spare the test real files, and empty lambdas swallow terrain, patches
// and rasters.
DSFCallbacks_t placement_callbacks()
{
  DSFCallbacks_t cb{};
  cb.NextPass = DSF_NextPass;
  cb.AcceptTerrainDef = cb.AcceptRasterDef = [](const char*, void*) {};
  cb.AcceptObjectDef = object_def;
  cb.AcceptPolygonDef = polygon_def;
  cb.AcceptNetworkDef = network_def;
  cb.AcceptProperty = DSF_AcceptProperty;
  cb.BeginPatch = [](unsigned, double, double, unsigned char, int, void*) {};
  cb.BeginPrimitive = [](int, void*) {};
  cb.AddPatchVertex = [](double*, void*) {};
  cb.EndPrimitive = cb.EndPatch = [](void*) {};
  cb.AddObject = DSF_AddObject;
  cb.BeginSegment = DSF_BeginSegment;
  cb.AddSegmentShapePoint = DSF_AddSegmentShapePoint;
  cb.EndSegment = DSF_EndSegment;
  cb.BeginPolygon = DSF_BeginPolygon;
  cb.BeginPolygonWinding = DSF_BeginPolygonWinding;
  cb.AddPolygonPoint = DSF_AddPolygonPoint;
  cb.EndPolygonWinding = DSF_EndPolygonWinding;
  cb.EndPolygon = DSF_EndPolygon;
  cb.AddRasterData = [](DSFRasterHeader_t*, void*, void*) {};
  return cb;
}

using placement_stream = placement_test;

TEST_F(placement_stream, a_written_tile_places_its_objects_roads_and_polygons)
{
  dsf_tile_desc t;
  t.properties = {{"sim/west", "10"}, {"sim/east", "11"}, {"sim/south", "45"}, {"sim/north", "46"}};
  t.object_defs = {"a.obj", "b.agp"};
  t.polygon_defs = {"p.pol", "s.ags"};
  t.network_defs = {"r.net"};
  // Longitude and latitude from the tile's corner; the other planes kept
  // as they are (heading, elevation; elevation, junction).
  dsf_point_pool& p16 = t.pools16.emplace_back();
  p16.planes = 4;
  p16.points = {10.4, 45.4, 90, 100, 10.3, 45.7, 0, 0};  // inside their cells: 16-bit positions are coarse
  p16.scale = {1, 1, 0, 0};
  p16.offset = {10, 45, 0, 0};
  dsf_point_pool& p32 = t.pools32.emplace_back();
  p32.planes = 4;
  p32.points = {10.5, 45.5, 0, 1, 10.55, 45.5, 0, 0, 10.6, 45.5, 0, 2, 10.6, 45.6, 0, 3};
  p32.scale = {1, 1, 0, 0};
  p32.offset = {10, 45, 0, 0};
  dsf_command_writer& c = t.commands;
  // Pool 0 stays in force throughout: it means pools16[0] for the objects and polygons but
  // pools32[0] for the chain.
  c.pool(0);
  c.definition(0);
  c.object(0);
  c.definition(1);
  c.object(1);
  // A definition number counts within the list of the command that uses it: this 0 means r.net for
  // the chain and p.pol for the nested polygon.
  c.definition(0);
  c.road_subtype(1);
  // The fourth plane splits the chain: 1, 0, 2, 3 reads as junction, shape point, junction,
  // junction, so two segments result that meet at junction 2.
  ASSERT_TRUE(c.chain32({0, 1, 2, 3}));
  ASSERT_TRUE(c.nested_polygon(7, {{0, 1}, {1, 0}}));
  c.definition(1);
  ASSERT_TRUE(c.polygon(9, {0, 1, 0, 1}));

  // The fixture leaves the state in pass 1, where the definition callbacks return without storing
  // anything, so it has to be cleaned before the read.
  DSF_CleanLoadState(&s);
  reno.draw_vecs_03 = 1;
  const std::vector<char> bytes = DSF_write_mem(t);
  DSFCallbacks_t cb = placement_callbacks();
  const int passes[] = {0x8F, 0x3C, 0};
  ASSERT_EQ(DSFReadMem(bytes.data(), bytes.data() + bytes.size(), &cb, passes, &s), dsf_ErrOK);

  // A cell's index is column * 4 + row, columns counted from the west and rows from the north. The
  // object at 10.4 E 45.4 N gives 0.4 * 4 = 1.6 and 0.6 * 4 = 2.4, so column 1, row 2.
  ASSERT_EQ(tile.object_cells[4 * 1 + 2].size(), 1u);
  EXPECT_EQ(tile.object_cells[4 * 1 + 2][0].heading, 90.0f);
  EXPECT_EQ(tile.object_cells[4 * 1 + 2][0].fixed_y, 100.0f);
  EXPECT_EQ(tile.ag_point_cells[32 * 9 + 9].size(), 1u);

  const road_grid& g = *tile.road_grids.back();
  ASSERT_NE(g.first(16 * 8 + 8), nullptr);
  ASSERT_NE(g.first(16 * 9 + 8), nullptr);
  EXPECT_EQ(g.first(16 * 8 + 8)->pts.size(), 9u) << "junction, shape point, junction";
  EXPECT_EQ(g.first(16 * 8 + 8)->end_junction, g.first(16 * 9 + 8)->start_junction);

  ASSERT_EQ(tile.draped_cells[4 * 1 + 2].size(), 1u);
  const REN_bezier_placement& d = tile.draped_cells[4 * 1 + 2][0];
  EXPECT_EQ(d.curved, 1) << "four planes and no texture parameter";
  ASSERT_EQ(d.rings.size(), 2u);
  EXPECT_EQ(d.rings[1].size(), 8u);
  EXPECT_NEAR(d.rings[1][0], 10.3, 1e-4) << "the second winding starts at the second point";
  // The first point, 10.4 E 45.4 N, picks the cell: 0.4 * 32 = 12.8 and 0.6 * 32 = 19.2.
  ASSERT_EQ(tile.ag_string_cells[32 * 12 + 19].size(), 1u);
  EXPECT_EQ(tile.ag_string_cells[32 * 12 + 19][0].ring_ends, std::vector<int>{4});
  EXPECT_EQ(scenery_errors(), 0);
}

}  // namespace
