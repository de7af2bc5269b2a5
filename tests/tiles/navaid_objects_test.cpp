// Navaid objects: the generated objects load through the default scenery's
// library, and the navaids inside a tile become object placements.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "files/install_folder_fixture.h"
#include "files/nav_data.h"
#include "files/scenery_packages.h"
#include "obj/obj_registry.h"
#include "support/alert_catcher.h"
#include "support/captured_log.h"
#include "tiles/ren_degree.h"

namespace {

const std::string package = "Resources/default scenery/airport objects/";

// The assembled install's airport objects package, scanned in a fresh
// install folder; the tile is the one at 47 N, 8 E.
class navaid_tile : public install_folder_test {
 protected:
  navaid_tile()
  {
    std::filesystem::create_directories(tmp.path() / package);
    std::filesystem::copy(std::string(ZV_INSTALL_DIR) + "/" + package, tmp.path() / package,
                          std::filesystem::copy_options::recursive);
    DSF_ScanSceneryFolder();
    vec_nav.assign(ship_nav_count, vec_nav_struct{});
    tile.lat = 47;
    tile.lon = 8;
  }
  ~navaid_tile() override
  {
    release(tile);
    vec_nav.clear();
  }

  // The tile only suspends its objects; the test frees them.
  static void release(REN_degree& t)
  {
    for (obj_mod_struct* o : t.cus_objects) obj_release_kill(o);
    t.cus_objects.clear();
  }

  void navaid(int type, float lat, float lon, float hdg = 0.0f)
  {
    vec_nav_struct n;
    n.type = type;
    n.lat = lat;
    n.lon = lon;
    n.hdg = hdg;
    vec_nav.push_back(n);
  }

  // The placements of all cells with the cell each sits in.
  std::vector<std::pair<int, object_placement>> placements() const
  {
    std::vector<std::pair<int, object_placement>> out;
    for (int c = 0; c < object_cell_count; ++c)
      for (const object_placement& p : tile.object_cells[c]) out.emplace_back(c, p);
    return out;
  }

  std::string object_file(const object_placement& p) const
  {
    EXPECT_EQ(p.def_end, p.def_first + 1);
    const std::string& path = tile.object_defs.at(p.def_first)->path;
    return path.substr(path.rfind('/') + 1);
  }

  captured_log log;
  alert_catcher alerts;
  REN_degree tile;
};

TEST_F(navaid_tile, EachKindGetsItsObjectCellAndHeading)
{
  struct row {
    int type;
    float lat, lon, hdg;
    const char* file;
    int cell;
    float heading;
  } rows[] = {
      {2, 47.9f, 8.1f, 30, "navaid_NDB_3.obj", 0, 0},  // index 8: 8 mod 3 = 2
      {2, 47.9f, 8.3f, 30, "navaid_NDB_1.obj", 4, 0},
      {2, 47.9f, 8.6f, 30, "navaid_NDB_2.obj", 8, 0},
      {3, 47.1f, 8.9f, 90, "navaid_VOR.obj", 15, 0},
      {4, 47.5f, 8.5f, 271.5f, "navaid_ILS.obj", 10, 271.5f},  // the centre: column 2, row 2
      {5, 47.3f, 8.2f, 45, "navaid_ILS.obj", 2, 45},
      {6, 47.7f, 8.7f, 120, "navaid_glideslope.obj", 9, 120},
      {7, 47.6f, 8.4f, 0, "navaid_Marker1.obj", 5, 0},
      {8, 47.6f, 8.4f, 0, "navaid_Marker2.obj", 5, 0},
      {9, 47.6f, 8.4f, 0, "navaid_Marker2.obj", 5, 0},
      {12, 47.6f, 8.4f, 0, "navaid_Marker1.obj", 5, 0},
      {13, 47.6f, 8.4f, 0, "navaid_Marker1.obj", 5, 0},
  };
  for (const row& r : rows) navaid(r.type, r.lat, r.lon, r.hdg);
  tile.add_navaid_objects();

  std::vector<std::pair<int, object_placement>> got = placements();
  ASSERT_EQ(got.size(), std::size(rows));
  // Placements of one cell keep the table's order; match each row in turn.
  for (const row& r : rows) {
    auto it = std::find_if(got.begin(), got.end(), [&](const auto& g) { return g.first == r.cell; });
    ASSERT_NE(it, got.end()) << r.file << " not in cell " << r.cell;
    EXPECT_EQ(object_file(it->second), r.file) << "type " << r.type;
    EXPECT_EQ(it->second.heading, r.heading) << "type " << r.type;
    EXPECT_EQ(it->second.fixed_y, object_on_ground);
    got.erase(it);
  }
  EXPECT_EQ(tile.cus_objects.size(), std::size(rows)) << "one reference per placement, held by the tile";
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(navaid_tile, PositionsAndFractions)
{
  navaid(3, 47.5f, 8.5f);
  navaid(3, 47.0f, 8.5f);  // on the south edge: neither this tile nor the one below
  navaid(3, 47.5f, 8.0f);  // west edge
  navaid(3, 48.0f, 8.5f);  // north edge
  navaid(3, 47.5f, 9.0f);  // east edge
  navaid(3, 46.5f, 8.5f);  // another tile
  tile.add_navaid_objects();
  const auto got = placements();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_NEAR(got[0].second.lat_frac / 4294967295.0, 0.5, 1e-6);
  EXPECT_NEAR(got[0].second.lon_frac / 4294967295.0, 0.5, 1e-6);

  REN_degree south;
  south.lat = 46;
  south.lon = 8;
  south.add_navaid_objects();
  EXPECT_EQ(south.object_defs.size(), 1u) << "only the navaid at 46.5 N";
  release(south);
}

TEST_F(navaid_tile, ShipRecordsAndEmptyTilesChangeNothing)
{
  vec_nav[0].type = 3;
  vec_nav[0].lat = 47.5f;
  vec_nav[0].lon = 8.5f;
  tile.add_navaid_objects();
  EXPECT_TRUE(placements().empty());
  EXPECT_TRUE(tile.object_defs.empty());
  EXPECT_TRUE(tile.cus_objects.empty());
}

TEST_F(navaid_tile, UnknownTypesAreSkippedWithOneReport)
{
  navaid(99, 47.5f, 8.5f);
  navaid(3, 47.5f, 8.5f);
  navaid(42, 47.6f, 8.5f);
  tile.add_navaid_objects();
  REN_degree again;
  again.lat = 47;
  again.lon = 8;
  again.add_navaid_objects();
  release(again);

  ASSERT_EQ(placements().size(), 1u);
  EXPECT_EQ(object_file(placements()[0].second), "navaid_VOR.obj");
  const std::string text = log.text();
  const auto first = text.find("has no object");
  ASSERT_NE(first, std::string::npos) << text;
  EXPECT_EQ(text.find("has no object", first + 1), std::string::npos) << "reported once: " << text;
  EXPECT_EQ(alerts.alerts().size(), 1u);
}

}  // namespace
