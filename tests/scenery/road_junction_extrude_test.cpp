// Junction pieces: the texture variant picked by the seed, only the
// meshes of the layer built, objects placed at their bones whatever the
// layer, and the noise window that thins them.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "scenery/ren_extrude_sinks.h"
#include "scenery/road_junction_extrude.h"
#include "shell/fixed_tables.h"

namespace {

// Shared start of the three legs. They are also added with the same start node, 1, which makes
// them meet in one junction.
const float road_junction_extrude_origin[3] = {0, 0, 0};

// The s of every vertex handed over, and the group tags seen.
struct st_sink : REN_extrude_patch {
  std::vector<float> s;
  std::vector<float> xyz;
  // One buffer per mesh, held here because the builder writes its vertices through the returned
  // pointers after the call has come back. Growing the outer vector moves the inner ones, so
  // pointers handed out earlier stay valid.
  std::vector<std::vector<float>> stores;
  int groups = 0;
  void extrude_patch(int type, int, float*, float*, float*, float*, float*, int, float, float) override
  {
    if (type == patch_set_mode) ++groups;
  }
  void extrude_patch_indexed(int vc, int ic, const float*, float** xyz_out, float** n, float** c, float** s1,
                             float** s2, int** idx, int* base, int* stride, float, float) override
  {
    stores.emplace_back(static_cast<std::size_t>(vc * 16));
    indices.emplace_back(static_cast<std::size_t>(ic));
    float* d = stores.back().data();
    *stride = 16;
    *base = 0;
    *xyz_out = d;
    // Packed as the builders write it: position, normal, s t.
    if (n) *n = d + 3;
    if (c) *c = nullptr;
    if (s1) *s1 = d + 6;
    if (s2) *s2 = d + 8;
    *idx = indices.back().data();
    counts.push_back(vc);
  }
  void extrude_patch_surface(int, int, const float*, const int*, int, int, int) override {}
  std::vector<std::vector<int>> indices;
  std::vector<int> counts;
  // Call once, after the build, when the buffers have been filled. It appends to s and xyz, so a
  // second call would double them; with no mesh built both stay empty.
  void collect()
  {
    for (std::size_t m = 0; m < stores.size(); ++m)
      for (int v = 0; v < counts[m]; ++v) {
        const float* p = &stores[m][static_cast<std::size_t>(v * 16)];
        s.push_back(p[6]);
        xyz.insert(xyz.end(), p, p + 3);
      }
  }
};

struct obj_sink : REN_extrude_object {
  // Three floats per object with y dropped, so a size of 3 means exactly one placement.
  std::vector<float> placed;  // x, z, heading
  obj_mod_struct* extrude_obj(float x, float, float z, float heading, bool, float, obj_mod_struct* const*, int,
                              float*, float*, int, int) override
  {
    placed.insert(placed.end(), {x, z, heading});
    return nullptr;
  }
  obj_mod_struct* extrude_obj_lonlat(double, double, float, float, obj_mod_struct* const*, int, float*, float*, int,
                                     int) override
  {
    return nullptr;
  }
};

struct fixture {
  road_grid g;
  RoadDef_t def;
  RoadDef_t::Junction rule;
  road_junction* j = nullptr;
  fixture()
  {
    MACIBM_fill_randrat();
    def.road_types[1].half_left = def.road_types[1].half_right = 4;
    // Shader 0 has four variants side by side in s, shader 2 has two.
    def.shader_variants = {4, 1, 2};
    const float ends[3][3] = {{0, 0, -100}, {100, 0, 0}, {0, 0, 100}};
    road_chain* c = nullptr;
    for (int k = 0; k < 3; ++k) c = g.AddSimpleSegment(1, 1, 2 + k, road_junction_extrude_origin, ends[k], false);
    g.ProcessChains(-1000, 1000, -1000, 1000);
    j = c->start_junction;
    // Moved after ProcessChains, while the legs' points stay at the origin, so a piece found near
    // (10, 20) took its place from the junction point.
    j->pt[0] = 10;
    j->pt[2] = 20;
    rule.kind = junc_graded;
    RoadDef_t::Bone centre;
    centre.kind = bone_centroid;
    rule.bones.push_back(centre);
    // One triangle around the model's centre, bound wholly to the centroid.
    const float corners[3][2] = {{-2, -2}, {2, -2}, {0, 2}};
    // All three corners carry s 0.1, so the variant's shift is the only thing that can change s.
    for (const auto& p : corners)
      rule.verts.insert(rule.verts.end(), {p[0], 0, p[1], 0, 1, 0, 0.1f, 0.5f, 0, 1, 0, 0, 0, 0, 0, 0});
    // Keyed by layer, then by position in rule.shaders: the mesh of layer 2 uses entry 1, which is
    // shader 2.
    rule.meshes[{0, 0}] = {0, 1, 2};
    rule.meshes[{2, 1}] = {0, 2, 1};
    rule.shaders = {0, 2};
    RoadDef_t::JuncObj o;
    o.models.push_back({0, 1});
    o.x = 1;
    o.heading = 90;
    o.weight[0] = 1;
    rule.objects.push_back(o);
    // The sink ignores the models it is handed, so a null entry is enough.
    def.objects.push_back(nullptr);
  }
};

TEST(road_junction_extrude, seed_picks_the_texture_variant_and_layer_picks_the_meshes)
{
  // The variant is the seed times the variant count, rounded down and capped at the last. Seed
  // 0.999 of 4 gives variant 3, so s is 0.1 + 3/4 = 0.85, and seed 1.0 is held to the same one. On
  // layer 2, 0.6 of 2 gives variant 1 and s 0.6. Layer 1 has no mesh, so its s is never compared.
  struct {
    int layer;
    float seed;
    float s;
    std::size_t vertices;
  } cases[] = {
      {0, 0.0f, 0.1f, 3}, {0, 0.999f, 0.85f, 3}, {0, 1.0f, 0.85f, 3}, {2, 0.6f, 0.6f, 3}, {1, 0.5f, 0, 0},
  };
  for (const auto& t : cases) {
    fixture f;
    st_sink sink;
    obj_sink objs;
    road_build_junction(f.def, f.rule, t.layer, t.seed, f.j, 0, nullptr, &sink, &objs, 0, nullptr);
    sink.collect();
    ASSERT_EQ(sink.s.size(), t.vertices) << t.layer << " " << t.seed;
    for (float s : sink.s) EXPECT_NEAR(s, t.s, 1e-5f) << t.layer << " " << t.seed;
    // The centroid carries the model onto the junction without turning it.
    for (std::size_t v = 0; v < sink.xyz.size(); v += 3) {
      // The corners lie at most 2 from the model's centre on either axis.
      EXPECT_NEAR(sink.xyz[v], 10, 2.001f);
      EXPECT_NEAR(sink.xyz[v + 2], 20, 2.001f);
    }
    // Every layer places the rule's objects.
    ASSERT_EQ(objs.placed.size(), 3u) << t.layer;
    // The junction's x of 10 plus the object's own offset of 1; the heading of 90 comes through
    // unchanged.
    EXPECT_NEAR(objs.placed[0], 11, 1e-4f);
    EXPECT_NEAR(objs.placed[1], 20, 1e-4f);
    EXPECT_NEAR(objs.placed[2], 90, 1e-3f);
  }
}

TEST(road_junction_extrude, noise_window_thins_objects)
{
  // The upper bound is 1 throughout, so the lower one decides: raising it from 0.5 to 0.6 drops
  // the object.
  struct {
    float lo, hi;
    bool placed;
  } cases[] = {{0.0f, 1.0f, true}, {0.5f, 1.0f, true}, {0.6f, 1.0f, false}};
  for (const auto& t : cases) {
    fixture f;
    f.rule.objects[0].density_min = t.lo;
    f.rule.objects[0].density_max = t.hi;
    obj_sink objs;
    // Layer 1 has no mesh in the fixture, so the patch sink can be null.
    road_build_junction(f.def, f.rule, 1, 0.5f, f.j, 0, nullptr, nullptr, &objs, 0, nullptr);
    EXPECT_EQ(objs.placed.empty(), !t.placed) << t.lo;
  }
}

}  // namespace
