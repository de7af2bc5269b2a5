// The draw states the tile's build queues give their road, wire, facade
// and beach layers: the real terrain-kind state of each shader, which
// binds that shader's own texture when the layer draws, and layers shared
// only when texture and polygon offset agree.
#include <gtest/gtest.h>

#include "render/ren_std_shader_block.h"
#include "render/ren_terrain_state.h"
#include "tiles/ren_queue_states.h"

namespace {

TEST(queue_states, road_facade_and_wire_layers_set_up_their_own_texture)
{
  // Only compared, never drawn: two distinct texture addresses.
  alignas(TEX_obj*) static char sheets[2][8];
  TEX_obj* const road_sheet = reinterpret_cast<TEX_obj*>(sheets[0]);
  TEX_obj* const other_sheet = reinterpret_cast<TEX_obj*>(sheets[1]);
  REN_multi_shader road;
  road.base_tex = road_sheet;
  OGL_std_shader wall;
  wall.base_tex = other_sheet;
  const struct {
    std::unique_ptr<REN_graphstate> state;
    const TEX_obj* tex;
    int offset;
  } cases[] = {
      {queue_state_multi_shader(road, 3), road_sheet, 3},
      {queue_state_std_shader(wall, 0), other_sheet, 0},
      {queue_state_powerlines(road_sheet), road_sheet, 0},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(c.state->get_type(), ren_graphstate_terrain);
    const auto& t = static_cast<const REN_graphstate_terrain&>(*c.state);
    EXPECT_EQ(t.shader.base_tex, c.tex);
    EXPECT_EQ(t.shader.poly_offset, c.offset);
  }
  EXPECT_TRUE(queue_state_multi_shader(road, 3)->matches(*cases[0].state));
  EXPECT_FALSE(queue_state_multi_shader(road, 2)->matches(*cases[0].state));
  REN_multi_shader other = road;
  other.base_tex = other_sheet;
  EXPECT_FALSE(queue_state_multi_shader(other, 3)->matches(*cases[0].state));
}

}  // namespace
