#pragma once
// The layers of the 2-D local map: which are drawn this call (from the map
// switches, the chart kind and the window), their colours, and the world
// stage of the drawing: runways and roads as geometry, every other item
// queued as a symbol.
#include "windows/map_view.h"

class UTL_stat;
// "atc/debug/ai_crumbs": not 0 shows the points the user's ATC clearance
// follower still has to pass, for checking the routes ATC gives.
extern UTL_stat ai_crumbs;

struct map_layers {
  int chart = 0;  // chart kind, 0 in the weather window
  bool in_map_window = true;
  bool terrain = false;  // the chart's picture of the loaded terrain, with its tall obstacles
  bool runways = false, designators = false, airports = false, roads = false;
  bool airways = false, fixes = false, ndb = false, vor = false, dme = false;
  bool loc_all = false, loc_our = false, aircraft = false, rose = false;
  bool clouds = false, precip = false, fires = false;
  int apt_col = 88, apt_twr_col = 83, nav_col = 85;
};

// The layers for the map state and the current window.
map_layers map_layers_for(const pmap_class& m, int cur_win, bool rose_selected);
map_layers map_layers_now();

void map_draw_runways(const map_view& v, const map_layers& l);
// Roads of every loaded tile; power-line towers are queued as symbols.
void map_draw_roads(const map_view& v, float map_scale);
// The weather corners, crumbs, airports, airways, fixes, navaids, tall
// obstacles, ships, fires, animals and aircraft, in that order.
void map_queue_symbols(const map_layers& l);

// Road opacity and power-line tower spacing at a map scale.
float map_road_alpha(float map_scale);
int map_tower_step(float map_scale);
