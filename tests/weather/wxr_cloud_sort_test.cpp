// The back-to-front order of a bucket's puffs: kept while the camera has
// turned less than a quarter of a degree since the last sort, and then the
// order a fresh sort writes.
#include "support/gl_test_context.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "weather/wxr_bucket_3d.h"
#include "weather/wxr_region.h"

namespace {

// A back vector the given angle up from the horizon, at a heading.
std::vector<float> back_at(float heading_deg, float up_deg = 0.0f)
{
  const float h = heading_deg * 3.14159265f / 180.0f, u = up_deg * 3.14159265f / 180.0f;
  return {std::sin(h) * std::cos(u), std::sin(u), std::cos(h) * std::cos(u)};
}

TEST(CloudSort, AnOrderServesUntilTheCameraTurnsAQuarterDegree)
{
  struct turn_case {
    float degrees;
    bool holds;
  } cases[] = {{0.0f, true}, {0.1f, true}, {0.24f, true}, {0.26f, false}, {5.0f, false}, {180.0f, false}};
  const std::vector<float> from = back_at(30.0f);
  for (const turn_case& c : cases) {
    EXPECT_EQ(wxr_puff_order_holds(from.data(), back_at(30.0f + c.degrees).data()), c.holds) << c.degrees;
    EXPECT_EQ(wxr_puff_order_holds(from.data(), back_at(30.0f - c.degrees).data()), c.holds) << c.degrees;
  }
  const float none[3] = {0.0f, 0.0f, 0.0f};
  EXPECT_FALSE(wxr_puff_order_holds(none, none)) << "no direction sorts afresh";
}

// Buckets of the same 800 puffs in a 2 km box.
std::unique_ptr<wxr_bucket_3d_class> bucket()
{
  wxr_bucket_3d_descrip d;
  d.top_alt = 0.0f;  // no puffs of its own: they are added here
  auto b = std::make_unique<wxr_bucket_3d_class>(d, 0, wxr_region_master_reference);
  b->x_min = b->z_min = 0.0f;
  b->x_max = b->z_max = 2000.0f;
  b->y_min = 1000.0f;
  b->y_max = 3000.0f;
  const float open[6] = {1, 1, 1, 1, 1, 1};
  unsigned seed = 11;
  auto draw = [&] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / 16777216.0f;
  };
  for (int i = 0; i < 800; ++i) b->add_a_puff(2000.0f * draw(), 1000.0f + 800.0f * draw(), 2000.0f * draw(), 150.0f, 1, 0, true, open, 0.8f, 0.5f);
  b->finish_on_main_thread();
  return b;
}

std::vector<std::uint16_t> index_buffer(const wxr_bucket_3d_class& b)
{
  std::vector<std::uint16_t> out(static_cast<std::size_t>(b.sorted_count) * 4);
  OGL_bind_vbo_ind(b.ibo);
  glExt.glGetBufferSubDataARB(GL_ELEMENT_ARRAY_BUFFER_ARB, 0, static_cast<GLsizeiptrARB>(out.size() * 2), out.data());
  OGL_bind_vbo_ind(0);
  return out;
}

class CloudSortDrawn : public gl_probed_test {};

TEST_F(CloudSortDrawn, ATurningCameraGetsAFreshOrderEveryQuarterDegree)
{
  if (!gl) return;
  ASSERT_TRUE(glExt.vbo_avail);
  const auto turning = bucket();
  // A tenth of a degree a frame, level: the order is remade on the first
  // frame and every third after it, and is then the one a fresh sort makes.
  std::vector<std::uint16_t> last;
  int remade = 0;
  for (int frame = 0; frame < 10; ++frame) {
    const std::vector<float> back = back_at(0.1f * static_cast<float>(frame));
    turning->bucket_sort_per_frame(back.data());
    ASSERT_EQ(turning->sorted_count, 800);
    const std::vector<std::uint16_t> now = index_buffer(*turning);
    if (frame % 3 == 0) {
      const auto fresh = bucket();
      fresh->bucket_sort_per_frame(back.data());
      EXPECT_EQ(now, index_buffer(*fresh)) << "frame " << frame;
      remade += now != last ? 1 : 0;
    } else {
      EXPECT_EQ(now, last) << "frame " << frame << " keeps the order";
    }
    last = now;
  }
  EXPECT_EQ(remade, 4);
}

}  // namespace
