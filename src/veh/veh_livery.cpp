/*
 * Lists an aircraft's liveries and loads the requested one: four paint textures, then the liveries
 * of attached and cockpit objects. The requested number is checked against a fresh folder listing,
 * which yields the paths to load. A livery paint without an image falls back to the aircraft's
 * own. Handles are released before each purge, so the texture manager can drop what nothing uses
 * any more.
 */
#include "files/file_ops_listing.h"
#include "obj/obj_livery.h"
#include "ogl/gl_state.h"
#include "plugins/zvpm_bridge.h"
#include "sim/xtim.h"
#include "tex/tman.h"
#include "veh/veh.h"
#include "veh/veh_companion_path.h"
#include "veh/veh_file_parts.h"

namespace {

constexpr int zvp_event_livery_loaded = 13;
constexpr int paint_tex_flags = 0x20022;
constexpr std::int32_t attached_obj_tex_flags = 0x20000;
constexpr std::int32_t cockpit_inn_tex_flags = 0x80000;
constexpr std::int32_t cockpit_out_tex_flags = 0x20000;
constexpr const char* liveries_folder = "liveries/";

// paint_tex order: paint, lit paint, second paint, second lit paint.
constexpr const char* paint_suffix[veh_paint_texes] = {"_paint.png", "_paint_LIT.png", "_paint2.png",
                                                       "_paint2_LIT.png"};
// The order they load in: the day paints before the lit ones.
constexpr int paint_load_order[veh_paint_texes] = {0, 2, 1, 3};
// Slots in paint_tex, not positions in the load order, where slot 1 comes third.
constexpr int lit_paint = 1;
constexpr int lit_paint_2 = 3;

TEX_obj* load_paint(const std::string& path)
{
  return tman.load_texture_obj(tex_fail_quiet, paint_tex_flags, tex_load_now, path);
}

// Finished loading, but showing the placeholder for want of an image.
bool lacks_image(const tex_ref& t) { return !t || (t->loaded.load() == 1 && t->vram == 0); }

}  // namespace

// Both lists are cleared first, so repeated calls do not pile up entries.
int veh_class::grab_liveries()
{
  livery_file_names.clear();
  livery_file_types.clear();
  return opensave_getitems(veh_file_folder(acf_path_rel) + liveries_folder, item_folder, livery_file_names,
                           livery_file_types);
}

// A livery that is asked for but not listed leaves the own paint loaded and
// the livery in use unchanged, so the next frame's check asks again and a
// folder made later is picked up then.
void veh_class::load_a_livery()
{
  if (!veh_path_fits(acf_path_rel)) return;
  const std::string base = veh_path_base(acf_path_rel);
  std::string own[veh_paint_texes], wanted[veh_paint_texes];
  // Starting with the own paint means that every check that fails below still leaves four usable
  // paths.
  for (int i = 0; i < veh_paint_texes; ++i) wanted[i] = own[i] = base + paint_suffix[i];
  std::string obj_folder, cockpit_folder;

  const int req = acf_livery_req;
  if (req == 0) acf_livery_index = 0;
  // Requests count from 1 because 0 is the own paint: request 3 needs at least three listed
  // entries and takes entry 2. A negative request loads the own paint and leaves the index alone.
  if (req > 0 && grab_liveries() >= req) {
    const std::string folder = veh_file_folder(acf_path_rel);
    const std::string& livery = livery_file_names[static_cast<std::size_t>(req - 1)];
    // Livery paints carry the same file names as the own ones, so the aircraft's folder is cut off
    // before the livery's is put in front.
    const std::string stem = veh_path_base(acf_path_rel.substr(folder.size()));
    const std::string livery_folder = veh_companion_path(folder + liveries_folder, livery + "/");
    if (!livery_folder.empty() && veh_path_fits(livery_folder + stem)) {
      acf_livery_index = req;
      for (int i = 0; i < veh_paint_texes; ++i) wanted[i] = livery_folder + stem + paint_suffix[i];
      obj_folder = livery_folder + "objects/";
      cockpit_folder = livery_folder;
    }
  }

  OGL_setstate(1, 1, 1, 0, 1, 1);
  // All four go before the first load, so that old and new paints need not be held together.
  for (tex_ref& t : paint_tex) t.reset();
  tman.purge_unused_texes();
  for (const int i : paint_load_order) {
    tex_ref& t = paint_tex[static_cast<std::size_t>(i)];
    t.reset(load_paint(wanted[i]));
    // With no livery in use both paths are equal, and a second try at the same file is skipped.
    if (t && lacks_image(t) && wanted[i] != own[i]) t.reset(load_paint(own[i]));
  }
  // Set after the fallback, so an own lit paint counts even when the livery has none.
  acf_has_litemap_tex_1 = lacks_image(paint_tex[lit_paint]) ? 0 : 1;
  acf_has_litemap_tex_2 = lacks_image(paint_tex[lit_paint_2]) ? 0 : 1;

  for (const obj_ref& o : obja_obj)
    if (o) obj_load_livery(o.get(), obj_folder, attached_obj_tex_flags, tex_load_now, tex_fail_plane);
  // One object may serve as both inside and outside cockpit; it is then loaded once, with the
  // inside flags.
  if (cockpit_obj_inn && cockpit_obj_inn.get() == cockpit_obj_out.get()) {
    obj_load_livery(cockpit_obj_inn.get(), cockpit_folder, cockpit_inn_tex_flags, tex_load_now, tex_fail_plane);
  } else {
    if (cockpit_obj_inn)
      obj_load_livery(cockpit_obj_inn.get(), cockpit_folder, cockpit_inn_tex_flags, tex_load_now, tex_fail_plane);
    if (cockpit_obj_out)
      obj_load_livery(cockpit_obj_out.get(), cockpit_folder, cockpit_out_tex_flags, tex_load_now, tex_fail_plane);
  }
  // Catches textures let go by the paint fallback above.
  tman.purge_unused_texes();

  if (APP_veh_file_parts().simulator) ZVPEventHook(zvp_event_livery_loaded, xtim.real_elapsed_time, 0.0f, slot, 0);
}
