// A scripted flight over the generated default scenery: as the viewer
// comes near the default airport the object cells around it are built on
// the pool (run by the main thread, as without threaded GL) and the airport
// buildings appear in the tile's object layers; flying away tears them
// down again. Both are logged with their counts.
#include "support/gl_test_context.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "apt/apt_layout.h"
#include "apt/apt_reader.h"
#include "apt/apt_tables.h"
#include "files/library.h"
#include "files/scenery_packages.h"
#include "obj/obj_datarefs.h"
#include "obj/obj_light_table.h"
#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_xdl.h"
#include "render/reno.h"
#include "scenery/ag_place.h"
#include "scenery/ag_place_string.h"
#include "scenery/apt_assets.h"
#include "scenery/apt_airport.h"
#include "scenery/apt_layers.h"
#include "scenery/ren_extrude_lights.h"
#include "scenery/ren_forest_extrude.h"
#include "scenery/ren_inflatable.h"
#include "scenery/ren_inflatable_jobs.h"
#include "scenery/road_network.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "shell/thread_wrapper.h"
#include "sim/xtim.h"
#include "support/alert_catcher.h"
#include "support/captured_log.h"
#include "support/install_scenery.h"
#include "support/facade_tri_sink.h"
#include "support/png_texture.h"
#include "support/test_images.h"
#include "tex/image_load.h"
#include "tex/tman.h"
#include "tiles/ren_degree.h"
#include "tiles/ren_layer.h"
#include "tiles/ren_region.h"
#include "utl/geoid.h"
#include "utl/geoid_math.h"
#include "utl/runloop.h"
#include "utl/threadpool.h"
#include "utl/xmap.h"
#include "world/world_textures.h"

namespace {

void load_default_airports()
{
  vec_apt.clear();
  std::set<std::int32_t> keys;
  IO_apt(app_path + "Resources/default scenery/default apt dat/Earth nav data/apt.dat", keys);
  IO_apt_fix_broken();
  apt_long_hash.clear();
  for (int i = 0; i < static_cast<int>(vec_apt.size()); ++i)
    if (!vec_apt[static_cast<std::size_t>(i)].runways.empty())
      apt_long_hash.emplace(static_cast<float>(vec_apt[static_cast<std::size_t>(i)].runways.front().ctr_lon), i);
}

const std::string airport_tile = "Resources/default scenery/default dsf/Earth nav data/+40-130/+47-123.dsf";
constexpr double ksea_lon = -122.309, ksea_lat = 47.449;

int placed_objects()
{
  int n = 0;
  for (const REN_degree* t : master_region.degrees)
    for (const REN_layer* l = t->layers; l != nullptr; l = l->next) {
      REN_quadtree_stats<4> s;
      if (l->objects.root) REN_quadtree<scene_objct_traits>::check_stats_node(l->objects.root, 1, s);
      if (l->clusters.root) REN_quadtree<scene_cluster_traits>::check_stats_node(l->clusters.root, 1, s);
      n += s.num_items;
    }
  return n;
}

// Patches filed in the airport layers (pavement 100 up, runways 1100 up).
int airport_patches(int first_layer, int last_layer)
{
  int n = 0;
  for (const REN_degree* t : master_region.degrees)
    for (const REN_layer* l = t->layers; l != nullptr; l = l->next) {
      if (l->layer_num < first_layer || l->layer_num > last_layer || !l->patches.root) continue;
      REN_quadtree_stats<4> s;
      REN_quadtree<scene_patch_traits>::check_stats_node(l->patches.root, 1, s);
      n += s.num_items;
    }
  return n;
}

// The nine tiles are read once for the suite (reading them is most of the
// suite's time); each test starts from the tiles as read, with no cell
// built, and sees the log and alerts of the read before its own.
class default_scenery_build : public ::testing::Test {
 protected:
  static void SetUpTestSuite()
  {
    app_path_was_ = app_path;
    geoid_was_ = geoid;
    reno_was_ = reno;
    xtim_was_ = xtim;
    gl = open_install_with_gl(airport_tile, app_path_was_);
    if (!gl) return;
    ext_was_ = glExt;
    glExt.init_extensions();
    OGL_state_reset_for_tests();
    captured_log read_log;
    alert_catcher read_alerts;
    tman.TEX_init();
    DSF_ScanSceneryFolder();
    // The light table first, as at start-up: the airport light objects
    // resolve their named lamps through it.
    OBJ_register_datarefs();
    OBJ_lights_init_from_disk(app_path + "Resources/bitmaps/world/lites/lights.txt");
    // As at start-up: the airport light and line paint tables point at
    // textures, and the texture manager was just emptied under them.
    REN_airport_load_lights();
    load_default_airports();
    xtim = xtim_class();
    xtim.frame_period = 1.0f / 60.0f;
    xtim.frame_count = 8000000;
    g_threadpool = nullptr;  // every tile is read on this thread
    set_earth_region_3x3();
    reno.draw_objs_06 = 6;  // every object the scenery places
    reno.draw_for_05 = 3;
    reno.draw_vecs_03 = 1;  // the main roads
    geoid.exec_shift(-124, 46, scenery_shift_explicit);
    reno_read_ = reno;
    read_log_text_ = read_log.text();
    read_alerts_ = read_alerts.alerts();
    // The build jobs run as the simulator runs them without threaded GL:
    // a pool without workers that the main thread helps once a frame.
    UTL_runloop_init();
    pool = std::make_unique<UTL_threadpool>(0);
    g_threadpool = pool.get();
  }
  static void TearDownTestSuite()
  {
    if (!gl) return;
    UTL_runloop_drain();
    master_region.mark_all_for_death();
    master_region.yank_inflatables();
    g_threadpool = nullptr;
    pool.reset();
    UTL_runloop_shutdown();
    forget_install_scenery();
    reno = reno_was_;
    geoid = geoid_was_;
    xtim = xtim_was_;
    vec_apt.clear();
    app_path = app_path_was_;
    OGL_state_reset_for_tests();
    glExt = ext_was_;
    gl.reset();
  }

  void SetUp() override
  {
    if (!gl) GTEST_SKIP() << "no X display with GLX, or the install folder has no generated scenery";
    gl->make_current();
    OGL_state_reset_for_tests();
    reno = reno_read_;
  }
  void TearDown() override
  {
    if (!gl) return;
    // Back to the tiles as read: the jobs left finish and every built cell
    // is taken down, so the next test builds its own.
    for (int i = 0; i < 2000 && !pool->empty(); ++i) {
      pool->help_a_bit();
      UTL_runloop_run(10);
    }
    UTL_runloop_drain();
    for (REN_degree* t : master_region.degrees)
      for (const auto& g : t->groups)
        for (int k = 0; k < g->size * g->size; ++k)
          if (REN_inflatable* j = g->job(k % g->size, k / g->size)) j->deflate();
    reno = reno_read_;
  }

  // One frame of the tiles' work with the viewer at (lon, lat).
  void frame(double lon, double lat)
  {
    float x, y, z;
    geoid.lle_to_xyz(lon, lat, 200.0, x, y, z);
    master_region.start_processing_per_frame(x, z, 0);
    master_region.end_processing_per_frame();
    pool->help_a_bit();
    UTL_runloop_run(10);
  }

  log_after_read log{read_log_text_};
  alerts_after_read alerts{read_alerts_};
  static inline std::unique_ptr<gl_test_context> gl;
  static inline std::unique_ptr<UTL_threadpool> pool;

 private:
  static inline std::string read_log_text_;
  static inline std::vector<alert_message> read_alerts_;
  static inline reno_class reno_read_;
  static inline UTL_geoid geoid_was_;
  static inline reno_class reno_was_;
  static inline xtim_class xtim_was_;
  static inline std::string app_path_was_;
  static inline OGL_extensions ext_was_;
};

TEST_F(default_scenery_build, objects_appear_near_the_airport_and_go_when_the_viewer_leaves)
{
  ASSERT_NE(master_region.find_lon_lat(-123, 47), nullptr) << log.text();
  EXPECT_EQ(placed_objects(), 0) << "nothing is built before the first frame";

  int frames = 0;
  for (; frames < 2000 && (placed_objects() == 0 || !pool->empty()); ++frames) frame(ksea_lon, ksea_lat);
  const int near = placed_objects();
  EXPECT_GT(near, 0) << log.text();
  const std::string built = log.text();
  EXPECT_NE(built.find("Built objects cell"), std::string::npos) << built;

  // 150 km north-east: every object cell of the airport's tile is far.
  for (int i = 0; i < 3; ++i) frame(ksea_lon + 1.6, ksea_lat + 0.9);
  EXPECT_LT(placed_objects(), near);
  const std::string gone = log.text().substr(built.size());
  EXPECT_NE(gone.find("Removed objects cell"), std::string::npos) << gone;

  // Back over the airport, the same buildings come back.
  for (int i = 0; i < 2000 && (i < 2 || !pool->empty()); ++i) frame(ksea_lon, ksea_lat);
  EXPECT_EQ(placed_objects(), near);
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(default_scenery_build, the_airport_cells_build_runways_and_pavement)
{
  ASSERT_NE(master_region.find_lon_lat(-123, 47), nullptr) << log.text();
  // The runway and pavement art, as the world set-up loads it.
  for (const world_texture_load& t : world_textures())
    if (t.slot >= 5 && t.slot <= 250) tman.load_texture(t.fail, t.slot, t.flags, tex_load_now, bmp_path + t.path);
  REN_airport_load_curved_defs();
  // Layouts are read from their airport's stretch of the file, mapped at
  // page boundaries as at start-up.
  xmap_class::set_granularity(static_cast<int>(sysconf(_SC_PAGESIZE)));
  for (int i = 0; i < 2000 && (i < 2 || !pool->empty()); ++i) frame(ksea_lon, ksea_lat);
  EXPECT_GT(airport_patches(1100, 1199), 0) << "runway marking tiles";
  EXPECT_GT(airport_patches(100, 199), 0) << "taxiways and aprons";
  // The concrete pad north of the apron, a draped polygon of the tile.
  const REN_degree* tile = master_region.find_lon_lat(-123, 47);
  ASSERT_EQ(tile->draped_defs.size(), 1u) << log.text();
  EXPECT_EQ(tile->draped_defs[0].surface, 2);
  ASSERT_EQ(tile->draped_layers.size(), 1u);
  REN_quadtree_stats<4> pad;
  if (tile->draped_layers[0]->patches.root)
    REN_quadtree<scene_patch_traits>::check_stats_node(tile->draped_layers[0]->patches.root, 1, pad);
  EXPECT_GT(pad.num_items, 0);
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(default_scenery_build, forests_grow_around_the_airport)
{
  const REN_degree* tile = master_region.find_lon_lat(-123, 47);
  ASSERT_NE(tile, nullptr) << log.text();
  ASSERT_EQ(tile->forest_defs.size(), 1u) << log.text();
  EXPECT_NE(tile->forest_defs[0].texture, nullptr);
  ASSERT_EQ(tile->forest_defs[0].layers.size(), 1u);
  EXPECT_EQ(tile->forest_defs[0].layers[0].groups.size(), 2u);
  EXPECT_GT(tile->forest_placements.size(), 10u);

  const float before = forest_trees_ever();
  for (int i = 0; i < 2000 && (i < 2 || !pool->empty()); ++i) frame(ksea_lon, ksea_lat);
  EXPECT_GT(forest_trees_ever() - before, 1000.0f) << log.text();
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(default_scenery_build, roads_are_laid_east_of_the_airport)
{
  const REN_degree* tile = master_region.find_lon_lat(-123, 47);
  ASSERT_NE(tile, nullptr) << log.text();
  ASSERT_EQ(tile->road_defs.size(), 1u) << log.text();
  const RoadDef_t& def = tile->road_defs[0];
  EXPECT_EQ(def.virtual_types.size(), 3u) << log.text();
  EXPECT_FALSE(def.junctions.empty());
  int chains = 0, crossings = 0;
  for (int k = 0; k < road_cell_count; ++k) {
    for (const road_chain* c = tile->road_grids[0]->first(k); c != nullptr; c = c->next) ++chains;
    for (const road_junction* j = tile->road_grids[0]->first_junction(k); j != nullptr; j = j->next)
      if (j->legs.size() >= 3) ++crossings;
  }
  EXPECT_GT(chains, 10);
  EXPECT_GT(crossings, 8);

  auto road_patches = [] {
    int n = 0;
    for (const REN_degree* t : master_region.degrees)
      for (const REN_layer* l = t->layers; l != nullptr; l = l->next) {
        if (l->layer_num != 1950 || l->patches.root == nullptr) continue;
        REN_quadtree_stats<4> s;
        REN_quadtree<scene_patch_traits>::check_stats_node(l->patches.root, 1, s);
        n += s.num_items;
      }
    return n;
  };
  for (int i = 0; i < 2000 && (i < 2 || !pool->empty()); ++i) frame(-122.27, 47.45);
  EXPECT_GT(road_patches(), 5) << log.text();
  EXPECT_TRUE(alerts.alerts().empty());
}

}  // namespace

namespace {

TEST_F(default_scenery_build, town_trees_grow_on_the_urban_land)
{
  const REN_degree* tile = master_region.find_lon_lat(-123, 47);
  ASSERT_NE(tile, nullptr) << log.text();
  ASSERT_EQ(tile->ag_point_defs.size(), 1u) << log.text();
  const AG_point& town = *tile->ag_point_defs[0];
  EXPECT_EQ(town.tiles.size(), 2u);
  EXPECT_EQ(town.show_tiles, 0);
  EXPECT_NE(town.forest.texture, nullptr);
  std::size_t points = 0;
  for (const auto& cell : tile->ag_point_cells) points += cell.size();
  EXPECT_GT(points, 5u);

  const float before = g_ag_trees.value;
  for (int i = 0; i < 2000 && (i < 2 || !pool->empty()); ++i) frame(ksea_lon, ksea_lat);
  EXPECT_GT(g_ag_trees.value - before, 20.0f) << log.text();
  EXPECT_TRUE(alerts.alerts().empty()) << log.text();
}

int patches_in(const std::vector<REN_layer*>& layers)
{
  int n = 0;
  std::set<const REN_layer*> seen;
  for (const REN_layer* l : layers) {
    if (l == nullptr || !seen.insert(l).second || l->patches.root == nullptr) continue;
    REN_quadtree_stats<4> s;
    REN_quadtree<scene_patch_traits>::check_stats_node(l->patches.root, 1, s);
    n += s.num_items;
  }
  return n;
}

// Counts the houses a street row asks for.
struct house_counter : REN_extrude_object {
  int placed = 0;
  obj_mod_struct* extrude_obj(float, float, float, float, bool, float, obj_mod_struct* const* models, int, float*,
                              float*, int, int) override
  {
    ++placed;
    return models[0];
  }
  obj_mod_struct* extrude_obj_lonlat(double, double, float, float, obj_mod_struct* const*, int, float*, float*, int,
                                     int) override
  {
    return nullptr;
  }
};

TEST_F(default_scenery_build, street_rows_line_the_town_blocks_with_houses)
{
  const REN_degree* tile = master_region.find_lon_lat(-123, 47);
  ASSERT_NE(tile, nullptr) << log.text();
  ASSERT_EQ(tile->ag_string_defs.size(), 1u) << log.text();
  const AG_string& row = *tile->ag_string_defs[0];
  EXPECT_EQ(row.tiles.size(), 6u);
  EXPECT_EQ(row.corners.size(), 1u);
  EXPECT_EQ(row.caps.size(), 1u);
  ASSERT_EQ(row.objects.size(), 1u);
  EXPECT_NE(row.objects[0], nullptr);
  ASSERT_EQ(row.facades.size(), 1u) << "the terraces' facade";
  const REN_ag_poly* block = nullptr;
  std::size_t blocks = 0;
  for (const auto& cell : tile->ag_string_cells) {
    blocks += cell.size();
    if (block == nullptr && !cell.empty()) block = &cell[0];
  }
  EXPECT_GT(blocks, 5u);
  ASSERT_NE(block, nullptr);

  // One block of the town, as the build job sees it: a closed ring of five
  // points, lined with houses on all four streets.
  ASSERT_EQ(block->coords.size(), 10u);
  std::vector<float> pts(10);
  for (std::size_t i = 0; i < 5; ++i) {
    float y;
    tile->frame.lle_to_xyz(tile_fraction_deg(block->coords[2 * i], tile->lon),
                           tile_fraction_deg(block->coords[2 * i + 1], tile->lat), 0.0, pts[2 * i], y, pts[2 * i + 1]);
  }
  const int ends[1] = {5};
  house_counter houses;
  AG_extrude_string(pts.data(), 5, ends, 1, 1, row, const_cast<REN_degree*>(tile), nullptr, &houses, inflate_probe_slot(0),
                    ag_mode_objects);
  // A block is some 300 by 430 metres: dozens of lots along its streets.
  EXPECT_GT(houses.placed, 40) << log.text();

  const float before = g_ag_trees.value;
  for (int i = 0; i < 2000 && (i < 2 || !pool->empty()); ++i) frame(ksea_lon, ksea_lat);
  EXPECT_GT(g_ag_trees.value - before, 100.0f) << log.text();
  EXPECT_TRUE(alerts.alerts().empty()) << log.text();
  EXPECT_EQ(log.text().find("Could not load ag string"), std::string::npos) << log.text();
  // The terraces between the houses: their walls and roofs in the
  // facade's layer, all of one texture.
  ASSERT_FALSE(tile->ag_string_layers.empty());
  EXPECT_GT(patches_in({tile->ag_string_layers[0].facade_layer}), 10) << log.text();
  EXPECT_EQ(log.text().find("ERROR: the"), std::string::npos) << log.text();
  EXPECT_EQ(log.text().find("no good wall fitting"), std::string::npos);
}

// A camera at eye looking at target, y up.
void look_at(const float eye[3], const float target[3])
{
  float f[3] = {target[0] - eye[0], target[1] - eye[1], target[2] - eye[2]};
  const float fl = std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]);
  for (float& v : f) v /= fl;
  float r[3] = {-f[2], 0, f[0]};  // f x up
  const float rl = std::sqrt(r[0] * r[0] + r[2] * r[2]);
  r[0] /= rl, r[2] /= rl;
  const float u[3] = {r[1] * f[2] - r[2] * f[1], r[2] * f[0] - r[0] * f[2], r[0] * f[1] - r[1] * f[0]};
  const float m[16] = {r[0], u[0], -f[0], 0, r[1], u[1], -f[1], 0, r[2], u[2], -f[2], 0, 0, 0, 0, 1};
  glMultMatrixf(m);
  glTranslatef(-eye[0], -eye[1], -eye[2]);
}

TEST_F(default_scenery_build, street_rows_raise_brick_terraces_from_their_facade)
{
  const REN_degree* tile = master_region.find_lon_lat(-123, 47);
  ASSERT_NE(tile, nullptr) << log.text();
  ASSERT_EQ(tile->ag_string_defs.size(), 1u) << log.text();
  const AG_string& row = *tile->ag_string_defs[0];
  const REN_ag_poly* block = nullptr;
  for (const auto& cell : tile->ag_string_cells)
    if (block == nullptr && !cell.empty()) block = &cell[0];
  ASSERT_NE(block, nullptr);
  ASSERT_EQ(block->coords.size(), 10u);
  std::vector<float> pts(10);
  for (std::size_t i = 0; i < 5; ++i) {
    float y;
    tile->frame.lle_to_xyz(tile_fraction_deg(block->coords[2 * i], tile->lon),
                           tile_fraction_deg(block->coords[2 * i + 1], tile->lat), 0.0, pts[2 * i], y, pts[2 * i + 1]);
  }
  const int ends[1] = {5};
  facade_tri_sink sink;
  house_counter houses;
  AG_extrude_string(pts.data(), 5, ends, 1, 1, row, const_cast<REN_degree*>(tile), &sink, &houses,
                    inflate_probe_slot(0), ag_mode_facades);
  sink.flush();
  std::vector<float> tris = sink.walls;
  tris.insert(tris.end(), sink.roofs.begin(), sink.roofs.end());
  EXPECT_EQ(houses.placed, 0) << "the facade mode places no objects";
  ASSERT_GT(tris.size(), 5u * 3 * 100) << "a hundred triangles of terraces along the block";

  // Seen from the verge of the block's south street, looking east along
  // the terraces two thirds of the way along it; the ground drawn flat at
  // their lowest foot.
  const float tx0 = pts[0] + 0.8f * (pts[2] - pts[0]), tz0 = pts[1] + 0.8f * (pts[3] - pts[1]) - 10;
  float ground = 1e30f;
  for (std::size_t i = 1; i < tris.size(); i += 5)
    if (std::fabs(tris[i - 1] - tx0) < 60 && std::fabs(tris[i + 1] - tz0) < 60)
      ground = std::min(ground, tris[i]);
  ASSERT_LT(ground, 1e29f) << "terraces along the south street";
  const float cx = tx0, cz = tz0;
  // The fixture's buffer is small: the picture is drawn in pieces of it,
  // each through its part of the frustum.
  const int P = gl->width();
  const int W = 6 * P, H = 4 * P;
  const GLuint tex = upload_png_texture(app_path + "Resources/default scenery/airport objects/facades/terrace.png");
  ASSERT_NE(tex, 0u);
  std::vector<unsigned char> rgba(static_cast<std::size_t>(W) * H * 4);
  const float eye[3] = {cx - 45, ground + 14, cz + 40}, target[3] = {cx + 10, ground + 3, cz};
  for (int ty = 0; ty < H / P; ++ty)
    for (int tx = 0; tx < W / P; ++tx) {
      glViewport(0, 0, P, P);
      glClearColor(0.55f, 0.7f, 0.9f, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      glMatrixMode(GL_PROJECTION);
      glLoadIdentity();
      const double half_w = 0.6, half_h = 0.4, step = 2 * half_w / (W / P);
      glFrustum(-half_w + step * tx, -half_w + step * (tx + 1), -half_h + step * ty, -half_h + step * (ty + 1), 1,
                3000);
      glMatrixMode(GL_MODELVIEW);
      glLoadIdentity();
      look_at(eye, target);
      glEnable(GL_DEPTH_TEST);
      glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
      glDisable(GL_TEXTURE_2D);
      glColor3f(0.35f, 0.5f, 0.25f);
      glBegin(GL_QUADS);
      glVertex3f(cx - 2000, ground - 0.3f, cz - 2000);
      glVertex3f(cx - 2000, ground - 0.3f, cz + 2000);
      glVertex3f(cx + 2000, ground - 0.3f, cz + 2000);
      glVertex3f(cx + 2000, ground - 0.3f, cz - 2000);
      glEnd();
      glEnable(GL_TEXTURE_2D);
      glBindTexture(GL_TEXTURE_2D, tex);
      glBegin(GL_TRIANGLES);
      for (std::size_t i = 0; i + 4 < tris.size(); i += 5) {
        glTexCoord2f(tris[i + 3], tris[i + 4]);
        glVertex3f(tris[i], tris[i + 1], tris[i + 2]);
      }
      glEnd();
      glDisable(GL_TEXTURE_2D);
      glDisable(GL_DEPTH_TEST);
      glFinish();
      const std::vector<unsigned char> piece = gl->read_pixels(0, 0, P, P);
      for (int y = 0; y < P; ++y)
        std::copy_n(&piece[static_cast<std::size_t>(y) * P * 4], P * 4,
                    &rgba[(static_cast<std::size_t>(ty * P + y) * W + tx * P) * 4]);
    }
  glDeleteTextures(1, &tex);
  int brick = 0, slate = 0, glass = 0;
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    const int r = rgba[i], g = rgba[i + 1], b = rgba[i + 2];
    if (r > 130 && r < 200 && g > 60 && g < 110 && b > 40 && b < 90)
      ++brick;
    else if (std::abs(r - 84) < 14 && std::abs(g - 90) < 14 && std::abs(b - 100) < 14)
      ++slate;
    else if (b > r + 25 && b < 200)
      ++glass;
  }
  EXPECT_GT(brick, W * H / 50) << "brick walls";
  EXPECT_GT(slate, W * H / 200) << "slate roofs";
  EXPECT_GT(glass, W * H / 400) << "windows";
  if (const char* shot = std::getenv("ZV_TERRACE_SHOT")) {
    test_image img(W, H, 3);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x)
        for (int c = 0; c < 3; ++c) img.at(x, H - 1 - y)[c] = rgba[(static_cast<std::size_t>(y) * W + x) * 4 + c];
    write_test_png(shot, img);
  }
  EXPECT_TRUE(alerts.alerts().empty()) << log.text();
}

TEST_F(default_scenery_build, town_buildings_and_beaches_are_built_near_the_airport)
{
  const REN_degree* tile = master_region.find_lon_lat(-123, 47);
  ASSERT_NE(tile, nullptr) << log.text();
  ASSERT_EQ(tile->facade_defs.size(), 3u) << log.text();
  ASSERT_EQ(tile->beach_defs.size(), 1u) << log.text();
  std::size_t buildings = 0;
  for (const auto& cell : tile->facade_cells) buildings += cell.size();
  EXPECT_GT(buildings, 50u);
  for (int i = 0; i < 2000 && (i < 2 || !pool->empty()); ++i) frame(ksea_lon, ksea_lat);
  EXPECT_GT(patches_in(tile->facade_wall_layers), 0) << log.text();
  EXPECT_GT(patches_in(tile->facade_roof_layers), 0);
  EXPECT_GT(patches_in(tile->beach_layers), 0);
  EXPECT_EQ(log.text().find("no good wall fitting"), std::string::npos);
  EXPECT_TRUE(alerts.alerts().empty());
}

// The lamp positions of every airport light patch of the tile.
std::vector<std::array<float, 3>> airport_lamps(const REN_degree* tile)
{
  std::vector<std::array<float, 3>> out;
  for (const REN_layer* l = tile->layers; l != nullptr; l = l->next) {
    if (l->layer_num != layer_airport_lights || !l->patches.root) continue;
    REN_quadtree<scene_patch_traits>::iterate_cull_node(
        l->patches.root, REN_quadtree<scene_patch_traits>::always, [&](scene_patch_struct* p) {
          auto take = [](float* f, int n, int stride, int kind, void* ref) {
            if (kind != 0) return;
            auto* v = static_cast<std::vector<std::array<float, 3>>*>(ref);
            for (int i = 0; i < n; ++i) v->push_back({f[i * stride], f[i * stride + 1], f[i * stride + 2]});
          };
          xdl_process(nullptr, p->list, take, &out);
          xdl_process(p->list, nullptr, take, &out);
        });
  }
  return out;
}

// At night a pilot lined up on 16L sees its two rows of edge lights along
// the pavement: the baked lamps of the airport light layer lie just outside
// both edges of the runway, in the same tile frame as its pavement, from one
// end to the other.
TEST_F(default_scenery_build, the_runway_edge_lights_line_the_pavement_of_16L)
{
  reno.draw_detail_apt_03 = 1;  // the baked light set
  for (int i = 0; i < 2000 && (i < 2 || !pool->empty()); ++i) frame(ksea_lon, ksea_lat);
  const REN_degree* tile = master_region.find_lon_lat(-123, 47);
  ASSERT_NE(tile, nullptr);
  const REN_runway_t* rwy = nullptr;
  REN_airport_t ksea;
  vec_apt_more layout;
  for (int i = 0; i < static_cast<int>(vec_apt.size()); ++i)
    if (std::string(vec_apt[static_cast<std::size_t>(i)].icao) == "KSEA")
      REN_build_airport(i, layout, ksea, flatten_default, &tile->frame);
  for (const REN_runway_t& r : ksea.runways)
    if (std::string(r.rwy->end1_id) == "16L") rwy = &r;
  ASSERT_NE(rwy, nullptr);
  // The centre line from the middle of end 1 along the runway, in the tile
  // frame the pavement is built in.
  const float mx = (rwy->corners[0][0] + rwy->corners[1][0]) / 2, mz = (rwy->corners[0][2] + rwy->corners[1][2]) / 2;
  const float ux = std::sin(rwy->heading * 0.017453293f), uz = -std::cos(rwy->heading * 0.017453293f);
  const std::vector<std::array<float, 3>> lamps = airport_lamps(tile);
  ASSERT_FALSE(lamps.empty()) << "the airport light layer holds lamps";
  // Lamps up to 8 m outside either edge, between the ends.
  float first[2] = {1e9f, 1e9f}, last[2] = {-1e9f, -1e9f};
  int rows[2] = {};
  for (const auto& p : lamps) {
    const float along = (p[0] - mx) * ux + (p[2] - mz) * uz;
    const float across = (p[0] - mx) * -uz + (p[2] - mz) * ux;
    const float out = std::fabs(across) - rwy->width / 2;
    if (along < 0.0f || along > rwy->length || out < 0.0f || out > 8.0f) continue;
    const int side = across < 0.0f ? 0 : 1;
    ++rows[side];
    first[side] = std::min(first[side], along), last[side] = std::max(last[side], along);
  }
  for (int side = 0; side < 2; ++side) {
    EXPECT_GT(rows[side], 20) << "edge lamps beside edge " << side;
    EXPECT_LT(first[side], 100.0f) << side;
    EXPECT_GT(last[side], rwy->length - 100.0f) << side;
  }
}

}  // namespace
