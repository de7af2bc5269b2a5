// Scan conversion of polygons into band boxes, the range intersection and
// rectangle trimming.
#include "scenery/poly_raster.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ranges_t = std::vector<float>;

// Closed rings as x, y pairs, walked in bands of h from y0; one entry of
// ranges per band until the walk finishes or passes y_end.
std::vector<ranges_t> walk(const std::vector<std::vector<float>>& rings, float y0, float h, float y_end)
{
  PolyRasterizer<float> r;
  for (const auto& ring : rings) {
    const std::size_t n = ring.size() / 2;
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t j = (i + n - 1) % n;
      r.AddEdge(ring[2 * i], ring[2 * i + 1], ring[2 * j], ring[2 * j + 1]);
    }
  }
  r.SortMasters();
  BoxRasterizer<float> box(&r);
  std::vector<ranges_t> out;
  box.StartScanline(y0, y0 + h);
  out.push_back(box.ranges);
  float top = y0 + h;
  while (!box.finished() && top < y_end) {
    box.AdvanceScanline(top, top + h);
    out.push_back(box.ranges);
    top += h;
  }
  return out;
}

TEST(PolyRaster, SquareBandTopOnEdgeEndYieldsNothing)
{
  const auto bands = walk({{0, 0, 10, 0, 10, 10, 0, 10}}, 0, 5, 10);
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_EQ(bands[0], (ranges_t{0, 10}));
  EXPECT_TRUE(bands[1].empty());
}

TEST(PolyRaster, TriangleBoxIsNarrowestLineOfBand)
{
  const auto bands = walk({{0, 0, 10, 0, 0, 10}}, 0, 5, 10);
  ASSERT_FALSE(bands.empty());
  EXPECT_EQ(bands[0], (ranges_t{0, 5}));
}

TEST(PolyRaster, HoleSplitsBandsAcrossIt)
{
  // Hole wound the other way round; even-odd makes orientation irrelevant.
  const auto bands = walk({{0, 0, 30, 0, 30, 30, 0, 30}, {10, 10, 10, 20, 20, 20, 20, 10}}, 0, 5, 30);
  ASSERT_GE(bands.size(), 5u);
  EXPECT_EQ(bands[0], (ranges_t{0, 30}));
  // The hole's lower edge is on the top line of [5, 10], so it cuts it.
  EXPECT_EQ(bands[1], (ranges_t{0, 10, 20, 30}));
  EXPECT_EQ(bands[3], (ranges_t{0, 10, 20, 30}));
  EXPECT_EQ(bands[4], (ranges_t{0, 30}));
}

TEST(PolyRaster, FlatEdgesOnlyWidenBoundsWhenTakenFlat)
{
  PolyRasterizer<float> r;
  r.AddEdge(0, 0, 10, 5);
  r.AddEdge(-5, 3, 20, 3);
  EXPECT_EQ(r.masters.size(), 1u);
  EXPECT_EQ(r.bounds[0], 0);
  EXPECT_EQ(r.bounds[2], 10);
  r.AddEdgeFlatToo(-5, 3, 20, 3);
  r.AddEdgeFlatToo(7, 9, 7, 9);
  EXPECT_EQ(r.masters.size(), 3u);
  EXPECT_EQ(r.bounds[0], -5);
  EXPECT_EQ(r.bounds[2], 20);
  EXPECT_EQ(r.bounds[3], 9);
  // The flat edge is an event for GetLine though it never becomes active.
  r.SortMasters();
  r.AdvanceScanline(1);
  std::vector<float> xs;
  float next = 100;
  r.GetLine(xs, next);
  EXPECT_EQ(xs.size(), 1u);
  EXPECT_EQ(next, 3);
}

TEST(PolyRaster, TiesAtVertexOrderedBySlope)
{
  PolyRasterizer<float> r;
  r.AddEdge(5, 0, 10, 10);  // leans right
  r.AddEdge(5, 0, 0, 10);   // leans left
  r.SortMasters();
  r.AdvanceScanline(0);
  ASSERT_EQ(r.actives.size(), 2u);
  EXPECT_EQ(r.actives[0].first->x2, 0);
  EXPECT_EQ(r.actives[1].first->x2, 10);
}

TEST(PolyRaster, EmptyRasterizerFinishesAtOnce)
{
  const auto bands = walk({}, 0, 5, 100);
  ASSERT_EQ(bands.size(), 1u);
  EXPECT_TRUE(bands[0].empty());
}

TEST(PolyRaster, IntersectRanges)
{
  struct c {
    ranges_t a, b, want;
  };
  for (const c& t : std::vector<c>{{{0, 10}, {5, 15}, {5, 10}},
                                   {{0, 10}, {10, 20}, {}},
                                   {{0, 10}, {0, 10}, {0, 10}},
                                   {{}, {0, 10}, {}},
                                   {{0, 10, 20, 30}, {5, 25}, {5, 10, 20, 25}}}) {
    ranges_t out{99};
    BoxRasterizer<float>::IntersectRanges(out, t.a, t.b);
    EXPECT_EQ(out, t.want);
  }
}

TEST(CutRect, Cases)
{
  struct c {
    float cutter[4];
    cut_result_t want;
    float after[4];
  };
  const c cases[] = {
      {{-5, -5, 5, 15}, cut_trimmed, {5, 0, 10, 10}},  {{-1, -1, 11, 11}, cut_covered, {0, 0, 10, 10}},
      {{2, 2, 4, 4}, cut_partial, {0, 0, 10, 10}},     {{10, 0, 20, 10}, cut_none, {0, 0, 10, 10}},
      {{3, 3, 3, 8}, cut_none, {0, 0, 10, 10}},        {{-1, 8, 11, 12}, cut_trimmed, {0, 0, 10, 8}},
      {{-1, -2, 11, 3}, cut_trimmed, {0, 3, 10, 10}},  {{6, -1, 12, 11}, cut_trimmed, {0, 0, 6, 10}},
  };
  for (const c& t : cases) {
    float s[4] = {0, 0, 10, 10};
    EXPECT_EQ(cut_rect(s, t.cutter), t.want);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s[i], t.after[i]);
  }
  std::uint32_t su[4] = {0, 0, 10, 10};
  const std::uint32_t cu[4] = {0, 0, 20, 20};
  EXPECT_EQ(cut_rect(su, cu), cut_covered);
}

}  // namespace
