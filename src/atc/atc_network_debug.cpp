// The taxi network drawn as debug marks, so a network built from an
// airport's data can be looked at over its pavement.
#include <cmath>
#include <cstdio>

#include "atc/atc_geometry.h"
#include "atc/atc_network.h"
#include "tiles/ren_debug.h"
#include "utl/geoid.h"
#include "world/yter.h"

namespace {

// Each half of a two-way edge is drawn this far to its side.
constexpr float side_shift_mtr = 0.25f;
constexpr float node_label_lift_mtr = 0.3f;
constexpr float edge_label_lift_mtr = 0.25f;

struct rgb {
  float r, g, b;
};

struct ramp {
  rgb start, end;
};

constexpr ramp runway_ramp{{0.5f, 0.5f, 0.5f}, {1.0f, 1.0f, 1.0f}};
constexpr ramp foreign_zone_runway_ramp{{1.0f, 0.5f, 0.0f}, {1.0f, 0.5f, 0.0f}};
constexpr ramp wrong_way_ramp{{0.2f, 0.2f, 0.2f}, {0.5f, 0.5f, 0.5f}};
constexpr ramp active_zone_ramp{{0.7f, 0.0f, 0.0f}, {1.0f, 0.3f, 0.3f}};
constexpr ramp taxiway_ramp{{0.3f, 0.7f, 0.3f}, {0.3f, 0.3f, 0.7f}};
constexpr rgb white{1.0f, 1.0f, 1.0f};
constexpr rgb blue{0.0f, 0.0f, 1.0f};

// A position on the ground of the frame, lifted.
Point3 ground(const UTL_geoid& frame, const Point2& lonlat, float lift)
{
  Point3 p;
  // The conversion has to come first because the terrain lookup needs its x and z. The height that
  // follows from elevation 0 is then overwritten.
  ATCGeomLonLatEleToXYZPt(frame, lonlat.x, lonlat.y, 0.0, p);
  p.y = yter.ret_ter_y_hs(p.x, p.z, yter_checker_general) + lift;
  return p;
}

// The order of the tests decides which colour wins: runway before closed direction, closed
// direction before active zone. A runway edge inside its own runway's zone stays grey; a zone of
// another runway turns it orange.
const ramp& ramp_for(const ATCNetwork_halfedge& e)
{
  if (e.flags & atc_edge_runway) {
    for (const auto& zone : e.active_zones)
      if (zone.first.first != e.runway) return foreign_zone_runway_ramp;
    return runway_ramp;
  }
  if (e.flags & atc_edge_one_way_closed) return wrong_way_ramp;
  if (!e.active_zones.empty()) return active_zone_ramp;
  return taxiway_ramp;
}

rgb along(const ramp& c, int k, int vertices)
{
  // The segment number k starts at 1 and stays below vertices, so neither end colour of the ramp
  // is reached. Four vertices give 0.25, 0.5 and 0.75, and an edge without shape points is drawn
  // in the middle colour.
  const float t = static_cast<float>(k) / static_cast<float>(vertices);
  return {c.start.r + (c.end.r - c.start.r) * t, c.start.g + (c.end.g - c.start.g) * t,
          c.start.b + (c.end.b - c.start.b) * t};
}

// The horizontal perpendicular of a-b (direction cross up), side_shift long.
Vector3 side_of(const Point3& a, const Point3& b)
{
  const double dx = b.x - a.x, dz = b.z - a.z;
  const double len = std::hypot(dx, dz);
  // Two points at the same place have no direction; a zero shift avoids dividing by zero.
  if (len == 0.0) return {0.0, 0.0, 0.0};
  // For a segment along +x the shift is 0.25 towards +z. The twin runs the other way and shifts
  // towards -z, so the two halves lie half a metre apart.
  return {-dz / len * side_shift_mtr, 0.0, dx / len * side_shift_mtr};
}

Point3 shifted(const Point3& p, const Vector3& v) { return {p.x + v.dx, p.y + v.dy, p.z + v.dz}; }

void plot_edge(REN_debug& debug, const UTL_geoid& frame, float lift, const ATCNetwork_halfedge& e)
{
  const ramp& colours = ramp_for(e);
  const int vertices = e.count_total_pts();
  // There are at least two vertices, so middle falls between 1 and vertices - 1 and the label is
  // drawn exactly once: on segment 1 of a straight edge, on segment 2 with five vertices.
  const int middle = vertices / 2;
  Point3 a = ground(frame, e.get_nth_pt(0), lift);
  for (int k = 1; k < vertices; ++k) {
    const Point3 b = ground(frame, e.get_nth_pt(k), lift);
    const Vector3 side = side_of(a, b);
    const Point3 sa = shifted(a, side), sb = shifted(b, side);
    const rgb c = along(colours, k, vertices);
    debug.line_final(static_cast<float>(sa.x), static_cast<float>(sa.y), static_cast<float>(sa.z), c.r, c.g, c.b,
                     static_cast<float>(sb.x), static_cast<float>(sb.y), static_cast<float>(sb.z), c.r, c.g, c.b);
    // The last vertex is the end node, which debug_plot marks itself in white.
    if (k < vertices - 1)
      debug.point_final(static_cast<float>(sb.x), static_cast<float>(sb.y), static_cast<float>(sb.z), blue.r, blue.g,
                        blue.b);
    if (k == middle) {
      // snprintf cuts a longer name to fit, and the width at the end of the text is then lost.
      char text[128];
      const int width = static_cast<int>(std::lround(e.width));
      if (e.name.empty())
        std::snprintf(text, sizeof text, "%d", width);
      else
        std::snprintf(text, sizeof text, "%s %d", e.name.c_str(), width);
      debug.label_final(static_cast<float>((sa.x + sb.x) / 2.0),
                        static_cast<float>((sa.y + sb.y) / 2.0) + edge_label_lift_mtr,
                        static_cast<float>((sa.z + sb.z) / 2.0), text);
    }
    // The unshifted point is carried over, since the next segment works out its own side; shifts
    // would otherwise add up along the edge.
    a = b;
  }
}

}  // namespace

void ATCNetwork::debug_plot(REN_debug& debug, const UTL_geoid& frame, float lift) const
{
  for (const ATCNetwork_node* n : nodes_) {
    const Point3 p = ground(frame, Point2{n->x, n->y}, lift);
    debug.point_final(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z), white.r, white.g,
                      white.b);
    // Outgoing count before incoming. Two 20-digit numbers, the slash and the final zero take 42
    // characters, so the text fits.
    char text[48];
    std::snprintf(text, sizeof text, "%zu/%zu", n->outgoing.size(), n->incoming.size());
    debug.label_final(static_cast<float>(p.x), static_cast<float>(p.y) + node_label_lift_mtr, static_cast<float>(p.z),
                      text);
  }
  for (const ATCNetwork_halfedge* e : edges_) plot_edge(debug, frame, lift, *e);
}
