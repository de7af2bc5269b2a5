/*
 * Looks up cursor codes and decides when two manipulators are interchangeable. The record
 * comparison checks the shared fields, then switches on kind, using data_ref_equal for the data
 * references that kind works with. Fields a kind does not use may differ.
 */
#include "obj/obj_manip.h"

namespace {

constexpr int32_t scalar_type_bits = 1 | 2 | 4;

}  // namespace

int32_t get_cursor_from_string(const std::string& name)
{
  static constexpr struct {
    const char* name;
    int32_t code;
  } cursors[] = {
      {"four_arrows", 22},        {"hand", 19},
      {"button", 18},             {"rotate_small", 3},
      {"rotate_small_left", 4},   {"rotate_small_right", 5},
      {"rotate_medium", 6},       {"rotate_medium_left", 7},
      {"rotate_medium_right", 8}, {"rotate_large", 9},
      {"rotate_large_left", 10},  {"rotate_large_right", 11},
      {"up_down", 12},            {"down", 13},
      {"up", 14},                 {"left_right", 15},
      {"left", 16},               {"right", 17},
  };
  // The match is exact and case-sensitive: "hand" gives 19, "Hand" gives 0.
  for (const auto& c : cursors)
    if (name == c.name) return c.code;
  return 0;
}

bool data_ref_equal(const data_ref& a, const data_ref& b)
{
  // A command never equals a plain reference, since one index is negative and the other is not.
  if (a.command >= 0 || b.command >= 0) return a.command == b.command;
  if (a.handle != b.handle || a.types != b.types) return false;
  // Types 8 makes the index count; types 10 includes bit 2, so the index is ignored.
  const bool array_only = a.types != 0 && (a.types & scalar_type_bits) == 0;
  return !array_only || a.index == b.index;
}

bool operator==(const obj_manipulation_struct& a, const obj_manipulation_struct& b)
{
  if (a.kind != b.kind || a.cursor != b.cursor || a.tooltip != b.tooltip) return false;
  // Floats compare exactly, so a NaN in a used field makes a record differ even from its own copy.
  const bool axis3 = a.axis[0] == b.axis[0] && a.axis[1] == b.axis[1] && a.axis[2] == b.axis[2];
  switch (a.kind) {
    case manip_panel:
      return a.region == b.region;
    case manip_drag_axis:
      return data_ref_equal(a.dref1, b.dref1) && axis3 && a.val1 == b.val1 && a.val2 == b.val2;
    case manip_drag_xy:
      return data_ref_equal(a.dref1, b.dref1) && a.axis[0] == b.axis[0] && a.axis[1] == b.axis[1] &&
             a.val1 == b.val1 && a.val2 == b.val2 && data_ref_equal(a.dref2, b.dref2) && a.val3 == b.val3 &&
             a.val4 == b.val4;
    case manip_command:
      return a.cmd1 == b.cmd1;
    case manip_command_axis:
      return axis3 && a.val1 == b.val1 && a.val2 == b.val2 && a.cmd1 == b.cmd1 && a.cmd2 == b.cmd2;
    case manip_push:
    case manip_toggle:
      return data_ref_equal(a.dref1, b.dref1) && a.val1 == b.val1 && a.val2 == b.val2;
    case manip_radio:
      // A press writes only val2, so val1 is left out.
      return data_ref_equal(a.dref1, b.dref1) && a.val2 == b.val2;
    case manip_delta:
    case manip_wrap:
      return data_ref_equal(a.dref1, b.dref1) && a.val1 == b.val1 && a.val2 == b.val2 && a.val3 == b.val3 &&
             a.val4 == b.val4;
    default:
      // A new kind needs its own case, or records with different targets would compare equal here.
      return true;
  }
}
