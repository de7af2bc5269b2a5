/*
 * Lets object layers share one graphics state by comparing what their objects draw with, not which
 * object they are. Each setup call hands the object to the library's common state with a lit
 * level, and setup_reset clears that state again.
 */
#include "render/ren_obj_state.h"

#include "obj/obj_common_state.h"
#include "obj/obj_registry.h"
#include "ogl/ogl_xdl.h"
#include "shell/shell_globals.h"

REN_graphstate_object::REN_graphstate_object(obj_mod_struct* m) : mod(m) {}

bool REN_graphstate_object::operator==(const REN_graphstate_object& other) const
{
  // Comparing pointers first makes two null states equal, and keeps a state equal to itself even
  // if its specular or cut-off is NaN.
  if (mod == other.mod) return true;
  // Exactly one null means unequal, and the dereferences below need both pointers.
  if (!mod || !other.mod) return false;
  const obj_mod_struct& a = *mod;
  const obj_mod_struct& b = *other.mod;
  return a.tex_day == b.tex_day && a.tex_lit == b.tex_lit && a.tex_nml == b.tex_nml && a.specular == b.specular &&
         a.blend_cutoff == b.blend_cutoff && a.blend_mode == b.blend_mode;
}

bool REN_graphstate_object::matches(const REN_graphstate& other) const
{
  return other.get_type() == ren_graphstate_object && *this == static_cast<const REN_graphstate_object&>(other);
}

std::unique_ptr<REN_graphstate> REN_graphstate_object::clone() const
{
  // Copies the pointer only, so the clone refers to the same object and does not extend its life.
  return std::make_unique<REN_graphstate_object>(*this);
}

void REN_graphstate_object::dump() const { xer_write("State for: " + (mod ? mod->path : std::string("null_obj"))); }

REN_draw_func REN_graphstate_object::get_draw_func() const { return xdl_draw; }

void REN_graphstate_object::setup_map_alt(int, int) { set_obj_common_state(mod, 0.0f); }

void REN_graphstate_object::setup_map_untex() { set_obj_common_state(mod, 0.0f); }

void REN_graphstate_object::setup_world(rendering_pass, int lit, int)
{
  // Any non-zero lit becomes 1.0; the two map setups above always pass 0.
  set_obj_common_state(mod, lit != 0 ? 1.0f : 0.0f);
}

void REN_graphstate_object::setup_reset() { reset_obj_common_state(0); }
