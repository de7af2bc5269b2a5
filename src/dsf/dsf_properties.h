#pragma once
// The text properties of a binary tile: its bounds, overlay and mesh
// switches, exclusion zones and placement requirements.
#include <cstdint>
#include <vector>

struct REN_degree;

// Takes one property pair into the load state (pass 0 only).
void DSF_AcceptProperty(const char* key, const char* value, void* ref);

// Zones (west, south, east, north degrees) as fractions of the tile's own
// one-degree span, 0 to 4294967295: four values per zone.
void convert_exclude(const REN_degree* tile, const std::vector<float>& zones, std::vector<std::uint32_t>& out);

// A tile fraction: 0 below 0 (or NaN), 4294967295 above 1, else truncated.
std::uint32_t DSF_tile_fraction(double f);

// Whether (lon, lat) lies in one of the zones; borders count as inside.
bool DSF_in_exclusion(const std::vector<float>& zones, double lon, double lat);
