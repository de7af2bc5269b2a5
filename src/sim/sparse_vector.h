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
    const bool equal = b == bytes.back();
    if (samples == 1) {
      if (!equal) bytes.push_back(b);  // one stored byte: constant; two: literal
    } else if (stored < samples) {
      // A constant run keeps growing until the byte changes.
      if (!equal) {
        runs.emplace_back(count, static_cast<Index>(bytes.size()));
        bytes.push_back(b);
      }
    } else if (!equal) {
      bytes.push_back(b);
    } else {
      // Two equal bytes end a literal run: its last stored byte becomes the
      // one byte of a constant run covering it and the new sample.
      runs.emplace_back(count - 1, static_cast<Index>(bytes.size() - 1));
    }
    ++count;
  }

  // Appends n samples read from src at a stride.
  void push_back_strided(const Byte* src, Index n, std::size_t stride)
  {
    for (Index i = 0; i < n; ++i) push_back(src[static_cast<std::size_t>(i) * stride]);
  }

  // Copies samples first to first + n - 1 to dst at a stride, walking the
  // runs once instead of searching them per sample.
  void copy_out(Index first, Index n, Byte* dst, std::size_t stride) const
  {
    if (n == 0) return;
    std::size_t r = run_of(first);
    Index i = first;
    const Index last = first + n;
    while (i < last) {
      const Index run_end = r + 1 < runs.size() ? runs[r + 1].first : count;
      const Index stop = run_end < last ? run_end : last;
      const bool same = constant(r);
      for (; i < stop; ++i, dst += stride)
        *dst = same ? bytes[runs[r].second] : bytes[runs[r].second + (i - runs[r].first)];
      ++r;
    }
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
