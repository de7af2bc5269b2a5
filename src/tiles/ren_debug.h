#pragma once
// Debug marks: coloured 3-D points, lines, wire spheres and labels that any
// code may add while it works, drawn with the world. Temporary marks are
// drawn once, at the next plot, then dropped; final marks stay until
// cleared. Every add takes the set's lock, so any thread may add while the
// main thread plots. Coordinates are metres in the owner's local frame.
#include <pthread.h>

#include <string>
#include <vector>

#include "utl/stats.h"

class REN_debug {
 public:
  REN_debug();
  ~REN_debug();
  REN_debug(const REN_debug&) = delete;
  REN_debug& operator=(const REN_debug&) = delete;

  void point_temp(float x, float y, float z, float r, float g, float b);
  void point_final(float x, float y, float z, float r, float g, float b);
  // A line with a colour per end.
  void line_temp(float x1, float y1, float z1, float r1, float g1, float b1, float x2, float y2, float z2, float r2,
                 float g2, float b2);
  void line_final(float x1, float y1, float z1, float r1, float g1, float b1, float x2, float y2, float z2, float r2,
                  float g2, float b2);
  void label_temp(float x, float y, float z, const char* text);
  void label_final(float x, float y, float z, const char* text);
  void sphere_temp(float x, float y, float z, float radius);
  // A horizontal circle as 36 lines.
  void circle_temp(float x, float y, float z, float radius, float r, float g, float b);
  void circle_final(float x, float y, float z, float radius, float r, float g, float b);
  // Drops the final points, lines and labels.
  void clear_final();
  // Draws the set with the current matrices and drops its temporary marks
  // (main thread, GL context current).
  void plot();

  pthread_mutex_t lock;
  std::vector<float> temp_points;    // 6 per point: x, y, z, red, green, blue
  std::vector<float> temp_spheres;   // 4 per sphere: x, y, z, radius
  std::vector<float> temp_lines;     // 12 per line: both ends as for points
  std::vector<float> temp_label_pos;  // 3 per label
  std::vector<std::string> temp_label_text;
  std::vector<float> final_points;
  std::vector<float> final_lines;
  std::vector<float> final_label_pos;
  std::vector<std::string> final_label_text;
};

// Tunables: above 0 nothing is drawn; line width and point size in pixels.
extern UTL_stat kill_debug_lines;   // "debug/kill_debug_lines"
extern UTL_stat debug_line_width;   // "debug/debug_line_width"
extern UTL_stat debug_point_size;   // "debug/debug_point_size"

// The global set in the current local frame; null until REN_debug_init.
extern REN_debug* g_ren_debug;
void REN_debug_init();
// Clears the global set's final marks (the remote command "Reset debug
// marks"); tiles' sets and temporary marks are untouched.
void reset_debug_marks();
