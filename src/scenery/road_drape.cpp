// Laying a finished tile's road network onto its terrain: junction
// heights, drape choices and shape point heights of virtual roads, the
// heights of stacked levels with the largest grade between a chain's ends,
// power-line poles on the ground, the junction clean-up, grading between
// the ends, and matching every junction. Runs on the thread that loaded
// the tile, before any of its build jobs exists.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "scenery/road_junction_match.h"
#include "scenery/road_network.h"
#include "scenery/road_poles.h"
#include "scenery/road_samples.h"
#include "tiles/ren_ytest.h"
#include "utl/stats.h"
#include "world/yter_geometry.h"

UTL_stat road_powerline_interval_flat("road/powerline_interval_flat", stat_control, 1000.0f);
UTL_stat road_powerline_interval_steep("road/powerline_interval_steep", stat_control, 200.0f);
UTL_stat road_drape_extra("road/drape_extra", stat_control, 1.5f);
// How far below the ground resmooth_chain_recursive pins a point that touches a choice 0 segment:
// with the default of 1, ground at 50 gives a road point at 49.
UTL_stat road_bury_draped("road/bury_draped", stat_control, 1.0f);

namespace {

// Tolerance around the ground height for points with flag 0x02 (how far below) or 0x04 (how far
// above). Ground at 20 limits such points to 18.5 and 21.5.
constexpr float point_slack = 1.5f;
constexpr float max_sink = 100.0f;

// Working end heights of one virtual chain while the stacked levels are settled; start and end
// only rise. The iterator in where is valid only while queued is true, because taking the entry
// out of the queue invalidates it.
struct road_limits {
  road_chain* chain;
  float start, end;
  float length;
  bool queued = false;
  std::multimap<float, road_limits*, std::greater<float>>::iterator where;
};
using limits_queue = std::multimap<float, road_limits*, std::greater<float>>;

// Terrain height under (x, z), trying the last triangle found first.
struct terrain_probe {
  const REN_ytest_buckets* buckets;
  const REN_ytest_tri* last = nullptr;
  // Returns false and leaves y untouched when no triangle contains the point. Both callers ignore
  // or rely on that: a junction keeps its loaded height, and a shape point keeps the 0 it was
  // preset to.
  bool height(float x, float z, float& y)
  {
    if (buckets == nullptr) return false;
    if (last != nullptr && yter_geo::contains(last->v[0], last->v[1], last->v[2], x, z)) {
      y = static_cast<float>(yter_geo::plane_height(last->v[0], last->v[1], last->v[2], x, z));
      return true;
    }
    const REN_ytest_tri* found = nullptr;
    yter_geo::walk(*buckets, x, z, [&](const REN_ytest_tri& t) {
      if (!yter_geo::contains(t.v[0], t.v[1], t.v[2], x, z)) return false;
      found = &t;
      return true;
    });
    if (found == nullptr) return false;
    // Only a hit replaces the remembered triangle, so a point off the terrain does not lose the
    // shortcut for the next one.
    last = found;
    y = static_cast<float>(yter_geo::plane_height(found->v[0], found->v[1], found->v[2], x, z));
    return true;
  }
};

template <class F>
void each_chain(road_grid& g, F&& f)
{
  // The next pointer is read after f returns, so f must not unlink or free the chain it is given.
  for (int k = 0; k < road_cell_count; ++k)
    for (road_chain* c = g.first(k); c != nullptr; c = c->next) f(*c);
}
template <class F>
void each_junction(road_grid& g, F&& f)
{
  for (int k = 0; k < road_cell_count; ++k)
    for (road_junction* j = g.first_junction(k); j != nullptr; j = j->next) f(*j);
}

void set_choice(std::vector<std::uint8_t>& flags, std::size_t k, int c)
{
  // The drape choice lives in the upper four bits and the point flags in the lower four, which are
  // kept: flags 0x09 with choice 3 become 0x39. Only 0 to 15 fit.
  flags[k] = static_cast<std::uint8_t>((flags[k] & 0x0F) | ((c & 0x0F) << 4));
}
int choice_of(const std::vector<std::uint8_t>& flags, std::size_t k) { return flags[k] >> 4; }

// Initial drape choices, one per shape segment, then per shape point.
void initial_choices(road_chain& c, const RoadDef_t::RoadDrape& v, bool start_draped, bool end_draped,
                     const std::vector<float>& loaded_y)
{
  const int n = c.last() + 1;
  const int top = std::max(static_cast<int>(v.real_types.size()) - 1, 0);
  // Choices 0 and 1 are used only where the table names a nonzero real type for them; otherwise
  // choice 2 stands in.
  const int c0 = !v.real_types.empty() && v.real_types[0] != 0 ? 0 : 2;
  const int c1 = v.real_types.size() > 1 && v.real_types[1] != 0 ? 1 : 2;
  const int segs = n - 1, half = segs / 2;
  int on_curve = 0;
  // K is the number of spans between points that are neither control points nor interior points
  // with a nonzero loaded height. Five points with one control point among them give four such
  // points and K = 3.
  for (int k = 0; k < n; ++k) on_curve += c.is_control(k) || (k > 0 && k < n - 1 && loaded_y[k] != 0) ? 0 : 1;
  const int K = on_curve - 1;
  const bool sr = c.start_level >= 1, er = c.end_level >= 1;
  // With both ends below level 0 the chain gets type 0 and no choices; the caller tests for that
  // type and gives the chain no limits record.
  if (c.start_level < 0 && c.end_level < 0) {
    c.type = 0;
    return;
  }
  std::vector<int> ch(static_cast<std::size_t>(segs), 2);
  auto all = [&](int v2) { std::fill(ch.begin(), ch.end(), v2); };
  if (sr != er) {
    const bool other_draped = sr ? end_draped : start_draped;
    if (K >= 2) {
      // One end is raised: its half of the chain takes the top choice and the other half choice 2.
      // With five segments, half is 2, so a raised start gives top to segments 0 and 1, and a
      // raised end gives it to 2, 3 and 4. A draped low end then puts c1 on its outermost segment.
      for (int s = 0; s < segs; ++s) ch[static_cast<std::size_t>(s)] = (s < half) == sr ? top : 2;
      if (other_draped) ch[sr ? ch.size() - 1 : 0] = c1;
    } else {
      all(other_draped ? c1 : top);
    }
  } else if (sr && er) {
    all(top);
  } else if (start_draped != end_draped) {
    if (K >= 2) {
      all(2);
      ch[start_draped ? 0 : ch.size() - 1] = c1;
    } else {
      all(c1);
    }
  } else {
    all(start_draped ? c0 : 2);
  }
  // Choices past the table would name no real type.
  for (int& x : ch) x = std::min(x, top);
  // Point k carries the choice of the segment from k to k + 1. The last point has no segment after
  // it and repeats the last one's.
  c.pt_flags.assign(static_cast<std::size_t>(n), 0);
  for (int s = 0; s < segs; ++s) set_choice(c.pt_flags, static_cast<std::size_t>(s), ch[static_cast<std::size_t>(s)]);
  if (segs > 0) set_choice(c.pt_flags, static_cast<std::size_t>(n - 1), ch.back());
  if (n > 2)
    for (int k = 1; k < n - 1; ++k) {
      // Flag 0x08 keeps an interior point from being graded below its ground height. Flag 0x01,
      // set for a nonzero loaded height, locks the point's choice against raise_choice.
      c.pt_flags[static_cast<std::size_t>(k)] |= 0x08;
      if (loaded_y[static_cast<std::size_t>(k)] != 0) c.pt_flags[static_cast<std::size_t>(k)] |= 0x01;
    }
  // One curve must not change type halfway. The last stretch takes the last point's choice all the
  // way back to prev_n, and in the earlier stretches the points next_n steps over copy the one
  // before them.
  const int last = n - 1, pl = c.prev_n(last);
  for (int k = std::max(pl, 0); k < last; ++k)
    set_choice(c.pt_flags, static_cast<std::size_t>(k), choice_of(c.pt_flags, static_cast<std::size_t>(last)));
  for (int k = 0; k >= 0 && k < pl; k = c.next_n(k))
    for (int m = k + 1; m < c.next_n(k); ++m)
      set_choice(c.pt_flags, static_cast<std::size_t>(m), choice_of(c.pt_flags, static_cast<std::size_t>(k)));
}

void raise_choice(std::vector<std::uint8_t>& flags, std::size_t k, float rise, const RoadDef_t::RoadDrape& v)
{
  if ((flags[k] & 0x01) != 0) return;
  int c = choice_of(flags, k);
  // Choices 0 and 1 stay as they are. From 2 upwards the choice climbs while its threshold is
  // below the rise: with thresholds 0, 0, 4, 10, 20 a rise of 5 moves choice 2 to 3, as 4 < 5 but
  // 10 is not. It stops at the last threshold and does not come down.
  if (c <= 1) return;
  const int n = static_cast<int>(v.thresholds.size());
  while (c < n - 1 && static_cast<float>(v.thresholds[static_cast<std::size_t>(c)]) < rise) ++c;
  set_choice(flags, k, c);
}

// A power line is built as its real type through poles placed along the
// terrain, which replace its shape points. Without terrain under it, it
// keeps its loaded points.
void power_line_poles(road_chain& c, const RoadDef_t::RoadDrape& v, const REN_ytest_buckets* buckets)
{
  // The type changes before the early returns, so a line without samples or with too few poles is
  // also built as its real type, along its loaded points.
  c.type = static_cast<std::uint16_t>(v.real_types.empty() ? 0 : v.real_types[0]);
  std::vector<float> samples;
  if (buckets != nullptr) road_collect_samples(c.pts, v.half_left, v.half_right, *buckets, samples);
  if (samples.empty()) return;
  sort_6_tuples(samples);
  road_first_of_each_t(samples);
  std::vector<float> poles = road_place_poles(c.pts, samples, road_powerline_interval_flat.value,
                                              road_powerline_interval_steep.value, road_drape_extra.value);
  // A chain runs between two points at least; a line too short for two
  // poles keeps its own.
  if (poles.size() < 6) return;
  c.pts = std::move(poles);
  // The old flags index points that are gone. Left empty, they are refilled with one zero per pole
  // by the pass before junction matching.
  c.pt_flags.clear();
}

}  // namespace

void resmooth_chain_recursive(std::vector<float>& pts, std::vector<unsigned char>& flags, std::vector<float>& dist,
                              int a, int b, REN_debug* debug, const RoadDef_t::RoadDrape& type)
{
  // Lays a straight grade from a to b, whose heights are already final. If a point between them
  // breaks its bounds, the worst one is pinned to its bound and both sides are graded again.
  // Points strictly between a and b still hold their ground heights, and the bounds depend on
  // that. For heights 0 and 10 and a midpoint on ground 8 with flag 0x08, the grade gives 5, which
  // is 3 too low, so the midpoint is pinned at 8.
  const int n = static_cast<int>(flags.size());
  const float hi_extra = type.thresholds.empty() ? 0.0f : static_cast<float>(type.thresholds.back());
  auto y = [&](int i) -> float& { return pts[3 * static_cast<std::size_t>(i) + 1]; };
  while (b > a + 1) {
    auto grade = [&](int i) {
      // Points at the same distance would divide by zero, so they take the mean height. The clamp
      // below keeps rounding from carrying a point past either end.
      if (dist[static_cast<std::size_t>(a)] == dist[static_cast<std::size_t>(b)]) return 0.5f * (y(a) + y(b));
      const float f = (dist[static_cast<std::size_t>(i)] - dist[static_cast<std::size_t>(a)]) /
                      (dist[static_cast<std::size_t>(b)] - dist[static_cast<std::size_t>(a)]);
      const float h = y(a) + (y(b) - y(a)) * f;
      return std::clamp(h, std::min(y(a), y(b)), std::max(y(a), y(b)));
    };
    int split = -1;
    float target = 0, worst = 0;
    for (int i = a + 1; i < b; ++i) {
      // A point touching a choice 0 segment is pinned at once, before any comparison of
      // violations. It then becomes an end of the next ranges, so it is not picked twice.
      const bool zero_before = choice_of(flags, static_cast<std::size_t>(i - 1)) == 0;
      const bool zero_after = i < n - 1 && choice_of(flags, static_cast<std::size_t>(i)) == 0;
      if (zero_before || zero_after) {
        split = i;
        target = y(i) - road_bury_draped.value;
        break;
      }
      const float h = grade(i), yi = y(i);
      // A point may sink up to max_sink below its ground or rise above it by the last threshold.
      // The flags then narrow this range, and 0x08 rules out sinking altogether.
      float lo = yi - max_sink, hi = yi + hi_extra;
      const unsigned char f = flags[static_cast<std::size_t>(i)];
      if (f & 0x02) lo = std::max(lo, yi - point_slack);
      if (f & 0x04) hi = std::min(hi, yi + point_slack);
      if (f & 0x08) lo = std::max(lo, yi);
      float viol = 0, t = 0;
      if (h < lo) viol = lo - h, t = lo;
      else if (h > hi) viol = h - hi, t = hi;
      // The strict comparison means that a point exactly on its bound causes no split, and that of
      // two equal violations the first wins.
      if (viol > worst) worst = viol, split = i, target = t;
    }
    if (split < 0) {
      for (int i = a + 1; i < b; ++i) {
        const float h = grade(i), old = y(i);
        y(i) = h;
        raise_choice(flags, static_cast<std::size_t>(i), h - old, type);
      }
      return;
    }
    const float old = y(split);
    y(split) = target;
    raise_choice(flags, static_cast<std::size_t>(split), target - old, type);
    // The left part recurses and the right part continues in this loop, so only left parts use up
    // stack.
    resmooth_chain_recursive(pts, flags, dist, a, split, debug, type);
    a = split;
  }
}

void road_grid::ProcessChainsDraped(const RoadDef_t& defs, REN_ytest_buckets* buckets, REN_debug* debug)
{
  terrain_probe probe{buckets};
  // 1. Junction heights and their draped flag.
  each_junction(*this, [&](road_junction& j) {
    // Leg order matters later: can_sane_slash takes the legs before and after a leg in this list
    // as its neighbours on either side.
    j.sort_clockwise();
    probe.height(j.pt[0], j.pt[2], j.pt[1]);
    bool mode0 = false, other = false;
    for (const road_leg& l : j.legs) {
      if (leg_level(l) != 0) continue;
      const auto v = defs.virtual_types.find(l.first->type);
      if (v == defs.virtual_types.end() || v->second.mode == 2)
        other = true;
      else if (v->second.mode == 0)
        mode0 = true;
    }
    // One level 0 leg of mode 0 is enough, provided no level 0 leg is a real type or mode 2. Modes
    // 0 and 1 together give a draped junction, 0 and 2 do not. Step 2 reads the flag, so all
    // junctions must be finished first.
    j.draped = mode0 && !other ? 1 : 0;
  });

  // 2. Virtual chains: levels, heights on the ground, drape choices.
  std::vector<std::unique_ptr<road_limits>> limits;
  std::map<const road_chain*, road_limits*> limits_of;
  each_chain(*this, [&](road_chain& c) {
    const auto vt = defs.virtual_types.find(c.type);
    if (vt == defs.virtual_types.end() || c.pts.size() < 6) return;
    const RoadDef_t::RoadDrape& v = vt->second;
    const int n = c.last() + 1;
    std::vector<float> loaded_y(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) loaded_y[static_cast<std::size_t>(k)] = c.pts[3 * static_cast<std::size_t>(k) + 1];
    // The loaded height of an end point is its level number, which has to be read before the
    // ground height overwrites it. It is cut towards zero, and huge or NaN values become level 0
    // instead of overflowing the int.
    c.start_level = std::fabs(loaded_y.front()) < 1.0e6f ? static_cast<int>(loaded_y.front()) : 0;
    c.end_level = std::fabs(loaded_y.back()) < 1.0e6f ? static_cast<int>(loaded_y.back()) : 0;
    if (defs.is_road_powerline(c.type)) {
      power_line_poles(c, v, buckets);
      return;
    }
    bool any = false;
    float length = 0;
    for (int k = 0; k < n; ++k) {
      float* p = &c.pts[3 * static_cast<std::size_t>(k)];
      float h = 0;
      if (probe.height(p[0], p[2], h)) any = true;
      p[1] = h;
      if (k > 0) length += std::hypot(p[0] - p[-3], p[2] - p[-1]);
    }
    // Without terrain under a single point, the chain falls back to its first real type and gets
    // its loaded heights back.
    if (!any) {
      c.type = static_cast<std::uint16_t>(v.real_types.empty() ? 0 : v.real_types[0]);
      for (int k = 0; k < n; ++k) c.pts[3 * static_cast<std::size_t>(k) + 1] = loaded_y[static_cast<std::size_t>(k)];
      return;
    }
    const bool sd = c.start_level == 0 && c.start_junction != nullptr && c.start_junction->draped;
    const bool ed = c.end_level == 0 && c.end_junction != nullptr && c.end_junction->draped;
    initial_choices(c, v, sd, ed, loaded_y);
    if (c.type == 0) return;
    auto r = std::make_unique<road_limits>();
    r->chain = &c;
    r->start = c.pts[1];
    r->end = c.pts[c.pts.size() - 2];
    r->length = length;
    limits_of[&c] = r.get();
    // Each chain reports its ground heights to its junctions here, so the levels queue_chain reads
    // below already include all the chains.
    if (c.start_junction) c.start_junction->set_minimum_for_level(c.start_level, r->start);
    if (c.end_junction) c.end_junction->set_minimum_for_level(c.end_level, r->end);
    limits.push_back(std::move(r));
  });

  // 3, 4. Stacked levels: the highest chain first, each end raised to its
  // junction's level and within the grade of the other end.
  limits_queue queue;
  auto queue_chain = [&](road_limits* r) {
    // The key of a queued entry cannot change in place, so the entry is taken out and put back
    // under its new height.
    if (r->queued) queue.erase(r->where);
    road_chain& c = *r->chain;
    if (c.start_level >= 0 && c.start_junction) r->start = std::max(r->start, c.start_junction->get_level(c.start_level));
    if (c.end_level >= 0 && c.end_junction) r->end = std::max(r->end, c.end_junction->get_level(c.end_level));
    r->where = queue.emplace(std::max(r->start, r->end), r);
    r->queued = true;
  };
  for (auto& r : limits) queue_chain(r.get());
  while (!queue.empty()) {
    road_limits* r = queue.begin()->second;
    queue.erase(queue.begin());
    r->queued = false;
    road_chain& c = *r->chain;
    road_junction* js = c.start_junction;
    road_junction* je = c.end_junction;
    const int s = c.start_level, e = c.end_level;
    if (s >= 0 && js) r->start = std::max(r->start, js->get_level(s));
    if (e >= 0 && je) r->end = std::max(r->end, je->get_level(e));
    const auto vt = defs.virtual_types.find(c.type);
    // The most the two ends may differ in height. Length 200 and param_a 0.1 allow 20, so ends at
    // 0 and 30 become 10 and 30: the lower end is raised and the higher one is not lowered.
    const float climb = r->length * (vt != defs.virtual_types.end() ? vt->second.param_a : 0.0f);
    r->start = std::max(r->start, r->end - climb);
    r->end = std::max(r->end, r->start - climb);
    bool raised = false;
    if (s >= 0 && js && r->start > js->get_level(s)) js->set_minimum_for_level(s, r->start), raised = true;
    if (e >= 0 && je && r->end > je->get_level(e)) je->set_minimum_for_level(e, r->end), raised = true;
    // A chain taken from the queue is settled. Off this map it cannot be queued again, so the loop
    // handles each chain once and ends.
    limits_of.erase(&c);
    // Only a raised junction can change its other chains' limits.
    if (!raised) continue;
    for (road_junction* j : {js, je})
      if (j != nullptr)
        for (const road_leg& l : j->legs) {
          const auto o = limits_of.find(l.first);
          if (o != limits_of.end() && l.first != &c) queue_chain(o->second);
        }
  }

  // 5. Clean-up.
  clean_up();

  // 6. Grading between the ends.
  each_chain(*this, [&](road_chain& c) {
    const auto vt = defs.virtual_types.find(c.type);
    if (vt == defs.virtual_types.end() || c.pts.size() < 6) return;
    // Chains that meet at the same level of a junction take the same height from it, which closes
    // gaps between their ends. These two heights are the fixed ends of the grading.
    if (c.start_junction) c.pts[1] = c.start_junction->get_level(c.start_level);
    if (c.end_junction) c.pts[c.pts.size() - 2] = c.end_junction->get_level(c.end_level);
    const std::size_t m = c.pt_flags.size();
    std::vector<float> dist(m, 0.0f);
    for (std::size_t k = 1; k < m && 3 * k + 2 < c.pts.size(); ++k) {
      const float* a = &c.pts[3 * (k - 1)];
      const float* b = &c.pts[3 * k];
      dist[k] = dist[k - 1] + std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) +
                                        (b[2] - a[2]) * (b[2] - a[2]));
    }
    // Grading needs one flag per point and a chain of nonzero length; otherwise the heights
    // between the ends stay as they are.
    if (m >= 2 && m == c.pts.size() / 3 && dist[m - 1] > 0)
      resmooth_chain_recursive(c.pts, c.pt_flags, dist, 0, static_cast<int>(m) - 1, debug, vt->second);
  });
  each_chain(*this, [](road_chain& c) {
    if (c.pt_flags.empty()) c.pt_flags.assign(c.pts.size() / 3, 0);
  });

  // 8. Junction matching.
  each_junction(*this, [&](road_junction& j) {
    if (j.rule == -1) MatchJunction(defs, this, &j, debug);
  });
}
