/*
 * Splits scrolling into three cooperating widgets joined by one small interface. The viewport
 * holds the scroll offsets and the zoom step and implements the page, value and range calls. A bar
 * keeps a source pointer and an axis, so it reads and moves the view through those calls and has
 * no direct sight of the offsets. The controller holds pointers to one viewport and two bars, and
 * hands out the viewport so that callers can put content in it.
 */
#pragma once
// Scrolling: a viewport onto one content widget (optionally zoomable), the
// scrollbar that moves one axis of it, and the controller that assembles
// the two bars around a viewport.
#include <string>

#include "panel_editor/zav_panel_resources.h"
#include "panel_editor/zav_panel_widgets.h"

// Axis 0 is x, axis 1 y. A vertical value counts up from the bottom of the
// range: it equals the range when the top of the content is in view.
class scrollbar_src {
 public:
  virtual float get_page(int axis) = 0;
  virtual float get_value(int axis) = 0;
  virtual float get_range(int axis) = 0;
  virtual void set_value(int axis, float value) = 0;

 protected:
  // Protected and not virtual, so code that holds a scrollbar_src pointer cannot delete through
  // it; the lifetime of a source is managed through its concrete widget type.
  ~scrollbar_src() = default;
};

inline constexpr int k_zoom_count = 11;
// Ascending, so a higher index is a larger zoom. The count must match the list: a count that is
// too big would leave zeros at the end, and so a zoom of 0.
inline constexpr float k_zoom[k_zoom_count] = {0.25f, 0.35f, 0.5f, 0.7f, 1.0f, 1.4f, 2.0f, 3.0f, 4.0f, 6.0f, 8.0f};

class pnl_scroller : public pnl_widget, public scrollbar_src {
 public:
  pnl_scroller(const std::string& bkgnd, bkgnd_mode_t mode, int zoomable, pnl_widget* parent);
  // There is no range check here: zoom_index must already lie in 0 to k_zoom_count - 1.
  float get_zoom() const { return k_zoom[zoom_index]; }
  int zoom_by(int steps);
  void scroll_by(float dx, float dy);
  void set_fill(int fx, int fy)
  {
    fill_x = fx;
    fill_y = fy;
  }
  void slave_to_x(pnl_scroller* other);
  void slave_to_y(pnl_scroller* other);

  void draw(const float* bounds, const float* clip) override;
  int click_down(const float* b, float, float, int) override;
  void click_drag(const float* b, float, float, int) override;
  void click_up(const float* b, float, float, int) override;
  int scroll_wheel(const float* bounds, float x, float y, int clicks) override;
  void minimum_size(float& width, float& height) override;
  void compute_child_area(const float* bounds, int child_index, float* child_bounds) override;
  void accept_child(pnl_widget* child) override { children.push_back(child); }
  void lose_popup_focus() override {}

  float get_page(int axis) override;
  float get_value(int axis) override;
  float get_range(int axis) override;
  void set_value(int axis, float value) override;

  float bounds[4] = {};
  float scroll_x = 0.0f;
  float scroll_y = 0.0f;
  // k_zoom[4] is 1.0, so a new view starts unscaled; adding a smaller step to the table means
  // raising this index.
  int zoom_index = 4;
  int zoomable;
  pnl_scroller* slave_x = nullptr;
  pnl_scroller* slave_y = nullptr;
  std::string bkgnd;
  bkgnd_mode_t bkgnd_mode;
  int fill_x = 0, fill_y = 0;

 private:
  void store(const float* b);
  void copy_in();
  void copy_out();
  void clamp_offsets();
};

class pnl_scrollbar : public pnl_child_widget {
 public:
  pnl_scrollbar(int vertical, scrollbar_src* src, int axis, pnl_widget* parent);
  // s[0] and s[3] bound the track, s[1] and s[2] the thumb; 0 when no thumb.
  int get_splits(const float* bounds, float* splits);

  void draw(const float* bounds, const float* clip) override;
  int click_down(const float* bounds, float x, float y, int button) override;
  void click_drag(const float* bounds, float x, float y, int button) override;
  // Releasing the mouse puts part back to -1, the value a new bar starts with, so -1 stands for
  // nothing held.
  void click_up(const float*, float, float, int) override { part = -1; }
  int scroll_wheel(const float*, float, float, int) override { return 0; }
  void minimum_size(float& width, float& height) override;

  int part = -1;
  float anchor = 0.0f;
  // Borrowed: the source has to outlive the bar, which reaches the view through this pointer.
  scrollbar_src* src;
  int axis;
  int vertical;
  float thickness;
  float arrow_len;
  int thumb_min;
  int thumb_step;
};

class pnl_scroll_controller : public pnl_widget {
 public:
  pnl_scroll_controller(int show_h, int show_v, int zoomable, const std::string& bkgnd, pnl_widget* parent);
  ~pnl_scroll_controller() override;
  pnl_scroller* get_content_area() { return content; }

  void draw(const float* bounds, const float* clip) override;
  int click_down(const float*, float, float, int) override { return 0; }
  void click_drag(const float*, float, float, int) override {}
  void click_up(const float*, float, float, int) override {}
  int scroll_wheel(const float*, float, float, int) override { return 0; }
  void minimum_size(float& width, float& height) override;
  void compute_child_area(const float* bounds, int child_index, float* child_bounds) override;
  void accept_child(pnl_widget* child) override { children.push_back(child); }
  void lose_popup_focus() override {}

  pnl_scroller* content = nullptr;
  int show_h;
  int show_v;

 private:
  pnl_scrollbar* hbar = nullptr;
  pnl_scrollbar* vbar = nullptr;
  void bar_sizes(float& hh, float& vw);
};
