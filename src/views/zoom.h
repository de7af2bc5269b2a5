#pragma once
// The view system: which of the 25 views is in use, the targets that keys,
// joystick and plug-ins move with their smoothed current values, and the
// camera that every frame places from them.

// The 25 view modes; view_keep asks manage_zoom for the mode without
// changing it.
enum view_mode : int {
  view_keep = -1,
  view_forward_with_panel = 0,
  view_left_45 = 1,
  view_right_45 = 2,
  view_left_90 = 3,
  view_right_90 = 4,
  view_left_135 = 5,
  view_right_135 = 6,
  view_back = 7,
  view_up_left = 8,
  view_up_right = 9,
  view_straight_down = 10,
  view_straight_up = 11,
  view_forward_with_hud = 12,
  view_forward_with_nothing = 13,
  view_3d_cockpit_cmnd_look = 14,
  view_3d_cockpit_mouse_look = 15,
  view_ridealong = 16,
  view_chase = 17,
  view_circle = 18,
  view_still_spot = 19,
  view_linear_spot = 20,
  view_tower = 21,
  view_runway = 22,
  view_track_weapon = 23,
  view_free_camera = 24,
};
inline constexpr int view_mode_count = 25;

// Stores the mode unless it is view_keep; returns the mode in force.
int manage_zoom(int mode);
inline bool view_is_external(int mode) { return mode >= view_ridealong && mode <= view_free_camera; }
inline bool view_is_3d_cockpit(int mode)
{
  return mode == view_3d_cockpit_cmnd_look || mode == view_3d_cockpit_mouse_look;
}

// Composes three heading-pitch-roll rotations, a innermost and c
// outermost, into one set of Euler angles (degrees).
void back_euler_with_eulers(double psi_a, double psi_b, double psi_c, double* psi_out, double the_a, double the_b,
                            double the_c, double* the_out, double phi_a, double phi_b, double phi_c,
                            double* phi_out);

class zoom_class {
 public:
  // Switches the mode (view_keep keeps it) and resets head, orbit, zoom
  // and panel position.
  int set_view_type(int mode);
  // One view or movement command; held is 1 on every frame the command
  // stays down after its press.
  int poke_zoom(int code, int held);
  // Places this frame's camera.
  void update_per_frame();
  void reset_view_per_acf_load();
  void reset_view_per_res_change();
  // A plug-in turns the pilot's head: switches to the 3-D cockpit first.
  void poke_3d_the_for_plugin(double the);
  void poke_3d_psi_for_plugin(double psi);
  // The panel image (0 to 9) of the current view.
  int return_cockpit_array() const;
  int return_cockpit_array_2d() const;
  int return_cockpit_array_3d() const;

  // The mode in force; manage_zoom is its one writer.
  int view_type = 0;
  int view_cmnd_index = 0;  // the view command last applied
  // Set by the 3-D cockpit loader when the cockpit object draws with its
  // own panel texture (9) or the lit panel (8); 0 leaves it to the mode.
  int cockpit_array_index = 0;

  // At the camera, from the precipitation streaks: the cloud,
  // precipitation, rain and snow ratios.
  float cam_wxr_rats[4] = {};
  // The sea-level temperature at the camera as the weather leaves it
  // (degrees C; 15 on Earth, -60 on Mars).
  float sea_level_temp_c = 15.0f;
  int wpn_to_watch = -1;
  int hold_angle = 0;  // the 3-D cockpit keeps its current look angle
  int cin_verite = 0;  // "_cin_verite": camera shake
  int show_path = 0;   // "sim/cockpit/misc/show_path", 0 to 7
  // "sim/graphics/view/visibility_math_level": 0 off, 1 forces, 2 flow
  // field, 3 streamlines drawn over the user's aircraft.
  int visibility_math_level = 0;

  // Field of view and view offsets in degrees ("_FOVx", "_FOVy",
  // "_off_lat_deg", "_off_vrt_deg", "_off_phi_deg"); the offsets serve
  // wrap-around views over several computers and monitors on their side.
  double FOVx = 45.0;
  double FOVy = 33.75;
  double off_vrt_deg = 0.0;
  double off_lat_deg = 0.0;
  double off_phi_deg = 0.0;

  // Targets and their smoothed current values: orbit around the watched
  // object, head angles, magnification and eye point (aircraft frame).
  double orb_psi = 0.0, orb_psi_now = 0.0;
  double orb_the = 0.0, orb_the_now = 0.0;
  double orb_dis = 0.0, orb_dis_now = 0.0;
  double head_psi = 0.0, head_psi_now = 0.0;
  double head_phi_joy = 0.0;
  double head_the = 0.0, head_the_now = 0.0;
  double zoom_rat = 1.0, zoom_rat_now = 1.0;
  double eye_x = 0.0, eye_x_now = 0.0;
  double spot_x = 0.0, spot_vx = 0.0;  // fixed camera spot (local) and its velocity
  double eye_y = 0.0, eye_y_now = 0.0;
  double spot_y = 0.0, spot_vy = 0.0;
  double eye_z = 0.0, eye_z_now = 0.0;
  double spot_z = 0.0, spot_vz = 0.0;
  // The look direction relative to the watched object.
  double cock_psi = 0.0, cock_the = 0.0, cock_phi = 0.0;
  // The camera: attitude, local position and geographic position.
  double cam_psi = 0.0, cam_x = 0.0, cam_lon = 0.0;
  double cam_the = 0.0, cam_y = 0.0, cam_lat = 0.0;
  double cam_phi = 0.0, cam_z = 0.0, cam_ele = 0.0;
  double cam_agl = 0.0;

  // Set once the pilot ejects, with the seat's position in the local frame
  // (metres), velocity (m/s) and heading, pitch and roll (degrees).
  int eject_on = 0;
  double eject_pos[3] = {};
  double eject_vel[3] = {};
  double eject_att[3] = {};

  // 2-D panel position steps (0 to 2, 1 the default) and the scroll they
  // lead to, panel pixels; the panel build resets the scroll modes
  // ("sim/graphics/misc/current_scroll_mode_x", "current_scroll_mode").
  int pan_ix = 1, pan_iy = 1;
  float pan_x = 0.0f;
  float pan_y = 0.0f;
  int current_scroll_mode_x = 0;
  int current_scroll_mode = 0;
};

extern zoom_class zoom;
