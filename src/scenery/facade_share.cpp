/*
 * Takes one reference per distinct texture and one per listed model of a facade, and hands each of
 * them to the given manager.
 */
#include "scenery/facade_share.h"

#include <set>

#include "obj/obj_registry.h"
#include "scenery/facade_beach_defs.h"
#include "tex/tex_obj.h"
#include "tiles/resource_mgr.h"

void REN_facade_share(const REN_facade& f, REN_resource_mgr* mgr)
{
  if (mgr == nullptr) return;
  // The roof shader may be a copy of the wall shader: each texture was
  // registered once.
  std::set<TEX_obj*> texes;
  for (const OGL_std_shader* s : {&f.wall_shader, &f.roof_shader})
    for (TEX_obj* t : {s->base_tex, s->lit_tex, s->normal_tex, s->decal1.tex, s->decal2.tex})
      if (t != nullptr) texes.insert(t);
  for (TEX_obj* t : texes) {
    t->retain();
    mgr->accum_cus_tex(t);
  }
  // Unlike the textures, models are not deduplicated: an object listed twice is retained twice and
  // handed over twice, so both counts stay equal.
  auto share = [&](const std::vector<obj_mod_struct*>& models) {
    for (obj_mod_struct* o : models) {
      if (o == nullptr) continue;
      obj_retain(o);
      mgr->accum_cus_obj(o);
    }
  };
  share(f.models);
  for (const REN_facade_scraper_t& s : f.scrapers) share(s.models);
}
