#pragma once
// What the mouse does on the clickable triangles of a 3-D cockpit object.
// Kept by value in an object's `manips`; the command builder reuses an
// equal record rather than storing a second one.
#include <cstdint>
#include <string>

#include "utl/data_ref.h"

enum obj_manip_kind : int32_t {
  manip_none = 0,
  manip_panel = 1,
  manip_drag_axis = 2,
  manip_drag_xy = 3,
  manip_command = 4,
  manip_command_axis = 5,
  manip_noop = 6,
  manip_push = 8,
  manip_radio = 9,
  manip_toggle = 10,
  manip_delta = 11,
  manip_wrap = 12,
};

struct obj_manipulation_struct {
  int32_t kind = manip_none;
  data_ref dref1;
  data_ref dref2;
  int32_t cmd1 = -1;
  int32_t cmd2 = -1;
  float axis[3] = {};
  float val1 = 0.0f, val2 = 0.0f, val3 = 0.0f, val4 = 0.0f;
  int32_t region = -1;  // -1: the whole panel
  int32_t cursor = 0;   // 0: leave the cursor alone
  std::string tooltip;
};

// The cursor code of a cursor name of the object files; 0 (the arrow)
// for "arrow" and any name not known.
int32_t get_cursor_from_string(const std::string& name);

// Two handles name the same value: commands by index, otherwise by
// reference and type, and array-only handles also by element.
bool data_ref_equal(const data_ref& a, const data_ref& b);
// Kind, cursor and tooltip, then the fields the kind uses.
bool operator==(const obj_manipulation_struct& a, const obj_manipulation_struct& b);
