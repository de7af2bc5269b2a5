/*
 * Builds the map as a flat byte image in file order: marker, version, zeroed cells. Each listed
 * tile then sets its own cell, so a repeated tile changes nothing.
 */
#include "scenery_map.h"

#include "utl/file_header.h"

namespace scenery_gen {

std::vector<std::uint8_t> scenery_map_file(const std::vector<std::pair<int, int>>& tiles)
{
  std::vector<std::uint8_t> out;
  out.reserve(1 + header_version_bytes + scenery_map_cells);
  out.push_back(static_cast<std::uint8_t>(header_binary_ibm));
  // Low byte first: 860 is 0x035C, so 5C precedes 03.
  for (int i = 0; i < header_version_bytes; ++i)
    out.push_back(static_cast<std::uint8_t>((static_cast<std::uint32_t>(scenery_map_version) >> (8 * i)) & 0xFF));
  const size_t cells_start = out.size();
  out.resize(cells_start + scenery_map_cells, 0);
  for (const auto& [lat, lon] : tiles) out[cells_start + scenery_map_index(lat, lon)] = 1;
  return out;
}

}  // namespace scenery_gen
