// Draws the textures of the default terrain package into an install folder:
//   make_terrain_art <install folder> <stamp file>
// The terrain definitions and decal libraries that name them are authored
// in the repository's install folder.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "png_write.h"
#include "terrain_pictures.h"

int main(int argc, char** argv)
{
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_terrain_art <install folder> <stamp file>\n");
    return 1;
  }
  const std::string package = std::string(argv[1]) + "/Resources/default scenery/default terrain/";
  for (const terrain_art::picture_job& job : terrain_art::pictures()) {
    const std::filesystem::path file = package + job.file;
    std::filesystem::create_directories(file.parent_path());
    if (!write_png(file.string(), job.draw())) return 1;
  }
  std::ofstream(argv[2]) << "drawn\n";
  return 0;
}
