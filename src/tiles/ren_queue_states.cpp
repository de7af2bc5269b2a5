#include "tiles/ren_queue_states.h"

#include <tuple>

#include "ogl/ogl_xdl.h"
#include "render/ren_std_shader_block.h"
#include "render/ren_terrain_state.h"
#include "shaders/std_shader.h"
#include "shell/shell_globals.h"

// Draped roads, wires, facades, beaches and forests draw with the real
// terrain-kind state of their shader. Object states are not built yet:
// until they are, an object's state carries what decides whether two
// layers may be shared (its object), so the queues can share layers as
// they will then; it sets nothing up.
namespace {

class queue_state : public REN_graphstate {
 public:
  enum kind_t { object };
  queue_state(kind_t k, int type, const void* a, const void* b, const void* c, int offset)
      : kind_(k), type_(type), a_(a), b_(b), c_(c), offset_(offset)
  {
  }

  int get_type() const override { return type_; }
  bool matches(const REN_graphstate& other) const override
  {
    const auto* o = dynamic_cast<const queue_state*>(&other);
    return o != nullptr && std::tie(kind_, type_, a_, b_, c_, offset_) ==
                               std::tie(o->kind_, o->type_, o->a_, o->b_, o->c_, o->offset_);
  }
  bool matches_base_(const TEX_obj* tex) const override { return a_ == tex; }
  bool matches_base_(const TEX_obj* tex, const TEX_obj* second) const override { return a_ == tex && b_ == second; }
  std::unique_ptr<REN_graphstate> clone() const override { return std::make_unique<queue_state>(*this); }
  bool can_be_lit() const override { return b_ != nullptr; }
  bool wants_pass(rendering_pass) const override { return true; }
  void dump() const override { xer << "queued state " << static_cast<int>(kind_) << " offset " << offset_; }
  REN_draw_func get_draw_func() const override { return xdl_draw; }
  void setup_map_alt(int, int) override {}
  void setup_map_untex() override {}
  void setup_world(rendering_pass, int, int) override {}
  void setup_reset() override {}

 private:
  kind_t kind_;
  int type_;
  const void* a_;
  const void* b_;
  const void* c_;
  int offset_;
};

}  // namespace

std::unique_ptr<REN_graphstate> queue_state_powerlines(TEX_obj* tex)
{
  auto s = std::make_unique<REN_graphstate_terrain>();
  s->set_for_powerlines(tex, nullptr);
  return s;
}

std::unique_ptr<REN_graphstate> queue_state_multi_shader(const REN_multi_shader& m, int offset)
{
  auto s = std::make_unique<REN_graphstate_terrain>();
  s->set_for_multi_shader(m, offset);
  return s;
}

std::unique_ptr<REN_graphstate> queue_state_std_shader(const OGL_std_shader& m, int offset)
{
  auto s = std::make_unique<REN_graphstate_terrain>();
  s->set_for_std_shader(m, offset);
  return s;
}

std::unique_ptr<REN_graphstate> queue_state_forest(TEX_obj* tex, OGL_vertex_stream* stream)
{
  auto s = std::make_unique<REN_graphstate_terrain>();
  s->set_for_forest(tex, 0, stream);
  return s;
}

std::unique_ptr<REN_graphstate> queue_state_object(obj_mod_struct* obj)
{
  return std::make_unique<queue_state>(queue_state::object, ren_graphstate_object, obj, nullptr, nullptr, 0);
}
