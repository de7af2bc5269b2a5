#include "sim/folder_of_path.h"

void get_path_with_path(std::string& folder, const std::string& path)
{
  const std::size_t n = path.size();
  if (n == 0) {
    folder.clear();
    return;
  }
  std::size_t start = n - 1;
  if (n >= 3 && path[start] == '/') --start;
  const std::size_t slash = path.rfind('/', start);
  // Copy before assigning: folder and path may be the same string.
  folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
