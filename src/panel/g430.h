#pragma once
// The 430-class GPS/NAV/COM unit: per-unit state and what its pages derive
// from the aircraft each frame. update_g430 itself is declared with the
// other heads in radio_heads.h.

inline constexpr int g430_units = 2;

// Chapters (main_mode).
enum g430_chapter : int {
  g430_msg = 0,
  g430_proc = 1,
  g430_direct = 2,
  g430_nav = 3,
  g430_waypoint = 4,
  g430_nearest = 5,
};

// Unit 1's command indices; unit 2's are 18 higher.
enum g430_key : int {
  g430_key_zoom_in = 737,
  g430_key_zoom_out,
  g430_key_nav_com_tog,
  g430_key_cdi,
  g430_key_obs,
  g430_key_msg,
  g430_key_fpl,
  g430_key_proc,
  g430_key_direct,
  g430_key_menu,
  g430_key_clr,
  g430_key_ent,
  g430_key_com_ff,
  g430_key_nav_ff,
  g430_key_chapter_up,
  g430_key_chapter_dn,
  g430_key_page_up,
  g430_key_page_dn,
};

struct g430_unit_state {
  int main_mode = g430_nav;
  int page = 1;
  int g_zoom = 3;   // map range step, 0 to 5
  int clutter = 2;  // map declutter level, 0 to 2
  float off_time = -999.0f;  // running time last seen unpowered
  float back_time = 0.0f;    // running time the knob selection falls back to COM
  int scroll_chr = 0;        // direct-to cursor, 0 to 4
};

// Lives for the whole run; not reset with the aircraft.
extern g430_unit_state g430_state[g430_units];

// The map range of each step, nautical miles.
inline constexpr float g430_ranges_nm[6] = {1, 2, 5, 10, 20, 50};

// What the navigation pages show, derived each powered frame.
struct g430_derived {
  float ground_speed_kt = 0;
  float track_deg = 0;      // magnetic track blended in from the heading above 1 kt
  float time_min = 0;       // to the destination
  float required_vs_fpm = 0;  // to 1000 ft above plan entry 1, 0 to 9900
  float distance_nm = 0, bearing_deg = 0, deviation_dots = 0;
  float altitude_ft = 0;
};
g430_derived g430_derive(int unit);

// The direct-to chapter's knob: +-1 moves the cursor, +-2 steps the
// character under it and looks the identifier up at once.
void g430_direct_knob(int unit, int value);
// The direct-to key: the unit's plan becomes one open entry to spell.
void g430_direct_reset(int unit);

// The plan the unit's GPS receiver follows and its destination entry, both
// within range.
int g430_followed_plan(int unit);
int g430_dest_entry(int plan);

// Drawing of the chapter pages; the moving map; map symbols.
void g430_draw_nav_page(int unit, int page, const g430_derived& d);
void g430_draw_waypoint_page(int unit, int page);
void g430_draw_nearest_page(int page);
void g430_draw_map(int unit);
void g_nav(int kind, int index, float lat, float lon, float half_w, float half_h, float range, float scale,
           float rotation);

// The nearest item of a page's kind: 0 airports, 1 fixes, 2 NDBs, 3 VORs.
struct g430_nearest_item {
  bool found = false;
  float lat = 0, lon = 0;
  const char* id = "";
  const char* name = "";
};
g430_nearest_item g430_find_nearest(int kind);
