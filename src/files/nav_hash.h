#pragma once
// The geographic hash of the navigation tables: the planet cut into
// one-degree cells, each cell a key, and the navaids and fixes filed under
// the key of their cell, so that area lookups touch only the cells of
// their range instead of scanning a table.
#include <set>
#include <unordered_map>
#include <vector>

// row = floor(lat) + 90 in 0..179, column = floor(lon) + 180 in 0..359,
// key = row * 360 + column.
inline constexpr int geo_hash_rows = 180;
inline constexpr int geo_hash_cols = 360;
inline constexpr int geo_hash_key_count = geo_hash_rows * geo_hash_cols;

using geo_hash_map = std::unordered_multimap<int, int>;  // key -> index

// Navaids of the file (never the ship records) and fixes, by cell.
extern geo_hash_map nav_geo_hash;
extern geo_hash_map fix_geo_hash;

// The cell key of a position. Positions on a cell border belong to the
// cell to the north and east; +90 and +180 fall in the last row and column.
int form_geo_hash_key(double lat, double lon);

// Adds (without emptying the set first) the key of every cell that may
// hold a point within range_nm nautical miles of (lat, lon). Ranges that
// cross a pole reach the cells on its far side; ranges that cross the
// antimeridian wrap.
void get_bucket_keys_in_geo_range(double lat, double lon, float range_nm, std::set<int>& keys);

// Append (without emptying out first) the indices filed under the cells of
// the range, cell by cell in ascending key order. No distance test is
// made: the caller filters.
void get_fixs_in_geo_range(double lat, double lon, float range_nm, std::vector<int>& out);
void get_navs_in_geo_range(double lat, double lon, float range_nm, std::vector<int>& out);
