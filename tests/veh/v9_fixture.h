#pragma once
// Old binary aircraft files built in memory: the five-byte header, then
// zero blocks at the file offsets the format gives for each version, with
// known values put at known offsets in either byte order.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "shell/shell_globals.h"
#include "support/captured_log.h"
#include "support/temp_dir.h"
#include "utl/le_bytes.h"
#include "veh/veh_v9/veh_v9_class.h"

enum class v9_at_block { engn, wing, part, gear, wpna, door, sbrk, obja, slid, panl };

class v9_test_file {
 public:
  static constexpr std::size_t header = 5;

  // A file of version with panel_count panel records (versions 920 and
  // later; the others hold the count their version fixes).
  v9_test_file(int version, bool big_endian, int panel_count = 3) : version(version), big(big_endian)
  {
    panels = version >= 920 ? panel_count : version == 902 ? 800 : 291;
    bytes.assign(file_end(), 0);
    bytes[0] = big ? 'a' : 'i';
    put32(1, static_cast<std::uint32_t>(version));
    if (version >= 920) i32(blk(0x25d80), panel_count);
  }

  static std::size_t blk(std::uint32_t off) { return header + off; }

  // Where record index of a block starts in the file, from the offsets the
  // format states.
  std::size_t rec(v9_at_block b, int index) const
  {
    const bool v1001 = version == 1001;
    std::size_t start = 0, size = 0;
    switch (b) {
      case v9_at_block::engn: start = 157149, size = 160; break;
      case v9_at_block::wing: start = 158429, size = 2228; break;
      case v9_at_block::part: start = 283197, size = 12004; break;
      case v9_at_block::gear: start = 1423577, size = 108; break;
      case v9_at_block::wpna: start = 1424657, size = 72; break;
      case v9_at_block::door: start = v1001 ? 1424657 : 1426385, size = 452; break;
      case v9_at_block::sbrk: start = v1001 ? 1433697 : 1435425, size = 452; break;
      case v9_at_block::obja: start = 1437233, size = 72; break;
      case v9_at_block::slid: start = version <= 901 ? 1853345 : v1001 ? 1435505 : 1438961, size = 160; break;
      case v9_at_block::panl: start = version <= 901 ? 1438961 : v1001 ? 1439345 : 1442801, size = 1424; break;
    }
    return start + size * static_cast<std::size_t>(index);
  }

  bool has(v9_at_block b) const
  {
    if (b == v9_at_block::wpna || b == v9_at_block::obja) return version <= 1000;
    if (b == v9_at_block::slid) return version >= 901;
    return true;
  }

  void i32(std::size_t at, std::int32_t v) { put32(at, static_cast<std::uint32_t>(v)); }
  void f32(std::size_t at, float v) { put32(at, std::bit_cast<std::uint32_t>(v)); }
  void i16(std::size_t at, std::int16_t v)
  {
    const auto u = static_cast<std::uint16_t>(v);
    big ? UTL_put_be16(&bytes[at], u) : UTL_put_le16(&bytes[at], u);
  }
  void u8(std::size_t at, std::uint8_t v) { bytes[at] = v; }
  void text(std::size_t at, std::string_view s) { std::memcpy(&bytes[at], s.data(), s.size()); }
  // Text after the last block.
  void append(std::string_view s) { bytes.insert(bytes.end(), s.begin(), s.end()); }
  void truncate(std::size_t n) { bytes.resize(bytes.size() - n); }

  const unsigned char* body() const { return bytes.data() + header; }
  std::size_t body_size() const { return bytes.size() - header; }

  int read(veh_class_v9& v9, std::size_t* used = nullptr) const
  {
    return v9.read_v9_veh(body(), body_size(), big, version, used);
  }

  std::filesystem::path save(const temp_dir& dir, const std::string& name) const
  {
    return dir.write(name, std::string(bytes.begin(), bytes.end()));
  }

  int version;
  bool big;
  int panels = 0;
  std::vector<unsigned char> bytes;

 private:
  std::size_t file_end() const
  {
    if (version <= 901) return version == 901 ? 1853345 + 24 * 160 : 1853345;
    return rec(v9_at_block::panl, panels);
  }
  void put32(std::size_t at, std::uint32_t v) { big ? UTL_put_be32(&bytes[at], v) : UTL_put_le32(&bytes[at], v); }
};

// The mirror is large: tests hold their own on the heap.
inline std::unique_ptr<veh_class_v9> v9_mirror() { return std::make_unique<veh_class_v9>(); }

