// The footprint a chain's pavement is extruded along: one cross-section per
// straight segment plus the end, pull-backs cut in along the chain, curves
// halved only while they bend visibly, and corners mitred wide enough to
// keep the road's width.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "scenery/road_network.h"

namespace {

road_chain chain(std::vector<float> pts, std::vector<std::uint8_t> flags = {})
{
  road_chain c;
  c.type = 1;
  c.pts = std::move(pts);
  c.pt_flags = std::move(flags);
  return c;
}

struct footprint {
  std::vector<float> pts;
  std::vector<int> idx;
  std::size_t size() const { return idx.size(); }
  const float* left(std::size_t k) const { return &pts[9 * k]; }
  const float* right(std::size_t k) const { return &pts[9 * k + 3]; }
  float centre(std::size_t k, int axis) const { return 0.5f * (left(k)[axis] + right(k)[axis]); }
  float width(std::size_t k) const { return std::hypot(left(k)[0] - right(k)[0], left(k)[2] - right(k)[2]); }
};

footprint of(const road_chain& c, float pull_start = 0, float pull_end = 0, float half = 4)
{
  footprint f;
  c.CreateChainFootprint(half, half, pull_start, pull_end, f.pts, f.idx);
  EXPECT_EQ(f.pts.size(), 9 * f.idx.size());
  return f;
}

TEST(road_chain_footprint, straight_chain_gives_a_section_per_segment_and_the_end)
{
  const road_chain c = chain({0, 0, 0, 0, 0, -50, 0, 0, -100});
  const footprint f = of(c);
  ASSERT_EQ(f.size(), 3u);
  EXPECT_EQ(f.idx, (std::vector<int>{0, 1, 2}));
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_FLOAT_EQ(f.centre(k, 2), -50.0f * static_cast<float>(k));
    // Heading north (-z), the left edge lies west.
    EXPECT_FLOAT_EQ(f.left(k)[0], -4.0f);
    EXPECT_FLOAT_EQ(f.right(k)[0], 4.0f);
    EXPECT_FLOAT_EQ(f.pts[9 * k + 8], -1.0f);
  }
}

TEST(road_chain_footprint, pull_backs_cut_in_from_both_ends)
{
  const road_chain c = chain({0, 0, 0, 0, 0, -50, 0, 0, -100});
  const footprint f = of(c, 10, 20);
  ASSERT_EQ(f.size(), 3u);
  EXPECT_NEAR(f.centre(0, 2), -10.0f, 1e-4f);
  EXPECT_NEAR(f.centre(1, 2), -50.0f, 1e-4f);
  EXPECT_NEAR(f.centre(2, 2), -80.0f, 1e-4f);
  EXPECT_EQ(f.idx.back(), 2);
  // Pull-backs that meet leave the chain to its junction pieces.
  EXPECT_EQ(of(c, 60, 40).size(), 0u);
  EXPECT_EQ(of(c, 70, 50).size(), 0u);
}

TEST(road_chain_footprint, a_right_angle_corner_is_mitred_and_widened)
{
  const road_chain c = chain({0, 0, 0, 0, 0, -100, 100, 0, -100});
  const footprint f = of(c);
  ASSERT_EQ(f.size(), 3u);
  // Half-widths times 1 / sqrt(1/2) along the diagonal of the corner.
  EXPECT_NEAR(f.width(1), 8.0f * std::sqrt(2.0f), 1e-3f);
  EXPECT_NEAR(f.left(1)[0], -4.0f, 1e-3f);
  EXPECT_NEAR(f.left(1)[2], -104.0f, 1e-3f);
  EXPECT_NEAR(f.right(1)[0], 4.0f, 1e-3f);
  EXPECT_NEAR(f.right(1)[2], -96.0f, 1e-3f);
  // A hairpin is capped rather than spiking out.
  const road_chain hairpin = chain({0, 0, 0, 0, 0, -100, 1, 0, 0});
  EXPECT_LE(of(hairpin).width(1), 8.0f * 5.0f + 1e-3f);
}

TEST(road_chain_footprint, curves_are_halved_only_while_they_bend_visibly)
{
  struct {
    float control_x;  // how far the quadratic's control point stands off the chord
    std::size_t least, most;
  } cases[] = {
      {0.3f, 2, 2},  // the midpoint lies 0.075 m off the chord: one section and the end
      {60.0f, 5, 40},
  };
  for (const auto& t : cases) {
    const road_chain c = chain({0, 0, 0, t.control_x, 0, -100, 0, 0, -200}, {0, 1, 0});
    const footprint f = of(c);
    EXPECT_GE(f.size(), t.least) << t.control_x;
    EXPECT_LE(f.size(), t.most) << t.control_x;
    for (std::size_t k = 0; k + 1 < f.size(); ++k) EXPECT_EQ(f.idx[k], 0) << t.control_x;
    EXPECT_EQ(f.idx.back(), 2);
    // The ends lie on the curve's end points.
    EXPECT_NEAR(f.centre(0, 2), 0.0f, 1e-3f);
    EXPECT_NEAR(f.centre(f.size() - 1, 2), -200.0f, 1e-3f);
  }
  // The interior follows the cubic with inner points a third of the way to
  // the control point: at the middle it bulges a quarter of the control
  // point's offset, half the quadratic's half.
  const road_chain c = chain({0, 0, 0, 60, 0, -100, 0, 0, -200}, {0, 1, 0});
  const footprint f = of(c);
  bool found_middle = false;
  for (std::size_t k = 0; k < f.size(); ++k)
    if (std::fabs(f.centre(k, 2) + 100.0f) < 1e-3f) {
      found_middle = true;
      EXPECT_NEAR(f.centre(k, 0), 15.0f, 1e-3f);
    }
  EXPECT_TRUE(found_middle);
}

TEST(road_chain_footprint, short_curve_halves_stop_at_the_least_smooth_length)
{
  // A tight curve whose halves would be shorter than 10 m stays one piece.
  const road_chain c = chain({0, 0, 0, 6, 0, -6, 0, 0, -12}, {0, 1, 0});
  EXPECT_EQ(of(c).size(), 2u);
}

}  // namespace
