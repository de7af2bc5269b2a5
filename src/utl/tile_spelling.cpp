#include "utl/tile_spelling.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "shell/shell_globals.h"

namespace {

// Exhaustive mask search doubles its work with every tile.
constexpr int max_pick_tiles = 30;

float random_ratio(int seed)
{
  const long long wide = seed;  // the most negative int has no int magnitude
  return randrat[(wide < 0 ? -wide : wide) % randrat_size];
}

int next_seed(int seed) { return static_cast<int>(static_cast<unsigned>(seed) + 1u); }

// One of the middle-sized choices: the second and third quarters of the list.
template <class Spelling>
const Spelling& middle_choice(const std::vector<Spelling>& choices, int seed)
{
  const int n = static_cast<int>(choices.size());
  const int lo = std::min(n / 4, n - 1);
  const int hi = std::min(3 * n / 4, n - 1);
  const int index = lo + static_cast<int>(static_cast<float>(hi - lo + 1) * random_ratio(seed));
  return choices[std::min(index, hi)];
}

// Appends random middle choices while even the longest would leave the
// result short of length. No number of tiles covers an infinite length, and
// a pick that adds nothing ends the fill: zero-sized choices, or a total too
// large for a pick to change it, would otherwise keep it going for ever.
template <class Spelling, class Size>
void fill_with_middle_choices(const std::vector<Spelling>& choices, float length, Spelling& result, int& seed,
                              Size size)
{
  if (std::isinf(length)) return;
  while (size(result) + size(choices.back()) < length) {
    const float before = size(result);
    result += middle_choice(choices, seed);
    seed = next_seed(seed);
    if (!(size(result) > before)) break;
  }
}

}  // namespace

UTL_spelling_t& UTL_spelling_t::operator+=(const UTL_spelling_t& other)
{
  tiles.insert(tiles.end(), other.tiles.begin(), other.tiles.end());
  widths.insert(widths.end(), other.widths.begin(), other.widths.end());
  total += other.total;
  return *this;
}

UTL_spelling_slop_t& UTL_spelling_slop_t::operator+=(const UTL_spelling_slop_t& other)
{
  tiles.insert(tiles.end(), other.tiles.begin(), other.tiles.end());
  slop.insert(slop.end(), other.slop.begin(), other.slop.end());
  widths.insert(widths.end(), other.widths.begin(), other.widths.end());
  min_len += other.min_len;
  max_len += other.max_len;
  return *this;
}

void UTL_pick_spelling(const std::vector<UTL_spelling_t>& choices, float length, UTL_spelling_t& result, int seed)
{
  if (choices.empty()) return;
  fill_with_middle_choices(choices, length, result, seed, [](const UTL_spelling_t& s) { return s.total; });

  // From the longest down: the choice that ends nearest to length, if any
  // ends nearer than the result alone. Once a best falls short of length,
  // shorter choices can only end further away.
  const float gap = std::fabs(length - result.total);
  int best = -1;
  float best_miss = 0.0f;
  for (int i = static_cast<int>(choices.size()) - 1; i >= 0; --i) {
    const float end = result.total + choices[i].total;
    const float miss = std::fabs(end - length);
    if (miss < gap && (best < 0 || miss < best_miss)) {
      best = i;
      best_miss = miss;
      if (end < length) break;
    }
  }
  if (best >= 0) result += choices[best];
  if (result.tiles.empty()) result = choices.front();
}

void UTL_pick_spelling(const std::vector<UTL_spelling_slop_t>& choices, float length, UTL_spelling_slop_t& result,
                       int seed)
{
  if (choices.empty()) return;
  fill_with_middle_choices(choices, length, result, seed, [](const UTL_spelling_slop_t& s) { return s.max_len; });

  // Best: a choice that can stretch to length exactly, centred nearest to it.
  const float result_middle = (result.min_len + result.max_len) / 2.0f;
  int best = -1;
  float best_distance = 0.0f;
  for (int i = 0; i < static_cast<int>(choices.size()); ++i) {
    const UTL_spelling_slop_t& c = choices[i];
    if (result.min_len + c.min_len <= length && length <= result.max_len + c.max_len) {
      const float distance = std::fabs(result_middle + (c.min_len + c.max_len) / 2.0f - length);
      if (best < 0 || distance < best_distance) {
        best = i;
        best_distance = distance;
      }
    }
  }
  // Otherwise the longest that does not overrun it.
  if (best < 0) {
    for (int i = 0; i < static_cast<int>(choices.size()); ++i) {
      if (result.min_len + choices[i].min_len <= length && (best < 0 || choices[i].min_len > choices[best].min_len))
        best = i;
    }
  }
  if (best >= 0) result += choices[best];
  if (result.tiles.empty()) result = choices.front();
}

void UTL_distribute_slop(UTL_spelling_slop_t& spelling, float length, const char* /*label*/)
{
  float sum = 0.0f;
  for (float s : spelling.slop) sum += s;
  if (sum == 0.0f) return;
  const float scale = (length - spelling.min_len) / sum;
  for (float& s : spelling.slop) s *= scale;
}

void UTL_cuts_for_spelling(const UTL_spelling_t& spelling, std::vector<float>& cuts)
{
  const float inverse = spelling.total == 0.0f ? 0.0f : 1.0f / spelling.total;
  float run = 0.0f;
  for (std::size_t i = 0; i < spelling.tiles.size(); ++i) {
    cuts.push_back(spelling.total == 0.0f ? 0.5f : std::clamp(run * inverse, 0.0f, 1.0f));
    if (i < spelling.widths.size()) run += spelling.widths[i];
  }
  cuts.push_back(1.0f);
}

void UTL_runs_for_spelling(const UTL_spelling_slop_t& spelling, std::vector<int>& runs,
                           const std::vector<float>& starts, const std::vector<float>& ends)
{
  const int n = static_cast<int>(spelling.tiles.size());
  runs.push_back(0);
  for (int i = 1; i < n; ++i) {
    const bool meet = static_cast<std::size_t>(i) < starts.size() && static_cast<std::size_t>(i) <= ends.size() &&
                      ends[i - 1] == starts[i];
    if (!meet || spelling.tiles[i] != spelling.tiles[i - 1] + 1) {
      runs.push_back(i - 1);
      runs.push_back(i);
    }
  }
  runs.push_back(n - 1);
}

int UTL_pick_tiles(float length, int required, const std::vector<float>& widths, float* slop)
{
  const int n = std::min(static_cast<int>(widths.size()), max_pick_tiles);
  const unsigned full = (1u << n) - 1u;
  const unsigned need = static_cast<unsigned>(required);

  unsigned best = 0;
  float best_slop = length;
  // Every superset of need, in increasing order: (mask + 1) | need is the
  // next one after mask.
  for (unsigned mask = need; need <= full; mask = (mask + 1u) | need) {
    float sum = 0.0f;
    for (int i = 0; i < n; ++i)
      if (mask & (1u << i)) sum += widths[i];
    if (!(sum > length)) {
      const float left = length - sum;
      if (left < best_slop) {
        best = mask;
        best_slop = left;
      }
      if (left == 0.0f) break;
    }
    if (mask == full) break;
  }
  if (slop != nullptr) *slop = best_slop;
  return static_cast<int>(best);
}

void UTL_pick_to_runs(int mask, std::vector<int>& runs)
{
  // Unsigned, so that the top bit shifts out rather than in.
  unsigned bits = static_cast<unsigned>(mask);
  int index = 0;
  bool inside = false;
  while (bits != 0) {
    const bool set = (bits & 1u) != 0;
    if (set != inside) runs.push_back(index);
    inside = set;
    bits >>= 1;
    ++index;
  }
  if (inside) runs.push_back(index);
}
