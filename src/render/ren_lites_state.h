#pragma once
// The graphics state of layers of scenery and airport lights: which of the
// three light geometries the layer holds, drawn through the object lights'
// light shader. Kind 3 is drawn only in the deferred light pass.
#include "render/ren_graphstate.h"

class REN_graphstate_lights : public REN_graphstate {
 public:
  REN_graphstate_lights() = default;
  // deferred_now belongs to the pass being drawn, not to the copy.
  REN_graphstate_lights(const REN_graphstate_lights& o) : light_kind(o.light_kind), airport(o.airport) {}
  REN_graphstate_lights& operator=(const REN_graphstate_lights& o)
  {
    light_kind = o.light_kind;
    airport = o.airport;
    return *this;
  }

  // kind 1 to 3; airport 1 for airport lights.
  void set_for_light_type(int kind, int is_airport);

  int get_type() const override { return ren_graphstate_lights; }
  bool operator==(const REN_graphstate_lights& o) const { return light_kind == o.light_kind && airport == o.airport; }
  bool matches(const REN_graphstate& other) const override;
  bool matches_base_(const TEX_obj*) const override { return false; }
  bool matches_base_(const TEX_obj*, const TEX_obj*) const override { return false; }
  std::unique_ptr<REN_graphstate> clone() const override;
  bool can_be_lit() const override { return false; }
  bool wants_pass(rendering_pass pass) const override;
  void dump() const override;
  REN_draw_func get_draw_func() const override;
  void setup_map_alt(int a, int b) override;
  void setup_map_untex() override;
  void setup_world(rendering_pass pass, int lit, int plain) override;
  void setup_reset() override;

  // The lights' master brightness and their switch (1 on, 0 off) now:
  // scenery lights follow the sky; airport lights also go dark while the
  // user aircraft's failure 1 is active.
  void brightness_and_switch(float& brightness, float& lit) const;

  int32_t light_kind = 0;
  int32_t airport = 0;
  int32_t deferred_now = 0;  // set by setup_world for pass 5, read by setup_reset

 private:
  void setup_fast_light() const;
};
