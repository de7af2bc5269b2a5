#pragma once
// A small tile with one of everything the format holds, written by the
// tile writer, and ways to find and damage its fields.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "dsf/dsf_format.h"
#include "dsf/dsf_writer.h"

// Planes with scale 0 store their values as they are, so every coordinate
// below comes back exactly.
inline dsf_point_pool exact_pool(int planes, std::vector<double> points)
{
  dsf_point_pool p;
  p.planes = planes;
  p.points = std::move(points);
  p.scale.assign(planes, 0.0f);
  p.offset.assign(planes, 0.0f);
  return p;
}

inline dsf_tile_desc small_tile()
{
  dsf_tile_desc t;
  t.properties = {{"sim/west", "-123"}, {"sim/south", "47"}};
  t.terrain_defs = {"terrain/water.ter", "terrain/grass.ter"};
  t.object_defs = {"objects/mast.obj"};
  t.polygon_defs = {"polygons/pad.pol"};
  t.network_defs = {"roads.net"};
  t.raster_defs = {"elevation"};
  // 16-bit pool 0: four points of five planes.
  t.pools16.push_back(exact_pool(5, {10, 20, 30, 0, 0, 11, 21, 31, 0, 0, 12, 22, 32, 0, 0, 13, 23, 33, 1, 1}));
  // 32-bit pool 0: a chain of three points (plane 3 marks junctions).
  t.pools32.push_back(exact_pool(4, {100, 200, 0, 1, 101, 201, 0, 0, 102, 202, 0, 2}));
  dsf_raster_layer dem;
  dem.header.bytes_per_pixel = 2;
  dem.header.width = 2;
  dem.header.height = 2;
  dem.data = {7, 0, 8, 0, 9, 0, 10, 0};
  t.rasters.push_back(dem);

  dsf_command_writer& c = t.commands;
  c.pool(0);
  c.junction_offset(0);
  c.definition(1);
  c.patch(1, 0.0f, 5000.0f);
  c.triangles(dsf_Tri, {0, 1, 2});
  c.triangle_range(dsf_TriStrip, 0, 4);
  c.definition(0);
  c.object(3);
  c.polygon(7, {0, 1, 2});
  c.road_subtype(4);
  c.chain({0, 1, 2});
  return t;
}

// Offset of the first atom with this identifier in a written file.
inline std::size_t atom_offset(const std::vector<char>& file, std::uint32_t id)
{
  const char tag[4] = {char(id), char(id >> 8), char(id >> 16), char(id >> 24)};
  for (std::size_t i = dsf_HeaderSize; i + 4 <= file.size(); ++i)
    if (std::memcmp(file.data() + i, tag, 4) == 0) return i;
  return std::string::npos;
}

inline void put_u32(std::vector<char>& file, std::size_t at, std::uint32_t v)
{
  for (int i = 0; i < 4; ++i) file[at + i] = static_cast<char>(v >> (8 * i));
}

inline std::uint32_t get_u32(const std::vector<char>& file, std::size_t at)
{
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= std::uint32_t(static_cast<unsigned char>(file[at + i])) << (8 * i);
  return v;
}
