/*
 * Converts a flight-state record to and from its fixed block of little-endian bytes. One walk over
 * the numeric arrays takes its offsets from the layout table and serves both directions, while the
 * put and get overloads, picked by element type, do the byte work. Byte and text arrays are copied
 * as whole blocks after the walk. The finiteness check reads the stored block directly, so a
 * caller can test it before building a record.
 */
#include "sim/shot_struct.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "utl/le_bytes.h"

namespace {

// Walks every numeric element of the record with its place in the stored
// form; both directions use it, so they cannot disagree.
template <class Record, class Visit>
void walk_numbers(Record& s, Visit&& visit)
{
  for (int i = 0; i < shot_lead_count; ++i) visit(shot_layout[0].offset + 4 * i, s.lead[i]);
  for (int i = 0; i < shot_flt_count; ++i) visit(shot_layout[1].offset + 4 * i, s.flts[i]);
  // Doubles step by 8: dobs[2] starts at 616 + 16 = 632 and ends just before ints at 640.
  for (int i = 0; i < shot_dob_count; ++i) visit(shot_layout[2].offset + 8 * i, s.dobs[i]);
  for (int i = 0; i < shot_int_count; ++i) visit(shot_layout[3].offset + 4 * i, s.ints[i]);
  // Layout entry 4, the byte array, is left out of the walk because single bytes have no order to
  // convert.
  for (int i = 0; i < shot_fail_words; ++i) visit(shot_layout[5].offset + 4 * i, s.fail[i]);
  for (int i = 0; i < shot_sho_count; ++i) visit(shot_layout[6].offset + 2 * i, s.shos[i]);
}

void put(unsigned char* p, float v) { UTL_put_le32(p, std::bit_cast<std::uint32_t>(v)); }
void put(unsigned char* p, std::int32_t v) { UTL_put_le32(p, static_cast<std::uint32_t>(v)); }
void put(unsigned char* p, std::uint32_t v) { UTL_put_le32(p, v); }
void put(unsigned char* p, double v)
{
  const auto u = std::bit_cast<std::uint64_t>(v);
  // The low half goes first, which keeps all eight bytes little-endian whatever the host's order.
  UTL_put_le32(p, static_cast<std::uint32_t>(u));
  UTL_put_le32(p + 4, static_cast<std::uint32_t>(u >> 32));
}
void put(unsigned char* p, std::uint16_t v)
{
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
}

void get(const unsigned char* p, float& v) { v = std::bit_cast<float>(UTL_get_le32(p)); }
void get(const unsigned char* p, std::int32_t& v) { v = static_cast<std::int32_t>(UTL_get_le32(p)); }
void get(const unsigned char* p, std::uint32_t& v) { v = UTL_get_le32(p); }
void get(const unsigned char* p, double& v)
{
  v = std::bit_cast<double>(static_cast<std::uint64_t>(UTL_get_le32(p)) |
                            static_cast<std::uint64_t>(UTL_get_le32(p + 4)) << 32);
}
void get(const unsigned char* p, std::uint16_t& v)
{
  v = static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

}  // namespace

void shot_to_bytes(const shot_struct& shot, unsigned char out[shot_bytes])
{
  walk_numbers(shot, [out](std::size_t at, const auto& v) { put(out + at, v); });
  std::memcpy(out + shot_layout[4].offset, shot.byts, shot_byt_count);
  std::memcpy(out + shot_layout[7].offset, shot.wpn_name, sizeof shot.wpn_name);
  std::memcpy(out + shot_layout[8].offset, shot.acf_path, sizeof shot.acf_path);
}

void shot_from_bytes(const unsigned char in[shot_bytes], shot_struct& shot)
{
  walk_numbers(shot, [in](std::size_t at, auto& v) { get(in + at, v); });
  std::memcpy(shot.byts, in + shot_layout[4].offset, shot_byt_count);
  std::memcpy(shot.wpn_name, in + shot_layout[7].offset, sizeof shot.wpn_name);
  std::memcpy(shot.acf_path, in + shot_layout[8].offset, sizeof shot.acf_path);
  // The copy can fill all 40 bytes with text, so the last one is given up and at most 39
  // characters remain.
  for (auto& name : shot.wpn_name) name[shot_wpn_name_size - 1] = '\0';
  shot.acf_path[shot_path_size - 1] = '\0';
}

bool shot_bytes_finite(const unsigned char in[shot_bytes], std::size_t from)
{
  // The floating-point arrays: lead, flts (4 bytes each) and dobs (8).
  for (const shot_field& f : {shot_layout[0], shot_layout[1], shot_layout[2]})
    for (std::size_t i = 0; i < f.count; ++i) {
      const std::size_t at = f.offset + i * f.width;
      // An element is judged by where it starts: with from = 28, the six lead floats and flts[0]
      // at 24 are passed over and flts[1] at 28 is the first one tested.
      if (at < from) continue;
      const bool finite = f.width == 4 ? std::isfinite(std::bit_cast<float>(UTL_get_le32(in + at)))
                                       : std::isfinite(std::bit_cast<double>(
                                             static_cast<std::uint64_t>(UTL_get_le32(in + at)) |
                                             static_cast<std::uint64_t>(UTL_get_le32(in + at + 4)) << 32));
      if (!finite) return false;
    }
  return true;
}
