#pragma once
// The view manager: which cockpit panel is in use and how the views follow
// the drawable.
class zoom_class {
 public:
  // The cockpit array (0 to 9, 9 the 3-D cockpit's panel) in use.
  int return_cockpit_array() const { return cockpit_array_index; }
  // Adapts the views and cameras to a new drawable size.
  void reset_view_per_res_change();

  // Switches the view as the view command with this index does. Only the
  // command in force is kept so far.
  void poke_zoom(int cmnd_index, float value);

  int cockpit_array_index = 0;
  int view_type = 0;        // 0 forward with panel, 12 to 24 the other views
  int view_cmnd_index = 0;  // the view command last applied
  int show_path = 0;        // "sim/cockpit/misc/show_path", 0 to 7

  // The camera in the local frame, metres ("sim/graphics/view/view_x",
  // "view_y", "view_z"), and the point the per-frame update moves it to.
  double view_x = 0.0;
  double view_y = 0.0;
  double view_z = 0.0;
  double target_x = 0.0;
  double target_y = 0.0;
  double target_z = 0.0;
  // The view direction in degrees; the view update keeps a second copy of
  // each that it eases from.
  double view_psi = 0.0;
  double view_the = 0.0;
  double view_psi_2 = 0.0;
  double view_the_2 = 0.0;

  // Field of view and view offsets in degrees ("_FOVx", "_FOVy",
  // "_off_lat_deg", "_off_vrt_deg", "_off_phi_deg"); the offsets serve
  // wrap-around views over several computers and monitors on their side.
  double FOVx = 45.0;
  double FOVy = 33.75;
  double off_lat_deg = 0.0;
  double off_vrt_deg = 0.0;
  double off_phi_deg = 0.0;
  int cin_verite = 0;  // "_cin_verite": cinema-verite camera
};

extern zoom_class zoom;
