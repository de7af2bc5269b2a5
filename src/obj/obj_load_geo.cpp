/*
 * Builds an object from raw triangles by driving the same command builder and load steps that
 * serve objects with draw commands. The record is found or created by name, filled through the
 * builder, then given bounds, flags, a far distance and its vertex buffers, in that order. The
 * registry lock is held throughout.
 */
#include "obj/obj_load_geo.h"

#include <memory>
#include <mutex>

#include "obj/obj_bounds.h"
#include "obj/obj_command_builder.h"
#include "obj/obj_load_post.h"
#include "obj/obj_registry.h"
#include "obj/obj_registry_lock.h"
#include "obj/obj_vbo.h"
#include "ui/wins.h"

namespace {

constexpr size_t floats_per_tri = 3 * obj_floats_per_vt;

}  // namespace

obj_mod_struct* build_obs_from_geo(const std::vector<float>& tris, const std::string& name)
{
  std::lock_guard<std::mutex> lock(vec_mod_lock);
  const auto found = vec_mod_index.find(name);
  obj_mod_struct* obj = nullptr;
  if (found != vec_mod_index.end()) {
    obj = found->second;
    // Emptied in place, so pointers to the record from earlier calls still point at it.
    obj->clear();
  } else {
    obj = new obj_mod_struct;
    vec_mod_index.emplace(name, obj);
  }
  obj->path = name;
  obj_set_load_defaults(*obj, 0);
  // Assigned, not OR-ed, so it must precede obj_mark_complex, which adds its own bit.
  obj->flags = obj_mod_struct::full_panel;
  obj_retain(obj);

  OBJ_command_builder builder(obj, name, 0, 0, tex_load_now, tex_fail_plane);
  builder.set_tex_coc();
  obj_manipulation_struct whole_panel;
  whole_panel.kind = manip_panel;
  whole_panel.region = -1;
  builder.accum_manipulation(whole_panel);
  // With 50 floats, t takes 0 and 24, and the last two floats are left.
  for (size_t t = 0; t + floats_per_tri <= tris.size(); t += floats_per_tri) {
    int32_t idx[3];
    for (int k = 0; k < 3; ++k)
      idx[k] = obj->pool.append_st(tris.data() + t + static_cast<size_t>(k) * obj_floats_per_vt);
    builder.accum_tri(idx[0], idx[1], idx[2], false);
  }
  builder.stop_lod();
  obj->pool.calc_bounds();
  OBJ_calc_bounds_simple(obj, false);
  obj_mark_complex(*obj);
  // Seen at the window's own resolution; a box without extent is never
  // drawn, lights or not.
  if (obj->lods) {
    const float* lo = obj->pool.bbox_min;
    const float* hi = obj->pool.bbox_max;
    const bool flat = hi[0] <= lo[0] && hi[1] <= lo[1] && hi[2] <= lo[2];
    // An unlit 2 x 1 x 0 box with pix_center_x 512 gives about 927, stored squared.
    obj->lods->far_sqr = flat ? 0.0f : obj_auto_far_sq(*obj, wins.pix_center_x);
  }
  OBJ_build_vbos_after_load(obj, 0);
  return obj;
}
