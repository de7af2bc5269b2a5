#pragma once
// The repository's install folder, where the aircraft, airfoils and
// resources that tests load from are kept, and reading a design from it.
#include <filesystem>
#include <string>

#include "shell/shell_globals.h"
#include "veh/veh.h"

inline std::filesystem::path repo_install()
{
  return std::filesystem::path(ZV_TEST_DATA_DIR).parent_path().parent_path() / "install";
}

// Points the program at the repository's install folder and reads the
// design at acf_rel (below that folder) into v, built as a load builds it;
// false when either step fails. v is cleared beforehand by the caller.
inline bool load_repo_design(veh_class& v, const std::string& acf_rel)
{
  app_path = repo_install().string() + "/";
  v.acf_path_rel = acf_rel;
  return v.IO_veh(0) == 1 && v.build_flight_properties(0) == 1;
}
