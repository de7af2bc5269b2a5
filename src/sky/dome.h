#pragma once
// The sky background of a pass, the stars, the moon, and the sun and moon
// glare. All state lives in function-local statics.

class dome_class {
 public:
  // The sky of the pass, with the modelview holding the camera rotation
  // only; then glare group 0. x, y, z, heading, pitch, roll: the camera
  // (metres, degrees).
  void dome_plot1(int pass, float x, float y, float z, float heading, float pitch, float roll);
  // The stars, the moon and glare group 1, right after dome_plot1.
  void dome_plot2(int pass, float x, float y, float z, float heading, float pitch, float roll);
  // The dip of the visible horizon below the horizontal, 0 to 45 degrees.
  static float dome_the_to_horiz();

  // The glare elements of group `mode` (0, 1 or 2) for the camera.
  static void plot_2d_glares_internal(int pass, float x, float y, float z, float heading, float pitch, float roll,
                                      int mode);
  // Group 2, from the blended 3-D stage; the main pass also measures how
  // much of the sun and moon is visible.
  static void plot_2d_glares(int pass, float x, float y, float z, float heading, float pitch, float roll);
};

extern dome_class dome;

// The camera's orientation relative to the true local horizon at the point
// (x, y, z) of the local frame: the point's latitude and the view's heading
// (0 to 360), pitch and roll (-180 to 180), degrees.
void calc_reffd_view_angle(float x, float y, float z, float heading, float pitch, float roll, float& latitude,
                           float& heading_out, float& pitch_out, float& roll_out);

// Sky objects turn green while night vision is on.
void sky_night_colour(float rgb[3]);

// The number of stars of each magnitude class the star table gave, for
// tests and the developer console; -1 before a table loaded.
int dome_star_count(int magnitude_class);
