// A tile's road network sized before it is built: what was not reserved
// is refused rather than written past its block, and junctions are filed
// into cells by position once the network is complete.
#include <gtest/gtest.h>

#include "scenery/road_network.h"

namespace {

TEST(road_grid_prealloc, holds_only_what_was_reserved_and_files_junctions_by_position)
{
  road_grid g;
  int counts[road_cells_per_side][road_cells_per_side] = {};
  counts[2][3] = 1;
  g.Preallocate(2, counts);
  const float a[3] = {-50, 0, -50}, b[3] = {50, 0, 50};
  EXPECT_EQ(g.AddSimpleSegmentDirect(2, 3, 1, 1, 1, 2, a, b), nullptr) << "past the cell's block";
  EXPECT_EQ(g.AddSimpleSegmentDirect(2, 4, 0, 1, 1, 2, a, b), nullptr) << "a cell without a block";
  EXPECT_EQ(g.AddSimpleSegmentDirect(16, 3, 0, 1, 1, 2, a, b), nullptr) << "outside the grid";
  EXPECT_EQ(g.AddSimpleSegmentDirect(2, 3, 0, 1, 1, 3, a, b), nullptr) << "beyond the highest junction";
  EXPECT_EQ(g.AddSimpleSegmentDirect(2, 3, 0, 1, 0, 2, a, b), nullptr) << "junction 0";

  road_chain* c = g.AddSimpleSegmentDirect(2, 3, 0, 7, 1, 2, a, b);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(g.first(16 * 2 + 3), c);
  std::vector<float> pts = {1, 2, 3, 4, 5, 6};
  g.AddShapePointVectorAndClear(c, pts);
  EXPECT_TRUE(pts.empty());
  EXPECT_EQ(c->pts.size(), 6u);

  g.ProcessChainsPreallocated(-100, 100, -100, 100);
  EXPECT_EQ(g.first_junction(16 * 4 + 4), c->start_junction);
  EXPECT_EQ(g.first_junction(16 * 12 + 12), c->end_junction);
  EXPECT_EQ(c->end_junction->legs, (std::vector<road_leg>{{c, true}}));
}

}  // namespace
