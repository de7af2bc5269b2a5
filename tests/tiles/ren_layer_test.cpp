// A layer's default lit test follows the sky's night-texture switch, so
// night-lit terrain and object textures show after dark and not by day.
#include <gtest/gtest.h>

#include "sky/sky_colors.h"
#include "tiles/ren_layer.h"
#include "utl/lazy_mempool.h"

TEST(ren_layer, TheDefaultLitTestFollowsTheSkysNightTextureSwitch)
{
  UTL_lazy_mempool pool(lazy_mempool_chunk_size);
  REN_layer layer(&pool);
  ASSERT_EQ(layer.lit_func, &lit_for_scenery);
  const float saved = skyc.night_tex_on;
  const struct {
    float night_tex_on;
    int lit;
  } cases[] = {{0.0f, 0}, {1.0f, 1}, {0.0f, 0}};
  for (const auto& c : cases) {
    skyc.night_tex_on = c.night_tex_on;
    EXPECT_EQ(layer.lit_func(), c.lit) << c.night_tex_on;
  }
  skyc.night_tex_on = saved;
}
