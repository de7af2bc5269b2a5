// Matching junctions with the whole junction rules of their definition.
// Candidates are the rules of the junction's degree and terrain kind whose
// leg lists accept the legs in some rotation and whose legs are long
// enough; the best aligned wins, ties are broken repeatably by position.
// A junction no whole rule fits becomes composite: crowded legs are
// straightened and very wide gaps get a stub leg.
#include "scenery/road_junction_match.h"

#include <algorithm>
#include <cmath>

#include "scenery/road_junction_geometry.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "utl/stats.h"

// Picks rules for a junction by testing its legs against each rule's degree, kind, accepted road
// types, minimum lengths and angles. MatchJunction handles whole rules: it measures the legs,
// scores the rules and rotations that pass, stores the winner in j->rule, rotates the legs to suit
// it and reshapes the chains to meet the model. For a composite junction, MatchCenter,
// MatchApproach and MatchCorner look up the pieces and only return an index. Match lists must be
// sorted and minima filled in beforehand, as finish_junctions does.
extern UTL_stat road_subdivide_angle;
extern UTL_stat road_pull_factor;

namespace {

// A mean of cosines lies between -1 and 1, so this cannot be mistaken for a score.
constexpr float rejected = -999.0f;
// Length assumed for a chain that lacks a junction at one of its ends.
constexpr float open_leg_length = 100.0f;
constexpr float stub_length = -100.0f;

// One rule in one rotation: leg k of the rule lies on leg rotation + k of the junction, modulo the
// leg count. A rule can be present once per rotation.
struct candidate {
  float score;
  int rule, rotation;
};

bool kind_fits(std::uint8_t kind, const road_junction& j)
{
  // The first leg's level stands for the whole junction. Off level 0 only graded and bridge rules
  // fit; on it the draped flag decides, and graded rules also serve junctions that are not draped.
  const int level = j.legs.empty() ? 0 : leg_level(j.legs[0]);
  if (level != 0) return kind == junc_graded || kind == junc_bridge;
  if (j.draped) return kind == junc_draped;
  return kind == junc_embanked || kind == junc_graded;
}

void normalise(float* v)
{
  const float l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  if (l > 0)
    for (int k = 0; k < 3; ++k) v[k] /= l;
}

// Horizontal unit direction of a leg towards the junction.
void towards_flat(const road_leg& l, float d[3])
{
  float pd[6];
  l.first->get_pt_dir_for_meters(0, l.second, pd);
  d[0] = -pd[3];
  d[1] = 0;
  d[2] = -pd[5];
  normalise(d);
}

}  // namespace

void GetRealMinima(const RoadDef_t& def, road_junction* j, std::vector<float>& lengths, std::vector<float>& intrusions,
                   int first, int end, bool whole)
{
  lengths.clear();
  const int n = static_cast<int>(j->legs.size());
  if (n == 0) return;
  // The range may run past the leg count. Results are stored in visiting order, so entry 0 belongs
  // to leg first, not to leg 0.
  for (int i = first; i < end; ++i) {
    const road_leg& leg = j->legs[static_cast<std::size_t>(((i % n) + n) % n)];
    const road_chain* c = leg.first;
    if (c->start_junction == nullptr || c->end_junction == nullptr) {
      lengths.push_back(open_leg_length);
      intrusions.push_back(0);
      continue;
    }
    float len = c->get_total_length();
    // Composite pieces are judged by the segment that touches the junction: the last one of a
    // chain that ends here, else the first.
    if (!whole) len = c->get_segment_length(leg.second ? c->prev_n(c->last()) : 0);
    const road_junction* other = leg.second ? c->start_junction : c->end_junction;
    // The far junction needs room too. While it has no rule, each end gets half, so 80 metres
    // leave 40; a far rule with a pull-back of 25 leaves 55. The result thus depends on which
    // junctions were matched earlier.
    lengths.push_back(other->rule < 0 ? 0.5f * len : len - PullbackFor(def, c, other));
    if (n < 2) {
      intrusions.push_back(0);
      continue;
    }
    const road_leg& next = j->legs[static_cast<std::size_t>(((i + 1) % n + n) % n)];
    const road_leg& prev = j->legs[static_cast<std::size_t>(((i - 1) % n + n) % n)];
    intrusions.push_back(std::max(chain_intrude(def, leg, next), chain_intrude(def, leg, prev)));
  }
}

// Bones are scanned in list order. The first fitting approach or edge bone settles the direction
// at once with dist 0, even after a Bezier bone was seen; otherwise the leg's nearest or farthest
// Bezier bone is used. When false is returned, dir has not been written.
bool get_root_leaf_bone_dir_for_idx(const std::vector<RoadDef_t::Bone>& bones, int leg, bool farthest, float* dir,
                                    float& dist)
{
  dist = 0;
  const int count = static_cast<int>(bones.size());
  if (count == 0) return false;
  const int next = (leg + 1) % count, prev = (leg - 1 + count) % count;
  const RoadDef_t::Bone* found = nullptr;
  for (const RoadDef_t::Bone& b : bones) {
    if (b.kind == bone_bezier && b.leg == leg) {
      if (found == nullptr || (farthest ? b.dist > found->dist : b.dist < found->dist)) found = &b;
    } else if ((b.kind == bone_approach_left || b.kind == bone_approach_right || b.kind == bone_edge_left) &&
               b.leg == leg) {
      std::copy(b.dir, b.dir + 3, dir);
      return true;
    } else if (b.kind == bone_edge_right && b.leg == next) {
      std::copy(b.dir, b.dir + 3, dir);
      return true;
    } else if (b.kind == bone_edge_right && b.leg == leg) {
      // The direction is turned a quarter in plan and loses its height: (0, 0, -1) becomes (-1, 0,
      // 0).
      dir[0] = b.dir[2], dir[1] = 0, dir[2] = -b.dir[0];
      normalise(dir);
      return true;
    } else if (b.kind == bone_edge_left && b.leg == prev) {
      // A quarter turn the other way: (0, 0, -1) becomes (1, 0, 0).
      dir[0] = -b.dir[2], dir[1] = 0, dir[2] = b.dir[0];
      normalise(dir);
      return true;
    }
  }
  if (found == nullptr) return false;
  std::copy(found->dir, found->dir + 3, dir);
  dist = found->dist;
  return true;
}

float AccumErrorForJunc(const RoadDef_t& def, road_junction* j, int rule, int rotation)
{
  const RoadDef_t::Junction& r = def.junctions[static_cast<std::size_t>(rule)];
  const int n = static_cast<int>(j->legs.size());
  float root[3], dist = 0;
  if (n == 0 || !get_root_leaf_bone_dir_for_idx(r.bones, r.ref_leg, false, root, dist)) return 0.0f;
  auto leg = [&](int k) -> const road_leg& { return j->legs[static_cast<std::size_t>(((k % n) + n) % n)]; };
  float pd[6];
  leg(r.ref_leg + rotation).first->get_pt_dir_for_meters(0, leg(r.ref_leg + rotation).second, pd);
  const float zero[3] = {0, 0, 0};
  float m[16];
  // Turns the model so that its reference leg points along the real one. Only the rotation in m is
  // used below, since directions alone are compared.
  make_trans_rot(m, zero, root, pd, pd + 3);
  float sum = 0;
  int count = 0;
  for (int i = 0; i < r.degree; ++i) {
    // Counted before the lookup, so a rule leg without a usable bone adds 0 and lowers the mean:
    // two perfect legs out of three score 0.667.
    ++count;
    float d[3], far_dist = 0;
    if (!get_root_leaf_bone_dir_for_idx(r.bones, i, true, d, far_dist)) continue;
    float w[3] = {m[0] * d[0] + m[4] * d[1] + m[8] * d[2], m[1] * d[0] + m[5] * d[1] + m[9] * d[2],
                  m[2] * d[0] + m[6] * d[1] + m[10] * d[2]};
    normalise(w);
    float t[6];
    // The real leg is sampled as far out as the model's farthest bone, so a road that curves away
    // within the model scores worse.
    leg(rotation + i).first->get_pt_dir_for_meters(far_dist, leg(rotation + i).second, t);
    normalise(t + 3);
    const float c = w[0] * t[3] + w[1] * t[4] + w[2] * t[5];
    // max_shear is a cosine, so smaller means a wider angle. One leg below it rejects the
    // rotation, however well the others fit.
    if (c < r.max_shear) return rejected;
    sum += c;
  }
  return count == 0 ? 0.0f : sum / static_cast<float>(count);
}

bool junction_list_accepts(const std::vector<int>& list, const road_leg& leg)
{
  // The same encoding as the reader's: 1 for a chain that ends here, 2 for one that starts here.
  // Type 5 ending here is 21.
  const int code = leg.first->type * 4 + (leg.second ? 1 : 2);
  const auto it = std::lower_bound(list.begin(), list.end(), code);
  if (it == list.end()) return false;
  // Setting both low bits gives the entry that takes either direction, 23 for a code of 21. The
  // search needs the sorted order that finish_junctions leaves.
  return *it == code || *it == (code | 3);
}

bool MatchJunction(const RoadDef_t& def, road_grid* grid, road_junction* j, REN_debug*)
{
  if (def.junctions.empty()) {
    j->rule = -2;
    return false;
  }
  const int n = static_cast<int>(j->legs.size());
  std::vector<float> lengths, intrusions;
  GetRealMinima(def, j, lengths, intrusions, 0, n, true);
  std::vector<candidate> found;
  for (std::size_t r = 0; r < def.junctions.size(); ++r) {
    const RoadDef_t::Junction& rule = def.junctions[r];
    if (rule.composite != junc_whole || rule.degree != n || n == 0 || !kind_fits(rule.kind, *j)) continue;
    // Protects the indexing by k below; a rule with too few lists or minima is passed over.
    if (rule.matches.size() < static_cast<std::size_t>(n) || rule.minima.size() < static_cast<std::size_t>(n))
      continue;
    for (int q = 0; q < n; ++q) {
      bool ok = true;
      for (int k = 0; k < n && ok; ++k) {
        const auto u = static_cast<std::size_t>((q + k) % n);
        const auto& minimum = rule.minima[static_cast<std::size_t>(k)];
        // The flag marks a minimum derived from Bezier bones, which is held against the full
        // length. One read from the file is held against what the neighbours leave: 60 metres with
        // an intrusion of 12 count as 48.
        const float usable = minimum.second ? lengths[u] : lengths[u] - intrusions[u];
        ok = junction_list_accepts(rule.matches[static_cast<std::size_t>(k)], j->legs[u]) && usable >= minimum.first;
      }
      if (!ok) continue;
      const float score = AccumErrorForJunc(def, j, static_cast<int>(r), q);
      if (score != rejected) found.push_back({score, static_cast<int>(r), q});
    }
  }
  if (found.empty()) {
    if (n < 3) {
      j->rule = -2;
      return false;
    }
    // This must come before add_stub_legs, which inserts legs and would leave intrusions out of
    // step with the leg numbers.
    for (int k = 0; k < n; ++k)
      if (intrusions[static_cast<std::size_t>(k)] > 0) straigten_segment(j, k, intrusions[static_cast<std::size_t>(k)]);
    j->rule = -3;
    if (grid != nullptr) add_stub_legs(def, grid, j);
    return false;
  }
  // A stable sort keeps equal scores in rule and rotation order, so the pick below means the same
  // candidate each time.
  std::stable_sort(found.begin(), found.end(), [](const candidate& a, const candidate& b) { return a.score > b.score; });
  std::size_t ties = 1;
  while (ties < found.size() && found[ties].score == found[0].score) ++ties;
  // The same junction at the same place always gets the same rule.
  const float key = std::fabs(20.0f * j->pt[2] + j->pt[0]);
  // The range test keeps the conversion to long defined; larger keys use entry 0.
  const long h = key < 1.0e9f ? static_cast<long>(key) % randrat_size : 0;
  // Three ties and a table value of 0.5 give 1.5, cut to candidate 1. The minimum keeps a value of
  // 1 within the ties.
  const auto pick = std::min(ties - 1, static_cast<std::size_t>(static_cast<float>(ties) * randrat[h]));
  const candidate& chosen = found[pick];
  j->rule = static_cast<std::int16_t>(chosen.rule);
  // From here on leg k of j is leg k of the rule, as the geometry helpers assume when they look up
  // j->rule. The two measurement lists turn along to stay in step.
  std::rotate(j->legs.begin(), j->legs.begin() + chosen.rotation, j->legs.end());
  std::rotate(intrusions.begin(), intrusions.begin() + chosen.rotation, intrusions.end());
  std::rotate(lengths.begin(), lengths.begin() + chosen.rotation, lengths.end());
  const RoadDef_t::Junction& rule = def.junctions[static_cast<std::size_t>(chosen.rule)];
  // Chain ends are bent to arrive where and as the rule's model says.
  float ref[6];
  // The reference is taken once, before any chain is remade, since bending the reference leg would
  // otherwise shift the targets of the others.
  if (GetRefPointFor(def, j, rule.ref_leg, rule.ref_dist, ref))
    for (int e = 0; e < n; ++e) {
      const road_leg leg = j->legs[static_cast<std::size_t>(e)];
      float target[6];
      if (!LocAndHeadingFor(def, leg.first, j, rule.ref_leg, ref, target)) continue;
      // The offset can be negative, hence the floor of 1 metre. Pull-back 20 and offset -5 give
      // 15; a pull factor of 2 with 25 metres available would give 25. A w that already reaches
      // the length is passed on unchanged.
      float w = std::max(1.0f, PullbackFor(def, leg.first, j) + AdjustFor(def, leg.first, j));
      if (w < lengths[static_cast<std::size_t>(e)])
        w = std::min(w * road_pull_factor.value, lengths[static_cast<std::size_t>(e)]);
      leg.first->remake_curve_for_end(leg.second, target, w);
    }
  for (int k = 0; k < n; ++k) {
    // Legs without an anchor bone got no target in the loop above, so they are straightened as far
    // as their neighbours reach.
    const bool anchored = std::any_of(rule.bones.begin(), rule.bones.end(), [&](const RoadDef_t::Bone& b) {
      return b.kind == bone_bezier && b.leg == k && b.dist == 0;
    });
    if (!anchored && intrusions[static_cast<std::size_t>(k)] > 0)
      straigten_segment(j, k, intrusions[static_cast<std::size_t>(k)]);
  }
  return true;
}

void straigten_segment(road_junction* j, int leg, float dist)
{
  const road_leg& l = j->legs[static_cast<std::size_t>(leg)];
  // Chains of six points or fewer keep their shape.
  if (l.first->pts.size() > 6) l.first->straighten_road_to(l.second, dist);
}

void add_stub_legs(const RoadDef_t& def, road_grid* grid, road_junction* j)
{
  auto stub_of = [&](const road_chain* c, bool in) {
    const auto v = def.virtual_types.find(c->type);
    if (v == def.virtual_types.end()) return 0;
    return in ? v->second.stub_in : v->second.stub_out;
  };
  for (std::size_t k = 0; k < j->legs.size(); ++k) {
    // The count is read anew on each pass because the loop inserts legs. The two legs are copied,
    // as an insertion can move the vector's elements.
    const std::size_t m = j->legs.size();
    const road_leg a = j->legs[k], b = j->legs[(k + 1) % m];
    float da[3], db[3];
    towards_flat(a, da);
    towards_flat(b, db);
    // The default of -0.866 is the cosine of 150 degrees: opposite legs give -1 and get a stub,
    // legs 120 degrees apart give -0.5 and do not.
    if (da[0] * db[0] + da[2] * db[2] >= road_subdivide_angle.value) continue;
    // At right angles to the difference of the two directions, so on the line that halves the gap.
    // For (0, -1) and (0, 1) in x and z it is (2, 0), then (1, 0).
    float v[3] = {db[2] - da[2], 0, da[0] - db[0]};
    normalise(v);
    const int type = std::max(stub_of(a.first, a.second), stub_of(b.first, !b.second));
    road_chain* stub = grid->FakeChainFrom(j, v, stub_length, type);
    // The stub goes between a and b to keep the legs in order; after the last leg that place is
    // the front of the list. The flag is false because the stub starts at the junction.
    j->legs.insert(j->legs.begin() + static_cast<std::ptrdiff_t>((k + 1) % m), road_leg{stub, false});
  }
}

namespace {

bool minima_pass(const RoadDef_t::Junction& r, const std::vector<float>& lengths)
{
  // Intrusion is not subtracted here, unlike in MatchJunction, and a leg beyond the listed minima
  // has no limit.
  for (std::size_t k = 0; k < lengths.size(); ++k)
    if (k < r.minima.size() && r.minima[k].first > lengths[k]) return false;
  return true;
}

void unit_dir(const road_leg& l, float d[3])
{
  float pd[6];
  l.first->get_pt_dir_for_meters(0, l.second, pd);
  std::copy(pd + 3, pd + 6, d);
  normalise(d);
}

// Legs within about 5 degrees of parallel or opposite get no piece.
bool nearly_parallel(const road_leg& a, const road_leg& b)
{
  float da[3], db[3];
  unit_dir(a, da);
  unit_dir(b, db);
  const double c = da[0] * db[0] + da[1] * db[1] + da[2] * db[2];
  return c > 0.996 || c < -0.996;
}

}  // namespace

int MatchCenter(const RoadDef_t& def, road_junction* j)
{
  const int n = static_cast<int>(j->legs.size());
  std::vector<float> lengths, intrusions;
  GetRealMinima(def, j, lengths, intrusions, 0, n, false);
  // The first fitting rule in list order wins. No rotation is tried, so the minima apply to the
  // legs as they stand.
  for (std::size_t r = 0; r < def.junctions.size(); ++r) {
    const RoadDef_t::Junction& rule = def.junctions[r];
    if (rule.composite == junc_center && kind_fits(rule.kind, *j) && rule.degree == n && minima_pass(rule, lengths))
      return static_cast<int>(r);
  }
  return -1;
}

int MatchApproach(const RoadDef_t& def, road_junction* j, int i)
{
  const int n = static_cast<int>(j->legs.size());
  if (n == 0) return -1;
  std::vector<float> lengths, intrusions;
  // Starting at i lines the three lengths up with the rule's three minima.
  GetRealMinima(def, j, lengths, intrusions, i, i + 3, false);
  auto leg = [&](int k) -> const road_leg& { return j->legs[static_cast<std::size_t>(((k % n) + n) % n)]; };
  if (nearly_parallel(leg(i), leg(i + 1)) || nearly_parallel(leg(i + 2), leg(i + 1))) return -1;
  for (std::size_t r = 0; r < def.junctions.size(); ++r) {
    const RoadDef_t::Junction& rule = def.junctions[r];
    if (rule.composite != junc_approach || !kind_fits(rule.kind, *j) || rule.matches.empty()) continue;
    // Only the middle leg has to satisfy a match list; the outer two are checked for length alone.
    if (junction_list_accepts(rule.matches[0], leg(i + 1)) && minima_pass(rule, lengths)) return static_cast<int>(r);
  }
  return -1;
}

int MatchCorner(const RoadDef_t& def, road_junction* j, int i)
{
  const int n = static_cast<int>(j->legs.size());
  if (n == 0) return -1;
  std::vector<float> lengths, intrusions;
  GetRealMinima(def, j, lengths, intrusions, i, i + 2, false);
  auto leg = [&](int k) -> const road_leg& { return j->legs[static_cast<std::size_t>(((k % n) + n) % n)]; };
  if (nearly_parallel(leg(i), leg(i + 1))) return -1;
  for (std::size_t r = 0; r < def.junctions.size(); ++r) {
    const RoadDef_t::Junction& rule = def.junctions[r];
    if (rule.composite != junc_corner || !kind_fits(rule.kind, *j) || rule.matches.size() < 2) continue;
    // List 0 belongs to leg i and list 1 to leg i + 1; the swapped order is not tried.
    if (junction_list_accepts(rule.matches[0], leg(i)) && junction_list_accepts(rule.matches[1], leg(i + 1)) &&
        minima_pass(rule, lengths))
      return static_cast<int>(r);
  }
  return -1;
}
