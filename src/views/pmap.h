#pragma once
// The map record of the map and instructor window.

class pmap_class {
 public:
  float map_scale = 1.0f;  // the map's zoom; the planet window shows it at 1

  // The map window's switches, kept under "_map_" keys of the same names.
  int map_is_ios = 0;    // "(IOS)": the instructor-station map
  int map_has_gs = 0;    // "slope": the vertical profile
  int map_has_ins = 0;   // "inst"
  int map_has_clouds = 0;
  int map_has_precip = 0;
  int map_has_ndb = 1;
  int map_has_vor = 1;
  int map_has_dme = 0;
  int map_has_loc_all = 1;
  int map_has_loc_our = 1;
  int map_has_fix = 0;
  int map_has_apt = 1;
  int map_has_rose = 0;
  int map_has_path = 1;
  int map_has_us = 1;
  int map_gls_time = 0;  // profile by time instead of distance
  int mapW_tab = 0;      // "_mapW_tab": the selected map style tab
};

extern pmap_class pmap;
