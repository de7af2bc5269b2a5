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
  // The precipitation streaks around the camera, in the main pass: the
  // ratios at the camera (kept in the view for the windshield), then the
  // draw for the rain, snow and hail ratios given.
  static void rain_plot();
  static void rain_draw(float rain, float snow, float hail);
  // The windshield overlay in window points after the 3-D world: drops or
  // flakes, strike marks, the sun's glare on scratches and window ice.
  void wind_plot();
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

  // What the last frame drew, for the frame statistics.
  static inline int streak_draws = 0;
  int drops_drawn = 0;
};

extern ligt_class ligt;

// The direction of a windshield drop in whole degrees (0..359) at screen x,
// with the nose's screen x at x_ref and the airflow's swirl (0 at rest,
// 1 from 10 m/s): 180 is straight down, and drops turn away from the nose
// by one degree per 20 points, at most 90.
int ligt_drop_heading(float x, float x_ref, float swirl);
