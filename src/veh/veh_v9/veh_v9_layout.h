#pragma once
// Field tables of the version-9 binary aircraft layout. Each block and
// record of an old aircraft file is one table listing every field in file
// order with its offset, type and the current property key (or instrument
// member) it becomes. The reader walks a table to decode a record in the
// writer's byte order; code that works on a field asks the table for its
// offset by name, at compile time, so no offset is written down twice.
#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "utl/le_bytes.h"

enum class v9_kind : std::uint8_t {
  i32,  // 32-bit integer, or 32 bits of another meaning; writer's byte order
  f32,  // 32-bit float; writer's byte order
  i16,  // 16-bit integer; writer's byte order
  u8,   // single bytes, as stored
  chr,  // a text buffer of `width` characters, as stored, ended by a zero
  gap,  // bytes that nothing reads
};

struct v9_field {
  std::uint32_t offset;
  std::uint32_t count;  // elements
  std::uint32_t width;  // bytes per element
  v9_kind kind;
  // Becomes its key by a rule of its own rather than as a plain copy.
  bool converted;
  // The property key (for panel records the instrument member) the field
  // becomes; names beginning "v9:" have no counterpart in the current
  // design; null for gaps.
  const char* name;

  constexpr std::uint32_t bytes() const { return count * width; }
};

// Row builders for the tables.
namespace v9_row {
constexpr v9_field i32(std::uint32_t at, const char* name, std::uint32_t n = 1)
{
  return {at, n, 4, v9_kind::i32, false, name};
}
constexpr v9_field f32(std::uint32_t at, const char* name, std::uint32_t n = 1)
{
  return {at, n, 4, v9_kind::f32, false, name};
}
constexpr v9_field i16(std::uint32_t at, const char* name) { return {at, 1, 2, v9_kind::i16, false, name}; }
constexpr v9_field u8(std::uint32_t at, const char* name, std::uint32_t n = 1)
{
  return {at, n, 1, v9_kind::u8, false, name};
}
constexpr v9_field chr(std::uint32_t at, std::uint32_t len, const char* name, std::uint32_t n = 1)
{
  return {at, n, len, v9_kind::chr, false, name};
}
constexpr v9_field gap(std::uint32_t at, std::uint32_t bytes) { return {at, bytes, 1, v9_kind::gap, false, nullptr}; }
constexpr v9_field conv(v9_field f)
{
  f.converted = true;
  return f;
}
}  // namespace v9_row

// True when the fields follow each other without hole or overlap, numbers
// sit on their natural alignment (the writer's byte order is undone word by
// word) and the last one ends at size.
consteval bool v9_tiles(std::span<const v9_field> table, std::uint32_t size)
{
  std::uint32_t at = 0;
  for (const v9_field& f : table) {
    if (f.offset != at || f.count == 0) return false;
    if ((f.kind == v9_kind::i32 || f.kind == v9_kind::f32) && (f.width != 4 || f.offset % 4 != 0)) return false;
    if (f.kind == v9_kind::i16 && (f.width != 2 || f.offset % 2 != 0)) return false;
    at += f.bytes();
  }
  return at == size;
}

// The offset of the field of that name; a name the table lacks does not
// compile.
consteval std::uint32_t v9_at(std::span<const v9_field> table, std::string_view name)
{
  for (const v9_field& f : table)
    if (f.name != nullptr && name == f.name) return f.offset;
  throw "no field of that name";
}

// One block or record as the reader holds it: numbers little-endian, texts
// and bytes as the file stores them.
template <std::size_t N>
class v9_image {
 public:
  static constexpr std::size_t bytes = N;

  std::int32_t i32(std::size_t at) const { return static_cast<std::int32_t>(UTL_get_le32(span(at, 4))); }
  float f32(std::size_t at) const { return std::bit_cast<float>(UTL_get_le32(span(at, 4))); }
  std::int16_t i16(std::size_t at) const { return static_cast<std::int16_t>(UTL_get_le16(span(at, 2))); }
  std::uint8_t u8(std::size_t at) const { return *span(at, 1); }
  // The text of a buffer of len characters, up to its first zero.
  std::string text(std::size_t at, std::size_t len) const
  {
    const char* p = reinterpret_cast<const char*>(span(at, len));
    return std::string(p, strnlen(p, len));
  }

  void set_i32(std::size_t at, std::int32_t v) { UTL_put_le32(span(at, 4), static_cast<std::uint32_t>(v)); }
  void set_f32(std::size_t at, float v) { UTL_put_le32(span(at, 4), std::bit_cast<std::uint32_t>(v)); }
  void set_u8(std::size_t at, std::uint8_t v) { *span(at, 1) = v; }
  // At most len - 1 characters, the rest of the buffer zero.
  void set_text(std::size_t at, std::size_t len, std::string_view s)
  {
    unsigned char* p = span(at, len);
    const std::size_t n = s.size() < len ? s.size() : len - 1;
    std::memcpy(p, s.data(), n);
    std::memset(p + n, 0, len - n);
  }

  unsigned char* raw() { return b.data(); }
  const unsigned char* raw() const { return b.data(); }

 private:
  unsigned char* span(std::size_t at, std::size_t n)
  {
    assert(at + n <= N);
    (void)n;
    return b.data() + at;
  }
  const unsigned char* span(std::size_t at, std::size_t n) const
  {
    assert(at + n <= N);
    (void)n;
    return b.data() + at;
  }

  std::array<unsigned char, N> b{};
};

// Decodes one block or record laid out by table from the file bytes at src
// (exactly the table's size) into dst, which holds that many bytes: numbers
// from the writer's byte order (big_endian: the file is marked "a"), texts
// and bytes in file order, gaps zero.
void v9_decode(std::span<const v9_field> table, const unsigned char* src, bool big_endian, unsigned char* dst);
