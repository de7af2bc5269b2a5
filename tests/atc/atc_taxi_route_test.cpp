// Taxi routes over the default airports' networks, from a gate to each
// runway's hold-short and back, drawn over the pavement for a look.
#include "support/gl_test_context.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "apt/apt_tables.h"
#include "atc/atc_controller_cab.h"
#include "atc/atc_geometry.h"
#include "atc/atc_network.h"
#include "atc/atc_route_utils.h"
#include "atc/atc_taxi_network.h"
#include "atc/atc_taxi_route_utils.h"
#include "atc_test_aircraft.h"
#include "scenery/apt_taxi_network.h"
#include "support/default_airports.h"
#include "support/test_images.h"
#include "tex/tman.h"

namespace {

// The pavement raster with the network and routes painted over it.
struct route_picture {
  REN_stuff_for_apt_layout_t stuff;
  std::vector<std::uint8_t> pavement;
  test_image image{0, 0, 3};

  void start(int apt)
  {
    REN_prep_stuff_for_apt_layout_MTO(apt, stuff);
    const int w = stuff.raster_width, h = stuff.raster_height;
    pavement.assign(stuff.raster, stuff.raster + static_cast<std::size_t>(w) * h);
    image = test_image(w, h, 3);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const std::uint8_t v = pavement[static_cast<std::size_t>(y) * w + x] ? 90 : 25;
        std::uint8_t* p = image.at(x, h - 1 - y);
        p[0] = p[1] = p[2] = v;
      }
  }
  void plot(const Point2& lonlat, const std::uint8_t rgb[3], int r)
  {
    const Point2 xz = ATCGeomLonLatToXZPt(stuff.frame, lonlat);
    const float* b = stuff.raster_bounds;
    const int px = static_cast<int>((xz.x - b[0]) / (b[2] - b[0]) * image.width);
    const int py = static_cast<int>((xz.y - b[1]) / (b[3] - b[1]) * image.height);
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx) {
        const int x = px + dx, y = image.height - 1 - (py + dy);
        if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
        std::uint8_t* p = image.at(x, y);
        p[0] = rgb[0], p[1] = rgb[1], p[2] = rgb[2];
      }
  }
  void line(const Point2& a, const Point2& b, const std::uint8_t rgb[3], int r)
  {
    for (int i = 0; i <= 200; ++i) {
      const double t = i / 200.0;
      plot({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}, rgb, r);
    }
  }
  void network(const ATCNetwork& net)
  {
    static const std::uint8_t taxi[3] = {60, 140, 60}, rwy[3] = {200, 200, 200};
    for (const ATCNetwork_halfedge* e : net.GetEdges())
      for (int i = 0; i + 1 < e->count_total_pts(); ++i)
        line(e->get_nth_pt(i), e->get_nth_pt(i + 1), (e->flags & atc_edge_runway) ? rwy : taxi, 0);
  }
  void route(const ATCFlightRoute& r, const std::uint8_t rgb[3])
  {
    for (const ATCWaypoint* w = r.GetStart(); w != nullptr && w->GetNextPt() != nullptr; w = w->GetNextPt())
      line(w->GetGeoCoords(), w->GetNextPt()->GetGeoCoords(), rgb, 1);
  }
};

class atc_taxi_route : public gl_probed_test {
 protected:
  void SetUp() override
  {
    gl_probed_test::SetUp();
    if (!gl) return;
    tman.TEX_init();
    ASSERT_TRUE(load_default_airports());
  }
  void TearDown() override
  {
    vec_apt.clear();
    gl_probed_test::TearDown();
  }
};

bool near_polyline(const ATCNetwork_halfedge* e, const Point2& p)
{
  for (int i = 0; i < e->count_total_pts(); ++i) {
    const Point2 q = e->get_nth_pt(i);
    if (std::fabs(q.x - p.x) < 1e-7 && std::fabs(q.y - p.y) < 1e-7) return true;
  }
  return false;
}

// Every leg between the ends is a taxi leg along its half-edge, from one of
// its points to the next; runway half-edges only of the given runway.
void expect_follows_network(const ATCFlightRoute& r, const vec_rwy_struct* own_runway, const std::string& what)
{
  int legs = 0;
  for (const ATCWaypoint* w = r.GetStart()->GetNextPt(); w != nullptr && w->GetNextPt() != nullptr;
       w = w->GetNextPt()) {
    const ATCFlightSegment* s = w->GetNextSeg();
    if (s->type != ATCSeg_Taxi || w->GetNextPt()->GetNextSeg() == nullptr) continue;
    const ATCNetwork_halfedge* e = s->GetUnderlying();
    ASSERT_NE(e, nullptr) << what;
    ++legs;
    if (w->name == "partial_begin" || w->GetNextPt()->name == "partial_end") continue;
    EXPECT_TRUE(near_polyline(e, w->GetGeoCoords())) << what << " leg " << legs;
    if (e->flags & atc_edge_runway) {
      EXPECT_EQ(e->runway, own_runway) << what << " drives along another runway";
    }
  }
  EXPECT_GT(legs, 2) << what;
}

void routes_gate_to_every_runway_and_back(const char* icao, bool from_pavement)
{
  const int apt = default_airport(icao);
  ASSERT_GE(apt, 0);
  vec_apt_struct& a = vec_apt[static_cast<std::size_t>(apt)];
  set_earth_frame(static_cast<float>(a.runways[0].ctr_lon), static_cast<float>(a.runways[0].ctr_lat));
  route_picture pic;
  pic.start(apt);
  ATCNetwork net;
  if (from_pavement) {
    REN_stuff_for_apt_layout_t stuff;
    REN_prep_stuff_for_apt_layout_MTO(apt, stuff);
    ASSERT_TRUE(REN_make_airport_layout(stuff, net)) << icao;
  } else {
    ASSERT_TRUE(ATCLoadTaxiNetwork(apt, net)) << icao;
  }
  ASSERT_FALSE(net.GetEdges().empty()) << icao;
  pic.network(net);
  ATCControllerCab cab(net);
  vec_sta_struct& gate = a.starts.front();

  static const std::uint8_t out_rgb[3] = {255, 160, 0}, back_rgb[3] = {60, 160, 255}, hold_rgb[3] = {255, 0, 0};
  // The runways the gate's taxiways lead to: a network may leave some out
  // (the taxi routes name one runway; the pavement joins one to the apron).
  // A plain walk over every half-edge from the node nearest the gate.
  ASSERT_FALSE(a.starts.empty());
  const ATCNetwork_node* home = nullptr;
  for (const ATCNetwork_node* n : net.GetNodes())
    if (home == nullptr || std::hypot(n->x - a.starts[0].lon, n->y - a.starts[0].lat) <
                               std::hypot(home->x - a.starts[0].lon, home->y - a.starts[0].lat))
      home = n;
  std::set<const ATCNetwork_node*> seen{home};
  std::vector<const ATCNetwork_node*> todo{home};
  std::set<vec_rwy_struct*> runways;
  while (!todo.empty()) {
    const ATCNetwork_node* n = todo.back();
    todo.pop_back();
    for (const ATCNetwork_halfedge* e : n->outgoing) {
      if (e->flags & atc_edge_runway) runways.insert(e->runway);
      if (seen.insert(e->end).second) todo.push_back(e->end);
    }
  }
  ASSERT_FALSE(runways.empty()) << icao;
  for (vec_rwy_struct& rwy : a.runways) {
    if (!runways.count(&rwy)) continue;
    for (bool second : {false, true}) {
      const std::string what = std::string(icao) + " " + (second ? rwy.end2_id : rwy.end1_id);
      const Point2 near{second ? rwy.end2_lon : rwy.end1_lon, second ? rwy.end2_lat : rwy.end1_lat};
      const Point2 far{second ? rwy.end1_lon : rwy.end2_lon, second ? rwy.end1_lat : rwy.end2_lat};
      // Out: from the gate to the runway end, the takeoff after it.
      test_aircraft acf;
      acf.pos = {gate.lon, gate.lat, a.elevation_mtr};
      const double h = gate.heading * 0.017453292519943278;
      acf.hdg = {std::sin(h), std::cos(h)};
      ATCRouteUtils::AppendRunway(acf, near, 0.0f, ATCRwy_Takeoff, &a, {&rwy, second});
      ATCRouteUtils::AppendRunway(acf, far, 0.0f, ATCRwy_Takeoff, &a, {&rwy, second});
      ATCWaypoint* takeoff = acf.route.GetStart();
      ATCTaxiRouteUtils::CreateTaxiRouteToRunway(cab, acf, takeoff);
      ASSERT_EQ(acf.route.GetStart()->name, "begin_slop") << what;
      expect_follows_network(acf.route, &rwy, what + " out");
      // The hold-short: where the taxi route first reaches this runway.
      const ATCWaypoint* hold = nullptr;
      for (const ATCWaypoint* w = acf.route.GetStart(); w != takeoff; w = w->GetNextPt()) {
        const ATCFlightSegment* s = w->GetNextSeg();
        const ATCNetwork_halfedge* e = s->GetUnderlying();
        if (e != nullptr && ((e->flags & atc_edge_runway) ? e->runway == &rwy : is_runway_node(e->end, &rwy)) &&
            w->GetNextPt() != nullptr) {
          hold = (e->flags & atc_edge_runway) ? w : w->GetNextPt();
          break;
        }
      }
      EXPECT_NE(hold, nullptr) << what << ": the route never reaches the runway";
      if (hold == nullptr) acf.route.PrintRouting();
      pic.route(acf.route, out_rgb);
      if (hold != nullptr) pic.plot(hold->GetGeoCoords(), hold_rgb, 3);
      EXPECT_EQ(takeoff->GetNextSeg()->type, ATCSeg_Runway) << what;

      // Back: landed at the far end, rolling down the runway, to the gate.
      test_aircraft in;
      in.pos = {far.x, far.y, a.elevation_mtr};
      const double rh = (rwy.heading + (second ? 180.0 : 0.0)) * 0.017453292519943278;
      in.hdg = {std::sin(rh), std::cos(rh)};
      ATCRouteUtils::AppendGate(in, &gate);
      ATCWaypoint* at_gate = in.route.GetStart();
      ATCTaxiRouteUtils::CreateTaxiRouteToGate(cab, in, at_gate);
      expect_follows_network(in.route, &rwy, what + " back");
      EXPECT_EQ(in.route.GetEnd(), at_gate);
      pic.route(in.route, back_rgb);
    }
  }
  const auto file = std::filesystem::temp_directory_path() / (std::string("atc_taxi_routes_") + icao + (from_pavement ? "_pavement" : "_routes") + ".png");
  write_test_png(file, pic.image);
  std::printf("picture: %s\n", file.c_str());
}

TEST_F(atc_taxi_route, on_the_taxi_routes_of_the_default_airport)
{
  if (!gl) return;
  routes_gate_to_every_runway_and_back("KSEA", false);
}

TEST_F(atc_taxi_route, on_a_network_from_pavement)
{
  if (!gl) return;
  // The network an airport without taxi routes gets, built from the
  // default airport's pavement (the smaller airports' pavement does not
  // join their runways).
  routes_gate_to_every_runway_and_back("KSEA", true);
}

}  // namespace

namespace {

// A taxi that ends at a gate has no runway end to route to: the routing
// finds nothing instead of reading the runway of a segment that is not there.
TEST(atc_taxi_route_to_runway, a_gate_target_finds_no_runway_route)
{
  ATCNetwork net;
  ATCControllerCab cab(net);
  vec_sta_struct gate{};
  gate.lon = -122.3;
  gate.lat = 47.45;
  test_aircraft acf;
  acf.pos = {gate.lon, gate.lat, 100.0};
  acf.hdg = {0.0, 1.0};
  ATCRouteUtils::AppendGate(acf, &gate);
  std::vector<ATCNetwork_halfedge*> path;
  ATCNetwork_halfedge *se = nullptr, *ee = nullptr;
  Point2 sp, ep;
  EXPECT_FALSE(ATCTaxiRouteUtils::GetTaxiRoutingToRunway(cab, acf, acf.route.GetStart(), path, &se, &ee, sp, ep));
  EXPECT_TRUE(path.empty());
}

}  // namespace
