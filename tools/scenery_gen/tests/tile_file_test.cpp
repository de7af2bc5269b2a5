/*
 * Builds scenery tiles in memory and decodes them again with the DSF reader, so the checks see
 * what a consumer of the tile would see. tile_bytes makes a tile from the shared height field and
 * caches it, and read_tile passes the bytes to DSFReadMem, whose callbacks fill a recorded_tile
 * reached through the untyped ref pointer. The tests then check terrain names, winding, an airport
 * height and the match of neighbouring edges. The last test reads from the install folder, so the
 * tiles must have been generated there first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "airport_areas.h"
#include "default_region.h"
#include "dsf/dsf_lib.h"
#include "height_field.h"
#include "tile_file.h"
#include "tile_mesh.h"

namespace scenery_gen {
namespace {

// Built on the first call and then shared by the tiles made in memory, so neighbours sample the
// same ground.
const height_field& field()
{
  static const height_field f(pacific_northwest(), read_runway_areas(ZV_APT_DAT));
  return f;
}

// An empty entry marks a tile not built yet. The returned reference survives later insertions,
// because std::map does not move its elements.
const std::vector<char>& tile_bytes(int lat, int lon)
{
  static std::map<std::pair<int, int>, std::vector<char>> cache;
  auto& bytes = cache[{lat, lon}];
  if (bytes.empty()) bytes = DSF_write_mem(describe_tile(build_tile_mesh(field(), lat, lon)));
  return bytes;
}

struct vertex {
  double lon, lat, elevation, nx, nz;
};

// What the tile reader delivers, kept for the checks.
struct recorded_tile {
  std::vector<std::string> terrain;
  std::map<std::string, std::string> properties;
  std::vector<unsigned char> patch_flags;
  std::vector<vertex> vertices;  // three per triangle
  int kind = -1;
};

recorded_tile& rec(void* ref) { return *static_cast<recorded_tile*>(ref); }

DSFCallbacks_t recording_callbacks()
{
  DSFCallbacks_t cb{};
  cb.NextPass = [](int, void*) { return true; };
  cb.AcceptTerrainDef = [](const char* name, void* ref) { rec(ref).terrain.emplace_back(name); };
  cb.AcceptObjectDef = [](const char*, void*) {};
  cb.AcceptPolygonDef = [](const char*, void*) {};
  cb.AcceptNetworkDef = [](const char*, void*) {};
  cb.AcceptRasterDef = [](const char*, void*) {};
  cb.AcceptProperty = [](const char* k, const char* v, void* ref) { rec(ref).properties[k] = v; };
  cb.BeginPatch = [](unsigned, double, double, unsigned char flags, int planes, void* ref) {
    EXPECT_EQ(planes, pool_planes);
    rec(ref).patch_flags.push_back(flags);
  };
  cb.BeginPrimitive = [](int kind, void* ref) { rec(ref).kind = kind; };
  cb.AddPatchVertex = [](double* p, void* ref) { rec(ref).vertices.push_back({p[0], p[1], p[2], p[3], p[4]}); };
  // The vertex list is later read in threes, which holds for separate triangles but not for strips
  // or fans.
  cb.EndPrimitive = [](void* ref) { EXPECT_EQ(rec(ref).kind, dsf_Tri); };
  cb.EndPatch = [](void*) {};
  cb.AddObject = [](unsigned, double*, int, void*) {};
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

// Records are appended to out, so pass a fresh recorded_tile for each read. Returns the reader's
// error code.
int read_tile(const std::vector<char>& bytes, recorded_tile& out)
{
  DSFCallbacks_t cb = recording_callbacks();
  return DSFReadMem(bytes.data(), bytes.data() + bytes.size(), &cb, nullptr, &out);
}

// A grid position as integers: both tiles at an edge give the same key.
std::pair<long, long> grid_key(const vertex& v)
{
  // Multiplying by 255 turns a grid line into a whole number up to rounding: longitude -122 gives
  // -31110 in both tiles that meet there.
  return {std::lround(v.lon * tile_mesh::cells), std::lround(v.lat * tile_mesh::cells)};
}

std::set<std::string> library_exports()
{
  // A file that cannot be opened gives an empty set, so the caller has to check for that first.
  std::ifstream in(ZV_TERRAIN_LIBRARY);
  std::set<std::string> names;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string key, name;
    if (words >> key >> name && key == "EXPORT") names.insert(name);
  }
  return names;
}

TEST(TileFile, AirportTileReadsBackWithATerrainMeshOfItsLandClasses)
{
  recorded_tile t;
  ASSERT_EQ(read_tile(tile_bytes(47, -123), t), dsf_ErrOK);

  EXPECT_EQ(t.properties["sim/west"], "-123");
  EXPECT_EQ(t.properties["sim/east"], "-122");
  EXPECT_EQ(t.properties["sim/south"], "47");
  EXPECT_EQ(t.properties["sim/north"], "48");

  // Water and several land covers, each one the library can find.
  const std::set<std::string> exports = library_exports();
  ASSERT_FALSE(exports.empty());
  EXPECT_EQ(t.terrain.front(), "terrain_Water");
  EXPECT_GE(t.terrain.size(), 5u);
  for (const std::string& name : t.terrain) {
    if (name == "terrain_Water") continue;
    EXPECT_TRUE(exports.count(name)) << name;
  }

  for (unsigned char flags : t.patch_flags) EXPECT_EQ(flags, patch_physical);
  ASSERT_EQ(t.vertices.size(), 3u * 2 * tile_mesh::cells * tile_mesh::cells);

  // Every triangle inside the tile and clockwise seen from above, the
  // winding the ground-height test and the terrain's face culling expect.
  for (size_t i = 0; i < t.vertices.size(); i += 3) {
    const vertex &a = t.vertices[i], &b = t.vertices[i + 1], &c = t.vertices[i + 2];
    for (const vertex* v : {&a, &b, &c}) {
      ASSERT_GE(v->lon, -123.0 - 1e-9);
      ASSERT_LE(v->lon, -122.0 + 1e-9);
      ASSERT_GE(v->lat, 47.0 - 1e-9);
      ASSERT_LE(v->lat, 48.0 + 1e-9);
    }
    // Cross product of a-to-b and a-to-c, negative for a clockwise turn. In cell units, corners
    // (0,0), (0,1), (1,0) give 0 * 0 - 1 * 1 = -1.
    const double cross = (b.lon - a.lon) * (c.lat - a.lat) - (b.lat - a.lat) * (c.lon - a.lon);
    ASSERT_LT(cross, 0.0) << "triangle " << i / 3;
  }

  // A grid vertex between two of the airport's runways is at its elevation.
  const long col = std::lround((-122.3118 + 123.0) * tile_mesh::cells);
  const long row = std::lround((47.4499 - 47.0) * tile_mesh::cells);
  bool found = false;
  for (const vertex& v : t.vertices)
    if (grid_key(v) == std::pair<long, long>(-123L * tile_mesh::cells + col, 47L * tile_mesh::cells + row)) {
      // 433 feet are 131.98 m. Heights are stored in 16-bit steps of 4600 / 65535, about 0.07 m,
      // so one can come back 0.035 m off.
      EXPECT_NEAR(v.elevation, 433 * 0.3048, 0.04);
      EXPECT_NEAR(v.nx, 0.0, 1e-3);
      EXPECT_NEAR(v.nz, 0.0, 1e-3);
      found = true;
    }
  EXPECT_TRUE(found);
}

TEST(TileFile, NeighbourTilesStoreTheSameVerticesAlongTheirSharedEdges)
{
  auto vertices_of = [](int lat, int lon) {
    recorded_tile t;
    // EXPECT, because the ASSERT macros return without a value and cannot be used in a lambda that
    // returns a map.
    EXPECT_EQ(read_tile(tile_bytes(lat, lon), t), dsf_ErrOK);
    std::map<std::pair<long, long>, vertex> by_key;
    for (const vertex& v : t.vertices) by_key[grid_key(v)] = v;
    return by_key;
  };
  const auto centre = vertices_of(47, -123);
  for (const auto& [lat, lon] : {std::pair{47, -122}, std::pair{48, -123}}) {
    const auto other = vertices_of(lat, lon);
    int shared = 0;
    for (const auto& [key, v] : other) {
      auto it = centre.find(key);
      if (it == centre.end()) continue;
      ++shared;
      // Compared exactly: both tiles derive the edge from the same sample positions and store it
      // with the same scale and offset.
      EXPECT_EQ(it->second.elevation, v.elevation);
      EXPECT_EQ(it->second.nx, v.nx);
      EXPECT_EQ(it->second.nz, v.nz);
    }
    // A neighbour to the east or north shares one whole grid line, 256 vertices.
    EXPECT_EQ(shared, tile_mesh::side) << lat << " " << lon;
  }
}

TEST(TileFile, TilePathIsTheTenDegreeFolderAndTheCell)
{
  EXPECT_EQ(tile_file_path(47, -123), "Earth nav data/+40-130/+47-123.dsf");
  EXPECT_EQ(tile_file_path(46, -122), "Earth nav data/+40-130/+46-122.dsf");
}

TEST(TileFile, InstalledTilesReadBack)
{
  for (const auto& [lat, lon] : default_tiles()) {
    const std::filesystem::path file =
        std::filesystem::path(ZV_INSTALL_DIR) / default_package / tile_file_path(lat, lon);
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file;
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    recorded_tile t;
    EXPECT_EQ(read_tile(bytes, t), dsf_ErrOK) << file;
    EXPECT_EQ(t.vertices.size(), 3u * 2 * tile_mesh::cells * tile_mesh::cells) << file;
  }
}

}  // namespace
}  // namespace scenery_gen
