#include "scenery/ag_share.h"

#include "obj/obj_registry.h"
#include "scenery/ag_defs.h"
#include "scenery/facade_beach_defs.h"
#include "scenery/facade_share.h"
#include "tex/tex_obj.h"
#include "tiles/resource_mgr.h"

void AG_entity_share(const AG_entity& def, REN_resource_mgr* mgr)
{
  if (mgr == nullptr) return;
  // One reference per field, as the reader handed one over per field it
  // loaded.
  const REN_multi_shader& s = def.shader;
  for (TEX_obj* t : {s.base_tex, s.lit_tex, s.normal_tex, s.decal1.tex, s.decal2.tex, s.detail.control_tex,
                     s.detail.terrain_tex, s.swizzle.tile_tex, def.forest.texture}) {
    if (t == nullptr) continue;
    t->retain();
    mgr->accum_cus_tex(t);
  }
  for (obj_mod_struct* o : def.objects) {
    if (o == nullptr) continue;
    obj_retain(o);
    mgr->accum_cus_obj(o);
  }
  // The facades' own textures and objects went to the tile that read them.
  for (const safe_handle<REN_facade>& f : def.facades)
    if (f.get() != nullptr) REN_facade_share(*f.get(), mgr);
}
