// The scenery tile: its layer lookup (adopt or destroy the graphics state),
// its life from construction through filling, finishing and shifting to
// destruction with everything it owns (the leak checker watches), and the
// layer statistics.
#include "tiles/ren_degree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "obj/obj_registry.h"
#include "obj/obj_scene_draw.h"
#include "scenery/ren_inflatable.h"
#include "support/captured_log.h"
#include "tex/tex_obj.h"
#include "tiles/placed_tiles.h"
#include "tiles/ren_water_planes.h"

namespace {

// Follows a scenery tile from its layer list to its destruction. Layers are built through
// UTL_find_build_layer with a stand-alone graphics state whose live instances are counted, so a
// leaked or wrongly destroyed state shows in the count. Tests of the whole tile use filled_tile,
// which places a tile in a region frame and gives it layers, records, water, groups and
// references. They then finish it, shift it or destroy it, and check what changed and what was
// given back. Placing comes before filling, because new layers take their bounds from the tile's
// extent.
void draw_a(xdl*, float) {}
void draw_b(xdl*, float) {}

// A graphics state equal to another of the same look; counts the live ones
// so a test sees which states the lookup destroyed.
struct keyed_state : REN_graphstate {
  static inline int alive = 0;
  int look;
  REN_draw_func draw;
  explicit keyed_state(int l, REN_draw_func d = draw_a) : look(l), draw(d) { ++alive; }
  // Copies count as well, so a clone is seen like a state built directly.
  keyed_state(const keyed_state& o) : REN_graphstate(o), look(o.look), draw(o.draw) { ++alive; }
  ~keyed_state() override { --alive; }

  int get_type() const override { return ren_graphstate_terrain; }
  bool matches(const REN_graphstate& other) const override
  {
    const auto* k = dynamic_cast<const keyed_state*>(&other);
    // Only the look decides. States with different draw functions still match, and a state of
    // another type does not.
    return k != nullptr && k->look == look;
  }
  bool matches_base_(const TEX_obj*) const override { return false; }
  bool matches_base_(const TEX_obj*, const TEX_obj*) const override { return false; }
  std::unique_ptr<REN_graphstate> clone() const override { return std::make_unique<keyed_state>(*this); }
  bool can_be_lit() const override { return false; }
  bool wants_pass(rendering_pass) const override { return true; }
  void dump() const override {}
  REN_draw_func get_draw_func() const override { return draw; }
  void setup_map_alt(int, int) override {}
  void setup_map_untex() override {}
  void setup_world(rendering_pass, int, int) override {}
  void setup_reset() override {}
};

std::unique_ptr<REN_graphstate> look(int l, REN_draw_func d = draw_a) { return std::make_unique<keyed_state>(l, d); }

// Layer numbers and looks in list order.
std::string layer_list(const REN_degree& t)
{
  std::string s;
  // The cast holds only while the layers in the list were built with keyed_state. A trailing "u"
  // marks key 0.
  for (const REN_layer* l = t.layers; l != nullptr; l = l->next)
    s += std::to_string(l->layer_num) + ":" + std::to_string(static_cast<keyed_state*>(l->graphics_state)->look) +
         (l->key == 0 ? "u" : "") + " ";
  return s;
}

class tile_layers : public ::testing::Test {
 protected:
  void TearDown() override
  {
    // The tile must go before the count is read, since its layers own the states. Tests that build
    // their own tile have already destroyed it here.
    t.reset();
    EXPECT_EQ(keyed_state::alive, 0) << "every state went with its layer";
  }
  std::unique_ptr<REN_degree> t = std::make_unique<REN_degree>();
};

TEST_F(tile_layers, equal_states_share_a_layer_and_the_newcomer_is_destroyed)
{
  // Starting from -1, a 0 or 1 proves that the lookup wrote the result.
  int created = -1;
  REN_layer* first = t->UTIL_find_build_layer(5, 1, look(7, draw_b), &created, false);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(created, 1);
  EXPECT_EQ(first->draw_func, draw_b) << "the state's draw function";
  EXPECT_EQ(keyed_state::alive, 1);

  // This state carries draw_a while the layer was built with draw_b. They match on look 7, so the
  // existing layer comes back.
  EXPECT_EQ(t->UTIL_find_build_layer(5, 1, look(7), &created, false), first);
  EXPECT_EQ(created, 0);
  EXPECT_EQ(keyed_state::alive, 1) << "the matching newcomer was destroyed";
  EXPECT_EQ(static_cast<keyed_state*>(first->graphics_state)->look, 7);
}

TEST_F(tile_layers, layers_stay_sorted_and_keep_their_order_of_creation)
{
  struct step {
    int n;
    unsigned key;
    int look;
    bool force;
  } steps[] = {
      {6, 1, 1, false},  {5, 1, 1, false}, {5, 1, 2, false},  // unequal states: two layers 5
      {5, 0, 1, false},                                      // another key
      {5, 1, 1, false},                                      // found again
      {5, 1, 1, true},                                       // forced: after every layer 5
      {70, 1, 3, false}, {1, 1, 4, false},
  };
  for (const step& s : steps) t->UTIL_find_build_layer(s.n, s.key, look(s.look), nullptr, s.force);
  // Eight steps leave seven layers, because the fifth finds the first 5:1. The forced one is
  // placed after 5:1u although an equal state exists, and layer 6, created first, still follows
  // the fives.
  EXPECT_EQ(layer_list(*t), "1:4 5:1 5:2 5:1u 5:1 6:1 70:3 ");
  EXPECT_EQ(keyed_state::alive, 7);
}

TEST_F(tile_layers, a_lookup_without_a_state_finds_but_never_makes)
{
  int created = -1;
  EXPECT_EQ(t->UTIL_find_build_layer(5, 1, nullptr, &created, false), nullptr);
  // Without a state there is nothing to build a layer from, so a miss reports 0 and leaves the
  // list empty.
  EXPECT_EQ(created, 0);
  EXPECT_EQ(t->layers, nullptr);
  REN_layer* l = t->UTIL_find_build_layer(5, 1, look(3), nullptr, false);
  EXPECT_EQ(t->UTIL_find_build_layer(5, 1, nullptr, nullptr, false), l);
  // The number alone is not enough: the layer has key 1, so key 0 misses.
  EXPECT_EQ(t->UTIL_find_build_layer(5, 0, nullptr, nullptr, false), nullptr);
}

TEST_F(tile_layers, a_new_layers_trees_cover_the_tile)
{
  const float e[6] = {-40000, 41000, 0, 0, -55000, 56000};
  // The extent has to be set before the layer is made, as the trees get their bounds then. It runs
  // xmin, xmax, two values for the height, zmin, zmax.
  std::copy(std::begin(e), std::end(e), t->extent);
  REN_layer* l = t->UTIL_find_build_layer(5, 1, look(1), nullptr, false);
  for (const key_box& b : {l->patches.bounds, l->clusters.bounds, l->objects.bounds, l->cars.bounds}) {
    EXPECT_EQ(b.xmin, -40000.0f);
    EXPECT_EQ(b.zmin, -55000.0f);
    EXPECT_EQ(b.xmax, 41000.0f);
    EXPECT_EQ(b.zmax, 56000.0f);
  }
  for (auto* root : {static_cast<void*>(l->patches.root), static_cast<void*>(l->clusters.root),
                     static_cast<void*>(l->objects.root), static_cast<void*>(l->cars.root)})
    EXPECT_EQ(root, nullptr);
}

TEST_F(tile_layers, killing_one_layer_leaves_the_others_and_ignores_strangers)
{
  REN_layer* a = t->UTIL_find_build_layer(5, 1, look(1), nullptr, false);
  REN_layer* b = t->UTIL_find_build_layer(6, 1, look(2), nullptr, false);
  // Uses the tile's pool but is not in its list. It lives on the stack, so kill_layer must not
  // delete it.
  REN_layer stranger(&t->pool);
  t->kill_layer(&stranger);
  EXPECT_EQ(layer_list(*t), "5:1 6:2 ");
  t->kill_layer(a);
  EXPECT_EQ(t->layers, b);
  t->kill_layers();
  EXPECT_EQ(t->layers, nullptr);
}

TEST_F(tile_layers, statistics_of_a_layer_with_one_record_at_its_root)
{
  REN_layer* l = t->UTIL_find_build_layer(5, 1, look(1), nullptr, false);
  // The tree takes over the record, which is freed along with the layer.
  l->patches.insert(new scene_patch_struct{nullptr, {0, 0, 0}, 10, 0, -1, nullptr}, 7, nullptr);
  REN_quadtree_stats<4> s;
  l->dump_stats(s);
  EXPECT_EQ(s.num_items, 1);
  EXPECT_EQ(s.num_nodes, 1);
  // Depth counts the root as 1. That lone node has no children, so it falls in child_hist[0].
  EXPECT_EQ(s.max_depth, 1);
  EXPECT_EQ(s.child_hist[0], 1);
}

// A tile placed at 45 N 10 E and filled with one of everything it owns.
// The shared model and texture outlive the tile, as registry entries do;
// the tile takes the texture's first reference.
struct filled_tile {
  UTL_geoid region = test_region_frame();
  // Declared before tile_ptr, so the model and texture are destroyed after the tile that refers to
  // them.
  obj_mod_struct model;
  TEX_obj texture{0, 0, "ground.png", 0, tex_fail_quiet};
  std::unique_ptr<REN_degree> tile_ptr = std::make_unique<REN_degree>();
  // Valid only until tile_ptr is reset; after that, go through model and texture alone.
  REN_degree& tile = *tile_ptr;

  filled_tile()
  {
    tile.place(region, 10, 45, 1, 1);
    model.sphere[3] = 5;
    // One reference for each of the two entries added below. Adding to the tile does not take a
    // reference itself: the count is still 2 after finishing.
    obj_retain(&model);
    obj_retain(&model);
    tile.accum_cus_obj(&model);
    // The null entry is left out, so cus_objects ends up with two entries, both for this model.
    tile.accum_cus_objs({&model, nullptr});
    tile.accum_cus_tex(&texture);
    tile.accum_cus_tex(nullptr);

    REN_layer* l = tile.UTIL_find_build_layer(5, 1, look(1), nullptr, false);
    l->patches.insert(new scene_patch_struct{nullptr, {100, 0, 100}, 10, 0, -1, nullptr}, 7, nullptr);
    l->clusters.insert(new scene_cluster_struct{nullptr, {0, 0, 0}, 50, create_obj_cluster(&model, nullptr, 0)}, 7,
                       nullptr);
    l->objects.insert(new scene_objct_struct{nullptr, &model, 300, 0, -300, 0, 0, 0, 0}, 7, scene_objct_sort);
    l->cars.insert(new scene_drive_struct{nullptr, &model, {}, 0, 0, 0, {5, 0, 5}, 20, nullptr}, 7, scene_drive_sort);
    tile.height_objects.insert(new scene_objct_struct{nullptr, &model, 1, 0, 1, 0, 0, 0, 0}, 7, nullptr);
    // Three corners of x, y, z.
    const float tri[9] = {0, 0, 0, 10, 0, 0, 0, 0, 10};
    REN_add_water_plane(tile.water_planes, tri, tile.frame);
    tile.groups.push_back(std::make_unique<REN_inflatablegroup>("objects", 4, 5000.0f, 0, &tile, 0));
    // Gives finish a zone to drop.
    tile.exclusion_zones[exclude_forests] = {1, 2, 3, 4};
  }
};

TEST_F(tile_layers, a_placed_tile_has_its_own_frame_centred_on_it)
{
  filled_tile f;
  EXPECT_FLOAT_EQ(f.tile.frame.lon_ctr, 10.5f);
  EXPECT_FLOAT_EQ(f.tile.frame.lat_ctr, 45.5f);
  EXPECT_TRUE(f.tile.frame.listeners.empty());
  // The tile's origin is its centre in the region frame too.
  const vec3f c = apply(f.tile.tile_to_region, {0, 0, 0});
  double lon, lat, ele;
  f.region.xyz_to_lle(c.x, c.y, c.z, lon, lat, ele);
  EXPECT_NEAR(lon, 10.5, 1e-6);
  EXPECT_NEAR(lat, 45.5, 1e-6);
  EXPECT_NEAR(ele, 0.0, 0.01);
  // Half of 78 km is 39 km to the west, and half of a degree of latitude, some 111 km, is 55.5 km
  // to the south, where z is positive.
  EXPECT_LT(f.tile.extent[0], -38000.0f) << "a degree of longitude at 45 N is some 78 km";
  EXPECT_GT(f.tile.extent[5], 55000.0f);
}

TEST_F(tile_layers, finishing_drops_the_exclusions_and_warns_of_empty_edges)
{
  captured_log log;
  filled_tile f;
  // North, south and east get a vertex and west none, so the one warning expected is for the left
  // edge. It names the tile latitude first.
  f.tile.edges[tile_dir_n][45.2f] = {};
  f.tile.edges[tile_dir_s][45.2f] = {};
  f.tile.edges[tile_dir_e][10.2f] = {};
  f.tile.finish();
  EXPECT_EQ(log.text(),
            "WARNING: scenery file for 45,10 has no vertices in its left edge.  This usually indicates a bad DSF "
            "file.\n");
  EXPECT_TRUE(f.tile.exclusion_zones[exclude_forests].empty());
  // Zero capacity shows that the memory was released, not just the contents cleared.
  EXPECT_EQ(f.tile.exclusion_zones[exclude_forests].capacity(), 0u);
  EXPECT_TRUE(std::is_sorted(f.tile.cus_objects.begin(), f.tile.cus_objects.end()));

  captured_log again;
  // With a vertex on each side the same tile finishes without a word.
  for (int d : {tile_dir_w, tile_dir_n, tile_dir_e, tile_dir_s}) f.tile.edges[d][1.0f] = {};
  f.tile.finish();
  EXPECT_EQ(again.text(), "");
}

TEST_F(tile_layers, destruction_frees_everything_and_drops_one_reference_each)
{
  filled_tile f;
  f.tile.finish();
  // The tile holds both references, as nothing else has retained the model.
  EXPECT_EQ(f.model.ref_count.load(), 2);
  EXPECT_EQ(f.tile.cus_objects.size(), 2u);
  EXPECT_TRUE(f.texture.has_refs());
  // The references the tile held are given back without freeing the shared
  // model or texture; its records, nodes and groups go with it.
  f.tile_ptr.reset();
  // Zero references but no deletion: the model is a member of f and would otherwise be freed
  // twice.
  EXPECT_EQ(f.model.ref_count.load(), 0);
  EXPECT_FALSE(f.texture.has_refs());
}

TEST_F(tile_layers, an_unfinished_tile_dies_cleanly)
{
  filled_tile f;  // a failed load: never finished, exclusions and layers still there
  // The destructor then meets an empty layer list. The count in TearDown shows whether the states
  // went.
  f.tile.kill_layers();
}

TEST_F(tile_layers, a_shift_moves_only_the_matrices_and_the_grid_cell)
{
  filled_tile f;
  f.tile.grid_col = 3;
  f.tile.grid_row = 2;
  const vec3f p{1234, 56, -7890};
  double lon0, lat0, ele0;
  {
    // Where p lies on the globe under the old region frame, for comparison after the shift.
    const vec3f q = apply(f.tile.tile_to_region, p);
    f.region.xyz_to_lle(q.x, q.y, q.z, lon0, lat0, ele0);
  }
  // A copy of the record, so a change made by the shift would show.
  const water_plane_struct before = *f.tile.water_planes.root->items;
  UTL_geoid moved = f.region;
  // Shifts a copy, so f.region keeps the old frame.
  moved.exec_shift(10, 43, scenery_shift_auto);  // one degree east and south
  f.tile.rotate_whole_degree(moved, nullptr, 1.0f, -1.0f);

  // The cell moves against the shift: column 3 - 1 = 2 and row 2 - (-1) = 3.
  EXPECT_EQ(f.tile.grid_col, 2);
  EXPECT_EQ(f.tile.grid_row, 3);
  // The same tile point through the new matrix and the new frame must give the same longitude and
  // latitude, or the scenery would jump on the ground.
  const vec3f q = apply(f.tile.tile_to_region, p);
  double lon, lat, ele;
  moved.xyz_to_lle(q.x, q.y, q.z, lon, lat, ele);
  EXPECT_NEAR(lon, lon0, 1e-6);
  EXPECT_NEAR(lat, lat0, 1e-6);
  EXPECT_NEAR(ele, ele0, 0.05);
  // The float copy of the matrix has to be refreshed together with the double one.
  for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(f.tile.tile_to_region_f[i], static_cast<float>(f.tile.tile_to_region[i]));
  // The inverse must be updated too; otherwise this would not lead back to p.
  const vec3f back = apply(f.tile.region_to_tile, q);
  EXPECT_NEAR(back.x, p.x, 0.05f);
  EXPECT_NEAR(back.z, p.z, 0.05f);
  // Nothing held in the tile's frame moved.
  EXPECT_EQ(f.tile.water_planes.root->items->cx, before.cx);
  EXPECT_FLOAT_EQ(f.tile.frame.lon_ctr, 10.5f);
}

}  // namespace
