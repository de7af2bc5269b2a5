// Instance clusters and the per-frame instance stream: transforms, cull
// spheres, chains sharing one buffer, instanced and per-instance drawing
// read back from the screen, and the stream's order and counters.
#include "obj/obj_cluster.h"

#include <gtest/gtest.h>

#include <vector>

#include "obj/obj_draw.h"
#include "obj/obj_stream.h"
#include "obj/obj_vbo.h"
#include "obj_gl_fixture.h"
#include "world/scene_layers.h"

namespace {

// The transforms a cluster holds, read through cluster_process.
std::vector<float> xforms_of(obj_cluster* c)
{
  std::vector<float> out;
  cluster_process(
      c, [](float* t, int32_t n, void* ref) { static_cast<std::vector<float>*>(ref)->assign(t, t + 12 * n); }, &out);
  return out;
}

// Capabilities set for the creation rules, put back afterwards.
struct caps_guard {
  OGL_extensions saved = glExt;
  caps_guard(int instancing, int glsl)
  {
    glExt.instance_avail = instancing;
    glExt.glsl_avail = glsl;
  }
  ~caps_guard() { glExt = saved; }
};

TEST(obj_cluster, TransformsHoldTheRowsOfThePlacement)
{
  obj_mod_struct obj;
  obj_cluster* c = create_obj_cluster(&obj, nullptr, 2);
  set_cluster_instance(c, 0, 5, 6, 7, 0, 0, 0);
  set_cluster_instance(c, 1, 1, 2, 3, 90, 0, 0);
  const std::vector<float> t = xforms_of(c);
  const float plain[12] = {1, 0, 0, 5, 0, 1, 0, 6, 0, 0, 1, 7};
  for (int k = 0; k < 12; ++k) EXPECT_FLOAT_EQ(t[k], plain[k]) << k;
  // Heading 90 turns the object's +x (its right) to -z... seen from above,
  // a clockwise turn: x' = -z, z' = x.
  const float* h = t.data() + 12;
  EXPECT_NEAR(h[0] * 1 + h[3], 1.0f, 1e-6f);
  EXPECT_NEAR(h[8] * 1 + h[11], 3.0f + 1.0f, 1e-6f);
  EXPECT_NEAR(h[2], -1.0f, 1e-6f);
  destroy_obj_cluster(c);
}

TEST(obj_cluster, TheCullSphereHoldsEveryInstance)
{
  obj_mod_struct obj;
  obj.sphere[3] = 2.0f;
  obj_cluster* c = create_obj_cluster(&obj, nullptr, 2);
  set_cluster_instance(c, 0, 0, 0, 0, 0, 0, 0);
  set_cluster_instance(c, 1, 10, 0, 0, 0, 0, 0);
  float s[4];
  get_cluster_cull_sphere(c, s);
  EXPECT_FLOAT_EQ(s[0], 5.0f);
  EXPECT_FLOAT_EQ(s[3], 7.0f);
  set_cluster_instance(c, 1, 1, 0, 0, 0, 0, 0);  // inside the first
  get_cluster_cull_sphere(c, s);
  EXPECT_FLOAT_EQ(s[3], 2.5f);
  obj.sphere[3] = -1.0f;
  get_cluster_cull_sphere(c, s);
  EXPECT_EQ(s[3], -1.0f);
  destroy_obj_cluster(c);
}

TEST(obj_cluster, OnlyClustersBigEnoughWithInstancingAreBufferedAndChained)
{
  obj_mod_struct obj;
  struct buffer_case {
    int instancing, glsl, n;
    float min_count;
    bool buffered;
  };
  const buffer_case cases[] = {{1, 1, 2, 3, false}, {1, 1, 3, 3, true},   {0, 1, 3, 3, false},
                               {1, 0, 3, 3, false}, {1, 1, 50, 100, false}, {1, 1, 0, 0, true}};
  for (const buffer_case& b : cases) {
    caps_guard caps(b.instancing, b.glsl);
    instance_min_count_for_vbo.value = b.min_count;
    obj_cluster* c = create_obj_cluster(&obj, nullptr, b.n);
    EXPECT_EQ(cluster_is_buffered(c), b.buffered) << b.n;
    EXPECT_EQ(cluster_get_obj(c), &obj);
    EXPECT_EQ(link_clusters(nullptr, c), b.buffered ? c : nullptr);
    // Never finalized: destroying frees the cluster's own array.
    destroy_obj_cluster(c);
  }
  instance_min_count_for_vbo.value = 3.0f;
  EXPECT_EQ(instance_num_clusters.value, 0.0f);
  EXPECT_EQ(instance_num_cluster_objs.value, 0.0f);
}

TEST(obj_stream, KeysDrawByLayerGroupThenByState)
{
  obj_mod_struct a, b;
  a.layer_group = 1960;
  b.layer_group = 1950;
  obj_lod_struct l1, l2;
  EXPECT_TRUE(compare_ispec(&b, &l1, &a, &l1));
  EXPECT_FALSE(compare_ispec(&a, &l1, &b, &l1));
  EXPECT_EQ(compare_ispec(&a, &l1, &a, &l2), &l1 < &l2) << "one object: its levels by address";
  b.layer_group = 1960;
  EXPECT_TRUE(obj_same_common_state(&a, &b)) << "the layer group is not part of the state";
  b.specular = 0.5f;
  EXPECT_FALSE(obj_same_common_state(&a, &b));
  EXPECT_TRUE(compare_ispec(&a, &l1, &b, &l1)) << "shininess 0 before 0.5";
}

class obj_instances : public obj_gl_test {
 protected:
  void SetUp() override
  {
    obj_gl_test::SetUp();
    if (!gl) return;
    shed = load_shed();
    ASSERT_NE(shed, nullptr);
    OBJ_build_vbos(&shed, 1);
    look_from(35.0f);
    clear();
  }

  // The front wall of the shed placed at x, and the sky above its roof. Instances
  // draw the level's triangle ranges only, unanimated: the door stands
  // at the hinge frame's origin inside the shed.
  void expect_walls_at(float x, const char* what)
  {
    EXPECT_COLOUR(seen_at(x + 1.3f, 1.0f, 2.0f), shed_wall) << what << " at " << x;
    EXPECT_COLOUR(seen_at(x, 1.0f, 2.02f), shed_wall) << what << " at " << x;
    EXPECT_COLOUR(seen_at(x, 3.6f, 2.0f), background) << what << " at " << x;
  }
  // With the door in place, for objects drawn through the interpreter.
  void expect_shed_at(float x, const char* what)
  {
    EXPECT_COLOUR(seen_at(x, 1.0f, 2.02f), shed_door) << what << " at " << x;
    EXPECT_COLOUR(seen_at(x + 1.3f, 1.0f, 2.0f), shed_wall) << what << " at " << x;
    EXPECT_COLOUR(seen_at(x, 3.6f, 2.0f), background) << what << " at " << x;
  }

  obj_mod_struct* shed = nullptr;
};

TEST_F(obj_instances, AFinalizedChainSharesOneBufferUntilItsLastClusterGoes)
{
  ASSERT_TRUE(glExt.instance_avail && glExt.glsl_avail) << "the driver offers no instancing";
  const int counts[3] = {2, 7, 5};  // tail to head: the head is linked last
  obj_cluster* c[3];
  obj_cluster* head = nullptr;
  for (int k = 0; k < 3; ++k) {
    c[k] = create_obj_cluster(shed, shed->lods, counts[k]);
    for (int i = 0; i < counts[k]; ++i) set_cluster_instance(c[k], i, 100.0f * k + i, 0, 0, 0, 0, 0);
    head = link_clusters(head, c[k]);
  }
  finalize_clusters(head);
  for (int k = 0; k < 3; ++k) {
    const std::vector<float> t = xforms_of(c[k]);
    ASSERT_EQ(t.size(), 12u * counts[k]);
    for (int i = 0; i < counts[k]; ++i) EXPECT_EQ(t[12 * i + 3], 100.0f * k + i) << "cluster " << k;
  }
  destroy_obj_cluster(c[1]);
  destroy_obj_cluster(c[2]);
  EXPECT_EQ(xforms_of(c[0])[3], 0.0f) << "the buffer outlives all but its last cluster";
  destroy_obj_cluster(c[0]);
}

TEST_F(obj_instances, ClustersDrawEveryInstanceInstancedOrOneByOne)
{
  struct draw_case {
    int n;
    float client_arrays;
    const char* what;
  };
  const draw_case cases[] = {{3, 0, "buffered, instanced"}, {2, 0, "inline, one by one"}, {2, 1, "inline, instanced"},
                             {1, 0, "one instance"}};
  for (const draw_case& d : cases) {
    instance_use_client_arrays.value = d.client_arrays;
    obj_cluster* c = create_obj_cluster(shed, shed->lods, d.n);
    const float xs[3] = {0.0f, -7.0f, 7.0f};
    for (int i = 0; i < d.n; ++i) set_cluster_instance(c, i, xs[i], 0, 0, 0, 0, 0);
    finalize_clusters(c);
    clear();
    obj_num_cluster_batches.value = obj_num_cluster_tris.value = 0.0f;
    set_obj_common_state(shed, 0.0f);
    EXPECT_EQ(draw_obj_cluster(c, 1.0f), d.n);
    reset_obj_common_state(1);
    for (int i = 0; i < d.n; ++i) expect_walls_at(xs[i], d.what);
    // The level's triangle ranges: walls and door.
    EXPECT_EQ(obj_num_cluster_tris.value, 10.0f * d.n) << d.what;
    destroy_obj_cluster(c);
  }
  instance_use_client_arrays.value = 0.0f;
}

TEST_F(obj_instances, TheFadeRunsFromItsStartRatioToTheLastLevelsDistance)
{
  obj_lod_struct last;
  last.far_sqr = 10000.0f;
  const float saved = fade_start_rat.value;
  fade_start_rat.value = 0.3f;
  obj_set_fade(&last, 1.0f);
  float t[4];
  glActiveTexture(GL_TEXTURE7);
  glGetFloatv(GL_CURRENT_TEXTURE_COORDS, t);
  glActiveTexture(GL_TEXTURE0);
  EXPECT_FLOAT_EQ(t[0], 1.0f / 70.0f);
  EXPECT_FLOAT_EQ(t[1], -30.0f / 70.0f);
  fade_start_rat.value = saved;
}

TEST_F(obj_instances, TheStreamDrawsSimpleObjectsTogetherAndComplexOnesAtOnce)
{
  for (UTL_stat* s : {&obj_num_obj_streams, &obj_num_obj_stream_objs, &obj_num_obj_stream_imm,
                      &obj_num_obj_stream_imm_shader, &obj_num_stream_batches})
    s->value = 0.0f;
  // Its door animation makes the shed complex when it loads; as a plain
  // shed it batches, drawn unanimated as every instance is.
  shed->flags &= ~obj_mod_struct::complex;
  obj_stream_begin();
  obj_stream_instance(shed, shed->lods, -7.0f, 0, 0, 0, 0, 0, 0.0f, &cam, 1.0f, true);
  obj_stream_instance(shed, shed->lods, 7.0f, 0, 0, 0, 0, 0, 0.0f, &cam, 1.0f, true);
  obj_stream_end();
  EXPECT_COLOUR(seen_at(-7.0f, 1.0f, 2.02f), background) << "queued, not drawn yet";
  obj_stream_draw();
  // The software driver shows instanced draws from a freshly written
  // buffer only once they are finished, as a frame's swap would.
  glFinish();
  expect_walls_at(-7.0f, "streamed");
  expect_walls_at(7.0f, "streamed");
  EXPECT_EQ(obj_num_obj_streams.value, 1.0f);
  EXPECT_EQ(obj_num_obj_stream_objs.value, 2.0f);
  EXPECT_EQ(obj_num_stream_batches.value, 2.0f);
  EXPECT_EQ(obj_num_obj_stream_imm.value, 0.0f);

  clear();
  shed->flags |= obj_mod_struct::complex;
  obj_stream_begin();
  obj_stream_instance(shed, shed->lods, 0.0f, 0, 0, 0, 0, 0, 0.0f, &cam, 1.0f, true);
  obj_stream_instance(shed, shed->lods, 7.0f, 0, 0, 0, 0, 0, 0.0f, &cam, 1.0f, true);
  obj_stream_end();
  expect_shed_at(0.0f, "complex, drawn at once");
  expect_shed_at(7.0f, "complex, drawn at once");
  EXPECT_EQ(obj_num_obj_stream_imm.value, 2.0f);
  EXPECT_EQ(obj_num_obj_stream_imm_shader.value, 1.0f) << "the same state is not set twice";
  obj_stream_draw();
  EXPECT_EQ(obj_num_obj_streams.value, 1.0f) << "nothing was queued";
}

}  // namespace
