#pragma once
// Swaps the owners' drawing calls of the scene passes for recorders, so a
// test reads what a pass drew, in order, as short lines ("hook 8",
// "plane 0 4 21", ...). Also gives the passes two aircraft slots, a camera
// that sees the user's aircraft and fresh settings; restores on exit.
#include <map>
#include <string>
#include <vector>

#include "fm/flt.h"
#include "ogl/ogl_camera.h"
#include "shell/shell_globals.h"
#include "veh/veh.h"
#include "views/zoom.h"
#include "world/scene_content.h"
#include "world/scene_content_calls.h"

struct scene_recorder {
  static inline std::vector<std::string> calls;
  static inline std::map<int, int> hook_answers;  // phases that answer other than 1

  static void log(const std::string& s) { calls.push_back(s); }
  // The lines that draw() records.
  template <typename F>
  static std::vector<std::string> record(F draw)
  {
    calls.clear();
    draw();
    return calls;
  }

  scene_recorder()
  {
    calls.clear();
    hook_answers.clear();
    scene_content_calls c = scene_content_default_calls();
    c.drawing_hook = [](int phase) {
      log("hook " + std::to_string(phase));
      const auto it = hook_answers.find(phase);
      return it == hook_answers.end() ? 1 : it->second;
    };
    c.crater_plot = [](xcam_class*) { log("craters"); };
    c.plot_boats = [](xcam_class*, rendering_pass) { log("boats"); };
    c.anim_per_render = [](xcam_class*) { log("animals"); };
    c.plot_objects = [](xcam_class*) { log("net objects"); };
    c.plot_lites = [](xcam_class*) { log("lites"); };
    c.plot_wpns = [](int far_ok, int near_ok, xcam_class*) {
      log("wpns " + std::to_string(far_ok) + " " + std::to_string(near_ok));
    };
    c.plot_wpn = [](int slot, int station, int) { log("wpn " + std::to_string(slot) + " " + std::to_string(station)); };
    c.plot_plane_3D = [](int slot, rendering_pass, int kind, int options) {
      log("plane " + std::to_string(slot) + " " + std::to_string(kind) + " " + std::to_string(options));
    };
    c.wxr_display_plot_per_frame = [](rendering_pass) { log("clouds"); };
    c.explosion_plot = [](xcam_class*) { log("explosions"); };
    c.plot_chaff_flare_per_render = [] { log("chaff"); };
    c.puff_per_render = [](xcam_class*) { log("puffs"); };
    c.ligt_plot = [] { log("lightning"); };
    c.plot_2d_glares = [](rendering_pass, float, float, float, float, float, float) { log("glares"); };
    c.HUD_HOOPS_plot = [] { log("hoops"); };
    c.path_plot = [](int slot) { log("path " + std::to_string(slot)); };
    scene_calls = c;

    flt.assign(2, flt_class{});
    veh.assign(2, veh_class{});
    flt[1].update_type = 2;  // an AI aircraft beside the user's
    for (veh_class& v : veh) {
      v.bound_sphere[3] = 10.0f;
    }
    stg.num_acf = 2;
    zoom = zoom_class{};
    hack_we_drew_p0_in_dome = 0;
    kill_planes.value = 0.0f;

    // Both aircraft sit 200 m ahead of a camera at the origin looking
    // down -z, the user's 50 m beside the other.
    flt[0].local_z = -200.0;
    flt[1].local_z = -200.0;
    flt[1].local_x = 50.0;
    cam.SetupFrustum(-1.0f, 1.0f, -1.0f, 1.0f, 1.0f, 10000.0f);
    cam.Identity();
    cam.modelview_stale = false;
  }
  ~scene_recorder()
  {
    scene_calls = scene_content_default_calls();
    flt.clear();
    veh.clear();
    stg = stg_record{};
    zoom = zoom_class{};
    hack_we_drew_p0_in_dome = 0;
    kill_planes.value = 0.0f;
  }

  xcam_class cam;
};
