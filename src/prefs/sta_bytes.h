#pragma once
// Numbers of the binary state files. The writer always puts them low byte
// first ("i"); the reader takes either order and refuses, rather than
// pads, a field the data holds only in part.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

class sta_writer {
 public:
  explicit sta_writer(std::string& out) : out(out) {}

  void i32(std::int32_t v) { put(static_cast<std::uint32_t>(v), 4); }
  void f32(float v) { put(std::bit_cast<std::uint32_t>(v), 4); }
  void f64(double v) { put(std::bit_cast<std::uint64_t>(v), 8); }
  void bytes(const void* p, std::size_t n) { out.append(static_cast<const char*>(p), n); }

 private:
  void put(std::uint64_t v, int width)
  {
    for (int i = 0; i < width; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xffu));
  }
  std::string& out;
};

class sta_reader {
 public:
  // big_endian: the file was marked "a".
  sta_reader(const unsigned char* begin, const unsigned char* end, bool big_endian)
      : cur(begin), end(end), big(big_endian)
  {
  }

  std::int32_t i32() { return static_cast<std::int32_t>(get(4)); }
  float f32() { return std::bit_cast<float>(static_cast<std::uint32_t>(get(4))); }
  double f64() { return std::bit_cast<double>(get(8)); }
  // Raw bytes, never reversed.
  void bytes(void* p, std::size_t n)
  {
    if (!take(n)) return;
    std::memcpy(p, cur - n, n);
  }
  // The next n bytes in place, null when fewer remain.
  const unsigned char* block(std::size_t n) { return take(n) ? cur - n : nullptr; }

  std::size_t left() const { return static_cast<std::size_t>(end - cur); }
  // False once any field ran past the end; later reads give 0.
  bool ok() const { return good; }

 private:
  bool take(std::size_t n)
  {
    if (!good || left() < n) {
      good = false;
      return false;
    }
    cur += n;
    return true;
  }
  std::uint64_t get(int width)
  {
    if (!take(static_cast<std::size_t>(width))) return 0;
    const unsigned char* p = cur - width;
    std::uint64_t v = 0;
    for (int i = 0; i < width; ++i) {
      const int shift = big ? 8 * (width - 1 - i) : 8 * i;
      v |= static_cast<std::uint64_t>(p[i]) << shift;
    }
    return v;
  }

  const unsigned char* cur;
  const unsigned char* end;
  bool big;
  bool good = true;
};
