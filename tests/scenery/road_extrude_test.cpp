// Building road chains: graded cross-sections with their texture
// coordinates, the texture snapping, wires between poles, objects along a
// run, and draping a virtual road's drape choices.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "obj/obj_registry.h"
#include "scenery/ren_extrude_sinks.h"
#include "scenery/road_extrude.h"
#include "scenery/road_junction_match.h"
#include "shell/fixed_tables.h"
#include "tiles/ren_ytest.h"
#include "utl/lazy_mempool.h"
#include "utl/stats.h"

extern UTL_stat road_do_pencil;

namespace {

struct recorder : REN_extrude_patch, REN_extrude_object {
  struct indexed {
    std::vector<float> data;
    std::vector<int> indices;
    float near_dist, far_dist;
  };
  std::vector<int> codes;  // primitive kinds and control codes in order
  std::vector<std::vector<float>> strips;
  std::vector<indexed> meshes;
  std::vector<std::array<float, 4>> placed;  // x, y, z, heading

  void extrude_patch(int type, int count, float* xyz, float*, float*, float*, float*, int, float, float) override
  {
    codes.push_back(type);
    if (type == patch_line_strip) strips.emplace_back(xyz, xyz + 3 * count);
  }
  void extrude_patch_indexed(int vc, int ic, const float*, float** xyz, float** n, float**, float** st, float**,
                             int** idx, int* base, int* stride, float nd, float fd) override
  {
    codes.push_back(-1);
    meshes.push_back({std::vector<float>(static_cast<std::size_t>(8 * vc)), std::vector<int>(static_cast<std::size_t>(ic)), nd, fd});
    indexed& m = meshes.back();
    *stride = 8;
    *base = 0;
    *xyz = m.data.data();
    if (n) *n = m.data.data() + 3;
    if (st) *st = m.data.data() + 6;
    *idx = m.indices.data();
  }
  void extrude_patch_surface(int, int, const float*, const int*, int, int, int) override {}
  obj_mod_struct* extrude_obj(float x, float y, float z, float heading, bool, float, obj_mod_struct* const* models,
                              int, float*, float*, int, int) override
  {
    placed.push_back({x, y, z, heading});
    return models[0];
  }
  obj_mod_struct* extrude_obj_lonlat(double, double, float, float, obj_mod_struct* const*, int, float*, float*, int,
                                     int) override
  {
    return nullptr;
  }
};

// One real road type 1, 8 m wide, a 20 m texture, one graded part over
// the full width in shader 0.
RoadDef_t graded_def()
{
  RoadDef_t d;
  d.shaders.resize(1);
  d.shader_offsets = {0};
  d.shader_variants = {1};
  RoadDef_t::RoadType& t = d.road_types[1];
  t.width = 8;
  t.half_left = t.half_right = 4;
  t.length = 20;
  RoadDef_t::SegPart p;
  p.near_lod = 0;
  p.far_lod = 5000;
  p.x_left = -4;
  p.x_right = 4;
  p.s_left = 0;
  p.s_right = 1;
  p.n_up_left = p.n_up_right = 1;
  t.segments.push_back(p);
  return d;
}

class road_extrude : public ::testing::Test {
 protected:
  void SetUp() override { MACIBM_fill_randrat(); }
};

TEST_F(road_extrude, GradedChainBuildsOneQuadStripWithTexture)
{
  const RoadDef_t d = graded_def();
  road_grid g;
  auto c = std::make_unique<road_chain>();
  c->type = 1;
  c->pts = {0, 5, 0, 0, 5, -100};  // 100 m north
  g.add_chain(16 * 3 + 4, std::move(c));
  recorder r;
  g.ExtrudeArea(0, d, 3, 4, &r, &r, nullptr, 0);
  ASSERT_EQ(r.meshes.size(), 1u);
  EXPECT_EQ(r.codes.front(), patch_set_mode);
  EXPECT_EQ(r.codes.back(), patch_end_group);
  const auto& m = r.meshes[0];
  ASSERT_EQ(m.data.size(), 32u);
  EXPECT_EQ(m.indices, (std::vector<int>{0, 1, 2, 2, 1, 3}));
  EXPECT_EQ(m.far_dist, 5000);
  // Right end first; driving north the right edge is east (+x).
  EXPECT_FLOAT_EQ(m.data[0], 4);
  EXPECT_FLOAT_EQ(m.data[8], -4);
  EXPECT_FLOAT_EQ(m.data[1], 5);
  EXPECT_FLOAT_EQ(m.data[4], 1);  // normal up
  EXPECT_FLOAT_EQ(m.data[6], 1);  // s right
  EXPECT_FLOAT_EQ(m.data[14], 0);
  // Five texture lengths along 100 m, from a whole-number start.
  const float t0 = m.data[7], t1 = m.data[23];
  EXPECT_EQ(t0, std::floor(t0));
  EXPECT_LT(t0, 64);
  EXPECT_FLOAT_EQ(t1 - t0, 5);
  // Another layer builds nothing.
  recorder none;
  g.ExtrudeArea(1, d, 3, 4, &none, &none, nullptr, 0);
  EXPECT_TRUE(none.codes.empty());
}

TEST_F(road_extrude, TextureSnapsToWholePeriods)
{
  // 4.5 repeats of a 10 m texture round to 5 (11 % stretch, accepted);
  // 3.5 repeats would need 14 %, so the period halves and 3.5 fits.
  std::vector<float> fp;
  for (float z : {0.0f, -45.0f}) fp.insert(fp.end(), {-1, 0, z, 1, 0, z, 0, 0, -1});
  EXPECT_FLOAT_EQ(calc_tmod(fp, 0, 1, 1, 10), 5.0f / 4.5f);
  std::vector<float> fp3;
  for (float z : {0.0f, -35.0f}) fp3.insert(fp3.end(), {-1, 0, z, 1, 0, z, 0, 0, -1});
  EXPECT_FLOAT_EQ(calc_tmod(fp3, 0, 1, 1, 10), 1);
  std::vector<float> fp2;
  for (float z : {0.0f, -43.0f}) fp2.insert(fp2.end(), {-1, 0, z, 1, 0, z, 0, 0, -1});
  EXPECT_FLOAT_EQ(calc_tmod(fp2, 0, 1, 1, 10), 4.0f / 4.3f);
  EXPECT_EQ(calc_tmod(fp2, 0, 1, 0, 10), 1);
}

TEST_F(road_extrude, WiresHangBetweenPoles)
{
  RoadDef_t::RoadType t;
  t.wires.push_back({0, 3000, 0, 10, 1});  // droop 1: touches the road at mid-span
  t.wires.push_back({0, 3000, 0, 10, 0});  // straight at full height
  std::vector<float> fp;
  for (float z : {0.0f, -100.0f, -200.0f}) fp.insert(fp.end(), {-1, 0, z, 1, 0, z, 0, 0, -1});
  recorder r;
  road_build_powerlines(t, fp, 1, 1, 0, 2, &r);
  ASSERT_EQ(r.strips.size(), 2u);
  ASSERT_EQ(r.strips[0].size(), 3u * 101);
  EXPECT_FLOAT_EQ(r.strips[0][1], 10);       // at the pole
  EXPECT_FLOAT_EQ(r.strips[0][3 * 25 + 1], 0);  // mid-span
  EXPECT_FLOAT_EQ(r.strips[0][3 * 50 + 1], 10);
  for (std::size_t k = 1; k < r.strips[1].size(); k += 3) EXPECT_FLOAT_EQ(r.strips[1][k], 10);
  EXPECT_EQ(r.codes, (std::vector<int>{8, 6, 9, 8, 6, 9}));
}

TEST_F(road_extrude, ObjectsSpacedAlongARun)
{
  RoadDef_t d;
  obj_mod_struct pole;
  d.objects = {&pole};
  RoadDef_t::RoadType& t = d.road_types[1];
  RoadDef_t::ObjSpec o;
  o.models.push_back({0, 1});
  o.mode = road_obj_dist;
  o.spacing_min = o.spacing_max = 10;
  o.lateral_min = o.lateral_max = 3;
  t.objects.push_back(o);
  road_chain c;
  c.pts = {0, 0, 0, 0, 0, -35};
  recorder r;
  road_build_objects(d, t, &c, 0, 1, 1, 1, 1, 0, 0, &r, 0, nullptr);
  ASSERT_EQ(r.placed.size(), 4u);
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(r.placed[static_cast<std::size_t>(k)][2], -10.0f * k, 1e-4f);
    EXPECT_NEAR(r.placed[static_cast<std::size_t>(k)][0], 3, 1e-5f);  // right of a northbound road
    EXPECT_NEAR(r.placed[static_cast<std::size_t>(k)][3], 0, 1e-4f);  // heading north
  }
  // Objects within the pull-back of a junction are not placed.
  recorder pulled;
  road_build_objects(d, t, &c, 0, 1, 1, 1, 1, 15, 0, &pulled, 0, nullptr);
  EXPECT_EQ(pulled.placed.size(), 2u);
}

TEST_F(road_extrude, AHairpinKeepsItsObjectNearTheRoad)
{
  RoadDef_t d;
  obj_mod_struct pole;
  d.objects = {&pole};
  RoadDef_t::RoadType& t = d.road_types[1];
  RoadDef_t::ObjSpec o;
  o.models.push_back({0, 1});
  o.mode = road_obj_vert;
  o.lateral_min = o.lateral_max = 3;
  t.objects.push_back(o);
  road_chain c;
  c.pts = {0, 0, 0, 0, 0, -100, 0.01f, 0, 0};  // north, then straight back
  recorder r;
  road_build_objects(d, t, &c, 0, 2, 1, 1, 1, 0, 0, &r, 0, nullptr);
  ASSERT_EQ(r.placed.size(), 3u);
  const auto& turn = r.placed[1];
  EXPECT_LE(std::hypot(turn[0], turn[2] + 100), 12.001f) << "the mitre is capped at four times the offset";
}

TEST_F(road_extrude, DrapedGroundRoadTakesTheFirstChoice)
{
  RoadDef_t d = graded_def();
  d.road_types[2] = d.road_types[1];
  RoadDef_t::RoadDrape& v = d.virtual_types[100];
  v.real_types = {1, 2, 2};
  v.thresholds = {0, 2, 5};
  v.half_left = v.half_right = 4;
  road_grid g;
  const float a[3] = {0, 0, 0}, b[3] = {0, 0, -100}, mid[3] = {5, 0, -50};
  road_chain* c = g.AddSimpleSegment(100, 1, 2, a, b, false);
  g.AddShapePoint(c, 1, mid);
  const float e[3] = {0, 0, -200};
  g.AddSimpleSegment(100, 2, 3, b, e, false);
  g.ProcessChains(-1000, 1000, -1000, 1000);
  // Flat ground 10 m up.
  UTL_lazy_mempool pool{lazy_mempool_chunk_size};
  REN_ytest_buckets ground{&pool, nullptr};
  ground.reset(4, -1000, 0, -1000, 1000, 50, 1000);
  const float t1[9] = {-1000, 10, -1000, 1000, 10, -1000, -1000, 10, 1000};
  const float t2[9] = {1000, 10, -1000, 1000, 10, 1000, -1000, 10, 1000};
  ground.add_tri(t1, 1, 5);
  ground.add_tri(t2, 1, 5);
  g.ProcessChainsDraped(d, &ground, nullptr);
  // The two chains merged at their two-leg junction into one road on the
  // ground, draped at both ends: the first choice everywhere.
  int chains = 0;
  for (int k = 0; k < road_cell_count; ++k)
    for (const road_chain* ch = g.first(k); ch != nullptr; ch = ch->next) {
      ++chains;
      ASSERT_EQ(ch->pt_flags.size(), ch->pts.size() / 3);
      for (std::uint8_t f : ch->pt_flags) EXPECT_EQ(f >> 4, 0);
      EXPECT_EQ(ch->start_junction->rule, -2);  // no junction rules
      EXPECT_FLOAT_EQ(ch->pts[1], 9);           // a draped junction's ground level sinks 1 m
      for (std::size_t p = 1; p < ch->pts.size(); p += 3) {
        EXPECT_LE(ch->pts[p], 10);
        EXPECT_GE(ch->pts[p], 8);  // draped points pin the grade a metre further down
      }
    }
  EXPECT_EQ(chains, 1);
  recorder r;
  for (int x = 0; x < 16; ++x)
    for (int z = 0; z < 16; ++z) g.ExtrudeArea(0, d, x, z, &r, &r, nullptr, 0);
  EXPECT_EQ(r.meshes.size(), 1u);  // one run of real type 1
}

TEST_F(road_extrude, WholeRuleListsAcceptLegsByDirection)
{
  road_chain in, out;
  in.type = out.type = 12;
  const std::vector<int> list = {28, 12 * 4 + 1, 12 * 4 + 2};
  EXPECT_TRUE(junction_list_accepts(list, {&in, true}));
  EXPECT_TRUE(junction_list_accepts(list, {&out, false}));
  EXPECT_TRUE(junction_list_accepts({12 * 4 + 3}, {&out, false}));
  EXPECT_FALSE(junction_list_accepts({12 * 4}, {&out, false}));  // "xx" accepts no leg
}

// A crossing of four roads 8 m wide at the origin, legs towards the given
// ends, with the given rule.
struct cut_crossing {
  road_grid g;
  RoadDef_t def = graded_def();
  road_junction* j = nullptr;
  std::vector<road_chain*> chains;
  cut_crossing(std::initializer_list<std::array<float, 3>> ends, int rule)
  {
    const float o[3] = {0, 0, 0};
    int node = 2;
    for (const auto& e : ends) chains.push_back(g.AddSimpleSegment(1, 1, node++, o, e.data(), false));
    g.ProcessChains(-1000, 1000, -1000, 1000);
    j = chains[0]->start_junction;
    j->rule = static_cast<std::int16_t>(rule);
  }
};

float side_of(const float* plane, const float p[3])
{
  return plane[0] * p[0] + plane[1] * p[1] + plane[2] * p[2] + plane[3];
}

TEST_F(road_extrude, CompositeEndsArePencilledAndWholeRuleEndsSlashed)
{
  {
    cut_crossing x({{{0, 0, -100}}, {{100, 0, 0}}, {{0, 0, 100}}, {{-100, 0, 0}}}, -3);
    ASSERT_EQ(x.j->legs.size(), 4u);
    road_chain* north = x.chains[0];
    std::vector<float> planes;
    road_chain_cut_planes(x.def, north, planes);
    ASSERT_EQ(planes.size(), 16u) << "two pencil planes at the crossing, none at the open end";
    const float on_road[3] = {0, 0, -2}, beside_the_point[3] = {-3.5f, 0, -0.5f}, out_along[3] = {3, 0, -20};
    for (int k = 0; k < 2; ++k) {
      const float* p = &planes[8 * static_cast<std::size_t>(k)];
      EXPECT_NEAR(p[3], 0.0f, 1e-5f) << "through the junction point";
      EXPECT_FLOAT_EQ(p[7], 32.0f) << "the corners' squared distance";
      EXPECT_GE(side_of(p, on_road), 0.0f);
      EXPECT_GE(side_of(p, out_along), 0.0f);
    }
    EXPECT_LT(std::min(side_of(&planes[0], beside_the_point), side_of(&planes[8], beside_the_point)), -0.01f);
    road_do_pencil.value = 0;
    road_chain_cut_planes(x.def, north, planes);
    EXPECT_TRUE(planes.empty());
    road_do_pencil.value = 1;
  }
  {
    cut_crossing x({{{0, 0, -100}}, {{100, 0, 0}}, {{0, 0, 100}}, {{-100, 0, 0}}}, 0);
    x.def.junctions.resize(1);
    x.def.junctions[0].cutbacks = {1, 1, -999, 1};
    std::vector<float> planes;
    for (int leg = 0; leg < 4; ++leg) {
      road_chain* c = x.j->legs[static_cast<std::size_t>(leg)].first;
      road_chain_cut_planes(x.def, c, planes);
      if (leg == 2) {
        EXPECT_TRUE(planes.empty()) << "no cutback";
        continue;
      }
      ASSERT_EQ(planes.size(), 8u) << leg;
      // The slash squares the road off across its mouth, the corners taken
      // with the half-widths (4 m) less the cutback (1 m): 3 m out.
      const bool at_end = x.j->legs[static_cast<std::size_t>(leg)].second;
      const float* p0 = at_end ? c->pt(c->last()) : c->pt(0);
      const float* p1 = at_end ? c->pt(c->last() - 1) : c->pt(1);
      float d[3];
      for (int k = 0; k < 3; ++k) d[k] = p1[k] - p0[k];
      const float len = std::sqrt(d[0] * d[0] + d[2] * d[2]);
      const float near_pt[3] = {d[0] / len, 0, d[2] / len}, far_pt[3] = {d[0] / len * 5, 0, d[2] / len * 5};
      EXPECT_NEAR(side_of(planes.data(), far_pt), 2.0f, 1e-4f) << leg;
      EXPECT_LT(side_of(planes.data(), near_pt), -0.01f) << leg;
    }
  }
}

TEST_F(road_extrude, SlashesNeedNeighboursOnBothSidesAndNoStraightRun)
{
  const struct {
    std::vector<std::array<float, 3>> ends;
    bool sane;
  } cases[] = {
      {{{0, 0, -100}, {100, 0, 0}, {0, 0, 100}, {-100, 0, 0}}, true},  // a square crossing
      {{{0, 0, -100}, {100, 0, 0}, {-100, 0, 0}}, true},               // a tee, seen from its stem
      {{{0, 0, -100}, {0, 0, 100}}, false},                             // two legs run straight on
      {{{0, 0, -100}, {100, 0, 0}}, false},                             // the one neighbour on one side
      {{{0, 0, -100}, {100, 0, -1}, {-100, 0, -1}}, true},
  };
  for (const auto& t : cases) {
    road_grid g;
    const float o[3] = {0, 0, 0};
    int node = 2;
    road_chain* first = nullptr;
    for (const auto& e : t.ends) {
      road_chain* c = g.AddSimpleSegment(1, 1, node++, o, e.data(), false);
      if (first == nullptr) first = c;
    }
    g.ProcessChains(-1000, 1000, -1000, 1000);
    EXPECT_EQ(can_sane_slash({first, false}), t.sane) << t.ends.size() << " legs";
  }
}

}  // namespace
