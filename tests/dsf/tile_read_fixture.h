#pragma once
// A tile at 45 N 10 E, an empty scenery package in a temporary folder to
// write tile files into, and the log and alerts captured.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dsf/dsf_writer.h"
#include "dsf/io_dsf.h"
#include "files/scenery_packages.h"
#include "render/reno.h"
#include "support/alert_catcher.h"
#include "support/captured_log.h"
#include "support/temp_dir.h"
#include "tiles/placed_tiles.h"

inline constexpr int read_lon = 10;
inline constexpr int read_lat = 45;

// A water quad (two triangles) over [w, e] x [s, n] in degrees, its
// elevation plane `elev`; flags as the patch command takes them (1
// physical, 2 overlay).
inline dsf_tile_desc water_quad_tile(double w, double s, double e, double n, std::uint8_t flags = 1, double elev = 0.0)
{
  dsf_tile_desc t;
  t.properties = {{"sim/west", "10"}, {"sim/east", "11"}, {"sim/south", "45"}, {"sim/north", "46"}};
  t.terrain_defs = {"terrain_Water"};
  dsf_point_pool& p = t.pools16.emplace_back();
  p.planes = 5;
  // South-west, north-west, north-east, south-east: wound as the ground
  // buckets want.
  p.points = {w, s, elev, 0, 0, w, n, elev, 0, 0, e, n, elev, 0, 0, e, s, elev, 0, 0};
  t.commands.pool(0);
  t.commands.definition(0);
  t.commands.patch(flags);
  t.commands.triangles(dsf_Tri, {0, 1, 2, 0, 2, 3});
  return t;
}

class tile_read_test : public ::testing::Test {
 protected:
  tile_read_test() : saved_reno(reno)
  {
    tile.place(test_region_frame(), read_lon, read_lat, 1, 1);
    package = dir.str();
    scenery_packages = {package};
    package_is_custom = {1};
    package_problems = {0};
    reno.sloped_runways = 1;
  }
  ~tile_read_test() override
  {
    reno = saved_reno;
    scenery_packages.clear();
    package_is_custom.clear();
    package_problems.clear();
  }

  std::string tile_path(const char* planet = "Earth nav data/") const
  {
    return package + planet + "+40+010/+45+010.dsf";
  }
  void write_tile(const dsf_tile_desc& t)
  {
    std::filesystem::create_directories(std::filesystem::path(tile_path()).parent_path());
    ASSERT_TRUE(DSF_write_file(tile_path(), t));
  }
  void write_bytes(const std::string& bytes) { dir.write("Earth nav data/+40+010/+45+010.dsf", bytes); }
  int read() { return read_DSF_file(read_lat, read_lon, &tile, package); }

  int layer_count() const
  {
    int n = 0;
    for (const REN_layer* l = tile.layers; l != nullptr; l = l->next) ++n;
    return n;
  }
  // Patches in the layer's tree.
  static int patch_count(const REN_layer* l)
  {
    if (l->patches.root == nullptr) return 0;
    REN_quadtree_stats<4> st;
    REN_quadtree<scene_patch_traits>::check_stats_node(l->patches.root, 1, st);
    return st.num_items;
  }
  bool logged(const std::string& what) const { return log.text().find(what) != std::string::npos; }

  temp_dir dir;
  std::string package;
  captured_log log;
  alert_catcher alerts;
  reno_class saved_reno;
  REN_degree tile;
};
