#include "world/scene_content.h"

#include <cmath>

#include "fm/flt.h"
#include "ogl/ogl_camera.h"
#include "panel/hud_hoops.h"
#include "render/reno.h"
#include "render/ren_switches.h"
#include "sim/xtim.h"
#include "veh/veh.h"
#include "views/zoom.h"
#include "world/colr.h"
#include "world/scene_content_calls.h"
#include "world/scene_content_cull.h"
#include "world/scene_content_sling.h"
#include "world/scene_forest_fire.h"

int hack_we_drew_p0_in_dome = 0;
UTL_stat kill_planes("perf/kill_planes", stat_control, 0.0f);

namespace {
constexpr rendering_pass pass_reflection = 1;
constexpr rendering_pass pass_shadow = 3;

// Plug-in drawing phases around the scene objects and the aircraft.
constexpr int phase_before_objects = 8;
constexpr int phase_after_objects = 9;
constexpr int phase_before_aircraft = 10;
constexpr int phase_after_aircraft = 11;

// The reflection shows aircraft and effects from detail 1, objects from 2.
constexpr int reflect_aircraft_detail = 1;
constexpr int reflect_objects_detail = 2;

// The aircraft drawer's view kind for a view from outside, and its option
// bits: the solid parts with the ground shadow (with HDR also the lights
// the deferred pass needs), the outside of the aircraft, its blended parts.
constexpr int view_kind_outside = 4;
constexpr int solid_options = 16;
constexpr int solid_options_hdr = 24;
constexpr int outside_options = 5;
constexpr int blend_options = 2;

// The view modes 16 to 24 look at the user's aircraft from outside.
constexpr int view_outside_first = 16;
constexpr int view_outside_last = 24;

constexpr int colour_effects = 61;

// The water-reflection detail, 0 to 5, as the rendering settings set it.
int reflection_detail() { return reno.draw_reflect_water05; }

bool aircraft_skipped_in(rendering_pass pass)
{
  return pass == pass_reflection && reflection_detail() < reflect_aircraft_detail;
}

// Whether the camera sees the user's aircraft from outside: in an outside
// view, or from beyond its bounding sphere and the near clip distance.
int user_seen_from_outside(xcam_class* cam)
{
  if (zoom.view_type >= view_outside_first && zoom.view_type <= view_outside_last)
    return 1;
  // No user's aircraft (a bare start-up): nothing stands round the camera.
  if (veh.empty() || flt.empty()) return 1;
  const veh_class& design = veh[0];
  const std::array<double, 3> centre = scene_body_to_local(0, design.bound_sphere);
  const std::array<float, 3> eye = scene_camera_position(cam);
  const double dist = std::hypot(centre[0] - eye[0], centre[1] - eye[1], centre[2] - eye[2]);
  return dist > design.bound_sphere[3] - cam->near_z ? 1 : 0;
}

// Frame-profiler marks, by the labels its chart shows.
void mark(const char* stage) { xtim.profile_chart(stage, 0); }

void draw_object_group(xcam_class* cam, rendering_pass pass)
{
  mark("hook1");
  if (pass != pass_shadow)
    scene_calls.crater_plot(cam);
  mark("crater");
  scene_calls.plot_boats(cam, pass);
  mark("boats");
  scene_calls.anim_per_render(cam);
  mark("bird_up");
  scene_calls.plot_objects(cam);
  mark("plot_ob");
  if (pass != pass_shadow)
    scene_calls.plot_lites(cam);
  mark("plot_lites");
  if (scene_sling_in_use()) {
    if (pass != pass_shadow)
      scene_sling_line();
    scene_slung_load(pass);
  }
  mark("ballons");
}

void draw_solid_aircraft(xcam_class* cam, rendering_pass pass)
{
  if (pass != pass_shadow)
    hack_we_drew_p0_in_dome = user_seen_from_outside(cam);
  scene_calls.plot_wpns(1, hack_we_drew_p0_in_dome, cam);
  const int base = REN_use_HDR(pass) ? solid_options_hdr : solid_options;
  const int slots = scene_considered_slot_count();
  for (int p = 0; p < slots; ++p) {
    if (!scene_slot_considered(p) || !scene_acf_in_view(cam, p))
      continue;
    const bool outside = p != 0 || hack_we_drew_p0_in_dome == 1;
    scene_calls.plot_plane_3D(p, pass, view_kind_outside, outside ? base | outside_options : base);
  }
}
}  // namespace

void OGL_scenery_per_dome_3d_solid(xcam_class* cam, rendering_pass pass)
{
  const bool objects_shown = !(pass == pass_reflection && reflection_detail() < reflect_objects_detail);
  if (objects_shown && scene_calls.drawing_hook(phase_before_objects))
    draw_object_group(cam, pass);
  scene_calls.drawing_hook(phase_after_objects);

  if (!aircraft_skipped_in(pass) && scene_calls.drawing_hook(phase_before_aircraft) && kill_planes.value == 0.0f)
    draw_solid_aircraft(cam, pass);
  scene_calls.drawing_hook(phase_after_aircraft);
}

void OGL_scenery_per_dome_3d_blend(xcam_class* cam, float g1, float g2, float g3, float g4, float g5, float g6,
                                   rendering_pass pass)
{
  scene_forest_fire(cam, pass);
  colr.set_index(colour_effects, 1.0f);
  const bool effects_shown = pass != pass_shadow && !aircraft_skipped_in(pass);
  if (effects_shown) {
    scene_calls.wxr_display_plot_per_frame(pass);
    mark("puffs");
    scene_calls.explosion_plot(cam);
    mark("deto");
    scene_calls.plot_chaff_flare_per_render();
    mark("flare");
    scene_calls.puff_per_render(cam);
    mark("puff");
    scene_calls.ligt_plot();
    mark("ligt");
  }

  if (!aircraft_skipped_in(pass) && kill_planes.value == 0.0f) {
    const int slots = scene_considered_slot_count();
    for (int p = hack_we_drew_p0_in_dome == 1 ? 0 : 1; p < slots; ++p)
      if (scene_slot_considered(p) && scene_acf_in_view(cam, p))
        scene_calls.plot_plane_3D(p, pass, view_kind_outside, blend_options);
  }
  scene_calls.drawing_hook(phase_after_aircraft);

  if (pass != pass_shadow && zoom.show_path > 0) {
    const int slots = scene_considered_slot_count();
    for (int p = 0; p < slots; ++p)
      if (scene_slot_considered(p))
        scene_calls.path_plot(p);
  }
  mark("miscdraw");
  if (effects_shown)
    scene_calls.plot_2d_glares(pass, g1, g2, g3, g4, g5, g6);
  mark("lites");
  if (hud_hoops_shown(pass))
    scene_calls.HUD_HOOPS_plot();
}
