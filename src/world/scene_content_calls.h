#pragma once
// The drawing that the scene content and cockpit passes hand to the owners
// of what is drawn, called through one table so that the order and the
// arguments of a pass can be watched (the tests swap entries for recorders).
#include "obj/obj_ref.h"

class xcam_class;
using rendering_pass = int;

struct scene_content_calls {
  int (*drawing_hook)(int phase);
  void (*crater_plot)(xcam_class* cam);
  void (*plot_boats)(xcam_class* cam, rendering_pass pass);
  void (*anim_per_render)(xcam_class* cam);
  void (*plot_objects)(xcam_class* cam);
  void (*plot_lites)(xcam_class* cam);
  void (*plot_wpns)(int far_ok, int near_ok, xcam_class* cam);
  void (*plot_wpn)(int slot, int station, int lit);
  void (*plot_plane_3D)(int slot, rendering_pass pass, int view_kind, int options);
  void (*wxr_display_plot_per_frame)(rendering_pass pass);
  void (*explosion_plot)(xcam_class* cam);
  void (*plot_chaff_flare_per_render)();
  void (*puff_per_render)(xcam_class* cam);
  void (*ligt_plot)();
  void (*plot_2d_glares)(rendering_pass pass, float g1, float g2, float g3, float g4, float g5, float g6);
  void (*HUD_HOOPS_plot)();
  void (*path_plot)(int slot);
  bool (*obj_cockpit_click)(const obj_ref& obj, float x, float y, float z, float psi, float the, float phi,
                            float mouse_x, float mouse_y, float* u, float* v, int* region, int rect[4]);
};

// The owners' functions.
scene_content_calls scene_content_default_calls();

extern scene_content_calls scene_calls;
