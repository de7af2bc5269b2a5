// The default airport's buildings stand in the installed tile where the
// generator placed them, on flat land clear of the runways, under library
// paths the airport objects package exports.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "airport_areas.h"
#include "airport_placements.h"
#include "default_region.h"
#include "dsf/dsf_lib.h"
#include "height_field.h"
#include "tile_file.h"

namespace scenery_gen {
namespace {

struct placed {
  unsigned definition;
  double lon, lat, heading;
};

// Definitions are kept in order of arrival, so that placed::definition can index them; objects are
// kept in the order the reader delivers them.
struct recorded_objects {
  std::vector<std::string> definitions;
  std::vector<placed> objects;
};

// The callbacks capture nothing, so they reach the recording through the reader's user pointer. It
// must point to a recorded_objects, as the last argument of DSFReadMem does below.
recorded_objects& rec(void* ref) { return *static_cast<recorded_objects*>(ref); }

// Records object definitions and placements only; the rest of the tile goes to functions that do
// nothing.
DSFCallbacks_t object_callbacks()
{
  DSFCallbacks_t cb{};
  cb.NextPass = [](int, void*) { return true; };
  cb.AcceptTerrainDef = [](const char*, void*) {};
  cb.AcceptObjectDef = [](const char* name, void* ref) { rec(ref).definitions.emplace_back(name); };
  cb.AcceptPolygonDef = [](const char*, void*) {};
  cb.AcceptNetworkDef = [](const char*, void*) {};
  cb.AcceptRasterDef = [](const char*, void*) {};
  cb.AcceptProperty = [](const char*, const char*, void*) {};
  cb.BeginPatch = [](unsigned, double, double, unsigned char, int, void*) {};
  cb.BeginPrimitive = [](int, void*) {};
  cb.AddPatchVertex = [](double*, void*) {};
  cb.EndPrimitive = [](void*) {};
  cb.EndPatch = [](void*) {};
  // A wrong plane count fails the test but does not stop the read, so the heading is fetched only
  // when a third value is there.
  cb.AddObject = [](unsigned def, double* p, int planes, void* ref) {
    EXPECT_EQ(planes, 3) << "placed on the ground: longitude, latitude, heading";
    rec(ref).objects.push_back({def, p[0], p[1], planes > 2 ? p[2] : 0.0});
  };
  cb.BeginSegment = [](unsigned, unsigned, double*, bool, void*) {};
  cb.AddSegmentShapePoint = [](double*, bool, void*) {};
  cb.EndSegment = [](double*, bool, void*) {};
  cb.BeginPolygon = [](unsigned, unsigned short, int, void*) {};
  cb.BeginPolygonWinding = [](void*) {};
  cb.AddPolygonPoint = [](double*, void*) {};
  cb.EndPolygonWinding = [](void*) {};
  cb.EndPolygon = [](void*) {};
  cb.AddRasterData = [](DSFRasterHeader_t*, void*, void*) {};
  return cb;
}

// Reads a whole tile file from the install folder into memory and replays it into a recording. Its
// checks don't stop the test: a missing file is reported as a failure and the caller still gets a
// recording, perhaps an empty one.
recorded_objects installed_tile_objects(int lat, int lon)
{
  const std::filesystem::path file =
      std::filesystem::path(ZV_INSTALL_DIR) / default_package / tile_file_path(lat, lon);
  std::ifstream in(file, std::ios::binary);
  EXPECT_TRUE(in) << file;
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  recorded_objects r;
  DSFCallbacks_t cb = object_callbacks();
  EXPECT_EQ(DSFReadMem(bytes.data(), bytes.data() + bytes.size(), &cb, nullptr, &r), dsf_ErrOK) << file;
  return r;
}

// Collects the second word of each line whose first word is exactly EXPORT. If the file can't be
// opened the set is empty, and every library path checked against it then fails.
std::set<std::string> airport_object_exports()
{
  std::ifstream in(std::string(ZV_INSTALL_DIR) + "/Resources/default scenery/airport objects/library.txt");
  std::set<std::string> names;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string key, name;
    if (words >> key >> name && key == "EXPORT") names.insert(name);
  }
  return names;
}

// Compares by position, so the tile must deliver its buildings in the same order as the table
// lists them.
TEST(AirportPlacements, TheAirportTileHoldsEveryBuildingWhereTheTableSetsIt)
{
  recorded_objects r = installed_tile_objects(centre_lat, centre_lon);
  // The tile's autogen points (town trees) are placed the same way.
  std::erase_if(r.objects, [&](const placed& p) {
    // Only placements are erased, never definitions, so the indices of the remaining objects stay
    // valid. An object whose definition is out of range is kept rather than looked up.
    return p.definition < r.definitions.size() && r.definitions[p.definition].ends_with(".agp");
  });
  const std::vector<placed_object>& expected = default_airport_objects();
  // Must stop here on a mismatch, because the loop below indexes both lists with one counter.
  ASSERT_EQ(r.objects.size(), expected.size());
  const std::set<std::string> exports = airport_object_exports();
  for (size_t i = 0; i < expected.size(); ++i) {
    const placed& p = r.objects[i];
    ASSERT_LT(p.definition, r.definitions.size());
    EXPECT_EQ(r.definitions[p.definition], expected[i].library_path);
    EXPECT_TRUE(exports.count(expected[i].library_path)) << expected[i].library_path;
    // Within a metre after the pool's 16-bit quantisation.
    EXPECT_NEAR(p.lat, expected[i].lat, 1e-5) << i;
    // 1e-5 degrees is about 1.1 m of latitude but only about 0.76 m of longitude this far north.
    EXPECT_NEAR(p.lon, expected[i].lon, 1e-5) << i;
    EXPECT_NEAR(p.heading, expected[i].heading, 0.01) << i;
  }
}

// Definitions must be absent as well as objects, so unlike the airport's tile these may not hold
// even autogen points.
TEST(AirportPlacements, NeighbourTilesPlaceNothing)
{
  for (const auto& [lat, lon] : default_tiles()) {
    if (lat == centre_lat && lon == centre_lon) continue;
    const recorded_objects r = installed_tile_objects(lat, lon);
    EXPECT_TRUE(r.objects.empty()) << lat << " " << lon;
    EXPECT_TRUE(r.definitions.empty()) << lat << " " << lon;
  }
}

TEST(AirportPlacements, BuildingsStandOnTheAirportsLandClearOfItsRunways)
{
  const std::vector<runway_area> areas = read_runway_areas(ZV_APT_DAT);
  std::vector<runway_area> ksea;
  std::copy_if(areas.begin(), areas.end(), std::back_inserter(ksea), [](const runway_area& a) { return a.airport == "KSEA"; });
  // Also guards ksea.front() below against an empty list.
  ASSERT_EQ(ksea.size(), 3u);
  // Built from the runways of all airports, not just the three kept above, because each of them
  // can shape the ground.
  const height_field field(pacific_northwest(), areas);
  for (const placed_object& o : default_airport_objects()) {
    double nearest_km = 1e9;
    // Distances are in kilometres, so the bounds below ask for a building more than 300 m and less
    // than 1 km from the closest runway.
    for (const runway_area& a : ksea) nearest_km = std::min(nearest_km, distance_to_area(a, to_km(o.lat, o.lon)));
    // The largest building reaches 160 m from its centre; runways keep a
    // wider strip than that clear.
    EXPECT_GT(nearest_km, 0.3) << o.library_path;
    EXPECT_LT(nearest_km, 1.0) << o.library_path << " belongs on the airport";
    const ground_sample g = field.at(o.lat, o.lon);
    EXPECT_FALSE(g.water) << o.library_path;
    EXPECT_NEAR(g.elevation_m, ksea.front().elevation_m, 3.0) << o.library_path;
  }
}

}  // namespace
}  // namespace scenery_gen
