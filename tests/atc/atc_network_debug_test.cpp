// The taxi network drawn as debug marks over a small airport corner: the
// marks' colours, sides and labels, and the frame they make under Mesa,
// read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "apt/apt_tables.h"
#include "atc/atc_geometry.h"
#include "atc/atc_controller_cab.h"
#include "atc/atc_network.h"
#include "ogl/ogl_font.h"
#include "shell/shell_globals.h"
#include "atc_default_area.h"
#include "support/default_airports.h"
#include "support/gl_2d_fixture.h"
#include "support/test_images.h"
#include "tiles/ren_debug.h"
#include "utl/geoid.h"

namespace {

constexpr int W = 256, H = 256;
constexpr double network_debug_lon0 = -122.3, network_debug_lat0 = 47.45;
constexpr float lift = 2.0f;
constexpr float view_half_mtr = 60.0f;

// A taxiway with a bend north of a runway, joined to it by a connector in
// the runway's zone.
struct corner {
  ATCNetwork net;
  vec_rwy_struct runway;
  ATCNetwork_halfedge *taxiway = nullptr, *runway_edge = nullptr, *connector = nullptr;
  corner()
  {
    ATCNetwork_node* tw = net.AddNode(network_debug_lat0 + 0.0002, network_debug_lon0 - 0.0005, "", true, true);
    ATCNetwork_node* te = net.AddNode(network_debug_lat0 + 0.0002, network_debug_lon0 + 0.0005, "", true, true);
    ATCNetwork_node* rw = net.AddNode(network_debug_lat0 - 0.0002, network_debug_lon0 - 0.0005, "", false, false);
    ATCNetwork_node* re = net.AddNode(network_debug_lat0 - 0.0002, network_debug_lon0 + 0.0005, "", false, false);
    taxiway = net.AddEdge(tw, te, 20.4f, "A");
    net.AddCurvePointToEdgeEnd(taxiway, {network_debug_lon0, network_debug_lat0 + 0.0003});
    net.MakeTwoWay(taxiway);
    runway_edge = net.AddEdge(rw, re, 45.0f, "");
    runway_edge->flags |= atc_edge_runway;
    runway_edge->runway = &runway;
    net.MakeTwoWay(runway_edge);
    connector = net.AddEdge(tw, rw, 15.0f, "B1");
    connector->active_zones[{&runway, false}] = atc_zone_departure | atc_zone_arrival;
    net.MakeTwoWay(connector);
  }
};

class atc_network_debug : public gl_2d_test {
 protected:
  void SetUp() override
  {
    set_earth_frame(static_cast<float>(network_debug_lon0), static_cast<float>(network_debug_lat0));
    open(W, H);
    if (!gl) return;
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    TT_reset_font(tt_both);
    debug_line_width.value = 3.0f;
    debug_point_size.value = 5.0f;
  }
  void TearDown() override
  {
    debug_line_width.value = 1.0f;
    debug_point_size.value = 1.0f;
    app_path.clear();
    gl_2d_test::TearDown();
  }
  // Looking straight down on the frame's origin, north up.
  void look_down() const
  {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-view_half_mtr, view_half_mtr, -view_half_mtr, view_half_mtr, -10000.0, 10000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(90.0f, 1.0f, 0.0f, 0.0f);
  }
  // The window pixel of a geographic point.
  static void pixel_of(const Point2& ll, int& px, int& py)
  {
    const Point2 p = ATCGeomLonLatToXZPt(ll);
    px = static_cast<int>((p.x + view_half_mtr) / (2.0 * view_half_mtr) * W);
    py = static_cast<int>((p.y + view_half_mtr) / (2.0 * view_half_mtr) * H);
  }
  corner c;
};

TEST(AtcNetworkDebugMarks, kinds_sides_and_labels)
{
  set_earth_frame(static_cast<float>(network_debug_lon0), static_cast<float>(network_debug_lat0));
  corner c;
  REN_debug marks;
  c.net.debug_plot(marks, geoid, lift);
  // Four nodes, and the bend of each half of the taxiway.
  ASSERT_EQ(marks.final_points.size(), 6u * 6u);
  // Two segments for each taxiway half, one for every other half-edge.
  ASSERT_EQ(marks.final_lines.size(), (2u * 2u + 4u) * 12u);
  std::vector<std::string> labels = marks.final_label_text;
  std::sort(labels.begin(), labels.end());
  // Out/in counts at the nodes; name and rounded width at the middle of
  // each half-edge (a twin keeps its edge's name), the width alone without.
  EXPECT_EQ(labels,
            (std::vector<std::string>{"1/1", "1/1", "2/2", "2/2", "45", "45", "A 20", "A 20", "B1 15", "B1 15"}));

  // The first segment of each taxiway half ends at the bend, a quarter
  // metre to the side of it: the direction crossed with up.
  struct line {
    float x1, y1, z1, x2, y2, z2, r, g, b;
  };
  std::vector<line> lines;
  for (std::size_t i = 0; i < marks.final_lines.size(); i += 12) {
    const float* m = &marks.final_lines[i];
    lines.push_back({m[0], m[1], m[2], m[6], m[7], m[8], m[3], m[4], m[5]});
  }
  const Point3 bend = ATCGeomLonLatEleToXYZPt(Point3{network_debug_lon0, network_debug_lat0 + 0.0003, 0.0});
  int east_half = 0, west_half = 0, runway = 0, zone = 0;
  for (const line& l : lines) {
    // Segment 1 of a 3-vertex polyline: a third of the way along its ramp.
    if (std::fabs(l.r - 0.3f) < 1e-5f && std::fabs(l.g - (0.7f - 0.4f / 3.0f)) < 1e-5f) {
      const double dx = l.x2 - l.x1, dz = l.z2 - l.z1, len = std::hypot(dx, dz);
      EXPECT_NEAR(l.x2 - bend.x, -dz / len * 0.25, 0.01);
      EXPECT_NEAR(l.z2 - bend.z, dx / len * 0.25, 0.01);
      (dx > 0.0 ? east_half : west_half)++;
    }
    if (l.r == l.g && l.g == l.b && l.r > 0.5f) ++runway;
    if (std::fabs(l.r - 0.85f) < 1e-5f && std::fabs(l.g - 0.15f) < 1e-5f) ++zone;
    EXPECT_NEAR(l.y1, lift, 1.0f) << "over the ground";
  }
  EXPECT_EQ(east_half, 1);
  EXPECT_EQ(west_half, 1);
  EXPECT_EQ(runway, 2) << "both halves of the runway, one segment each, half way from grey to white";
  EXPECT_EQ(zone, 2) << "both halves of the connector in the runway's zone, half way along the red ramp";
}

TEST_F(atc_network_debug, the_network_shows_over_its_corner)
{
  if (!gl) return;
  REN_debug marks;
  c.net.debug_plot(marks, geoid, lift);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  look_down();
  marks.plot();
  glFinish();
  const std::vector<unsigned char> px = gl->read_pixels(0, 0, W, H);
  write_gl_pixels_png(std::filesystem::path(testing::TempDir()) / "atc_network_debug.png", px, W, H);
  auto at = [&](int x, int y) { return &px[(static_cast<std::size_t>(y) * W + x) * 4]; };
  // Somewhere within a few pixels of a point, a pixel passing test.
  auto near = [&](const Point2& ll, auto test) {
    int x0, y0;
    pixel_of(ll, x0, y0);
    for (int y = std::max(0, y0 - 3); y <= std::min(H - 1, y0 + 3); ++y)
      for (int x = std::max(0, x0 - 3); x <= std::min(W - 1, x0 + 3); ++x)
        if (test(at(x, y))) return true;
    return false;
  };
  auto taxiway_colour = [](const unsigned char* p) { return p[1] > 60 && p[0] < 110 && p[2] > 60; };
  auto runway_colour = [](const unsigned char* p) {
    return p[0] > 110 && std::abs(p[0] - p[1]) < 12 && std::abs(p[1] - p[2]) < 12;
  };
  auto zone_colour = [](const unsigned char* p) { return p[0] > 150 && p[1] < 90 && p[2] < 90; };
  auto bend_blue = [](const unsigned char* p) { return p[2] > 200 && p[0] < 60 && p[1] < 60; };
  auto node_white = [](const unsigned char* p) { return p[0] > 240 && p[1] > 240 && p[2] > 240; };
  // Along the taxiway's two legs, the runway and the connector.
  EXPECT_TRUE(near({network_debug_lon0 - 0.00025, network_debug_lat0 + 0.00025}, taxiway_colour));
  EXPECT_TRUE(near({network_debug_lon0 + 0.00025, network_debug_lat0 + 0.00025}, taxiway_colour));
  EXPECT_TRUE(near({network_debug_lon0, network_debug_lat0 - 0.0002}, runway_colour));
  EXPECT_TRUE(near({network_debug_lon0 - 0.0005, network_debug_lat0}, zone_colour));
  EXPECT_TRUE(near({network_debug_lon0, network_debug_lat0 + 0.0003}, bend_blue));
  EXPECT_TRUE(near({network_debug_lon0 + 0.0005, network_debug_lat0 - 0.0002}, node_white));
  // Nothing away from the network.
  EXPECT_FALSE(near({network_debug_lon0, network_debug_lat0 + 0.0001}, [](const unsigned char* p) { return p[0] + p[1] + p[2] > 60; }));
}

TEST(AtcNetworkDebugMarks, a_new_cab_draws_its_network_when_asked)
{
  default_area f;
  gControllerDb->Initialize();
  REN_debug marks;
  REN_debug* saved = g_ren_debug;
  g_ren_debug = &marks;
  // The cab is made anew each time: the last reference was let go.
  for (const bool asked : {false, true}) {
    atc_debug_network.value = asked ? 1.0f : 0.0f;
    ATCControllerCab* cab = gControllerDb->FindOrCreateControllerCab("KSEA");
    ASSERT_NE(cab, nullptr);
    ASSERT_TRUE(cab->HasNetwork());
    if (asked) {
      // A line for every segment of every half-edge, a point for every node.
      std::size_t segments = 0;
      for (const ATCNetwork_halfedge* e : cab->GetNetwork().GetEdges())
        segments += static_cast<std::size_t>(e->count_total_pts() - 1);
      EXPECT_EQ(marks.final_lines.size(), segments * 12u);
      EXPECT_GE(marks.final_points.size(), cab->GetNetwork().GetNodes().size() * 6u);
    } else {
      EXPECT_TRUE(marks.final_lines.empty()) << "not asked for";
    }
    cab->RelRef();
  }
  atc_debug_network.value = 0.0f;
  g_ren_debug = saved;
}

}  // namespace
