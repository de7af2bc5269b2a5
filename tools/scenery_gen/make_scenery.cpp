// Writes the default scenery package into an install folder:
//   make_scenery <install folder> <airport file> <stamp file>
// The tile of the default airport and its eight neighbours, from a height
// field shaped like the region around it, with every default airport's
// runways flattened; and the scenery-file map that says where tiles exist.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "airport_areas.h"
#include "default_region.h"
#include "height_field.h"
#include "scenery_map.h"
#include "tile_file.h"
#include "tile_mesh.h"

namespace {

bool write_bytes(const std::filesystem::path& file, const char* data, size_t size)
{
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(data, static_cast<std::streamsize>(size));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv)
{
  using namespace scenery_gen;
  if (argc != 4) {
    std::fprintf(stderr, "usage: make_scenery <install folder> <airport file> <stamp file>\n");
    return 1;
  }
  const std::filesystem::path install = argv[1];
  const auto start = std::chrono::steady_clock::now();
  const std::vector<runway_area> airports = read_runway_areas(argv[2]);
  if (airports.empty()) {
    std::fprintf(stderr, "make_scenery: no runways in %s\n", argv[2]);
    return 1;
  }
  const height_field field(pacific_northwest(), airports);

  std::vector<std::future<std::vector<char>>> tiles;
  for (const auto& [lat, lon] : default_tiles())
    tiles.push_back(std::async(std::launch::async, [&field, tile_lat = lat, tile_lon = lon] {
      return DSF_write_mem(describe_tile(build_tile_mesh(field, tile_lat, tile_lon)));
    }));
  size_t i = 0;
  for (const auto& [lat, lon] : default_tiles()) {
    const std::vector<char> bytes = tiles[i++].get();
    const std::filesystem::path file = install / default_package / tile_file_path(lat, lon);
    if (!write_bytes(file, bytes.data(), bytes.size())) {
      std::fprintf(stderr, "make_scenery: cannot write %s\n", file.c_str());
      return 1;
    }
  }

  const std::vector<std::uint8_t> map = scenery_map_file(default_tiles());
  if (!write_bytes(install / scenery_map_path, reinterpret_cast<const char*>(map.data()), map.size())) return 1;

  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("make_scenery: %zu tiles in %.2f s\n", tiles.size(), seconds);
  std::ofstream(argv[3]) << "written\n";
  return 0;
}
