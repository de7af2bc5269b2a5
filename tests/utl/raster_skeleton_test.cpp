/*
 * Follows a raster through the three steps that turn painted pixels into line segments. Erosion
 * thins the raster in place and lists the remaining pixels as row-major indices, and the network
 * build then traces chains of set pixels from the listed ones. Each chain is simplified with
 * douglas_peuker and converted from local metres to longitude and latitude, and its segments carry
 * the smallest pixel value along the chain. The line simplification and the coordinate conversion
 * are also tested alone.
 */
#include "utl/raster_skeleton.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "atc/douglas_peuker.h"
#include "utl/geoid_frames.h"

namespace {

struct raster {
  int width;
  int height;
  std::vector<std::uint8_t> px;

  raster(int w, int h) : width(w), height(h), px(static_cast<std::size_t>(w * h), 0) {}
  // Row-major index, the form in which skeletons list pixels: row 6, column 10 of a raster 14 wide
  // is 6 * 14 + 10 = 94.
  int at(int row, int col) const { return row * width + col; }
  void set(int row, int col, std::uint8_t v = 1) { px[static_cast<std::size_t>(at(row, col))] = v; }
  std::uint8_t get(int row, int col) const { return px[static_cast<std::size_t>(at(row, col))]; }
  int count_set() const
  {
    int n = 0;
    for (auto v : px) n += v != 0;
    return n;
  }
};

std::vector<Point2> simplify(const std::vector<Point2>& line, double tolerance)
{
  std::vector<Point2> out;
  // The second iterator points at the last point, not past it, so the line must not be empty. The
  // last point is left out of the result, and the caller adds it if it needs a closed line.
  douglas_peuker(line.begin(), line.end() - 1, out, tolerance);
  return out;
}

void expect_points(const std::vector<Point2>& got, const std::vector<Point2>& want)
{
  // The assertion leaves only this helper, which keeps the loop from indexing past the shorter
  // list.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_DOUBLE_EQ(got[i].x, want[i].x) << "point " << i;
    EXPECT_DOUBLE_EQ(got[i].y, want[i].y) << "point " << i;
  }
}

// Ten metres per pixel, the raster's corner at the frame's origin.
struct network_setup {
  UTL_geoid frame = frame_at(10.5f, 45.5f);
  float y = 3.0f;

  UTL_raster_network build(const raster& r, const std::vector<std::int32_t>& skeleton) const
  {
    UTL_raster_network net;
    UTL_build_network(skeleton, r.width, r.height, r.px.data(), 0.0f, 0.0f,
                      10.0f * static_cast<float>(r.width), 10.0f * static_cast<float>(r.height),
                      frame, y, net);
    return net;
  }
  // The geographic point of pixel (row, col).
  Point2 lle(int row, int col) const { return xyz_to_lle({10.0 * col, -10.0 * row}, frame, y); }

  // Expects the end points in tracing order, so a segment found in the opposite direction fails.
  // Rows grow northwards: lle() gives row r the local z of -10 * r, and local z points south.
  void expect_segment(const std::pair<Segment2, std::int32_t>& seg, int r1, int c1, int r2, int c2,
                      int width) const
  {
    expect_points({seg.first.p1, seg.first.p2}, {lle(r1, c1), lle(r2, c2)});
    EXPECT_EQ(seg.second, width);
  }
};

}  // namespace

TEST(douglas_peuker, hand_worked_polylines)
{
  // The kept lists lack the end point. In the peak case (2, 5) lies 5 from the base line and is
  // kept, after which (1, 0) lies 5 / sqrt(29), about 0.93, from the line between (0, 0) and (2,
  // 5), under the tolerance of 1. In the farthest-point case (1, 2) exceeds 1.5 at first, but once
  // (2, 3) is kept it is only about 0.28 away.
  struct case_t {
    const char* name;
    std::vector<Point2> line;
    double tolerance;
    std::vector<Point2> kept;
  } cases[] = {
      {"two points", {{0, 0}, {3, 4}}, 1.0, {{0, 0}}},
      {"straight run", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, 1.0, {{0, 0}}},
      {"small wobble dropped", {{0, 0}, {1, 0.5}, {2, -0.5}, {3, 0}}, 1.0, {{0, 0}}},
      {"peak kept, its flanks dropped",
       {{0, 0}, {1, 0}, {2, 5}, {3, 0}, {4, 0}},
       1.0,
       {{0, 0}, {2, 5}}},
      {"distance equal to tolerance is kept", {{0, 0}, {1, 1}, {2, 0}}, 1.0, {{0, 0}, {1, 1}}},
      {"farthest point chosen, not the first over tolerance",
       {{0, 0}, {1, 2}, {2, 3}, {4, 0}},
       1.5,
       {{0, 0}, {2, 3}}},
      {"closed square splits at its middle",
       {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}},
       0.5,
       {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
      {"closed thin loop collapses to its halves",
       {{0, 0}, {1, 0.1}, {2, 0}, {1, -0.1}, {0, 0}},
       0.5,
       {{0, 0}, {2, 0}}},
      {"coincident ends with nothing between", {{2, 2}, {2, 2}}, 1.0, {{2, 2}}},
      {"single point", {{2, 2}}, 1.0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expect_points(simplify(c.line, c.tolerance), c.kept);
  }
}

TEST(raster_skeleton, set_paint_to_repaints_only_set_pixels)
{
  raster r(6, 6);
  // Two different values other than 0, both of which must become 1 while the background stays 0.
  r.set(2, 2, 7);
  r.set(3, 3, 200);
  UTL_set_paint_to(r.width, r.height, r.px.data(), 1);
  EXPECT_EQ(r.get(2, 2), 1);
  EXPECT_EQ(r.get(3, 3), 1);
  EXPECT_EQ(r.count_set(), 2);
}

TEST(raster_skeleton, empty_raster_gives_nothing)
{
  raster r(8, 8);
  std::vector<std::int32_t> skeleton;
  UTL_erode_buffer(r.width, r.height, r.px.data(), skeleton);
  EXPECT_TRUE(skeleton.empty());
  EXPECT_EQ(r.count_set(), 0);
  EXPECT_TRUE(network_setup{}.build(r, skeleton).empty());
}

TEST(raster_skeleton, lone_pixel_and_thin_lines_erode_away)
{
  raster pixel(5, 5);
  pixel.set(2, 2);
  raster line(12, 5);
  for (int c = 2; c <= 9; ++c) line.set(2, c);
  raster l_shape(9, 9);  // one pixel wide, reached from its ends in index order
  for (int c = 2; c <= 6; ++c) l_shape.set(2, c);
  for (int r = 3; r <= 6; ++r) l_shape.set(r, 6);

  // In all three shapes nothing survives, so both the list and the raster itself must end up
  // empty.
  for (raster* r : {&pixel, &line, &l_shape}) {
    std::vector<std::int32_t> skeleton;
    UTL_erode_buffer(r->width, r->height, r->px.data(), skeleton);
    EXPECT_TRUE(skeleton.empty());
    EXPECT_EQ(r->count_set(), 0);
  }
}

TEST(raster_skeleton, filled_block_thins_to_its_high_corner)
{
  raster r(14, 9);
  for (int row = 2; row <= 6; ++row)
    for (int col = 2; col <= 11; ++col) r.set(row, col);

  std::vector<std::int32_t> skeleton;
  UTL_erode_buffer(r.width, r.height, r.px.data(), skeleton);

  // The indices are 94, 80 and 79. The list runs from the shallowest pixel to the deepest, with
  // the values 5, 12 and 13 checked below.
  EXPECT_EQ(skeleton, (std::vector<std::int32_t>{r.at(6, 10), r.at(5, 10), r.at(5, 9)}));
  EXPECT_EQ(r.get(6, 10), 5);
  EXPECT_EQ(r.get(5, 10), 12);
  EXPECT_EQ(r.get(5, 9), 13);
  EXPECT_EQ(r.count_set(), 3);

  // The bent three-pixel chain is within one pixel of straight: one segment,
  // carrying the shallowest depth along it.
  const network_setup n;
  const auto net = n.build(r, skeleton);
  ASSERT_EQ(net.size(), 1u);
  // The middle pixel (5, 10) lies 1 / sqrt(2), about 0.71 pixel, from the line between the ends,
  // so it is dropped. The width is the smallest of 5, 12 and 13.
  n.expect_segment(net[0], 6, 10, 5, 9, 5);
}

TEST(raster_skeleton, straight_chain_is_one_segment_traced_once)
{
  raster r(12, 6);
  for (int c = 2; c <= 9; ++c) r.set(3, c, c == 5 ? 4 : 9);
  const network_setup n;
  // Only the two ends are listed; the pixels between them are found in the raster. The second end
  // must not trace the chain back again, hence one segment and not two.
  const auto net = n.build(r, {r.at(3, 2), r.at(3, 9)});
  ASSERT_EQ(net.size(), 1u);
  n.expect_segment(net[0], 3, 2, 3, 9, 4);
}

TEST(raster_skeleton, l_chain_keeps_its_corner)
{
  raster r(10, 10);
  for (int c = 2; c <= 6; ++c) r.set(2, c, 7);
  for (int row = 3; row <= 6; ++row) r.set(row, 6, 7);
  // The low value lies on the second leg only, yet both segments are expected to carry 3: the
  // minimum is taken over the whole chain before it is split at the corner.
  r.set(4, 6, 3);
  const network_setup n;
  const auto net = n.build(r, {r.at(2, 2), r.at(6, 6)});
  ASSERT_EQ(net.size(), 2u);
  n.expect_segment(net[0], 2, 2, 2, 6, 3);
  n.expect_segment(net[1], 2, 6, 6, 6, 3);
}

TEST(raster_skeleton, loop_back_to_its_node_is_traced_once)
{
  // A square ring whose corner (5, 5) also starts a tail down to (7, 5).
  raster r(10, 10);
  for (int i = 2; i <= 5; ++i) {
    r.set(2, i);
    r.set(5, i);
    r.set(i, 2);
    r.set(i, 5);
  }
  r.set(6, 5);
  r.set(7, 5);
  const network_setup n;
  // The tail gives one segment and the ring four, one per side. The corner (2, 2) is listed too,
  // but the ring has already been traced from (5, 5) when its turn comes, so it must add nothing.
  const auto net = n.build(r, {r.at(5, 5), r.at(7, 5), r.at(2, 2)});
  ASSERT_EQ(net.size(), 5u);
  n.expect_segment(net[0], 5, 5, 7, 5, 1);
  n.expect_segment(net[1], 5, 5, 2, 5, 1);
  n.expect_segment(net[2], 2, 5, 2, 2, 1);
  n.expect_segment(net[3], 2, 2, 5, 2, 1);
  n.expect_segment(net[4], 5, 2, 5, 5, 1);
}

TEST(raster_skeleton, local_point_to_longitude_and_latitude)
{
  // Longitude comes first in frame_at(), and it becomes x in the resulting points.
  const UTL_geoid frame = frame_at(10.5f, 45.5f);
  const Point2 centre = xyz_to_lle({0.0, 0.0}, frame, 0.0f);
  EXPECT_NEAR(centre.x, 10.5, 1e-5);
  EXPECT_NEAR(centre.y, 45.5, 1e-9);
  // Local z points south, so a negative z is north; x points east.
  const Point2 north_east = xyz_to_lle({1000.0, -1000.0}, frame, 0.0f);
  EXPECT_GT(north_east.x, 10.5);
  EXPECT_GT(north_east.y, 45.5);

  const UTL_geoid dateline = frame_at(179.5f, 0.5f);
  // Near the equator a degree of longitude is about 111 km, so 200 km east of 179.5 is about
  // 181.3, which must wrap round to about -178.7.
  const Point2 across = xyz_to_lle({200000.0, 0.0}, dateline, 0.0f);
  EXPECT_GE(across.x, -180.0);
  EXPECT_LT(across.x, -178.0);
}
