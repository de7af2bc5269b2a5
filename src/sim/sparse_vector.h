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

  // Appends n samples read from src at a stride: the same runs as n calls
  // of push_back, with the lane's state held in locals and each kind of
  // run scanned by its own tight loop.
  void push_back_strided(const Byte* src, Index n, std::size_t stride)
  {
    if (n == 0) return;
    Index i = 0;
    if (count == 0) {
      push_back(src[0]);
      i = 1;
    }
    // Room for the worst case, a stored byte per sample; the unused tail
    // is cut off at the end.
    std::size_t stored = bytes.size();
    bytes.resize(stored + (n - i));
    Byte* out = bytes.data();
    Byte last = out[stored - 1];
    Index c = count;
    const Index run_len = c - runs.back().first;
    const std::size_t run_stored = stored - runs.back().second;
    enum { single, constant_run, literal_run } kind =
        run_len == 1 ? single : run_stored < run_len ? constant_run : literal_run;
    while (i < n) {
      if (kind == constant_run) {
        const Index from = i;
        while (i < n && src[static_cast<std::size_t>(i) * stride] == last) ++i;
        c += i - from;
        if (i == n) break;
        last = src[static_cast<std::size_t>(i) * stride];
        runs.emplace_back(c, static_cast<Index>(stored));
        out[stored++] = last;
        ++c;
        ++i;
        kind = single;
      } else if (kind == single) {
        const Byte v = src[static_cast<std::size_t>(i) * stride];
        ++c;
        ++i;
        if (v == last) {
          kind = constant_run;
        } else {
          out[stored++] = v;
          last = v;
          kind = literal_run;
        }
      } else {
        const Index from = i;
        for (Byte v; i < n && (v = src[static_cast<std::size_t>(i) * stride]) != last; ++i) {
          out[stored++] = v;
          last = v;
        }
        c += i - from;
        if (i == n) break;
        // A repeated byte: the literal run's last stored byte becomes the
        // one byte of a constant run.
        runs.emplace_back(c - 1, static_cast<Index>(stored - 1));
        ++c;
        ++i;
        kind = constant_run;
      }
    }
    bytes.resize(stored);
    count = c;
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
      // Locals, since stores through a byte pointer could alias the runs.
      const Byte* p = bytes.data() + runs[r].second;
      if (constant(r)) {
        const Byte v = *p;
        for (; i < stop; ++i, dst += stride) *dst = v;
      } else {
        p += i - runs[r].first;
        for (; i < stop; ++i, dst += stride) *dst = *p++;
      }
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

  // The stored form: the bytes of all runs, and per run its first sample
  // and the position of its first stored byte.
  const std::vector<Byte>& values() const { return bytes; }
  const std::vector<std::pair<Index, Index>>& run_list() const { return runs; }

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
