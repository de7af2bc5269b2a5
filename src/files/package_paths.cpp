/*
 * Judges paths by their text alone, component by component, without looking at the disk.
 */
#include "files/package_paths.h"

bool path_escapes_folder(const std::string& relative)
{
  if (!relative.empty() && relative[0] == '/') return true;
  int depth = 0;
  size_t start = 0;
  while (start <= relative.size()) {
    size_t slash = relative.find('/', start);
    if (slash == std::string::npos) slash = relative.size();
    const std::string part = relative.substr(start, slash - start);
    if (part == "..") {
      // Tested at every step, not just at the end: "a/../../b" runs through depths 1, 0 and -1 and
      // is refused, although "b" would bring it back to 0.
      if (--depth < 0) return true;
    } else if (!part.empty() && part != ".") {
      ++depth;
    }
    start = slash + 1;
  }
  return false;
}

bool path_has_parent_step(const std::string& path, const char* separators)
{
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find_first_of(separators, start);
    if (end == std::string::npos) end = path.size();
    if (end - start == 2 && path.compare(start, 2, "..") == 0) return true;
    start = end + 1;
  }
  return false;
}
