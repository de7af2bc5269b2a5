/*
 * Decides by comparing resolved paths whether an archive entry or link would land inside a folder.
 * A path that cannot be resolved counts as outside, and the link check first requires the entry
 * check to pass.
 */
#include "files/archive_target.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Resolves the links that exist and folds "." and ".." in the rest.
fs::path resolved(const fs::path& p)
{
  std::error_code ec;
  fs::path r = fs::weakly_canonical(p, ec);
  if (ec) return {};
  return r;
}

// Compares whole components, so /a/bc is not within /a/b although the text begins alike; a path
// equal to root passes.
bool is_within(const fs::path& root, const fs::path& p)
{
  if (root.empty() || p.empty()) return false;
  auto r = root.begin();
  auto q = p.begin();
  for (; r != root.end(); ++r, ++q) {
    if (r->empty()) continue;  // the empty last element of a folder path ending in "/"
    if (q == p.end() || *r != *q) return false;
  }
  return true;
}

}  // namespace

bool archive_entry_stays_inside(const std::string& folder, const std::string& name)
{
  if (name.empty() || name.front() == '/') return false;
  const fs::path root = resolved(folder);
  return is_within(root, resolved(fs::path(folder) / name));
}

bool archive_link_stays_inside(const std::string& folder, const std::string& name, const std::string& text)
{
  if (!archive_entry_stays_inside(folder, name)) return false;
  if (text.empty() || text.front() == '/') return false;
  // At sub/link the text ../x leads to x in the folder and passes, while ../../x climbs out.
  const fs::path link_folder = (fs::path(folder) / name).parent_path();
  return is_within(resolved(folder), resolved(link_folder / text));
}
