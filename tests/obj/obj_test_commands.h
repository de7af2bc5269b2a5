#pragma once
// A level's command list as plain numbers, so a test can state the whole
// list it expects in one line: {code, operands...} per command, the
// operands as floats or ints as the code has them.
#include <vector>

#include "obj/obj_registry.h"

using obj_cmd_list = std::vector<std::vector<float>>;

inline obj_cmd_list obj_commands(const obj_lod_struct* lod)
{
  obj_cmd_list out;
  for (const vec_act_struct& c : lod->cmds) {
    std::vector<float> v{static_cast<float>(c.cmd)};
    switch (c.cmd) {
      case obj_cmd_tris:
      case obj_cmd_lines:
      case obj_cmd_lights:
      case obj_cmd_lights_custom:
        v.push_back(static_cast<float>(c.argi(0)));
        v.push_back(static_cast<float>(c.argi(1)));
        break;
      case obj_cmd_shiny:
      case obj_cmd_no_blend:
      case obj_cmd_shadow_blend:
      case obj_cmd_poly_os:
      case obj_cmd_cockpit_region:
        v.push_back(c.argf(0));
        break;
      case obj_cmd_smoke_black:
      case obj_cmd_smoke_white:
      case obj_cmd_diffuse:
      case obj_cmd_emission:
        for (int k = 0; k < 4; ++k) v.push_back(c.argf(k));
        break;
      case obj_cmd_anim_translate:
      case obj_cmd_anim_rotate:
      case obj_cmd_manip:
      case obj_cmd_surface:
        v.push_back(static_cast<float>(c.argi(0)));
        break;
      default:
        break;
    }
    out.push_back(v);
  }
  return out;
}

inline int obj_lod_count(const obj_mod_struct* o)
{
  int n = 0;
  for (const obj_lod_struct* l = o->lods; l; l = l->next) ++n;
  return n;
}

// The pool indices of every level's triangles, in drawing order.
inline std::vector<uint32_t> obj_tri_indices(const obj_mod_struct* o)
{
  std::vector<uint32_t> out;
  for (const obj_lod_struct* l = o->lods; l; l = l->next)
    for (const vec_act_struct& c : l->cmds)
      if (c.cmd == obj_cmd_tris)
        out.insert(out.end(), o->pool.indices.begin() + c.argi(0), o->pool.indices.begin() + c.argi(0) + c.argi(1));
  return out;
}
