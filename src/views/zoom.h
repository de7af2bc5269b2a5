#pragma once
// The view manager: which cockpit panel is in use and how the views follow
// the drawable.
class zoom_class {
 public:
  // The cockpit array (0 to 9, 9 the 3-D cockpit's panel) in use.
  int return_cockpit_array() const { return cockpit_array_index; }
  // Adapts the views and cameras to a new drawable size.
  void reset_view_per_res_change();

  int cockpit_array_index = 0;
};

extern zoom_class zoom;
