/*
 * Turns a resource name into a file path, through the library's virtual paths, through a folder on
 * disk, or both. Library lookups walk the linked entries of a virtual path and either collect all
 * files or draw one by weight. Folder lookups first refuse names that leave the scenery package,
 * then try candidate files in order. The primary and multiple variants ask the library first and
 * use the folder as a fallback or as an addition.
 */
#include "files/resource_lookup.h"

#include <cstdint>
#include <cstdlib>
#include <mutex>

#include "files/file_ops.h"
#include "files/library.h"
#include "files/package_paths.h"
#include "files/scenery_errors.h"
#include "files/scenery_packages.h"
#include "shell/shell_globals.h"

namespace {

const char* const image_extensions[] = {".dds", ".png", ".bmp"};
// Counts the dot. Every extension in the list must have this length, because names are cut by it.
constexpr size_t extension_length = 4;

// The package folder that holds the folder, or -1.
int package_holding(const std::string& folder)
{
  // A plain prefix comparison; the first match in package order wins.
  for (size_t i = 0; i < scenery_packages.size(); ++i)
    if (folder.compare(0, scenery_packages[i].size(), scenery_packages[i]) == 0) return static_cast<int>(i);
  return -1;
}

// A name must not lead out of the package its folder lies in.
bool leaves_package(const std::string& folder, const std::string& name)
{
  const int package = package_holding(folder);
  if (package < 0) return false;
  // The name is judged together with its folder inside the package: from "objects/",
  // "../tex/a.png" stays inside, while "../../a.png" climbs out and is refused.
  if (!path_escapes_folder(folder.substr(scenery_packages[package].size()) + name)) return false;
  DSF_NonFatalError(folder, "The resource '%s' lies outside its scenery package.  Will skip.", name.c_str());
  return true;
}

std::vector<std::string> file_candidates(int kind, const std::string& folder, const std::string& name)
{
  if (kind != resource_kind_image) return {folder + name};
  // "wall.bmp" is tried as "wall.dds", "wall.png" and "wall.bmp", so a DDS file wins over the one
  // named. The last four characters are cut whatever they are; a name no longer than that is tried
  // as it stands.
  const std::string base = name.size() > extension_length ? name.substr(0, name.size() - extension_length) : name;
  std::vector<std::string> out;
  for (const char* ext : image_extensions)
    out.push_back(folder + (name.size() > extension_length ? base + ext : name));
  return out;
}

void log_misses(const std::vector<std::string>& candidates, const std::string& head)
{
  // Held over the whole loop so that the lines of one miss stay together in the log.
  std::lock_guard<std::mutex> lock(g_log_stream_lock);
  for (const std::string& c : candidates) xer << head << " at '" << c << "'\n";
  xer.flush();
}

// The first existing candidate, or empty.
void locate_file(int kind, const std::string& folder, const std::string& name, bool report, const std::string& head,
                 std::string& out)
{
  // Cleared first, so an empty result means failure on every path out of here.
  out.clear();
  if (leaves_package(folder, name)) return;
  const std::vector<std::string> candidates = file_candidates(kind, folder, name);
  for (const std::string& c : candidates) {
    if (file_exists(c)) {
      out = c;
      return;
    }
  }
  if (report) log_misses(candidates, head);
}

// Walks the entries of a virtual path that apply at (lon, lat), or
// everywhere, calling take on each in order.
template <class Take>
void walk_entries(const std::string& virtual_path, bool anywhere, int lon, int lat, Take take)
{
  const auto it = dsf_library.find(virtual_path);
  if (it == dsf_library.end()) return;
  for (const lib_entry* e = it->second; e;) {
    // An entry outside its region is passed over together with its flags, so it cannot end the
    // walk. An entry without a region applies everywhere.
    if (!anywhere && e->region && !e->region->has_cell(lon, lat)) {
      e = e->next;
      continue;
    }
    if (!take(*e)) return;
    if (e->flags & lib_exclusive) return;
    // An export entry hides what follows unless the next entry comes from the same package. With
    // exports from packages A, A, B, both entries of A are taken and B is never reached.
    if ((e->flags & lib_export) && !(e->next && e->next->package == e->package)) return;
    e = e->next;
  }
}

std::string entry_file(const lib_entry& e) { return scenery_packages[e.package] + e.path; }

bool lookup_multiple(bool anywhere, int lon, int lat, const std::string& virtual_path, std::vector<std::string>& out)
{
  out.clear();
  walk_entries(virtual_path, anywhere, lon, lat, [&](const lib_entry& e) {
    // The file is repeated by its weight, so an even draw from the list respects the ratios; a
    // ratio of 0 adds nothing.
    out.insert(out.end(), e.ratio(), entry_file(e));
    return true;
  });
  return !out.empty();
}

// Makes two passes, one to add up the weights and one to find the entry the draw falls in. Both
// must see the same entries, so path, which is also the search key, is overwritten only at the end
// and stays unchanged on failure. The same seed picks the same entry as long as the tables do not
// change.
bool lookup_single(bool anywhere, int lon, int lat, std::string& path, int seed)
{
  uint64_t total = 0;
  walk_entries(path, anywhere, lon, lat, [&](const lib_entry& e) {
    total += e.ratio();
    return true;
  });
  if (total == 0) return false;

  // 64 bits so that the most negative seed has an absolute value too.
  const float r = randrat[std::llabs(static_cast<long long>(seed)) % randrat_size];
  // With ratios 2, 1, 3 and r = 0.5, p is 3. The second pass lowers it to 1, then to 0, and takes
  // the third entry.
  uint64_t p = static_cast<uint64_t>(static_cast<float>(total) * r);
  // Single precision can round a large total up to itself.
  if (p >= total) p = total - 1;

  const lib_entry* chosen = nullptr;
  walk_entries(path, anywhere, lon, lat, [&](const lib_entry& e) {
    if (p < e.ratio()) {
      chosen = &e;
      return false;
    }
    p -= e.ratio();
    return true;
  });
  if (!chosen) return false;
  path = entry_file(*chosen);
  return true;
}

}  // namespace

void DSF_LocateResourceSecondary(int kind, const std::string& parent, const std::string& name, bool report,
                                 std::string& out)
{
  // Without a parent there is no folder to search, so the result is empty and nothing is logged
  // even when report is set.
  if (parent.empty()) {
    out.clear();
    return;
  }
  locate_file(kind, parent, name, report, "Failed to find resource '" + name + "' (parent = '" + parent + "'", out);
}

// The folder is joined to the name as it stands, so it must end in "/" unless it is empty.
void DSF_LocateResourceNoLib(int kind, const std::string& name, const std::string& folder, bool report,
                             std::string& out)
{
  locate_file(kind, folder, name, report, "Failed to find resource '" + name + "'", out);
}

bool DSF_LookupLibraryResourceMultiple(int lon, int lat, const std::string& virtual_path,
                                       std::vector<std::string>& out)
{
  return lookup_multiple(false, lon, lat, virtual_path, out);
}

bool DSF_LookupLibraryResourceAnywhereMultiple(const std::string& virtual_path, std::vector<std::string>& out)
{
  // The zeros are placeholders: the cell is not looked at when every region counts.
  return lookup_multiple(true, 0, 0, virtual_path, out);
}

bool DSF_LookupLibraryResource(int lon, int lat, std::string& path, int seed)
{
  return lookup_single(false, lon, lat, path, seed);
}

bool DSF_LookupLibraryResourceAnywhere(std::string& path, int seed) { return lookup_single(true, 0, 0, path, seed); }

void DSF_LocateResourcePrimary(int lon, int lat, int kind, const std::string& name, const std::string& folder,
                               bool report, std::string& out, int seed)
{
  // A copy, because the lookup replaces its argument with the file found. The kind matters only
  // for the folder search.
  std::string path = name;
  if (DSF_LookupLibraryResource(lon, lat, path, seed)) {
    out = path;
    return;
  }
  DSF_LocateResourceNoLib(kind, name, folder, report, out);
}

void DSF_LocateResourcePrimaryMultiple(int lon, int lat, int kind, const std::string& name,
                                       const std::string& folder, bool report, std::vector<std::string>& out)
{
  DSF_LookupLibraryResourceMultiple(lon, lat, name, out);
  std::string found;
  // A missing folder file is worth a log line only when the library gave nothing either. A file
  // that is found goes last, after the library's.
  DSF_LocateResourceNoLib(kind, name, folder, report && out.empty(), found);
  if (!found.empty()) out.push_back(found);
}

void DSF_LocateResourceSecondaryMultipleWithLibrary(int lon, int lat, int kind, const std::string& parent,
                                                    const std::string& name, bool report,
                                                    std::vector<std::string>& out)
{
  DSF_LookupLibraryResourceMultiple(lon, lat, name, out);
  std::string found;
  // With an empty parent this adds nothing, and the library's files alone are the result.
  DSF_LocateResourceSecondary(kind, parent, name, report && out.empty(), found);
  if (!found.empty()) out.push_back(found);
}
