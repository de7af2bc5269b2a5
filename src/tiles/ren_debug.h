#pragma once
// Debug marks: coloured 3-D lines that any code may add while it works and
// that are drawn with the world. Final marks stay until cleared. Adding
// takes the set's lock, so any thread may add.
#include <pthread.h>

#include <vector>

class REN_debug {
 public:
  REN_debug();
  ~REN_debug();
  REN_debug(const REN_debug&) = delete;
  REN_debug& operator=(const REN_debug&) = delete;

  // One line in the owner's local frame (metres) with a colour per end.
  void line_final(float x1, float y1, float z1, float r1, float g1, float b1, float x2, float y2, float z2,
                  float r2, float g2, float b2);

  // Draws the lines with the current matrices (main thread).
  void plot();

  pthread_mutex_t lock;
  // 12 floats a line: x1, y1, z1, red1, green1, blue1, then the other end.
  std::vector<float> final_lines;
};

// The global set in the current local frame; null until it is created.
extern REN_debug* g_ren_debug;
