#pragma once
// The screen modes offered for full screen, and monitor 0's mode.
#include <string>
#include <vector>

struct monitor_res_struct {
  int width;
  int height;
  int bpp;
  int hz;  // 0 = not given
  std::string label;  // shown in the list; also the key for duplicates
};

// Entry 0 is always the desktop's own mode.
extern std::vector<monitor_res_struct> g_res_vec;

// Rebuilds g_res_vec from monitor 0's modes.
void MACIBM_find_monitor_modes();
// Appends one scanned mode unless it is too small, has an odd rate or is
// listed already.
void add_mode_if_needed(int width, int height, int bpp, int hz);
// Index of the picked mode of wins in g_res_vec; the list's size when none.
int MACIBM_get_picked_mode();
// Picks entry index; 1 when the pick changed. The list's size changes nothing.
int MACIBM_set_picked_mode(int index);
// Monitor 0's current mode.
void MACIBM_get_res_now(int& width, int& height, int& bpp, int& hz);
// Sets monitor 0 to a mode, or back to the desktop's with width and height
// 0; 1 on success.
int MACIBM_set_monitor_res(int width, int height, int bpp, int hz);
