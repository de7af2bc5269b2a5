/*
 * Builds the table that connects the scene passes to the code that draws each kind of content, and
 * fills the shared instance with it. Plain functions go in directly; methods of global objects are
 * wrapped in captureless lambdas, which convert to function pointers and reach the global only
 * when called. Some wrappers also do work of their own around the call, such as marking the
 * current aircraft or unpacking a click.
 */
#include "world/scene_content_calls.h"

#include "fm/flt.h"
#include "net/net_plot_objects.h"
#include "obj/obj_cockpit_click.h"
#include "obj/obj_datarefs.h"
#include "panel/phud.h"
#include "plugins/zvpm_draw_hook.h"
#include "sim/snap.h"
#include "sky/dome.h"
#include "sky/ligt.h"
#include "sky/puff.h"
#include "veh/veh.h"
#include "weapons/anim.h"
#include "weapons/boat.h"
#include "weapons/deto.h"
#include "weapons/flar.h"
#include "weather/wxr_display.h"
#include "world/cockpit_pass.h"

scene_content_calls scene_content_default_calls()
{
  // Entries start null and the passes call them unchecked, so a new entry in the struct needs its
  // assignment here.
  scene_content_calls c{};
  c.drawing_hook = ZVPDoDrawingHook;
  c.crater_plot = [](xcam_class* cam) { deto.crater_plot(cam); };
  c.plot_boats = boat_class::plot_boats;
  c.anim_per_render = [](xcam_class* cam) { anim.anim_per_render(cam); };
  c.plot_objects = plot_objects;
  c.plot_lites = plot_lites;
  c.plot_wpns = plot_wpns;
  c.plot_wpn = [](int slot, int station, int lit) {
    veh[slot].wpn[station].plot_wpn(slot, station, lit);
  };
  // While an aircraft draws, its objects' animations and lights read it.
  c.plot_plane_3D = [](int slot, rendering_pass pass, int view_kind, int options) {
    obj_set_current_airplane(slot);
    veh[slot].plot_plane_3D(pass, view_kind, options);
    obj_reset_current_airplane();
  };
  c.wxr_display_plot_per_frame = [](rendering_pass pass) { wxr_display.wxr_display_plot_per_frame(pass); };
  c.explosion_plot = [](xcam_class* cam) { deto.explosion_plot(cam); };
  c.plot_chaff_flare_per_render = [] { flar.plot_chaff_flare_per_render(); };
  c.puff_per_render = [](xcam_class* cam) { puff.puff_per_render(cam); };
  c.ligt_plot = [] { ligt.ligt_plot(); };
  c.plot_2d_glares = dome_class::plot_2d_glares;
  c.HUD_HOOPS_plot = [] { phud.HUD_HOOPS_plot(); };
  c.path_plot = [](int slot) {
    // Slots from snap_slots up have no entry in snap and draw no path.
    if (slot < snap_slots)
      snap[slot].path_plot();
  };
  // The click hands back the panel region's bounds on the panel, so the
  // pass can turn the texture coordinates into a panel position.
  c.obj_cockpit_click = [](const obj_ref& obj, float x, float y, float z, float psi, float the, float phi,
                           float mouse_x, float mouse_y, float* u, float* v, int* region, int rect[4]) {
    const float mouse[2] = {mouse_x, mouse_y};
    float st[2] = {};
    int32_t hit_region = -2;
    // On a miss the caller's outputs are left untouched.
    if (!obj_cockpit_click(obj.get(), x, y, z, psi, the, phi, mouse, st, hit_region))
      return false;
    *u = st[0];
    *v = st[1];
    *region = hit_region;
    // A hit can lie outside the region list: with three regions, -1 or 3 gives four zero bounds
    // and still returns true.
    const auto& regions = obj->panel_regions;
    for (int k = 0; k < 4; ++k)
      rect[k] = hit_region >= 0 && hit_region < static_cast<int>(regions.size())
                    ? regions[static_cast<size_t>(hit_region)].bounds[k]
                    : 0;
    return true;
  };
  return c;
}

// Static initialisers in other files cannot count on this being filled yet.
scene_content_calls scene_calls = scene_content_default_calls();
