#pragma once
// The panel editor's retained widget toolkit: a tree of widgets built once
// and laid out, hit-tested and drawn every frame by one root. Rectangles are
// four floats left, bottom, right, top in window pixels, y upward; a point
// is inside when left <= x < right and bottom <= y < top.
#include <vector>

class pnl_drag_data;

bool pnl_point_in(const float* r, float x, float y);

class pnl_widget {
 public:
  explicit pnl_widget(pnl_widget* parent);
  virtual ~pnl_widget();
  pnl_widget(const pnl_widget&) = delete;
  pnl_widget& operator=(const pnl_widget&) = delete;

  virtual void draw(const float* bounds, const float* clip) = 0;
  // Non-zero: the widget takes the press and gets its drags and release.
  virtual int click_down(const float* bounds, float x, float y, int button) = 0;
  virtual void click_drag(const float* bounds, float x, float y, int button) = 0;
  virtual void click_up(const float* bounds, float x, float y, int button) = 0;
  virtual int scroll_wheel(const float* bounds, float x, float y, int clicks) = 0;
  virtual void minimum_size(float& width, float& height) = 0;
  // Acceptance: 0 refuses the dragged data, any other value accepts it.
  virtual float drag_enter(const float* bounds, float x, float y, pnl_drag_data* data);
  virtual float drag_within(const float* bounds, float x, float y, pnl_drag_data* data);
  virtual void drag_leave(const float* bounds, float x, float y, pnl_drag_data* data);
  virtual float drag_drop(const float* bounds, float x, float y, pnl_drag_data* data);
  // The only source of child rectangles; asked afresh whenever one is needed.
  virtual void compute_child_area(const float* bounds, int child_index, float* child_bounds) = 0;
  virtual void accept_child(pnl_widget* child) = 0;
  virtual void lose_popup_focus() = 0;
  // The deepest widget under the mouse that takes the press, or null.
  virtual pnl_widget* try_click_recursive(const float* bounds);

  int child_index(const pnl_widget* child) const;

  pnl_widget* parent;
  std::vector<pnl_widget*> children;
};

// A leaf: it lays out no children and ignores any given to it.
class pnl_child_widget : public pnl_widget {
 public:
  using pnl_widget::pnl_widget;
  void compute_child_area(const float*, int, float*) override {}
  void accept_child(pnl_widget*) override {}
  void lose_popup_focus() override {}
};

// What is being dragged. destroy is called exactly once at the end of every
// drag; whether the object then frees itself is the subclass's choice.
class pnl_drag_data {
 public:
  virtual ~pnl_drag_data() = default;
  virtual void accept() = 0;
  virtual void reject() = 0;
  virtual void draw(float x, float y, float acceptance) = 0;
  virtual void destroy() = 0;
};

class pnl_root {
 public:
  explicit pnl_root(pnl_widget* top);
  void set_hierarchy(pnl_widget* top, const float* rect);
  // One frame: the press, release or hold, the wheel, the drawing of the
  // tree and the popup, then the drag image.
  void draw_loop();
  void get_widget_bounds(pnl_widget* w, float* out);
  pnl_widget* try_scroll_recursive(pnl_widget* w, int clicks, const float* rect);
  void draw_loop_recursive(pnl_widget* w, const float* rect, const float* clip);
  pnl_widget* get_drop_recursive(pnl_widget* w, const float* rect);

  pnl_widget* top = nullptr;
  float root_rect[4] = {};
  pnl_widget* captured = nullptr;
  pnl_drag_data* drag = nullptr;
  pnl_widget* drop_target = nullptr;
  float drop_accept = 0.0f;

 private:
  void current_rect(pnl_widget* w, float* out);
  pnl_widget* widget_under_drag(float x, float y);
};

// rect and clip start as the root's rectangle; both narrow down the chain
// of ancestors to w.
void drill_to_bounds(pnl_widget* w, float* rect, float* clip);
// Starts a drag; only from inside a press dispatch.
void pnl_do_drag(pnl_drag_data* data);
void pnl_take_popup_focus(pnl_widget* w);
void pnl_lose_popup_focus(pnl_widget* w);
// The widget that has popup focus this frame, or null.
pnl_widget* pnl_popup_focus();
// Forgets any popup focus; for a fresh tree.
void pnl_reset_popup_focus();
