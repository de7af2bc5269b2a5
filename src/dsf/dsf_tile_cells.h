#pragma once
// What the placement callbacks of the tile reader share: the cell of a
// square grid over the tile a position falls in, positions as tile
// fractions, exclusion zones, and the fixed random table read at a running
// counter (so a file loads the same way every time).
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "dsf/dsf_properties.h"
#include "shell/shared_constants.h"

extern float randrat[randrat_size];

// Column (from the west edge) and row (from the north edge) of the n x n
// grid over the whole-degree tile whose south-west corner is (tile_lat,
// tile_lon), in single precision; outside positions fall into the border
// cells.
struct dsf_cell {
  int col = 0;
  int row = 0;
};
inline int DSF_cell_along(float f, int n)
{
  if (!(f > 0.0f)) return 0;  // also not-a-number
  return f >= static_cast<float>(n - 1) ? n - 1 : static_cast<int>(f);
}
inline dsf_cell DSF_cell_of(double lon, double lat, int tile_lon, int tile_lat, int n)
{
  const float w = static_cast<float>(tile_lon), e = static_cast<float>(tile_lon + 1);
  const float s = static_cast<float>(tile_lat), north = static_cast<float>(tile_lat + 1);
  const float fn = static_cast<float>(n);
  dsf_cell c;
  c.col = DSF_cell_along(fn / (e - w) * (static_cast<float>(lon) - w), n);
  c.row = DSF_cell_along(fn / (s - north) * (static_cast<float>(lat) - north), n);
  return c;
}

// The fixed random table at a running counter.
inline float DSF_random_at(int counter) { return randrat[std::abs(counter % randrat_size)]; }

// The fraction of x over [lo, hi] as the tile keeps positions.
inline std::uint32_t DSF_fraction_over(double x, double lo, double hi)
{
  return DSF_tile_fraction((x - lo) / (hi - lo));
}

// Whether the position, rounded to floats as the zones are, lies in one of
// the zones.
inline bool DSF_excluded(const std::vector<float>& zones, double lon, double lat)
{
  return DSF_in_exclusion(zones, static_cast<float>(lon), static_cast<float>(lat));
}

// Drops the placement being built, the last of its cell's list, when the
// point lies in one of the zones; the polygon's later points then find no
// placement. Returns whether it was dropped.
template <class T>
bool DSF_drop_if_excluded(T*& cur, std::vector<T>& cell_list, const std::vector<float>& zones, const double* p)
{
  if (!DSF_excluded(zones, p[0], p[1])) return false;
  cell_list.pop_back();
  cur = nullptr;
  return true;
}
