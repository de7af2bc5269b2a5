/*
 * Keeps the map from virtual paths to lists of entries, and owns the entries and regions. The maps
 * and the links between entries are bare pointers into the two stores, so emptying a map releases
 * nothing.
 */
#include "files/library.h"

#include <memory>
#include <vector>

std::map<std::string, lib_entry*> dsf_library;
std::map<std::string, lib_region*> dsf_regions;

namespace {

// Entries and regions live until the library is cleared: entries point at
// regions long after the region map of their file has been emptied.
std::vector<std::unique_ptr<lib_entry>> entry_store;
std::vector<std::unique_ptr<lib_region>> region_store;

}  // namespace

// Cell (-122, 47) gives x = 58 and y = 137, so index 58 * 180 + 137 = 10577.
bool lib_region::has_cell(int lon, int lat) const
{
  const int x = lon + 180;
  const int y = lat + 90;
  if (x < 0 || x >= lib_region_lon_cells || y < 0 || y >= lib_region_lat_cells) return false;
  return cells[x * lib_region_lat_cells + y] != 0;
}

void DSF_RegisterEntry(const std::string& virtual_path, std::unique_ptr<lib_entry> owned)
{
  lib_entry* entry = owned.get();
  entry_store.push_back(std::move(owned));
  entry->next = nullptr;

  auto [it, inserted] = dsf_library.emplace(virtual_path, entry);
  if (inserted) return;

  // Walking the links themselves lets a new entry go before the head without a special case. With
  // A, B and backup X in the list, a new C or a new backup Y goes between B and X.
  lib_entry** link = &it->second;
  while (*link && !((*link)->flags & lib_backup)) link = &(*link)->next;
  entry->next = *link;
  *link = entry;
}

lib_region* DSF_NewRegion(const std::string& name)
{
  region_store.push_back(std::make_unique<lib_region>());
  region_store.back()->name = name;
  return region_store.back().get();
}

void DSF_ClearLibrary()
{
  // The maps go first, since they point into the stores.
  dsf_library.clear();
  dsf_regions.clear();
  entry_store.clear();
  region_store.clear();
}
