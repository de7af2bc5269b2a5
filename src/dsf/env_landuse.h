#pragma once
// The land-use table of the older tile format: which texture each terrain
// class draws with and its rank in the draw order. Read once per run.
#include <map>
#include <string>

struct env_landuse_table {
  std::map<int, std::string> landuse_path;  // texture base path, no extension
  std::map<int, int> landuse_rank;          // position of the record in the table
  bool land_use_inited = false;
};

// The table, read on first use; a missing or corrupt table is fatal.
env_landuse_table& env_landuse();

inline constexpr int env_landuse_records = 80;
inline constexpr int env_landuse_max = 97;
