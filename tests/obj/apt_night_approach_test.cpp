// An airport's runway lights seen at night from three miles out on a
// three-degree approach, drawn for real from the install's airport light
// objects: the approach bars glow white on the extended centre line, the
// threshold green across the runway end and the glide-slope units beside it.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apt/apt_layout.h"
#include "apt/apt_tables.h"
#include "obj/obj_datarefs.h"
#include "obj/obj_draw.h"
#include "obj/obj_light_table.h"
#include "obj/obj_lights.h"
#include "obj_gl_fixture.h"
#include "scenery/apt_assets.h"
#include "scenery/apt_lights.h"
#include "scenery/ren_extrude_lights.h"
#include "scenery/ren_extrude_sinks.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "sky/sky_colors.h"
#include "tiles/ren_degree.h"
#include "tiles/ren_layer.h"
#include "tiles/ren_region.h"
#include "world/terrain_grid.h"
#include "support/repo_install.h"

namespace {

struct placed_light {
  obj_mod_struct* model;
  float x, z, heading, seq;
};

struct record_sink : REN_extrude_object {
  std::vector<placed_light> out;
  obj_mod_struct* extrude_obj(float x, float, float z, float heading, bool, float param, obj_mod_struct* const* m,
                              int, float*, float*, int, int) override
  {
    out.push_back({m[0], x, z, heading, param});
    return m[0];
  }
  obj_mod_struct* extrude_obj_lonlat(double, double, float, float, obj_mod_struct* const*, int, float*, float*, int,
                                     int) override
  {
    return nullptr;
  }
};

class apt_night_approach : public obj_gl_test {
 protected:
  void SetUp() override
  {
    obj_gl_test::SetUp();
    if (!gl) return;
    // Lights only, drawn as the simulator's window does: clockwise fronts,
    // back faces culled.
    glFrontFace(GL_CW);
    const std::filesystem::path lites = dir.path() / "Resources/bitmaps/world/lites";
    std::filesystem::create_directories(lites);
    std::filesystem::copy_file(repo_install() / "Resources/bitmaps/world/lites/lights.txt", lites / "lights.txt");
    std::filesystem::copy_file(std::filesystem::path(ZV_INSTALL_DIR) / "Resources/bitmaps/world/lites/lights.png",
                               lites / "lights.png");
    OBJ_register_datarefs();
    OBJ_lights_init_from_disk("Resources/bitmaps/world/lites/lights.txt");
    for (int k = 0; k < airport_light_slots; ++k) saved_slow[k] = kLightModelsSlow[k], saved_fast[k] = kLightModelsFast[k];
  }
  void TearDown() override
  {
    for (int k = 0; k < airport_light_slots; ++k) kLightModelsSlow[k] = saved_slow[k], kLightModelsFast[k] = saved_fast[k];
    for (obj_mod_struct* o : lights) obj_release_kill(o);
    obj_gl_test::TearDown();
  }
  // The install's slow set, as start-up loads it.
  bool load_lights()
  {
    const std::string root = std::string(ZV_INSTALL_DIR) + "/Resources/default scenery/airport objects/lights/slow/";
    for (int k = 0; k < airport_light_slots; ++k) {
      const std::string file = root + kLightStems[k] + ".obj";
      if (!std::filesystem::exists(file)) return false;
      obj_mod_struct* o = build_obs(file, 0, tex_load_now, tex_fail_quiet, 0);
      if (o == nullptr) return false;
      lights.push_back(o);
      kLightModelsSlow[k] = kLightModelsFast[k] = o;
    }
    return true;
  }
  void look_down_the_approach_at_night();
  void expect_a_lit_runway(const char* shot_name);
  // With ZV_OBJ_SHOT set, the frame as a PNG in that folder.
  void write_shot(const char* shot_name);
  obj_mod_struct* saved_slow[airport_light_slots] = {};
  obj_mod_struct* saved_fast[airport_light_slots] = {};
  std::vector<obj_mod_struct*> lights;
};

// A 150 ft by 3,000 m precision runway, end 1 south at z = +1500, with
// ALSF-2, touchdown zone, centre line and a PAPI on the left: its fixtures
// as the airport light pass places them.
record_sink runway_fixtures()
{
  vec_rwy_struct rwy;
  rwy.encode(surf_asphalt, static_cast<rwy_shoulder_type>(0), 0.25f, edge_runway, 1, 0, 0, 0, 0, gls_papi, gls_none,
             3.0f, 3.0f, app_alsf_2, app_none, mark_precision, mark_precision, 1, 0, reil_none, reil_none);
  REN_runway_t r;
  const float hw = 22.86f;
  const float c[4][3] = {{-hw, 0, 1500}, {hw, 0, 1500}, {-hw, 0, -1500}, {hw, 0, -1500}};
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < 3; ++i) r.corners[k][i] = c[k][i];
  r.width = 2 * hw, r.length = 3000.0f, r.heading = 0.0f, r.rwy = &rwy;
  REN_airport_t airport;
  airport.big_airport = 1;
  airport.runways.push_back(r);
  vec_apt_more more;
  record_sink sink;
  REN_extrude_airport_lights(more, airport, &sink, nullptr, nullptr, nullptr, flatten_default, nullptr, nullptr, 0);
  return sink;
}

// 3 nm out is too far for this small frame; 850 m short of the threshold
// on the glide path, looking at the touchdown zone, at night.
void apt_night_approach::look_down_the_approach_at_night()
{
  cam = xcam_class();
  cam.SetupPerspective(30.0f, static_cast<float>(width) / height, 1.0f, 20000.0f);
  cam.LookAtPtFromPt(0.0f, 45.0f, 1500.0f + 850.0f, 0.0f, 0.0f, 1100.0f, 0.0f, 1.0f, 0.0f);
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(cam.projection);
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(cam.modelview);
  cam.modelview_stale = false;
  xcam = cam;
  xtim.zulu_time_sec = 22.0f * 3600.0f;
  skyc.lights_on = skyc.light_billboard_level = 1.0f;
  skyc.airport_lights_on = 1;
  clear();
}

// The lit runway out of the dark: approach bar, threshold, grass beside it.
void apt_night_approach::write_shot(const char* shot_name)
{
  const char* dir = std::getenv("ZV_OBJ_SHOT");
  if (dir == nullptr) return;
  const auto px = gl->read_pixels(0, 0, width, height);
  test_image img(width, height, 3);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int k = 0; k < 3; ++k) img.at(x, height - 1 - y)[k] = px[(static_cast<size_t>(y) * width + x) * 4 + k];
  write_test_png(std::string(dir) + "/" + shot_name + ".png", img);
}

void apt_night_approach::expect_a_lit_runway(const char* shot_name)
{
  write_shot(shot_name);

  const auto px = gl->read_pixels(0, 0, width, height);
  int lit = 0, green = 0;
  for (std::size_t i = 0; i < px.size(); i += 4) {
    lit += px[i] + px[i + 1] + px[i + 2] > 300;
    // The threshold's green sides face this way; at 850 m a lamp lights
    // only part of a pixel.
    green += px[i + 1] > 60 && px[i + 1] > 2 * px[i];
  }
  EXPECT_GT(lit, 40) << "a lit runway out of the dark";
  EXPECT_GT(green, 0) << "the green threshold bar";
  // The nearest approach bar, 900 ft out: white on the centre line.
  const rgb bar = seen_at(0.0f, 0.3f, 1500.0f + 900.0f * 0.3048f);
  EXPECT_GT(bar[0] + bar[1] + bar[2], 300) << "approach bar at 900 ft";
  // Beside the runway, away from any fixture, it stays dark.
  const rgb grass = seen_at(-150.0f, 0.0f, 1400.0f);
  EXPECT_LT(grass[0] + grass[1] + grass[2], 60);
}

TEST_F(apt_night_approach, approach_threshold_and_papi_lights_glow_at_night)
{
  if (!gl) return;
  if (!load_lights()) GTEST_SKIP() << "the install folder has no generated airport lights";
  const record_sink sink = runway_fixtures();
  ASSERT_GT(sink.out.size(), 300u);

  look_down_the_approach_at_night();
  OBJ_lights_begin_spill();
  OBJ_lights_begin_billboards();
  for (const placed_light& p : sink.out) plot_obj(p.model, nullptr, p.x, 0, p.z, p.heading, 0, 0, 0.0f, p.seq, &cam);
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(cam.modelview);
  OBJ_lights_draw_billboards(1, 1.0f);
  OBJ_lights_kill_billboards();
  OBJ_lights_kill_spill();
  expect_a_lit_runway("apt_night_approach");
}

// As a scenery tile holds them: the fixtures go through the light-baking
// extruder of the airport's build job into the tile's airport light
// layers, which follow the airport lighting switch, not into the layers of
// ordinary scenery lights.
// The fixtures through the light-baking extruder of the airport's build
// job into the tile's light layers.
void bake(const record_sink& fixtures, REN_degree& tile)
{
  const float extent[6] = {-5000, 5000, 0, 0, -5000, 5000};
  std::copy(std::begin(extent), std::end(extent), tile.extent);
  for (REN_degree*& n : tile.neighbors) n = &tile;
  REN_extrude_lights baker(4, 4, -5000, -5000, 5000, 5000, nullptr, 0, 0, &tile);
  for (const placed_light& p : fixtures.out) {
    obj_mod_struct* m = p.model;
    baker.extrude_obj(p.x, 0.0f, p.z, p.heading, false, p.seq, &m, 1, nullptr, nullptr, 0, 0);
  }
  baker.ogl_extrusion(0);
  std::vector<extrude_result_t> objects, patches, clusters;
  baker.sink_objects(&objects, &patches, &clusters);
  EXPECT_FALSE(baker.sink_pending());
}

bool named(const placed_light& p, const char* stem)
{
  const std::string& path = p.model->path;
  return path.substr(path.find_last_of('/') + 1).starts_with(stem);
}

// As a scenery tile holds them: the fixtures go into the tile's airport
// light layers, which follow the airport lighting switch, not into the
// layers of ordinary scenery lights.
TEST_F(apt_night_approach, runway_fixtures_bake_into_the_airport_light_layers)
{
  if (!gl) return;
  if (!load_lights()) GTEST_SKIP() << "the install folder has no generated airport lights";
  REN_degree tile;
  bake(runway_fixtures(), tile);
  int airport_patches = 0, other_patches = 0;
  for (const REN_layer* l = tile.layers; l != nullptr; l = l->next) {
    REN_quadtree_stats<4> s;
    if (l->patches.root) REN_quadtree<scene_patch_traits>::check_stats_node(l->patches.root, 1, s);
    (l->layer_num == layer_airport_lights || l->layer_num == layer_airport_ground_lights ? airport_patches
                                                                                           : other_patches) +=
        s.num_items;
  }
  EXPECT_GT(airport_patches, 0) << "airport fixtures bake into the airport light layers";
  EXPECT_EQ(other_patches, 0);
}

// The baked layers drawn as the world draws its lights at night, seen from
// 60 m above the approach 400 m short of the threshold: the two rows of
// edge lights, the threshold bar across the runway end and the approach
// lights on the extended centre line glow out of the dark. The lamps are
// in the tile's frame, so the light program must place them through the
// camera.
TEST_F(apt_night_approach, baked_airport_light_layers_light_the_runway_at_night)
{
  if (!gl) return;
  if (!load_lights()) GTEST_SKIP() << "the install folder has no generated airport lights";
  const record_sink fixtures = runway_fixtures();
  REN_degree tile;
  bake(fixtures, tile);

  look_down_the_approach_at_night();
  cam.LookAtPtFromPt(0.0f, 60.0f, 1500.0f + 400.0f, 0.0f, 0.0f, 1150.0f, 0.0f, 1.0f, 0.0f);
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(cam.modelview);
  xcam = cam;
  master_region.degrees.push_back(&tile);
  OGL_plot_lights(0, 1);
  master_region.degrees.pop_back();
  write_shot("apt_night_baked");

  // Edge lights 400 to 800 m off are fainter than the approach bars below.
  auto lit = [&](const placed_light& p, int least) {
    const rgb c = seen_at(p.x, 0.3f, p.z);
    return c[0] + c[1] + c[2] > least;
  };
  // The threshold's two-sided fixtures show only their green side to the
  // approach; the red side faces down the runway. Each lamp covers about a
  // pixel 400 m off, so the light of the pixels round it counts.
  auto green = [&](const placed_light& p) {
    const rgb c = light_near(p.x, 0.3f, p.z, 1);
    return c[1] > 150 && c[1] > 2 * c[0];
  };
  int left_edge = 0, right_edge = 0, edges = 0, threshold = 0, thresholds = 0, approach = 0, approaches = 0;
  for (const placed_light& p : fixtures.out) {
    if (named(p, "MIRL") && p.z > 1100.0f && p.z < 1490.0f) {
      ++edges;
      (p.x < 0.0f ? left_edge : right_edge) += lit(p, 80);
    } else if (named(p, "thr_") && std::abs(p.z - 1500.0f) < 5.0f) {
      ++thresholds;
      threshold += green(p);
    } else if (named(p, "FAA_") && p.z > 1500.0f && p.z < 1720.0f) {
      ++approaches;
      approach += lit(p, 300);
    }
  }
  ASSERT_GT(edges, 8) << "edge fixtures along the near end of the runway";
  EXPECT_GE(left_edge, edges / 2 - 1) << "the left row of edge lights";
  EXPECT_GE(right_edge, edges / 2 - 1) << "the right row of edge lights";
  ASSERT_GT(thresholds, 10);
  EXPECT_GE(threshold, thresholds - 2) << "the green threshold bar";
  ASSERT_GT(approaches, 5);
  EXPECT_EQ(approach, approaches) << "the approach lights";
  // On the grass either side of the runway, clear of the PAPI on the left,
  // it stays dark.
  for (const float x : {-100.0f, 45.0f, 80.0f}) {
    const rgb dark = seen_at(x, 0.0f, 1250.0f);
    EXPECT_LT(dark[0] + dark[1] + dark[2], 40) << x;
  }
}

}  // namespace
