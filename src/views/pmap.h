#pragma once
// The local map's state between frames: the map window's switches, the
// view (zoom, pan point, 3-D heading and pitch), the map box of the window
// drawing it, and the symbol and text lists of the last drawing.
#include <string>
#include <vector>

struct awy_edge_struct;

// One queued map symbol, in window points (x, y truncated toward zero).
struct plot_2d_struct {
  int x = 0, y = 0;
  float heading = 0.0f;  // degrees clockwise from map north
  float alpha = 1.0f;
  int type = 0;
  int index = 0;   // in its own table; -1 for airway ends
  int colour = 0;  // indexed colour
  const awy_edge_struct* edge = nullptr;  // the airway segment of an airway end
};

// One queued text: left end and baseline, window points.
struct rnum_2d_struct {
  int x = 0, y = 0;
  std::string text;
};

// Symbol types of the plot list.
inline constexpr int plot_wxr_corner = 0;
inline constexpr int plot_airport = 1;
inline constexpr int plot_ndb = 2;
inline constexpr int plot_vor = 3;
inline constexpr int plot_ils_loc = 4;
inline constexpr int plot_loc = 5;
inline constexpr int plot_gs = 6;
inline constexpr int plot_outer_marker = 7;
inline constexpr int plot_inner_marker = 9;
inline constexpr int plot_fix = 11;
inline constexpr int plot_dme_alone = 13;
inline constexpr int plot_awy_low = 22;
inline constexpr int plot_awy_high = 23;
inline constexpr int plot_carrier = 24;
inline constexpr int plot_frigate = 25;
inline constexpr int plot_oil_rig = 26;
inline constexpr int plot_platform = 27;
inline constexpr int plot_fire = 30;
inline constexpr int plot_birds = 31;
inline constexpr int plot_deer = 32;
inline constexpr int plot_aircraft = 33;
inline constexpr int plot_tower = 37;
inline constexpr int plot_obstacle = 38;
inline constexpr int plot_crumb = 39;
inline constexpr int plot_missile = 56;

inline constexpr float map_scale_min = 0.2f;
inline constexpr float map_scale_max = 100000.0f;

// The map commands' indices in the command table.
inline constexpr int cmnd_map_left = 843;
inline constexpr int cmnd_map_right = 844;
inline constexpr int cmnd_map_up = 845;
inline constexpr int cmnd_map_down = 846;
inline constexpr int cmnd_map_zoom_in = 849;
inline constexpr int cmnd_map_zoom_out = 850;
inline constexpr int cmnd_map_fast_offset = 8;  // "_fast" form = normal + 8
inline constexpr int cmnd_map_last = 866;

class pmap_class {
 public:
  float pix_per_nm = 1.0f;  // window points per nautical mile of the last drawing
  float map_scale = 5.0f;   // zoom; at 1 the region's north-south extent fills the box

  // Pans, zooms or turns the map as map command cmnd_index (843 to 866)
  // does, with the frame time dt seconds.
  void poke_pmap(int cmnd_index);
  void poke_pmap_dt(int cmnd_index, float dt);
  int pmap_cmnd_index = 0;  // the command last applied

  // The map window's switches, kept under "_map_" keys of the same names.
  int map_has_edit = 0;  // "edit": the navaid editor, never saved
  int map_is_ios = 0;    // "(IOS)": the instructor-station map
  int map_has_gs = 0;    // "slope": the vertical profile
  int map_has_ins = 0;   // "inst"
  int map_has_3d = 0;    // "3-D", never saved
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
  int map_follow_acf = 0;  // the pan point follows the user's aircraft
  float map_3d_heading = 45.0f;
  float map_3d_pitch = 45.0f;
  float center_x = 0.0f;  // the map's centre, local metres
  float center_y = 10000.0f;
  float center_z = 0.0f;

  // The map box, window points, written by the window that draws the map.
  float map_box_l = 0.0f, map_box_b = 0.0f, map_box_r = 0.0f, map_box_t = 0.0f;
  float map_box_cx = 0.0f, map_box_cy = 0.0f, map_box_w = 0.0f, map_box_h = 0.0f;
  void set_box(float l, float b, float r, float t);

  std::vector<plot_2d_struct> plot_items;
  std::vector<rnum_2d_struct> rnum_items;

  // Draws the map into the box; x and z get the local metres under the mouse.
  void plot_2d_map(float* x, float* z);
};

extern pmap_class pmap;
