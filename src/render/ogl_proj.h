#pragma once
// How a texture is projected onto geometry in world space instead of being
// mapped by stored texture coordinates.

// The kinds of projection set_proj_tex programs.
enum project_type : int {
  proj_none = -1,        // texture-coordinate generation off
  proj_wave = 0,         // wave pattern drifting with the wave speed
  proj_grid_25m = 1,     // 25-metre grid anchored near the camera
  proj_cloud_shadow = 2, // cloud shadows, eye-linear
  proj_snow = 3,         // snow drifting with the wind
  proj_map_altitude = 4, // map altitude colouring
  proj_eye_distance = 5, // distance from the eye
  proj_far_water = 6,    // water stretched to the horizon
  proj_custom = 7        // from an ogl_proj_struct
};

// The parameters of a custom projection.
struct ogl_proj_struct {
  float size_s = 0.0f;  // metres per texture repeat along s
  float size_t = 0.0f;  // metres per texture repeat along t
  float normal_x = 0.0f;
  float normal_y = 0.0f;  // (0, 1, 0) projects straight down
  float normal_z = 0.0f;
  float heading = 0.0f;  // degrees about the vertical axis
  float offset_x = 0.0f;
  float offset_z = 0.0f;

  // Field by field as floats: a NaN never matches, 0 and -0 do.
  bool operator==(const ogl_proj_struct& o) const
  {
    return size_s == o.size_s && size_t == o.size_t && normal_x == o.normal_x && normal_y == o.normal_y &&
           normal_z == o.normal_z && heading == o.heading && offset_x == o.offset_x && offset_z == o.offset_z;
  }
};
static_assert(sizeof(ogl_proj_struct) == 8 * sizeof(float));
