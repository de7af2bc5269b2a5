/*
 * Lists the tiles south to north, west to east within a row, from (46, -124) to (48, -122).
 */
#include "default_region.h"

namespace scenery_gen {

std::vector<std::pair<int, int>> default_tiles()
{
  std::vector<std::pair<int, int>> tiles;
  for (int dlat = -1; dlat <= 1; ++dlat)
    for (int dlon = -1; dlon <= 1; ++dlon) tiles.emplace_back(centre_lat + dlat, centre_lon + dlon);
  return tiles;
}

}  // namespace scenery_gen
