#pragma once
// A column store of fixed-size records: the first FloatLanes floats of each
// record in plain growable lanes, every further byte in its own run-length
// lane. All lanes always hold the same number of samples.
#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "sim/sparse_vector.h"

template <class Index, class Float, class Byte, std::size_t FloatLanes, std::size_t ByteLanes>
class packed_pod_storage {
 public:
  packed_pod_storage() : byte_lanes(ByteLanes) {}

  Index size() const { return static_cast<Index>(float_lanes[0].size()); }

  void push_back(const Float* floats, const Byte* bytes)
  {
    for (std::size_t l = 0; l < FloatLanes; ++l) float_lanes[l].push_back(floats[l]);
    for (std::size_t l = 0; l < ByteLanes; ++l) byte_lanes[l].push_back(bytes[l]);
  }

  // Appends n records at once: record i's floats at floats + i * float_stride,
  // its bytes at bytes + i * byte_stride. Lane by lane, so each lane's
  // state stays in cache for the whole batch.
  void push_back_strided(Index n, const Float* floats, std::size_t float_stride, const Byte* bytes,
                         std::size_t byte_stride)
  {
    for (std::size_t l = 0; l < FloatLanes; ++l)
      for (Index i = 0; i < n; ++i) float_lanes[l].push_back(floats[static_cast<std::size_t>(i) * float_stride + l]);
    for (std::size_t l = 0; l < ByteLanes; ++l) byte_lanes[l].push_back_strided(bytes + l, n, byte_stride);
  }

  // Records first to first + n - 1 out at strides, the mirror of
  // push_back_strided; the range must lie below size().
  void get_strided(Index first, Index n, Float* floats, std::size_t float_stride, Byte* bytes,
                   std::size_t byte_stride) const
  {
    for (std::size_t l = 0; l < FloatLanes; ++l)
      for (Index i = 0; i < n; ++i) floats[static_cast<std::size_t>(i) * float_stride + l] = float_lanes[l][first + i];
    for (std::size_t l = 0; l < ByteLanes; ++l) byte_lanes[l].copy_out(first, n, bytes + l, byte_stride);
  }

  // Drops the n oldest samples from every lane at once; n above size()
  // empties the store.
  void pop_front_n(Index n)
  {
    n = std::min(n, size());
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

  // get() for a caller that may hold a stale index.
  void fetch_at(Index k, Float* floats, Byte* bytes) const
  {
    if (k >= size()) throw std::out_of_range("packed_pod_storage::fetch_at");
    get(k, floats, bytes);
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
