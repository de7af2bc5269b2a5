#pragma once
// The older scenery tile file: where it lives, its layout constants and a
// cursor that never reads past the end of the data. A value the file no
// longer holds reads as zero, so a short file decodes to a smaller tile
// rather than to garbage.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Grid sizes by planet (0 Earth, 1 Mars): last column and last row index.
inline constexpr int env_file_imax[2] = {150, 64};
inline constexpr int env_file_jmax[2] = {200, 64};
inline constexpr int env_max_cols = 151;
inline constexpr int env_max_rows = 201;

inline constexpr int env_header_bytes = 5;
inline constexpr int env_vertex_bytes = 10;
inline constexpr std::int32_t env_object_end = 99;
inline constexpr std::int32_t env_section_end = 99;
inline constexpr int env_custom_tex_count = 500;
inline constexpr int env_name_bytes = 150;
inline constexpr int env_first_custom_landuse = 1000;
inline constexpr int env_max_sections = 6;
// The one section whose points are floats with a code byte, each a node
// of its own.
inline constexpr int env_float_section = 4;
// Road type of each section; -1: read and ignored.
inline constexpr int kRoadTranslations[env_max_sections] = {0, 1, 2, 3, 8, -1};

// The accepted versions, 0-ended, and the sections each carries.
inline constexpr int env_versions[] = {650, 631, 61, 0};
int env_section_count(int version);

// "+40-130/+47-123.env" for the tile at (47, -123).
std::string env_relative_path(int lat, int lon);

// Bounded reads in the file's byte order.
class env_cursor {
 public:
  env_cursor(const char* begin, const char* end, bool big_endian)
      : p_(reinterpret_cast<const std::uint8_t*>(begin)), end_(reinterpret_cast<const std::uint8_t*>(end)),
        big_(big_endian)
  {
  }

  bool at_end() const { return p_ >= end_; }
  // A read found fewer bytes than it needed: the record it belongs to is
  // cut by the end of the file.
  bool cut() const { return cut_; }
  std::size_t left() const { return static_cast<std::size_t>(end_ - p_); }
  std::int32_t word();
  float flt();
  std::uint8_t byte();
  // Most significant byte first whatever the file's order.
  std::uint16_t be16();
  // A zero-padded name of env_name_bytes; empty when the bytes are not all
  // there.
  std::string name();

 private:
  const std::uint8_t* p_;
  const std::uint8_t* end_;
  bool big_;
  bool cut_ = false;
};

// Everything after the vertex grid, decoded before the tile is touched.
struct env_object_rec {
  std::int32_t type = 0;
  float lat = 0.0f, lon = 0.0f, value = 0.0f;
  std::string name;  // type 8 only
};

struct env_road_point {
  float lat = 0.0f, lon = 0.0f;
  std::int32_t key = 0;   // |position word|; unused in the float section
  bool ends_chain = false;
};

struct env_tail {
  std::vector<env_object_rec> objects;
  int section_count = 0;
  std::vector<env_road_point> sections[env_max_sections];
  std::array<std::string, env_custom_tex_count> custom_tex;
};

// Reads the object list, the road sections and the custom texture table.
// false, with *why set, when a record lies outside the tile.
bool env_read_tail(env_cursor& in, int version, int lat, int lon, env_tail& out, std::string* why);
