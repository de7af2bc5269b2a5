#pragma once
// The aircraft editor's own view and screen settings, one for the run.
#include <string>

inline constexpr int hwr_draw_normal = 23;
inline constexpr int hwr_draw_wire_bit = 32;
inline constexpr int hwr_draw_night_bit = 64;
inline constexpr int hwr_hidden_objects = 24;

struct hwr_settings {
  int draw_type = hwr_draw_normal;  // "_draw_type": the design view's drawing options
  int move_cons = 0;                // "_move_cons": animate the control surfaces
  int hide_obj[hwr_hidden_objects] = {};
  // Pan and zoom of the body cross-section view and the texture-region view.
  float sect_pan_x = 0.0f, sect_pan_y = 0.0f, sect_zoom = 1.0f;
  float tex_pan_x = 0.0f, tex_pan_y = 0.0f, tex_zoom = 1.0f;
  // The panel editor's view flags and dividers.
  int show_panel = 1, show_pick_inst = 1, show_inst_prop = 1, show_inst_list = 1, show_generics = 0;
  int animate_insts = 0, show_inst_overlays = 1, show_errors = 0, show_hotspots = 0;
  int show_inst_desc = 1, show_inst_prev = 1;
  int apply_to_all = 0;  // property edits reach every selected instrument; never stored
  float opacity = 1.0f;
  float split_left = 0.0f, split_right = 0.0f, split_rv = 0.0f, split_lv = 0.0f;
  int is_metric = 0;  // "_is_metric": fields show metres and kilograms
  int astb_tab = 0;   // the tab of the stability screen: 0 stability, 1 autopilot, 2 governor
  // The show-off spin: it runs while the angle is below the target.
  float spin_angle = 0.0f, spin_target = 0.0f;
  int obj_export_active = 0;  // the next frame records the aircraft into "aircraft.obj"
  // The aircraft view's background bitmap and its zoom lock.
  int bg_bitmap_tex = 0, bg_zoom_locked = 0;
  float bg_lock_zoom = 1.0f;
  // The weapon being edited (weapon slot 24 of the design): its file, empty
  // when none is open, and whether it changed since it was read or written.
  std::string weapon_path;
  int wpn_changed = 0;
  // The batch re-save runs frames from inside a menu call: no menu item
  // may start while it runs.
  int batch_running = 0;
  // Beside the panel background: its second image ("-2.png") and its lit
  // image ("_LIT.png").
  int panel_image2_exists = 0, panel_lit_exists = 0;
};

extern hwr_settings hwr_stg;

// The start values that depend on the window: the panel editor's dividers.
void HWR_set_settings_defaults(int window_dx, int window_dy);
