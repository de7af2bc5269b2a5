/*
 * Checks how a length is filled with tiles: picking fixed-width or stretchable spellings,
 * spreading slack over the picked tiles, and turning results into cut positions, runs and bit
 * masks. Two small builders make one-tile spellings, so expected results read as plain lists of
 * tile numbers. The picker shares the table randrat with the tests: the seed names the first entry
 * read, so the middle picks are fixed by writing those entries beforehand.
 */
#include "utl/tile_spelling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>

#include "shell/shell_globals.h"

namespace {

// A fixed-width spelling of one tile.
UTL_spelling_t fixed(std::uint8_t tile, float width) { return {{tile}, {width}, width}; }

// A stretchable spelling of one tile.
UTL_spelling_slop_t stretch(std::uint8_t tile, float min_len, float max_len)
{
  // The slack comes before the widths in this aggregate: stretch(1, 2, 3) holds slop 1, width 2
  // and a range of 2 to 3.
  return {{tile}, {max_len - min_len}, {min_len}, min_len, max_len};
}

const float inf = std::numeric_limits<float>::infinity();
const float nan_value = std::numeric_limits<float>::quiet_NaN();

TEST(TileSpelling, FixedFinishTakesTheChoiceEndingNearest)
{
  const std::vector<UTL_spelling_t> choices = {fixed(2, 2), fixed(3, 3), fixed(5, 5)};
  UTL_spelling_t near_five;
  UTL_pick_spelling(choices, 4.6f, near_five, 0);
  EXPECT_EQ(near_five.tiles, std::vector<std::uint8_t>{5});
  EXPECT_FLOAT_EQ(near_five.total, 5.0f);

  // Nothing ends nearer to 1 than the gap of 1: the shortest choice.
  UTL_spelling_t short_one;
  UTL_pick_spelling(choices, 1.0f, short_one, 0);
  EXPECT_EQ(short_one.tiles, std::vector<std::uint8_t>{2});
  EXPECT_FLOAT_EQ(short_one.total, 2.0f);
}

TEST(TileSpelling, FixedFillPicksMiddleChoicesBySeed)
{
  const std::vector<UTL_spelling_t> choices = {fixed(1, 1), fixed(2, 2), fixed(3, 3), fixed(4, 4)};
  // Four choices: picks come from indices 1 to 3.
  randrat[7] = 0.0f;
  randrat[8] = 0.9f;
  UTL_spelling_t result;
  // Entry 7 gives index 1, tile 2, leaving 8. Entry 8 gives index 3, tile 4, leaving 4, which the
  // finish meets with another tile 4.
  UTL_pick_spelling(choices, 10.0f, result, 7);
  EXPECT_EQ(result.tiles, (std::vector<std::uint8_t>{2, 4, 4}));
  EXPECT_FLOAT_EQ(result.total, 10.0f);

  // Negative seeds read the table at their magnitude, still counting up.
  UTL_spelling_t mirrored;
  // Seed -8 reads entry 8 first and then, at -7, entry 7, so the first two picks swap.
  UTL_pick_spelling(choices, 10.0f, mirrored, -8);
  EXPECT_EQ(mirrored.tiles, (std::vector<std::uint8_t>{4, 2, 4}));
}

TEST(TileSpelling, StretchableFinishRules)
{
  const std::vector<UTL_spelling_slop_t> choices = {stretch(1, 2, 3), stretch(2, 4, 6)};
  struct pick_case {
    float length;
    std::uint8_t tile;
  };
  const pick_case cases[] = {
      {5.0f, 2},  // only the second can meet 5
      {2.5f, 1},  // only the first
      {3.5f, 1},  // none meets it: the longest minimum not above it
      {1.0f, 1},  // nothing fits: the first choice
  };
  for (const pick_case& c : cases) {
    UTL_spelling_slop_t result;
    UTL_pick_spelling(choices, c.length, result, 0);
    EXPECT_EQ(result.tiles, std::vector<std::uint8_t>{c.tile}) << c.length;
  }

  // Both meet 5: the one centred nearer wins.
  const std::vector<UTL_spelling_slop_t> overlapping = {stretch(1, 4, 6), stretch(2, 1, 10)};
  UTL_spelling_slop_t centred;
  UTL_pick_spelling(overlapping, 5.0f, centred, 0);
  EXPECT_EQ(centred.tiles, std::vector<std::uint8_t>{1});
}

TEST(TileSpelling, DistributedSlackMakesTheLength)
{
  UTL_spelling_slop_t s = stretch(1, 2, 3);
  s += stretch(2, 4, 6);
  // The minimums add up to 6, so 2 must come from slops of 1 and 2: they shrink to 2/3 and 4/3,
  // and the widths stay as they were.
  UTL_distribute_slop(s, 8.0f, "AGBlock x");
  EXPECT_FLOAT_EQ(s.min_len + std::accumulate(s.slop.begin(), s.slop.end(), 0.0f), 8.0f);
  EXPECT_FLOAT_EQ(s.slop[1] / s.slop[0], 2.0f);  // in proportion
  EXPECT_EQ(s.widths, (std::vector<float>{2, 4}));

  // A spelling with no slack has nothing to scale: slop stays 0 instead of becoming a division by
  // zero, and 10 is not reached.
  UTL_spelling_slop_t rigid = stretch(1, 3, 3);
  UTL_distribute_slop(rigid, 10.0f, "AGString");
  EXPECT_EQ(rigid.slop, std::vector<float>{0.0f});
}

TEST(TileSpelling, DegenerateInputEnds)
{
  const std::vector<UTL_spelling_t> zero = {fixed(1, 0), fixed(2, 0)};
  const std::vector<UTL_spelling_t> tiny = {fixed(1, 1), fixed(2, 1)};
  // Zero widths make no headway, and a remaining length of infinity or NaN may never count as
  // filled. The picker must still return with at least one tile.
  const float lengths[] = {5.0f, inf, nan_value, -3.0f};
  for (float length : lengths) {
    UTL_spelling_t a, b;
    UTL_pick_spelling(zero, length, a, 1);
    UTL_pick_spelling(tiny, length, b, 1);
    EXPECT_FALSE(a.tiles.empty());
    EXPECT_FALSE(b.tiles.empty());
  }
  const std::vector<UTL_spelling_slop_t> flat = {stretch(1, 0, 0)};
  UTL_spelling_slop_t c;
  UTL_pick_spelling(flat, inf, c, 1);
  EXPECT_FALSE(c.tiles.empty());

  UTL_spelling_t untouched;
  UTL_pick_spelling(std::vector<UTL_spelling_t>{}, 4.0f, untouched, 0);
  EXPECT_TRUE(untouched.tiles.empty());
}

TEST(TileSpelling, CutPositions)
{
  std::vector<float> cuts;
  UTL_cuts_for_spelling({{1, 2, 3}, {1, 1, 2}, 4}, cuts);
  EXPECT_EQ(cuts, (std::vector<float>{0.0f, 0.25f, 0.5f, 1.0f}));

  cuts.clear();
  // A total of 0 cannot be divided by, so both tiles get 0.5 and the closing 1.0 is still added.
  UTL_cuts_for_spelling({{1, 2}, {0, 0}, 0}, cuts);
  EXPECT_EQ(cuts, (std::vector<float>{0.5f, 0.5f, 1.0f}));

  cuts.clear();
  UTL_cuts_for_spelling({}, cuts);
  EXPECT_EQ(cuts, std::vector<float>{1.0f});
}

TEST(TileSpelling, RunsOfContinuingTiles)
{
  UTL_spelling_slop_t s;
  s.tiles = {3, 4, 5, 9};
  const std::vector<float> starts = {0, 1, 2, 3};
  const std::vector<float> ends = {1, 2, 3, 4};
  std::vector<int> runs;
  // Runs are pairs of first and last index, both inclusive. Tiles 3, 4, 5 count up and touch end
  // to start, giving 0 to 2; tile 9 does not follow 5, so it stands alone as 3 to 3.
  UTL_runs_for_spelling(s, runs, starts, ends);
  EXPECT_EQ(runs, (std::vector<int>{0, 2, 3, 3}));

  // A gap between the ends breaks a run, and so does a NaN.
  runs.clear();
  UTL_runs_for_spelling(s, runs, {0, 1.5f, nan_value, 3}, {1, 2, 3, 4});
  EXPECT_EQ(runs, (std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3}));

  runs.clear();
  // The pair for an empty spelling ends before it starts, so a loop over it runs zero times.
  UTL_runs_for_spelling(UTL_spelling_slop_t{}, runs, {}, {});
  EXPECT_EQ(runs, (std::vector<int>{0, -1}));
}

TEST(TileSpelling, BestTileMask)
{
  struct mask_case {
    float length;
    int required;
    std::vector<float> widths;
    int mask;
    float slop;
  };
  // Bit i of a mask stands for tile i, so 5 is tiles 0 and 2. The slop is the length left over.
  const mask_case cases[] = {
      {10, 0, {3, 5, 7}, 5, 0},   // widths 3 and 7 fill it exactly
      {11, 4, {3, 5, 7}, 5, 1},   // tile 2 is always in
      {2, 0, {3, 5, 7}, 0, 2},    // nothing fits
      {10, 8, {3, 5, 7}, 0, 10},  // required tile does not exist: nothing tried
      {0, 0, {}, 0, 0},
  };
  for (const mask_case& c : cases) {
    float slop = -1;
    EXPECT_EQ(UTL_pick_tiles(c.length, c.required, c.widths, &slop), c.mask) << c.length << " " << c.required;
    EXPECT_FLOAT_EQ(slop, c.slop) << c.length << " " << c.required;
  }
  EXPECT_EQ(UTL_pick_tiles(10, 0, {3, 5, 7}, nullptr), 5);
}

TEST(TileSpelling, RunsOfSetBits)
{
  struct bits_case {
    int mask;
    std::vector<int> runs;
  };
  // These pairs are half-open, unlike those of UTL_runs_for_spelling: 54 has bits 1, 2, 4 and 5
  // set, giving 1 to 3 and 4 to 6. The lowest int tests the sign bit alone.
  const bits_case cases[] = {
      {54, {1, 3, 4, 6}},
      {0, {}},
      {1, {0, 1}},
      {std::numeric_limits<int>::min(), {31, 32}},
  };
  for (const bits_case& c : cases) {
    std::vector<int> runs;
    UTL_pick_to_runs(c.mask, runs);
    EXPECT_EQ(runs, c.runs) << c.mask;
  }
}

}  // namespace
