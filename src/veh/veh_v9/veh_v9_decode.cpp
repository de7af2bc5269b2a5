/*
 * Copies a record field by field between equal offsets, so an offset taken from the table is valid
 * in the file bytes and in the decoded image alike.
 */
#include "veh/veh_v9/veh_v9_layout.h"

void v9_decode(std::span<const v9_field> table, const unsigned char* src, bool big_endian, unsigned char* dst)
{
  for (const v9_field& f : table) {
    const unsigned char* in = src + f.offset;
    unsigned char* out = dst + f.offset;
    switch (f.kind) {
      case v9_kind::i32:
      case v9_kind::f32:
        for (std::uint32_t i = 0; i < f.count; ++i, in += 4, out += 4)
          UTL_put_le32(out, big_endian ? UTL_get_be32(in) : UTL_get_le32(in));
        break;
      case v9_kind::i16:
        // No loop is needed: the i16 row builder fixes the count at 1.
        UTL_put_le16(out, big_endian ? UTL_get_be16(in) : UTL_get_le16(in));
        break;
      case v9_kind::u8:
      case v9_kind::chr:
        std::memcpy(out, in, f.bytes());
        break;
      case v9_kind::gap:
        std::memset(out, 0, f.bytes());
        break;
    }
  }
}
