#pragma once
// The command stream of a binary scenery tile, run once per pass over the
// pools that DSFReadMem decoded.
#include <cstdint>
#include <vector>

#include "dsf/dsf_lib.h"
#include "dsf/xchunky_atoms.h"

// One decoded point pool: count points of planes doubles, interleaved.
struct dsf_decoded_pool {
  std::vector<double> points;
  int planes = 0;
  std::uint32_t count = 0;

  double* point(std::uint32_t i) { return points.data() + static_cast<std::size_t>(i) * planes; }
};

struct dsf_decoded_pools {
  std::vector<dsf_decoded_pool> pools16;
  std::vector<dsf_decoded_pool> pools32;
};

// How many strings each definition table holds; commands naming a
// definition beyond its table are refused.
struct dsf_definition_counts {
  std::uint32_t terrain = 0;
  std::uint32_t objects = 0;
  std::uint32_t polygons = 0;
  std::uint32_t networks = 0;
};

// Runs the commands of one pass with the pass flags `flags`. Result: a dsf_Err
// code (0 when the stream ended cleanly).
int DSF_run_commands(const XSpan& commands, dsf_decoded_pools& pools, const dsf_definition_counts& defs,
                     DSFCallbacks_t* cb, int flags, void* ref);
