// Writes the aircraft files of the install folder's "Aircraft/":
//   make_install_aircraft <install folder>
// Each design is filled in code (the *_design.cpp files, which name the
// sources of their figures), given its panel records from the panel
// layouts of tools/panel_art, and written by the aircraft file writer. The
// output is kept in the repository's install/Aircraft; after a change here,
// run this on the repository's install folder.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "design_helpers.h"
#include "designs.h"
#include "panel_records.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "veh/veh.h"

namespace {

struct install_aircraft {
  std::string path;  // relative to the install folder
  void (*fill)(veh_class&);
};

const install_aircraft aircraft[] = {
    {acf_path_def, fill_airliner},
    {acf_path + "General Aviation/Pipit 4/Pipit 4.acf", fill_light_single},
    {acf_path + "Helicopters/Wren 5T/Wren 5T.acf", fill_light_helicopter},
};

}  // namespace

int main(int argc, char** argv)
{
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <install folder>\n", argv[0]);
    return 2;
  }
  app_path = std::string(argv[1]) + "/";
  for (const install_aircraft& a : aircraft) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(app_path + a.path).parent_path(), error);
    auto v = std::make_unique<veh_class>();
    v->acf_path_rel = a.path;
    a.fill(*v);
    set_full_control_travel(*v);
    set_outside_drawing(*v);
    for (const panel_art::panel_layout& layout : panel_art::install_panels)
      if (a.path == layout.aircraft && !set_panel(*v, layout)) return 1;
    v->IO_veh(1);
    if (!std::filesystem::exists(app_path + a.path)) {
      std::fprintf(stderr, "could not write %s%s\n", app_path.c_str(), a.path.c_str());
      return 1;
    }
  }
  return 0;
}
