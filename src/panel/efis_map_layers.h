#pragma once
// The content layers of the EFIS moving map: weather returns, airports,
// stations, fixes, traffic or targets, ships and the flight-plan route,
// each drawn through the map's projection state.
#include "panel/efis_map.h"

struct efis_layers {
  bool weather = false, traffic = false, airports = false, fixes = false, vors = false, ndbs = false;
  bool targets = false;  // traffic drawn as weapon targets
};

// Which layers instrument type shows in map mode with the layout centred
// or not, by the switches and the user's armament.
efis_layers efis_map_select_layers(int type, int mode, bool centred);

// The weather-radar returns, clipped to the map box.
void efis_map_weather(const efis_map_box& box);
// Inside the symbol batch: airports (true when the layer was drawn), then
// the destination, stations and fixes, then traffic, missiles and ships.
bool efis_map_airports(const efis_layers& l, const efis_map_box& box, float range_nm);
void efis_map_stations(const efis_layers& l, const efis_map_box& box, float range_nm);
void efis_map_traffic(const efis_layers& l, bool airports_drawn, const efis_map_box& box, float range_nm);
// After the batch: the legs between consecutive flight-plan entries.
void efis_map_route();
