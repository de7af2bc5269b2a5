#pragma once
// The graphics state of a tile's water surfaces. Its terrain-shader record
// is rebuilt at every world set-up from the pass and the water options (3-D
// water, reflective water, animated textures with or without the sun
// reflection); all water states of the system share the animation of the
// water texture frames, advanced once per time step.
#include "render/ren_graphstate.h"
#include "shaders/terrain_shader.h"

class REN_graphstate_water : public REN_graphstate {
 public:
  explicit REN_graphstate_water(int lit);
  REN_graphstate_water(const REN_graphstate_water&) = default;

  int get_type() const override { return ren_graphstate_water; }
  bool operator==(const REN_graphstate_water& other) const { return lit == other.lit; }
  // Equal lit only: all water of a layer shares it, whatever the record holds.
  bool matches(const REN_graphstate& other) const override;
  bool matches_base_(const TEX_obj* tex) const override;
  bool matches_base_(const TEX_obj*, const TEX_obj*) const override { return false; }
  std::unique_ptr<REN_graphstate> clone() const override;
  bool can_be_lit() const override { return false; }
  // The main world pass and the map views.
  bool wants_pass(rendering_pass pass) const override { return pass == 0 || pass == 2; }
  void dump() const override;
  REN_draw_func get_draw_func() const override;
  void setup_map_alt(int a, int b) override;
  void setup_map_untex() override;
  // lit plays no part; plain asks for the simple water.
  void setup_world(rendering_pass pass, int lit, int plain) override;
  void setup_reset() override;

  int lit;
  OGL_terrain_shader shader;

  // Shared by all water states: the running time of the last animation
  // step, the phase (0 to 1, one sequence every two seconds) and the slot
  // of the frame shown.
  static float o_time;
  static float phase;
  static int water_tex_ref;
};

// First slot of the animated water frames: seven sets of 16 frames, rougher
// water in higher sets.
inline constexpr int water_frames_first_slot = 137;
inline constexpr int water_slot_3d = 1020;

// The sky's water colour of the frame; the sky colours code sets it.
extern float water_rgb[3];
