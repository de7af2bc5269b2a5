// Matching junctions with the whole junction rules of their definition.
// Candidates are the rules of the junction's degree and terrain kind whose
// leg lists accept the legs in some rotation and whose legs are long
// enough; among them the choice is repeatable, drawn from the position.
#include "scenery/road_junction_match.h"

#include <algorithm>
#include <cmath>

#include "shell/shared_constants.h"
#include "shell/shell_globals.h"

namespace {

struct candidate {
  int rule, rotation;
};

bool kind_fits(std::uint8_t kind, const road_junction& j)
{
  const int level = j.legs.empty() ? 0 : leg_level(j.legs[0]);
  if (level != 0) return kind == junc_graded || kind == junc_bridge;
  if (j.draped) return kind == junc_draped;
  return kind == junc_embanked || kind == junc_graded;
}

// The usable length of each leg: half the chain when its other end is
// not matched yet.
float usable_length(const road_leg& l)
{
  const road_chain* c = l.first;
  if (c->start_junction == nullptr || c->end_junction == nullptr) return 100.0f;
  const road_junction* other = l.second ? c->start_junction : c->end_junction;
  const float len = c->get_total_length();
  return other->rule < 0 ? 0.5f * len : len;
}

}  // namespace

bool junction_list_accepts(const std::vector<int>& list, const road_leg& leg)
{
  const int code = leg.first->type * 4 + (leg.second ? 1 : 2);
  const auto it = std::lower_bound(list.begin(), list.end(), code);
  if (it == list.end()) return false;
  return *it == code || *it == (code | 3);
}

bool MatchJunction(const RoadDef_t& def, road_grid*, road_junction* j, REN_debug*)
{
  if (def.junctions.empty()) {
    j->rule = -2;
    return false;
  }
  const int n = static_cast<int>(j->legs.size());
  std::vector<candidate> found;
  for (std::size_t r = 0; r < def.junctions.size(); ++r) {
    const RoadDef_t::Junction& rule = def.junctions[r];
    if (rule.composite != junc_whole || rule.degree != n || n == 0 || !kind_fits(rule.kind, *j)) continue;
    if (rule.matches.size() < static_cast<std::size_t>(n) || rule.minima.size() < static_cast<std::size_t>(n))
      continue;
    for (int q = 0; q < n; ++q) {
      bool ok = true;
      for (int k = 0; k < n && ok; ++k) {
        const road_leg& leg = j->legs[static_cast<std::size_t>((q + k) % n)];
        ok = junction_list_accepts(rule.matches[static_cast<std::size_t>(k)], leg) &&
             usable_length(leg) >= rule.minima[static_cast<std::size_t>(k)].first;
      }
      if (ok) found.push_back({static_cast<int>(r), q});
    }
  }
  if (found.empty()) {
    j->rule = n < 3 ? -2 : -3;
    return false;
  }
  // The same junction at the same place always gets the same rule.
  const float key = std::fabs(20.0f * j->pt[2] + j->pt[0]);
  const long h = key < 1.0e9f ? static_cast<long>(key) % randrat_size : 0;
  const auto pick = std::min(found.size() - 1, static_cast<std::size_t>(static_cast<float>(found.size()) * randrat[h]));
  j->rule = static_cast<std::int16_t>(found[pick].rule);
  std::rotate(j->legs.begin(), j->legs.begin() + found[pick].rotation, j->legs.end());
  return true;
}
