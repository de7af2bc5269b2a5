// The road network as a graph: incremental loading, record recycling,
// stacking levels at junctions, and the clean-up that splits junctions by
// level, merges two-leg junctions of one road and sorts legs clockwise.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "scenery/road_network.h"
#include "utl/stats.h"

UTL_stat roads_minimum_stacking("roads/minimum_stacking", stat_control, 6.0f);
UTL_stat roads_sink_draped_junctions("roads/sink_draped_junctions", stat_control, 1.0f);
UTL_stat roads_noise_freq("roads/noise_freq", stat_control, 100.0f);
UTL_stat roads_min_dot_for_mitre("roads/min_dot_for_mitre", stat_control, 0.98480773f);
UTL_stat roads_bezier_calc_split_len("roads/bezier_calc_split_len", stat_control, 10.0f);

namespace {

// The lists use 16 ix + iz, but the cell members store iz * 16 + ix. For ix 2 and iz 3 the list is
// 35 and the stored cell 50, so a stored value must be taken apart before it can index a list.
int cell_index(int ix, int iz) { return road_cells_per_side * ix + iz; }

// Cell of one axis, rounded to the nearest cell boundary as the older
// tiles are bucketed.
int cell_rounded(float v, float lo, float hi)
{
  const float f = (v - lo) / (hi - lo) * static_cast<float>(road_cells_per_side) + 0.5f;
  // The negated test also sends NaN to cell 0. Over 0 to 1600, v = 149 gives cell 1, 150 gives 2,
  // and 1450 or more gives 15.
  if (!(f > 0.0f)) return 0;
  return f >= static_cast<float>(road_cells_per_side - 1) ? road_cells_per_side - 1 : static_cast<int>(f);
}

road_junction*& end_of(road_chain* c, bool at_end) { return at_end ? c->end_junction : c->start_junction; }

}  // namespace

// Reuses the last recycled record first, emptying only points and flags, so the caller must set
// type, junctions and levels. Otherwise it adds to a deque, whose growth at the end leaves earlier
// pointers valid.
road_chain* road_grid::new_chain()
{
  if (!free_chains_.empty()) {
    road_chain* c = free_chains_.back();
    free_chains_.pop_back();
    c->pts.clear();
    c->pt_flags.clear();
    return c;
  }
  return &loose_chains_.emplace_back();
}

road_junction* road_grid::new_junction()
{
  if (!free_junctions_.empty()) {
    road_junction* j = free_junctions_.back();
    free_junctions_.pop_back();
    j->legs.clear();
    j->levels.clear();
    return j;
  }
  return &junctions_.emplace_back();
}

// Returns null for a negative node number. A node's position is fixed by its first mention; later
// calls use their point for the chain only. The new chain is in no cell until ProcessChains files
// it.
road_chain* road_grid::AddSimpleSegment(int type, int node_a, int node_b, const float pt_a[3], const float pt_b[3],
                                        bool reuse)
{
  if (node_a < 0 || node_b < 0) return nullptr;
  const auto need = static_cast<std::size_t>(std::max(node_a, node_b)) + 1;
  if (node_index_.size() < need) node_index_.resize(need, nullptr);
  auto junction = [this](int node, const float p[3]) {
    road_junction*& j = node_index_[static_cast<std::size_t>(node)];
    if (j == nullptr) {
      j = new_junction();
      j->rule = -1;
      std::copy(p, p + 3, j->pt);
      j->next = pending_junctions_;
      pending_junctions_ = j;
    }
    return j;
  };
  road_junction* a = junction(node_a, pt_a);
  road_junction* b = junction(node_b, pt_b);
  // The match works in either direction and ignores the type, so the chain returned may run from b
  // to a.
  if (reuse)
    for (const road_leg& l : b->legs) {
      const road_chain* c = l.first;
      if ((c->start_junction == a && c->end_junction == b) || (c->start_junction == b && c->end_junction == a))
        return l.first;
    }
  road_chain* c = new_chain();
  c->type = static_cast<std::uint16_t>(type);
  c->start_junction = a;
  c->end_junction = b;
  c->start_level = c->end_level = 0;
  a->legs.emplace_back(c, false);
  b->legs.emplace_back(c, true);
  c->pts.assign(pt_a, pt_a + 3);
  c->pts.insert(c->pts.end(), pt_b, pt_b + 3);
  pending_chains_.push_back(c);
  return c;
}

void road_grid::AddShapePoint(road_chain* chain, int n, const float* points)
{
  if (chain == nullptr || n <= 0 || chain->pts.size() < 3) return;
  // Inserting before the last three floats turns A, B into A, P, Q, B, and a later batch lands
  // after Q.
  chain->pts.insert(chain->pts.end() - 3, points, points + 3 * static_cast<std::size_t>(n));
}

void road_grid::ProcessChains(float x_lo, float x_hi, float z_lo, float z_hi)
{
  for (road_junction* j = pending_junctions_; j != nullptr;) {
    road_junction* next = j->next;
    const int ix = cell_rounded(j->pt[0], x_lo, x_hi), iz = cell_rounded(j->pt[2], z_lo, z_hi);
    j->cell = static_cast<std::uint8_t>(iz * road_cells_per_side + ix);
    j->next = junction_cells_[cell_index(ix, iz)];
    junction_cells_[cell_index(ix, iz)] = j;
    j = next;
  }
  pending_junctions_ = nullptr;
  // The newest chain was at the head of the pending list.
  for (auto it = pending_chains_.rbegin(); it != pending_chains_.rend(); ++it) {
    road_chain* c = *it;
    const float* p = c->start_junction->pt;
    const int ix = cell_rounded(p[0], x_lo, x_hi), iz = cell_rounded(p[2], z_lo, z_hi);
    c->cell = static_cast<std::uint8_t>(iz * road_cells_per_side + ix);
    c->next = cells_[cell_index(ix, iz)];
    cells_[cell_index(ix, iz)] = c;
  }
  pending_chains_.clear();
  node_index_.clear();
}

// The stub points to j, but j gets no leg for it, so its leg count is unchanged. From (10, 0, 5)
// along (1, 0, 0) with length 20, the second point is (30, 0, 5).
road_chain* road_grid::FakeChainFrom(road_junction* j, const float dir[3], float length, int type)
{
  road_chain* c = new_chain();
  c->type = static_cast<std::uint16_t>(type);
  c->start_junction = j;
  c->end_junction = nullptr;
  c->start_level = c->end_level = 0;
  c->cell = 0;
  c->next = nullptr;
  c->pt_flags.assign(1, 0);
  c->pts.assign(j->pt, j->pt + 3);
  for (int k = 0; k < 3; ++k) c->pts.push_back(j->pt[k] + length * dir[k]);
  return c;
}

// A given link must be the pointer that holds j, because it is overwritten with j's successor;
// with null the cell's list is searched. Chains must be detached from j beforehand, as their
// junction pointers are not cleared here.
void road_grid::release_junction(road_junction* j, road_junction** link)
{
  if (link == nullptr) {
    const int ix = j->cell % road_cells_per_side, iz = j->cell / road_cells_per_side;
    for (road_junction** l = &junction_cells_[cell_index(ix, iz)]; *l != nullptr; l = &(*l)->next)
      if (*l == j) {
        link = l;
        break;
      }
  }
  if (link != nullptr) *link = j->next;
  j->levels.clear();
  j->legs.clear();
  j->legs.shrink_to_fit();
  free_junctions_.push_back(j);
}

void road_grid::purge_unused_chains()
{
  for (road_chain*& head : cells_)
    for (road_chain** l = &head; *l != nullptr;) {
      road_chain* c = *l;
      // MergeChains marks an absorbed chain by clearing both ends. After unlinking, l stays put
      // because it already names the next chain.
      if (c->start_junction == nullptr && c->end_junction == nullptr) {
        *l = c->next;
        c->pts.clear();
        c->pts.shrink_to_fit();
        c->pt_flags.clear();
        c->pt_flags.shrink_to_fit();
        free_chains_.push_back(c);
      } else {
        l = &c->next;
      }
    }
}

// The two chains must be distinct, share type and level, and run on through j, one ending and one
// starting there. Two that both start at j stay apart, since MergeChains reverses no points.
bool road_grid::CanMerge(const road_junction* j)
{
  if (j->legs.size() != 2) return false;
  road_chain* c0 = j->legs[0].first;
  road_chain* c1 = j->legs[1].first;
  if (c0 == c1 || c0->type != c1->type) return false;
  road_chain* in = c0->end_junction == j ? c0 : c1;
  road_chain* out = in == c0 ? c1 : c0;
  return in->end_junction == j && out->start_junction == j && in->end_level == out->start_level;
}

void road_grid::MergeChains(road_junction* j, road_junction** link)
{
  road_chain* a = j->legs[0].first->end_junction == j ? j->legs[0].first : j->legs[1].first;
  road_chain* b = a == j->legs[0].first ? j->legs[1].first : j->legs[0].first;
  // Both chains hold the shared point, so a's last flag gives way to b's first. With full flags,
  // chains of 3 and 4 points give 2 + 4 flags for 3 + 3 points.
  if (!a->pt_flags.empty()) a->pt_flags.pop_back();
  a->pt_flags.insert(a->pt_flags.end(), b->pt_flags.begin(), b->pt_flags.end());
  if (!a->pt_flags.empty() && a->pts.size() >= 3) {
    // This has to happen before j is released, because its stack decides the flags and height of
    // the joined point. With levels 0, 1 and 2 recorded, a join at level 1 is neither bottom nor
    // top and sets 2 and 4.
    const int level = a->end_level;
    const std::size_t merged = a->pts.size() / 3 - 1;
    if (merged < a->pt_flags.size()) {
      std::uint8_t& f = a->pt_flags[merged];
      if (level == 0) f |= 8;
      if (level > 0 && !j->is_bottom_of_stack(level)) f |= 2;
      if (!j->is_top_of_stack(level)) f |= 4;
    }
    a->pts[3 * merged + 1] = j->get_level(level);
  }
  if (b->pts.size() > 3) a->pts.insert(a->pts.end(), b->pts.begin() + 3, b->pts.end());
  a->end_junction = b->end_junction;
  a->end_level = b->end_level;
  if (road_junction* e = b->end_junction)
    for (road_leg& l : e->legs)
      if (l.first == b) l.first = a;
  b->start_junction = b->end_junction = nullptr;
  release_junction(j, link);
}

bool road_grid::CanSplit(const road_junction* j)
{
  if (j->legs.size() < 2) return false;
  const int l0 = leg_level(j->legs[0]);
  return std::any_of(j->legs.begin(), j->legs.end(), [l0](const road_leg& l) { return leg_level(l) != l0; });
}

// j keeps the legs at its first leg's level, and each other level gets a new junction at the head
// of the same cell. Legs at levels 0, 0, 1, 1 leave two on j and put two on one new junction.
void road_grid::SplitJunction(road_junction* j, std::vector<road_junction*>& made)
{
  made.clear();
  const int l0 = leg_level(j->legs[0]);
  std::map<int, road_junction*> by_level{{l0, j}};
  const std::vector<road_leg> legs = j->legs;
  j->legs.clear();
  for (const road_leg& l : legs) {
    const int d = leg_level(l);
    road_junction*& k = by_level[d];
    if (k == nullptr) {
      k = new_junction();
      k->levels = j->levels;
      k->draped = d == 0 ? j->draped : 0;
      k->cell = j->cell;
      k->rule = -1;
      std::copy(j->pt, j->pt + 3, k->pt);
      const int ix = j->cell % road_cells_per_side, iz = j->cell / road_cells_per_side;
      k->next = junction_cells_[cell_index(ix, iz)];
      junction_cells_[cell_index(ix, iz)] = k;
      made.push_back(k);
    }
    k->legs.push_back(l);
    end_of(l.first, l.second) = k;
  }
  // Must follow the loop, which still reads j's draped mark when it makes a level 0 junction.
  if (l0 != 0) j->draped = 0;
}

void road_grid::clean_up()
{
  for (int ix = 0; ix < road_cells_per_side; ++ix)
    for (int iz = 0; iz < road_cells_per_side; ++iz)
      for (road_junction* j = junction_cells_[cell_index(ix, iz)]; j != nullptr; j = j->next) j->sort_clockwise();
  std::vector<road_junction*> list;
  for (int ix = 0; ix < road_cells_per_side; ++ix)
    for (int iz = 0; iz < road_cells_per_side; ++iz) {
      road_junction** link = &junction_cells_[cell_index(ix, iz)];
      while (*link != nullptr) {
        road_junction* j = *link;
        if (j->legs.empty()) {
          release_junction(j, link);
          continue;
        }
        list.clear();
        if (CanSplit(j)) SplitJunction(j, list);
        list.push_back(j);
        bool advanced = false;
        for (road_junction* k : list) {
          if (CanMerge(k)) {
            // After a split, link may name a new junction placed ahead of j; null then makes
            // release_junction search the cell instead of unlinking the wrong one.
            MergeChains(k, k == j && *link == j ? link : nullptr);
            if (k == j) advanced = true;  // the link now names j's successor
          } else if (k == j) {
            // A split may have put new junctions before j.
            while (*link != j) link = &(*link)->next;
            link = &j->next;
            advanced = true;
          }
        }
        if (!advanced) link = &j->next;
      }
    }
  purge_unused_chains();
}

// With the junction at height 100 and default tunables, any negative level gives 94 and a draped
// level 0 gives 99. An unrecorded level is printed and falls back to the junction's own height.
float road_junction::get_level(int level) const
{
  if (level < 0) return pt[1] - roads_minimum_stacking.value;
  if (level == 0 && draped != 0) return pt[1] - roads_sink_draped_junctions.value;
  const auto it = levels.find(level);
  if (it != levels.end()) return it->second;
  std::printf("0x%08x: Wanted level %d, but we have: \n",
              static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(this) & 0xFFFFFFFFu), level);
  for (const auto& [l, h] : levels) std::printf("%d: %f\n", l, static_cast<double>(h));
  return pt[1];
}

// Recorded heights only rise. With the junction and level 0 at 100, asking for 103 at a new level
// 1 stores 103, which the closing pass lifts to 106 at the default stacking.
void road_junction::set_minimum_for_level(int level, float h)
{
  if (level < 0) return;
  if (level == 0 && draped != 0) h = pt[1];
  const auto it = levels.find(level);
  if (it != levels.end())
    it->second = std::max(it->second, h);
  else
    levels.emplace(level, std::max(pt[1], h));
  if (levels.size() < 2) return;
  auto prev = levels.begin();
  // The map ascends by level, so one pass carries a raise up the whole stack. The gap applies
  // between recorded neighbours, whatever their numbers.
  for (auto e = std::next(prev); e != levels.end(); prev = e, ++e)
    e->second = std::max(e->second, prev->second + roads_minimum_stacking.value);
}

bool road_junction::is_top_of_stack(int level) const { return !levels.empty() && levels.rbegin()->first == level; }

bool road_junction::is_bottom_of_stack(int level) const
{
  return level <= 0 || (!levels.empty() && levels.begin()->first == level);
}

bool road_junction::can_connect(const road_leg& a, const road_leg& b) { return leg_level(a) == leg_level(b); }

// Orders legs by the heading from each chain's neighbouring point, control point or not, into the
// junction. Neighbours towards +x, +z, -x and -z give -pi/2, 0, pi/2 and pi, hence that order.
// Equal headings come in no fixed order.
void road_junction::sort_clockwise()
{
  auto heading = [](const road_leg& l) {
    const road_chain* c = l.first;
    if (c->pts.size() < 6) return 0.0f;
    const int n = c->last();
    const float* e = l.second ? c->pt(n) : c->pt(0);
    const float* nx = l.second ? c->pt(n - 1) : c->pt(1);
    return std::atan2(e[0] - nx[0], nx[2] - e[2]);
  };
  std::sort(legs.begin(), legs.end(), [&](const road_leg& a, const road_leg& b) { return heading(a) < heading(b); });
}
