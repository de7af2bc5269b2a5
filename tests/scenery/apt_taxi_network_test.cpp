// Taxi networks built from an airport's pavement: a painted raster of one
// runway with a taxiway stub, and the default airport drawn for real.
#include "support/gl_test_context.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>
#include <cstdio>
#include <cstring>
#include <deque>
#include <set>
#include <string>

#include "apt/apt_tables.h"
#include "atc/atc_network.h"
#include "scenery/apt_taxi_network.h"
#include "support/default_airports.h"
#include "support/test_images.h"
#include "tex/tman.h"
#include "utl/geoid.h"

namespace {

// Every node reached from start over the network's edges.
std::set<const ATCNetwork_node*> reached(const ATCNetwork_node* start)
{
  // The start counts as reached from the outset, so a node without edges gives a set of one.
  std::set<const ATCNetwork_node*> seen{start};
  std::deque<const ATCNetwork_node*> work{start};
  while (!work.empty()) {
    const ATCNetwork_node* n = work.front();
    work.pop_front();
    // Each half edge is followed in its own direction only. A node joins the queue when its
    // insertion succeeds, that is the first time it is met, so loops in the network end the search
    // instead of repeating it.
    for (const ATCNetwork_halfedge* e : n->outgoing)
      if (seen.insert(e->end).second) work.push_back(e->end);
  }
  return seen;
}

// Metres east and north of the frame's centre.
struct metres {
  double east, north;
};

// Builds an airport by hand, with no drawing: one runway record and a raster painted to match.
// Tests then hand stuff to the layout builder and turn node positions back into metres to check
// them.
class apt_taxi_network_painted : public ::testing::Test {
 protected:
  static constexpr int side = 200;
  static constexpr float half = 500.0f;  // 5 m pixels

  void SetUp() override
  {
    // The radius must be set before lat_of is used below, as it divides by it.
    frame.radius = yter_sphere_radius();
    frame.width = frame.height = 1;
    frame.set_center(0.0f, 0.0f);
    // Emptied first, so that the new airport is record 0, the index stored in stuff below.
    vec_apt.clear();
    vec_apt_struct& apt = vec_apt.emplace_back();
    std::snprintf(apt.icao, sizeof apt.icao, "ZT01");
    apt.name = "Painted Field";
    apt.apt_type = 1;
    vec_rwy_struct& r = apt.runways.emplace_back();
    r.width_mtr = 30;
    r.end1_lat = lat_of(-400), r.end2_lat = lat_of(400);
    std::snprintf(r.end1_id, sizeof r.end1_id, "36");
    std::snprintf(r.end2_id, sizeof r.end2_id, "18");
    // Called once the width and the ends are in place, so that nothing cached comes from unset
    // values.
    r.build_cache();

    stuff.apt_index = 0;
    stuff.raster_width = stuff.raster_height = side;
    // Two spare rows lie before the raster and two after it: 204 * 200 bytes, with the raster
    // itself starting at byte 400. The real airport's raster has the same margins.
    stuff.raster_storage.assign(static_cast<std::size_t>(side + 4) * side, 0);
    stuff.raster = stuff.raster_storage.data() + 2 * side;
    stuff.frame = frame;
    // West, south, east and north edges in metres from the centre.
    const float bounds[4] = {-half, -half, half, half};
    std::copy(bounds, bounds + 4, stuff.raster_bounds);
    paint({-15, -400}, {15, 400});  // the runway
    paint({15, 90}, {300, 110});    // a taxiway stub east to a ramp
  }
  void TearDown() override { vec_apt.clear(); }

  // One degree of latitude is radius * pi / 180 metres. With a radius near 6,371 km, 400 m is
  // about 0.0036 degrees.
  double lat_of(double north) const { return north / (frame.radius * M_PI / 180.0); }
  // Nodes hold longitude in x and latitude in y. The frame's z points south, so its sign is turned
  // to give north.
  metres where(const ATCNetwork_node* n) const
  {
    float x, y, z;
    frame.lle_to_xyz(n->x, n->y, 0, x, y, z);
    return {x, -z};
  }
  void paint(metres a, metres b)
  {
    for (int r = 0; r < side; ++r)
      for (int c = 0; c < side; ++c) {
        // A pixel is set when its centre lies in the rectangle. The runway from -15 to 15 m takes
        // columns 97 to 102 and the stub from 15 m starts at column 103, so the two touch without
        // a gap. The stub's 90 to 110 m north take rows 118 to 121.
        const double e = -half + (c + 0.5) * 2 * half / side, n = -half + (r + 0.5) * 2 * half / side;
        if (e >= a.east && e <= b.east && n >= a.north && n <= b.north) stuff.raster[r * side + c] = 255;
      }
  }

  UTL_geoid frame;
  REN_stuff_for_apt_layout_t stuff;
};

TEST_F(apt_taxi_network_painted, the_stub_joins_the_runway_and_is_marked_inside_its_hot_zone)
{
  ATCNetwork net;
  ASSERT_TRUE(REN_make_airport_layout(stuff, net));
  // Edges and zones refer to the runway by address, so the airport table must not grow while the
  // network is in use.
  vec_rwy_struct* rwy = &vec_apt[0].runways[0];
  const ATCNetwork_node* junction = nullptr;
  const ATCNetwork_node* ramp = nullptr;
  int runway_halves = 0;
  for (const ATCNetwork_halfedge* e : net.GetEdges()) {
    EXPECT_FALSE(e->flags & atc_edge_hot_zone) << "the zone's sides are gone";
    if (e->flags & atc_edge_runway) {
      ++runway_halves;
      EXPECT_EQ(e->runway, rwy);
      // The two half edges of a runway piece carry different names, each with the runway end that
      // belongs to its direction.
      EXPECT_EQ(e->name, e->end_flag ? "18" : "36");
      continue;
    }
    for (const ATCNetwork_node* n : {e->start, e->end}) {
      const metres m = where(n);
      // Runway edges have been skipped by now, so a node on the centreline found here is one where
      // a taxi edge ends.
      if (std::fabs(m.east) < 1) junction = n;
      if (m.east > 250) ramp = n;
    }
  }
  // Two pieces with two half edges each make at least four.
  EXPECT_GE(runway_halves, 4) << "the runway is cut where the stub joins it";
  ASSERT_NE(junction, nullptr) << "the stub ends on the centreline";
  ASSERT_NE(ramp, nullptr);
  // The middle of the painted stub is at 100 m north. The tolerance is a little over one 5 m
  // pixel.
  EXPECT_NEAR(where(junction).north, 100, 6);
  EXPECT_NEAR(where(ramp).north, 100, 6);
  EXPECT_GT(where(ramp).east, 280);
  EXPECT_EQ(reached(junction).size(), net.GetNodes().size()) << "one connected network";

  // The stub is cut at the zone's side, 39 m east of the centreline: the
  // piece inside is the runway's active zone at both ends, the rest not.
  int inside = 0, outside = 0;
  for (const ATCNetwork_halfedge* e : net.GetEdges()) {
    if (e->flags & atc_edge_runway) continue;
    // The end farther east decides: the piece between centreline and zone side ends near 39 m, the
    // outer one near the ramp.
    const double east = std::max(where(e->start).east, where(e->end).east);
    if (east < 45) {
      ++inside;
      // The keys pair the runway with a flag for its end, so one runway gives two entries.
      EXPECT_EQ(e->active_zones.size(), 2u);
      for (const auto& [key, kinds] : e->active_zones) {
        EXPECT_EQ(key.first, rwy);
        EXPECT_EQ(kinds, 0x1c00);
      }
      EXPECT_NEAR(east, 39, 3);
    } else {
      ++outside;
      EXPECT_TRUE(e->active_zones.empty());
    }
  }
  // One piece inside and one outside, each seen twice because both directions are stored.
  EXPECT_EQ(inside, 2);
  EXPECT_EQ(outside, 2);
}

TEST_F(apt_taxi_network_painted, without_land_runways_the_pavement_alone_makes_the_network)
{
  // The flag makes the only runway a sea lane, so no land runway is left. Its painted strip stays
  // in the raster and is treated as ordinary pavement.
  vec_apt[0].runways[0].common_flags |= 1u << sealane_offset;
  ATCNetwork net;
  ASSERT_TRUE(REN_make_airport_layout(stuff, net));
  ASSERT_FALSE(net.GetEdges().empty());
  for (const ATCNetwork_halfedge* e : net.GetEdges()) {
    EXPECT_EQ(e->flags, 0);
    EXPECT_TRUE(e->active_zones.empty());
  }
  // Any node will do as the start: in a connected network each one reaches all the others.
  EXPECT_EQ(reached(*net.GetNodes().begin()).size(), net.GetNodes().size());
}

TEST_F(apt_taxi_network_painted, pavement_along_the_raster_edges_keeps_its_centre_lines)
{
  vec_apt[0].runways[0].common_flags |= 1u << sealane_offset;
  // The runway and stub from SetUp are wiped, margins included, before the ring is painted.
  std::fill(stuff.raster_storage.begin(), stuff.raster_storage.end(), 0);
  // A ring of taxiways along the raster's edges: a row's last byte lies
  // next to the following row's first.
  const metres ring[4][2] = {{{-500, -400}, {-470, 400}}, {{470, -400}, {500, 400}},
                             {{-500, 370}, {500, 400}},   {{-500, -400}, {500, -370}}};
  // Each side is 30 m wide, six pixels. The west side takes columns 0 to 5 and the east side 194
  // to 199, so both touch the raster's edge.
  for (const auto& r : ring) paint(r[0], r[1]);
  ATCNetwork net;
  ASSERT_TRUE(REN_make_airport_layout(stuff, net));
  double west_span = 0, east_span = 0;
  for (const ATCNetwork_halfedge* e : net.GetEdges()) {
    // An edge's shape holds just the points between its nodes, so the start and end are added to
    // get the whole line.
    std::vector<Point2> line{{e->start->x, e->start->y}};
    line.insert(line.end(), e->shape.begin(), e->shape.end());
    line.push_back({e->end->x, e->end->y});
    for (std::size_t i = 1; i < line.size(); ++i) {
      // Temporary nodes, made because where() converts nodes and not bare points.
      ATCNetwork_node a, b;
      a.x = line[i - 1].x, a.y = line[i - 1].y, b.x = line[i].x, b.y = line[i].y;
      const metres p = where(&a), q = where(&b), mid{(p.east + q.east) / 2, (p.north + q.north) / 2};
      EXPECT_TRUE(std::fabs(mid.east) > 460 || std::fabs(mid.north) > 360)
          << "a piece across the grass at " << mid.east << ", " << mid.north;
      // Counts pieces running roughly north to south. Each appears in two half edges, so half its
      // length is added per visit. A whole side is 800 m long, of which more than 600 must remain.
      if (std::fabs(p.east - q.east) < 20) (p.east < 0 ? west_span : east_span) += std::fabs(p.north - q.north) / 2;
    }
  }
  EXPECT_GT(west_span, 600) << "the west taxiway keeps its centre line";
  EXPECT_GT(east_span, 600) << "the east taxiway keeps its centre line";
}

TEST_F(apt_taxi_network_painted, a_record_of_no_airport_builds_nothing)
{
  // The table holds a single record, so index 3 names no airport.
  stuff.apt_index = 3;
  ATCNetwork net;
  EXPECT_FALSE(REN_make_airport_layout(stuff, net));
  EXPECT_TRUE(net.GetNodes().empty());
}

// The pavement in grey with the network over it: runway edges red, taxi
// edges blue (cyan in a hot zone), nodes green; a quarter of the raster's
// resolution.
void draw_network(const std::vector<std::uint8_t>& pavement, const REN_stuff_for_apt_layout_t& stuff,
                  const ATCNetwork& net, const char* dir)
{
  // One picture pixel stands for two raster pixels each way. The raster must be 2048 wide, as that
  // number is used for the row length.
  const int s = 1024, k = 2048 / s;
  test_image shot(s, s, 3);
  for (int y = 0; y < s; ++y)
    for (int x = 0; x < s; ++x) {
      const std::uint8_t v = pavement[static_cast<std::size_t>(k * y) * 2048 + k * x] ? 110 : 40;
      std::uint8_t* p = shot.at(x, s - 1 - y);
      p[0] = p[1] = p[2] = v;
    }
  const float* b = stuff.raster_bounds;
  // Maps longitude and latitude to a picture pixel through the raster's own frame and bounds. The
  // row is flipped since picture rows run from north to south.
  auto pixel = [&](const Point2& ll, int& px, int& py) {
    float x, y, z;
    stuff.frame.lle_to_xyz(ll.x, ll.y, 0, x, y, z);
    px = static_cast<int>((x - b[0]) / (b[2] - b[0]) * s);
    py = s - 1 - static_cast<int>((-z - b[1]) / (b[3] - b[1]) * s);
  };
  // Points outside the picture are dropped, so node squares and lines at the border need no
  // clipping.
  auto plot = [&](int x, int y, std::array<std::uint8_t, 3> c) {
    if (x < 0 || y < 0 || x >= s || y >= s) return;
    std::copy(c.begin(), c.end(), shot.at(x, y));
  };
  for (const ATCNetwork_halfedge* e : net.GetEdges()) {
    std::vector<Point2> line{{e->start->x, e->start->y}};
    line.insert(line.end(), e->shape.begin(), e->shape.end());
    line.push_back({e->end->x, e->end->y});
    const std::array<std::uint8_t, 3> c = (e->flags & atc_edge_runway) ? std::array<std::uint8_t, 3>{230, 40, 40}
                                          : e->active_zones.empty()     ? std::array<std::uint8_t, 3>{60, 90, 255}
                                                                        : std::array<std::uint8_t, 3>{40, 230, 230};
    for (std::size_t i = 1; i < line.size(); ++i) {
      int x0, y0, x1, y1;
      pixel(line[i - 1], x0, y0);
      pixel(line[i], x1, y1);
      // One step per pixel along the longer axis leaves no gaps. The least count of 1 avoids
      // dividing by zero when both ends fall on one pixel.
      const int n = std::max({std::abs(x1 - x0), std::abs(y1 - y0), 1});
      for (int t = 0; t <= n; ++t) plot(x0 + (x1 - x0) * t / n, y0 + (y1 - y0) * t / n, c);
    }
  }
  // Nodes are drawn after the edges, as 5 by 5 squares, so that lines do not hide them.
  for (const ATCNetwork_node* n : net.GetNodes()) {
    int x, y;
    pixel({n->x, n->y}, x, y);
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx) plot(x + dx, y + dy, {40, 220, 40});
  }
  write_test_png(std::filesystem::path(dir) / "ksea_taxi_network.png", shot);
}

class apt_taxi_network_ksea : public gl_probed_test {
 protected:
  void TearDown() override
  {
    vec_apt.clear();
    gl_probed_test::TearDown();
  }
};

TEST_F(apt_taxi_network_ksea, the_default_airport_gets_its_taxiways_joined_to_its_runways)
{
  if (!gl) return;
  tman.TEX_init();
  ASSERT_TRUE(load_default_airports());
  const int ksea = default_airport("KSEA");
  ASSERT_GE(ksea, 0);
  set_earth_frame(-122.0f, 47.0f);

  REN_stuff_for_apt_layout_t stuff;
  REN_prep_stuff_for_apt_layout_MTO(ksea, stuff);
  EXPECT_EQ(stuff.raster_width, 2048);
  // 2048 rows of raster plus the four spare ones. The raster starts after the first two.
  EXPECT_EQ(stuff.raster_storage.size(), 2048u * 2052u);
  EXPECT_EQ(stuff.raster, stuff.raster_storage.data() + 2 * 2048);
  // Copied before the network is built, so the picture shows the pavement as drawn, whatever the
  // build does to the raster.
  const std::vector<std::uint8_t> pavement(stuff.raster, stuff.raster + 2048 * 2048);
  ATCNetwork net;
  ASSERT_TRUE(REN_make_airport_layout(stuff, net));
  if (const char* dir = std::getenv("ZV_SCREENSHOT_DIR")) draw_network(pavement, stuff, net, dir);

  // Distance in metres from a node to a point.
  auto metres_to = [](const ATCNetwork_node* n, double lat, double lon) {
    // A degree of latitude is taken as 60 nautical miles of 1852 m, which is 111120 m. A degree of
    // longitude shrinks with the cosine of the latitude, to about 75 km here.
    const double dn = (n->y - lat) * 111120.0, de = (n->x - lon) * 111120.0 * std::cos(lat * M_PI / 180.0);
    return std::hypot(dn, de);
  };
  // Gives the first node within the distance, not the nearest, so the radius must be small enough
  // to single out the one meant.
  auto node_near = [&](double lat, double lon, double within) -> const ATCNetwork_node* {
    for (const ATCNetwork_node* n : net.GetNodes())
      if (metres_to(n, lat, lon) < within) return n;
    return nullptr;
  };

  std::set<std::string> runway_names;
  const ATCNetwork_node* on_16l = nullptr;
  for (const ATCNetwork_halfedge* e : net.GetEdges())
    if (e->flags & atc_edge_runway) {
      runway_names.insert(e->name);
      if (e->name == "16L") on_16l = e->start;
    }
  // The set drops repeats, and both names of each runway appear because each direction has its
  // own.
  EXPECT_EQ(runway_names, (std::set<std::string>{"16L", "34R", "16C", "34C", "16R", "34L"}));
  ASSERT_NE(on_16l, nullptr);

  // The network runs along taxiways A, B and C and round the terminal on
  // the apron, all joined to 16L.
  auto edge_near = [&](double lat, double lon, double within) -> const ATCNetwork_halfedge* {
    const double k = std::cos(lat * M_PI / 180.0);
    for (const ATCNetwork_halfedge* e : net.GetEdges()) {
      std::vector<Point2> line{{e->start->x, e->start->y}};
      line.insert(line.end(), e->shape.begin(), e->shape.end());
      line.push_back({e->end->x, e->end->y});
      for (std::size_t i = 1; i < line.size(); ++i) {
        // Metres east and north of the point.
        const double ax = (line[i - 1].x - lon) * 111120 * k, ay = (line[i - 1].y - lat) * 111120;
        const double bx = (line[i].x - lon) * 111120 * k, by = (line[i].y - lat) * 111120;
        const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
        // Finds the point of the piece closest to the origin, which is the spot searched for, and
        // clamps it to the ends. From (-10, 5) to (30, 5), t is 400 / 1600 = 0.25, giving (0, 5)
        // and a distance of 5 m. A piece of no length uses its start.
        const double t = l2 > 0 ? std::clamp(-(ax * dx + ay * dy) / l2, 0.0, 1.0) : 0.0;
        if (std::hypot(ax + t * dx, ay + t * dy) < within) return e;
      }
    }
    return nullptr;
  };
  const std::set<const ATCNetwork_node*> joined = reached(on_16l);
  // The radius is 10 m on the taxiways and 25 m on the apron, where the line's position is less
  // tightly fixed.
  const struct {
    const char* what;
    double lat, lon, within;
  } spots[] = {
      {"taxiway A", 47.4450, -122.3045, 10}, {"taxiway B", 47.4500, -122.3060, 10},
      {"taxiway C", 47.4400, -122.3060, 10}, {"the apron west of the terminal", 47.4490, -122.3035, 25},
      {"the apron east of the terminal", 47.4490, -122.3015, 25},
  };
  for (const auto& s : spots) {
    const ATCNetwork_halfedge* e = edge_near(s.lat, s.lon, s.within);
    ASSERT_NE(e, nullptr) << s.what;
    EXPECT_FALSE(e->flags & atc_edge_runway) << s.what;
    EXPECT_TRUE(joined.count(e->start)) << s.what;
  }
  EXPECT_EQ(edge_near(47.4450, -122.3065, 40), nullptr) << "nothing on the grass between 16L and A";
  // Three edges leave the junction: one along B and one each way along A.
  EXPECT_EQ(node_near(47.4500, -122.3045, 45)->outgoing.size(), 3u) << "B meets A";

  // Taxiway B near 16L is the runway's active zone and reaches its runway
  // edges (through the short fillet links of the junction); at taxiway A,
  // 250 m away, it is not.
  vec_rwy_struct* r16l = nullptr;
  // The address must come from the table itself, since the zone keys are compared by pointer.
  for (vec_rwy_struct& r : vec_apt[static_cast<std::size_t>(ksea)].runways)
    if (std::string(r.end1_id) == "16L") r16l = &r;
  ASSERT_NE(r16l, nullptr);
  // This spot is some 38 m from the runway's centreline.
  const ATCNetwork_halfedge* b_near_16l = edge_near(47.4500, -122.3074, 10);
  ASSERT_NE(b_near_16l, nullptr);
  EXPECT_EQ(b_near_16l->active_zones.count({r16l, false}), 1u);
  EXPECT_EQ(b_near_16l->active_zones.count({r16l, true}), 1u);
  bool reaches_runway = false;
  // Looks at the edges leaving either end of the piece and at the edges following those, so one
  // link between taxiway and runway is allowed for.
  for (const ATCNetwork_node* n : {b_near_16l->start, b_near_16l->end})
    for (const ATCNetwork_halfedge* e : n->outgoing) {
      reaches_runway |= (e->flags & atc_edge_runway) != 0;
      for (const ATCNetwork_halfedge* f : e->end->outgoing) reaches_runway |= (f->flags & atc_edge_runway) != 0;
    }
  EXPECT_TRUE(reaches_runway);
  // Also on taxiway B, but some 220 m from the runway's centreline.
  const ATCNetwork_halfedge* b_at_a = edge_near(47.4500, -122.3050, 10);
  ASSERT_NE(b_at_a, nullptr);
  EXPECT_EQ(b_at_a->active_zones.count({r16l, false}), 0u);
}

}  // namespace
