#include "obj/obj_load_post.h"

#include <algorithm>
#include <cmath>

#include "obj/obj_bounds.h"
#include "obj/obj_registry.h"
#include "obj/obj_tris.h"

namespace {

// Half the width in pixels of the view the automatic distance assumes.
constexpr float nominal_half_width = 512.0f;
// Tangent of half the 45-degree view the automatic distance assumes.
const float half_view_tan = static_cast<float>(std::tan(0.3926991205662489));
// Lit objects are seen from at least this far, metres.
constexpr float lit_min_far = 16000.0f;
// A footprint alone (length and depth) counts for this much less than a
// side that also has height.
constexpr float footprint_weight = 7.0f;

bool simple_code(int32_t code)
{
  switch (code) {
    case obj_cmd_nop:
    case obj_cmd_shadow_blend:
    case obj_cmd_tex_object:
    case obj_cmd_setup_tris:
    case obj_cmd_tris:
    case obj_cmd_surface:
      return true;
    default:
      return false;
  }
}

// Codes past the known ones are no command at all.
constexpr int32_t first_unknown_code = obj_cmd_light_level_reset_deferred + 1;

}  // namespace

float obj_auto_far_sq(const obj_mod_struct& obj, float half_width)
{
  const float* lo = obj.pool.bbox_min;
  const float* hi = obj.pool.bbox_max;
  const float dx = hi[0] - lo[0], dy = hi[1] - lo[1], dz = hi[2] - lo[2];
  const bool lit = !obj.lights.empty();
  if (dx <= 0.0f && dy <= 0.0f && dz <= 0.0f) return lit ? lit_min_far * lit_min_far : 0.0f;
  const float s = std::max({std::min(dx, dy), std::min(dy, dz), std::min(dx, dz) / footprint_weight});
  const float d = (s * 0.5f * half_width) / half_view_tan * 1.5f;
  if (lit && d <= lit_min_far) return lit_min_far * lit_min_far;
  return d * d;
}

void obj_mark_complex(obj_mod_struct& obj)
{
  if (!obj.lods) return;
  if (obj.flags & obj_mod_struct::need_geo_in_sysmem) {
    obj.flags |= obj_mod_struct::complex;
    return;
  }
  for (const obj_lod_struct* lod = obj.lods; lod; lod = lod->next)
    for (const vec_act_struct& c : lod->cmds)
      if (c.cmd < first_unknown_code && !simple_code(c.cmd)) {
        obj.flags |= obj_mod_struct::complex;
        return;
      }
}

void obj_mark_tiny(obj_mod_struct& obj)
{
  if (!obj.lods || (obj.flags & obj_mod_struct::complex)) return;
  const float cutoff = obj_tiny_obj_cutoff.value;
  for (const obj_lod_struct* lod = obj.lods; lod; lod = lod->next) {
    int64_t sum = 0;
    bool over = false;
    for (const vec_act_struct& c : lod->cmds) {
      if (c.cmd != obj_cmd_tris) continue;
      sum += c.argi(1);
      if (static_cast<float>(sum) > cutoff) {
        over = true;
        break;
      }
    }
    if (!over) {
      obj.flags |= obj_mod_struct::need_geo_in_sysmem;
      obj.tint[0] = obj.tint[1] = 0.0f;
      return;
    }
  }
}

void obj_drop_empty_lods(obj_mod_struct& obj)
{
  for (obj_lod_struct** link = &obj.lods; *link;) {
    obj_lod_struct* lod = *link;
    if (!lod->cmds.empty()) {
      link = &lod->next;
      continue;
    }
    *link = lod->next;
    std::erase_if(obj.lod_store, [lod](const auto& owned) { return owned.get() == lod; });
  }
}

void obj_load_post_read(obj_mod_struct& obj, int32_t load_flags, bool lod_declared)
{
  const bool geo_only = load_flags & load_geo_only;
  if (!geo_only) {
    obj.pool.calc_bounds();
    OBJ_calc_bounds_simple(&obj, !(load_flags & load_slow_bounding_sphere));
  }

  if (!obj.draped_tris.empty() && obj.lod_draped == 0.0f && obj.lods) {
    const obj_lod_struct* last = obj.lods;
    while (last->next) last = last->next;
    // The default level has no distance yet (-1): the draped geometry
    // takes the one the level is about to be given.
    const float far_sq = last->far_sqr >= 0.0f ? last->far_sqr
                         : geo_only           ? 0.0f
                                              : obj_auto_far_sq(obj, nominal_half_width);
    obj.lod_draped = std::sqrt(far_sq);
  }

  obj_drop_empty_lods(obj);

  if (!lod_declared && obj.lods && !geo_only) obj.lods->far_sqr = obj_auto_far_sq(obj, nominal_half_width);

  obj_mark_complex(obj);
  obj_mark_tiny(obj);
}
