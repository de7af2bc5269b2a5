/*
 * Forms and checks the paths of files that belong to a design, reporting a refused name or an
 * overlong path in the log.
 */
#include "veh/veh_companion_path.h"

#include "files/package_paths.h"
#include "shell/shell_globals.h"

std::string veh_file_folder(const std::string& path)
{
  // Shorter paths must leave here, because size() - 2 would wrap around.
  if (path.size() < 2) return std::string();
  // Starting at the second-last character skips a trailing slash, so "a/b/" gives "a/".
  const std::size_t slash = path.find_last_of('/', path.size() - 2);
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string veh_companion_path(const std::string& folder, const std::string& name)
{
  if (name.empty()) return std::string();
  if (name.front() == '/' || name.find_first_of("\\:") != std::string::npos || path_has_parent_step(name)) {
    xer_write("Aircraft file names \"" + name + "\" in \"" + folder +
              "\": absolute paths, \"..\", '\\' and ':' are not allowed there; the file is not loaded.\n");
    return std::string();
  }
  return folder + name;
}

bool veh_path_fits(const std::string& path)
{
  if (path.size() < veh_path_max) return true;
  xer_write("String too long! The aircraft's companion files are not loaded: " + path + "\n");
  return false;
}

std::string veh_path_base(const std::string& path)
{
  const std::size_t n = path.size();
  // The length test comes first so that n - 4 cannot wrap; a bare ".acf" is kept whole.
  return n > 4 && path[n - 4] == '.' ? path.substr(0, n - 4) : path;
}
