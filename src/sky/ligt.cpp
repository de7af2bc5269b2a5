#include "sky/ligt.h"

#include <cstdlib>

ligt_class ligt;

namespace {

float rand_ratio() { return static_cast<float>(std::rand()) / (static_cast<float>(RAND_MAX) + 1.0f); }

}  // namespace

void ligt_class::add_hailhit(float scale)
{
  if (hailhit_count >= ligt_max_hailhits) return;
  hailhit& h = hits[hailhit_count++];
  h.x = rand_ratio();
  h.y = rand_ratio();
  h.rot_deg = 360.0f * rand_ratio();
  h.size = (10.0f + 30.0f * rand_ratio()) * scale;
}
