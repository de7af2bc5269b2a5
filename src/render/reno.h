#pragma once
// The rendering options: what the OpenGL probe found, the frame-rate lock,
// anti-aliasing and anisotropy, the field-of-view and projector set-up, and
// the scenery and effect switches the drawing code reads. The switches are
// published as "reno/" tunables (reno.cpp). Main thread.

class reno_class {
 public:
  float max_aniso = 1.0f;       // 1.0 unless anisotropic filtering exists
  int num_tex_units = 0;        // fixed-function texture units
  int num_tex_image_units = 0;  // texture image units of the shaders
  int num_tex_coords = 0;       // texture coordinate sets

  // As returned by glGetString; owned by the driver, not copied.
  const char* gl_vendor = nullptr;
  const char* gl_renderer = nullptr;
  const char* gl_version = nullptr;
  const char* gl_extensions = nullptr;

  int tex_res = 5;  // "_tex_res": texture resolution, 0 (minimal) to 5 (extreme)

  int use_vsync1 = 0;  // "_use_vsync1": lock to the monitor's refresh
  int use_vsync2 = 0;  // "_use_vsync2": lock to half of it

  int alias_req = 0;  // "_alias_req": the anti-aliasing level asked for, 0 to 4
  int alias_got = 0;  // the level the visual gave: 0 none, 1 to 4 for 2 to 16 samples

  int aniso_filter = 1;  // "_aniso_filter": 1, 2, 4, 8 or 16
  int diff_FOV = 0;      // "_diff_FOV": the vertical field of view is not proportional
  // "_master_view_setting": 0 panel view, 1 full-screen view without HUD,
  // 2 locked to the panel view.
  int master_view_setting = 0;

  // The scenery and effect switches, each published as "reno/<name>".
  int draw_for_05 = 0;
  float LOD_bias_rat = 1.0f;  // above 1 draws less scenery detail
  int draw_objs_06 = 0;
  int draw_vecs_03 = 0;
  int draw_detail_apt_03 = 0;
  int draw_cars_05 = 0;
  int draw_planet = 0;
  int draw_view_ind = 0;
  int draw_gload = 1;  // dim the view under G and hypoxia
  int comp_texes = 0;  // let the driver compress textures
  int sloped_runways = 0;
  int draw_reflect_water05 = 3;  // water reflection detail, 0 to 5
  int draw_volume_fog01 = 0;
  int draw_per_pix_liting = 0;
  int draw_HDR = 0;
  int draw_scattering = 0;
  int draw_water3d = 0;
  int draw_fft_water = 0;
  int use_bump_maps = 0;
  int use_detail_textures = 0;

  int proj_cyl = 0;   // "_proj_cyl": project onto a cylinder
  int proj_dome = 0;  // "_proj_dome": project onto a dome
  // Image corner offsets ("_bl_dx" and so on).
  float bl_dx = 0.0f, bl_dy = 0.0f, tl_dx = 0.0f, tl_dy = 0.0f;
  float br_dx = 0.0f, br_dy = 0.0f, tr_dx = 0.0f, tr_dy = 0.0f;
  // Projector bow and distance of the left, right, bottom and top edges.
  float bow_lft = 0.0f, bow_rgt = 0.0f, bow_bot = 0.0f, bow_top = 0.0f;
  float dis_lft = 0.0f, dis_rgt = 0.0f, dis_bot = 0.0f, dis_top = 0.0f;
  // Width of the fade to black at each corner, for blending projectors.
  float gradient_width_tl = 0.0f, gradient_width_bl = 0.0f;
  float gradient_width_tr = 0.0f, gradient_width_br = 0.0f;

  int render_count = 1;  // world renders per frame

  int rendering_res = 3;  // "sim/graphics/settings/rendering_res"
  // The views drawn side by side ("sim/graphics/view/dome_number_of_passes")
  // and each one's heading and pitch offset in degrees
  // ("sim/graphics/view/dome_offset_heading", "dome_offset_pitch").
  static constexpr int max_views = 8;
  int dome_number_of_passes = 1;
  float dome_offset_heading[max_views] = {};
  float dome_offset_pitch[max_views] = {};

  // The start-up values of the switches, from what the OpenGL probe found
  // (anisotropy 1 on a software renderer). Once, after the probe and before
  // the texture manager starts; the main preference file and its
  // "--pref:" overrides later overwrite the saved ones.
  void reno_init();
  // The rendering-options window, one frame of it (ren_options_window.cpp).
  void reno_wind();
};

inline reno_class reno;

// Whether the OpenGL renderer string names one of Mesa's software
// rasterisers (llvmpipe, softpipe, swrast).
bool reno_software_renderer(const char* renderer);
