#pragma once
// The canvas of the panel editor: the edited panel section drawn on its
// background at the scroller's zoom, with the selection, and the mouse
// gestures that select, move, skew, pan and drop instruments.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "panel_editor/zav_panel_scrolling.h"
#include "panel_editor/zav_panel_widgets.h"
#include "panel/inst_class.h"
#include "veh/veh_panl.h"

class TEX_obj;

// The texture slot of the panel background the canvas draws on.
inline constexpr int pnl_background_slot = 1067;

// One guide line of the last snap.
struct pnl_lockresult {
  float lo, hi, other, coord;
  int kind;
};

class pnl_panel_editor : public pnl_child_widget {
 public:
  explicit pnl_panel_editor(pnl_scroller* scroller);
  ~pnl_panel_editor() override;

  float s2p_x(float x) const;
  float s2p_y(float y) const;
  float p2s_x(float px) const;
  float p2s_y(float py) const;
  // The panel's vertical offset of stored instrument y values.
  float yoff() const;

  int calc_instrument_position(int slot, float* left, float* bottom, float* right, float* top, float* corners);
  void clamp_ins(int slot);
  int want_draw_ins(int slot) const;
  int want_sel_ins(int slot) const;

  void draw(const float* bounds, const float* clip) override;
  int click_down(const float* bounds, float x, float y, int button) override;
  void click_drag(const float* bounds, float x, float y, int button) override;
  void click_up(const float* bounds, float x, float y, int button) override;
  int scroll_wheel(const float* bounds, float, float, int) override;
  void minimum_size(float& width, float& height) override;
  float drag_enter(const float* bounds, float x, float y, pnl_drag_data* data) override;
  float drag_within(const float* bounds, float x, float y, pnl_drag_data* data) override;
  void drag_leave(const float*, float, float, pnl_drag_data*) override {}
  float drag_drop(const float* bounds, float x, float y, pnl_drag_data* data) override;

  void mouse_drag(int on) { hand_mode = on; }
  int zoom_by(int steps) { return scroller->zoom_by(steps); }
  void scroll_by(float dx, float dy) { scroller->scroll_by(dx, dy); }
  // Forgets every loaded instrument image, so the next frame reloads them.
  void reload_images();
  const std::string& problems_of(int slot) const;

  float bounds[4] = {};
  pnl_scroller* scroller;
  std::set<int> band_base;
  float start_x = 0, start_y = 0, last_x = 0, last_y = 0, origin_x = 0, origin_y = 0;
  float moved_x = 0, moved_y = 0;
  int selecting = 0, dragging = 0, panning = 0;
  int skew_corner = 0, skew_slot = -1;
  int hand_mode = 0;

 private:
  void store(const float* b);
  float zoom() const { return scroller->get_zoom(); }
  void refresh(int slot);
  void update_select();
  void gather_locks();
  void snap_and_move(float tx, float ty);
  std::vector<int> candidates();
  void draw_generics(const std::function<bool(int)>& shown);
  // The panel context's record of the slot, the list grown to the panel;
  // null for a slot the panel does not have.
  inst_class::ins_temp_t* record(int slot);
  // The checks of the overlay images, appended to the slot's problems.
  void check_overlays(int slot);
};

extern pnl_panel_editor* g_editor;

// Loads the edited aircraft's panel background for the open window into
// the canvas's texture slot: the first candidate picture that loads.
void pnl_load_panel_background();
// The next call of the screen loads the panel picture again.
void pnl_panel_background_stale();
// Loads it when it was marked stale; true when it did.
bool pnl_refresh_panel_background();
bool pnl_is_generic_type(int type);
