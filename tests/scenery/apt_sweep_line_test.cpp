// Segments cut against each other by the sweep line: pieces end at the
// crossings at equal points and keep the direction they were added in.
#include <vector>

#include <gtest/gtest.h>

#include "scenery/apt_sweep_line.h"

namespace {

struct collect {
  std::vector<std::pair<Segment2, int>> pieces;
  void operator()(const std::pair<Segment2, int>& p) { pieces.push_back(p); }
};

std::vector<std::pair<Segment2, int>> sweep(const std::vector<Segment2>& segs, double eps = 1e-9)
{
  UTL_sweep_line<int> s;
  for (std::size_t k = 0; k < segs.size(); ++k) s.add_curve({segs[k], static_cast<int>(k)});
  collect c;
  s.sweep(c, eps);
  return c.pieces;
}

TEST(apt_sweep_line, a_lone_segment_comes_out_as_added)
{
  const auto up = sweep({{{0, 0}, {1, 2}}});
  ASSERT_EQ(up.size(), 1u);
  EXPECT_TRUE(up[0].first.p1 == (Point2{0, 0}) && up[0].first.p2 == (Point2{1, 2}));
  const auto down = sweep({{{1, 2}, {0, 0}}});
  ASSERT_EQ(down.size(), 1u);
  EXPECT_TRUE(down[0].first.p1 == (Point2{1, 2}) && down[0].first.p2 == (Point2{0, 0}));
  const auto flat = sweep({{{3, 1}, {0, 1}}});
  ASSERT_EQ(flat.size(), 1u);
  EXPECT_TRUE(flat[0].first.p1 == (Point2{3, 1}) && flat[0].first.p2 == (Point2{0, 1}));
}

TEST(apt_sweep_line, crossings_cut_both_segments_at_one_point)
{
  const auto x = sweep({{{0, 0}, {2, 2}}, {{2, 0}, {0, 2}}});
  ASSERT_EQ(x.size(), 4u);
  int at_centre = 0;
  for (const auto& p : x) at_centre += (p.first.p1 == (Point2{1, 1})) + (p.first.p2 == (Point2{1, 1}));
  EXPECT_EQ(at_centre, 4);

  // A horizontal crossed by a vertical: both cut in two.
  const auto plus = sweep({{{-1, 0}, {1, 0}}, {{0, -1}, {0, 1}}});
  ASSERT_EQ(plus.size(), 4u);
  int horizontal = 0;
  for (const auto& p : plus)
    if (p.second == 0) {
      ++horizontal;
      EXPECT_TRUE(p.first.p1 == (Point2{0, 0}) || p.first.p2 == (Point2{0, 0}));
    }
  EXPECT_EQ(horizontal, 2);
}

TEST(apt_sweep_line, close_x_positions_snap_together)
{
  // Two segments ending a hair apart at one height end at the same x.
  const auto p = sweep({{{0, 0}, {1, 1}}, {{1.0000001, 1}, {3, 0}}}, 1e-3);
  ASSERT_EQ(p.size(), 2u);
  const Segment2& second = p[0].second == 1 ? p[0].first : p[1].first;
  EXPECT_EQ(second.p1.x, 1.0) << "added from its upper end, handed over from there, snapped";
  EXPECT_EQ(second.p2.x, 3.0);
}

}  // namespace
