// Draws the shared world textures and writes the shared airport objects
// into an install folder:
//   make_world_art <install folder> <stamp file>
// The texture and object lists are the simulator's own, so every file it
// loads at start-up is made here.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "airport_objects.h"
#include "png_write.h"
#include "world/world_textures.h"
#include "world_pictures.h"

namespace {

const std::string bitmaps = "Resources/bitmaps/";
const std::string package = "Resources/default scenery/airport objects/";

// The simulator asks for some of these as ".dds"; it also takes a ".png"
// of the same name.
std::string png_name(const std::string& path) { return path.substr(0, path.rfind('.')) + ".png"; }

bool draw(const std::string& install, const world_texture_load& t)
{
  const std::filesystem::path file = install + bitmaps + png_name(t.path);
  std::filesystem::create_directories(file.parent_path());
  return write_png(file.string(), world_art::draw_world_picture(t.path));
}

}  // namespace

int main(int argc, char** argv)
{
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_world_art <install folder> <stamp file>\n");
    return 1;
  }
  const std::string install = std::string(argv[1]) + "/";
  bool ok = draw(install, world_first_texture());
  for (const world_texture_load& t : world_textures()) ok = ok && draw(install, t);
  // What an aircraft without its own propeller disc or drag chute shows.
  for (const char* shared : {"world/overlays/prop_disc.png", "world/chute.png"})
    ok = ok && draw(install, world_texture_load{0, shared, tex_fail_instl, 0, tex_load_now});
  std::filesystem::create_directories(install + package + "objects");
  ok = ok && world_art::write_airport_objects(install + package);
  if (!ok) return 1;
  std::ofstream(argv[2]) << "drawn\n";
  return 0;
}
