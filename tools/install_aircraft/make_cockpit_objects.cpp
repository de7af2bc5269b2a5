// Writes the 3-D cockpit object of each install aircraft beside its
// aircraft file, with the cockpit's texture sheet and its lit twin:
//   make_cockpit_objects <install folder> <stamp file>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "cockpit_objects.h"
#include "cockpit_sheet.h"
#include "png_write.h"

int main(int argc, char** argv)
{
  using namespace cockpit_art;
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_cockpit_objects <install folder> <stamp file>\n");
    return 1;
  }
  const std::filesystem::path install = argv[1];
  const rgba_picture day = draw_cockpit_sheet(false), lit = draw_cockpit_sheet(true);
  for (const cockpit_layout& c : install_cockpits()) {
    const std::filesystem::path object = install / cockpit_object_path(c);
    const std::filesystem::path folder = object.parent_path();
    std::filesystem::create_directories(folder);
    if (!write_png((folder / cockpit_sheet).string(), day) || !write_png((folder / cockpit_sheet_lit).string(), lit) ||
        !cockpit_object(c).write(object.string()))
      return 1;
  }
  std::ofstream(argv[2]) << "written\n";
  return 0;
}
