#include "files/paths.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "utl/ascii_case.h"
#include "shell/app_path.h"
#include "shell/shell_globals.h"

namespace {

// Letter comparison without regard to ASCII case; deliberately not
// strcasecmp, whose folding follows the process locale.
bool same_ignoring_case(const char* a, const char* b, size_t n)
{
  for (size_t i = 0; i < n; ++i)
    if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
  return true;
}

struct dir_closer {
  void operator()(DIR* d) const { closedir(d); }
};

// Overwrites path[start, start + len) with the spelling of the first entry of
// folder that matches it without regard to case. False when the folder
// cannot be read or holds no such entry.
bool repair_component(const std::string& folder, char* component, size_t len)
{
  std::unique_ptr<DIR, dir_closer> dir(opendir(folder.c_str()));
  if (!dir) return false;
  while (const dirent* entry = readdir(dir.get())) {
    if (std::strlen(entry->d_name) == len && same_ignoring_case(entry->d_name, component, len)) {
      std::memcpy(component, entry->d_name, len);
      return true;
    }
  }
  return false;
}

}  // namespace

void findPath(char* path)
{
  struct stat st;
  if (path == nullptr || path[0] == 0 || stat(path, &st) == 0) return;

  const size_t length = std::strlen(path);
  size_t start = path[0] == '/' ? 1 : 0;
  while (start < length) {
    size_t stop = start;
    while (stop < length && path[stop] != '/') ++stop;
    if (stop == start) {
      // An empty component of a doubled "/": nothing to spell, go on.
      start = stop + 1;
      continue;
    }
    std::string folder;
    if (start == 0)
      folder = ".";
    else if (start == 1)
      folder = "/";
    else
      folder.assign(path, start - 1);
    if (!repair_component(folder, path + start, stop - start)) return;
    start = stop + 1;
  }
}

void set_path_to_full(std::string& path)
{
  if (path.empty() || path[0] != '/') path = app_path + path;
  // The repair never changes the length, so it can work in the string itself;
  // paths of any length are repaired and nothing can overflow.
  if (g_case_sensitive && !path.empty()) findPath(path.data());
}

void set_path_to_right_dirchars(std::string& path)
{
  for (char& c : path)
    if (c == '\\' || c == ':') c = '/';
}

bool is_path_full(const std::string& path) { return !path.empty() && path[0] == '/'; }

void get_OS_abs_path(os_dir_type kind, std::string& out)
{
  const char* home = std::getenv("HOME");
  switch (kind) {
    case os_dir_app:
      MACIBM_set_app_path(&out, 0);
      break;
    case os_dir_app_file:
      MACIBM_set_app_path(&out, 1);
      break;
    case os_dir_home:
    case os_dir_docs:
      if (home) out = std::string(home) + "/";
      break;
    case os_dir_temp:
      out = "/tmp/";
      break;
    case os_dir_prefs:
      if (home) {
        out = std::string(home) + "/" + user_folder_name;
        // Created on every call; an existing folder or a failure is fine here,
        // the caller's open reports what matters.
        mkdir(out.c_str(), 0777);
      }
      break;
  }
}
