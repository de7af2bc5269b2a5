// The layer walk over hand-built tiles: which records of which layers are
// culled and which drawn, per pass and level of detail.
#include "world/scene_layers.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "render/reno.h"
#include "support/gl_test_context.h"
#include "world/scene_tile.h"

namespace {

// The per-frame reset runs only once the counters are published.
void zero_counters()
{
  for (UTL_stat* c : {&g_num_patch_test, &g_num_patch_draw, &g_num_object_test, &g_num_object_draw, &g_num_layers})
    c->value = 0.0f;
}

class scene_layers : public gl_test {
 protected:
  void SetUp() override
  {
    gl_test::SetUp();
    // The record list and the counters are globals that outlive a test, so whatever an earlier
    // walk left in them would mix with this test's results.
    g_drawn.clear();
    zero_counters();
    set_lod_bias(1.0f);
  }

  // A layer whose patch tree is one big root node around the camera.
  REN_layer& layer_with_root(int number, unsigned key = 1)
  {
    REN_layer& l = s.layer(number, key);
    l.draw_func = record_draw;
    // The sphere encloses the eye and the node has no distance limit, so the root passes and the
    // outcome rests on what is placed below it.
    s.node(l.patches, 0, 0, 0, 1e6f);
    return l;
  }

  void walk(int pass = 0, int first = 0, int last = 2000, int map_flag = 0, int map_kind = 0)
  {
    plot_group_layers(pass, &s.region, first, last, map_flag, map_kind, 0, &s.cam);
  }

  scene_tile s;
};

// Patches keep their near and far distances squared, whereas a node's limit is a plain distance.
constexpr float sq(float v) { return v * v; }

TEST_F(scene_layers, PatchesPassOnTheirLevelOfDetailAndTheViewVolume)
{
  REN_layer& l = layer_with_root(5);
  auto* root = l.patches.root;
  // Distance runs from the eye to the sphere's surface: patch 1 counts as 100 - 10 = 90 m, and
  // patch 4 as 40 m, short of its near 100. A negated near square, as in patches 7 to 9, asks for
  // a fade.
  s.patch(root, 0, 0, -100, 10, 0, sq(1000), 1);          // in view and range
  s.patch(root, 0, 0, 100, 10, 0, sq(1000), 2);           // behind the eye
  s.patch(root, 0, 0, -5000, 10, 0, sq(1000), 3);         // beyond its far distance
  s.patch(root, 0, 0, -50, 10, sq(100), -1, 4);           // nearer than its near distance
  s.patch(root, 0, 0, -50000, 10, 0, -1, 5);              // no far limit
  s.patch(root, 0, 0, 0, 20, 0, sq(10), 6);               // the eye inside: distance 0
  s.patch(root, 0, 0, -60, 10, -sq(100), sq(100), 7);     // faded, near == far
  s.patch(root, 0, 0, -160, 10, -sq(100), sq(300), 8);    // faded, a quarter in
  s.patch(root, 0, 0, -400, 10, -sq(100), sq(300), 9);    // faded, beyond
  s.patch(root, 0, 0, -30000, 10, -1, -1, 10);            // a tile patch that names no distances
  walk();

  ASSERT_EQ(drawn_ids(), (std::set<int>{1, 5, 6, 7, 8, 10}));
  for (const drawn& d : g_drawn) {
    // Patch 7 is 50 m away with both limits at 100, which gives 50 / 100 = 0.5. Patch 8 is 150 m
    // away between 100 and 300, which gives (300 - 150) / (300 - 100) = 0.75.
    const float want = d.id == 7 ? 0.5f : d.id == 8 ? 0.75f : 0.0f;
    EXPECT_NEAR(d.fade, want, 1e-5f) << "patch " << d.id;
  }
  EXPECT_EQ(g_num_patch_test.value, 10.0f);
  EXPECT_EQ(g_num_patch_draw.value, 6.0f);
}

TEST_F(scene_layers, AFailedNodeSkipsItsWholeSubtree)
{
  REN_layer& l = layer_with_root(5);
  auto* root = l.patches.root;
  auto* behind = s.node(l.patches, 0, 0, 500, 100);
  auto* too_far = s.node(l.patches, 0, 0, -5000, 100, 1000);
  auto* unlimited = s.node(l.patches, 0, 0, -50000, 100, -1);
  // Only a tree's first node becomes its root, so later ones are linked by hand. Slot 2 stays
  // empty between used slots: a null child must not end the walk.
  root->children[0] = behind;
  root->children[1] = too_far;
  root->children[3] = unlimited;
  auto* deep = s.node(l.patches, 0, 0, 500, 10);
  behind->children[2] = deep;
  // The three id ranges tell which subtree leaked if a test fails; the 300s hang one level deeper,
  // below a node whose parent already failed.
  for (int i = 0; i < 50; ++i) {
    s.patch(behind, 0, 0, -10, 1, 0, -1, 100 + i);  // would pass on its own
    s.patch(too_far, 0, 0, -10, 1, 0, -1, 200 + i);
    s.patch(deep, 0, 0, -10, 1, 0, -1, 300 + i);
  }
  s.patch(unlimited, 0, 0, -50000, 10, 0, -1, 1);
  walk();

  EXPECT_EQ(drawn_ids(), std::set<int>{1});
  EXPECT_EQ(g_num_patch_test.value, 1.0f) << "records under a failed node must not be tested";

  // The LOD bias scales the node's distance test: halved, the far node passes.
  g_drawn.clear();
  // At 0.1 the node 5000 m away counts as 500 m at most, inside its limit of 1000, so its patches
  // get their own test and pass.
  set_lod_bias(0.1f);
  walk();
  EXPECT_EQ(drawn_ids().count(200), 1u);
}

TEST_F(scene_layers, TheGraphicsStateIsSetUpOnlyForALayerThatDraws)
{
  REN_layer& culled = layer_with_root(5);
  s.patch(culled.patches.root, 0, 0, 100, 10, 0, -1, 1);
  REN_layer& shown = layer_with_root(6);
  s.patch(shown.patches.root, 0, 0, -100, 10, 0, -1, 2);
  // A second visible patch shows that set-up and reset happen once for the layer, not once for
  // each patch.
  s.patch(shown.patches.root, 0, 0, -200, 10, 0, -1, 3);
  walk();

  EXPECT_TRUE(scene_tile::state_of(culled).calls.empty());
  EXPECT_EQ(scene_tile::state_of(shown).calls, (std::vector<std::string>{"world", "reset"}));
  EXPECT_EQ(g_num_layers.value, 1.0f);
}

TEST_F(scene_layers, LayersAreChosenByBandPassAndChart)
{
  // Ascending, because layers are appended to the tile's list in call order. Each patch takes its
  // layer's number as id, so the expected sets read as layer numbers.
  const int numbers[] = {5, 25, 70, 1950, 1951, 1960};
  std::vector<REN_layer*> ls;
  for (int n : numbers) {
    REN_layer& l = layer_with_root(n);
    s.patch(l.patches.root, 0, 0, -100, 10, 0, -1, n);
    ls.push_back(&l);
  }
  // A layer can refuse a pass through its own function, as 1951 does, or through its graphics
  // state, as 1960 does. Both accept just pass 0 here, so they drop out of the rows for passes 1
  // and 2.
  ls[4]->show_func = [](int pass) { return pass == 0 ? 1 : 0; };
  scene_tile::state_of(*ls[5]).passes_wanted = {0};

  struct row {
    int pass, first, last, map_flag, map_kind;
    std::set<int> want;
  } rows[] = {
      {0, 0, 59, 0, 0, {5, 25}},
      {0, 60, 1930, 0, 0, {70}},
      {0, 1931, 1970, 0, 0, {1950, 1951, 1960}},
      {1, 1931, 1970, 0, 0, {1950}},
      {2, 0, 2000, 1, 1, {5, 70}},                              // a chart: terrain and flat layers only
      {2, 0, 2000, 1, 4, {5, 25, 70, 1950}},                    // the textured map draws everything
  };
  for (const row& r : rows) {
    g_drawn.clear();
    walk(r.pass, r.first, r.last, r.map_flag, r.map_kind);
    EXPECT_EQ(drawn_ids(), r.want) << "pass " << r.pass << " layers " << r.first << ".." << r.last << " map "
                                   << r.map_flag << "/" << r.map_kind;
  }
  // The call log is not cleared between rows. Layer 5 draws in the first row and in both map rows,
  // so its log mixes world and map set-ups and must still end with a reset.
  EXPECT_EQ(scene_tile::state_of(*ls[0]).calls.back(), "reset");
  EXPECT_NE(std::count(scene_tile::state_of(*ls[0]).calls.begin(), scene_tile::state_of(*ls[0]).calls.end(),
                       "map_untex"),
            0);
}

TEST_F(scene_layers, UnbiasedLayersUseTheFixedBiasOfThePass)
{
  REN_layer& biased = layer_with_root(1950, 1);
  s.patch(biased.patches.root, 0, 0, -100, 10, 0, -1, 1);
  REN_layer& fixed = layer_with_root(1960, 0);
  s.patch(fixed.patches.root, 0, 0, -100, 10, 0, -1, 2);

  struct row {
    int pass, detail;
    float fixed_bias;
  } rows[] = {{0, 3, 1.0f}, {1, 5, 1.0f}, {1, 4, 5.5f}, {1, 3, 10.0f}, {1, 0, 10.0f}};
  // In pass 1 the fixed bias falls from 10 at detail 3 to 1 at detail 5, so detail 4 gives the
  // midpoint, 5.5; detail 0 stays at 10. The caller's bias of 2 differs from every expected value,
  // so a mix-up would show.
  for (const row& r : rows) {
    reno.draw_reflect_water05 = r.detail;
    g_drawn.clear();
    set_lod_bias(2.0f);
    walk(r.pass);
    ASSERT_EQ(g_drawn.size(), 2u);
    // Layer 1950 comes before 1960 in the list, so the first record belongs to the layer with a
    // nonzero key.
    EXPECT_EQ(g_drawn[0].bias, 2.0f);
    EXPECT_FLOAT_EQ(g_drawn[1].bias, r.fixed_bias) << "pass " << r.pass << " detail " << r.detail;
    EXPECT_EQ(g_lod_bias_final.value, 2.0f) << "the caller's bias comes back";
  }
  reno.draw_reflect_water05 = 3;
}

TEST_F(scene_layers, PlacedObjectsNeedALevelOfDetailForTheirBiasedDistance)
{
  // Objects do not go through the layer's draw function, so this test reads the counters instead
  // of the recorded patches.
  REN_layer& l = s.layer(1950);
  auto* root = s.node(l.objects, 0, 0, 0, 1e6f);
  obj_mod_struct& house = s.object(10, {100, 1000});
  s.place(root, house, 0, 0, -50);
  s.place(root, house, 0, 0, -500);
  s.place(root, house, 0, 0, -5000);  // beyond its last level
  s.place(root, house, 0, 0, 500);    // behind the eye

  struct row {
    float bias, drawn;
  } rows[] = {{1.0f, 2.0f}, {10.0f, 1.0f}, {0.1f, 3.0f}};
  // Bias multiplies distance against the last level at 1000 m. At 10, the house at 500 m counts as
  // about 5000 and drops out; at 0.1, the one at 5000 m counts as about 500 and comes in. The one
  // behind the eye is tested but stays undrawn.
  for (const row& r : rows) {
    zero_counters();
    set_lod_bias(r.bias);
    walk();
    EXPECT_EQ(g_num_object_test.value, 4.0f);
    EXPECT_EQ(g_num_object_draw.value, r.drawn) << "bias " << r.bias;
  }
  EXPECT_EQ(scene_tile::state_of(l).calls.front(), "world");
}

TEST_F(scene_layers, TilesAreSeenFromTheirOwnFrameAndTheCameraIsRestored)
{
  // Element 14 is the z translation of a column-major matrix, so tile z = 500 lands at -500 before
  // the eye. If the tile offset were ignored, patch 1 would be behind the eye and patch 2 around
  // it, and the result would be reversed.
  s.tile.tile_to_region[14] = s.tile.tile_to_region_f[14] = -1000.0f;
  REN_layer& l = layer_with_root(5);
  s.patch(l.patches.root, 0, 0, 500, 10, 0, sq(600), 1);  // 490 m from the eye
  s.patch(l.patches.root, 0, 0, 0, 10, 0, sq(500), 2);    // 990 m
  // Moves the camera off the identity, so that merely loading an identity matrix afterwards would
  // not count as restoring it.
  s.cam.Translate(3.0f, 0.0f, 0.0f);
  std::vector<float> before(s.cam.modelview, s.cam.modelview + 16);
  walk();

  EXPECT_EQ(drawn_ids(), std::set<int>{1});
  EXPECT_EQ(std::vector<float>(s.cam.modelview, s.cam.modelview + 16), before);
  float gl_mv[16];
  // The matrix held by GL is compared too, since it is separate state from the camera's own copy.
  glGetFloatv(GL_MODELVIEW_MATRIX, gl_mv);
  EXPECT_EQ(std::vector<float>(gl_mv, gl_mv + 16), before);
}

TEST_F(scene_layers, ARegionWithoutPublishedTilesDrawsNothing)
{
  REN_layer& l = layer_with_root(5);
  s.patch(l.patches.root, 0, 0, -100, 10, 0, -1, 1);
  // The region keeps a slot for the tile but the pointer is null, so the walk must skip it; the
  // visible patch above would otherwise be drawn.
  s.region.degrees.assign(1, nullptr);
  walk();
  EXPECT_TRUE(g_drawn.empty());
  EXPECT_TRUE(scene_tile::state_of(l).calls.empty());
}

}  // namespace
