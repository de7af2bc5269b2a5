/*
 * Arranges child widgets inside a parent's bounds: the parent reads the minimum size of its
 * children and then gives each one a rectangle from compute_child_area. Mouse and wheel overrides
 * that return 0 or do nothing mark input the container does not use. The show flags, the split and
 * the open state belong to the caller and are read and written through pointers, so those
 * variables must outlive the widget.
 */
#pragma once
// The general containers: a packer that packs children against the sides
// of a shrinking cavity, a splitter with a draggable divider, and a
// disclosure section that shows or hides its children.
#include <string>
#include <vector>

#include "panel_editor/zav_panel_resources.h"
#include "panel_editor/zav_panel_widgets.h"

// A child must be added before its side can be set, and children are packed in the order they were
// added.
class pnl_packer : public pnl_widget {
 public:
  enum side_t { side_left = 0, side_bottom = 1, side_right = 2, side_top = 3, side_center = 4, side_fill = 5 };

  pnl_packer(const std::string& bkgnd, bkgnd_mode_t mode, pnl_widget* parent);
  void set_pack_position(int index, side_t side);

  void draw(const float* bounds, const float* clip) override;
  int click_down(const float*, float, float, int) override { return 0; }
  void click_drag(const float*, float, float, int) override {}
  void click_up(const float*, float, float, int) override {}
  int scroll_wheel(const float*, float, float, int) override { return 0; }
  void minimum_size(float& width, float& height) override;
  void compute_child_area(const float* bounds, int child_index, float* child_bounds) override;
  void accept_child(pnl_widget* child) override;
  void lose_popup_focus() override {}

  // Runs parallel to children, one entry for each child.
  std::vector<side_t> sides;
  std::string bkgnd;
  bkgnd_mode_t bkgnd_mode;
};

class pnl_splitter_widget : public pnl_widget {
 public:
  // Orientation 0 puts the panes left and right; other values put them bottom and top. Either show
  // pointer may be null, but split is dereferenced throughout and must not be.
  pnl_splitter_widget(int orientation, int* show_c1, int* show_c2, float* split, pnl_widget* parent);
  void set_limits(float min_c1, float max_c1, float min_c2, float max_c2);
  // Writes the corrected value back through split, so the caller's variable changes too, even when
  // this is reached from layout or drawing.
  void sanitize(const float* bounds);
  float get_split() const { return *split; }
  int has_c1();
  int has_c2();

  void draw(const float* bounds, const float* clip) override;
  int click_down(const float* bounds, float x, float y, int button) override;
  void click_drag(const float* bounds, float x, float y, int button) override;
  void click_up(const float* bounds, float x, float y, int button) override;
  int scroll_wheel(const float*, float, float, int) override { return 0; }
  void minimum_size(float& width, float& height) override;
  void compute_child_area(const float* bounds, int child_index, float* child_bounds) override;
  void accept_child(pnl_widget* child) override { children.push_back(child); }
  void lose_popup_focus() override {}
  pnl_widget* try_click_recursive(const float* bounds) override;

  int* show_c1;
  int* show_c2;
  int orientation;
  // Distance from the left or bottom edge of the bounds to the near side of the divider.
  float* split;
  int dragging = 0;
  float saved_split = 0.0f;
  // Mouse position at the last drag step, from which the next movement is measured.
  float anchor_x = 0.0f, anchor_y = 0.0f;
  float divider;
  float min_c1 = 0.0f, max_c1 = 999999.0f, min_c2 = 0.0f, max_c2 = 999999.0f;

 private:
  bool pane_present(int index, const int* show);
  bool in_band(const float* bounds, float x, float y) const;
};

class pnl_disclosure : public pnl_widget {
 public:
  pnl_disclosure(const std::string& title, const std::string& bkgnd, bkgnd_mode_t mode, int* open,
                 pnl_widget* parent);

  void draw(const float* bounds, const float* clip) override;
  int click_down(const float* bounds, float x, float y, int button) override;
  void click_drag(const float*, float, float, int) override {}
  void click_up(const float*, float, float, int) override { pressed = 0; }
  int scroll_wheel(const float*, float, float, int) override { return 0; }
  void minimum_size(float& width, float& height) override;
  void compute_child_area(const float* bounds, int child_index, float* child_bounds) override;
  void accept_child(pnl_widget* child) override { children.push_back(child); }
  void lose_popup_focus() override {}

  std::string title;
  std::string bkgnd;
  bkgnd_mode_t bkgnd_mode;
  int* open;
  // Set while the mouse holds the triangle, to pick the pressed picture row; click_up clears it.
  int pressed = 0;

 private:
  // Without a background the header has no height, so no click can land on the triangle.
  float header_height() const { return bkgnd.empty() ? 0.0f : pnl_resource_y(bkgnd); }
};
