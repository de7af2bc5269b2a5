// Reading one binary tile of about a million terrain triangles into a
// fresh tile: 64 patches of 90 x 90 grid cells over the whole degree, land
// raw and as a 7z archive, and all water (every water triangle also
// becomes a water plane). Milliseconds per read, and the process's peak
// resident memory over what it held before the first read.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <archive.h>
#include <archive_entry.h>

#include "dsf/dsf_writer.h"
#include "dsf/io_dsf.h"
#include "files/scenery_packages.h"
#include "render/reno.h"
#include "tiles/ren_degree.h"
#include "utl/geoid.h"
#include "utl/geoid_math.h"

namespace {

// Writes a generated tile into a temporary scenery package on disk and times read_DSF_file loading
// it from there. A package object owns the folder for the length of one benchmark, while read_tile
// points the global package lists at it, builds an empty tile for each pass and keeps that work
// off the clock. The three registered benchmarks differ just in the two flags that choose archive
// or raw file, and water or land.
constexpr int patches_per_side = 8;
constexpr int cells_per_patch = 90;
constexpr int tile_lon = 10, tile_lat = 45;

// Rolling ground between 0 and 600 m.
double ground(double lon, double lat) { return 300.0 + 300.0 * std::sin(lon * 40.0) * std::cos(lat * 35.0); }

dsf_tile_desc big_tile(bool water)
{
  dsf_tile_desc t;
  t.properties = {{"sim/west", "10"}, {"sim/east", "11"}, {"sim/south", "45"}, {"sim/north", "46"}};
  t.terrain_defs = {water ? "terrain_Water" : "ground.ter"};
  // One degree is 8 * 90 = 720 cells. The last point of the last patch is (7 * 90 + 90) / 720 = 1,
  // exactly on the far edge, and adjoining patches repeat their shared border points.
  const double step = 1.0 / (patches_per_side * cells_per_patch);
  const int n = cells_per_patch + 1;
  for (int a = 0; a < patches_per_side; ++a)
    for (int b = 0; b < patches_per_side; ++b) {
      dsf_point_pool& p = t.pools16.emplace_back();
      p.planes = 5;
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
          const double lon = tile_lon + (a * cells_per_patch + i) * step;
          const double lat = tile_lat + (b * cells_per_patch + j) * step;
          p.points.insert(p.points.end(), {lon, lat, ground(lon, lat), 0.0, 0.0});
        }
      std::vector<std::uint16_t> tris;
      for (int i = 1; i < n; ++i)
        for (int j = 1; j < n; ++j) {
          // Points were added with latitude varying fastest, so column c, row r is c * 91 + r. The
          // first cell gives 0, 1, 92 and 0, 92, 91, both clockwise in longitude and latitude. The
          // highest index is 8280, well within 16 bits.
          auto at = [n](int c, int r) { return static_cast<std::uint16_t>(c * n + r); };
          tris.insert(tris.end(), {at(i - 1, j - 1), at(i - 1, j), at(i, j), at(i - 1, j - 1), at(i, j), at(i, j - 1)});
        }
      // Selects the pool added in this pass, so the indices above count from that pool's first
      // point.
      t.commands.pool(static_cast<std::uint16_t>(t.pools16.size() - 1));
      t.commands.definition(0);
      t.commands.patch(1);
      t.commands.triangles(dsf_Tri, tris);
    }
  return t;
}

// Stores the bytes as a single entry. The entry's fields must be complete before the header is
// written, and closing finishes the archive, so the file is ready to read on return.
void write_7z(const std::string& path, const std::vector<char>& bytes)
{
  archive* a = archive_write_new();
  archive_write_set_format_7zip(a);
  archive_write_open_filename(a, path.c_str());
  archive_entry* e = archive_entry_new();
  archive_entry_set_pathname(e, "+45+010.dsf");
  archive_entry_set_size(e, static_cast<la_int64_t>(bytes.size()));
  archive_entry_set_filetype(e, AE_IFREG);
  archive_entry_set_perm(e, 0644);
  archive_write_header(a, e);
  archive_write_data(a, bytes.data(), bytes.size());
  archive_entry_free(e);
  archive_write_close(a);
  archive_write_free(a);
}

// In kilobytes on Linux. This is a high-water mark that never falls, so a difference of two calls
// shows growth beyond the earlier peak and is 0 if that peak was not passed.
long peak_rss_kb()
{
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// Creates the folder tree when constructed and deletes it when destroyed. A copy would delete the
// same tree, so keep one object per folder. Its root ends in a slash because paths are made by
// plain concatenation.
struct package {
  std::string root;
  package(bool archived, bool water)
  {
    root = (std::filesystem::temp_directory_path() / (archived ? "zv_bench_dsf_7z/" : "zv_bench_dsf_raw/")).string();
    // The folder names the ten-degree block and the file the tile, so latitude 45, longitude 10
    // lies under +40+010. These names must agree with tile_lat and tile_lon.
    const std::string folder = root + "Earth nav data/+40+010/";
    std::filesystem::create_directories(folder);
    // Land draws with a terrain definition of defaults only.
    std::ofstream(root + "ground.ter") << "A\n800\nTERRAIN\n\n";
    const std::vector<char> bytes = DSF_write_mem(big_tile(water));
    if (archived)
      write_7z(folder + "+45+010.dsf", bytes);
    else
      std::ofstream(folder + "+45+010.dsf", std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  ~package() { std::filesystem::remove_all(root); }
};

void read_tile(benchmark::State& state, bool archived, bool water)
{
  UTL_geoid frame;
  frame.radius = geoid_reference_radius;
  frame.width = 3;
  frame.height = 3;
  // The 3 by 3 frame starts at longitude 9, latitude 44, which puts the tile at 10, 45 in the
  // middle cell. That is why place below is given 1, 1.
  frame.exec_shift(9, 44, scenery_shift_explicit);
  reno.sloped_runways = 1;
  const package pkg(archived, water);
  // These three lists run in parallel, with one element each for the single package.
  scenery_packages = {pkg.root};
  package_is_custom = {1};
  package_problems = {0};
  // Taken after the package has been generated, so the memory that needed is already in the
  // baseline.
  const long rss_before = peak_rss_kb();
  int tris = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto tile = std::make_unique<REN_degree>();
    tile->place(frame, tile_lon, tile_lat, 1, 1);
    state.ResumeTiming();
    if (read_DSF_file(tile_lat, tile_lon, tile.get(), pkg.root) != 2) state.SkipWithError("the tile did not read");
    tris = tile->ytest_terrain.tri_count;
    // Freeing the tile is left out of the time, and it happens before the next pass builds
    // another, so two tiles are never held at once.
    state.PauseTiming();
    tile.reset();
    state.ResumeTiming();
  }
  state.counters["tris"] = tris;
  state.counters["peak_rss_MB"] = static_cast<double>(peak_rss_kb() - rss_before) / 1024.0;
}

void BM_read_DSF_file_land_raw(benchmark::State& state) { read_tile(state, false, false); }
void BM_read_DSF_file_land_7z(benchmark::State& state) { read_tile(state, true, false); }
void BM_read_DSF_file_water_raw(benchmark::State& state) { read_tile(state, false, true); }

// A fixed count spares the library its trial runs to find one, each of which would generate the
// package again.
BENCHMARK(BM_read_DSF_file_land_raw)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_read_DSF_file_land_7z)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_read_DSF_file_water_raw)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
