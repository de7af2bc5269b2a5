#pragma once
// One airport's layout, read on demand from its rows of the airport file:
// old-style taxiway rectangles, pavement, line and boundary chains,
// windsocks, signs and lighting objects.
#include <cstdint>
#include <string>
#include <vector>

#include "apt/apt_tables.h"

// One old-style taxiway rectangle. flags uses the bits of a runway's
// common_flags: surface, roughness and rcls_offset for blue edge lights.
struct vec_old_taxi_struct {
  double lat = 0.0, lon = 0.0;  // centre
  float heading = 0.0f;         // true, of the long axis
  float length_mtr = 0.0f;
  float width_mtr = 0.0f;
  std::uint32_t flags = 0;

  void encode(rwy_surface_type surface, float roughness, int blue);
  int get_surface() const { return static_cast<int>(flags & rwy_surface_mask); }
  float get_roughness() const
  {
    return static_cast<float>((flags >> roughness_offset) & rwy_fraction_mask) / static_cast<float>(rwy_fraction_mask);
  }
  int has_blue_lights() const { return static_cast<int>((flags >> rcls_offset) & 1u); }
};

// Node word bits of a chain; bits 3 and up name the line and light kinds of
// the stretch that starts at the node (bit number = linear feature value).
inline constexpr std::int32_t node_ends = 1;    // ends a ring or a line
inline constexpr std::int32_t node_closes = 2;  // closes a ring to its first node
inline constexpr std::int32_t node_bezier = 4;  // carries a control point (4 values in pts)

// One pavement (outline, then holes), linear feature or boundary.
struct vec_new_taxi_struct {
  std::int32_t surface = surf_transparent;
  float roughness = 0.0f;
  std::int32_t is_boundary = 0;
  float tex_heading = 0.0f;
  std::vector<double> pts;  // lat, lon[, control lat, control lon] per node
  std::vector<std::int32_t> node_flags;
};

struct vec_soc_struct {
  std::uint8_t lit = 0;
  double lat = 0.0, lon = 0.0;
};

struct vec_sign_struct {
  double lat = 0.0, lon = 0.0;
  float heading = 0.0f;
  std::int32_t style = 0;
  std::int32_t size = 0;
  std::string text;
};

struct vec_papi_struct {
  double lat = 0.0, lon = 0.0;
  float heading = 0.0f;
  float angle = 0.0f;  // glide slope, degrees
  std::int32_t type = gls_none;
};

struct vec_apt_more {
  std::vector<vec_old_taxi_struct> old_taxi;
  std::vector<vec_new_taxi_struct> new_taxi;
  std::vector<vec_soc_struct> socks;
  std::vector<vec_sign_struct> signs;
  std::vector<vec_papi_struct> papis;
};

// Reads the layout of airport apt into out (emptied first). Always 1; a
// missing file or an index outside the table gives an empty layout.
int IO_apt_more(int apt, vec_apt_more& out);
