/*
 * Converts between a weapon record and its file image by walking the field table row by row.
 * Numbers pass through a 32-bit value, which handles the byte order, while bytes and text are
 * copied as they are. Reading accepts either byte order; writing produces low byte first. Both
 * expect a buffer of wpn_image_bytes and check no length themselves.
 */
#include "weapons/wpn_file_layout.h"

#include <bit>
#include <cstring>

#include "utl/le_bytes.h"

void wpn_image_read(const unsigned char* image, bool big_endian, wpn_class& w)
{
  for (const wpn_file_field& f : wpn_file_fields) {
    const unsigned char* src = image + f.offset;
    switch (f.kind) {
      case wpn_field_kind::i32:
      case wpn_field_kind::f32: {
        auto* dst = static_cast<unsigned char*>(f.at(w));
        for (std::uint32_t i = 0; i < f.count; ++i) {
          const std::uint32_t v = big_endian ? UTL_get_be32(src + 4 * i) : UTL_get_le32(src + 4 * i);
          // Copying the bit pattern serves integers and floats alike, with no numeric conversion.
          std::memcpy(dst + 4 * i, &v, 4);
        }
        break;
      }
      case wpn_field_kind::u8:
        std::memcpy(f.at(w), src, f.count);
        break;
      case wpn_field_kind::chr: {
        // Buffers of wpn_name_chars each; every one ends in a zero.
        auto* dst = static_cast<char*>(f.at(w));
        std::memcpy(dst, src, f.count);
        // The 160 bytes of fin_afl_name get zeros at 39, 79, 119 and 159, so a full name loses its
        // last character instead of running into the next.
        for (std::uint32_t end = wpn_name_chars; end <= f.count; end += wpn_name_chars) dst[end - 1] = '\0';
        break;
      }
      case wpn_field_kind::gap:
        break;
    }
  }
}

void wpn_image_write(const wpn_class& w, unsigned char* image)
{
  // Gap rows are skipped below, so this clearing is what writes them as zeros.
  std::memset(image, 0, wpn_image_bytes);
  // The table hands out pointers into a record it may write; writing only
  // reads through them.
  auto& rec = const_cast<wpn_class&>(w);
  for (const wpn_file_field& f : wpn_file_fields) {
    unsigned char* dst = image + f.offset;
    switch (f.kind) {
      case wpn_field_kind::i32:
      case wpn_field_kind::f32: {
        const auto* src = static_cast<const unsigned char*>(f.at(rec));
        for (std::uint32_t i = 0; i < f.count; ++i) {
          std::uint32_t v = 0;
          std::memcpy(&v, src + 4 * i, 4);
          UTL_put_le32(dst + 4 * i, v);
        }
        break;
      }
      case wpn_field_kind::u8:
      case wpn_field_kind::chr:
        std::memcpy(dst, f.at(rec), f.count);
        break;
      case wpn_field_kind::gap:
        break;
    }
  }
}
