#pragma once
// The window sizes and screen modes of the screen-resolution file, one set
// per program tag. The file is shared by the simulator and the editors:
// each keeps its own tag and writes the others back unchanged.

struct res_tag {
  int x_res_wind = 0;  // windowed size, pixels
  int y_res_wind = 0;
  int x_res_full = 0;  // full-screen size, pixels
  int y_res_full = 0;
  int is_full = 0;     // runs full screen
  int bpp_full = 0;    // full-screen bits per pixel
  int hz_full = 0;     // full-screen refresh rate
};

inline constexpr int res_tag_count = 3;
inline constexpr int res_tag_hwr = 0;  // the aircraft editor's values
inline constexpr int res_tag_all = 2;  // the simulator's, also the airfoil editor's
inline constexpr const char* res_tag_names[res_tag_count] = {"HWR", "KVX", "ALL"};

extern res_tag res_tags[res_tag_count];
