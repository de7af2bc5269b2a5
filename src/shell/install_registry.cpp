/*
 * Adds an install folder to the user's list once. MACIBM_register_install finds the preferences
 * folder, has registry_lists look for the exact line and appends it if absent. When the folder is
 * unknown or the list cannot be opened for appending, it writes a warning and returns normally.
 */
#include "shell/install_registry.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "files/paths.h"

namespace {

using file_ptr = std::unique_ptr<FILE, int (*)(FILE*)>;

// Lines are read in 2048-byte pieces; a longer line is several pieces,
// each compared on its own, so it can never match a shorter folder.
bool registry_lists(const std::string& registry, const std::string& folder)
{
  file_ptr file(std::fopen(registry.c_str(), "r"), &std::fclose);
  // A list that cannot be opened counts as not listing the folder; if it does not exist yet, the
  // append later creates it.
  if (!file) return false;
  char line[2048];
  while (std::fgets(line, sizeof line, file.get())) {
    line[std::strcspn(line, "\r\n")] = 0;
    if (folder == line) return true;
  }
  return false;
}

}  // namespace

void MACIBM_register_install(const std::string& install_folder, std::ostream& log)
{
  std::string folder;
  get_OS_abs_path(os_dir_prefs, folder);
  if (folder.empty()) {
    log << "WARNING: I was unable to register this copy of Zarvex; the Zarvex updater may not be able to "
           "find and update Zarvex!  (I could not locate the user's preferences folder.)\n";
    return;
  }
  const std::string registry = folder + install_registry_name;
  if (registry_lists(registry, install_folder)) return;
  // file_ptr closes the file on each way out, and unique_ptr skips its deleter for a null FILE.
  file_ptr file(std::fopen(registry.c_str(), "a"), &std::fclose);
  if (!file) {
    log << "WARNING: I could not write to the file " << registry
        << " to register this copy of Zarvex for the Zarvex updater.\n";
    return;
  }
  std::fputs(install_folder.c_str(), file.get());
  std::fputc('\n', file.get());
}
