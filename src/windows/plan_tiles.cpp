/*
 * Holds the arithmetic behind the planet's ten-degree tiles. Positions are whole degrees counted
 * from 180 west and 90 south, so they start at 0 and integer division rounds down. A region gives
 * an index, the index a block of neighbours, and each neighbour a picture name and texture part.
 */
#include "windows/plan_tiles.h"

#include <algorithm>

#include "utl/number_text.h"

std::string plan_tile_name(int L, int B, bool normal_map)
{
  std::string lat, lon;
  int_to_str(B - 90, lat, 2, sf_plus_zeros, 0);
  int_to_str(L - 180, lon, 3, sf_plus_zeros, 0);
  return lat + lon + (normal_map ? "-nrm.png" : ".png");
}

// West -122 becomes 58 and then 50, the tile starting at 130 west.
int plan_lon_index(int west) { return plan_tile_deg * ((west + 180) / plan_tile_deg); }
int plan_lat_index(int south) { return plan_tile_deg * ((south + 90) / plan_tile_deg); }

int plan_block_lon(int lon_index, int i)
{
  int L = lon_index - plan_tile_deg + plan_tile_deg * i;
  while (L < 0) L += 360;
  while (L > 359) L -= 360;
  return L;
}

// Rows stop at the poles instead of wrapping: from index 170, j 1 and j 2 both give 170.
int plan_block_lat(int lat_index, int j) { return std::clamp(lat_index - plan_tile_deg + plan_tile_deg * j, 0, 170); }

void plan_tile_tex_rect(int L, int B, int tex, float out[4])
{
  const float west = static_cast<float>(L - 180), south = static_cast<float>(B - 90);
  const float east = west + plan_tile_deg, north = south + plan_tile_deg;
  const float t_south = (south + 90.0f) / 180.0f, t_north = (north + 90.0f) / 180.0f;
  if (tex == plan_tex_west) {
    // Each half picture spans 180 degrees, so L 90 takes 0.5 to about 0.556 across.
    out[0] = (west + 180.0f) / 180.0f, out[1] = t_south, out[2] = (east + 180.0f) / 180.0f, out[3] = t_north;
  } else if (tex == plan_tex_east) {
    out[0] = west / 180.0f, out[1] = t_south, out[2] = east / 180.0f, out[3] = t_north;
  } else {
    out[0] = 0.0f, out[1] = 0.0f, out[2] = 1.0f, out[3] = 1.0f;
  }
  for (int k = 0; k < 4; ++k) out[k] = std::clamp(out[k], 0.0f, 1.0f);
}

int plan_steps(float tunable)
{
  // Compared as floats first: a huge value would not survive the cast.
  if (!(tunable > 0.0f)) return 0;
  if (tunable >= static_cast<float>(plan_max_steps)) return plan_max_steps;
  return static_cast<int>(tunable);
}

// Going from west -122 to -121 sets only moved; -121 to -120 crosses into index 60 and sets both.
// Storing the new state last means each change is reported once.
plan_changes plan_compare(plan_seen& seen, int west, int south, int draw_planet, int planet, bool force)
{
  const int lon_reg = plan_lon_index(west), lat_reg = plan_lat_index(south);
  plan_changes c;
  c.new_tiles = lon_reg != seen.lon_reg || lat_reg != seen.lat_reg || draw_planet != seen.draw_planet ||
                planet != seen.planet;
  c.moved = west != seen.lon_deg || south != seen.lat_deg || draw_planet != seen.draw_planet ||
            planet != seen.planet;
  if (force) c.new_tiles = c.moved = true;
  seen = {planet, draw_planet, south, west, lat_reg, lon_reg};
  return c;
}
