#pragma once
// A run-length lane of bytes, one per sample. Each run is either constant
// (one stored byte for all its samples) or literal (one stored byte per
// sample), so a byte that rarely changes costs almost nothing.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

template <class Index, class Byte>
class sparse_vector {
 public:
  Index size() const { return count; }
  bool empty() const { return count == 0; }

  void push_back(Byte b)
  {
    if (count == 0) {
      runs.emplace_back(Index{0}, Index{0});
      bytes.push_back(b);
      count = 1;
      return;
    }
    const Index samples = count - runs.back().first;
    const Index stored = static_cast<Index>(bytes.size()) - runs.back().second;
    if (stored == 1) {
      if (b == bytes.back()) {
        ++count;  // the constant run grows
      } else {
        if (samples > 1) runs.emplace_back(count, static_cast<Index>(bytes.size()));
        bytes.push_back(b);  // a single sample turns literal
        ++count;
      }
      return;
    }
    const std::size_t n = bytes.size();
    if (b == bytes[n - 1] && b == bytes[n - 2]) {
      // Three equal bytes in a row: they become a constant run.
      if (samples == 2) {
        bytes.pop_back();
      } else {
        runs.emplace_back(count - 2, static_cast<Index>(n - 2));
        bytes.pop_back();
      }
      ++count;
      return;
    }
    bytes.push_back(b);
    ++count;
  }

  Byte operator[](Index i) const
  {
    const std::size_t r = run_of(i);
    return constant(r) ? bytes[runs[r].second] : bytes[runs[r].second + (i - runs[r].first)];
  }

  // The first index after i at which the byte can differ; size() at the end.
  Index next_change(Index i) const
  {
    const std::size_t r = run_of(i);
    if (!constant(r)) return i + 1;
    return r + 1 < runs.size() ? runs[r + 1].first : count;
  }

  void pop_front_n(Index n)
  {
    if (n >= count) {
      clear();
      return;
    }
    if (n == 0) return;
    const std::size_t r = run_of(n);
    if (!constant(r)) runs[r].second += n - runs[r].first;
    runs[r].first = n;
    const Index byte_shift = runs[r].second;
    runs.erase(runs.begin(), runs.begin() + static_cast<std::ptrdiff_t>(r));
    bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(byte_shift));
    for (auto& run : runs) {
      run.first -= n;
      run.second -= byte_shift;
    }
    count -= n;
  }

  // Frees the lane's memory.
  void clear()
  {
    std::vector<Byte>().swap(bytes);
    std::vector<std::pair<Index, Index>>().swap(runs);
    count = 0;
  }

  std::size_t stored_bytes() const { return bytes.capacity() + runs.capacity() * sizeof(runs[0]); }

 private:
  std::size_t run_of(Index i) const
  {
    const auto it = std::upper_bound(runs.begin(), runs.end(), i,
                                     [](Index v, const auto& run) { return v < run.first; });
    return static_cast<std::size_t>(it - runs.begin()) - 1;
  }
  bool constant(std::size_t r) const
  {
    const Index end_byte = r + 1 < runs.size() ? runs[r + 1].second : static_cast<Index>(bytes.size());
    const Index end_sample = r + 1 < runs.size() ? runs[r + 1].first : count;
    return end_byte - runs[r].second == 1 && end_sample - runs[r].first > 1;
  }

  std::vector<Byte> bytes;
  std::vector<std::pair<Index, Index>> runs;  // first sample, first stored byte
  Index count = 0;
};
