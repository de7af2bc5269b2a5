#pragma once
// The view manager: which cockpit panel is in use and how the views follow
// the drawable.
// View types the least view manager sets: forward with the 2-D panel,
// forward with nothing, and the chase view behind the aircraft (one of the
// views from outside, 16 to 24).
inline constexpr int view_type_forward_panel = 0;
inline constexpr int view_type_forward_nothing = 12;
inline constexpr int view_type_chase = 23;

class zoom_class {
 public:
  // The cockpit array (0 to 9, 9 the 3-D cockpit's panel) in use.
  int return_cockpit_array() const { return cockpit_array_index; }
  // Adapts the views and cameras to a new drawable size.
  void reset_view_per_res_change();

  // Switches the view as the view command with this index does. Only the
  // command in force is kept so far.
  void poke_zoom(int cmnd_index, float value);
  // Places this frame's camera (view_x ... view_phi), then keeps the
  // aircraft's sounds up to date as heard from it.
  void update_per_frame();
  void place_camera();

  int cockpit_array_index = 0;
  int view_type = 0;        // 0 forward with panel, 12 to 24 the other views
  int view_cmnd_index = 0;  // the view command last applied
  int hold_angle = 0;       // the 3-D cockpit keeps its current look angle
  // Set once the pilot ejects, with the ejected pilot's position in the
  // local frame (metres), velocity (m/s) and heading, pitch and roll
  // (degrees); cleared when the view gives the pilot up.
  int ejected = 0;
  double eject_pos[3] = {};
  double eject_vel[3] = {};
  double eject_att[3] = {};
  int show_path = 0;        // "sim/cockpit/misc/show_path", 0 to 7
  // "sim/graphics/view/visibility_math_level": 0 off, 1 forces, 2 flow
  // field, 3 streamlines drawn over the user's aircraft.
  int visibility_math_level = 0;

  // The camera in the local frame, metres ("sim/graphics/view/view_x",
  // "view_y", "view_z"), and the point the per-frame update moves it to.
  double view_x = 0.0;
  double view_y = 0.0;
  double view_z = 0.0;
  // The camera's height above the ground and above sea level, metres.
  double view_agl_mtr = 0.0;
  double view_ele_mtr = 0.0;
  // At the camera, from the precipitation streaks for the windshield: the
  // cloud, precipitation, rain and snow ratios.
  float precip_rats[4] = {};
  // The sea-level temperature at the view as the weather leaves it
  // (degrees C; 15 on Earth, -60 on Mars).
  float sea_level_temp_c = 15.0f;
  double target_x = 0.0;
  double target_y = 0.0;
  double target_z = 0.0;
  // The camera's velocity, m/s: the views that fly freely move by it.
  double cam_vx = 0.0;
  double cam_vy = 0.0;
  double cam_vz = 0.0;
  // What the view commands ask for, which the view update eases towards:
  // distance (metres), heading and pitch (degrees) of the outside views,
  // heading and pitch of the 3-D cockpit view, and the zoom factor.
  double cmd_dist = 0.0;
  double cmd_psi = 0.0;
  double cmd_the = 0.0;
  double cmd_psi_3d = 0.0;
  double cmd_the_3d = 0.0;
  double cmd_zoom = 1.0;
  // The zoom factor in force (1 = none), which eases towards cmd_zoom.
  double zoom_factor = 1.0;
  // The pilot's eye point, metres ("sim/aircraft/view/acf_peX", "acf_peY",
  // "acf_peZ").
  double acf_peX = 0.0;
  double acf_peY = 0.0;
  double acf_peZ = 0.0;
  // The view direction in degrees; the view update keeps a second copy of
  // each that it eases from.
  double view_psi = 0.0;
  double view_the = 0.0;
  double view_psi_2 = 0.0;
  double view_the_2 = 0.0;
  double view_phi = 0.0;  // the view's roll, degrees
  // The view's direction relative to the aircraft, degrees, for the
  // cockpit drawn in the aircraft's own axes ("sim/graphics/view/cockpit_heading",
  // "cockpit_pitch", "cockpit_roll").
  double cockpit_heading = 0.0;
  double cockpit_pitch = 0.0;
  double cockpit_roll = 0.0;

  // Field of view and view offsets in degrees ("_FOVx", "_FOVy",
  // "_off_lat_deg", "_off_vrt_deg", "_off_phi_deg"); the offsets serve
  // wrap-around views over several computers and monitors on their side.
  double FOVx = 45.0;
  double FOVy = 33.75;
  double off_lat_deg = 0.0;
  double off_vrt_deg = 0.0;
  double off_phi_deg = 0.0;
  int cin_verite = 0;  // "_cin_verite": cinema-verite camera
  // The 2-D panel's vertical scroll in this view, panel pixels.
  float panel_scroll_y = 0.0f;
  // Its horizontal scroll, panel pixels, and the scroll modes
  // ("sim/graphics/misc/current_scroll_mode_x", "current_scroll_mode")
  // that the panel build resets.
  float panel_scroll_x = 0.0f;
  int current_scroll_mode_x = 0;
  int current_scroll_mode = 0;
};

extern zoom_class zoom;
