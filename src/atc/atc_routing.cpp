/*
 * Snaps each pose to the nearest node and half-edge, runs Dijkstra between the places found and
 * reads the route back from the marks the search left. FindRouting decides how each end joins the
 * network, and FindRoutingFromNearEdge compares the ways through the ends of half-edges joined
 * part-way. Search fills nodes_ and view_, which RouteTo and GetNodesLowestFoundCost read
 * afterwards, so their answers belong to the latest search. A cost of -1 means not reached or not
 * allowed and has to be tested before costs are added or compared.
 */
#include "atc/atc_routing.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <queue>

#include "atc/atc_geometry.h"
#include "atc/atc_network.h"
#include "atc/atc_network_index.h"
#include "atc/atc_taxi_cost.h"

namespace {

constexpr double join_edge_mtr = 10.0;
constexpr float align_dist_mtr = 20.0f;
constexpr float align_angle_deg = 20.0f;

Point2 plane(const ATCNetwork_node* n) { return ATCGeomLonLatToXZPt(Point2{n->x, n->y}); }

// Squared metres: callers compare these with each other and take a root only where a limit is in
// metres.
double dist2(const Point2& a, const Point2& b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

// The sum of parts, -1 when any is -1.
float add_costs(std::initializer_list<float> parts)
{
  float sum = 0.0f;
  for (float p : parts) {
    // Only exactly -1 marks a forbidden part; adding it as a number would turn a blocked way into
    // a slightly cheaper one.
    if (p == -1.0f) return -1.0f;
    sum += p;
  }
  return sum;
}

float partial(float ratio, float cost)
{
  if (cost == -1.0f) return -1.0f;
  return std::clamp(ratio * cost, std::min(0.0f, cost), std::max(0.0f, cost));
}

// Prices driving the half-edge backwards; without a twin there is no such way, hence -1.
float twin_cost(ATCNetwork_CostBase* cost, const Point2& prev, const ATCNetwork_halfedge* e)
{
  return e->twin == nullptr ? -1.0f : cost->Calculate(prev, nullptr, e->twin);
}

// The head node of a half-edge an end lies close to: where it leads.
const ATCNetwork_node* head_node(const ATCNetwork_halfedge* e)
{
  // Closed in its own direction, the half-edge can only be followed through its twin, so the
  // twin's end is the node to join at.
  if ((e->flags & atc_edge_one_way_closed) && e->twin != nullptr) return e->twin->end;
  return e->end;
}

// One candidate way, with its half-edges and total; -1 keeps it out of the comparison.
struct alternative {
  std::vector<ATCNetwork_halfedge*> route;
  float total = -1.0f;
};

}  // namespace

double ATCRoutingSegDist2(const Point2& p, const Point2& a, const Point2& b)
{
  // t is how far along a-b the foot of p lies, 0 at a and 1 at b, and beyond these the nearer end
  // counts. With a (0,0), b (10,0) and p (13,4), t is 1.3 and the result is 9 + 16 = 25; with p
  // (4,3), t is 0.4 and the result is 9.
  const Vector2 d = b - a;
  const double len2 = dot(d, d);
  // A segment of no length would divide by zero below.
  if (len2 == 0.0) return dist2(p, a);
  const double t = dot(p - a, d) / len2;
  if (t <= 0.0) return dist2(p, a);
  if (t >= 1.0) return dist2(p, b);
  return dist2(p, a + d * t);
}

// Defined here because the header only declares ATCNetworkIndex, and own_view_ needs the complete
// type to delete it.
ATCRouting::ATCRouting() = default;
ATCRouting::~ATCRouting() = default;

float ATCRouting::GetNodesLowestFoundCost(const ATCNetwork_node* node) const
{
  // Gives -1 before any search and for a node outside the last view. A search stops at its last
  // target, so a node still queued then holds the best cost found so far, not necessarily its
  // final one.
  const int id = view_ != nullptr ? view_->id_of(node) : -1;
  return id < 0 ? -1.0f : nodes_[static_cast<std::size_t>(id)].cost;
}

const ATCNetworkIndex& ATCRouting::ViewFrom(const ATCNetwork_node* start)
{
  if (net_view_ != nullptr) return *net_view_;
  // Replaces the view of an earlier search, which view_ may still point to; Search sets view_ anew
  // straight after this call.
  own_view_ = std::make_unique<ATCNetworkIndex>(start);
  return *own_view_;
}

bool ATCRouting::FindRoutingFromNodes(const Point2& prev_pt, const ATCNetwork_node* start,
                                      const ATCNetwork_node* dest, ATCNetwork_CostBase* cost,
                                      std::vector<ATCNetwork_halfedge*>& route, float& total)
{
  route.clear();
  total = -1.0f;
  if (start == nullptr || dest == nullptr) return false;
  Search(prev_pt, start, {dest}, cost);
  return RouteTo(start, dest, route, total);
}

void ATCRouting::Search(const Point2& prev_pt, const ATCNetwork_node* start,
                        std::initializer_list<const ATCNetwork_node*> targets, ATCNetwork_CostBase* cost)
{
  cost_ = cost;
  const ATCNetworkIndex& view = ViewFrom(start);
  view_ = &view;
  // One fresh state per node, so no cost or way in survives from an earlier search. This must come
  // before the early return below, which leaves every target unreached for RouteTo.
  nodes_.assign(view.node_count(), node_state{});
  const int from = view.id_of(start);
  if (from < 0) return;
  const std::vector<float>& lengths = view.out_lengths();
  const std::vector<Vector2>& units = view.out_units();
  const std::vector<Point2>& at = view.plane_positions();
  // Open nodes by cost, ties in the order they were reached; entries made
  // stale by a cheaper cost are skipped when they come up. Cost and order
  // make one key compared at once: the cost's bits turned to sort as the
  // floats do, above the number of the push.
  struct open_entry {
    std::uint64_t key;
    float cost;
    int node;
    bool operator>(const open_entry& o) const { return key > o.key; }
  };
  auto entry = [](float cost, std::uint32_t seq, int node) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(cost);
    // Setting the top bit of a positive float and inverting a negative one makes unsigned order
    // match float order: -1 becomes 0x407FFFFF, 0 becomes 0x80000000 and 1 becomes 0xBF800000.
    const std::uint32_t ordered = (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
    return open_entry{(static_cast<std::uint64_t>(ordered) << 32) | seq, cost, node};
  };
  std::priority_queue<open_entry, std::vector<open_entry>, std::greater<open_entry>> open;
  std::uint32_t seq = 0;
  std::size_t left = 0;  // distinct targets not reached yet
  // Counts a target only at its first place in the list. A half-edge with the same node at both
  // ends would otherwise count as two, left would never reach 0 and the search would run until the
  // queue was empty.
  for (auto t = targets.begin(); t != targets.end(); ++t)
    if (std::find(targets.begin(), t, *t) == t) ++left;
  auto is_target = [&](const ATCNetwork_node* n) {
    for (const ATCNetwork_node* t : targets)
      if (t == n) return true;
    return false;
  };
  nodes_[static_cast<std::size_t>(from)].cost = 0.0f;
  open.push(entry(0.0f, seq++, from));
  while (!open.empty()) {
    const open_entry top = open.top();
    open.pop();
    node_state& st = nodes_[static_cast<std::size_t>(top.node)];
    // The queue cannot lower an entry in place, so a cheaper cost is pushed as a second entry. The
    // older one no longer matches the node's cost and is dropped here.
    if (st.settled || top.cost != st.cost) continue;
    // Every target's cost and way in are final once it comes off the
    // queue; the search goes on only for targets not yet reached.
    if (is_target(view.node(top.node))) {
      st.reached = true;
      // Earlier targets carry on and get expanded, since the way to the next one may lead through
      // them.
      if (--left == 0) break;
    }
    st.settled = true;
    const ATCNetwork_halfedge* via = st.pred;
    const float here = st.cost;
    // The way in is the same for every half-edge out of this node.
    const Point2& b = at[static_cast<std::size_t>(top.node)];
    // Each node keeps one way in, and the turn onto the half-edges leaving it is measured from
    // that direction. The start has none, so the line from prev_pt stands in.
    const Vector2 in_dir = via != nullptr ? units[st.pred_out] : ATCTaxiUnit(b.x - prev_pt.x, b.y - prev_pt.y);
    const std::size_t last = view.out_first(top.node + 1);
    // The cost reads each half-edge and its twin: fetch them all at once
    // rather than one miss after another.
    for (std::size_t k = view.out_first(top.node); k < last; ++k) {
      const ATCNetworkIndex::out_edge& o = view.out(k);
      __builtin_prefetch(o.edge);
      if (o.twin != nullptr) __builtin_prefetch(&o.twin->ref_count);
    }
    for (std::size_t k = view.out_first(top.node); k < last; ++k) {
      const ATCNetworkIndex::out_edge& o = view.out(k);
      node_state& target = nodes_[static_cast<std::size_t>(o.end)];
      if (target.settled) continue;
      const float c = cost_->CalculateMeasured(prev_pt, via, o.edge, {lengths[k], in_dir, units[k]});
      // The cost object refuses this half-edge; adding -1 would make it look cheap.
      if (c == -1.0f) continue;
      const float n = here + c;
      // Strictly cheaper only, so among equal costs the way found first stays.
      if (target.cost == -1.0f || target.cost > n) {
        target.cost = n;
        target.pred = o.edge;
        // Index into the same outgoing list as units, so the direction of arrival can be looked up
        // when this node is expanded.
        target.pred_out = k;
        open.push(entry(n, seq++, o.end));
      }
    }
  }
}

// Follows pred from dest back to start and reverses the result. When start is dest and was
// reached, the loop does not run: the route is empty and the total 0, which differs from the -1 of
// a failure.
bool ATCRouting::RouteTo(const ATCNetwork_node* start, const ATCNetwork_node* dest,
                         std::vector<ATCNetwork_halfedge*>& route, float& total) const
{
  route.clear();
  total = -1.0f;
  auto state = [&](const ATCNetwork_node* n) {
    const int id = view_ != nullptr ? view_->id_of(n) : -1;
    return id < 0 ? nullptr : &nodes_[static_cast<std::size_t>(id)];
  };
  const node_state* found = state(dest);
  // Having a cost is not enough: a node seen but not taken off the queue may still have had a
  // cheaper way in.
  if (found == nullptr || !found->reached) return false;
  for (const ATCNetwork_node* n = dest; n != start;) {
    const node_state* st = state(n);
    ATCNetwork_halfedge* h = st != nullptr ? st->pred : nullptr;
    if (h == nullptr) {
      route.clear();
      return false;
    }
    route.push_back(h);
    n = h->start;
  }
  std::reverse(route.begin(), route.end());
  total = found->cost;
  return true;
}

const ATCNetwork_node* ATCRouting::FindNearestNode(const ATCNetwork& net, const Point2& lonlat,
                                                   bool prefer_start) const
{
  return NearestNode(net.GetIndex(), lonlat, prefer_start);
}

const ATCNetwork_node* ATCRouting::NearestNode(const ATCNetworkIndex& view, const Point2& lonlat, bool prefer_start)
{
  const Point2 p = ATCGeomLonLatToXZPt(lonlat);
  const std::vector<Point2>& at = view.plane_positions();
  const ATCNetwork_node* best = nullptr;
  double best_d2 = 0.0;
  for (std::size_t i = 0; i < at.size(); ++i) {
    const ATCNetwork_node* n = view.node(static_cast<int>(i));
    // Rounding to float makes nearly equal distances compare as equal, so that usage_init can
    // settle them; in double, tiny differences would decide instead.
    const double d2 = static_cast<float>(dist2(p, at[i]));
    const bool better = best == nullptr || d2 < best_d2 ||
                        (d2 == best_d2 && prefer_start && n->usage_init && !best->usage_init);
    if (better) {
      best = n;
      best_d2 = d2;
    }
  }
  return best;
}

ATCNetwork_halfedge* ATCRouting::FindNearestHalfEdge(const ATCNetwork& net, const Point2& lonlat,
                                                     const Vector2& dir) const
{
  return NearestHalfEdge(net.GetIndex(), lonlat, dir);
}

// Scans all half-edges, holding each against the best so far. A half-edge and its twin lie equally
// far from the point, so direction is what separates them.
ATCNetwork_halfedge* ATCRouting::NearestHalfEdge(const ATCNetworkIndex& view, const Point2& lonlat,
                                                 const Vector2& dir)
{
  const std::vector<Point2>& at = view.plane_positions();
  const Point2 p = ATCGeomLonLatToXZPt(lonlat);
  const Vector2 u = ATCGeomUnit(dir);
  ATCNetwork_halfedge* best = nullptr;
  float best_dist = 0.0f, best_dot = 0.0f;
  const std::vector<ATCNetwork_halfedge*>& edges = view.edges();
  const std::vector<Vector2>& units = view.edge_units();
  for (std::size_t i = 0; i < edges.size(); ++i) {
    const Point2& a = at[static_cast<std::size_t>(view.edge_start(i))];
    const Point2& b = at[static_cast<std::size_t>(view.edge_end(i))];
    // A half-edge whose box lies farther off than the best one by the
    // alignment distance (and a metre for rounding) cannot win: skip it
    // without measuring.
    if (best != nullptr) {
      // Anything beyond this reach is over 20 metres farther than the best and would lose on
      // distance in the test below. The limit has to stay at least align_dist_mtr, or a better
      // aligned half-edge could be skipped.
      const double reach = static_cast<double>(best_dist) + align_dist_mtr + 1.0;
      if (p.x - std::max(a.x, b.x) > reach || std::min(a.x, b.x) - p.x > reach || p.y - std::max(a.y, b.y) > reach ||
          std::min(a.y, b.y) - p.y > reach)
        continue;
    }
    const float d = static_cast<float>(std::sqrt(ATCRoutingSegDist2(p, a, b)));
    const float dt = static_cast<float>(dot(u, units[i]));
    bool better;
    if (best == nullptr) {
      better = true;
    } else if (std::fabs(d - best_dist) >= align_dist_mtr) {
      better = d < best_dist;
    } else {
      // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN;
      // the clamp prevents that.
      const float da = std::acos(std::clamp(dt, -1.0f, 1.0f)) * 57.295776f;
      const float db = std::acos(std::clamp(best_dot, -1.0f, 1.0f)) * 57.295776f;
      better = std::fabs(da - db) < align_angle_deg ? d < best_dist : dt > best_dot;
    }
    if (better) {
      best = edges[i];
      best_dist = d;
      best_dot = dt;
    }
  }
  return best;
}

// An end without a node must come with its half-edge, which is then used unchecked. The result is
// true in every case, with total -1 when no way could be priced.
bool ATCRouting::FindRoutingFromNearEdge(const Point2& A, const Point2& B, ATCNetwork_halfedge* hS,
                                         ATCNetwork_halfedge* hE, const ATCNetwork_node* nS,
                                         const ATCNetwork_node* nE, ATCNetwork_CostBase* cost,
                                         std::vector<ATCNetwork_halfedge*>& route, float& total,
                                         ATCNetwork_halfedge** first_edge, ATCNetwork_halfedge** last_edge,
                                         Point2& start_out, Point2& end_out)
{
  if (first_edge != nullptr) *first_edge = nullptr;
  if (last_edge != nullptr) *last_edge = nullptr;
  route.clear();
  if (nS != nullptr && nE != nullptr) {
    FindRoutingFromNodes(A, nS, nE, cost, route, total);
    return true;
  }
  // One end part-way along half-edge e: its foot Q, ratio r and the points
  // before its two ends.
  struct end_join {
    Point2 q, p1, p2;
    float r = 0.0f;
  };
  auto join = [](const Point2& pt, const ATCNetwork_halfedge* e) {
    const Point2 s1 = plane(e->start), s2 = plane(e->end);
    const Segment2 seg{s1, s2};
    end_join j;
    j.q = ATCGeomProjectPoint(seg, pt);
    j.r = ATCGeomRatioAlong(seg, pt);
    // The point moved parallel to the half-edge until level with its start, and below with its
    // end. For a half-edge from (0,0) to (100,0) and a point (30,5), q is (30,0), r is 0.3, p1 is
    // (0,5) and p2 is (100,5).
    j.p1 = pt + (s1 - j.q);
    j.p2 = pt + (s2 - j.q);
    return j;
  };
  auto search = [&](const Point2& prev, const ATCNetwork_node* from, const ATCNetwork_node* to) {
    alternative alt;
    if (!FindRoutingFromNodes(prev, from, to, cost, alt.route, alt.total)) alt.total = -1.0f;
    return alt;
  };
  // The ways from one start node to both ends of the end's half-edge come
  // out of one search.
  auto search_both = [&](const Point2& prev, const ATCNetwork_node* from, const ATCNetwork_halfedge* to,
                         alternative& to_start, alternative& to_end) {
    Search(prev, from, {to->start, to->end}, cost);
    RouteTo(from, to->start, to_start.route, to_start.total);
    RouteTo(from, to->end, to_end.route, to_end.total);
  };
  auto take = [&](alternative& alt) {
    route.swap(alt.route);
    total = alt.total;
  };
  if (nS != nullptr) {
    const end_join e = join(B, hE);
    const float pe1 = partial(e.r, cost->Calculate(e.p1, nullptr, hE));
    const float pe2 = partial(1.0f - e.r, twin_cost(cost, e.p1, hE));
    alternative a1, a2;
    search_both(A, nS, hE, a1, a2);
    a1.total = add_costs({a1.total, pe1});
    a2.total = add_costs({a2.total, pe2});
    // The way through the half-edge's start wins only when strictly cheaper; on a tie, or when
    // both are -1, the other is taken.
    take(a1.total != -1.0f && (a2.total == -1.0f || a2.total > a1.total) ? a1 : a2);
    // The part-driven half-edge is reported here and not added to the route, which stops at one of
    // its ends.
    if (last_edge != nullptr) *last_edge = hE;
    end_out = ATCGeomXZToLonLat(e.q);
    return true;
  }
  if (nE != nullptr) {
    const end_join s = join(A, hS);
    const float ps1 = partial(s.r, cost->Calculate(s.p1, nullptr, hS));
    const float ps2 = partial(1.0f - s.r, twin_cost(cost, s.p1, hS));
    // One search has one start node, so leaving through either end takes two, unlike arriving.
    alternative a1 = search(s.q, hS->start, nE), a2 = search(s.q, hS->end, nE);
    a1.total = add_costs({a1.total, ps2});
    a2.total = add_costs({a2.total, ps1});
    take(a1.total != -1.0f && (a2.total == -1.0f || a2.total > a1.total) ? a1 : a2);
    if (first_edge != nullptr) *first_edge = hS;
    start_out = ATCGeomXZToLonLat(s.q);
    return true;
  }
  const end_join s = join(A, hS), e = join(B, hE);
  const float ps1 = partial(s.r, cost->Calculate(s.p1, nullptr, hS));
  const float ps2 = partial(1.0f - s.r, twin_cost(cost, s.p2, hS));
  // Arriving through hE's start covers r of it, and arriving through its end covers the remaining
  // 1 - r on the twin. With r 0.3 and both costs 100, that adds 30 or 70.
  const float pe1 = partial(e.r, cost->Calculate(e.p1, nullptr, hE));
  const float pe2 = partial(1.0f - e.r, twin_cost(cost, e.p2, hE));
  // In order: start to start, start to end, end to start, end to end, naming the end of hS left
  // through and the end of hE arrived at.
  alternative alts[4];
  search_both(s.q, hS->start, hE, alts[0], alts[1]);
  search_both(s.q, hS->end, hE, alts[2], alts[3]);
  alts[0].total = add_costs({ps2, alts[0].total, pe1});
  alts[1].total = add_costs({ps2, alts[1].total, pe2});
  alts[2].total = add_costs({ps1, alts[2].total, pe1});
  alts[3].total = add_costs({ps1, alts[3].total, pe2});
  // Starting from 3 gives a valid index even when all four are -1. Totals 50, -1, 40 and 60 move
  // best from 3 to 0 and then to 2.
  int best = 3;
  for (int i = 0; i < 4; ++i)
    if (alts[i].total != -1.0f && (alts[best].total == -1.0f || alts[i].total < alts[best].total)) best = i;
  take(alts[best]);
  if (first_edge != nullptr) *first_edge = hS;
  if (last_edge != nullptr) *last_edge = hE;
  start_out = ATCGeomXZToLonLat(s.q);
  end_out = ATCGeomXZToLonLat(e.q);
  return true;
}

bool ATCRouting::FindRouting(const ATCNetwork& net, const Point2& start, const Vector2& start_dir,
                             const Point2& end, const Vector2& end_dir, ATCNetwork_CostBase* cost,
                             std::vector<ATCNetwork_halfedge*>& route, ATCNetwork_halfedge** first_edge,
                             ATCNetwork_halfedge** last_edge, Point2& start_out, Point2& end_out)
{
  route.clear();
  if (first_edge != nullptr) *first_edge = nullptr;
  if (last_edge != nullptr) *last_edge = nullptr;
  const ATCNetworkIndex& view = net.GetIndex();
  const ATCNetwork_node* nS = NearestNode(view, start, true);
  ATCNetwork_halfedge* hS = NearestHalfEdge(view, start, start_dir);
  const ATCNetwork_node* nE = NearestNode(view, end, true);
  ATCNetwork_halfedge* hE = NearestHalfEdge(view, end, end_dir);
  if (nS == nullptr || hS == nullptr || nE == nullptr || hE == nullptr) return true;
  const Point2 A = ATCGeomLonLatToXZPt(start), B = ATCGeomLonLatToXZPt(end);
  const float dAB = static_cast<float>(dist2(A, B));
  // The node an end joins at: its nearest node when that is at least as
  // close as the nearest half-edge, the half-edge's head when the end is
  // right on it, else none (the end joins part-way).
  auto end_node = [&](const Point2& p, const ATCNetwork_node* n, const ATCNetwork_halfedge* h, float& dn, float& dh) {
    dn = static_cast<float>(dist2(p, plane(n)));
    dh = static_cast<float>(ATCRoutingSegDist2(p, plane(h->start), plane(h->end)));
    if (dn <= dh) return n;
    // dh is squared, while the limit is in metres.
    if (std::sqrt(dh) < join_edge_mtr) return head_node(h);
    return static_cast<const ATCNetwork_node*>(nullptr);
  };
  float dAn, dAh, dBn, dBh;
  const ATCNetwork_node* from = end_node(A, nS, hS, dAn, dAh);
  // The destination is closer than any way onto the network, so the route stays empty. At 8 m from
  // the destination, 15 m from the node and 12 m from the half-edge, 64 is below both 225 and 144.
  if (dAB < dAn && dAB < dAh) return true;
  const ATCNetwork_node* to = end_node(B, nE, hE, dBn, dBh);
  float total = 0.0f;
  // The searches walk the network's view rather than one of their own.
  net_view_ = &view;
  // With a node at both ends, first_edge and last_edge stay null and start_out and end_out are
  // left untouched.
  if (from != nullptr && to != nullptr)
    FindRoutingFromNodes(A, from, to, cost, route, total);
  else
    FindRoutingFromNearEdge(A, B, hS, hE, from, to, cost, route, total, first_edge, last_edge, start_out, end_out);
  // Later direct calls to FindRoutingFromNodes must build their own view again. view_ still points
  // into this network, so GetNodesLowestFoundCost needs it alive and unchanged.
  net_view_ = nullptr;
  return true;
}
