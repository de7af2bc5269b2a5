// Facade buildings: floor codes and heights, heading rules, the rows and
// columns of a panel wall, panel and template buildings over a square,
// scrapers, template volumes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "scenery/facade_beach_defs.h"
#include "scenery/facade_build.h"
#include "scenery/facade_floors.h"
#include "scenery/facade_wall.h"
#include "scenery/ren_extrude_sinks.h"
#include "shell/fixed_tables.h"

namespace {

// Keeps fans and triangle lists as positions and texture pairs, the
// indexed roofs as positions, and every control code in order.
struct build_sink : REN_extrude_patch, REN_extrude_object {
  // Texture pairs stay empty when the caller passes no st array, so xyz holds three floats a
  // vertex and st either two or none.
  struct prim {
    int type;
    std::vector<float> xyz, st;
    float near_d, far_d;
  };
  std::vector<prim> prims;
  std::vector<int> controls;
  std::vector<std::vector<float>> roofs;  // triangle corners, 3 floats each
  std::vector<std::vector<float>> placed;  // x, y, z, heading
  std::vector<float> buf;
  std::vector<int> idx;
  int stride = 0;

  void extrude_patch(int type, int count, float* xyz, float*, float*, float* st, float*, int, float n,
                     float f) override
  {
    // Control calls carry no vertices, so their arrays are not read. Type 8 with count 4 is kept
    // as 804.
    if (type == patch_set_mode || type == patch_end_group) {
      controls.push_back(type * 100 + count);
      return;
    }
    prims.push_back({type, std::vector<float>(xyz, xyz + 3 * count),
                     st ? std::vector<float>(st, st + 2 * count) : std::vector<float>{}, n, f});
  }
  void extrude_patch_indexed(int vc, int ic, const float*, float** xyz, float** n, float**, float** s1, float**,
                             int** indices, int* base, int* out_stride, float, float) override
  {
    // The caller writes its vertices after this function has returned, so the batch before this
    // one is complete only now. It must be expanded before buf and idx are overwritten.
    flush();
    // Eight floats a vertex: position at 0, normal at 3, texture pair at 6. The offsets handed out
    // below depend on this.
    stride = 8;
    buf.assign(static_cast<std::size_t>(vc * stride), 0);
    idx.assign(static_cast<std::size_t>(ic), 0);
    *xyz = buf.data();
    *n = buf.data() + 3;
    if (s1) *s1 = buf.data() + 6;
    *indices = idx.data();
    *base = 0;
    *out_stride = stride;
  }
  void extrude_patch_surface(int, int, const float*, const int*, int, int, int) override {}
  void flush()
  {
    // An empty idx means that nothing is pending, which makes a second flush harmless.
    if (idx.empty()) return;
    std::vector<float> t;
    // Expands each index to its corner's position, the first three floats of the vertex at i *
    // stride. Normals and texture pairs are dropped.
    for (int i : idx) t.insert(t.end(), &buf[std::size_t(i * stride)], &buf[std::size_t(i * stride)] + 3);
    roofs.push_back(t);
    idx.clear();
  }
  obj_mod_struct* extrude_obj(float x, float y, float z, float h, bool, float, obj_mod_struct* const* m, int, float*,
                              float*, int, int) override
  {
    // Recorded before the model is looked at, so a placement counts even when its model pointer is
    // null.
    placed.push_back({x, y, z, h});
    return m != nullptr ? m[0] : nullptr;
  }
  obj_mod_struct* extrude_obj_lonlat(double, double, float, float, obj_mod_struct* const*, int, float*, float*, int,
                                     int) override
  {
    return nullptr;
  }
};

// One bottom, middle and top piece of a quarter texture each, left,
// center and right pieces of a quarter, a third and the rest.
FacadeWall_t simple_wall()
{
  FacadeWall_t w;
  w.min_width = 0;
  w.max_width = 1000;
  w.scale_x = 12;
  w.scale_y = 4;
  // At scale_x 12 these columns are 3, 3 and 6 m wide, 12 m together.
  w.s_pieces = {{0, 0.25f}, {0.25f, 0.5f}, {0.5f, 1.0f}};
  w.left_count = w.center_count = w.right_count = 1;
  // At scale_y 4 each row is 1 m high, so in the wall tests a floor count is also a height in
  // metres.
  w.t_pieces = {{0, 0.25f}, {0.25f, 0.5f}, {0.5f, 0.75f}};
  w.bottom_count = w.middle_count = w.top_count = 1;
  return w;
}

// Pairs of x and z for a square with 10 m sides; the height is not part of a footprint.
const std::vector<float> square{0, 0, 10, 0, 10, 10, 0, 10};
const float origin[3] = {0, 0, 0};

TEST(FacadeFloors, ScraperCodes)
{
  REN_facade f;
  REN_facade_scraper_t s;
  s.min_height = 100, s.max_height = 300, s.height_step = 10;
  f.scrapers = {s};
  // Scraper codes start at 256 and add the number of height steps above min_height: (155 - 100) /
  // 10 is 5.5 and comes out as 6, so 262.
  EXPECT_EQ(REN_floors_for_facade(f, 155), 262);
  EXPECT_EQ(REN_floors_for_facade(f, 100), 256);
  f.scrapers[0].height_step = 1;
  // With a 1 m step, 300 lies 200 steps above 100, which gives 256 + 200.
  EXPECT_EQ(REN_floors_for_facade(f, 300), 456);
  f.scrapers[0] = {};
  f.scrapers[0].max_height = 10000, f.scrapers[0].height_step = 10;
  // Ten-metre steps to 5000 m would run far past 255, so the code stops at 256 + 255.
  EXPECT_EQ(REN_floors_for_facade(f, 5000), 511);
}

TEST(FacadeFloors, NearestFloorAndPanelRows)
{
  REN_facade t;
  t.is_v1000 = true;
  for (float h : {10.0f, 20.0f, 30.0f}) {
    t.floors.emplace_back();
    t.floors.back().roof_heights = {h};
  }
  // 15 lies midway between the roofs at 10 and 20, and the tie goes to the lower floor. 16 is
  // nearer to 20, and 100 takes the tallest floor there is.
  EXPECT_EQ(REN_floors_for_facade(t, 15), 0);
  EXPECT_EQ(REN_floors_for_facade(t, 16), 1);
  EXPECT_EQ(REN_floors_for_facade(t, 100), 2);
  EXPECT_EQ(REN_height_for_facade(t, 1), 20);

  REN_facade p;
  EXPECT_EQ(REN_floors_for_facade(p, 50), 0) << "no LOD";
  p.lods.resize(1);
  p.lods[0].walls = {simple_wall()};
  const struct {
    float h;
    int code;
  } rows[] = {{0.5f, 1}, {1.5f, 2}, {5.0f, 5}};
  // With 1 m rows the code is the rounded row count, halves going up: 0.5 gives 1 and 1.5 gives 2.
  for (const auto& r : rows) EXPECT_EQ(REN_floors_for_facade(p, r.h), r.code) << r.h;
  // Five rows give only 4 m here although 5 m gave code 5, so the two functions are not exact
  // inverses for panel facades.
  EXPECT_FLOAT_EQ(REN_height_for_facade(p, 5), 4.0f) << "the top row is taken as the sloped one";
}

TEST(FacadeFloors, HeadingRules)
{
  // A range whose start exceeds its end wraps through north, so 350 to 10 holds 0 and 355 but not
  // 180.
  EXPECT_TRUE(in_heading_range(0, 350, 10));
  EXPECT_TRUE(in_heading_range(355, 350, 10));
  EXPECT_FALSE(in_heading_range(180, 350, 10));
  // The upper end is not part of the range, while equal ends, as in the next check, accept every
  // heading.
  EXPECT_FALSE(in_heading_range(10, 0, 10));
  EXPECT_TRUE(in_heading_range(123, 5, 5));
  const float a[3] = {0, 0, 0}, b[3] = {0, 0, -1};
  const struct {
    float dx, dz, h;
  } cases[] = {{1, 0, 90}, {-1, 0, 270}, {0, 1, 180}};
  // The reference from a to b points along -z, which is north with x to the east. Angles run
  // clockwise from 0 to 360, so west is 270 and not -90.
  for (const auto& c : cases) {
    const float d[3] = {c.dx, 0, c.dz};
    EXPECT_NEAR(approx_heading(a, b, a, d), c.h, 1e-3) << c.dx << "," << c.dz;
  }
}

TEST(FacadeWall, RowsAndColumnsByPosition)
{
  const FacadeWall_t w = simple_wall();
  const Segment3 side{{0, 0, 0}, {12, 0, 0}};
  const Vector3 up{0, 1, 0};
  build_sink s;
  // Five floors and three panels on a 12 m side. The result is the wall's height: five rows of 1
  // m.
  const double h = BuildOneFacade(w, side, side, 5, 3, up, false, 0, 0, 1000, 0, 0, &s);
  EXPECT_DOUBLE_EQ(h, 5.0);
  // Rows: start (bottom, middle), one repeat (middle), end (middle, top);
  // columns used once each as one block.
  ASSERT_EQ(s.prims.size(), 3u);
  for (const auto& p : s.prims) EXPECT_EQ(p.type, patch_tri_fan);
  // Index 4 is the y of the fan's second corner and index 6 the x of its third. The start block
  // holds two rows, hence 2 m.
  EXPECT_FLOAT_EQ(s.prims[0].xyz[4], 2.0f) << "start rows reach 2 m";
  EXPECT_FLOAT_EQ(s.prims[2].xyz[4], 5.0f);
  EXPECT_FLOAT_EQ(s.prims[0].xyz[6], 12.0f) << "columns end exactly at the side's end";
  // Without a sink the wall is only measured, and the height must match the drawn one.
  EXPECT_EQ(BuildOneFacade(w, side, side, 5, 3, up, false, 0, 0, 1000, 0, 0, nullptr), h);
  // Zero floors or zero panels give height 0 instead of a wall without size.
  EXPECT_EQ(BuildOneFacade(w, side, side, 0, 3, up, false, 0, 0, 1000, 0, 0, &s), 0.0);
  EXPECT_EQ(BuildOneFacade(w, side, side, 3, 0, up, false, 0, 0, 1000, 0, 0, &s), 0.0);

  FacadeWall_t nine = w;
  nine.s_pieces = {{0, 0.1f}, {0.1f, 0.2f}, {0.2f, 0.3f}, {0.3f, 0.4f}};
  // The four pieces now divide into one left, two center (entries 1 and 2) and one right.
  nine.center_count = 2;
  build_sink s9;
  // The 1 before the sink doubles the blocks. A block and its double are adjacent, so prims 0 and
  // 1 are the start and prim 2 opens the first repeat.
  BuildOneFacade(nine, side, side, 1, 9, up, true, 0, 0, 1000, 0, 1, &s9);
  // Sloped single floor: one row; columns start, two repeat blocks, end;
  // each doubled.
  ASSERT_EQ(s9.prims.size(), 8u);
  EXPECT_FLOAT_EQ(s9.prims[2].st[0], 0.1f) << "first repeat block starts at center entry 1";
  // The repeat block spans both center pieces, from 0.1 to 0.3.
  EXPECT_FLOAT_EQ(s9.prims[2].st[4], 0.3f);

  FacadeWall_t flat = w;
  flat.t_pieces.clear();
  flat.basement_depth = 0.5f;
  build_sink none;
  // Without rows nothing is drawn and only the basement counts: 0.5 of the texture at 4 m is 2 m
  // below ground.
  EXPECT_DOUBLE_EQ(BuildOneFacade(flat, side, side, 4, 3, up, true, 0, 0, 1000, 0, 0, &none), -2.0);
  EXPECT_TRUE(none.prims.empty());
}

TEST(PanelFacade, SquareGetsFourWallsAndARoofAtTheirHeight)
{
  MACIBM_fill_randrat();
  REN_facade f;
  f.lods.resize(1);
  f.lods[0].far = 5000;
  f.lods[0].walls = {simple_wall()};
  f.lods[0].roof_s = {0, 1};
  f.lods[0].roof_t = {0, 1};
  f.lods[0].has_roof = true;
  build_sink s;
  // The 3 is a floor code below 256, so it means three rows and not a scraper.
  REN_build_facade(f, square, origin, nullptr, false, 3, nullptr, &s, &s, 0, 1, 1, nullptr);
  EXPECT_EQ(s.controls, (std::vector<int>{804, 900}));
  EXPECT_EQ(s.prims.size(), 4u) << "one block per side: 3 floors and panels used once each";
  // The roof's vertices wait in the sink's buffer until flush, since no further indexed call
  // follows to push them out.
  s.flush();
  ASSERT_FALSE(s.roofs.empty());
  for (std::size_t i = 1; i < s.roofs[0].size(); i += 3) EXPECT_FLOAT_EQ(s.roofs[0][i], 3.0f);

  build_sink open;
  // The roof depends on the ring too: has_roof is still set, yet the open footprint gets none.
  f.ring = false;
  REN_build_facade(f, square, origin, nullptr, false, 3, nullptr, &open, &open, 0, 1, 1, nullptr);
  open.flush();
  EXPECT_EQ(open.prims.size(), 3u) << "an open footprint has one wall fewer";
  EXPECT_TRUE(open.roofs.empty());

  build_sink empty;
  // An empty footprint has to return before a group is opened, or the controls would be left
  // unbalanced.
  REN_build_facade(f, {}, origin, nullptr, false, 3, nullptr, &empty, &empty, 0, 1, 1, nullptr);
  EXPECT_TRUE(empty.controls.empty());
}

TEST(PanelFacade, ScraperStandsItsTowerInsideTheFootprint)
{
  REN_facade f;
  REN_facade_scraper_t s;
  s.min_height = 50, s.max_height = 300, s.height_step = 10, s.facade_floors = 2;
  // Null models are enough, as the sink records positions and only passes the pointers through.
  // Entry 0 serves as the base and entry 1 as the tower.
  s.models.assign(2, nullptr);
  REN_facade_tower_t outside, fits;
  outside.base = {0, 1};
  outside.test_points = {100, 100};
  fits.base = {0, 1};
  fits.tower = {1, 2};
  // Test points are in the building's own frame. Added straight to ref (1, 1), this one would have
  // z -4, outside the square, yet the tower fits.
  fits.test_points = {5, -5};
  s.towers = {outside, fits};
  f.scrapers = {s};
  f.lods.resize(1);
  f.lods[0].walls = {simple_wall()};
  build_sink out;
  const float ref[3] = {1, 0, 1};
  REN_build_facade(f, square, ref, nullptr, false, 256 + 3, nullptr, &out, &out, 0, 1, 1, nullptr);
  ASSERT_EQ(out.placed.size(), 2u) << "tower, then base, of the first tower that fits";
  // Code 256 + 3 stands for 50 + 3 * 10 = 80 m, the height at which the tower is set, while its
  // base stays on the ground.
  EXPECT_FLOAT_EQ(out.placed[0][1], 80.0f);
  EXPECT_FLOAT_EQ(out.placed[1][1], 0.0f);
  EXPECT_EQ(out.prims.size(), 8u) << "then the facade with the scraper's two floors: two row groups a side";
}

REN_facade_template_t box_template()
{
  REN_facade_template_t t;
  // Mesh y and z are fractions of this height and width; x is a depth in metres.
  t.height = 3;
  t.width = 4;
  // A square face 1 m in front of the wall line, over the whole piece.
  t.meshes = {{1, 0, 1, 0, 0, 1, 0, 0, 1, 1, 1, 0, 0, 1, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1}};
  t.mesh_lods = {{0, 3000}};
  return t;
}

TEST(FacadeVolume, StraightBoxAndCurvedEnds)
{
  const REN_facade_template_t t = box_template();
  const float a[3] = {0, 0, 0}, b[3] = {4, 0, 0}, up[3] = {0, 1, 0};
  std::vector<float> vol;
  t.make_extrude_vol_linear(a, b, up, 0, 0, vol);
  // Two sections, one at each end, of four corners with three floats each.
  ASSERT_EQ(vol.size(), 24u);
  EXPECT_FLOAT_EQ(vol[3 + 2], 1.0f) << "offset face at the template depth: up x (a - b) is +z";
  EXPECT_FLOAT_EQ(vol[9 + 1], 3.0f);
  build_sink s;
  extrude_to_volume_linear(t, &s, nullptr, 0, 0, 1, vol, a, nullptr, nullptr, b, up, {}, {});
  ASSERT_EQ(s.prims.size(), 1u);
  EXPECT_FLOAT_EQ(s.prims[0].xyz[0], 4.0f) << "z 1 lands on the last section";
  EXPECT_FLOAT_EQ(s.prims[0].xyz[6], 0.0f) << "z 0 on the first";
  EXPECT_FLOAT_EQ(s.prims[0].xyz[2], 1.0f);
  EXPECT_FLOAT_EQ(s.prims[0].far_d, 3000.0f);
  build_sink other;
  // A mesh is picked by its exact near distance, here 100 against the template's 0.
  extrude_to_volume_linear(t, &other, nullptr, 0, 100, 1, vol, a, nullptr, nullptr, b, up, {}, {});
  EXPECT_TRUE(other.prims.empty()) << "no mesh of that near distance";

  const float c1[3] = {0, 0, 0}, c2[3] = {4, 0, -4}, p3[3] = {4, 0, -4};
  // Each control coincides with its end point, so at parameter 0.5 the curve is halfway: 4 *
  // (0.375 + 0.125) = 2.
  t.make_extrude_vol_bezier(a, c1, c2, p3, up, 0, 0, 1, 0, 1, vol);
  ASSERT_EQ(vol.size(), 12u);
  EXPECT_FLOAT_EQ(vol[0], 2.0f) << "one section lies at the middle parameter";
  // With three sections the first lies at the start, where the curve's derivative is zero because
  // c1 equals a. The direction must come from elsewhere, or normalising it would give NaN.
  t.make_extrude_vol_bezier(a, c1, c2, p3, up, 0, 0, 3, 0, 1, vol);
  EXPECT_TRUE(std::isfinite(vol[3]) && (vol[3] != 0 || vol[5] != 0)) << "a direction at a coinciding control";
}

TEST(TemplateFacade, SquareOfSegmentsWithRoofAndMitres)
{
  MACIBM_fill_randrat();
  REN_facade f;
  f.is_v1000 = true;
  f.floors.emplace_back();
  REN_facade_floor_t& fl = f.floors.back();
  fl.segments = {box_template()};
  // Curved segments pair with the straight ones by index, so both lists need the same length.
  fl.curved_segments = {box_template()};
  fl.roof_heights = {3};
  fl.lod_starts = {0};
  REN_facade_wall_t w;
  w.max_width = 1000;
  UTL_spelling_t sp;
  sp.tiles = {0};
  sp.widths = {4};
  sp.total = 4;
  w.spellings = {sp};
  fl.walls = {w};
  build_sink s;
  // For a version 1000 facade the code is an index into floors, so 0 is the only floor.
  REN_build_facade(f, square, origin, nullptr, false, 0, nullptr, &s, &s, 0, 1, 1, nullptr);
  EXPECT_EQ(s.controls, (std::vector<int>{804, 900}));
  // 10 m sides of 4 m segments: the spelling picks near 10 m, so two or three pieces a side.
  EXPECT_GE(s.prims.size(), 8u);
  EXPECT_LE(s.prims.size(), 12u);
  s.flush();
  ASSERT_FALSE(s.roofs.empty());
  for (std::size_t i = 1; i < s.roofs[0].size(); i += 3) EXPECT_FLOAT_EQ(s.roofs[0][i], 3.0f);
  for (const auto& p : s.prims)
    for (float v : p.xyz) EXPECT_TRUE(std::isfinite(v));
}

}  // namespace
