// Names of a filed IFR routing turned into points: VOR radials, the airway
// nodes of fixes and navaids, where an airway starts near a point, walks
// along an airway to a target, and the points lying on radials.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "atc/atc_utils.h"
#include "files/airway_box_tree.h"
#include "files/airway_graph_walk.h"
#include "files/nav_data.h"

namespace {

// Resolves route text against the airway graph and the fix and navaid tables, which must be loaded
// first and are only read here. Box queries in plain degrees narrow the candidates, and a name
// test or a great-circle leg then decides. An airway walk tries every edge of that airway at its
// start node, follows each one separately and keeps the walk with the fewest steps. Its target may
// be a node name, a VOR radial or another airway, and an empty walk means the target was not
// reached.
constexpr double awy_search_deg = 1.0;
constexpr double awy_node_search_deg = 0.1;
constexpr float on_radial_nm = 1.0f;
constexpr float on_radial_deg = 1.0f;

// The box spans equal degrees both ways, so it covers fewer miles east to west away from the
// equator; at 60 degrees latitude, about half.
Bbox2 box_around(const Point2& p, double r) { return {{p.x - r, p.y - r}, {p.x + r, p.y + r}}; }

Point2 pos(const awy_node_struct* n) { return {n->lon, n->lat}; }

// Squared degrees with longitude left unscaled: good for ranking near points, not a distance in
// miles.
double flat_sq(const Point2& a, const Point2& b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

float wrap180(float a)
{
  while (a < -180.0f) a += 360.0f;
  while (a > 180.0f) a -= 360.0f;
  return a;
}

awy_node_struct* other_end(const awy_edge_struct* e, const awy_node_struct* n)
{
  return e->node_a == n ? e->node_b : e->node_a;
}

// The nearest node in the box (flat degrees) that passes the test; the
// first met in query order among equals.
template <class Test>
awy_node_struct* nearest_node(const Point2& p, double r, Test test)
{
  awy_node_struct* best = nullptr;
  double best_sq = 0.0;
  for (auto q = idx_awy_nodes.query(box_around(p, r)); !q.done(); ++q) {
    awy_node_struct* n = *q;
    if (!test(n)) continue;
    const double d = flat_sq(pos(n), p);
    if (best == nullptr || d < best_sq) {
      best = n;
      best_sq = d;
    }
  }
  return best;
}

}  // namespace

// Within 1 nm of the station every radial matches, because the bearing swings too quickly there to
// mean much. Farther out the course must lie within 1 degree: with hdg 5 and radial 90, a course
// of 95.4 passes. The radial's vor must not be null.
bool ATCUtilsFixIsOnRadial(const ATCRadial& r, const Point2& p)
{
  const Point2 vor{r.vor->lon, r.vor->lat};
  if (p == vor) return true;
  float nm = 0.0f, course = 0.0f;
  ATCUtilsGreatCircleLeg(vor, p, &nm, &course);
  if (nm < on_radial_nm) return true;
  // Without the wrap, a course of 359.5 against radial 0 would look 359.5 degrees off instead of
  // half a degree.
  return std::fabs(wrap180(course - r.vor->hdg - static_cast<float>(r.radial))) < on_radial_deg;
}

// The last three characters are the radial and the rest is the station, so ABC090 is radial 90 of
// ABC; north is 000, since 360 is refused. The radial may be written even when the result is
// false, so use the output only on true.
bool ATCUtilsParseVORRadial(const std::string& text, const Point2& near, ATCRadial& out)
{
  if (text.size() < 4) return false;
  const std::size_t n = text.size() - 3;
  for (std::size_t i = n; i < text.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  out.radial = std::stoi(text.substr(n));
  if (out.radial > 359) return false;
  vec_nav_struct* vor = nullptr;
  ATCUtilsGetNavByName(text.substr(0, n), nav_type_vor, near, &vor);
  out.vor = vor;
  return vor != nullptr;
}

bool ATCUtilsIsNearbyAirway(const std::string& airway, const Point2& p)
{
  for (const awy_edge_tree* tree : {&idx_hia, &idx_loa})
    for (auto q = tree->query(box_around(p, awy_search_deg)); !q.done(); ++q)
      if ((*q)->has_name(airway)) return true;
  return false;
}

awy_node_struct* ATCUtilsGetAwyStart(const std::string& airway, const Point2& p)
{
  return nearest_node(p, awy_search_deg, [&](awy_node_struct* n) { return has_incident_airway_by_name(n, airway); });
}

// The name must match exactly, case included, and the small box keeps a node of the same name
// elsewhere from being taken.
awy_node_struct* ATCUtilsAirwayNodeFromFix(const vec_fix_struct& fix)
{
  const std::string_view name(fix.id);
  return nearest_node({fix.lon, fix.lat}, awy_node_search_deg, [&](awy_node_struct* n) { return n->name == name; });
}

awy_node_struct* ATCUtilsAirwayNodeFromNavaid(const vec_nav_struct& nav)
{
  const std::string_view id(nav.id);
  return nearest_node({nav.lon, nav.lat}, awy_node_search_deg, [&](awy_node_struct* n) { return n->name == id; });
}

void ATCUtilsWalkAwyTo(const std::string& airway, const std::string& target, awy_node_struct* start,
                       awy_edge_struct* first, ATCAirwayWalk& out)
{
  // Each step pairs an edge with the node it arrives at, so the start node is not in the list.
  // Every failure clears the list.
  out.clear();
  awy_edge_struct* arriving = first;
  // The first edge must touch start, because other_end gives node_a for any node that is not
  // node_a.
  awy_node_struct* n = other_end(first, start);
  while (n != nullptr) {
    if (n->name == target) {
      out.emplace_back(arriving, n);
      return;
    }
    ATCRadial radial;
    // The node's own position is passed as the near point, so of several stations sharing an ident
    // the one closest to the walk is tried.
    if (ATCUtilsParseVORRadial(target, pos(n), radial) && ATCUtilsFixIsOnRadial(radial, pos(n))) {
      out.emplace_back(arriving, n);
      return;
    }
    bool target_seen = false;
    awy_edge_struct* next = nullptr;
    // Goes round the node from the arriving edge back to it. That edge is never a candidate, so
    // the walk cannot turn back on itself.
    for (awy_edge_struct* e = next_awy_edge(*arriving, *n); e != arriving; e = next_awy_edge(*e, *n)) {
      // An edge of the target airway ends the walk here and is not a way onward, even if it
      // carries the walked airway too. The loop still finishes, so a Y junction at this node fails
      // the walk although the target was seen.
      if (e->has_name(target)) {
        target_seen = true;
        continue;
      }
      if (!e->has_name(airway)) continue;
      if (next != nullptr) {
        std::printf("ERROR: Y junction in airway at node %s with airways %s and %s from %s.\n",
                    std::string(n->name).c_str(), std::string(next->names).c_str(), std::string(e->names).c_str(),
                    std::string(arriving->names).c_str());
        out.clear();
        return;
      }
      next = e;
    }
    if (target_seen) {
      out.emplace_back(arriving, n);
      return;
    }
    // The airway stops here without having met the target.
    if (next == nullptr) {
      out.clear();
      return;
    }
    out.emplace_back(arriving, n);
    // An airway that closes on itself would walk for ever: a walk stops
    // when it comes to an edge it has travelled.
    for (const auto& step : out)
      if (step.first == next) {
        out.clear();
        return;
      }
    arriving = next;
    n = other_end(next, n);
  }
}

// The airway may leave the start node in several directions, so each is tried. Fewest steps wins,
// not fewest miles, and the first found wins a tie.
void ATCUtilsWalkAwyTo(const std::string& airway, const std::string& target, awy_node_struct* start,
                       ATCAirwayWalk& out)
{
  out.clear();
  if (start == nullptr || start->first_edge == nullptr) return;
  ATCAirwayWalk trial;
  // The circulator starts equal to its stop mark, hence the loop that tests at the bottom; the
  // check for a first edge above must come before it.
  awy_node_circulator c(start), stop = c;
  do {
    if ((*c)->has_name(airway)) {
      ATCUtilsWalkAwyTo(airway, target, start, *c, trial);
      if (!trial.empty() && (out.empty() || trial.size() < out.size())) out = trial;
    }
  } while (++c != stop);
}

awy_node_struct* ATCFindAirwayForRadial(const ATCRadial& r, const std::string& airway)
{
  // Returns the first match in query order, which need not be the nearest to the station.
  for (auto q = idx_awy_nodes.query(box_around({r.vor->lon, r.vor->lat}, awy_search_deg)); !q.done(); ++q)
    if (ATCUtilsFixIsOnRadial(r, pos(*q)) && has_incident_airway_by_name(*q, airway)) return *q;
  return nullptr;
}

vec_fix_struct* ATCFindFixForRadial(const ATCRadial& r, const std::string& name)
{
  for (vec_fix_struct& f : vec_fix)
    if (name == f.id && ATCUtilsFixIsOnRadial(r, {f.lon, f.lat})) return &f;
  return nullptr;
}

vec_nav_struct* ATCFindNavaidForRadial(const ATCRadial& r, const std::string& id)
{
  // The radial's own station is returned at once, before the scan can find another navaid with the
  // same ident.
  if (id == r.vor->id) return r.vor;
  for (vec_nav_struct& n : vec_nav)
    if (ATCUtilsFixIsOnRadial(r, {n.lon, n.lat}) && id == n.id) return &n;
  return nullptr;
}

vec_fix_struct* ATCFindFixForRadialPair(const ATCRadial& a, const ATCRadial& b)
{
  // Both tests have tolerances, so several fixes near the crossing may pass; the first in the
  // table is returned.
  for (vec_fix_struct& f : vec_fix)
    if (ATCUtilsFixIsOnRadial(a, {f.lon, f.lat}) && ATCUtilsFixIsOnRadial(b, {f.lon, f.lat})) return &f;
  return nullptr;
}
