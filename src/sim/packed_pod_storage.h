#pragma once
// A column store of fixed-size records: the first FloatLanes floats of each
// record in plain growable lanes, every further byte in its own run-length
// lane. All lanes always hold the same number of samples.
#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "sim/sparse_vector.h"

template <class Index, class Float, std::size_t FloatLanes, class Byte, std::size_t ByteLanes>
class packed_pod_storage {
 public:
  packed_pod_storage() : byte_lanes(ByteLanes) {}

  Index size() const { return static_cast<Index>(float_lanes[0].size()); }

  void push_back(const Float* floats, const Byte* bytes)
  {
    for (std::size_t l = 0; l < FloatLanes; ++l) float_lanes[l].push_back(floats[l]);
    for (std::size_t l = 0; l < ByteLanes; ++l) byte_lanes[l].push_back(bytes[l]);
  }

  // Drops the n oldest samples (at least one) from every lane at once.
  void pop_front_n(Index n)
  {
    n = std::min(std::max(n, Index{1}), size());
    for (auto& lane : float_lanes)
      lane.erase(lane.begin(), lane.begin() + static_cast<std::ptrdiff_t>(n));
    for (auto& lane : byte_lanes) lane.pop_front_n(n);
  }

  // Empties every lane: the float lanes keep their memory, the byte lanes
  // free theirs.
  void clear()
  {
    for (auto& lane : float_lanes) lane.clear();
    for (auto& lane : byte_lanes) lane.clear();
  }

  void get(Index k, Float* floats, Byte* bytes) const
  {
    for (std::size_t l = 0; l < FloatLanes; ++l) floats[l] = float_lanes[l][k];
    for (std::size_t l = 0; l < ByteLanes; ++l) bytes[l] = byte_lanes[l][k];
  }

  Float float_at(std::size_t lane, Index k) const { return float_lanes[lane][k]; }
  Byte byte_at(std::size_t lane, Index k) const { return byte_lanes[lane][k]; }
  std::vector<Float>& float_lane(std::size_t lane) { return float_lanes[lane]; }
  const std::vector<Float>& float_lane(std::size_t lane) const { return float_lanes[lane]; }

  // The first index after k at which any of the byte lanes byte_offset to
  // byte_offset + width - 1 can change; size() when none can.
  Index next_interesting_time(std::size_t byte_offset, std::size_t width, Index k) const
  {
    Index best = size();
    for (std::size_t l = byte_offset; l < byte_offset + width && l < ByteLanes; ++l)
      if (k < size()) best = std::min(best, byte_lanes[l].next_change(k));
    return best;
  }

  // Memory the lanes hold, in bytes.
  std::size_t stored_bytes() const
  {
    std::size_t total = 0;
    for (const auto& lane : float_lanes) total += lane.capacity() * sizeof(Float);
    for (const auto& lane : byte_lanes) total += lane.stored_bytes();
    return total;
  }

 private:
  std::array<std::vector<Float>, FloatLanes> float_lanes;
  std::vector<sparse_vector<Index, Byte>> byte_lanes;
};
