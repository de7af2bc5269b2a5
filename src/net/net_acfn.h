#pragma once
// The "ACFN" notice: a copy of the simulator tells its peers which aircraft
// file it loaded into which slot.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

inline constexpr const char* acfn_label = "ACFN";
inline constexpr std::size_t acfn_bytes = 156;
inline constexpr std::size_t acfn_path_bytes = 152;  // NUL-terminated
inline constexpr std::size_t acfn_path_chars = acfn_path_bytes - 1;

struct net_acfn_record {
  std::int32_t slot = 0;
  std::string path;  // at most acfn_path_chars characters

  // The payload: int32 slot (little-endian), then the path and zeros up to 152 bytes.
  std::array<unsigned char, acfn_bytes> to_bytes() const;
  // The path up to its first NUL (never beyond the field).
  static net_acfn_record from_bytes(const unsigned char* payload);
};

extern net_acfn_record net_acfn;
