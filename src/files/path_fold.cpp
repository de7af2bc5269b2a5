/*
 * Rebuilds a path from a stack of its components, held as views into the caller's string, without
 * looking at the disk.
 */
#include "files/path_fold.h"

#include <string_view>
#include <vector>

std::string path_fold_parent_steps(const std::string& path)
{
  const std::string_view all(path);
  const bool rooted = all.starts_with('/');
  const bool folder = all.size() > 1 && all.ends_with('/');
  std::vector<std::string_view> kept;
  std::size_t start = rooted ? 1 : 0;
  while (start <= all.size()) {
    std::size_t slash = all.find('/', start);
    if (slash == std::string_view::npos) slash = all.size();
    const std::string_view part = all.substr(start, slash - start);
    // A kept ".." is not removed by the next one, so "../../x" keeps both steps.
    if (part == ".." && !kept.empty() && kept.back() != "..")
      kept.pop_back();
    else if (!part.empty() && part != ".")
      kept.push_back(part);
    start = slash + 1;
  }

  std::string out = rooted ? "/" : "";
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (i > 0) out += '/';
    out += kept[i];
  }
  // With nothing kept, no slash is added: "//" gives "/" and "a/../" gives ".".
  if (folder && !kept.empty()) out += '/';
  // A relative path that climbs back to where it started names that folder.
  if (out.empty() && !all.empty()) out = ".";
  return out;
}
