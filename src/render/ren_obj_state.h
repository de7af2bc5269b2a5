#pragma once
// The graphics state of layers of placed 3-D objects and cars: the object
// library sets up the terrain shader from the object's textures, blend and
// specular. Layers share a state when their objects draw alike, even when
// the objects are different files.
#include "render/ren_graphstate.h"

struct obj_mod_struct;

class REN_graphstate_object : public REN_graphstate {
 public:
  explicit REN_graphstate_object(obj_mod_struct* mod);
  REN_graphstate_object(const REN_graphstate_object&) = default;
  REN_graphstate_object& operator=(const REN_graphstate_object&) = default;

  int get_type() const override { return ren_graphstate_object; }
  // Same day, lit and normal textures, specular level, blend cut-off and
  // blend mode (a NaN is unequal).
  bool operator==(const REN_graphstate_object& other) const;
  bool matches(const REN_graphstate& other) const override;
  bool matches_base_(const TEX_obj*) const override { return false; }
  bool matches_base_(const TEX_obj*, const TEX_obj*) const override { return false; }
  std::unique_ptr<REN_graphstate> clone() const override;
  bool can_be_lit() const override { return true; }
  // Every pass but the deferred light volumes.
  bool wants_pass(rendering_pass pass) const override { return pass != 5; }
  void dump() const override;
  REN_draw_func get_draw_func() const override;
  void setup_map_alt(int a, int b) override;
  void setup_map_untex() override;
  void setup_world(rendering_pass pass, int lit, int plain) override;
  void setup_reset() override;

  obj_mod_struct* mod;  // not owned: the object library keeps it alive
};
