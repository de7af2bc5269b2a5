#include "files/file_ops_tree.h"

#include <sys/stat.h>

#include <cerrno>
#include <vector>

#include "files/file_ops.h"
#include "files/file_ops_listing.h"

namespace {

// A folder to descend into: a real one, not a link to one, whatever kind
// its name's extension gave it in the listing.
bool is_real_folder(const std::string& path)
{
  std::string full = full_path_of(path);
  struct stat st{};
  return lstat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Copying a folder into itself would feed the listing its own copies.
bool is_inside(const std::string& inner, const std::string& outer)
{
  std::string in = full_path_of(inner);
  std::string out = full_path_of(outer);
  while (in.size() > 1 && in.back() == '/') in.pop_back();
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  return in == out || (in.size() > out.size() && in.compare(0, out.size(), out) == 0 && in[out.size()] == '/');
}

}  // namespace

int copy_file_recursive(const std::string& source, const std::string& destination)
{
  if (!dir_exists(source)) return copy_file(source, destination);
  if (is_inside(destination, source)) return EINVAL;

  make_folder(destination + "/");
  std::vector<std::string> names;
  std::vector<int> kinds;
  opensave_getitems(source + "/", item_any, names, kinds);
  for (const std::string& name : names)
    if (const int err = copy_file_recursive(source + "/" + name, destination + "/" + name)) return err;
  return 0;
}

int recursive_delete_folder(const std::string& folder)
{
  std::vector<std::string> names;
  std::vector<int> kinds;
  opensave_getitems(folder, item_any, names, kinds);
  for (const std::string& name : names) {
    const int err = is_real_folder(folder + name) ? recursive_delete_folder(folder + name + "/")
                                                  : delete_file(folder + name);
    if (err) return err;
  }
  return delete_file(folder);
}
