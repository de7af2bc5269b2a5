/*
 * Runs the rendering start-up as two lists of steps, each called in order by a plain loop, so the
 * position in a list is the only thing that sets the order. REN_init_settings is in the first list
 * because REN_read_prefs skips settings that have no record yet.
 */
#include "render/ren_startup.h"

#include "obj/obj_conditionals.h"
#include "ogl/gl_ext.h"
#include "render/ren_pass_targets.h"
#include "render/ren_settings.h"
#include "render/ren_switches.h"
#include "scenery/apt_assets.h"
#include "scenery/apt_layers.h"
#include "shaders/ogl_deferred.h"
#include "tiles/ren_debug.h"
#include "tiles/ren_region.h"
#include "ui/wins.h"

std::mutex* REN_autogen_point_lock = nullptr;
std::mutex* REN_autogen_block_lock = nullptr;
std::mutex* REN_autogen_string_lock = nullptr;
std::mutex* REN_facade_lock = nullptr;

namespace {

void make_art_asset_locks()
{
  // A lock that already exists is kept, so a second call cannot replace a mutex that a thread may
  // be holding.
  for (std::mutex** lock : {&REN_autogen_point_lock, &REN_autogen_block_lock, &REN_autogen_string_lock, &REN_facade_lock})
    if (!*lock) *lock = new std::mutex;
}

void start_tile_loader() { master_region.init_async_loader(); }

void init_gbuffer_shaders()
{
  // Without framebuffer support the G-buffer shaders are not set up at all.
  if (glExt.framebuf_avail) OGL_gbuffer_init();
}

// Sized once, by the window at start-up.
void make_pass_targets() { REN_make_pass_targets(wins.draw_dx, wins.draw_dy); }

void install_object_conditions()
{
  conditional_t table[ren_conditional_count];
  REN_get_conditionals(table);
  obs_set_conditionals(table, REN_use_HDR(-1));
}

using step = void (*)();

// The art-asset locks come before anything that may start a scenery worker.
constexpr step pre_prefs_steps[] = {
    REN_init_settings, make_art_asset_locks, REN_debug_init, start_tile_loader, init_gbuffer_shaders,
    make_pass_targets,
};
// Steps that wait for the preferences belong here.
constexpr step post_prefs_steps[] = {
    install_object_conditions,
    REN_airport_load_lights,
    REN_airport_load_curved_defs,
};

}  // namespace

void REN_init_pre_prefs()
{
  for (step s : pre_prefs_steps) s();
}

void REN_init_post_prefs()
{
  for (step s : post_prefs_steps) s();
}
