#pragma once
// What all of the aircraft drawing shares: the view kinds, the draw
// flags, the part numbering, the aircraft's shader state and the interior
// light switch. Main thread only.
#include "shaders/terrain_shader.h"
#include "utl/stats.h"

// The view kinds an aircraft is drawn under; the aircraft file's per-view
// switches have one entry for each.
inline constexpr int view_2d_panel = 0;
inline constexpr int view_3d_cockpit = 1;
inline constexpr int view_no_panel = 2;
inline constexpr int view_2d_side = 3;
inline constexpr int view_external = 4;

// Draw flags of veh_class::plot_plane_3D.
inline constexpr int draw_solid = 1;
inline constexpr int draw_transparent = 2;
inline constexpr int draw_lights = 4;
inline constexpr int draw_lights_spill = 8;
inline constexpr int draw_overlay_shadow = 16;
inline constexpr int draw_wireframe = 32;
inline constexpr int draw_dim = 64;
inline constexpr int draw_no_transform = 128;

// The part numbering shared with the design.
inline constexpr int part_first_wing = 8;
inline constexpr int part_last_wing = 55;
inline constexpr int part_fuselage = 56;
inline constexpr int part_first_nacelle = 77;
inline constexpr int part_last_nacelle = 84;
inline constexpr int part_first_gear = 85;
inline constexpr int part_last = 94;

// Rendering passes that change what is drawn.
inline constexpr int pass_water_reflection = 1;
inline constexpr int pass_shadow_map = 3;
inline constexpr int pass_own_shadow = 4;
inline bool is_shadow_pass(int pass) { return pass == pass_shadow_map || pass == pass_own_shadow; }

// Texture slots the aircraft build fills for the user's aircraft.
inline constexpr int tex_slot_chute = 839;
inline constexpr int tex_slot_prop_disc = 840;
inline constexpr int tex_slot_flame_fast = 841;
inline constexpr int tex_slot_flame_slow = 842;
inline constexpr int tex_slot_flame_liquid = 843;
inline constexpr int tex_slot_flame_solid = 844;

// The colour slot the airframe is drawn in (white by default).
inline constexpr int colr_airframe = 61;

extern OGL_terrain_shader zav_shader;      // being filled
extern OGL_terrain_shader zav_shader_opt;  // as simplified and applied
extern OGL_terrain_shader_slots zav_shader_slots;
// Whether the airframe draws with a texture: without one the parts take the
// current colour.
extern bool zav_textured;

extern bool is_3d_lites_on;
extern int num_3d_lites;

extern UTL_stat zav_plots;  // "planes/plot_per_frame"
extern UTL_stat zav_objs;   // "object/zav_obj_count"
extern UTL_stat rheo_size_rat;
extern UTL_stat rheo_rgb_rat;
extern UTL_stat constant_atten;
extern UTL_stat atten1_final;
extern UTL_stat atten2_final;
extern UTL_stat atten3_final;
extern UTL_stat g_lan_lite_scale;

class OBJ_create;

// Sends a texture coordinate to the base-texture unit, and to the lit
// unit when a lit texture is bound; to a recording builder instead.
void zav_multi_stv(OBJ_create* builder, const float st[2]);
void zav_multi_st(OBJ_create* builder, float s, float t);

// Draws objects, which are in metres, in aircraft units of k per metre
// while it lives: the modelview scaled, normals kept unit; nothing at 1.
class object_units_scope {
 public:
  explicit object_units_scope(float k);
  ~object_units_scope();
  object_units_scope(const object_units_scope&) = delete;
  object_units_scope& operator=(const object_units_scope&) = delete;

 private:
  bool scaled_;
};

// The builder a draw goes through: the one given, or one that hands every
// call straight to OpenGL.
OBJ_create& acdraw_builder(OBJ_create* builder);

// Switches the interior 3-D lights on or off when that changes anything.
void set_3d_lites(bool on);

// While set, the airframe draws as a plain silhouette in the current colour
// (the ground shadow): no textures are bound and no colour is set.
extern bool zav_silhouette;
// The ground shadow's opacity from the sun's light: 0 when it casts none.
float overlay_shadow_opacity();
