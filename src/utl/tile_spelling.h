#pragma once
// Spellings: sequences of tiles of a repeating pattern laid end to end to
// cover a length, as facades and autogen blocks and strings are built.
// Choices are given shortest first (by total, or by max_len); the last one
// counts as the longest. Random picks read randrat at |seed| mod its size.
#include <cstdint>
#include <vector>

// Tiles of fixed width.
struct UTL_spelling_t {
  std::vector<std::uint8_t> tiles;
  std::vector<float> widths;  // per tile
  float total = 0.0f;         // sum of the widths

  UTL_spelling_t& operator+=(const UTL_spelling_t& other);
};

// Tiles that stretch.
struct UTL_spelling_slop_t {
  std::vector<std::uint8_t> tiles;
  std::vector<float> slop;    // per tile, the stretchable length
  std::vector<float> widths;  // per tile, carried along unchanged
  float min_len = 0.0f;
  float max_len = 0.0f;

  UTL_spelling_slop_t& operator+=(const UTL_spelling_slop_t& other);
};

// Append to result choices that cover length: random middle-sized ones
// while the longest would still fall short, then the one that ends closest.
// The seed advances by one per random pick. Empty choices append nothing.
void UTL_pick_spelling(const std::vector<UTL_spelling_t>& choices, float length, UTL_spelling_t& result, int seed);
void UTL_pick_spelling(const std::vector<UTL_spelling_slop_t>& choices, float length, UTL_spelling_slop_t& result,
                       int seed);

// Rescales the slop so that min_len plus its sum equals length. The label
// names the axis for the caller's benefit only.
void UTL_distribute_slop(UTL_spelling_slop_t& spelling, float length, const char* label);

// Appends the fractional start of every tile along the spelling, then 1.0.
void UTL_cuts_for_spelling(const UTL_spelling_t& spelling, std::vector<float>& cuts);

// Appends first and last index (both included) of every run of tiles that
// continue one another: consecutive tile numbers whose end and start
// values meet. No tiles gives 0, -1.
void UTL_runs_for_spelling(const UTL_spelling_slop_t& spelling, std::vector<int>& runs,
                           const std::vector<float>& starts, const std::vector<float>& ends);

// The mask (bit i: tile i) of tiles whose widths fill length best without
// exceeding it, always containing required; the slack left goes to *slop
// when slop is not null. Exhaustive, so for short width lists only: tiles
// past the thirtieth are not considered.
int UTL_pick_tiles(float length, int required, const std::vector<float>& widths, float* slop);

// Appends, for every run of set bits of mask, its first bit and the bit
// after its last.
void UTL_pick_to_runs(int mask, std::vector<int>& runs);
