#pragma once
// Marks on the windshield: hail and impact cracks.

inline constexpr int ligt_max_hailhits = 200;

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
  // Draws the lightning bolts of one pass; nothing until bolts exist.
  void ligt_plot();

  hailhit hits[ligt_max_hailhits];
  int hailhit_count = 0;
};

extern ligt_class ligt;
