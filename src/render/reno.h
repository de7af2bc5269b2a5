#pragma once
// The rendering options: what the OpenGL probe found and the swap-interval
// preferences. Only the fields the OpenGL layer uses so far.

class reno_class {
 public:
  // As returned by glGetString; owned by the driver, not copied.
  const char* gl_vendor = nullptr;
  const char* gl_renderer = nullptr;
  const char* gl_version = nullptr;
  const char* gl_extensions = nullptr;

  float max_aniso = 1.0f;       // 1.0 unless anisotropic filtering exists
  int num_tex_units = 0;        // fixed-function texture units
  int num_tex_image_units = 0;  // texture image units of the shaders
  int num_tex_coords = 0;       // texture coordinate sets

  int use_vsync1 = 0;  // "_use_vsync1"
  int use_vsync2 = 0;  // "_use_vsync2"

  int alias_req = 0;  // "_alias_req": the anti-aliasing level asked for
  int alias_got = 0;  // the level the visual gave: 0 none, 1 to 4 for 2 to 16 samples

  int rendering_res = 3;  // "sim/graphics/settings/rendering_res"

  int tex_res = 5;       // "_tex_res": texture resolution, 0 (1/32) to 5 (full)
  int aniso_filter = 1;  // "_aniso_filter": the anisotropy textures ask for
  int comp_texes = 0;    // "reno/comp_texes": let the driver compress textures
  int draw_gload = 1;    // "reno/draw_gload": dim the view under G and hypoxia

  int diff_FOV = 0;   // "_diff_FOV": the vertical field of view is not proportional
  int proj_cyl = 0;   // "_proj_cyl": project onto a cylinder
  int proj_dome = 0;  // "_proj_dome": project onto a dome
  // Projector bow and distortion of the left, right, bottom and top edges.
  float bow_lft = 0.0f, bow_rgt = 0.0f, bow_bot = 0.0f, bow_top = 0.0f;
  float dis_lft = 0.0f, dis_rgt = 0.0f, dis_bot = 0.0f, dis_top = 0.0f;
  // Width of the fade to black at each corner, for blending projectors.
  float gradient_width_tl = 0.0f, gradient_width_bl = 0.0f;
  float gradient_width_tr = 0.0f, gradient_width_br = 0.0f;
  // Image corner offsets.
  float bl_dx = 0.0f, tl_dx = 0.0f, br_dx = 0.0f, tr_dx = 0.0f;
  float bl_dy = 0.0f, tl_dy = 0.0f, br_dy = 0.0f, tr_dy = 0.0f;
  // The views drawn side by side ("sim/graphics/view/dome_number_of_passes")
  // and each one's heading and pitch offset in degrees
  // ("sim/graphics/view/dome_offset_heading", "dome_offset_pitch").
  static constexpr int max_views = 8;
  int dome_number_of_passes = 1;
  float dome_offset_heading[max_views] = {};
  float dome_offset_pitch[max_views] = {};
  int draw_reflect_water05 = 3;  // "reno/draw_reflect_water05": water reflection detail, 0 to 5
  float LOD_bias_rat = 1.0f;      // "reno/LOD_bias_rat": above 1 draws less scenery detail
  // 0 panel view, 1 full-screen view without HUD, 2 locked to the panel view.
  int master_view_setting = 0;

  // Settles the options the probe's findings decide; nothing depends on
  // them yet.
  void reno_init() {}
};

inline reno_class reno;
