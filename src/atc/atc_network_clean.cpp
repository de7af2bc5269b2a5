/*
 * Tidies a raw taxi graph by thinning shape points, dissolving pass-through nodes, dropping
 * parallel edges, joining close nodes and tying taxi nodes to a runway. The passes share a few
 * graph edits: MergeEdges removes a node by joining its edges, SplitEdgeAt does the reverse, and
 * MergeNodes moves one node's links to another. These edits delete nodes and half-edges, so the
 * passes step iterators early, collect work before changing lists, or check that a pointer is
 * still in the network before using it.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <tuple>

#include "apt/apt_tables.h"
#include "atc/atc_network.h"
#include "atc/douglas_peuker.h"
#include "files/box_tree.h"

namespace {

// Parallel edges wider than this count as equally good.
constexpr float max_compared_width = 15.0f;

// Width isn't compared, so edges that differ only in width can still be joined; MergeEdges then
// keeps the narrowest.
bool same_attributes(const ATCNetwork_halfedge* a, const ATCNetwork_halfedge* b)
{
  return a->name == b->name && a->flags == b->flags && a->runway == b->runway && a->end_flag == b->end_flag &&
         a->active_zones == b->active_zones;
}

Point2 pos(const ATCNetwork_node* n) { return {n->x, n->y}; }

double dist2(const Point2& a, const Point2& b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

// Network nodes in a box tree: each is the point at its position, ordered
// by x then y, or y then x.
struct n_traits {
  static Bbox2 item_bounds(const ATCNetwork_node* n) { return {pos(n), pos(n)}; }
  static bool item_compare_x(const ATCNetwork_node* a, const ATCNetwork_node* b)
  {
    return a->x < b->x || (a->x == b->x && a->y < b->y);
  }
  static bool item_compare_y(const ATCNetwork_node* a, const ATCNetwork_node* b)
  {
    return a->y < b->y || (a->y == b->y && a->x < b->x);
  }
};
constexpr int node_leaf_capacity = 32;
using node_tree = RTree2<ATCNetwork_node*, node_leaf_capacity, n_traits>;

// The length is in degrees without any correction for latitude, so it serves to compare parallel
// edges and not as a distance on the ground.
double polyline_length(const ATCNetwork_halfedge* e)
{
  double len = 0.0;
  Point2 prev = pos(e->start);
  for (const Point2& p : e->shape) {
    len += std::sqrt(dist2(prev, p));
    prev = p;
  }
  return len + std::sqrt(dist2(prev, pos(e->end)));
}

void replace_in(std::list<ATCNetwork_halfedge*>& list, ATCNetwork_halfedge* was, ATCNetwork_halfedge* now)
{
  std::replace(list.begin(), list.end(), was, now);
}

bool has_runway_edge(const ATCNetwork_node* n, const vec_rwy_struct* runway)
{
  for (const ATCNetwork_halfedge* e : n->outgoing)
    if ((e->flags & atc_edge_runway) && (runway == nullptr || e->runway == runway)) return true;
  return false;
}

// The runway's centreline in degrees, for projecting nodes onto it.
struct centreline {
  double x1, y1, x2, y2, dx, dy;
  explicit centreline(const vec_rwy_struct& r)
      : x1(r.end1_lon), y1(r.end1_lat), x2(r.end2_lon), y2(r.end2_lat), dx(x2 - x1), dy(y2 - y1)
  {
  }
  bool along(double x, double y) const
  {
    if (y1 == y2) return std::min(x1, x2) <= x && x <= std::max(x1, x2);
    if (x1 == x2) return std::min(y1, y2) <= y && y <= std::max(y1, y2);
    // Both dot products are non-negative just when the foot falls between the ends. For ends (0,0)
    // and (2,2), the point (3,0) gives 6 and 2, so it counts as along.
    return (x - x1) * dx + (y - y1) * dy >= 0.0 && (x - x2) * (x1 - x2) + (y - y2) * (y1 - y2) >= 0.0;
  }
  Point2 foot(double x, double y) const
  {
    // k is the fraction of the way from end 1 to end 2, so the two ends must differ. In the
    // example above k = 6 / 8 = 0.75 and the foot is (1.5,1.5).
    const double k = ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy);
    return {x1 + dx * k, y1 + dy * k};
  }
  double perp2(double x, double y) const { return dist2(foot(x, y), {x, y}); }
  // Not divided by the length: it is 0 at end 1 and dx * dx + dy * dy at end 2. It only orders
  // points along the runway.
  double t(double x, double y) const { return (x - x1) * dx + (y - y1) * dy; }
  // The comparison is strict, so a limit of 0 matches no node, not even one exactly on the line.
  bool near(const ATCNetwork_node* n, double limit2) const
  {
    return along(n->x, n->y) && perp2(n->x, n->y) < limit2;
  }
};

}  // namespace

void rwy_for_node(const ATCNetwork_node* node, std::vector<vec_rwy_struct*>& runways)
{
  runways.clear();
  for (const ATCNetwork_halfedge* e : node->outgoing)
    if (e->flags & atc_edge_runway) runways.push_back(e->runway);
  // The sorted, duplicate-free order lets MergeAllNearbyNodes compare two nodes' lists with == and
  // std::includes.
  std::sort(runways.begin(), runways.end(), std::less<vec_rwy_struct*>());
  runways.erase(std::unique(runways.begin(), runways.end()), runways.end());
}

int ATCNetwork::SimplifyShaping(double tolerance)
{
  DropIndex();
  int removed = 0;
  std::vector<Point2> line, kept;
  for (ATCNetwork_halfedge* e : edges_) {
    // A two-way edge is handled once, through the half with the lower address; the other half gets
    // the result reversed below, so both keep the same points.
    if (e->shape.empty() || (e->twin != nullptr && !std::less<ATCNetwork_halfedge*>()(e, e->twin))) continue;
    line.assign(1, pos(e->start));
    line.insert(line.end(), e->shape.begin(), e->shape.end());
    line.push_back(pos(e->end));
    kept.clear();
    // The result is read as beginning with the start node and leaving out the end node, hence the
    // - 1 and + 1 below. If five shape points go in and kept holds three entries, two shape points
    // stay and three were removed.
    douglas_peuker(line.begin(), line.end() - 1, kept, tolerance);
    removed += static_cast<int>(e->shape.size()) - static_cast<int>(kept.size() - 1);
    e->shape.assign(kept.begin() + 1, kept.end());
    if (e->twin != nullptr) e->twin->shape.assign(e->shape.rbegin(), e->shape.rend());
  }
  return removed;
}

bool ATCNetwork::CanMergeEdges(ATCNetwork_node* node, bool check) const
{
  if (node->outgoing.size() == 1 && node->incoming.size() == 1) {
    const ATCNetwork_halfedge* out = node->outgoing.front();
    const ATCNetwork_halfedge* in = node->incoming.front();
    // The only way out is the way back, so this is a dead end and not a pass-through node.
    if (out == in->twin) return false;
    return !check || same_attributes(in, out);
  }
  if (node->outgoing.size() == 2 && node->incoming.size() == 2) {
    const ATCNetwork_halfedge* in0 = node->incoming.front();
    const ATCNetwork_halfedge* in1 = node->incoming.back();
    // Two one-way edges in and two out are a real junction, so both incoming halves need twins. An
    // incoming half whose twin is the other incoming half is a loop at this node and can't be
    // dissolved.
    if (in0->twin == nullptr || in1->twin == nullptr || in1 == in0->twin || in0 == in1->twin) return false;
    return !check || (same_attributes(in0, in1->twin) && same_attributes(in0->twin, in1));
  }
  return false;
}

ATCNetwork_halfedge* ATCNetwork::MergeEdges(ATCNetwork_node* node)
{
  DropIndex();
  if (!CanMergeEdges(node, false)) return nullptr;
  const Point2 here = pos(node);
  if (node->outgoing.size() == 1) {
    ATCNetwork_halfedge* in = node->incoming.front();
    ATCNetwork_halfedge* out = node->outgoing.front();
    ATCNetwork_node* b = out->end;
    // The dissolved node's position becomes a shape point, so the line keeps its course. The
    // incoming half survives with its own name, flags and zones.
    in->shape.push_back(here);
    in->shape.insert(in->shape.end(), out->shape.begin(), out->shape.end());
    replace_in(b->incoming, out, in);
    in->end = b;
    in->width = std::min(in->width, out->width);
    nodes_.erase(node);
    delete node;
    edges_.erase(out);
    delete out;
    return in;
  }
  ATCNetwork_halfedge* h1 = node->incoming.front();
  ATCNetwork_halfedge* h3 = node->incoming.back();
  ATCNetwork_halfedge* t1 = h1->twin;
  ATCNetwork_halfedge* t3 = h3->twin;
  ATCNetwork_node* a = h1->start;
  ATCNetwork_node* b = h3->start;
  // With neighbours a and b, h1 runs from a to the node and h3 from b to it. Each is extended by
  // the other's twin, so h1 becomes a to b and h3 becomes b to a.
  h1->shape.push_back(here);
  h1->shape.insert(h1->shape.end(), t3->shape.begin(), t3->shape.end());
  // Only the incoming lists need the swap, as a and b already hold h1 and h3 in their outgoing
  // lists.
  replace_in(b->incoming, t3, h1);
  h1->end = b;
  h3->shape.push_back(here);
  h3->shape.insert(h3->shape.end(), t1->shape.begin(), t1->shape.end());
  replace_in(a->incoming, t1, h3);
  h3->end = a;
  const float w = std::min({h1->width, h3->width, t1->width, t3->width});
  h1->width = h3->width = w;
  nodes_.erase(node);
  delete node;
  for (ATCNetwork_halfedge* t : {t1, t3}) {
    edges_.erase(t);
    delete t;
  }
  h1->twin = h3;
  h3->twin = h1;
  return h1;
}

int ATCNetwork::SimplifyNodes()
{
  DropIndex();
  int merged = 0;
  for (auto it = nodes_.begin(); it != nodes_.end();) {
    // The iterator moves on first because MergeEdges erases this node, and no other, from the set.
    ATCNetwork_node* n = *it++;
    if (CanMergeEdges(n, true)) {
      MergeEdges(n);
      ++merged;
    }
  }
  return merged;
}

int ATCNetwork::RemoveUnneeded()
{
  DropIndex();
  int removed = 0;
  // A worklist of nodes still to look at. Nodes return to it when a merge may have given them new
  // parallel edges, and a deleted node has to leave it.
  std::set<ATCNetwork_node*> work = nodes_;
  while (!work.empty()) {
    ATCNetwork_node* n = *work.begin();
    work.erase(work.begin());
    std::set<ATCNetwork_node*> targets;
    for (ATCNetwork_halfedge* e : n->outgoing)
      if (e->end != n) targets.insert(e->end);
    for (ATCNetwork_node* m : targets) {
      ATCNetwork_halfedge* best = nullptr;
      // Losers are collected first, since RemoveEdge changes the outgoing list being walked.
      std::vector<ATCNetwork_halfedge*> marked;
      for (ATCNetwork_halfedge* h : n->outgoing) {
        if (h->end != m) continue;
        if (best == nullptr) {
          best = h;
          continue;
        }
        bool h_wins;
        // A runway edge replaces the best so far whatever its width, even when that is a runway
        // edge too.
        if (h->flags & atc_edge_runway)
          h_wins = true;
        else if (best->flags & atc_edge_runway)
          h_wins = false;
        else {
          // Widths are capped before comparing: 20 and 30 both count as 15, so the shorter edge
          // wins, while 12 beats 10 whatever the lengths.
          const float wh = std::min(h->width, max_compared_width), wb = std::min(best->width, max_compared_width);
          h_wins = wh != wb ? wh > wb : polyline_length(h) < polyline_length(best);
        }
        if (h_wins) {
          marked.push_back(best);
          best = h;
        } else {
          marked.push_back(h);
        }
      }
      for (ATCNetwork_halfedge* h : marked) {
        RemoveEdge(h, false);
        ++removed;
      }
      // Without its duplicates m may now be a pass-through node. The joined edge can run parallel
      // to another one, so its ends are queued again; n is left out because it is still being
      // processed.
      if (CanMergeEdges(m, true)) {
        ATCNetwork_halfedge* e = MergeEdges(m);
        work.erase(m);
        for (ATCNetwork_node* k : {e->start, e->end})
          if (k != n) work.insert(k);
      }
    }
    if (CanMergeEdges(n, true)) {
      ATCNetwork_halfedge* e = MergeEdges(n);
      work.insert(e->start);
      work.insert(e->end);
      work.erase(n);
    }
  }
  return removed;
}

ATCNetwork_node* ATCNetwork::SplitEdgeAt(ATCNetwork_halfedge* h, int index)
{
  DropIndex();
  if (h == nullptr || index < 0 || static_cast<std::size_t>(index) >= h->shape.size()) return nullptr;
  // With shape points p0, p1, p2 and index 1, the new node sits at p1, h keeps p0 and the new edge
  // e gets p2.
  const Point2 at = h->shape[static_cast<std::size_t>(index)];
  ATCNetwork_node* n = AddNode(at.y, at.x, "", false, false);
  ATCNetwork_node* t = h->end;
  ATCNetwork_halfedge* twin = h->twin;
  // h keeps its start and now ends at the new node, so its old end must forget it. The twin is the
  // mirror case: it keeps its end and changes its start.
  t->incoming.remove(h);
  h->end = n;
  n->incoming.push_back(h);
  if (twin != nullptr) {
    t->outgoing.remove(twin);
    twin->start = n;
    n->outgoing.push_back(twin);
  }
  ATCNetwork_halfedge* e = AddEdge(n, t, h->width, h->name);
  e->shape.assign(h->shape.begin() + index + 1, h->shape.end());
  h->shape.erase(h->shape.begin() + index, h->shape.end());
  e->active_zones = h->active_zones;
  e->flags = h->flags;
  e->runway = h->runway;
  e->end_flag = h->end_flag;
  if (twin != nullptr) {
    // The old twin now covers just the first part, so its shape is rebuilt from h after h was cut.
    // MakeTwoWay then gives the second part its own reverse half, which takes the old twin's
    // attributes and not those of e.
    twin->shape.assign(h->shape.rbegin(), h->shape.rend());
    ATCNetwork_halfedge* et = MakeTwoWay(e);
    et->active_zones = twin->active_zones;
    et->flags = twin->flags;
    et->runway = twin->runway;
    et->end_flag = twin->end_flag;
    et->name = twin->name;
    et->width = twin->width;
  }
  return n;
}

// The name and usage flags of keep stay and those of remove are lost, and remove is deleted, so
// callers must not use that pointer again.
ATCNetwork_node* ATCNetwork::MergeNodes(ATCNetwork_node* keep, ATCNetwork_node* remove, const Point2& where)
{
  DropIndex();
  if (keep != remove) {
    for (ATCNetwork_halfedge* e : remove->outgoing) {
      e->start = keep;
      keep->outgoing.push_back(e);
    }
    for (ATCNetwork_halfedge* e : remove->incoming) {
      e->end = keep;
      keep->incoming.push_back(e);
    }
    nodes_.erase(remove);
    delete remove;
  }
  keep->x = where.x;
  keep->y = where.y;
  std::set<ATCNetwork_halfedge*> loops;
  // An edge that joined the two nodes now starts and ends at keep. Without shape points it has no
  // extent and goes; a loop with shape points encloses something and stays.
  for (auto it = keep->incoming.rbegin(); it != keep->incoming.rend(); ++it)
    if ((*it)->start == keep && (*it)->end == keep && (*it)->shape.empty()) loops.insert(*it);
  while (!loops.empty()) {
    ATCNetwork_halfedge* e = *loops.begin();
    loops.erase(loops.begin());
    // RemoveEdge deletes the twin as well, so it has to leave the set before it is visited as a
    // dangling pointer.
    if (e->twin != nullptr) loops.erase(e->twin);
    RemoveEdge(e, false);
  }
  return keep;
}

int ATCNetwork::MergeAllNearbyNodes(double distance)
{
  DropIndex();
  if (nodes_.empty()) return 0;
  const float df = static_cast<float>(distance);
  const double threshold = static_cast<double>(df * df);
  std::vector<ATCNetwork_node*> items(nodes_.begin(), nodes_.end());
  node_tree tree;
  tree.build(items);
  struct pair_rec {
    double d2;
    ATCNetwork_node *n, *m;
  };
  std::vector<pair_rec> pairs;
  for (ATCNetwork_node* n : nodes_) {
    const Bbox2 box{{n->x - distance, n->y - distance}, {n->x + distance, n->y + distance}};
    for (auto q = tree.query(box); !q.done(); ++q) {
      ATCNetwork_node* m = *q;
      // The query finds each pair from both sides; the address order keeps it once and also rules
      // out a node paired with itself. The box is square, so the real distance is tested too.
      if (std::less<ATCNetwork_node*>()(n, m) && dist2(pos(n), pos(m)) < threshold)
        pairs.push_back({dist2(pos(n), pos(m)), n, m});
    }
  }
  std::stable_sort(pairs.begin(), pairs.end(), [](const pair_rec& a, const pair_rec& b) { return a.d2 < b.d2; });

  int merges = 0;
  std::vector<vec_rwy_struct*> rn, rm;
  for (const pair_rec& p : pairs) {
    // An earlier merge may have deleted either node. The next test measures again because a
    // surviving node may have moved to a midpoint.
    if (!nodes_.count(p.n) || !nodes_.count(p.m)) continue;
    if (!(dist2(pos(p.n), pos(p.m)) < threshold)) continue;
    rwy_for_node(p.n, rn);
    rwy_for_node(p.m, rm);
    Point2 where;
    // With equal runway sets the nodes meet halfway. If one set contains the other, the merged
    // node stays at the node with more runways, so a taxi node moves onto the runway and doesn't
    // pull it aside. Sets such as {A} and {B} aren't merged.
    if (rn == rm) {
      where.x = p.n->x == p.m->x ? p.n->x : 0.5 * p.n->x + 0.5 * p.m->x;
      where.y = p.n->y == p.m->y ? p.n->y : 0.5 * p.n->y + 0.5 * p.m->y;
    } else if (std::includes(rn.begin(), rn.end(), rm.begin(), rm.end(), std::less<vec_rwy_struct*>())) {
      where = pos(p.n);
    } else if (std::includes(rm.begin(), rm.end(), rn.begin(), rn.end(), std::less<vec_rwy_struct*>())) {
      where = pos(p.m);
    } else {
      continue;
    }
    MergeNodes(p.n, p.m, where);
    ++merges;
  }
  return merges;
}

int ATCNetwork::SnapNodesToRunways(const vec_rwy_struct& runway, double snap_dist2, double merge_dist2)
{
  DropIndex();
  const centreline c(runway);
  if (snap_dist2 > 0.0) {
    for (auto it = edges_.begin(); it != edges_.end();) {
      ATCNetwork_halfedge* e = *it++;
      if ((e->flags & atc_edge_runway) || !c.near(e->start, snap_dist2) || !c.near(e->end, snap_dist2)) continue;
      // RemoveEdge deletes the twin too, so the iterator must step over it if it comes next.
      if (it != edges_.end() && *it == e->twin) ++it;
      RemoveEdge(e, true);
    }
  }

  std::map<double, ATCNetwork_node*> on_runway;
  std::multimap<double, ATCNetwork_node*> candidates;
  for (ATCNetwork_node* n : nodes_) {
    const double t = c.t(n->x, n->y);
    if (has_runway_edge(n, &runway))
      on_runway.emplace(t, n);
    else if (c.near(n, snap_dist2) && !has_runway_edge(n, nullptr))
      candidates.emplace(t, n);
  }
  // A snap distance of 0 turns the whole step off, before the node count can report an error.
  if (snap_dist2 == 0.0) return 0;
  if (on_runway.size() < 2) {
    std::printf("Rwy %s/%s: we have no nodes!\n", runway.end1_id, runway.end2_id);
    return -1;
  }

  for (const auto& [tx, x] : candidates) {
    // Finds the first runway node at or past the candidate. Candidates beyond the last or before
    // the first one join that end node, so the runway isn't lengthened.
    auto b = on_runway.lower_bound(tx);
    if (b == on_runway.end()) {
      ATCNetwork_node* last = std::prev(on_runway.end())->second;
      MergeNodes(last, x, pos(last));
      continue;
    }
    if (b->first == tx || b == on_runway.begin()) {
      MergeNodes(b->second, x, pos(b->second));
      continue;
    }
    ATCNetwork_node* nb = b->second;
    ATCNetwork_node* na = std::prev(b)->second;
    const double db = dist2(pos(x), pos(nb)), da = dist2(pos(x), pos(na));
    if (db < merge_dist2 && db < da) {
      MergeNodes(nb, x, pos(nb));
      continue;
    }
    if (da < merge_dist2) {
      MergeNodes(na, x, pos(na));
      continue;
    }
    // Neither neighbour is close enough, so the runway edge between them, taken from nb to na, has
    // to be cut.
    ATCNetwork_halfedge* link = nullptr;
    for (ATCNetwork_halfedge* e : nb->outgoing)
      if (e->end == na) {
        link = e;
        break;
      }
    if (link == nullptr) {
      for (const auto& [t, n] : {std::pair{std::prev(b)->first, na}, std::pair{tx, x}, std::pair{b->first, nb}})
        std::printf("Pt %s: %lf (%lf,%lf) 0x%08x\n", n == na ? "1" : n == x ? "X" : "2", t, n->x, n->y,
                    static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(n)));
      // The candidate still joins the runway, at the nearer of its neighbours.
      ATCNetwork_node* to = db < da ? nb : na;
      MergeNodes(to, x, pos(to));
      continue;
    }
    const Point2 f = c.foot(x->x, x->y);
    // The foot goes in as the last shape point and the cut is made there, so the piece from the
    // new node to na is straight.
    link->shape.push_back(f);
    ATCNetwork_node* w = SplitEdgeAt(link, static_cast<int>(link->shape.size()) - 1);
    // Later candidates then see the new node as a neighbour and look for the shorter edge beside
    // it, as the one from nb to na is gone.
    on_runway.emplace(tx, w);
    MergeNodes(w, x, f);
  }
  return 0;
}
