#pragma once
// The process-wide library of the scenery packages: virtual paths of art
// assets mapped to real files inside the packages, optionally limited to
// regions of one-degree cells. Built by the scan on the main thread, then
// read without locks from any thread.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

inline constexpr int lib_region_lon_cells = 360;
inline constexpr int lib_region_lat_cells = 180;

// A named set of one-degree cells; the cell with south-west corner (lon,
// lat) is cells[(lon + 180) * 180 + (lat + 90)].
struct lib_region {
  std::string name;
  std::array<uint8_t, lib_region_lon_cells * lib_region_lat_cells> cells{};

  // False for any position outside the grid.
  bool has_cell(int lon, int lat) const;
};

// Bits of lib_entry::flags above the ratio.
inline constexpr uint32_t lib_ratio_mask = 0x00FFFFFF;
inline constexpr uint32_t lib_exclusive = 0x01000000;
inline constexpr uint32_t lib_export = 0x02000000;
inline constexpr uint32_t lib_backup = 0x04000000;

// One exported file of a virtual path.
struct lib_entry {
  lib_entry* next = nullptr;
  const lib_region* region = nullptr;  // null: everywhere
  int32_t package = 0;
  uint32_t flags = 0;  // ratio in the low 24 bits, then the kind bits
  std::string path;    // relative to the package folder

  uint32_t ratio() const { return flags & lib_ratio_mask; }
};

// Virtual path -> first entry of its list, byte-wise ordered.
extern std::map<std::string, lib_entry*> dsf_library;
// Regions of the library file being read; emptied per file.
extern std::map<std::string, lib_region*> dsf_regions;

// Links a filled entry (all but next) into the library under the virtual
// path; the library takes ownership. Entries that are not backups keep
// registration order; backups stay after them, the latest first.
void DSF_RegisterEntry(const std::string& virtual_path, std::unique_ptr<lib_entry> entry);

// A new empty region, owned by the library for the rest of the process.
lib_region* DSF_NewRegion(const std::string& name);

// Empties the library and releases every entry and region.
void DSF_ClearLibrary();
