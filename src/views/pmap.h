#pragma once
// The map record of the map and instructor window.

class pmap_class {
 public:
  float map_scale = 1.0f;  // the map's zoom; the planet window shows it at 1

  // Pans or zooms the 2-D map as the general view command with this index
  // does. Only the command last applied is kept so far.
  void poke_pmap(int cmnd_index);
  int pmap_cmnd_index = 0;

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
  float heading_3d = 45.0f;  // heading of the 3-D views, degrees, 0 to 360
  float pitch_3d = 45.0f;    // pitch of the 3-D views, degrees, -89 to 89
  float center_x = 0.0f;  // the map's centre, local metres
  float center_z = 0.0f;
};

extern pmap_class pmap;
