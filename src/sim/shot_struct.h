#pragma once
// One packed sample of an aircraft's flight state. In memory it is a plain
// record of fixed-width arrays; in files and on the network it is exactly
// shot_bytes bytes, little-endian, written and read field by field.
#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr int shot_lead_count = 6;
inline constexpr int shot_flt_count = 148;
inline constexpr int shot_dob_count = 3;
inline constexpr int shot_int_count = 4;
inline constexpr int shot_byt_count = 460;
inline constexpr int shot_fail_words = 16;
inline constexpr int shot_sho_count = 93;
inline constexpr int shot_wpn_names = 24;
inline constexpr int shot_wpn_name_size = 40;
inline constexpr int shot_path_size = 150;
inline constexpr std::size_t shot_bytes = 2476;
inline constexpr std::uint8_t shot_version = 3;

struct shot_struct {
  float lead[shot_lead_count] = {};  // written by packing only: a point and a vector, local metres
  float flts[shot_flt_count] = {};
  double dobs[shot_dob_count] = {};  // latitude, longitude, elevation
  std::int32_t ints[shot_int_count] = {};
  std::uint8_t byts[shot_byt_count] = {};
  std::uint32_t fail[shot_fail_words] = {};  // bit i%32 of word i/32: failure i active
  std::uint16_t shos[shot_sho_count] = {};
  char wpn_name[shot_wpn_names][shot_wpn_name_size] = {};
  char acf_path[shot_path_size] = {};
};

// One array of the stored form: where it starts and how its elements look.
struct shot_field {
  const char* name;
  std::size_t offset;
  std::size_t count;
  std::size_t width;  // bytes per element
};

inline constexpr std::array<shot_field, 9> shot_layout{{
    {"lead", 0, shot_lead_count, 4},
    {"flts", 24, shot_flt_count, 4},
    {"dobs", 616, shot_dob_count, 8},
    {"ints", 640, shot_int_count, 4},
    {"byts", 656, shot_byt_count, 1},
    {"fail", 1116, shot_fail_words, 4},
    {"shos", 1180, shot_sho_count, 2},
    {"wpn_name", 1366, shot_wpn_names * shot_wpn_name_size, 1},
    {"acf_path", 2326, shot_path_size, 1},
}};

constexpr bool shot_layout_is_contiguous()
{
  std::size_t at = 0;
  for (const shot_field& f : shot_layout) {
    if (f.offset != at) return false;
    at += f.count * f.width;
  }
  return at == shot_bytes;
}
static_assert(shot_layout_is_contiguous(), "the stored snapshot must be one gapless 2476-byte block");
static_assert(shot_layout[1].offset + 4 == 28, "the recorder's float lanes are the first 28 bytes");

using shot_buffer = std::array<unsigned char, shot_bytes>;

// The stored form of a record.
void shot_to_bytes(const shot_struct& shot, unsigned char out[shot_bytes]);
// A record from its stored form. The texts are always zero-terminated
// afterwards, whatever the bytes held.
void shot_from_bytes(const unsigned char in[shot_bytes], shot_struct& shot);
// Whether every floating-point number stored at or after byte from of a
// record is finite. A record that fails cannot be placed: its position,
// time of day and design values would reach the world, the sky and the
// quantisers.
bool shot_bytes_finite(const unsigned char in[shot_bytes], std::size_t from);
