#pragma once
// The graphics state of everything drawn with the terrain shader: tile
// terrain with its definitions, draped polygons, beaches, roads, power
// lines, painted lines, facades, forests, pavement, snow, signs and the
// planet. A set_for_ operation fills it from the kind's definition; its
// equality decides which scenery shares a draw layer; its set-ups hand an
// adjusted copy to the terrain shader, or program the map views.
// set_for_ operations and equality touch no GL and run on any thread; the
// set-ups run on the main thread.
#include <cstdint>
#include <memory>

#include "render/ren_graphstate.h"
#include "render/ren_terrain_def.h"
#include "shaders/terrain_shader.h"

class OGL_vertex_stream;
struct REN_multi_shader;

// Numbered textures of the texture manager these states use.
inline constexpr int ren_slot_border_substitute = 2;
inline constexpr int ren_slot_pavement_second = 250;
inline constexpr int ren_slot_map_untex = 1043;
inline constexpr int ren_slot_map_untex_pavement = 1045;
inline constexpr int ren_slot_map_alt = 1046;
inline constexpr int ren_slot_map_alt_pavement = 1048;

class REN_graphstate_terrain : public REN_graphstate {
 public:
  REN_graphstate_terrain();

  void set_for_terrain(TEX_obj* base, TEX_obj* lit, TEX_obj* border, int offset);
  void set_for_std_shader(const OGL_std_shader& s, int offset);
  void set_for_multi_shader(const REN_multi_shader& m, int offset);
  // layer 0 the terrain itself, 1 its border overlay.
  void set_for_terrain_def(const terrain_info_struct& t, int layer);
  void set_for_planet(TEX_obj* base);
  void set_for_forest(TEX_obj* trees, int forest_flag, OGL_vertex_stream* stream);
  void set_for_snow(TEX_obj* snow);
  void set_for_powerlines(TEX_obj* wire, TEX_obj* lit);
  void set_for_signs(TEX_obj* face, TEX_obj* lit);
  void set_for_draped_pavement(TEX_obj* base, TEX_obj* second, TEX_obj* lit, TEX_obj* normal,
                               const OGL_std_shader* s);
  void add_bump_map(TEX_obj* normal);

  bool operator==(const REN_graphstate_terrain& o) const;

  int get_type() const override { return ren_graphstate_terrain; }
  bool matches(const REN_graphstate& other) const override;
  bool matches_base_(const TEX_obj* tex) const override { return tex == shader.base_tex; }
  bool matches_base_(const TEX_obj* tex, const TEX_obj* second) const override
  {
    return tex == shader.base_tex && second == shader.comp_tex;
  }
  std::unique_ptr<REN_graphstate> clone() const override;
  bool can_be_lit() const override { return shader.nite_tex != nullptr; }
  bool wants_pass(rendering_pass pass) const override;
  void dump() const override;
  REN_draw_func get_draw_func() const override;
  void setup_map_alt(int a, int b) override;
  void setup_map_untex() override;
  void setup_world(rendering_pass pass, int lit, int plain) override;
  void setup_reset() override;

  int32_t pavement = 0;
  int32_t planet = 0;
  int32_t forest = 0;  // nonzero: trees, drawn with the tree program
  OGL_vertex_stream* tree_stream = nullptr;  // not owned
  OGL_terrain_shader shader;

 private:
  // What every set_for_ but add_bump_map resets.
  void common(int is_pavement, int is_planet);
  // Blending, alpha test, alpha treatment, sides and polygon offset.
  void surface(int blend, float cutoff, int alpha_mode, int two_sided, int offset);
  // Clears the texture fields a plain set-up does not name.
  void plain_textures(TEX_obj* base, TEX_obj* lit);
};

// Draws a display list of geometry mode 2; dynamic terrain is switched off,
// so it draws the list once as xdl_draw does.
void draw_tess_multi(xdl* list, float fade);
