#pragma once
// Lightning near the camera, and the marks on the windshield: hail,
// insect and impact strikes.

inline constexpr int ligt_max_hailhits = 200;
inline constexpr int ligt_branches = 3;
inline constexpr int ligt_branch_points = 200;

class ligt_class {
 public:
  struct hailhit {
    float x = 0.0f, y = 0.0f;  // window position, 0..1
    float rot_deg = 0.0f;
    float size = 0.0f;
  };

  // Adds one mark at a random window position with a random rotation and a
  // size of 10 to 40 times scale; beyond ligt_max_hailhits nothing is added.
  void add_hailhit(float scale);
  // Removes every mark.
  void reset_hail() { hailhit_count = 0; }
  // Once per frame: may strike while the weather carries a storm, and sets
  // this frame's flash level.
  void ligt_build();
  // Draws the current bolt while its flash lasts.
  void ligt_plot();

  hailhit hits[ligt_max_hailhits];
  int hailhit_count = 0;

  float flash_timer = 0.0f;      // seconds left of the flash; goes negative
  float strike_distance = 0.0f;  // horizontal, m
  float flash_level = 0.0f;      // 0..1
  float bolt[ligt_branches][ligt_branch_points][3] = {};
  float bolt_top[3] = {};
  float bolt_base[3] = {};
};

extern ligt_class ligt;
