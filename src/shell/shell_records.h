#pragma once
#include <string>
// The shell's plain settings and state records. Only fields that have a
// name outside the code (a data reference or a preference key) or a start
// value live here; the subsystems that use further fields add them.

struct obj_mod_struct;

inline constexpr int path_buffer_size = 500;
inline constexpr int num_cockpit_arrays = 10;

// Interface and joystick state.
struct mnw_record {
  int cockpit_dx[num_cockpit_arrays] = {};  // panel image widths, with cockpit_array
  int cockpit_dy[num_cockpit_arrays] = {};  // panel image heights
  float mouse_x = 0.0f;                     // interface units, y upward
  float mouse_y = 0.0f;
  int click_3d_x_pixels = 0;  // "sim/graphics/view/click_3d_x_pixels"
  int click_3d_y_pixels = 0;  // "sim/graphics/view/click_3d_y_pixels"
  float click_x = 0.0f;       // where a menu-opening press was
  float click_y = 0.0f;
  int mouse_went_down = 0;  // cleared every frame
  int mouse_went_up = 0;    // cleared every frame
  int mouse_is_down = 0;
  int wheel_count = 0;  // +1 up, -1 down, zeroed by the widgets that use it
  int mouse_button2 = 0;
  int key_went_down = 0;  // cleared every frame
  float mouse_move_time = 0.0f;
  float click_time = 0.0f;  // real time of the latest press
  // Derived from the press and release each frame by xtim_update.
  int mouse_held_quarter = 0;   // held over a quarter second
  int mouse_held_second = 0;    // held over a second
  int mouse_double_click = 0;   // pressed within a quarter second of the previous press
  int mouse_quick_release = 0;  // released within a quarter second of the press
  int key_is_down = 0;
  int has_joystick = 0;  // "sim/joystick/has_joystick"
  int has_joy_yaw = 0;   // the joystick read saw a yaw axis move (hdng.seen_moving)

  // Per axis: driven by a certified device ("sim/joystick/has_certified_*"),
  // and whether the preferences were saved with it ("saved_with_*").
  struct axis_flags {
    int hw_present = 0;   // a console link delivers this control
    int seen_moving = 0;  // a joystick axis of this control moved
    int has_certified = 0;
    int saved_with = 0;
  };
  axis_flags roll, ptch, hdng, brakes, throt, prop, mixt;

  int language = 0;     // "_lang", "sim/operation/prefs/misc/language"
  int cursor_kind = 0;  // this frame's pointer shape, 0 the arrow; cleared every frame
  int keylist_up = 1;   // "_keylist_up"
  int debug_network = 0;    // "sim/operation/misc/debug_network"
  int dump_timer_data = 0;  // frame stage timing to Log.txt
  int map_selection = -1;   // the map window's selected entry, -1 none
  int prefs_found = 0;      // "_prefs_found"
  // 0 while no replay mode is in force, else the index of the replay
  // command that set it.
  int replay_state = 0;
  int chat_typing = 0;  // 1 while the user types a network text message
  // The aircraft slot the user places by clicking the map, -1 for none.
  int map_place_slot = -1;
  // Set by a rendering-setting change that needs the scenery loaded anew;
  // acted on when the rendering-options window is left.
  int reload_scenery = 0;
};

// Render state and statistics.
struct ren_record {
  float airport_light_level = 1.0f;  // "sim/graphics/scenery/airport_light_level"
  int tris_this_frame = 0;
  int tris_last_frame = 0;
  int override_groundplane = 0;  // "sim/operation/override/override_groundplane"
  int over_g = 0;                // "sim/flightmodel/failures/over_g"
  int over_vne = 0;
  int over_vfe = 0;
  int over_vle = 0;
  float plugin_ground_center[3] = {};          // "sim/flightmodel/ground/plugin_ground_center"
  float plugin_ground_slope_normal[3] = {};    // ".../plugin_ground_slope_normal"
  float plugin_ground_terrain_velocity[3] = {};  // ".../plugin_ground_terrain_velocity"
  int glider_tow_linked = 0;  // the glider hangs on the tow line
  int winch_linked = 0;       // the glider hangs on the winch cable
  // Launch and recovery of the user's aircraft. A tow or winch launch is
  // armed by its special start and under way (the *_linked flags) once the
  // parking brake is released.
  int glider_tow_armed = 0;
  int winch_armed = 0;
  float tow_line_force = 0.0f;    // line tension, N
  float tow_line_dir[3] = {};     // own hook to far end, local metres
  float winch_line_len = 950.0f;  // winch line still out, m
  int arresting_engaged = 0;      // caught by the arresting wire
  float arresting_decel = 0.0f;   // the wire's deceleration, m/s2
  int cat_attached = 0;           // waiting on the catapult
  int cat_launching = 0;          // the catapult stroke is under way
  int carrier_ops = 0;            // the flight started on or near a ship
  // The slung load of the user's aircraft: the rope's hook point (written
  // at the end of each step), the load's position and velocity (local
  // frame) and the rope's length at the previous step.
  float slung_hook_xyz[3] = {};
  float slung_load_xyz[3] = {};
  float slung_load_vxyz[3] = {};
  float slung_len_was = 0.0f;
  // The shared airport objects the airport scenery places, loaded once at
  // start-up with a reference each; null when no package had one.
  obj_mod_struct* beacon_airport_big = nullptr;
  obj_mod_struct* beacon_airport = nullptr;
  obj_mod_struct* beacon_mil = nullptr;
  obj_mod_struct* beacon_heliport = nullptr;
  obj_mod_struct* beacon_seaport = nullptr;
  obj_mod_struct* buoy = nullptr;
  obj_mod_struct* windsock = nullptr;
  obj_mod_struct* windsock_lit = nullptr;
  // The texture slot projected as cloud shadow; 0 for none.
  int cloud_shadow_tex = 0;
  // The user's landing light lights the scene in this world pass.
  int landing_light_on = 0;
  // Heading of the horizon water texture, radians.
  float water_angle = 0.0f;
};

// Settings kept in the main preference file, under the keys given.
struct stg_record {
  stg_record();

  char rel_path_x15[path_buffer_size];           // "_rel_path_x15"
  char rel_rel_path_nasa747[path_buffer_size];   // "_rel_rel_path_nasa747"
  char rel_path_shuttle[path_buffer_size];       // "_rel_path_shuttle"
  char rel_path_tow[path_buffer_size];           // "_rel_path_tow"
  char rel_path_ref_air[path_buffer_size];       // "_rel_path_ref_air"
  char rel_path_ref_navy[path_buffer_size];      // "_rel_path_ref_navy"
  char rel_path_carry[path_buffer_size];         // "_rel_path_carry"
  char rel_path_sit_1[path_buffer_size];         // "_rel_path_sit_1"
  char rel_path_sit_2[path_buffer_size];         // "_rel_path_sit_2"
  char rel_path_sit_3[path_buffer_size];         // "_rel_path_sit_3"

  float ref_v_ktas = 250.0f;     // "_ref_v_ktas"
  float ref_psi_true = 0.0f;     // "_ref_psi_true"
  float ref_alt_ft = 25000.0f;   // "_ref_alt_ft"
  float car_v_ktas = 250.0f;     // "_car_v_ktas"
  float car_psi_true = 0.0f;     // "_car_psi_true"
  float car_alt_ft = 45000.0f;   // "_car_alt_ft"
  float for_v_ktas = 0.0f;
  float for_psi_true = 0.0f;     // "_for_psi_true"
  float for_alt_ft = 10000.0f;   // "_for_alt_ft"
  float for_v_rat = 1.0f;        // "_for_v_rat"

  // Where the version list is fetched from ("_update_host", or the option
  // "--update_host=" for one run). Empty, the default, means no update
  // check: a start never looks a name up outside the machine unasked.
  std::string update_host;

  int num_acf = 4;               // "_num_acf"
  int save_acf_sel = 0;          // "_save_acf_sel"
  int skill_level = 0;           // "_skill_level"
  int start_running = 1;         // "_start_running"
  int start_onramp = 0;          // "_start_onramp"
  int save_preferences = 1;      // "_save_preferences": 0 writes no preference files
  int reset_on_crash = 1;        // "_reset_on_crash"
  int warn_text = 1;             // "_warn_text"
  int warn_frame = 0;            // "_warn_frame"
  int warn_scene = 1;            // "_warn_scene"
  int warn_oV = 0;               // "_warn_oV"
  int warn_oG = 0;               // "_warn_oG"
  int warn_oVfe = 0;             // "_warn_oVfe"
  int warn_oVle = 0;             // "_warn_oVle"
  int fms_per_frame = 1;         // "_fms_per_frame"
  int metric_temp = 0;           // "_metric_temp"
  int metric_press = 0;          // "_metric_press"
  int thermo_metric_units = 0;   // "_thermo_metric_units"
  int shut_down_tailwind_ils = 0;  // "_shut_down_tailwind_ils"
  int stab_ptch_test = 0;        // "sim/flightmodel/misc/stab_ptch_test"
  int stab_hdng_test = 0;        // "sim/flightmodel/misc/stab_hdng_test"
  int show_hotspots = 0;         // "_show_hotspots"
  int show_descrips = 0;         // "_show_descrips"
  int ai_flies_aircraft = 0;     // "sim/operation/prefs/ai_flies_aircraft"
  int auto_view_change = 0;      // the view changes by itself now and then
  float test_float = 0.0f;       // "sim/test/test_float"
  int test_data_ref = 0;         // the data-reference test switch

  int current_apt = 0;     // index into the airport table
  int shown_apt = 0;       // the airport the airport window or map panel shows
  int navaids_edited = 0;  // set by the map window, read at shut-down
  int fixes_edited = 0;
};

// State that plug-ins read and override.
struct plg_record {
  int disable_cockpit_object = 0;     // "sim/operation/override/disable_cockpit_object"
  int disable_twosided_fuselage = 0;  // "sim/operation/override/disable_twosided_fuselage"
  int override_fms_advance = 0;       // "sim/operation/override/override_fms_advance"
  int surface_texture_type = 0;       // "sim/flightmodel/ground/surface_texture_type"
  float draw_object_x = 0.0f;         // "sim/graphics/animation/draw_object_x"
  float draw_object_y = 0.0f;
  float draw_object_z = 0.0f;
  float draw_object_psi = 0.0f;
  float draw_light_level = 0.0f;      // "sim/graphics/animation/draw_light_level"
  float draw_object_phase = 0.0f;     // animation phase of the placed object being drawn, seconds
  float click_3d_x = 0.0f;            // "sim/graphics/view/click_3d_x"
  float click_3d_y = 0.0f;
  int panel_render_type = 0;          // "sim/graphics/view/panel_render_type"
  int world_render_type = 0;          // "sim/graphics/view/world_render_type"
  float local_map_l = 0.0f;           // "sim/graphics/view/local_map_l"
  float local_map_b = 0.0f;
  float local_map_r = 0.0f;
  float local_map_t = 0.0f;
  // The profile strip's scales: points per metre across and up, and 1.
  float local_map_s = 0.0f;
  float local_map_v = 0.0f;
  float local_map_unit = 0.0f;
  // Running time until which the flight model leaves the velocity a
  // plug-in wrote alone (no ground lock); -999 after a new flight.
  float vel_hold_off_time = -999.0f;
  // The light whose data reference is being read and the viewer, both in
  // the drawn object's own axes; set by the light drawing before each read.
  float light_pos[3] = {};
  float viewer_pos[3] = {};
};

// The magnetic variation at the user's aircraft, degrees
// ("sim/flightmodel/position/magnetic_variation").
class magv_class {
 public:
  ~magv_class() { value = 0.0f; }
  float value = 0.0f;
  // The great-circle course (magnetic by the present variation, 0 to 360)
  // and distance (nautical miles) from point 1 to point 2; degrees, the
  // elevations are not used.
  void find_dis_crs_mag(double lat1, double lon1, double elev1, double lat2, double lon2, double elev2, float* crs,
                        float* dis) const;
};
