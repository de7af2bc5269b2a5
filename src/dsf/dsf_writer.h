#pragma once
// Writing a binary scenery tile from an in-memory description: used by the
// scenery generator and by tests that need a tile. The output is exactly
// what DSFReadMem reads: cookie, version, the atoms, the MD5 trailer.
//
// Typical use:
//   dsf_tile_desc t;
//   t.properties = {{"sim/west", "-123"}, ...};
//   t.terrain_defs = {"lib/terrain/grass.ter"};
//   dsf_point_pool& p = t.pools16.emplace_back();
//   p.planes = 5; p.points = {...};            // interleaved, 5 per point
//   t.commands.pool(0); t.commands.definition(0); t.commands.patch(0);
//   t.commands.triangles(dsf_Tri, {0, 1, 2});
//   DSF_write_file("out.dsf", t);
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "dsf/dsf_lib.h"

// A pool of points with `planes` coordinates each, stored as 16-bit (pools16)
// or 32-bit (pools32) integers. Coordinates are quantised against each
// plane's (scale, offset): stored = round((x - offset) / scale * max), kept
// within [0, max]. A plane whose scale is 0 stores x itself, rounded. When
// `scale` is left empty the writer takes each plane's range from the points.
struct dsf_point_pool {
  int planes = 0;
  std::vector<double> points;  // interleaved: point i at [i * planes, i * planes + planes)
  std::vector<float> scale;    // one per plane, or empty
  std::vector<float> offset;   // one per plane, or empty
  int encoding = 3;            // 0 raw, 1 differenced, 2 run-length, 3 run-length differenced

  int count() const { return planes > 0 ? static_cast<int>(points.size() / planes) : 0; }
};

// One raster layer: its header and its samples (at least width x height
// signed 16-bit values, little-endian).
struct dsf_raster_layer {
  DSFRasterHeader_t header;
  std::vector<char> data;
};

// The command stream, appended one command at a time. Each call writes the
// command's opcode and operands; calls that take a list split it into
// several commands where the format's 255-item limit requires and the
// command allows it (separate triangles, objects); a strip, fan, chain or
// winding longer than 255 points is refused (returns false, writes nothing).
class dsf_command_writer {
 public:
  void pool(std::uint16_t index);
  void junction_offset(std::uint32_t offset);
  void definition(std::uint32_t index);  // picks the shortest of the three forms
  void road_subtype(std::uint8_t subtype);
  void object(std::uint16_t point);
  void object_range(std::uint16_t first, std::uint16_t last);
  bool chain(const std::vector<std::uint16_t>& points);  // indices + junction offset
  void chain_range(std::uint16_t first, std::uint16_t last);
  bool chain32(const std::vector<std::uint32_t>& points);
  bool polygon(std::uint16_t parameter, const std::vector<std::uint16_t>& points);
  void polygon_range(std::uint16_t parameter, std::uint16_t first, std::uint16_t last);
  bool nested_polygon(std::uint16_t parameter, const std::vector<std::vector<std::uint16_t>>& windings);
  // Winding j covers [ends[j - 1], ends[j]), winding 0 begins at first.
  bool nested_polygon_range(std::uint16_t parameter, std::uint16_t first, const std::vector<std::uint16_t>& ends);
  void patch();
  void patch(std::uint8_t flags);
  void patch(std::uint8_t flags, float near_lod, float far_lod);
  // kind is dsf_Tri, dsf_TriStrip or dsf_TriFan.
  bool triangles(int kind, const std::vector<std::uint16_t>& points);
  bool triangles(int kind, const std::uint16_t* points, std::size_t count);
  bool triangles_cross_pool(int kind, const std::vector<std::pair<std::uint16_t, std::uint16_t>>& pool_points);
  void triangle_range(int kind, std::uint16_t first, std::uint16_t last);
  void comment(const std::string& text);  // picks the shortest length form

  // Raw bytes, for streams the typed calls cannot make (tests of hostile data).
  void raw(const std::vector<std::uint8_t>& bytes);

  const std::vector<std::uint8_t>& bytes() const { return out_; }
  void clear() { out_.clear(); }

 private:
  void u8(std::uint8_t v) { out_.push_back(v); }
  void u16(std::uint16_t v);
  void u32(std::uint32_t v);
  void f32(float v);
  std::vector<std::uint8_t> out_;
};

struct dsf_tile_desc {
  std::vector<std::pair<std::string, std::string>> properties;
  std::vector<std::string> terrain_defs;
  std::vector<std::string> object_defs;
  std::vector<std::string> polygon_defs;
  std::vector<std::string> network_defs;
  std::vector<std::string> raster_defs;  // the raster names atom is written only when this is not empty
  std::vector<dsf_point_pool> pools16;
  std::vector<dsf_point_pool> pools32;
  std::vector<dsf_raster_layer> rasters;  // the raster atom is written only when this is not empty
  dsf_command_writer commands;
};

// The whole file as bytes.
std::vector<char> DSF_write_mem(const dsf_tile_desc& tile);

// Writes the file at path (replacing it); false when it cannot be written.
bool DSF_write_file(const std::string& path, const dsf_tile_desc& tile);
